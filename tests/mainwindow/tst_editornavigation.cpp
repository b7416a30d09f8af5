// Next and Previous Document go from the sketch in the editor to its
// neighbour in the order the browser shows, whatever brought the sketch
// there: an opening, a save (by Ctrl+S or the Save button), a save under
// another name, a merge, or a hand-over of a sketch on a later page; a
// renamed neighbour keeps its place, and a neighbour that cannot be read is
// said while the editor stays on its sketch.

#include "WindowTestSupport.h"

#include "LoaderThread.h"

#include <QToolBar>
#include <QToolButton>

using windowtest::answerFileDialog;
using windowtest::sketchNames;
using windowtest::WindowRig;

namespace {

constexpr int kBesideTheFile = -2;

MetadataPtr loaded(const QString& path)
{
    MetadataPtr record(new DocumentMetaData(path));
    record->loadDataFile();
    return record;
}

// The shown folder's sketches in the order the browser lists them.
QStringList listing(const WindowRig& rig)
{
    return getDirContent(rig.documents(), QDir::Files | QDir::Readable, {QStringLiteral("*.hlv")});
}

void pressCtrlS(WindowRig& rig)
{
    QTest::keyClick(rig.window.get(), Qt::Key_S, Qt::ControlModifier);
}

void clickSaveButton(WindowRig& rig)
{
    QToolBar* toolBar = rig.part<QToolBar>("toolBar");
    QWidget* button = toolBar->widgetForAction(rig.action("m_actionSave"));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestEditorNavigation : public QObject {
    Q_OBJECT

private slots:
    void stepGoesToTheNeighbourShown_data();
    void stepGoesToTheNeighbourShown();
    void stepReachesARenamedNeighbour_data();
    void stepReachesARenamedNeighbour();
    void stepOntoAnUnreadableSketchStays_data();
    void stepOntoAnUnreadableSketchStays();
};

// way: how the sketch at `place` of the folder's listing came into the
// editor; reached: the place the step leads to, -1 for a step that is not
// offered, kBesideTheFile for the place beside the edited file in the
// listing once it was written.
void TestEditorNavigation::stepGoesToTheNeighbourShown_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("sketches");
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("reached");
    QTest::newRow("opened, next") << "open" << 5 << 1 << true << 2;
    QTest::newRow("opened last, next") << "open" << 5 << 4 << true << -1;
    QTest::newRow("Ctrl+S, next") << "ctrl+s" << 5 << 1 << true << 2;
    QTest::newRow("Ctrl+S, previous") << "ctrl+s" << 5 << 3 << false << 2;
    QTest::newRow("Save button, next") << "button" << 5 << 2 << true << 3;
    QTest::newRow("Ctrl+S on the last, next") << "ctrl+s" << 5 << 4 << true << -1;
    QTest::newRow("Ctrl+S on the last, previous") << "ctrl+s" << 5 << 4 << false << 3;
    QTest::newRow("hand-over from page 3, previous") << "hand-over" << 121 << 110 << false << 109;
    QTest::newRow("hand-over from page 3, next") << "hand-over" << 121 << 110 << true << 111;
    QTest::newRow("first of page 3 handed over, previous") << "hand-over" << 121 << 100 << false << -1;
    QTest::newRow("saved as, next") << "save as" << 5 << 1 << true << kBesideTheFile;
    QTest::newRow("saved as, previous") << "save as" << 5 << 1 << false << kBesideTheFile;
    // The merged sketch's thumbnail comes last, after the page's.
    QTest::newRow("merged, previous") << "merge" << 5 << 0 << false << 4;
    QTest::newRow("merged, next") << "merge" << 5 << 0 << true << -1;
}

void TestEditorNavigation::stepGoesToTheNeighbourShown()
{
    QFETCH(QString, way);
    QFETCH(int, sketches);
    QFETCH(int, place);
    QFETCH(bool, forward);
    QFETCH(int, reached);
    WindowRig rig(sketchNames(sketches));
    QVERIFY(rig.start());
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    const QStringList before = listing(rig);
    QString edited = before.at(place);
    const QString name = QFileInfo(edited).fileName();

    if (way == "open") {
        QVERIFY(rig.open(name));
    } else if (way == "ctrl+s" || way == "button") {
        QVERIFY(rig.openChanged(name));
        way == "ctrl+s" ? pressCtrlS(rig) : clickSaveButton(rig);
        QVERIFY(!rig.editor()->isDocumentChanged());
        QCOMPARE(rig.shownPaths().last(), edited);
    } else if (way == "hand-over") {
        rig.window->handleSentMessageFromAnotherCopyOfApp("Get the instance_" + edited);
        QTRY_COMPARE(rig.thumbnails()->count(), sketches - 100);
    } else if (way == "save as") {
        QVERIFY(rig.openChanged(name));
        edited = rig.sketch("renamed.hlv");
        answerFileDialog(edited);
        rig.action("m_actionSave_As")->trigger();
        QTRY_COMPARE(rig.thumbnails()->count(), sketches + 1);
    } else if (way == "merge") {
        edited = rig.sketch("merged.hlv");
        rig.thumbnails()->merge2Documents(loaded(before.at(0)), loaded(before.at(1)), edited);
        QCOMPARE(rig.shownPaths().last(), edited);
        QVERIFY(rig.open("merged.hlv"));
    }
    QVERIFY(rig.editorShows(edited));
    const QStringList after = way == "save as" ? listing(rig) : before;
    if (reached == kBesideTheFile) {
        const int at = int(after.indexOf(edited));
        reached = forward ? (at + 1 < after.size() ? at + 1 : -1) : at - 1;
    }

    QToolButton* step = forward ? rig.editor()->m_forward_btn : rig.editor()->m_back_btn;
    if (reached < 0) {
        QVERIFY(!step->isEnabled());
        return;
    }
    QVERIFY(step->isEnabled());
    QTest::mouseClick(step, Qt::LeftButton);
    QVERIFY2(rig.editorShows(after.at(reached)),
             qPrintable(rig.editor()->getCurrentMetaDataPtr().GetData()
                            ? rig.editor()->getCurrentMetaDataPtr()->m_filePath
                            : QStringLiteral("nothing")));
}

void TestEditorNavigation::stepReachesARenamedNeighbour_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("next") << true;
    QTest::newRow("previous") << false;
}

// The middle one of five sketches is renamed; its thumbnail keeps its
// place, wherever the folder lists the new name, and so does the step.
void TestEditorNavigation::stepReachesARenamedNeighbour()
{
    QFETCH(bool, forward);
    WindowRig rig(sketchNames(5));
    QVERIFY(rig.start());
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    const QStringList before = listing(rig);
    windowtest::typeIntoTextDialog(QStringLiteral("renamed"));
    QVERIFY(rig.chooseFromThumbnailMenu(QFileInfo(before.at(2)).fileName(), QStringLiteral("&Rename...")));
    const QString renamed = rig.sketch("renamed.hlv");
    QTRY_VERIFY(QFile::exists(renamed));
    QCOMPARE(rig.rowOf(renamed), 2);

    QVERIFY(rig.open(QFileInfo(before.at(forward ? 1 : 3)).fileName()));
    QToolButton* step = forward ? rig.editor()->m_forward_btn : rig.editor()->m_back_btn;
    QTest::mouseClick(step, Qt::LeftButton);
    QVERIFY(rig.editorShows(renamed));
    QTest::mouseClick(step, Qt::LeftButton);
    QVERIFY(rig.editorShows(before.at(forward ? 3 : 1)));
}

void TestEditorNavigation::stepOntoAnUnreadableSketchStays_data()
{
    QTest::addColumn<QString>("harm");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged") << "damaged"
                             << "Its contents are not a sketch this program can read; the file may be "
                                "damaged.";
    QTest::newRow("emptied") << "emptied" << "The file is empty.";
    QTest::newRow("removed") << "removed" << "The file no longer exists.";
    QTest::newRow("a folder in its place") << "folder" << "It is not a regular file.";
}

// The next sketch's file is harmed after its thumbnail came: Next says why
// it cannot be read, and the editor stays on the sketch it showed.
void TestEditorNavigation::stepOntoAnUnreadableSketchStays()
{
    QFETCH(QString, harm);
    QFETCH(QString, reason);
    WindowRig rig(sketchNames(3));
    QVERIFY(rig.start());
    const QStringList before = listing(rig);
    const QString shown = before.at(0);
    const QString next = before.at(1);
    QVERIFY(rig.open(QFileInfo(shown).fileName()));
    if (harm == "damaged" || harm == "emptied") {
        QFile file(next);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (harm == "damaged")
            file.write("<ink><trace>1 2, 3");
    } else {
        QVERIFY(QFile::remove(next));
        if (harm == "folder")
            QVERIFY(QDir().mkdir(next));
    }

    QTest::mouseClick(rig.editor()->m_forward_btn, Qt::LeftButton);

    QTRY_COMPARE(rig.environment.prompt.texts(),
                 QStringList("The sketch " + next + " cannot be read.\n" + reason));
    QCOMPARE(rig.environment.prompt.requests.first().icon, QMessageBox::Warning);
    QVERIFY(rig.editorShows(shown));
    QCOMPARE(rig.window->currentPage(), 1);
    QCOMPARE(rig.thumbnails()->currentItem()->data(Qt::UserRole).toString(), shown);
    QVERIFY(rig.editor()->m_forward_btn->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestEditorNavigation)
#include "tst_editornavigation.moc"
