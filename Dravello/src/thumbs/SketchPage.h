#ifndef DRAVELLO_THUMBS_SKETCHPAGE_H
#define DRAVELLO_THUMBS_SKETCHPAGE_H

#include "ThumbnailPicture.h"

#include <QDir>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class DocumentMetaData;
class LoaderThread;

// The browser's page model: the shown folder, its listing of sketch files
// (made once for each pass and handed to the loader with the request), the
// page as a range of that listing, the loader and the tag of the pass that
// reads the page, and the order of the sketches the page shows, which Next
// and Previous follow. No widgets; GUI thread only.
//
// Every shown sketch has a key: its index in the listing when it came with
// the page, else one after all of those in the order it was shown (a saved
// or merged sketch). A sketch keeps its key when it is renamed or replaced
// by its saved self, so its place in the order stays.
class SketchPage : public QObject {
    Q_OBJECT

public:
    static constexpr unsigned kFilesPerPage = 50;
    using Key = qsizetype;

    // extensions: the name filters, split at every single space.
    explicit SketchPage(const QString& extensions, QObject* parent = nullptr);
    ~SketchPage() override;

    // The loader that reads the pages; owned.
    LoaderThread& loader() { return *m_loader; }
    // Where each request takes the size of the icons the loader draws.
    void setIconSizeSource(std::function<ThumbnailIconSize()> source) { m_iconSize = std::move(source); }

    // Tells the page strip again about the page shown, for a strip
    // connected after the folder was loaded.
    void announcePages();
    // Lists the shown folder again (a file was added, removed or renamed);
    // page and shown sketches stay. Returns the number of files.
    int updateFilesList();
    void resetDataStructs();
    // Shows the page of the listing that holds the file, listing the folder
    // again when the file is not in the listing yet.
    void showPageOf(const QString& path);

    // The tag of the loader's pass for the page shown.
    quint64 pass() const { return m_pass; }
    bool isOfPass(quint64 pass) const { return pass == m_pass; }
    // A record of this listing index belongs to the page shown.
    bool isOnPage(uint index) const { return index >= m_pageFirst && index < m_pageEnd; }
    bool isOfShownFolder(const DocumentMetaData& record) const;

    // The order of the shown sketches. listingIndex: the index the sketch
    // came with, or none for one that was not on the page.
    Key admit(const QString& path, std::optional<uint> listingIndex);
    // Puts a sketch in the order again under the key it had.
    void readmit(Key key, const QString& path);
    void forget(Key key);
    void rename(Key key, const QString& path);
    // The key nearest after (step > 0) or before the key in the order.
    std::optional<Key> neighbour(Key key, int step) const;
    // The paths of the shown sketches in the order.
    QStringList order() const;

public slots:
    void previewEliFiles(QDir dir);
    // true: the page shown; false: the whole folder.
    void reloadSameFolder(bool loadActivePage = false);
    void loadFolderPartially();
    void handlePageSelectionClick(uint page, uint);

signals:
    // The page shown is about to change: its sketches go.
    void pageCleared();
    // A folder with sketch files is shown from its first page: the
    // thumbnails take their first size again.
    void folderEntered();
    void zoomSliderPosition(int position);
    void emitSetPagesStripInfo(uint first, uint end, uint total, bool reset);
    void emitSetPagesStripVisible(bool state);

private:
    void listShownFolder();
    // Clears the page's sketches and asks the loader for [from, to).
    void showRange(unsigned from, unsigned to);

    std::unique_ptr<LoaderThread> m_loader;
    QStringList m_nameFilters;
    bool m_folderShown = false;
    QDir m_folder;
    QStringList m_files;
    // Index in m_files of every path listed, with native separators.
    QHash<QString, qsizetype> m_listingPlaces;
    unsigned m_pageFirst = 0;
    unsigned m_pageEnd = 0;
    int m_pageCount = 0;
    unsigned m_activePage = 0;
    std::function<ThumbnailIconSize()> m_iconSize;
    quint64 m_pass = 0;
    std::map<Key, QString> m_order;
    Key m_nextExtraKey;
};

#endif
