// Back and Forward over the folders reached in the tree, and the move of the
// sketches off the receiver from the tree's menu.

#include "ShownMenu.h"
#include "WindowTestSupport.h"

#include "DirView.h"

#include <QMenu>
#include <QMessageBox>
#include <QPointer>

using windowtest::WindowRig;
using testsupport::shownMenu;

namespace {

// A click as the window system delivers it: to the widget's window, at the
// point of the widget.
void clickThroughWindow(QWidget* widget, Qt::MouseButton button, const QPoint& at)
{
    // The point is mapped from the widget's coordinates into those of its top-level window,
    // because the click is delivered to that window's handle and not to the widget.
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), button, {}, widget->mapTo(top, at));
}

} // namespace

class TestMainWindowNavigation : public QObject {
    Q_OBJECT

private slots:
    void backAndForwardShowFoldersWithoutRecordingThem();
    void theReceiversMenuMovesItsSketches_data();
    void theReceiversMenuMovesItsSketches();
};

// Starts with sketch folders B, holding one sketch, and C, which is empty. After the tree moves to
// B and then to C, the history is the start folder, B and C. Back and Forward then step along it,
// and each end disables its action.
void TestMainWindowNavigation::backAndForwardShowFoldersWithoutRecordingThem()
{
    WindowRig rig;
    QVERIFY(QDir().mkpath(rig.sketch("B")));
    QVERIFY(QDir().mkpath(rig.sketch("C")));
    QFile::copy(windowtest::kInkMLFixture, rig.sketch("B/b1.hlv"));
    QVERIFY(rig.start());
    DirView* tree = rig.part<DirView>("m_dirtree_view");
    QAction* back = rig.action("actionBack");
    QAction* forward = rig.action("actionForward");
    QVERIFY(!back->isEnabled());

    QVERIFY(tree->navigateToDir(rig.sketch("B")));
    QVERIFY(tree->navigateToDir(rig.sketch("C")));
    QVERIFY(back->isEnabled());

    back->trigger();
    QCOMPARE(tree->getCurrentDir().absolutePath(), rig.sketch("B"));
    // The shown paths are filled through the event loop, so the comparison is retried until it
    // matches or times out.
    QTRY_COMPARE(rig.shownPaths(), QStringList{rig.sketch("B/b1.hlv")});
    QVERIFY(forward->isEnabled());
    back->trigger();
    QCOMPARE(tree->getCurrentDir().absolutePath(), rig.documents());
    QVERIFY(!back->isEnabled());

    forward->trigger();
    QCOMPARE(tree->getCurrentDir().absolutePath(), rig.sketch("B"));
    QVERIFY(back->isEnabled());
    forward->trigger();
    QCOMPARE(tree->getCurrentDir().absolutePath(), rig.sketch("C"));
    QVERIFY(!forward->isEnabled());

    // Going back twice from C lands on the start folder again: nothing the
    // steps showed was recorded.
    back->trigger();
    back->trigger();
    // Had the steps been recorded, two Backs from C would have stopped on B.
    QCOMPARE(tree->getCurrentDir().absolutePath(), rig.documents());
    QVERIFY(!back->isEnabled());
}

// A move happens only when a folder is chosen and the question is confirmed; the other two rows
// each cancel one of the two dialogs.
void TestMainWindowNavigation::theReceiversMenuMovesItsSketches_data()
{
    QTest::addColumn<bool>("folderChosen");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("moved");
    QTest::newRow("confirmed") << true << QMessageBox::Ok << true;
    QTest::newRow("question cancelled") << true << QMessageBox::Cancel << false;
    QTest::newRow("folder dialog cancelled") << false << QMessageBox::Ok << false;
}

// The entry's modal dialogs run inside the menu's own handling of the click:
// the menu must outlive them.
void TestMainWindowNavigation::theReceiversMenuMovesItsSketches()
{
    QFETCH(bool, folderChosen);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, moved);
    WindowRig rig;
    const QString sketches = rig.sketch("SCRIVET/My Sketches");
    const QString destination = rig.sketch("kept");
    QVERIFY(QDir().mkpath(sketches));
    QVERIFY(QDir().mkpath(destination));
    for (const char* name : {"/a.wpi", "/b.wpi"})
        QVERIFY(QFile::copy(windowtest::kWpiFixture, sketches + name));
    QVERIFY(rig.start());
    DirView* tree = rig.part<DirView>("m_dirtree_view");
    // The receiver folder is set directly on the tree, so the menu of this folder offers the
    // receiver's entry.
    tree->m_receiverFolder = sketches;
    QVERIFY(tree->navigateToDir(sketches));
    QTRY_COMPARE(rig.thumbnails()->count(), 2);
    // The right-click is aimed at the centre of this rectangle, so it must be laid out first.
    QTRY_VERIFY(tree->visualRect(tree->currentIndex()).isValid());

    // Right-clicks the receiver's folder; the menu it shows.
    const auto openMenu = [&]() -> QPointer<QMenu> {
        clickThroughWindow(tree->viewport(), Qt::RightButton,
                           tree->visualRect(tree->currentIndex()).center());
        QMenu* menu = shownMenu();
        // A missing menu, or one without exactly one entry, gives null, so the check below fails
        // instead of clicking the wrong menu.
        if (!menu || !QTest::qWaitForWindowExposed(menu) || menu->actions().size() != 1)
            return nullptr;
        return menu;
    };

    // The QPointer becomes null if the menu is deleted, so the later checks also accept a menu
    // that is deleted once it closes.
    QPointer<QMenu> menu = openMenu();
    QVERIFY(menu);
    QAction* entry = menu->actions().first();
    QCOMPARE(entry->text(), QStringLiteral("&Move sketches to local folder"));
    // The queued folder answer is the destination, or an empty path in the row whose folder dialog
    // is cancelled.
    windowtest::answerFileDialog(folderChosen ? destination : QString());
    rig.environment.prompt.answers = {answer};
    bool clicked = false;
    bool goneMidClick = false;
    // `clicked` is still false while the click is being handled, so only a destruction during the
    // click sets `goneMidClick`.
    const auto watch = connect(menu, &QObject::destroyed, this, [&] { goneMidClick = !clicked; });
    clickThroughWindow(menu, Qt::LeftButton, menu->actionGeometry(entry).center());
    clicked = true;
    // The watch is dropped, so a later deletion of the menu no longer reaches the captured locals.
    disconnect(watch);
    QVERIFY2(!goneMidClick, "the menu was deleted while its entry ran");
    QTRY_VERIFY(!menu || !menu->isVisible());
    // The question, and the summary once the move has ended.
    const int prompts = !folderChosen ? 0 : moved ? 2 : 1;
    QTRY_COMPARE(rig.environment.prompt.requests.size(), prompts);

    // Offered again afterwards; Escape closes it unused.
    menu = openMenu();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu || !menu->isVisible());

    // The count is unchanged, so reopening the menu and pressing Escape asked nothing.
    QCOMPARE(rig.environment.prompt.requests.size(), prompts);
    const QStringList backups = QDir(destination).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The receiver's folder is empty exactly when the move took place.
    QCOMPARE(QDir(sketches).entryList(QDir::Files).isEmpty(), moved);
    if (moved) {
        QCOMPARE(backups.size(), 1);
        // The move makes one backup folder, which holds both files with the fixture's contents.
        QVERIFY(backups.first().startsWith("sketch_backup_"));
        QCOMPARE(QDir(destination + "/" + backups.first()).entryList(QDir::Files),
                 (QStringList{"a.wpi", "b.wpi"}));
        QCOMPARE(windowtest::contents(destination + "/" + backups.first() + "/a.wpi"),
                 windowtest::contents(windowtest::kWpiFixture));
        // The shown folder has been emptied, so its thumbnails go away.
        QTRY_COMPARE(rig.thumbnails()->count(), 0);
    } else {
        QVERIFY(backups.isEmpty());
    }
}

// QTEST_MAIN supplies main(), and the moc include is needed because the class with Q_OBJECT is
// declared in this file.
QTEST_MAIN(TestMainWindowNavigation)
#include "tst_MainWindowNavigation.moc"
