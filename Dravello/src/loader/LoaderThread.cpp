#include "LoaderThread.h"

#include "Document.h"
#include "DocumentMetaData.h"
#include "FreedHeap.h"
#include "InkMLDefinitions.h"
#include "ReadingBudget.h"
#include "ThumbnailPicture.h"
#include "WpiParser.h"
#include "XmlFile.h"

#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <condition_variable>

namespace {

constexpr QDir::Filters kSketchFiles = QDir::Files | QDir::Readable;
// Files read at once, and how many records each reader may keep ready
// beyond the one handed over next.
constexpr int kMostReaders = 8;
constexpr unsigned kRecordsAheadPerReader = 2;

// What the files read at once may take while they are read, estimated from
// their sizes: a file whose estimate fills the budget is read alone.
constexpr std::size_t kReadingBudgetBytes = std::size_t(1) << 30;
// Memory a read takes per byte of its file, at most (bench/memory and the
// readers' limits): a WPI file of bare coordinates gives a 48-byte point for
// every six bytes and is held whole meanwhile (9), one of a stroke per
// point some 18; InkML's tree of nodes takes up to some 23 while it is
// parsed. The thumbnail's drawing adds little.
constexpr std::size_t kReadingBytesPerFileByte = 24;

unsigned readerCount()
{
    return static_cast<unsigned>(std::clamp(QThread::idealThreadCount() - 1, 1, kMostReaders));
}

// The memory the read of a file of this size takes, at most; the readers
// refuse larger files unread.
std::size_t readingCost(qint64 fileBytes)
{
    const std::size_t largest = std::max(Pelm::WpiParser::maxFileSize, Pelm::maxXmlFileBytes);
    const std::size_t read = std::min(static_cast<std::size_t>(std::max<qint64>(fileBytes, 0)), largest);
    return read * kReadingBytesPerFileByte;
}

// The receiver shows a record's pictures and reads its document's
// annotations (the tag of the tool tip): the ink and the definitions go as
// soon as the pictures are drawn, so that records waiting to be handed over
// hold pictures only.
void dropInk(DocumentMetaData& record)
{
    auto* kept = new Pelm::Document;
    kept->annotations = record.m_document->annotations;
    kept->loaded.Set(record.m_document->loaded.Get());
    record.m_document = DocumentMetaData::DocumentPtr(kept);
    record.m_inkDefinitions = DocumentMetaData::DefinitionsPtr();
}

} // namespace

// The files of one pass, read by a few jobs and taken back in index order
// by the pass's hand-over job. A reader reads at most a few files ahead of
// the one taken next, so a slow file does not pile records up, and claims
// the memory its file will take from the pass's budget first, so that large
// files are read one or a few at a time. Its lock comes after all of the
// loader's and is never held while they are taken.
class LoaderThread::RangeReading {
public:
    RangeReading(LoaderThread& loader, Pass pass)
        : m_loader(loader),
          m_pass(std::move(pass)),
          m_end(m_pass.from + m_pass.count),
          m_readers(m_pass.files.isEmpty() ? 0 : std::min(readerCount(), m_pass.count)),
          m_window(readerCount() * kRecordsAheadPerReader),
          m_budget(kReadingBudgetBytes),
          m_slots(m_window),
          m_nextToRead(m_pass.from),
          m_nextToTake(m_pass.from)
    {
    }

    RangeReading(const RangeReading&) = delete;
    RangeReading& operator=(const RangeReading&) = delete;

    const Pass& pass() const { return m_pass; }
    // How many reader jobs the pass wants.
    unsigned readers() const { return m_readers; }

    // The readers finish the files they are at and read no more; records
    // not taken go with the reading.
    void close()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_closing = true;
        }
        m_changed.notify_all();
        m_budget.close();
    }

    // The record of the next index, once it is read; null when it gave none.
    std::unique_ptr<DocumentMetaData> takeNext()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        Slot& slot = slotOf(m_nextToTake);
        m_changed.wait(lock, [&slot] { return slot.done; });
        std::unique_ptr<DocumentMetaData> record = std::move(slot.record);
        slot.done = false;
        ++m_nextToTake;
        lock.unlock();
        m_changed.notify_all();
        return record;
    }

    // A reader job: reads the next index not yet claimed, until the range
    // or the reading ends.
    void readFiles()
    {
        for (;;) {
            unsigned index = 0;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_changed.wait(lock, [this] {
                    return m_closing || m_nextToRead == m_end || m_nextToRead - m_nextToTake < m_window;
                });
                if (m_closing || m_nextToRead == m_end)
                    return;
                index = m_nextToRead++;
            }
            // Indexes beyond the listing give no record.
            const QString path = m_pass.files.value(index);
            const std::size_t cost = readingCost(path.isEmpty() ? 0 : QFileInfo(path).size());
            if (!m_budget.claim(cost))
                return;
            std::unique_ptr<DocumentMetaData> record = m_loader.readFile(path, m_pass);
            m_budget.release(cost);
            {
                std::lock_guard<std::mutex> lock(m_lock);
                Slot& slot = slotOf(index);
                slot.record = std::move(record);
                slot.done = true;
            }
            m_changed.notify_all();
        }
    }

private:
    struct Slot {
        bool done = false;
        std::unique_ptr<DocumentMetaData> record;
    };

    Slot& slotOf(unsigned index) { return m_slots[index % m_window]; }

    LoaderThread& m_loader;
    const Pass m_pass;
    const unsigned m_end;
    const unsigned m_readers;
    const unsigned m_window;
    ReadingBudget m_budget;
    std::mutex m_lock;
    std::condition_variable m_changed;
    // Index i waits in slot i modulo the window.
    std::vector<Slot> m_slots;
    unsigned m_nextToRead;
    unsigned m_nextToTake;
    bool m_closing = false;
};

QStringList getDirContent(const QString& folder, QDir::Filters filters,
                          const QStringList& nameFilters)
{
    QStringList paths;
    QDirIterator entries(folder, nameFilters, filters);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if ((filters & QDir::Files) && !entry.isDir() && !entry.isFile())
            continue;
        paths << entry.absoluteFilePath();
    }
    return paths;
}

LoaderThread::LoaderThread()
    : m_runner("the sketch loader", static_cast<int>(readerCount()) + 1, JobRunner::Priority::belowGui)
{
}

LoaderThread::~LoaderThread()
{
    m_quit = true;
    m_runner.shutdown();
}

void LoaderThread::setFileExtentionsList(const QString& extensions)
{
    const QStringList filters = extensions.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    std::lock_guard<std::mutex> request(m_requestMutex);
    m_nameFilters = filters;
}

quint64 LoaderThread::loadDirectoryFilesByRange(const QDir& folder, unsigned from, unsigned to, bool)
{
    return request(folder, from, to, nullptr);
}

quint64 LoaderThread::loadListedFiles(const QDir& folder, const QStringList& files, unsigned from,
                                      unsigned to)
{
    return request(folder, from, to, &files);
}

// The pass's hand-over job is started before its readers, so that it runs
// beside them.
quint64 LoaderThread::request(const QDir& folder, unsigned from, unsigned to, const QStringList* listing)
{
    bool restarted = false;
    std::shared_ptr<RangeReading> reading;
    {
        std::lock_guard<std::mutex> request(m_requestMutex);
        const bool sameFolder = folder.canonicalPath() == m_folder.canonicalPath();
        restarted = sameFolder || !isIdle();
        m_latestPass.store(m_latestPass.load() + 1);
        abortPreviousLoadingOperation();
        if (!sameFolder)
            m_folder = folder;
        if (listing)
            m_files = *listing;
        // A folder that had no sketch files may have got some since.
        else if (!sameFolder || m_files.isEmpty())
            resetInternalData();
        m_from = from;
        m_count = to > from ? to - from : 0;
        reading = std::make_shared<RangeReading>(
            *this, Pass{m_folder.absolutePath(), m_files, m_from, m_count, m_iconSize, m_latestPass});
    }
    m_lastPass = m_runner.run([this, reading](const JobStop&) { runPass(*reading); });
    for (unsigned i = 0; i < reading->readers(); ++i)
        m_runner.run([reading](const JobStop&) { reading->readFiles(); });
    if (restarted)
        emit filesCountSignal(0);
    return reading->pass().tag;
}

void LoaderThread::updateFilesList()
{
    std::lock_guard<std::mutex> request(m_requestMutex);
    resetInternalData();
}

void LoaderThread::setThumbnailIconSize(const ThumbnailIconSize& size)
{
    std::lock_guard<std::mutex> request(m_requestMutex);
    m_iconSize = size;
}

void LoaderThread::abortPreviousLoadingOperation()
{
    std::lock_guard<std::mutex> load(m_loadMutex);
    for (DocumentMetaData* record : m_recordsBeingRead)
        record->abortLoadFromFile();
}

void LoaderThread::resetInternalData()
{
    m_files = getDirContent(m_folder.absolutePath(), kSketchFiles, m_nameFilters);
}

// A pass that a newer request overtook before it began says nothing; a
// folder that is gone is left for the next request.
void LoaderThread::runPass(RangeReading& reading)
{
    const Pass& pass = reading.pass();
    if (!passStopped(pass.tag) && QFileInfo(pass.folder).isDir()) {
        if (pass.files.isEmpty()) {
            emit filesCountSignal(0);
            emit clearThumbnailListWidgetSignal();
        } else {
            emit filesCountSignal(static_cast<int>(pass.count));
            loadRange(reading);
        }
    }
    reading.close();
    // The ink of the page's sketches is gone; its heap need not stay.
    giveBackFreedHeap();
}

// Records of a stopped pass are dropped, never handed over.
void LoaderThread::loadRange(RangeReading& reading)
{
    const Pass& pass = reading.pass();
    for (unsigned i = 0; i < pass.count; ++i) {
        std::unique_ptr<DocumentMetaData> record = reading.takeNext();
        if (passStopped(pass.tag))
            return;
        const unsigned index = pass.from + i;
        if (record)
            emit fileDocumentMetaDataReady(record.release(), index, pass.tag);
        else
            emit fileNotLoadedSignal(index, pass.tag);
    }
    reportEndOfPass(pass);
}

// Empty paths and files gone from the disk give no record.
std::unique_ptr<DocumentMetaData> LoaderThread::readFile(const QString& path, const Pass& pass)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    auto record = std::make_unique<DocumentMetaData>(QDir::toNativeSeparators(path));
    if (!beginLoad(record.get(), pass.tag))
        return nullptr;
    // The editor may be reading the same file, handed over to the program.
    const bool loaded = record->loadDocumentSharingRead();
    endLoad(record.get());
    if (!loaded) {
        qDebug() << "failed to load " << record->m_filePath << " file in loaderThread ActualReading";
        return nullptr;
    }
    // A record read while its pass was stopped may be cut short.
    if (passStopped(pass.tag))
        return nullptr;
    record->m_thumbnail =
        drawThumbnail(*record->m_document.GetData(), record->m_paintFormat, pass.iconSize.pixelRatio);
    record->m_thumbnailIcon = iconPicture(record->m_thumbnail, pass.iconSize.size);
    dropInk(*record);
    return record;
}

// From here until endLoad() an abort reaches the record; false when the
// pass was stopped before.
bool LoaderThread::beginLoad(DocumentMetaData* record, quint64 pass)
{
    std::lock_guard<std::mutex> load(m_loadMutex);
    if (passStopped(pass))
        return false;
    m_recordsBeingRead.push_back(record);
    return true;
}

void LoaderThread::endLoad(DocumentMetaData* record)
{
    std::lock_guard<std::mutex> load(m_loadMutex);
    m_recordsBeingRead.erase(std::find(m_recordsBeingRead.begin(), m_recordsBeingRead.end(), record));
}

void LoaderThread::reportEndOfPass(const Pass& pass)
{
    const unsigned end = pass.from + pass.count;
    if (end == static_cast<unsigned>(pass.files.size()))
        emit loadFilesFinishedSgnl();
    else
        emit filesLoadProgressChunkDone(pass.count, end);
}
