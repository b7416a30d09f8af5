/*
 * Opens a sketch in two stages: prepare() reads the file in a job into a Prepared, and take() has
 * m_slices build its scene a deadline at a time until sceneBuilt() emits opened(). m_id counts
 * opens, and each completion carries the value current when its job started, so take() drops stale
 * results. m_reading, under m_lock, is the one state shared with the job, and it lets cancel()
 * abort a read in progress.
 */
#include "SketchOpener.h"

#include "DocumentGraphicModel.h"
#include "DocumentMetaData.h"
#include "FreedHeap.h"
#include "InkDrawing.h"
#include "RecordRelease.h"
#include "SceneAssembly.h"
#include "SketchReadFailure.h"

#include <QDir>

#include <optional>
#include <utility>

// A file that did not load has no record, only the reason.
struct SketchOpener::Prepared {
    QString whyNot;
    std::unique_ptr<DocumentMetaData> record;
    std::optional<InkDrawing> drawing;
    QRectF paper;
};

SketchOpener::SketchOpener(QObject* parent) : QObject(parent)
{
    connect(&m_slices, &GuiSlices::finished, this, &SketchOpener::sceneBuilt);
}

SketchOpener::~SketchOpener()
{
    cancel();
    m_jobs.shutdown();
}

void SketchOpener::open(const QString& path)
{
    // Raises m_id before the new job starts, so the id captured below belongs to this open alone.
    cancel();
    m_path = path;
    m_job = m_jobs.run(
        this, [this, path](const JobStop& stop) { return prepare(path, stop); },
        [this, id = m_id](std::unique_ptr<Prepared> prepared) { take(id, std::move(prepared)); });
}

void SketchOpener::cancel()
{
    // Example: the first open() makes it 1 and a second makes it 2, so the first job's result
    // arrives with 1 and is only released in take().
    ++m_id;
    m_path.clear();
    // Slices stop before the assembly goes, since each slice calls into m_assembly.
    m_slices.stop();
    m_assembly.reset();
    releaseRecord(std::move(m_record));
    // Pairs with prepare()'s lock: m_reading cannot be cleared, and its record freed, while it is
    // being aborted here.
    std::lock_guard<std::mutex> lock(m_lock);
    m_job.cancel();
    if (m_reading)
        m_reading->abortLoadFromFile();
}

std::unique_ptr<SketchOpener::Prepared> SketchOpener::prepare(const QString& path, const JobStop& stop)
{
    auto record = std::make_unique<DocumentMetaData>(QDir::toNativeSeparators(path));
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (stop.requested())
            return nullptr;
        m_reading = record.get();
    }
    // The browser may be reading the same file for its thumbnail.
    const bool loaded = record->loadDocumentSharingRead();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_reading = nullptr;
    }
    // The reader's own structures are gone; the scene is made elsewhere.
    giveBackFreedHeap();
    // A read aborted or dropped meanwhile returns null, which take() ignores.
    if (stop.requested())
        return nullptr;
    auto prepared = std::make_unique<Prepared>();
    if (!loaded) {
        prepared->whyNot = whySketchUnreadable(record->m_filePath);
        return prepared;
    }
    // Centring comes before the drawings are made, so they are drawn from the moved document.
    prepared->paper = record->centreInPlace();
    prepared->drawing.emplace(*record->m_document.GetData(), record->m_paintFormat, true);
    prepared->record = std::move(record);
    return prepared;
}

void SketchOpener::take(quint64 id, std::unique_ptr<Prepared> prepared)
{
    if (!prepared)
        return;
    if (id != m_id) {
        releaseRecord(std::move(prepared->record));
        return;
    }
    if (!prepared->record) {
        // Clearing m_path before emitting makes isOpening() false inside the receivers.
        const QString path = std::exchange(m_path, QString());
        emit failed(path, prepared->whyNot);
        return;
    }
    m_record = std::move(prepared->record);
    m_assembly = std::make_unique<SceneAssembly>(std::move(*prepared->drawing), prepared->paper);
    prepared->drawing.reset();
    m_slices.start([this](const QDeadlineTimer& deadline) { return m_assembly->buildUntil(deadline); });
}

void SketchOpener::sceneBuilt()
{
    m_record->m_graphicModel = DocumentMetaData::GraphicModelPtr(m_assembly->takeScene());
    m_assembly.reset();
    // The record leaves unique ownership for the shared MetadataPtr handed to the receivers.
    MetadataPtr record(m_record.release());
    m_path.clear();
    // What the read and the stroke drawings took meanwhile is free now.
    giveBackFreedHeap();
    emit opened(record);
}
