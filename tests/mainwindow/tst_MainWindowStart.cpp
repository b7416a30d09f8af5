// A start of the whole window: menus, tool bar and status bar of both pages,
// the keys of the browser page, and the editor commands.

#include "WindowTestSupport.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

using windowtest::WindowRig;

namespace {

// Separators become "|" and hidden actions are left out, so the list matches what the user sees.
QStringList visibleEntries(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions) {
        if (action->isVisible())
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return texts;
}

// Every menu-bar action is taken in order, without filtering by visibility.
QStringList menuTitles(MainWindow& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

// Counts the triggers of an action.
struct Triggers {
    // The member QObject is the connection's context, so the connection ends with this object. It
    // also makes Triggers non-copyable, which keeps the captured `this` valid.
    explicit Triggers(QAction* action)
    {
        QObject::connect(action, &QAction::triggered, &context, [this] { ++count; });
    }
    QObject context;
    int count = 0;
};

} // namespace

// All slots share one window, started once, so they run in declaration order. Each slot must leave
// the browser page showing and Forward as the next slot expects.
class TestMainWindowStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void browserPageShowsTheFolderCommands();
    void editorPageShowsTheEditingCommands();
    void controlFGoesToTheCommandThatCanTakeIt_data();
    void controlFGoesToTheCommandThatCanTakeIt();
    void editorCommandsDoNothingOnTheBrowserPage();
    void returnAfterARenameOpensNothing();
    void statusBarZoomFollowsThePage();

private:
    std::unique_ptr<WindowRig> rig;
};

void TestMainWindowStart::initTestCase()
{
    rig = std::make_unique<WindowRig>();
    QVERIFY(rig->start());
    // The key tests need the window active, because the keys go to the active window.
    QVERIFY(QTest::qWaitForWindowActive(rig->window.get()));
}

void TestMainWindowStart::browserPageShowsTheFolderCommands()
{
    MainWindow& window = *rig->window;
    QCOMPARE(window.currentPage(), 0);
    QCOMPARE(menuTitles(window), (QStringList{"File", "View", "Tools", "Help"}));
    QCOMPARE(visibleEntries(rig->part<QToolBar>("toolBar")->actions()),
             (QStringList{"Back", "Forward", "Save Document As", "|"}));
    QCOMPARE(visibleEntries(rig->part<QMenu>("menuView")->actions()),
             (QStringList{"|", "|", "File System Tree", "|"}));
    QVERIFY(!visibleEntries(rig->part<QMenu>("menuFile")->actions()).contains("Save"));
    QVERIFY(rig->action("actionPreferences")->isEnabled());
    // The 50 ms wait lets the event loop run before the window is grabbed into the screenshot.
    QTest::qWait(50);
    QVERIFY(window.grab().save("mainwindow-browser.png"));
}

void TestMainWindowStart::editorPageShowsTheEditingCommands()
{
    // Opening a sketch switches the window to the editor page, where the menus and tool bar
    // change.
    QVERIFY(rig->open("a.hlv"));
    MainWindow& window = *rig->window;
    QCOMPARE(menuTitles(window), (QStringList{"File", "Edit", "View", "Help"}));
    QCOMPARE(visibleEntries(rig->part<QToolBar>("toolBar")->actions()),
             (QStringList{"|", "Rotate Clockwise", "Rotate Counterclockwise", "Zoom In", "Zoom Out",
                          "Undo", "Redo", "|", "Save", "Save Document As", "|"}));
    QVERIFY(!rig->action("actionDelete")->isEnabled());
    QVERIFY(!rig->action("actionPreferences")->isEnabled());
    QVERIFY(!rig->action("actionFileTree")->isVisible());
    QTest::qWait(50);
    QVERIFY(window.grab().save("mainwindow-editor.png"));

    // The editor's back button returns to page 0, where Delete is enabled again.
    rig->editor()->m_back2preview_btn->click();
    QCOMPARE(window.currentPage(), 0);
    QVERIFY(rig->action("actionDelete")->isEnabled());
}

void TestMainWindowStart::controlFGoesToTheCommandThatCanTakeIt_data()
{
    QTest::addColumn<bool>("editorPage");
    QTest::addColumn<bool>("forwardEnabled");
    QTest::addColumn<bool>("toForward");
    // Forward takes Ctrl+F only on the browser page and only while enabled. In the other two rows,
    // Save as Different Format gets it.
    QTest::newRow("browser, Forward enabled") << false << true << true;
    QTest::newRow("browser, Forward disabled") << false << false << false;
    QTest::newRow("editor") << true << true << false;
}

// Forward and Save as Different Format share Ctrl+F: Forward takes it while
// it can, Save as Different Format otherwise.
void TestMainWindowStart::controlFGoesToTheCommandThatCanTakeIt()
{
    QFETCH(bool, editorPage);
    QFETCH(bool, forwardEnabled);
    QFETCH(bool, toForward);
    QAction* forward = rig->action("actionForward");
    QAction* otherFormat = rig->action("actionExport_as_DifferentFormat");
    // Forward is enabled by hand, because the shared window has no history.
    forward->setEnabled(forwardEnabled);
    // A thumbnail is selected, and the check below expects Save as Different Format to be enabled
    // then.
    rig->thumbnails()->setCurrentRow(0);
    if (editorPage)
        QVERIFY(rig->open("b.hlv"));
    QVERIFY(otherFormat->isEnabled());
    Triggers forwardTriggers(forward);
    Triggers otherFormatTriggers(otherFormat);
    // The other command asks for the target file.
    if (!toForward)
        windowtest::answerFileDialog(QString());
    // The window's keys reach it while it is active; a dialog of a row
    // before may have left it inactive.
    rig->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig->window.get()));

    QTest::keyClick(rig->window.get(), Qt::Key_F, Qt::ControlModifier);

    QCOMPARE(forwardTriggers.count, toForward ? 1 : 0);
    QCOMPARE(otherFormatTriggers.count, toForward ? 0 : 1);
    // The editor page and Forward's state are reset for the slots that follow on the shared
    // window.
    if (editorPage)
        rig->editor()->m_back2preview_btn->click();
    forward->setEnabled(false);
}

void TestMainWindowStart::editorCommandsDoNothingOnTheBrowserPage()
{
    QCOMPARE(rig->window->currentPage(), 0);
    for (const char* name : {"m_actionRotate_Clockwise", "m_actionRotate_Contrclockwise",
                             "m_actionZoom_In", "m_actionZoom_Out", "m_actionUndo"})
        rig->action(name)->trigger();
    // No rotation and no change show that the editor's commands were ignored on the browser page.
    QCOMPARE(rig->editor()->getRotation(), 0);
    QVERIFY(!rig->editor()->isDocumentChanged());
}

void TestMainWindowStart::returnAfterARenameOpensNothing()
{
    PreviewThumbnailList* thumbnails = rig->thumbnails();
    thumbnails->setCurrentRow(rig->rowOf(rig->sketch("b.hlv")));
    // The list's signal is emitted with false, as after a rename. A lone release of Return must
    // then open nothing, while the next full press and release opens the selected sketch.
    emit thumbnails->enableEnterKeyHandling(false);

    // The dialog took the press of its Enter; the release reaches the window.
    QTest::keyRelease(rig->window.get(), Qt::Key_Return);
    QCOMPARE(rig->window->currentPage(), 0);

    QTest::keyClick(rig->window.get(), Qt::Key_Return);
    QCOMPARE(rig->window->currentPage(), 1);
    QVERIFY(rig->editorShows(rig->sketch("b.hlv")));
    rig->editor()->m_back2preview_btn->click();
}

void TestMainWindowStart::statusBarZoomFollowsThePage()
{
    auto* slider = rig->part<QSlider>("zoomHSlider");
    auto* zoomIn = rig->part<QToolButton>("m_thumbs_zoom_in");
    QTRY_VERIFY(slider->isEnabled());
    QVERIFY(slider->isVisible());
    const int before = slider->value();
    zoomIn->click();
    // One click on the thumbnail zoom-in button raises the status bar slider by one step.
    QCOMPARE(slider->value(), before + 1);

    QVERIFY(rig->open("a.hlv"));
    // The editor page hides the thumbnail zoom controls, and returning to the browser shows them
    // again.
    QVERIFY(!slider->isVisible());
    QVERIFY(!zoomIn->isVisible());
    rig->editor()->m_back2preview_btn->click();
    QVERIFY(slider->isVisible());
    QVERIFY(slider->isEnabled());
}

QTEST_MAIN(TestMainWindowStart)
#include "tst_MainWindowStart.moc"
