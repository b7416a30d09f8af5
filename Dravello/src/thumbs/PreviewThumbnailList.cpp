/*
 * Shows the sketch thumbnails of one page in an icon-mode list, and ties each row to the page
 * model (SketchPage) by a key stored under kKeyRole. The model's loader hands over records through
 * signals. The list takes ownership of each record, drops those of a stale page, folder or pass,
 * and otherwise draws a picture and an icon and appends a DocumentMetadataKeeper. Next, Previous,
 * the first and last checks and row removal all go through that key, so the model's order, not the
 * row order, decides which thumbnails are neighbours. Context-menu commands and drop merges are
 * passed to SketchFileCommands, and zoom resizes every item through a visitor.
 */
#include "PreviewThumbnailList.h"

#include "ApplSettings.h"
#include "DocumentMetaData.h"
#include "DocumentMetadataKeeper.h"
#include "Document.h"
#include "ExportTarget.h"
#include "InstalledAppsProbe.h"
#include "LoaderThread.h"
#include "SketchDrag.h"
#include "SketchFileCommands.h"
#include "SketchPage.h"
#include "ThumbnailListVisitor.h"
#include "ThumbnailPicture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <memory>

namespace {

// The zoom slider's position is the first cell's height plus this, so a 250 cell gives 270.
constexpr int kSliderAboveCell = 20;
// The icon is this much smaller than its cell on each side: a 250 cell holds a 230 icon.
constexpr int kIconInsideCell = 20;
constexpr int kDragCursorSize = 60;
const QColor kThumbnailBackground(166, 173, 176, 255);
// While the merge question is up, this is taken from each of red, green and blue of the drop
// target's background: 166,173,176 becomes 141,148,151.
constexpr int kDropRowDarkening = 25;
// A thumbnail's key in the page model's order.
constexpr int kKeyRole = Qt::UserRole + 1;

// The extensions string from the settings key fileformats/extensions, attribute list, which is
// handed to the page model.
QString extensionsOf(ApplSettings& settings)
{
    QString extensions;
    settings.getAttrValueStr(QStringLiteral("fileformats/extensions"), QStringLiteral("list"),
                             extensions);
    return extensions;
}

// The path, plus a second line with the document's "tag" annotation when the record has a loaded
// document that holds one.
QString fileToolTip(const DocumentMetaData& record)
{
    QString tip = PreviewThumbnailList::tr("File : %1").arg(record.m_filePath);
    const Pelm::Document* document = record.m_document.GetData();
    if (!document)
        return tip;
    const auto tag = document->annotations.find("tag");
    if (tag != document->annotations.end())
        tip += QLatin1Char('\n')
            + PreviewThumbnailList::tr("Tag : \"%1\"").arg(QString::fromStdString(tag->second));
    return tip;
}

} // namespace

PreviewThumbnailList::PreviewThumbnailList(QWidget* parent)
    : QListWidget(parent),
      m_settings(ApplSettings::instance())
{
    // The page model must exist before the commands, which are built from a reference to it.
    m_page = std::make_unique<SketchPage>(extensionsOf(*m_settings));
    m_commands = std::make_unique<SketchFileCommands>(*m_page, *this);
    // The lambda reads m_iconSize and the pixel ratio when the model calls it, so later zoom
    // changes reach later loads.
    m_page->setIconSizeSource([this] { return ThumbnailIconSize{m_iconSize, devicePixelRatioF()}; });
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(true);
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setSpacing(20);
    LoaderThread* loader = &m_page->loader();
    connect(loader, &LoaderThread::fileDocumentMetaDataReady, this,
            qOverload<DocumentMetaData*, uint, quint64>(&PreviewThumbnailList::handle_fileDocumentMetaDataReady));
    connect(loader, &LoaderThread::fileNotLoadedSignal, this, &PreviewThumbnailList::handle_fileNotLoaded);
    connect(loader, &LoaderThread::filesCountSignal, this, &PreviewThumbnailList::handle_filesCountSignal);
    connect(loader, &LoaderThread::loadFilesFinishedSgnl, this, &PreviewThumbnailList::loadFilesFinishedSlot);
    connect(loader, &LoaderThread::filesLoadProgressChunkDone, this,
            &PreviewThumbnailList::handlefilesLoadProgressChunkDone);
    SketchPage* page = m_page.get();
    connect(page, &SketchPage::pageCleared, this, &PreviewThumbnailList::clearAndRepaint);
    connect(page, &SketchPage::folderEntered, this, &PreviewThumbnailList::takeFirstSizes);
    connect(page, &SketchPage::zoomSliderPosition, this, &PreviewThumbnailList::zoomSliderPosition);
    connect(page, &SketchPage::emitSetPagesStripInfo, this, &PreviewThumbnailList::emitSetPagesStripInfo);
    connect(page, &SketchPage::emitSetPagesStripVisible, this,
            &PreviewThumbnailList::emitSetPagesStripVisible);
    connect(m_commands.get(), &SketchFileCommands::mergeDocSave, this, &PreviewThumbnailList::mergeDocSave);
    connect(m_commands.get(), &SketchFileCommands::enableEnterKeyHandling, this,
            &PreviewThumbnailList::enableEnterKeyHandling);
    // The export submenu is built here, once, from the applications found at construction.
    createContextMenu();
    // Every cell shares one size hint; appendThumbnail copies the first item's hint to each later
    // one.
    setUniformItemSizes(true);
    setResizeMode(QListView::Fixed);
}

// The loader ends with the page model, so nothing is queued after the
// records it left behind are deleted.
PreviewThumbnailList::~PreviewThumbnailList()
{
    // The commands go first, because they hold a reference to the page model.
    m_commands.reset();
    m_page.reset();
    // Records posted to this list before the loader stopped are delivered now, with m_closing set,
    // so each handler deletes its record instead of showing it.
    discardQueuedRecords();
}

void PreviewThumbnailList::setFileManager(FileManager& fileManager) { m_commands->setFileManager(fileManager); }

void PreviewThumbnailList::setLeaveQuestion(std::function<bool()> mayLeaveSketch)
{
    m_mayLeaveSketch = std::move(mayLeaveSketch);
}

// --- folders and pages (the page model's) ----------------------------------

void PreviewThumbnailList::previewEliFiles(QDir dir) { m_page->previewEliFiles(dir); }
void PreviewThumbnailList::reloadSameFolder(bool loadActivePage) { m_page->reloadSameFolder(loadActivePage); }
void PreviewThumbnailList::loadFolderPartially() { m_page->loadFolderPartially(); }
void PreviewThumbnailList::announcePages() { m_page->announcePages(); }
void PreviewThumbnailList::handlePageSelectionClick(uint page, uint previous)
{
    m_page->handlePageSelectionClick(page, previous);
}
int PreviewThumbnailList::updateFilesList() { return m_page->updateFilesList(); }
void PreviewThumbnailList::showPageOf(const QString& path) { m_page->showPageOf(path); }
void PreviewThumbnailList::resetDataStructs() { m_page->resetDataStructs(); }

void PreviewThumbnailList::takeFirstSizes()
{
    // These are the same as the member defaults; on folderEntered, each folder starts at this
    // zoom.
    m_cellSize = QSize(250, 250);
    m_iconSize = QSize(230, 230);
}

void PreviewThumbnailList::clearAndRepaint()
{
    clear();
    viewport()->update();
}

void PreviewThumbnailList::discardQueuedRecords()
{
    // m_closing is true only while the posted calls are drained, and then it goes back to its old
    // value.
    QScopedValueRollback<bool> closing(m_closing, true);
    // Runs the slot calls queued for this object now, rather than letting them arrive after the
    // list is gone.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// --- records and thumbnails ------------------------------------------------

void PreviewThumbnailList::handle_fileDocumentMetaDataReady(DocumentMetaData* record, uint index)
{
    // Owned from here on, so every early return deletes the record.
    std::unique_ptr<DocumentMetaData> owned(record);
    // Drops the record while closing, when its listing index is not on the shown page, or when it
    // comes from another folder.
    if (m_closing || !m_page->isOnPage(index) || !m_page->isOfShownFolder(*owned))
        return;
    // release hands ownership to the MetadataPtr.
    showRecord(MetadataPtr(owned.release()), index);
}

void PreviewThumbnailList::handle_fileDocumentMetaDataReady(DocumentMetaData* record, uint index,
                                                            quint64 pass)
{
    std::unique_ptr<DocumentMetaData> owned(record);
    // Only the pass is checked here; a record of the current pass is shown whatever its index.
    if (m_closing || !m_page->isOfPass(pass))
        return;
    showRecord(MetadataPtr(owned.release()), index);
}

// Counts as done for the progress of the page.
void PreviewThumbnailList::handle_fileNotLoaded(uint, quint64 pass)
{
    // A file that failed in an earlier pass is ignored, as that pass's records are.
    if (m_page->isOfPass(pass))
        emit setFilesProgressBarValueSignal();
}

void PreviewThumbnailList::handle_fileDocumentMetaDataReady(MetadataPtr record, uint)
{
    // Nothing is checked here, and with no listing index the page model admits the path without
    // one.
    showRecord(record, std::nullopt);
}

void PreviewThumbnailList::showSavedSketch(const MetadataPtr& saved, bool replacing)
{
    QListWidgetItem* shown = replacing ? itemOfPath(saved->m_filePath) : nullptr;
    // The key is read before takeRow makes the page model forget it, so showRecord can readmit the
    // path under the same key.
    const std::optional<qsizetype> key = shown ? keyOf(row(shown)) : std::nullopt;
    if (shown) {
        delete takeRow(row(shown));
        // repaint, unlike update, paints the removal at once, before the new thumbnail is drawn.
        repaint();
    }
    // The saved sketch stands where the one it replaced stood.
    showRecord(saved, std::nullopt, key);
}

// The pictures the loader drew, or ones drawn here from the record's ink (so
// a saved sketch looks as it will after a reload, whatever its scene shows).
// The icon's picture is scaled to the icon size already, so that the view
// paints it as it is.
void PreviewThumbnailList::showRecord(const MetadataPtr& record, std::optional<uint> listingIndex,
                                      std::optional<qsizetype> keptKey)
{
    // Read before the append, so that a new neighbour of the current sketch can turn Forward on
    // below.
    const bool wasAtLastItem = atLastItem();
    // The progress bar advances for every record that reaches here, including those returned below
    // without a thumbnail.
    emit setFilesProgressBarValueSignal();
    DocumentMetaData* loaded = record.GetData();
    if (!loaded || !loaded->hasDocument())
        return;
    // The loader's picture is used when there is one; otherwise the picture is drawn from the
    // document at the view's current pixel ratio.
    const QImage picture = loaded->m_thumbnail.isNull()
        ? drawThumbnail(*loaded->m_document.GetData(), loaded->m_paintFormat, devicePixelRatioF())
        : loaded->m_thumbnail;
    if (picture.isNull())
        return;
    const QImage& drawnIcon = loaded->m_thumbnailIcon;
    // The loader's icon is reused only when its size matches what iconPixelSize gives for the
    // current icon size, so after a zoom since the load it is drawn again.
    const bool iconFits = !drawnIcon.isNull() && drawnIcon.size() == iconPixelSize(picture, m_iconSize);
    const QString& path = record->m_filePath;
    // The model must know the path under the kept key again before the item carrying that key is
    // added.
    if (keptKey)
        m_page->readmit(*keptKey, path);
    appendThumbnail(record, QPixmap::fromImage(picture),
                    QPixmap::fromImage(iconFits ? drawnIcon : iconPicture(picture, m_iconSize)),
                    keptKey ? *keptKey : m_page->admit(path, listingIndex));
    // Only while the list is hidden (the editor is shown) does a newly arrived following neighbour
    // turn Forward on.
    if (!isVisible() && wasAtLastItem && !atLastItem())
        emit canEnableForwardButton(true);
}

void PreviewThumbnailList::appendThumbnail(const MetadataPtr& record, const QPixmap& picture,
                                           const QPixmap& icon, qsizetype key)
{
    const QString path = record->m_filePath;
    auto* item = new DocumentMetadataKeeper(path, picture, icon);
    // This key is the only link between the row and the model's order; keyOf reads it back.
    item->setData(kKeyRole, key);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    addItem(item);
    // m_selectOnArrival is set by followEditedSketch, so the edited sketch becomes current as soon
    // as its thumbnail arrives.
    const bool edited = path == m_selectOnArrival;
    if (edited)
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    item->setToolTip(fileToolTip(*record.GetData()));
    setIconSize(m_iconSize);
    // The first item takes the current cell size and moves the zoom slider; later items copy item
    // 0's hint, so all cells match.
    if (count() == 1) {
        item->setSizeHint(m_cellSize);
        // The list was empty, so this reports (item, null) once.
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        emit zoomSliderPosition(m_cellSize.height() + kSliderAboveCell);
    } else {
        item->setSizeHint(this->item(0)->sizeHint());
    }
    item->setBackground(kThumbnailBackground);
    // Delete, drag, merge and open location all take the path from UserRole.
    item->setData(Qt::UserRole, path);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable
                   | Qt::ItemIsEnabled);
    // The editor's neighbours are known once its sketch's thumbnail is in.
    if (edited && !isVisible()) {
        emit canEnableBackButton(!atFirstItem());
        emit canEnableForwardButton(!atLastItem());
    }
}

void PreviewThumbnailList::handle_filesCountSignal(int count)
{
    emit setFilesProgressBarRangeSignal(count);
}

void PreviewThumbnailList::handlefilesLoadProgressChunkDone(uint, uint)
{
    emit loaderFinishedWorkSgnl();
    // Takes one level off the application's override-cursor stack.
    QApplication::restoreOverrideCursor();
}

void PreviewThumbnailList::loadFilesFinishedSlot()
{
    emit loaderFinishedWorkSgnl();
}

void PreviewThumbnailList::clearThumbnailListWidgetSlot()
{
    clear();
}

// --- selection and navigation ----------------------------------------------

QListWidgetItem* PreviewThumbnailList::getCurrentItem()
{
    // The first selected item, not currentItem(); null when nothing is selected.
    const QList<QListWidgetItem*> selected = selectedItems();
    for (QListWidgetItem* item : selected)
        if (item->isSelected())
            return item;
    return nullptr;
}

MetadataPtr PreviewThumbnailList::getCurrentFileMetadata(const QListWidgetItem* item)
{
    const auto* keeper = dynamic_cast<const DocumentMetadataKeeper*>(item);
    // Items that are not thumbnails give an empty record; otherwise the sketch's file is read
    // anew.
    return keeper ? readSketch(keeper->metadata()->m_filePath) : MetadataPtr();
}

MetadataPtr PreviewThumbnailList::getCurrentFileMetadata()
{
    return getCurrentFileMetadata(getCurrentItem());
}

void PreviewThumbnailList::selectThumbnail()
{
    if (const auto* keeper = dynamic_cast<const DocumentMetadataKeeper*>(getCurrentItem()))
        emit thumbnailSelectedEx(keeper->metadata());
}

void PreviewThumbnailList::openSketch(const QString& path)
{
    // When no thumbnail has this path, the selection stays as it was, and whatever is selected is
    // asked to open.
    selectItemByName(path);
    selectThumbnail();
}

void PreviewThumbnailList::editCurrentFileSlot()
{
    selectThumbnail();
}

void PreviewThumbnailList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler is not called, so the view's own double-click handling and signals do not
    // run.
    if (event->button() == Qt::LeftButton)
        selectThumbnail();
}

void PreviewThumbnailList::navigateForward()
{
    navigate(+1);
}

void PreviewThumbnailList::navigateBackward()
{
    navigate(-1);
}

void PreviewThumbnailList::navigate(int step)
{
    // Saving the open sketch puts its thumbnail at the end of the rows: the
    // step goes to the neighbour in the page's order the user saw before
    // the question.
    const std::optional<qsizetype> from = keyOf(currentRow());
    // The neighbour is taken before the save question, because a save can move rows.
    const std::optional<qsizetype> next = from ? m_page->neighbour(*from, step) : std::nullopt;
    emit checkIfSaveNeeded();
    // With no question set, leaving is always allowed.
    if (m_mayLeaveSketch && !m_mayLeaveSketch())
        return;
    // When the neighbour's thumbnail is not in the view, rowOfKey gives -1 and the current row
    // stays.
    if (next && rowOfKey(*next) >= 0)
        setCurrentRow(rowOfKey(*next), QItemSelectionModel::ClearAndSelect);
    // Buttons are only turned off here, when the new current thumbnail has no neighbour that way.
    if (step > 0 && atLastItem())
        emit canEnableForwardButton(false);
    if (step < 0 && atFirstItem())
        emit canEnableBackButton(false);
    // Opens the current thumbnail even when no step was taken.
    selectThumbnail();
}

std::optional<qsizetype> PreviewThumbnailList::keyOf(int row) const
{
    // item() gives null for -1 or a row out of range, and that gives no key.
    const QListWidgetItem* shown = item(row);
    const QVariant key = shown ? shown->data(kKeyRole) : QVariant();
    return key.isValid() ? std::optional<qsizetype>(key.value<qsizetype>()) : std::nullopt;
}

int PreviewThumbnailList::rowOfKey(qsizetype key) const
{
    // A linear scan over the rows; -1 when no row carries the key.
    for (int row = 0; row < count(); ++row)
        if (keyOf(row) == key)
            return row;
    return -1;
}

int PreviewThumbnailList::neighbourOf(int row, int step) const
{
    const std::optional<qsizetype> key = keyOf(row);
    const std::optional<qsizetype> next = key ? m_page->neighbour(*key, step) : std::nullopt;
    // -1 when the row has no key, the model has no neighbour, or the neighbour is not in the view.
    return next ? rowOfKey(*next) : -1;
}

QListWidgetItem* PreviewThumbnailList::takeRow(int row)
{
    // The model forgets the key before the row goes; the caller owns and deletes the returned
    // item.
    if (const std::optional<qsizetype> key = keyOf(row))
        m_page->forget(*key);
    return takeItem(row);
}

// With no current row, keyOf(-1) is empty, so both checks report true.
bool PreviewThumbnailList::atLastItem() const { return neighbourOf(currentRow(), +1) < 0; }

bool PreviewThumbnailList::atFirstItem() const { return neighbourOf(currentRow(), -1) < 0; }

bool PreviewThumbnailList::foreachForward(ThumbnailListVisitor* visitor)
{
    for (int row = 0; row < count(); ++row) {
        // Items that are not thumbnails are skipped without being shown to the visitor.
        auto* keeper = dynamic_cast<DocumentMetadataKeeper*>(item(row));
        if (keeper && !visitor->visit(keeper))
            return false;
    }
    return true;
}

bool PreviewThumbnailList::selectItemByName(QString path)
{
    QListWidgetItem* found = itemOfPath(path);
    if (!found)
        return false;
    setCurrentItem(found, QItemSelectionModel::ClearAndSelect);
    return true;
}

QListWidgetItem* PreviewThumbnailList::itemOfPath(const QString& path)
{
    ItemFinderByFileName finder(path);
    foreachForward(&finder);
    return finder.found();
}

void PreviewThumbnailList::showZoom(int value)
{
    handleZoomSliderKeyEvent(value, Qt::SmoothTransformation);
}

void PreviewThumbnailList::followEditedSketch(const QString& path)
{
    // Kept so that a thumbnail still loading is selected when it arrives; a thumbnail already
    // shown is selected now.
    m_selectOnArrival = path;
    selectItemByName(path);
}

// --- zoom ------------------------------------------------------------------

void PreviewThumbnailList::handleZoomSliderKeyEvent(int value, Qt::TransformationMode mode)
{
    // Only a repeated smooth draw at the same value is skipped. A slider dragged to 180 with fast
    // draws and then shown at 180 smooth is redrawn once; a second smooth 180 is skipped.
    if (mode == m_zoomMode && mode == Qt::SmoothTransformation && value == m_zoomValue)
        return;
    m_cellSize = QSize(value, value);
    // For example, a value of 180 gives 180x180 cells and 160x160 icons.
    m_iconSize = QSize(value - kIconInsideCell, value - kIconInsideCell);
    setIconSize(m_iconSize);
    m_zoomValue = value;
    m_zoomMode = mode;
    // Each thumbnail is handed to a Resizer built with the new value and mode.
    Resizer resizer(value, mode);
    foreachForward(&resizer);
}

void PreviewThumbnailList::sliderMovedSlot(int position)
{
    // Moves of 3 or less from the last drawn value are ignored while dragging: from 200, 203 is
    // skipped and 204 is redrawn.
    if (std::abs(m_zoomValue - position) <= 3)
        return;
    handleZoomSliderKeyEvent(position, Qt::FastTransformation);
}

// --- context menu and file commands ----------------------------------------

void PreviewThumbnailList::createContextMenu()
{
    // The menu has no parent widget; the unique_ptr owns it and deletes it with the list.
    m_contextMenu = std::make_unique<QMenu>();
    m_contextMenu->addAction(tr("&Edit Layers"), this, &PreviewThumbnailList::editCurrentFileSlot);
    m_contextMenu->addSeparator();
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(tr("&Delete"), this, &PreviewThumbnailList::deleteCurrentFile);
    m_contextMenu->addAction(tr("&Copy to..."), this, &PreviewThumbnailList::copyFileSlot);
    m_contextMenu->addAction(tr("&Rename..."), this, &PreviewThumbnailList::renameFileSlot);
    m_contextMenu->addAction(tr("&Open file location..."), this,
                             &PreviewThumbnailList::openFileLocationSlot);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(tr("&Save Document as..."), this, &PreviewThumbnailList::saveAsSlot);
    m_contextMenu->addAction(tr("&Save as Different Format"), this,
                             &PreviewThumbnailList::saveAsDiffrentFormatSlot);
    m_contextMenu->addSeparator();
    addExportMenu();
}

void PreviewThumbnailList::addExportMenu()
{
    const QList<ApplicationDescriptor> applications = installedApplications();
    // With no installed applications found, there is no Export submenu at all.
    if (applications.isEmpty())
        return;
    QMenu* exportMenu = m_contextMenu->addMenu(tr("&Export to"));
    const HandOffSlots<PreviewThumbnailList> handOffSlots{
        &PreviewThumbnailList::exportPsSlot, &PreviewThumbnailList::exportAiSlot,
        &PreviewThumbnailList::exportSPBSlot, &PreviewThumbnailList::exportASSlot};
    for (const ExportEntry& entry : exportEntries(applications))
        exportMenu->addAction(entry.text, this, handOffSlots.of(entry.target));
}

void PreviewThumbnailList::contextMenuEvent(QContextMenuEvent* event)
{
    QListWidgetItem* current = getCurrentItem();
    // The menu opens only when the click falls inside the selected thumbnail's rectangle.
    if (!current || !visualItemRect(current).contains(event->pos()))
        return;
    m_contextMenu->popup(event->globalPos());
}

void PreviewThumbnailList::deleteCurrentFile()
{
    QListWidgetItem* current = getCurrentItem();
    // When the command reports failure or is declined, the row stays.
    if (!current || !m_commands->deleteSketch(current->data(Qt::UserRole).toString()))
        return;
    // The taken item is deleted when this function returns.
    const std::unique_ptr<QListWidgetItem> taken(takeRow(currentRow()));
    if (count() > 0)
        setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

void PreviewThumbnailList::copyFileSlot()
{
    if (const auto* current = dynamic_cast<const DocumentMetadataKeeper*>(getCurrentItem()))
        m_commands->copySketch(current->metadata()->m_filePath);
}

// The thumbnail keeps its place in the page's order under its new name.
void PreviewThumbnailList::renameFileSlot()
{
    auto* current = dynamic_cast<DocumentMetadataKeeper*>(getCurrentItem());
    if (!current)
        return;
    const QString newPath = m_commands->renameSketch(current->metadata()->m_filePath);
    // An empty path means no rename took place, and the item is left as it was.
    if (newPath.isEmpty())
        return;
    current->moveTo(newPath);
    // The key stays the same; only the model's path for it changes.
    if (const std::optional<qsizetype> key = keyOf(row(current)))
        m_page->rename(*key, newPath);
}

bool PreviewThumbnailList::openFileLocationSlot()
{
    QListWidgetItem* current = getCurrentItem();
    // False when nothing is selected, or when showLocation reports failure.
    return current && m_commands->showLocation(current->data(Qt::UserRole).toString());
}

void PreviewThumbnailList::saveAsSlot() { emit saveDocumentAs(); }
void PreviewThumbnailList::saveAsDiffrentFormatSlot() { emit saveAsDiffrentFormatSignal(); }
void PreviewThumbnailList::exportPsSlot() { emit exportPsSignal(); }
void PreviewThumbnailList::exportAiSlot() { emit exportAiSignal(); }
void PreviewThumbnailList::exportSPBSlot() { emit exportSPBSignal(); }
void PreviewThumbnailList::exportASSlot() { emit exportASSignal(); }

// --- drag and drop ---------------------------------------------------------

void PreviewThumbnailList::startDrag(Qt::DropActions)
{
    QListWidgetItem* current = currentItem();
    if (!current)
        return;
    auto* drag = new QDrag(this);
    // The drag carries the path that is stored under UserRole.
    drag->setMimeData(newSketchDragData(current->data(Qt::UserRole).toString()));
    drag->setDragCursor(current->icon().pixmap(QSize(kDragCursorSize, kDragCursorSize),
                                               QIcon::Normal, QIcon::Off),
                        Qt::MoveAction);
    // The hot spot is the bottom-right corner of the 60x60 cursor picture.
    drag->setHotSpot(QPoint(kDragCursorSize, kDragCursorSize));
    emit dragStarted();
    // Only a move is offered, and exec returns when the drag ends.
    drag->exec(Qt::MoveAction);
}

void PreviewThumbnailList::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry a sketch are accepted.
    event->setAccepted(carriesSketch(event->mimeData()));
}

void PreviewThumbnailList::dragMoveEvent(QDragMoveEvent* event)
{
    acceptSketchMove(event);
}

void PreviewThumbnailList::dropEvent(QDropEvent* event)
{
    if (!acceptSketchMove(event))
        return;
    // Any row darkened by an earlier drop is forgotten before a new target is picked.
    m_dropRow = -1;
    QListWidgetItem* target = itemAt(event->position().toPoint());
    // Only an item that has text can be a merge target; in any other case the drop is ignored.
    if (target && !target->text().isEmpty()
        && mergeOnto(draggedSketchPath(event->mimeData()), target))
        event->accept();
    else
        event->ignore();
}

bool PreviewThumbnailList::mergeOnto(const QString& draggedPath, QListWidgetItem* target)
{
    // The target stays darkened while the merge question is up, and afterwards it gets its colour
    // back whatever the answer.
    darkenDropRow(target);
    const std::optional<SketchFileCommands::Merge> merge =
        m_commands->askToMerge(draggedPath, target->data(Qt::UserRole).toString());
    restoreDropRow();
    // The merge runs only when the user agreed; the return value tells dropEvent whether to accept
    // the drop.
    if (merge)
        m_commands->merge(*merge);
    return merge.has_value();
}

void PreviewThumbnailList::darkenDropRow(QListWidgetItem* target)
{
    m_dropRowColour = target->background().color();
    QColor darker = m_dropRowColour;
    darker.setRgb(darker.red() - kDropRowDarkening, darker.green() - kDropRowDarkening,
                  darker.blue() - kDropRowDarkening, darker.alpha());
    target->setBackground(darker);
    // The row is recorded so that restoreDropRow can find the item again.
    m_dropRow = row(target);
}

void PreviewThumbnailList::restoreDropRow()
{
    // item() gives null when m_dropRow is -1 or out of range, and then nothing is restored.
    if (QListWidgetItem* target = item(m_dropRow))
        target->setBackground(m_dropRowColour);
}

void PreviewThumbnailList::merge2Documents(MetadataPtr first, MetadataPtr second, QString& path)
{
    // The braces build a SketchFileCommands::Merge from the two records and the target path.
    m_commands->merge({first, second, path});
}
