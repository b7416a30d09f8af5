// Moving the sketches off a receiver whose volume is faked with umockdev,
// started as the user starts it: a right click on the receiver's folder in
// the tree, the menu entry, the folder dialog, the question. Where the
// volume must refuse what root may otherwise do (a read-only volume, a file
// without read permission), it is a folder served through FUSE at the
// volume's mount point.

#include "DialogTestSupport.h"
#include "DirView.h"
#include "FakeReceiverBed.h"
#include "MainWindow.h"
#include "ManagerForTests.h"
#include "PreviewThumbnailList.h"
#include "ServedFolder.h"
#include "ShownMenu.h"
#include "UdevVolumeBackend.h"

#include <QFileDialog>
#include <QMenu>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using dialogtest::whenModal;
using testsupport::shownMenu;

namespace {

// Lists every entry of the folder, hidden ones included, sorted by name and without . and ..; a
// folder that does not exist gives an empty list, which the checks rely on when no backup folder
// was made.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestMoveFromTheReceiver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(dialogs); }
    void theSummarySaysWhatStaysOnTheReceiver_data();
    void theSummarySaysWhatStaysOnTheReceiver();
};

// Each row names how the volume fails, how many thumbnails must show before the move, the last
// prompt's text with {sketches} and {backup} filled in by the test, and the files expected in the
// backup folder.
void TestMoveFromTheReceiver::theSummarySaysWhatStaysOnTheReceiver_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("inBackup");
    const QString copiedOnly = ": copied to the backup folder, but not removed from the receiver (the disk is read-only)";
    QTest::newRow("unplugged while the folder dialog is open")
        << "unplugged" << 2 << "No sketches were moved: the folder {sketches} cannot be read (it is no longer there)."
        << QStringList();
    // Both sketches are copied but neither can be removed, so the summary counts 0 of 2 moved
    // while both files still land in the backup folder.
    QTest::newRow("read-only volume") << "read-only" << 2
                                      << "Sketches moved: 0 of 2\nBackup folder: {backup}\n\nStill on the receiver:\na.wpi"
                                             + copiedOnly + "\nb.wpi" + copiedOnly
                                      << QStringList{"a.wpi", "b.wpi"};
    // b.wpi gets mode 0 below, so only one thumbnail is expected and only a.wpi reaches the
    // backup.
    QTest::newRow("unreadable sketch")
        << "unreadable" << 1
        << "Sketches moved: 1 of 2\nBackup folder: {backup}\n\nStill on the receiver:\nb.wpi: permission denied"
        << QStringList{"a.wpi"};
}

void TestMoveFromTheReceiver::theSummarySaysWhatStaysOnTheReceiver()
{
    QFETCH(QString, fault);
    QFETCH(int, shown);
    QFETCH(QString, summary);
    QFETCH(QStringList, inBackup);
    PlatformSim::FakeReceiverBed bed;
    QVERIFY2(bed.isActive(), "the test must run under umockdev's preload library");
    dialogtest::SettingsEnvironment environment;
    QVERIFY(environment.load());
    PlatformSim::MountTableFile table;
    // The backend reads its mounts from the table file, so writing a line into it is what mounts
    // the volume and writing an empty table unmounts it.
    Platform::UdevVolumeBackend volumes(table.path());
    DeviceManager::instance()->setBackends(Platform::defaultHidBackend(), volumes);
    // Runs on every way out of the test, a failed QVERIFY or a QSKIP included, so the device
    // manager is stopped before the next row.
    const auto stopTheManager = qScopeGuard([] { managerfortests::stop(); });

    // The receiver's files, and its volume where a desktop mounts it.
    const QString root = QString::fromStdString(environment.system.path().string());
    const QString files = root + "/receiver files";
    const QString volume = root + "/media/user/SCRIVET";
    const QString sketches = volume + "/My Sketches";
    const QString destination = root + "/Backups";
    QVERIFY(QDir().mkpath(files + "/My Sketches") && QDir().mkpath(volume) && QDir().mkpath(destination));
    for (const char* name : {"/a.wpi", "/b.wpi"})
        QVERIFY(QFile::copy(DRAVELLO_TEST_DATA "/wpi/two_layers.wpi", files + "/My Sketches" + name));
    std::unique_ptr<testsupport::ServedFolder> served;
    // Without FUSE, the sketches are moved onto the volume's path as ordinary files, so the
    // handler below can delete them while the folder dialog is open.
    if (fault == "unplugged") {
        QVERIFY(QDir(files).rename(files + "/My Sketches", sketches));
    } else {
        testsupport::ServedFolder::Options options;
        options.readOnly = fault == "read-only";
        served = std::make_unique<testsupport::ServedFolder>(files.toStdString(), volume.toStdString(), options);
        if (!served->usable())
            QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
        // The mode is changed on the backing folder; the served copy at the volume's mount point
        // shows the same file.
        if (fault == "unreadable")
            QCOMPARE(::chmod(qPrintable(files + "/My Sketches/b.wpi"), 0), 0);
    }
    // Device number 8:16 matches the major:minor field of the mount line written next, which ties
    // the mount point to this disk.
    const auto disk =
        bed.plugDisk(PlatformSim::FakeReceiverBed::usbStorage("Scrivet", "Receiver", "SCRIVET", makedev(8, 16)));
    table.write("70 22 8:16 / " + volume.toStdString() + " rw,relatime - vfat /dev/sdb rw\n");

    auto window = std::make_unique<MainWindow>();
    QVERIFY(window->init(QString::fromStdString(environment.system.documents().string()), environment.settingsPath));
    window->show();
    auto* tree = window->findChild<DirView*>("m_dirtree_view");
    auto* thumbnails = window->findChild<PreviewThumbnailList*>("m_pieces_list");
    QTRY_VERIFY(window->receiverVolumeMounted());
    QTRY_COMPARE(thumbnails->count(), shown);

    // The destination is chosen; the receiver goes meanwhile, if it is to.
    bool chosen = false;
    // Registered before the click because the folder dialog is modal and blocks inside the click;
    // in the unplugged row the disk, its mount line and its files all go before the destination is
    // accepted, and the window must notice first.
    whenModal<QFileDialog>([&](QFileDialog* chooser) {
        if (fault == "unplugged") {
            bed.unplug(disk);
            table.write("");
            QDir(volume).removeRecursively();
            QTRY_VERIFY(!window->receiverVolumeMounted());
        }
        chooser->setDirectory(destination);
        static_cast<QDialog*>(chooser)->accept();
        chosen = true;
    });
    // A right-button release on the centre of the tree's current item opens its context menu.
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, tree->visualRect(tree->currentIndex()).center());
    QMenu* menu = shownMenu();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction* move = menu->actions().value(0);
    QCOMPARE(move->text(), QStringLiteral("&Move sketches to local folder"));
    // Cleared just before the click, so the requests hold only the question and then the summary.
    environment.prompt.clear();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(move).center());
    QTRY_VERIFY(chosen);

    // The question, then the summary.
    QTRY_VERIFY_WITH_TIMEOUT(environment.prompt.requests.size() >= 2, 30000);
    // 47 is the length of the compared prefix; the rest of the question names the destination,
    // which is not checked here.
    QCOMPARE(environment.prompt.requests.first().text.left(47),
             QStringLiteral("Are you sure you want to move your sketches to "));
    const QStringList backups = namesIn(destination);
    // With no backup made, value(0) is empty and backup is the destination followed by a slash,
    // which lists as empty like the expected list.
    const QString backup = destination + '/' + backups.value(0);
    QCOMPARE(environment.prompt.requests.last().text,
             QString(summary).replace("{sketches}", sketches).replace("{backup}", backup));
    QCOMPARE(environment.prompt.requests.last().icon, QMessageBox::Warning);
    // Exactly one backup folder exists when files were expected in it, none otherwise.
    QCOMPARE(backups.size(), inBackup.isEmpty() ? 0 : 1);
    QCOMPARE(namesIn(backup), inBackup);
    if (fault != "unplugged")
        QCOMPARE(namesIn(sketches), fault == "read-only" ? QStringList({"a.wpi", "b.wpi"}) : QStringList("b.wpi"));

    window.reset();
}

QTEST_MAIN(TestMoveFromTheReceiver)
#include "tst_movefromthereceiver.moc"
