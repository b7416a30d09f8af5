/*
 * Keeps the state behind the thumbnail pages: the folder listing, the page range [m_pageFirst,
 * m_pageEnd) in it, and the keyed order of shown sketches. Loading a folder lists it, works out
 * the page count, tells the page strip by signals and calls showRange, which clears the order and
 * asks the loader for one range tagged with a new pass. Page clicks and showPageOf reuse the
 * listing and only move the range, while updateFilesList relists without touching the range or the
 * order. The order is a std::map, so Next and Previous follow listing indices first and then the
 * extra keys in the order they were handed out.
 */
#include "SketchPage.h"

#include "DocumentMetaData.h"
#include "LoaderThread.h"

#include <QFileInfo>

#include <limits>

namespace {

// Zoom slider position sent whenever a folder is shown from its first page.
constexpr int kSliderForFolder = 270;
constexpr QDir::Filters kSketchFiles = QDir::Files | QDir::Readable;
// Sketches that were not on the page stand after those that were.
constexpr SketchPage::Key kAfterThePage = std::numeric_limits<SketchPage::Key>::max() / 2;

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The filters keep empty parts, so two spaces in a row give an empty filter. The icon size stays
// 230 by 230 at scale 1.0 until setIconSizeSource is called.
SketchPage::SketchPage(const QString& extensions, QObject* parent)
    : QObject(parent),
      m_loader(std::make_unique<LoaderThread>()),
      m_nameFilters(extensions.split(QLatin1Char(' '), Qt::KeepEmptyParts)),
      m_iconSize([] { return ThumbnailIconSize{QSize(230, 230), 1.0}; }),
      m_nextExtraKey(kAfterThePage)
{
    m_loader->setFileExtentionsList(extensions);
}

SketchPage::~SketchPage() = default;

// --- folders and pages -----------------------------------------------------

void SketchPage::previewEliFiles(QDir dir)
{
    // Showing the folder that is already shown does nothing; any other folder is loaded again from
    // its first page.
    if (m_folderShown && dir == m_folder)
        return;
    m_folder = dir;
    m_folderShown = true;
    reloadSameFolder(false);
}

void SketchPage::reloadSameFolder(bool loadActivePage)
{
    // true asks again for the current page from the current listing, without listing the folder
    // again.
    if (loadActivePage)
        handlePageSelectionClick(m_activePage, m_activePage);
    else
        loadFolderPartially();
}

void SketchPage::loadFolderPartially()
{
    resetDataStructs();
    listShownFolder();
    const auto fileCount = static_cast<unsigned>(m_files.size());

    // An empty folder still calls showRange(0, 0), so pageCleared clears the old thumbnails.
    if (fileCount == 0) {
        m_pageCount = 0;
        emit emitSetPagesStripVisible(false);
        showRange(0, 0);
        return;
    }
    emit folderEntered();
    if (fileCount <= kFilesPerPage) {
        m_pageCount = 1;
        m_activePage = 1;
        emit emitSetPagesStripInfo(0, 0, 0, true);
        emit emitSetPagesStripVisible(false);
        emit zoomSliderPosition(kSliderForFolder);
        showRange(0, fileCount);
        return;
    }
    // The strip is told to appear only when it was hidden, that is when the previous folder had at
    // most one page.
    if (m_pageCount <= 1)
        emit emitSetPagesStripVisible(true);
    // Rounded-up page count: 120 files give (120 + 49) / 50 = 3 pages, and page 1 shows [0, 50).
    m_pageCount = static_cast<int>((fileCount + kFilesPerPage - 1) / kFilesPerPage);
    emit zoomSliderPosition(kSliderForFolder);
    emit emitSetPagesStripInfo(0, kFilesPerPage, fileCount, true);
    m_activePage = 1;
    showRange(0, kFilesPerPage);
}

void SketchPage::announcePages()
{
    if (m_pageCount > 1)
        emit emitSetPagesStripInfo(m_pageFirst, m_pageEnd, static_cast<uint>(m_files.size()), true);
    emit emitSetPagesStripVisible(m_pageCount > 1);
}

void SketchPage::handlePageSelectionClick(uint page, uint)
{
    const auto fileCount = static_cast<unsigned>(m_files.size());
    // Page 3 of 120 files starts at 100 and shows min(20, 50) = 20 files. Page 0 wraps the
    // unsigned start past the listing, so the clamp makes the count 0 and nothing changes.
    unsigned start = page * kFilesPerPage - kFilesPerPage;
    if (start >= fileCount)
        start = fileCount;
    const unsigned count = std::min(fileCount - start, kFilesPerPage);
    if (count == 0)
        return;
    m_activePage = page;
    emit emitSetPagesStripInfo(start, start + count, fileCount, false);
    showRange(start, start + count);
}

int SketchPage::updateFilesList()
{
    listShownFolder();
    return static_cast<int>(m_files.size());
}

void SketchPage::listShownFolder()
{
    // Each relisting rebuilds the path-to-index map, so m_listingPlaces always matches m_files.
    m_files = getDirContent(m_folder.absolutePath(), kSketchFiles, m_nameFilters);
    m_listingPlaces.clear();
    for (qsizetype i = 0; i < m_files.size(); ++i)
        m_listingPlaces.insert(shownPath(m_files[i]), i);
}

void SketchPage::showPageOf(const QString& path)
{
    // The path is made absolute and native so that it matches the keys of m_listingPlaces.
    const QString file = shownPath(QFileInfo(path).absoluteFilePath());
    if (!m_listingPlaces.contains(file))
        updateFilesList();
    const auto place = m_listingPlaces.constFind(file);
    if (place == m_listingPlaces.constEnd())
        return;
    // Listing index 73 falls on page 73 / 50 + 1 = 2; the page is loaded only when it is not the
    // one shown.
    const unsigned page = static_cast<unsigned>(*place) / kFilesPerPage + 1;
    if (page != m_activePage)
        handlePageSelectionClick(page, m_activePage);
}

void SketchPage::resetDataStructs()
{
    m_files.clear();
    m_listingPlaces.clear();
    m_pageFirst = 0;
    m_pageEnd = 0;
}

void SketchPage::showRange(unsigned from, unsigned to)
{
    // The old keys belong to the previous page, so the order and the extra-key counter are reset
    // before the loader is asked.
    m_pageFirst = from;
    m_pageEnd = to;
    m_order.clear();
    m_nextExtraKey = kAfterThePage;
    emit pageCleared();
    m_loader->setThumbnailIconSize(m_iconSize());
    // The new pass tag lets isOfPass reject thumbnails still arriving from an earlier request.
    m_pass = m_loader->loadListedFiles(m_folder, m_files, from, to);
}

bool SketchPage::isOfShownFolder(const DocumentMetaData& record) const
{
    // Both folders are compared in native separators, and a trailing backslash is dropped from the
    // record's folder first.
    QString recordFolder = shownPath(QFileInfo(record.m_filePath).absolutePath());
    if (recordFolder.endsWith(QLatin1Char('\\')))
        recordFolder.chop(1);
    return shownPath(m_folder.absolutePath()) == recordFolder;
}

// --- the order of the shown sketches ---------------------------------------

SketchPage::Key SketchPage::admit(const QString& path, std::optional<uint> listingIndex)
{
    // A listing index is used as the key only while no other sketch holds it; otherwise, or with
    // no index, the sketch gets the next extra key, so kAfterThePage, then kAfterThePage + 1 and
    // so on.
    const bool listed = listingIndex && !m_order.count(static_cast<Key>(*listingIndex));
    const Key key = listed ? static_cast<Key>(*listingIndex) : m_nextExtraKey++;
    m_order[key] = path;
    return key;
}

void SketchPage::readmit(Key key, const QString& path)
{
    m_order[key] = path;
}

void SketchPage::forget(Key key)
{
    m_order.erase(key);
}

void SketchPage::rename(Key key, const QString& path)
{
    // Renaming a key that is not shown is ignored, so the key's place in the order never changes.
    const auto shown = m_order.find(key);
    if (shown != m_order.end())
        shown->second = path;
}

std::optional<SketchPage::Key> SketchPage::neighbour(Key key, int step) const
{
    const auto at = m_order.find(key);
    if (at == m_order.end())
        return std::nullopt;
    if (step > 0) {
        const auto next = std::next(at);
        // Because the map is ordered by key, the neighbour is the next or previous shown sketch;
        // none is returned at either end or for an unknown key.
        return next == m_order.end() ? std::nullopt : std::optional<Key>(next->first);
    }
    return at == m_order.begin() ? std::nullopt : std::optional<Key>(std::prev(at)->first);
}

QStringList SketchPage::order() const
{
    QStringList paths;
    for (const auto& [key, path] : m_order)
        paths << path;
    return paths;
}
