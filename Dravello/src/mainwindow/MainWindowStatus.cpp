// Status bar, page switching and the enabling of actions.

#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "ApplicationLook.h"
#include "KeyboardTrackingSlider.h"
#include "PagesStrip.h"
#include "PreviewThumbnailList.h"
#include "SketchPage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSpacerItem>
#include <QStatusBar>
#include <QToolButton>

#include <utility>

namespace {

// Keeps the widget's updates off while it lives.
class UpdatesOff {
public:
    // Turns updates off for the whole scope, so a series of hide and show calls is painted only
    // once. The destructor always turns updates back on, whatever their state was before.
    explicit UpdatesOff(QWidget* widget) : m_widget(widget) { m_widget->setUpdatesEnabled(false); }
    ~UpdatesOff() { m_widget->setUpdatesEnabled(true); }
    UpdatesOff(const UpdatesOff&) = delete;
    UpdatesOff& operator=(const UpdatesOff&) = delete;

private:
    QWidget* m_widget;
};

// Builds a 24 by 24 button with an icon taken from the resources.
QToolButton* zoomButton(QWidget* parent, const char* name, const char* icon)
{
    QToolButton* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(24, 24);
    button->setIcon(QIcon(icon));
    return button;
}

// Accepts both the main Return key and the keypad Enter.
bool isEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

// Builds the status bar: progress bar, zoom controls, battery label and pages strip. They must all
// exist before setPagesStripVisible and setEnabledZoomSlider, which use them without null checks.
void MainWindow::addStatusBarWidgets()
{
    QStatusBar* bar = statusBar();
    m_progressBar = new QProgressBar(bar);
    m_progressBar->setFixedWidth(100);
    m_progressBar->setRange(0, 100);

    m_zoomSlider = new KeyboardTrackingSlider(bar);
    m_zoomSlider->setObjectName("zoomHSlider");
    m_zoomSlider->setMinimumSize(250, 20);
    m_zoomSlider->setMaximumSize(350, 20);
    // Starting at 270 puts the slider at the middle of 120 to 420, since (120 + 420) / 2 = 270.
    m_zoomSlider->setRange(120, 420);
    m_zoomSlider->setSingleStep(5);
    m_zoomSlider->setPageStep(20);
    m_zoomSlider->setSliderPosition(270);
    m_zoomSlider->setOrientation(Qt::Horizontal);
    m_zoomSlider->setToolTip(tr("Zoom in or out"));

    m_zoomOutButton = zoomButton(bar, "m_thumbs_zoom_out",
                                 ":/tolbar/Resources/tool icons/64X64/active/zoomOut_active.png");
    m_zoomInButton = zoomButton(bar, "m_thumbs_zoom_in",
                                ":/tolbar/Resources/tool icons/64X64/active/zoomIn_active.png");
    connect(m_zoomOutButton, &QToolButton::clicked, this, &MainWindow::thumbsZoomMinusSlot);
    connect(m_zoomInButton, &QToolButton::clicked, this, &MainWindow::thumbsZoomPlusSlot);
    PreviewThumbnailList* thumbnails = ui->m_pieces_list;
    connect(thumbnails, &PreviewThumbnailList::zoomSliderPosition, this,
            &MainWindow::On_ZoomSliderPosition);
    connect(m_zoomSlider, &QSlider::sliderMoved, thumbnails, &PreviewThumbnailList::sliderMovedSlot);
    connect(m_zoomSlider, &KeyboardTrackingSlider::sliderEvent, thumbnails,
            &PreviewThumbnailList::handleZoomSliderKeyEvent);
    SketchPage* page = &browser().page();
    connect(page, &SketchPage::emitSetPagesStripInfo, this, &MainWindow::setPagesStripInfo);

    m_batteryLabel = new QLabel(bar);
    m_pagesStrip = new PagesStrip(bar);
    connect(m_pagesStrip, &PagesStrip::pageSelectionChange, page, &SketchPage::handlePageSelectionClick);
    connect(page, &SketchPage::emitSetPagesStripVisible, this, &MainWindow::setPagesStripVisible);

    QWidget* container = new QWidget(bar);
    QHBoxLayout* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_batteryLabel, 0, Qt::AlignLeft);
    // The spacer takes two fifths of the window width at this moment; for example, a 1000-pixel
    // window gives a 400-pixel spacer.
    layout->addItem(new QSpacerItem(2 * width() / 5, 0, QSizePolicy::Expanding,
                                    QSizePolicy::MinimumExpanding));
    QHBoxLayout* zoomAndPages = new QHBoxLayout;
    QHBoxLayout* zoom = new QHBoxLayout;
    zoom->addWidget(m_zoomOutButton);
    zoom->addWidget(m_zoomSlider);
    zoom->addWidget(m_zoomInButton);
    zoomAndPages->addLayout(zoom);
    zoomAndPages->addWidget(m_pagesStrip);
    layout->addLayout(zoomAndPages);
    bar->addWidget(container, 0);
    bar->addPermanentWidget(m_progressBar, 0);

    // The controls start hidden and disabled; loaderFinishedWorkSlot enables zoom once a listing
    // ends on the browser page.
    setPagesStripVisible(false);
    setEnabledZoomSlider(false);
    m_progressBar->hide();
    // The start folder was listed before the strip was connected.
    page->announcePages();
}

// Index 0 is the browser page and any other index is the editor. The menus are rebuilt as File,
// View, Settings, Help on the browser and File, Edit, View, Help on the editor. The zoom controls
// are null-checked here because this can run before addStatusBarWidgets.
void MainWindow::currentTabChanged(int index)
{
    QMenuBar* bar = menuBar();
    bar->clear();
    const bool editor = index != 0;
    m_currentPage = editor ? 1 : 0;
    ui->actionDelete->setEnabled(!editor);
    bar->addMenu(ui->menuFile);
    bar->addMenu(editor ? ui->menuEdit : ui->menuView);
    bar->addMenu(editor ? ui->menuView : ui->menuSettings);
    bar->addMenu(ui->menuHelp);
    switchToolbarButtons(editor);

    for (QWidget* control : {static_cast<QWidget*>(m_zoomSlider),
                             static_cast<QWidget*>(m_zoomOutButton),
                             static_cast<QWidget*>(m_zoomInButton)}) {
        if (control)
            control->setVisible(!editor);
    }
    if (m_zoomSlider && m_zoomOutButton && m_zoomInButton)
        setEnabledZoomSlider(!editor);
    // The strip shows only when there is more than one page.
    if (!editor && m_pagesStrip && m_pagesStrip->pageCount() > 1)
        setPagesStripVisible(true);
    ui->m_maintab_wgt->setCurrentIndex(m_currentPage);
}

void MainWindow::switchToolbarButtons(bool editor)
{
    const QList<QAction*> entries = ui->toolBar->actions();
    // Toolbar positions 5 to 10, and position 2 below, are editor-only. The size checks skip any
    // position that a shorter toolbar lacks.
    for (int position = 5; position <= 10 && position < entries.size(); ++position)
        entries[position]->setVisible(editor);
    ui->actionBack->setVisible(!editor);
    ui->actionForward->setVisible(!editor);
    ui->m_actionRotate_Clockwise->setVisible(editor);
    ui->m_actionRotate_Contrclockwise->setVisible(editor);
    // This relies on m_currentPage being set before the call, which currentTabChanged does.
    ui->actionPreferences->setEnabled(m_currentPage == 0);
    if (entries.size() > 2)
        entries[2]->setVisible(editor);
}

void MainWindow::setEnabledZoomSlider(bool value)
{
    UpdatesOff updatesOff(statusBar());
    // While the strip shows more than one page, the zoom controls stay visible even when disabled.
    const bool pagesShown = m_pagesStrip->isVisibleTo(statusBar()) && m_pagesStrip->pageCount() > 1;
    for (QWidget* control : {static_cast<QWidget*>(m_zoomSlider),
                             static_cast<QWidget*>(m_zoomOutButton),
                             static_cast<QWidget*>(m_zoomInButton)}) {
        control->setVisible(pagesShown || value);
        control->setEnabled(value);
    }
}

void MainWindow::setPagesStripVisible(bool isVisible)
{
    UpdatesOff updatesOff(statusBar());
    // Not on the editor page; going back to the browser shows it again.
    if (!isVisible || m_currentPage != 0) {
        m_pagesStrip->hide();
        return;
    }
    // All of this hiding and showing happens with updates off, so the zoom controls' hidden moment
    // is never painted.
    const QList<QWidget*> zoomControls{m_zoomOutButton, m_zoomSlider, m_zoomInButton};
    for (QWidget* control : zoomControls)
        control->hide();
    m_pagesStrip->show();
    for (QWidget* control : zoomControls)
        control->show();
}

void MainWindow::setPagesStripInfo(unsigned int firstPos, unsigned int lastPos,
                                   unsigned int totlaFilesCount, bool resetData)
{
    // A reset clears the strip before the new range is set.
    if (resetData)
        m_pagesStrip->resetData();
    m_pagesStrip->setControlData(firstPos, lastPos, totlaFilesCount);
}

// A nonzero value is the number of files to load and gives the bar a range from 0 to that count;
// zero hides the bar. The inner block ends the UpdatesOff before the cursor is restored.
void MainWindow::setFilesProgressBarRange(int value)
{
    {
        UpdatesOff updatesOff(statusBar());
        if (value != 0) {
            m_progressBar->reset();
            m_progressBar->show();
            m_progressBar->setValue(0);
            m_progressBar->setRange(0, value);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            m_progressBar->hide();
        }
        applyApplicationLook(kStartStyleSheet);
        setEnabledZoomSlider(false);
    }
    QApplication::restoreOverrideCursor();
}

void MainWindow::setFilesProgressBarValue()
{
    // Each call adds one step, and the bar hides on reaching the maximum; for example, with a
    // range of 0 to 3 it hides on the third call.
    m_progressBar->setValue(m_progressBar->value() + 1);
    if (m_progressBar->value() >= m_progressBar->maximum()) {
        UpdatesOff updatesOff(statusBar());
        m_progressBar->hide();
    }
}

void MainWindow::loaderFinishedWorkSlot()
{
    {
        UpdatesOff updatesOff(statusBar());
        m_progressBar->hide();
        applyApplicationLook(kAlternativeStyleSheet);
        // Zoom is enabled only when the listing ends on the browser page.
        setEnabledZoomSlider(m_currentPage == 0);
    }
    QApplication::restoreOverrideCursor();
}

void MainWindow::On_FirstThumbnailSelected(QListWidgetItem* current, QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    // A null current item means nothing is selected, so the sketch commands are disabled.
    const bool enable = current != nullptr;
    for (QAction* action : {ui->m_actionSave_As, ui->actionDelete,
                            ui->actionExport_as_DifferentFormat, ui->actionEmail, ui->actionPrint})
        action->setEnabled(enable);
    if (m_exportMenu)
        m_exportMenu->setEnabled(enable);
    static const char* const exportNames[] = {"illustrator", "photoshop", "alias", "sketchbook"};
    // Toolbar export actions are found by a case-insensitive match on their text, so renaming an
    // action changes whether it follows the selection; the inner break keeps each action to one
    // match.
    for (QAction* action : ui->toolBar->actions()) {
        for (const char* name : exportNames) {
            if (action->text().contains(QLatin1String(name), Qt::CaseInsensitive)) {
                action->setEnabled(enable);
                break;
            }
        }
    }
}

void MainWindow::On_CanUndoChanged(bool canUndo)
{
    ui->m_actionUndo->setEnabled(canUndo);
    // Save is enabled and disabled together with Undo.
    ui->m_actionSave->setEnabled(canUndo);
}

void MainWindow::On_CanRedoChanged(bool canRedo)
{
    ui->m_actionRedo->setEnabled(canRedo);
}

void MainWindow::slotSaveEnable(bool enable)
{
    ui->m_actionSave->setEnabled(enable);
}

void MainWindow::toolBarEnableSlot(bool enabled)
{
    ui->toolBar->setEnabled(enabled);
}

void MainWindow::On_ZoomSliderPosition(int position)
{
    m_zoomSlider->setValue(position);
}

void MainWindow::thumbsZoomMinusSlot()
{
    stepThumbnailZoom(-1);
}

void MainWindow::thumbsZoomPlusSlot()
{
    stepThumbnailZoom(1);
}

void MainWindow::stepThumbnailZoom(int step)
{
    // The buttons move by one unit, finer than the keyboard step of 5. The browser is told
    // directly because setValue does not emit sliderMoved.
    const int value = m_zoomSlider->value() + step;
    m_zoomSlider->setValue(value);
    browser().showZoom(value);
}

void MainWindow::enterKeyHandlingSlot(bool enable)
{
    // Only disabling clears the flag, which drops a pending press so that its release opens
    // nothing.
    if (!enable)
        m_enterPressedHere = false;
}

// An Enter opens the current sketch only when its press and its release
// both reached the browser page with nothing in between: the press of one
// that confirmed a dialog went to the dialog, and a press whose release went
// elsewhere must not pair with a later release.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // The press is armed only on the browser page; auto-repeats are ignored so that holding the
    // key does not re-arm it.
    if (isEnterKey(event) && !event->isAutoRepeat())
        m_enterPressedHere = m_currentPage == 0;
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    // std::exchange clears the flag on every real Enter release, so one press opens at most once;
    // the page is checked again at release.
    if (isEnterKey(event) && !event->isAutoRepeat()
        && std::exchange(m_enterPressedHere, false) && m_currentPage == 0)
        browser().selectThumbnail();
    QMainWindow::keyReleaseEvent(event);
}
