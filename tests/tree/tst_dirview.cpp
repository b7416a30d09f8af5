/*
 * Drives a DirView folder tree through its public slots and its protected drag handlers. Each test
 * checks what the tree shows, which navigationEvent signals it emits, and what a dropped sketch
 * does on disk. init gives every test a fresh SketchEnvironment and a "tree" folder that holds src
 * (with a.wpi) and dst. Helpers turn folder names into model indexes and viewport points, so drag
 * tests can build drag-move and drop events by hand and pass them straight to the view. Questions
 * raised during a drop are recorded in env->prompt, and the overwrite tests queue their answers
 * there first.
 */
#include "DirView.h"
#include "FolderCommands.h"
#include "ShownMenu.h"
#include "SketchDrag.h"
#include "SketchTestSupport.h"
#include "TestFiles.h"

#include <QFileSystemModel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <memory>

using testsupport::makeFolder;
using testsupport::readFile;
using testsupport::writeFile;
using testsupport::shownMenu;

namespace {

// Wraps the raw pointer from newSketchDragData in a unique_ptr, so the caller owns the mime data
// and frees it when the test ends; the events built from it only borrow it.
std::unique_ptr<QMimeData> sketchDrag(const QString& path)
{
    return std::unique_ptr<QMimeData>(newSketchDragData(path));
}

// Drag events need a drag in progress to pass the application: the tests
// hand them to the view directly.
class DroppableDirView : public DirView {
public:
    using DirView::dragEnterEvent;
    using DirView::dragMoveEvent;
    using DirView::dropEvent;
};

} // namespace

class TestDirView : public QObject {
    Q_OBJECT

private:
    // Made anew in init and reset in cleanup after the view.
    std::unique_ptr<sketchtest::SketchEnvironment> env;
    // Has no model until init is called on it, as initShowsAndReportsTheFolder checks first.
    std::unique_ptr<DroppableDirView> view;
    // Absolute path of the "tree" folder made in init; folder() builds every test path from it.
    QString root;

    // Joins with a plain slash and does not clean the path, so folder("src/a.wpi") names a file
    // below a folder.
    QString folder(const QString& name) const { return root + "/" + name; }
    // Returns null while the view has no model, so tests can check the state before init without
    // dereferencing it.
    const QFileSystemModel* model() const { return view->model() ? &view->fileSystemModel() : nullptr; }
    QModelIndex indexOf(const QString& name) const { return view->indexOfFolder(folder(name)); }
    // The names of the folders the view shows under `parent`, in its order.
    QStringList shownBelow(const QModelIndex& parent) const
    {
        QStringList names;
        // Reads column 0 through the view's own model, so the order is the one the tree displays,
        // not the order the file system lists.
        for (int row = 0; row < view->model()->rowCount(parent); ++row)
            names << view->model()->index(row, 0, parent).data().toString();
        return names;
    }
    QString currentFolder() const { return view->getCurrentDir().absolutePath(); }

    // The tree started on `root`, showing only its folders, in name order.
    void showRoot()
    {
        // init must come first because the model that indexOfFolder searches exists only after it.
        view->init(root);
        // Rooting the view at the tree folder makes src and dst top-level rows, which gives them
        // on-screen points for pointOf.
        view->setRootIndex(view->indexOfFolder(root));
        view->resize(300, 400);
        view->show();
        // visualRect and simulated mouse and key events need real geometry, so the window must be
        // exposed before any of them.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // With SRC present the expected list is SRC, dst, src, because case-sensitive sorting puts
        // capitals first.
        QStringList expected = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        expected.sort(Qt::CaseSensitive);
        // Every folder listed (their order is the tree's own, tested apart).
        auto complete = [&] {
            QStringList names = shownBelow(view->rootIndex());
            names.sort(Qt::CaseSensitive);
            return names == expected;
        };
        QTRY_VERIFY(complete());
    }

    // Centre of the folder's row in viewport coordinates; an invalid index gives an empty rect and
    // so a point that hits no row.
    QPoint pointOf(const QString& name) const { return view->visualRect(indexOf(name)).center(); }

    bool dragMove(const QPoint& at, const QMimeData& data)
    {
        QDragMoveEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The event starts ignored, so a true result proves the view accepted it; it must also
        // keep MoveAction, since acceptance with another action does not count.
        event.ignore();
        view->dragMoveEvent(&event);
        return event.isAccepted() && event.dropAction() == Qt::MoveAction;
    }

    bool drop(const QPoint& at, const QMimeData& data)
    {
        QDropEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Ignored first for the same reason as in dragMove: only the view's own acceptance may
        // turn the result true.
        event.ignore();
        view->dropEvent(&event);
        return event.isAccepted() && event.dropAction() == Qt::MoveAction;
    }

    // Drags the sketch `file` over the folder `target` and drops it there.
    bool dragOnto(const QString& file, const QString& target)
    {
        // One mime data object serves both events; when the move is refused the drop is never sent
        // and false is returned, so callers cannot tell which step refused.
        const auto data = sketchDrag(file);
        if (!dragMove(pointOf(target), *data))
            return false;
        return drop(pointOf(target), *data);
    }

private slots:
    void init()
    {
        // Runs before every test function, so each one starts from the same two folders and one
        // sketch.
        env = std::make_unique<sketchtest::SketchEnvironment>();
        root = makeFolder(env->path("tree"));
        makeFolder(folder("dst"));
        makeFolder(folder("src"));
        writeFile(folder("src/a.wpi"), "sketch a");
        // Made without init, so each test chooses the folder it starts on.
        view = std::make_unique<DroppableDirView>();
    }

    void cleanup()
    {
        // The view goes first, so it never watches folders that env has already removed.
        view.reset();
        env.reset();
    }

    void initShowsAndReportsTheFolder()
    {
        QVERIFY(!view->model());
        QSignalSpy navigated(view.get(), &DirView::navigationEvent);
        // The spy exists before this call, so this init's own report is counted as the first.
        view->init(root);
        QVERIFY(model());
        // Only folders pass the filter; the sketch extensions are set as name filters in both
        // spellings of case.
        QCOMPARE(model()->filter(), QDir::AllDirs | QDir::NoDotAndDotDot);
        QCOMPARE(model()->rootPath(), root);
        QCOMPARE(model()->nameFilters(),
                 QStringList({"*.wpi", "*.WPI", "*.eli", "*.ELI", "*.hlv", "*.inkml"}));
        QCOMPARE(currentFolder(), root);
        QCOMPARE(navigated.size(), 1);
        QCOMPARE(navigated.at(0).at(0).value<QDir>().path(), root);
        QVERIFY(!view->isColumnHidden(0));
        // Columns 1 to 3 are hidden, leaving the name as the only visible column of
        // QFileSystemModel's four.
        for (int column = 1; column <= 3; ++column)
            QVERIFY(view->isColumnHidden(column));
        QCOMPARE(view->indentation(), 20);
        QVERIFY(!view->isAnimated());

        // A second init re-roots the model and reports again, which takes the count to 2.
        view->init(folder("src"));
        QCOMPARE(model()->rootPath(), folder("src"));
        QCOMPARE(currentFolder(), folder("src"));
        QCOMPARE(navigated.size(), 2);
    }

    // However the file system lists them, the folders show in name order:
    // those of the start folder and those beside it and its parents.
    void foldersShowInNameOrder_data()
    {
        QTest::addColumn<QString>("start");
        // Start folders at depths 0, 1 and 2 inside "many", so the order is checked for the start
        // folder's children, its siblings and its parent's siblings.
        QTest::newRow("the start folder's own") << "many";
        QTest::newRow("beside the start folder") << "many/f07";
        QTest::newRow("beside its parent") << "many/f07/inner";
    }

    void foldersShowInNameOrder()
    {
        QFETCH(QString, start);
        QStringList names;
        // Counting down while prepending makes names end ascending f00 to f19 while the folders
        // are created in the opposite order; for example, i = 7 pads to "f07".
        for (int i = 19; i >= 0; --i) {
            names.prepend(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0')));
            makeFolder(folder("many/" + names.first()));
        }
        // Gives f07 a child, so the third data row can start two levels below "many".
        makeFolder(folder("many/f07/inner"));
        view->init(folder(start));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QTRY_COMPARE(view->model()->rowCount(indexOf("many")), 20);
        // After all 20 rows are in, the wait leaves time for any later re-sort before the order is
        // read; QTRY would pass on an early, briefly correct order.
        QTest::qWait(200);
        QCOMPARE(shownBelow(indexOf("many")), names);
    }

    // Sorting its siblings in does not push the start folder out of view.
    void startFolderStaysInView()
    {
        // Sixty folders f00 to f59 in a 200-pixel-high view cannot all fit, so f55 is off screen
        // unless the view scrolls to it.
        for (int i = 0; i < 60; ++i)
            makeFolder(folder(QStringLiteral("many/f%1").arg(i, 2, 10, QLatin1Char('0'))));
        view->resize(300, 200);
        view->init(folder("many/f55"));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QTRY_COMPARE(view->model()->rowCount(indexOf("many")), 60);
        QTest::qWait(200);
        QCOMPARE(view->currentIndex(), indexOf("many/f55"));
        // The current row's rectangle must lie inside the viewport, not merely exist.
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
    }

    void unknownFolderIsStillReported()
    {
        view->init(root);
        // Spying only after init keeps init's own report out of the count.
        QSignalSpy navigated(view.get(), &DirView::navigationEvent);
        // navigateToDir returns true even for a folder that does not exist; no index is made
        // current, yet the path is still reported.
        QVERIFY(view->navigateToDir(folder("missing")));
        QVERIFY(!view->currentIndex().isValid());
        QCOMPARE(navigated.size(), 1);
        QCOMPARE(navigated.at(0).at(0).value<QDir>().path(), folder("missing"));
    }

    void clicksAndUpDownKeysAreReported()
    {
        showRoot();
        QSignalSpy navigated(view.get(), &DirView::navigationEvent);
        // Takes reports in emission order and gives an empty string when there is none, so a
        // missing signal fails the comparison with a path.
        auto reported = [&] {
            return navigated.isEmpty() ? QString()
                                       : navigated.takeFirst().at(0).value<QDir>().absolutePath();
        };
        view->mouseClickedSlot(indexOf("src"));
        QCOMPARE(reported(), folder("src"));

        view->navigateToDir(folder("dst"));
        // Clearing after navigateToDir means only the key presses below are counted, starting from
        // dst.
        navigated.clear();
        // Rows under root are dst then src, so Down from dst goes to src.
        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(reported(), folder("src"));
        // The last folder stays current and is reported again.
        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(reported(), folder("src"));
        QTest::keyClick(view.get(), Qt::Key_Up);
        QCOMPARE(reported(), folder("dst"));
        // Right and End must report nothing.
        QTest::keyClick(view.get(), Qt::Key_Right);
        QTest::keyClick(view.get(), Qt::Key_End);
        QVERIFY(navigated.isEmpty());
    }

    void rightReleaseOnTheReceiverFolderOffersTheMove_data()
    {
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("current");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("offered");
        QTest::newRow("receiver current") << "src" << "src" << Qt::RightButton << true;
        QTest::newRow("left button") << "src" << "src" << Qt::LeftButton << false;
        QTest::newRow("other folder current") << "src" << "dst" << Qt::RightButton << false;
        // An empty folder name stands for the working folder: no receiver yet.
        QTest::newRow("no receiver yet") << "" << "." << Qt::RightButton << false;
    }

    void rightReleaseOnTheReceiverFolderOffersTheMove()
    {
        QFETCH(QString, receiver);
        QFETCH(QString, current);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, offered);
        showRoot();
        // An empty receiver stays empty rather than becoming folder(""), which would be the root
        // path plus a slash.
        view->m_receiverFolder = receiver.isEmpty() ? receiver : folder(receiver);
        const QString shown =
            current == "." ? QDir::currentPath() : folder(current);
        view->navigateToDir(shown);
        QCOMPARE(currentFolder(), shown);

        QTest::mouseRelease(view->viewport(), button, {}, pointOf(receiver));
        // shownMenu gives the menu the release popped up, or null when none appeared.
        QPointer<QMenu> menu = shownMenu();
        QCOMPARE(menu != nullptr, offered);
        if (!menu)
            return;
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("&Move sketches to local folder"));
        QSignalSpy move(view.get(), &DirView::moveFromUsbToSelectedFolderSgnl);
        // Triggering the single action must emit moveFromUsbToSelectedFolderSgnl once, carrying
        // the src folder.
        menu->actions().first()->trigger();
        QCOMPARE(move.size(), 1);
        QCOMPARE(move.at(0).at(0).value<QDir>(), QDir(folder("src")));
        // Closes the popup so no open menu remains.
        menu->hide();
        QVERIFY(!menu->isVisible());
    }

    void dragHighlightsTheFolderUnderTheCursor()
    {
        showRoot();
        view->navigateToDir(folder("src"));
        QSignalSpy navigated(view.get(), &DirView::navigationEvent);
        const auto data = sketchDrag(folder("src/a.wpi"));
        QMimeData text;
        text.setText(folder("src/a.wpi"));

        QDragEnterEvent enter(pointOf("dst"), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        // The sketch enter starts ignored and must end accepted.
        enter.ignore();
        view->dragEnterEvent(&enter);
        QVERIFY(enter.isAccepted());
        QDragEnterEvent foreignEnter(pointOf("dst"), Qt::MoveAction, &text, Qt::LeftButton, {});
        // The plain-text enter starts accepted, so its ending ignored shows that the view itself
        // refuses foreign data.
        foreignEnter.accept();
        view->dragEnterEvent(&foreignEnter);
        QVERIFY(!foreignEnter.isAccepted());

        // A refused move leaves the current folder alone; an accepted one makes the folder under
        // the cursor current without a navigationEvent.
        QVERIFY(!dragMove(pointOf("dst"), text));
        QCOMPARE(currentFolder(), folder("src"));
        QVERIFY(dragMove(pointOf("dst"), *data));
        QCOMPARE(currentFolder(), folder("dst"));
        QVERIFY(navigated.isEmpty());
    }

    void dropCopiesTheSketchAndRestoresTheFolder()
    {
        showRoot();
        view->navigateToDir(folder("src"));
        // Called as a drag source would call it before the drag starts moving the current folder;
        // after the drop, src must be current again.
        view->onDragStarted();
        QVERIFY(dragOnto(folder("src/a.wpi"), "dst"));
        QCOMPARE(readFile(folder("dst/a.wpi")), QByteArray("sketch a"));
        QCOMPARE(readFile(folder("src/a.wpi")), QByteArray("sketch a"));
        QCOMPARE(currentFolder(), folder("src"));
        // No question, because dst had no a.wpi to overwrite.
        QVERIFY(env->prompt.requests.isEmpty());
    }

    void dropOnTheSketchsOwnFolderCopiesNothing_data()
    {
        QTest::addColumn<QString>("dragged");
        // Three spellings of the same file: literal, with ".." and a double slash, and through the
        // link that the test makes to src.
        QTest::newRow("same path") << "tree/src/a.wpi";
        QTest::newRow("other spelling") << "tree/src/../src//a.wpi";
        QTest::newRow("through a link") << "link/a.wpi";
    }

    void dropOnTheSketchsOwnFolderCopiesNothing()
    {
        QFETCH(QString, dragged);
        // Creates env's "link" as a symbolic link to tree/src for the third row.
        QVERIFY(QFile::link(folder("src"), env->path("link")));
        showRoot();
        view->navigateToDir(folder("dst"));
        view->onDragStarted();
        // A drop onto the sketch's own folder is refused with no question, and src still holds
        // just the one unchanged file.
        QVERIFY(!dragOnto(env->path(dragged.toStdString()), "src"));
        QVERIFY(env->prompt.requests.isEmpty());
        QCOMPARE(readFile(folder("src/a.wpi")), QByteArray("sketch a"));
        QCOMPARE(QDir(folder("src")).entryList(QDir::Files), QStringList{"a.wpi"});
        QCOMPARE(currentFolder(), folder("dst"));
    }

    // Names that differ in letter case are different folders here.
    void dropOnAFolderNamedInAnotherCaseCopies()
    {
        // SRC sits beside src; on a case-sensitive file system they are two folders, so the drop
        // copies.
        makeFolder(folder("SRC"));
        showRoot();
        view->navigateToDir(folder("src"));
        view->onDragStarted();
        QVERIFY(dragOnto(folder("src/a.wpi"), "SRC"));
        QCOMPARE(readFile(folder("SRC/a.wpi")), QByteArray("sketch a"));
        QVERIFY(env->prompt.requests.isEmpty());
    }

    void openFolderSkipsOnlyTheFolderShown_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("navigates");
        // Rows that name the shown folder in any spelling, or through the link, must not navigate;
        // other folders must navigate; an empty answer is a cancelled dialog.
        QTest::newRow("the folder shown") << "tree/src" << false;
        QTest::newRow("shown, other spelling") << "tree/dst/../src/" << false;
        QTest::newRow("shown, through a link") << "link" << false;
        QTest::newRow("other case") << "tree/SRC" << true;
        QTest::newRow("another folder") << "tree/dst" << true;
        QTest::newRow("cancelled") << "" << false;
    }

    void openFolderSkipsOnlyTheFolderShown()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, navigates);
        makeFolder(folder("SRC"));
        QVERIFY(QFile::link(folder("src"), env->path("link")));
        view->init(folder("src"));
        QSignalSpy navigated(view.get(), &DirView::navigationEvent);
        // An empty choice stays an empty QString rather than becoming the env root path.
        const QString answer = chosen.isEmpty() ? QString() : env->path(chosen.toStdString());
        QCOMPARE(openChosenFolder(*view, answer), navigates);
        QCOMPARE(navigated.size(), navigates ? 1 : 0);
        // When navigating, the current folder is the answer exactly as it was passed.
        QCOMPARE(currentFolder(), navigates ? answer : folder("src"));
    }

    void overwriteIsAskedFirst_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QByteArray>("result");
        // Cancel keeps the older file in dst; Ok replaces it with the dragged sketch.
        QTest::newRow("cancel") << QMessageBox::Cancel << QByteArray("older sketch");
        QTest::newRow("ok") << QMessageBox::Ok << QByteArray("sketch a");
    }

    void overwriteIsAskedFirst()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QByteArray, result);
        writeFile(folder("dst/a.wpi"), "older sketch");
        showRoot();
        view->navigateToDir(folder("src"));
        view->onDragStarted();
        // Queued before the drag, so the overwrite question takes this answer.
        env->prompt.answers << answer;
        // The drop counts as accepted only when the overwrite was allowed.
        QCOMPARE(dragOnto(folder("src/a.wpi"), "dst"), answer == QMessageBox::Ok);
        QCOMPARE(env->prompt.texts(),
                 QStringList{"Are you sure you want to overwrite file   a.wpi?"});
        const PromptRequest& question = env->prompt.requests.first();
        QCOMPARE(question.title, QStringLiteral("Scrivet Dravello"));
        QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // NoButton as the default, so Enter does not pick an answer for the user.
        QCOMPARE(question.defaultButton, QMessageBox::NoButton);
        QCOMPARE(readFile(folder("dst/a.wpi")), result);
        QCOMPARE(readFile(folder("src/a.wpi")), QByteArray("sketch a"));
        QCOMPARE(currentFolder(), folder("src"));
    }

    void failedCopyKeepsTheExistingFileAndIsReported()
    {
        writeFile(folder("dst/a.wpi"), "older sketch");
        showRoot();
        view->navigateToDir(folder("src"));
        view->onDragStarted();
        // The source is removed after the drag started, so the copy runs after the overwrite
        // question and fails.
        QVERIFY(QFile::remove(folder("src/a.wpi")));
        QVERIFY(!dragOnto(folder("src/a.wpi"), "dst"));
        QCOMPARE(env->prompt.texts(),
                 QStringList({"Are you sure you want to overwrite file   a.wpi?",
                              "Failed to copy file " + folder("src/a.wpi") + ": it is no longer there"}));
        // The second prompt is the failure warning, and the older file in dst stays as it was.
        QCOMPARE(env->prompt.requests.last().icon, QMessageBox::Warning);
        QCOMPARE(readFile(folder("dst/a.wpi")), QByteArray("older sketch"));
    }

    void foreignAndMisplacedDropsAreIgnored_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("onFolder");
        // The sketch drag format as a QString, used as the key in setData.
        const QString sketch = QString::fromLatin1(kSketchDragFormat);
        // Rows: a foreign format, unusable bytes under the sketch format, and a real sketch
        // payload dropped where there is no folder.
        QTest::newRow("other format") << "text/plain" << QByteArray("src/a.wpi") << true;
        QTest::newRow("broken data") << sketch << QByteArray("\0\0\0\x40", 4) << true;
        // The payload is copied out of a fresh drag into a QByteArray; the temporary mime data is
        // freed at the end of the expression.
        QTest::newRow("no folder there") << sketch << sketchDrag(folder("src/a.wpi"))->data(sketch)
                                         << false;
    }

    void foreignAndMisplacedDropsAreIgnored()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, onFolder);
        showRoot();
        view->navigateToDir(folder("src"));
        view->onDragStarted();
        QMimeData data;
        data.setData(format, bytes);
        // Five pixels above the viewport's bottom edge, below the two rows, as the next line
        // checks.
        const QPoint below(5, view->viewport()->height() - 5);
        QVERIFY(!view->indexAt(below).isValid());
        // Every row's drop must be refused, leave dst empty and ask nothing.
        QVERIFY(!drop(onFolder ? pointOf("dst") : below, data));
        QVERIFY(QDir(folder("dst")).isEmpty());
        QVERIFY(env->prompt.requests.isEmpty());
    }

    void dropAfterTheStartFolderWasRemoved()
    {
        makeFolder(folder("old"));
        showRoot();
        view->navigateToDir(folder("old"));
        view->onDragStarted();
        // The folder to restore after the drop is removed after the drag started.
        QVERIFY(QDir(folder("old")).removeRecursively());
        // Waits until the model drops "old" and shows only dst and src.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        QVERIFY(dragOnto(folder("src/a.wpi"), "dst"));
        // The drop still copies, but no folder is current afterwards because the one to return to
        // is gone.
        QVERIFY(!view->currentIndex().isValid());
        QCOMPARE(readFile(folder("dst/a.wpi")), QByteArray("sketch a"));
    }
};

QTEST_MAIN(TestDirView)
#include "tst_dirview.moc"
