/*
 * Builds the top-level window and wires its parts together. The constructor only takes the shared
 * services and creates the background workers. init then makes the tray menu, the form, the status
 * bar and the receiver connection, in that order. createGui connects the menu actions and the web
 * of signals between the folder tree, the thumbnail list and the layer editor, and only then
 * starts the tree at the chosen folder. Editor commands act only while page 1 is shown. The
 * destructor stops the background work before it cuts the connections that children still being
 * destroyed could fire.
 */
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "ApplSettings.h"
#include "ApplicationLook.h"
#include "DirView.h"
#include "ExportTarget.h"
#include "InstalledAppsProbe.h"
#include "LayerManager.h"
#include "MailClient.h"
#include "PreviewThumbnailList.h"
#include "SketchMover.h"
#include "SketchOpener.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QResizeEvent>

#include <utility>

// The opener is owned through a unique_ptr; the mover is a QObject child of the window. Resources
// are registered here, before init, because the form and the tray icon load their pictures from
// ":/" resource paths.
MainWindow::MainWindow()
    : ui(std::make_unique<Ui::MainWindow>())
    , m_settings(ApplSettings::instance())
    , m_mailer(&desktopMailClient())
    , m_opener(std::make_unique<SketchOpener>())
    , m_sketchMover(new SketchMover(this))
{
    // The window's pictures and style sheets live in the static core library.
    registerCompiledResources();
}

// Deleting the mover here, rather than leaving it to QObject's child deletion, ends its work
// before the disconnects below; std::exchange also leaves the member null.
MainWindow::~MainWindow()
{
    // The work off the GUI thread ends first, in this order: the device
    // thread, then the jobs (the open in flight is dropped, a move stops
    // after the file in hand). Each waits under its name, which the exit
    // deadline reports if the process ends before it.
    endConnectionWithReceiver();
    m_opener.reset();
    delete std::exchange(m_sketchMover, nullptr);
    // The editor's undo stack and the thumbnail list signal while they are
    // destroyed, when this window is half gone; so does the application as
    // the focus leaves the closing window.
    disconnect(qApp, nullptr, this, nullptr);
    // The form's widgets exist only once setupUi has run in createGui; only then are there
    // connections from them to undo.
    if (ui->m_layer_manager) {
        ui->m_layer_manager->undoStack()->disconnect(this);
        ui->m_layer_manager->disconnect(this);
        ui->m_pieces_list->disconnect(this);
        ui->m_dirtree_view->disconnect(this);
    }
}

// A stored start folder wins only when it is non-empty and still exists. Otherwise the documents
// folder is used and written back, so a stored "D:/gone" is replaced by documentsDir. Always
// returns true.
bool MainWindow::init(const QString& documentsDir, const QString& userSettingsPath)
{
    m_userSettingsPath = userSettingsPath;
    m_startDir = documentsDir;

    QString stored;
    m_settings->getAttrValueStr("startup_directory/directory", "path", stored);
    stored = QDir::toNativeSeparators(stored);
    if (!stored.isEmpty() && QDir(stored).exists())
        m_startDir = stored;
    else
        m_settings->setAttrValueStr("startup_directory/directory", "path", documentsDir);

    // The tray icon must exist before createGui, which connects its activation and makes it
    // visible.
    createTrayIconMenu();
    createGui(m_startDir);
    addStatusBarWidgets();
    prepareConnectionWithReceiver();
    checkLastError();
    checkVoltage();
    prepareUG_EULAlanguage();
    return true;
}

void MainWindow::createTrayIconMenu()
{
    // The three actions are children of the window. Quit goes through close(), not straight to
    // quitting.
    QAction* minimizeAction = new QAction(tr("Mi&nimize"), this);
    QAction* maximizeAction = new QAction(tr("Ma&ximize"), this);
    QAction* quitAction = new QAction(tr("&Quit"), this);
    connect(minimizeAction, &QAction::triggered, this, &QWidget::showMinimized);
    connect(maximizeAction, &QAction::triggered, this, &MainWindow::showMaximizedLocal);
    connect(quitAction, &QAction::triggered, this, &MainWindow::quitFromTray);

    QMenu* trayMenu = new QMenu(this);
    trayMenu->addAction(minimizeAction);
    trayMenu->addAction(maximizeAction);
    trayMenu->addSeparator();
    trayMenu->addAction(quitAction);

    // The icon and tool tip start in the disconnected state.
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setContextMenu(trayMenu);
    m_trayIcon->setIcon(QIcon(":/misc/Resources/USB/USB_unplug_32X32.png"));
    m_trayIcon->setToolTip(tr("Scrivet Dravello is disconnected"));
}

void MainWindow::createGui(const QString& startDir)
{
    // Every step after this needs the widgets created here. currentTabChanged(0) is called
    // directly because setting an index that is already 0 changes nothing.
    ui->setupUi(this);
    m_currentPage = 0;
    ui->m_maintab_wgt->setCurrentIndex(0);
    currentTabChanged(0);

    connectActions();
    connectBrowserAndEditor();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::iconActivated);
    createExportEntries();

    // The tree starts after the connections above, so any navigation it signals while starting
    // reaches the thumbnail list and the history.
    ui->m_dirtree_view->init(startDir);
    ui->m_dirtree_view->setFocus(Qt::OtherFocusReason);
    m_trayIcon->setVisible(true);
    // The tool bar starts in its browser-page state.
    switchToolbarButtons(false);
}

void MainWindow::connectBrowserAndEditor()
{
    PreviewThumbnailList* thumbnails = ui->m_pieces_list;
    DirView* tree = ui->m_dirtree_view;
    LayerManager* editor = ui->m_layer_manager;
    QUndoStack* undoStack = editor->undoStack();

    // The list turns m_enterPressedHere on and off through enterKeyHandlingSlot; any focus change
    // in the application turns it off.
    connect(thumbnails, &PreviewThumbnailList::enableEnterKeyHandling, this,
            &MainWindow::enterKeyHandlingSlot);
    // An Enter whose press and release met different focus opens nothing.
    connect(qApp, &QApplication::focusChanged, this, [this] { enterKeyHandlingSlot(false); });
    connect(thumbnails, &PreviewThumbnailList::thumbnailSelectedEx, this,
            &MainWindow::thumbnailSelectedExSlot);
    connect(m_opener.get(), &SketchOpener::opened, this, &MainWindow::sketchOpened);
    connect(m_opener.get(), &SketchOpener::failed, this, &MainWindow::sketchNotOpened);
    // navigationEvent has two receivers (see also directoryNewEntrySlot below). Qt calls them in
    // connection order, so the list previews the folder before the history records it.
    connect(tree, &DirView::navigationEvent, thumbnails, &PreviewThumbnailList::previewEliFiles);
    connect(tree, &DirView::clicked, tree, &DirView::mouseClickedSlot);
    connect(ui->actionDelete, &QAction::triggered, thumbnails,
            &PreviewThumbnailList::deleteCurrentFile);
    connect(thumbnails, &PreviewThumbnailList::currentItemChanged, this,
            &MainWindow::On_FirstThumbnailSelected);
    connect(thumbnails, &PreviewThumbnailList::mergeDocSave, this, &MainWindow::saveDocumentSlot);
    connect(ui->m_actionRedo, &QAction::triggered, undoStack, &QUndoStack::redo);
    connect(undoStack, &QUndoStack::canUndoChanged, this, &MainWindow::On_CanUndoChanged);
    connect(undoStack, &QUndoStack::canRedoChanged, this, &MainWindow::On_CanRedoChanged);
    connect(editor->m_forward_btn, &QAbstractButton::clicked, thumbnails,
            &PreviewThumbnailList::navigateForward);
    connect(editor->m_back_btn, &QAbstractButton::clicked, thumbnails,
            &PreviewThumbnailList::navigateBackward);
    // The list asks this before it leaves the edited sketch. checkIfSaveNeeded gives -1 only on
    // Cancel (or a failed save), so the lambda is false only then.
    thumbnails->setLeaveQuestion([this] { return checkIfSaveNeeded() != -1; });
    // The editor's back button reaches the window through this signal only,
    // so its question comes once.
    connect(editor, &LayerManager::backToPreviewTab, this, &MainWindow::backToPreviewTab);
    connect(thumbnails, &PreviewThumbnailList::canEnableForwardButton, editor,
            &LayerManager::enableForwardButton);
    connect(thumbnails, &PreviewThumbnailList::canEnableBackButton, editor,
            &LayerManager::enableBackButton);
    connect(thumbnails, &PreviewThumbnailList::saveDocumentAs, this, &MainWindow::On_SaveAs);
    connect(tree, &DirView::navigationEvent, this, &MainWindow::directoryNewEntrySlot);
    connect(tree, &DirView::moveFromUsbToSelectedFolderSgnl, this,
            &MainWindow::moveFromUsbToSelectedFolderSlot);
    // After a move the browser reloads the folder it shows. The page is the context object, so the
    // connection goes if the page does.
    connect(m_sketchMover, &SketchMover::moved, &browser().page(), [this] { browser().page().reloadSameFolder(false); });
    connect(thumbnails, &PreviewThumbnailList::setFilesProgressBarRangeSignal, this,
            &MainWindow::setFilesProgressBarRange);
    connect(thumbnails, &PreviewThumbnailList::setFilesProgressBarValueSignal, this,
            &MainWindow::setFilesProgressBarValue);
    connect(thumbnails, &PreviewThumbnailList::loaderFinishedWorkSgnl, this,
            &MainWindow::loaderFinishedWorkSlot);
    connect(editor, &LayerManager::saveDocumentAs, this, &MainWindow::On_SaveAs);
    connect(editor, &LayerManager::saveDocument, this, &MainWindow::On_Save);
    connect(editor, &LayerManager::signalSaveEnable, this, &MainWindow::slotSaveEnable);
    connect(editor, &LayerManager::signalToolBarEnable, this, &MainWindow::toolBarEnableSlot);
    connect(thumbnails, &PreviewThumbnailList::dragStarted, tree, &DirView::onDragStarted);
    connect(thumbnails, &PreviewThumbnailList::saveAsDiffrentFormatSignal, this,
            &MainWindow::SaveDiffrentrFormatHandler);
    connect(thumbnails, &PreviewThumbnailList::exportPsSignal, this, &MainWindow::exportPsSlot);
    connect(thumbnails, &PreviewThumbnailList::exportAiSignal, this, &MainWindow::exportAiSlot);
    connect(thumbnails, &PreviewThumbnailList::exportSPBSignal, this, &MainWindow::exportSPBSlot);
    connect(thumbnails, &PreviewThumbnailList::exportASSignal, this, &MainWindow::exportASSlot);
}

// Hands out the thumbnail list through its SketchBrowser side; valid only after setupUi.
SketchBrowser& MainWindow::browser() const
{
    return *ui->m_pieces_list;
}

void MainWindow::connectActions()
{
    connect(ui->action_Open, &QAction::triggered, this, &MainWindow::On_FileOpen_Clicked);
    connect(ui->actionOpen_Folder, &QAction::triggered, this, &MainWindow::On_FolderOpen_Clicked);
    connect(ui->m_actionSave, &QAction::triggered, this, &MainWindow::On_Save);
    connect(ui->m_actionSave_As, &QAction::triggered, this, &MainWindow::On_SaveAs);
    connect(ui->m_action_exit, &QAction::triggered, this, &QWidget::close);
    connect(ui->m_actionUndo, &QAction::triggered, this, &MainWindow::On_EditUndo_Clicked);
    connect(ui->m_actionZoom_In, &QAction::triggered, this, &MainWindow::On_ViewZoomIn_Clicked);
    connect(ui->m_actionZoom_Out, &QAction::triggered, this, &MainWindow::On_ViewZoomOut_Clicked);
    connect(ui->m_actionRotate_Clockwise, &QAction::triggered, this,
            &MainWindow::On_ViewRotateClockwise_Clicked);
    connect(ui->m_actionRotate_Contrclockwise, &QAction::triggered, this,
            &MainWindow::On_ViewRotateContrclockwise_Clicked);
    connect(ui->actionFileTree, &QAction::toggled, this, &MainWindow::viewFileTree);
    connect(ui->actionBack, &QAction::triggered, this, &MainWindow::actionBackSlot);
    connect(ui->actionForward, &QAction::triggered, this, &MainWindow::actionForwardSlot);
    connect(ui->actionUser_Guide, &QAction::triggered, this, &MainWindow::On_HelpAboutUserGuide_Clicked);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::On_About_Clicked);
    connect(ui->actionImportant_Product_Information_Folder, &QAction::triggered, this, &MainWindow::On_IPISlot);
    connect(ui->actionScrivet_Web_Tutorial, &QAction::triggered, this, &MainWindow::On_ScrivetWebTutorilaSlot);
    connect(ui->actionPreferences, &QAction::triggered, this, &MainWindow::setPreferences);
    connect(ui->actionExport_as_DifferentFormat, &QAction::triggered, this,
            &MainWindow::On_ExportAsDiffrentFormat_Clicked);
    connect(ui->actionPrint, &QAction::triggered, this, &MainWindow::On_FilePrint_Cliked);
    connect(ui->actionEmail, &QAction::triggered, this, &MainWindow::On_FileEmail_Cliked);

    // Forward and Save as Different Format share a key, which reaches neither
    // while both hold it: Forward holds it while it can take it, the other
    // command otherwise.
    const QKeySequence shared = ui->actionForward->shortcut();
    // Example: Forward enabled and visible gives toForward true, so Forward gets the shared key
    // and the export action an empty one. When Forward is disabled they swap. The comparison
    // before setShortcut matters: setting Forward's shortcut emits changed again, which reruns
    // this lambda, and the unchanged keys end that loop.
    const auto shareKey = [this, shared] {
        const bool toForward = ui->actionForward->isEnabled() && ui->actionForward->isVisible();
        for (QAction* action : {ui->actionForward, ui->actionExport_as_DifferentFormat}) {
            const bool holds = (action == ui->actionForward) == toForward;
            const QKeySequence key = holds ? shared : QKeySequence();
            if (action->shortcut() != key)
                action->setShortcut(key);
        }
    };
    connect(ui->actionForward, &QAction::changed, this, shareKey);
    // Applies the split once for the starting state, before any change arrives.
    shareKey();
}

void MainWindow::createExportEntries()
{
    // With no installed applications there is no Export menu and no tool bar entries, and
    // m_exportMenu stays null.
    const QList<ApplicationDescriptor> apps = installedApplications();
    if (apps.isEmpty())
        return;
    m_exportMenu = new QMenu(tr("&Export to"), this);
    ui->menuFile->insertMenu(ui->actionDelete, m_exportMenu);
    const HandOffSlots<MainWindow> handOffSlots{&MainWindow::exportPsSlot, &MainWindow::exportAiSlot,
                                                &MainWindow::exportSPBSlot, &MainWindow::exportASSlot};
    // One action per entry, shared by the menu and the tool bar. handOffSlots.of picks the slot
    // for the entry's target. Every action starts disabled.
    for (const ExportEntry& entry : exportEntries(apps)) {
        const QIcon icon(QString::fromLatin1(handOffApplication(entry.target)->icon));
        QAction* action = new QAction(icon, entry.text, this);
        connect(action, &QAction::triggered, this, handOffSlots.of(entry.target));
        m_exportMenu->addAction(action);
        ui->toolBar->addAction(action);
        action->setEnabled(false);
    }
}

// Calls the member-function pointer on the editor; on the browser page the command is dropped.
void MainWindow::onEditorPage(void (LayerManager::*command)())
{
    if (m_currentPage == 1)
        (ui->m_layer_manager->*command)();
}

// Undo goes to the stack under the same page guard, while Redo is connected to the stack directly,
// with no guard.
void MainWindow::On_EditUndo_Clicked()
{
    if (m_currentPage == 1)
        ui->m_layer_manager->undoStack()->undo();
}

void MainWindow::On_ViewRotateClockwise_Clicked()
{
    onEditorPage(&LayerManager::rotateClockwise);
}

void MainWindow::On_ViewRotateContrclockwise_Clicked()
{
    onEditorPage(&LayerManager::rotateCounterclockwise);
}

void MainWindow::On_ViewZoomIn_Clicked()
{
    onEditorPage(&LayerManager::zoomViewIn);
}

void MainWindow::On_ViewZoomOut_Clicked()
{
    onEditorPage(&LayerManager::zoomViewOut);
}

void MainWindow::viewFileTree(bool show)
{
    ui->m_dirtree_view->setVisible(show);
}

// Only a double click restores the window; other activations do nothing here.
void MainWindow::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick)
        showMaximized();
}

// raise() first, so the window also comes above others when it is already shown.
void MainWindow::showMaximizedLocal()
{
    raise();
    showMaximized();
}

void MainWindow::quitFromTray()
{
    // Through the window's close handling, so a changed sketch is asked
    // about and Cancel keeps the program running.
    close();
}

// The event is accepted and nothing else happens; QMainWindow::resizeEvent is not called.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    event->accept();
}
