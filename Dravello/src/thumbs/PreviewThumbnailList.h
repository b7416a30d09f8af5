#ifndef DRAVELLO_THUMBS_PREVIEWTHUMBNAILLIST_H
#define DRAVELLO_THUMBS_PREVIEWTHUMBNAILLIST_H

#include "MetadataPtr.h"
#include "SketchBrowser.h"
#include "SketchPage.h"

#include <QColor>
#include <QDir>
#include <QHash>
#include <QListWidget>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ApplSettings;
class DocumentMetaData;
class DocumentMetadataKeeper;
class FileManager;
class QMenu;
class SketchFileCommands;
class ThumbnailListVisitor;

Q_MOC_INCLUDE("DocumentMetaData.h")

// The browser's view: the grid of sketch thumbnails of the page that its
// page model (SketchPage) shows, 50 sketch files a page, read by the
// model's background loader. Each thumbnail keeps its picture and an
// unloaded record that is read again whenever the sketch is used. The view
// owns the rows, the selection, the zoom, the context menu, the drag of a
// thumbnail and the drop of one sketch on another; the model owns the
// listing, the page and the order that Next and Previous follow, and the
// file commands (SketchFileCommands) run the menu's commands on files. The
// main window uses it through SketchBrowser. GUI thread only.
class PreviewThumbnailList : public QListWidget, public SketchBrowser {
    Q_OBJECT

public:
    static constexpr unsigned kFilesPerPage = SketchPage::kFilesPerPage;

    explicit PreviewThumbnailList(QWidget* parent = nullptr);
    ~PreviewThumbnailList() override;

    // The page model behind the view.
    SketchPage& page() override { return *m_page; }

    // Tells the page strip again about the first page of the shown folder,
    // for a strip connected after the folder was loaded.
    void announcePages();

    // Lists the shown folder again (after a file was added, removed or
    // renamed); thumbnails and page stay. Returns the number of files.
    int updateFilesList();
    void resetDataStructs();

    // Asked before Next or Previous leave the open sketch; false keeps the
    // editor where it is. Always yes when not set.
    void setLeaveQuestion(std::function<bool()> mayLeaveSketch) override;

    QListWidgetItem* getCurrentItem();
    // The item's sketch read again from its file into a new record (the item
    // keeps its unloaded one); empty when the item is no thumbnail or the
    // file cannot be read.
    MetadataPtr getCurrentFileMetadata(const QListWidgetItem* item);
    MetadataPtr getCurrentFileMetadata() override;
    // Asks for the current sketch to be opened (thumbnailSelectedEx with the
    // thumbnail's unloaded record; the receiver reads it).
    void selectThumbnail() override;
    void openSketch(const QString& path) override;

    // Whether a thumbnail follows or precedes the current one in the page
    // model's order: the folder's listing, by which a thumbnail that a save
    // moved to the end of the rows keeps its place; thumbnails of files that
    // were not on the page when it was asked for (a merge) come last.
    bool atLastItem() const override;
    bool atFirstItem() const override;
    // Hands every thumbnail in row order to the visitor until it says stop;
    // false when it did.
    bool foreachForward(ThumbnailListVisitor* visitor);
    // Makes the thumbnail of exactly this path current.
    bool selectItemByName(QString path);
    // The thumbnail of exactly this path, or null; no file is read.
    QListWidgetItem* itemOfPath(const QString& path);

    // The editor shows the sketch of this path: its thumbnail becomes
    // current, now or when it arrives.
    void followEditedSketch(const QString& path) override;
    // Shows the page of the folder's listing that holds the file, listing
    // the folder again when the file is not in the listing yet.
    void showPageOf(const QString& path);

    // Appends the thumbnail of a sketch just written; replacing: in place of
    // the thumbnail of its path, whose place in the browser's order it takes.
    void showSavedSketch(const MetadataPtr& saved, bool replacing) override;
    void showZoom(int value) override;

    // Merges the two sketches into a new record at `path` and hands it to
    // mergeDocSave, whose receiver writes it.
    void merge2Documents(MetadataPtr first, MetadataPtr second, QString& path);

    // The file manager that shows a sketch's folder (the desktop's by default; not owned).
    void setFileManager(FileManager& fileManager);

    // The thumbnail of this path becomes current when it arrives.
    QString m_selectOnArrival;

public slots:
    void previewEliFiles(QDir dir);
    // true: the page shown; false: the whole folder.
    void reloadSameFolder(bool loadActivePage = false);
    void loadFolderPartially();
    void handlePageSelectionClick(uint page, uint);

    // A record from the loader; the list owns it. Shown when it belongs to
    // the page shown (its index) and to the folder shown.
    void handle_fileDocumentMetaDataReady(DocumentMetaData* record, uint index);
    // The same from the loader's pass with the tag: shown when that pass
    // reads the page shown.
    void handle_fileDocumentMetaDataReady(DocumentMetaData* record, uint index, quint64 pass);
    // Draws the loaded record and appends its thumbnail, after the page's
    // in the browser's order.
    void handle_fileDocumentMetaDataReady(MetadataPtr record, uint index);
    // A file of the page that gave no record.
    void handle_fileNotLoaded(uint index, quint64 pass);
    void handle_filesCountSignal(int count);
    void handlefilesLoadProgressChunkDone(uint, uint);
    void loadFilesFinishedSlot();
    void clearThumbnailListWidgetSlot();

    void editCurrentFileSlot();
    void navigateForward();
    void navigateBackward();

    void handleZoomSliderKeyEvent(int value, Qt::TransformationMode mode);
    void sliderMovedSlot(int position);

    void deleteCurrentFile();
    void copyFileSlot();
    void renameFileSlot();
    bool openFileLocationSlot();
    void saveAsSlot();
    void saveAsDiffrentFormatSlot();
    void exportPsSlot();
    void exportAiSlot();
    void exportSPBSlot();
    void exportASSlot();

signals:
    void thumbnailSelectedEx(MetadataPtr metaData);
    void canEnableForwardButton(bool enable);
    void canEnableBackButton(bool enable);
    // Next or Previous is about to leave the open sketch (the leave question follows).
    void checkIfSaveNeeded();
    void zoomSliderPosition(int position);
    void emitSetPagesStripInfo(uint first, uint end, uint total, bool reset);
    void emitSetPagesStripVisible(bool state);
    void setFilesProgressBarRangeSignal(int value);
    void setFilesProgressBarValueSignal();
    void loaderFinishedWorkSgnl();
    void dragStarted();
    void mergeDocSave(MetadataPtr result_metadata);
    void saveDocumentAs();
    void saveAsDiffrentFormatSignal();
    void exportPsSignal();
    void exportAiSignal();
    void exportSPBSignal();
    void exportASSignal();
    void enableEnterKeyHandling(bool enable);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createContextMenu();
    void addExportMenu();
    // The folder's first page: the cells and icons take their first size.
    void takeFirstSizes();
    void clearAndRepaint();
    void navigate(int step);
    // Draws the record and appends its thumbnail (listingIndex: the index
    // the loader gave it; none for a sketch that was not on the page), under
    // the kept key in the page's order when there is one.
    void showRecord(const MetadataPtr& record, std::optional<uint> listingIndex,
                    std::optional<qsizetype> keptKey = std::nullopt);
    void appendThumbnail(const MetadataPtr& record, const QPixmap& picture, const QPixmap& icon,
                         qsizetype key);
    // The page model's key of the row's sketch, or none.
    std::optional<qsizetype> keyOf(int row) const;
    int rowOfKey(qsizetype key) const;
    // The row nearest after (step > 0) or before the row in the page's order, or -1.
    int neighbourOf(int row, int step) const;
    // Takes the row's item out of the view and its sketch out of the page's order.
    QListWidgetItem* takeRow(int row);
    // Drop: the merge of the dragged file onto the thumbnail, if the user agrees.
    bool mergeOnto(const QString& draggedPath, QListWidgetItem* target);
    void darkenDropRow(QListWidgetItem* target);
    void restoreDropRow();
    void discardQueuedRecords();

    std::unique_ptr<SketchPage> m_page;
    std::unique_ptr<SketchFileCommands> m_commands;
    QColor m_dropRowColour;
    int m_dropRow = -1;
    ApplSettings* m_settings;
    std::unique_ptr<QMenu> m_contextMenu;
    int m_zoomValue = 0;
    QSize m_cellSize{250, 250};
    QSize m_iconSize{230, 230};
    Qt::TransformationMode m_zoomMode = Qt::FastTransformation;
    std::function<bool()> m_mayLeaveSketch;
    // Records queued to the list when it goes are deleted as they are drained.
    bool m_closing = false;
};

#endif
