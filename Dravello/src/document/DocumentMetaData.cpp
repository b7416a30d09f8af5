/*
 * Holds one sketch file's document, its InkML definitions and the scene that draws it, and moves
 * them through loading, centring, merging and layer edits. load() picks a reader by file suffix,
 * either directly or through SharedSketchReads when another record is reading the same file, and
 * takeReadDocument() swaps the result in. readWith() lets abortLoadFromFile() reach the running
 * reader under m_readerLock. The scene is made only after the document is in place and is always
 * dropped through releaseGraphicModel(), so its last release happens on the scene's own thread.
 */
#include "DocumentMetaData.h"

#include "AngleUnits.h"
#include "ApplSettings.h"
#include "Document.h"
#include "DocumentGraphicModel.h"
#include "DocumentReader.h"
#include "InkMLDefinitions.h"
#include "LayerGroupContainer.h"
#include "PaperRectangle.h"
#include "ReceiverPosition.h"
#include "SharedSketchReads.h"
#include "WpiParser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

namespace {

enum class SketchFileKind { Wpi, InkML, Unknown };

// By the text after the last dot of the file name, case-sensitive.
SketchFileKind kindOfFile(const QString& path)
{
    static const QStringList wpiSuffixes{QStringLiteral("eli"), QStringLiteral("ELI"),
                                         QStringLiteral("WPI"), QStringLiteral("wpi")};
    static const QStringList inkSuffixes{QStringLiteral("inkml"), QStringLiteral("INKML"),
                                         QStringLiteral("hlv"), QStringLiteral("HLV")};
    // "a.b.WPI" gives "WPI" and is read as WPI, while "sketch.Wpi" gives "Wpi", which neither list
    // holds, so it is Unknown.
    const QString suffix = QFileInfo(path).suffix();
    if (wpiSuffixes.contains(suffix, Qt::CaseSensitive))
        return SketchFileKind::Wpi;
    if (inkSuffixes.contains(suffix, Qt::CaseSensitive))
        return SketchFileKind::InkML;
    return SketchFileKind::Unknown;
}

// Drops the handle's reference. A scene belongs to the thread it was made on
// (the GUI thread): from any other thread the reference is handed over to
// that thread's event loop, so that the last release, which destroys the
// scene, happens there.
void releaseGraphicModel(DocumentMetaData::GraphicModelPtr& model)
{
    QCoreApplication* application = QCoreApplication::instance();
    DocumentGraphicModel* scene = model.GetData();
    // With no scene or no application object, or when already on the scene's thread, the reference
    // is simply dropped here.
    if (scene && application && scene->thread() != QThread::currentThread()) {
        QMetaObject::invokeMethod(
            application, [kept = model]() mutable { kept.Release(); }, Qt::QueuedConnection);
    }
    // When a queued copy was made, it keeps the scene alive after this handle is emptied, until
    // the event loop runs the release.
    model = DocumentMetaData::GraphicModelPtr();
}

void appendLayers(Pelm::Document& source, Pelm::Document& target)
{
    Pelm::Layer* layer = nullptr;
    // The loop stops at the first index that at() refuses, so layers go to the target in source
    // order.
    for (unsigned long i = 0; source.at(i, &layer); ++i)
        target.addElement(*layer);
}

} // namespace

DocumentMetaData::DocumentMetaData(const QString& path) : m_filePath(path) {}

DocumentMetaData::DocumentMetaData(const QString& path, const PaintFormat& format)
    : m_filePath(path), m_paintFormat(format)
{
}

DocumentMetaData::DocumentMetaData(const DocumentMetaData& other, bool centre)
    : m_filePath(other.m_filePath), m_readStamp(other.m_readStamp), m_paintFormat(other.m_paintFormat),
      m_centred(centre)
{
    // A source without a document gives a copy with no document and no scene.
    if (!other.hasDocument())
        return;
    m_document = DocumentPtr(new Pelm::Document(*other.m_document.GetData()));
    copyDefinitionsOf(other);
    if (!centre) {
        setGraphicModel(new DocumentGraphicModel(*m_document.GetData(), m_paintFormat));
        return;
    }
    // The copy's own document is shifted before its scene is made, so the scene draws the moved
    // document and the source stays untouched.
    const QRectF paper = doAdjustmentShift();
    auto* model = new DocumentGraphicModel(*m_document.GetData(), m_paintFormat, paper);
    if (const DocumentGraphicModel* source = other.m_graphicModel.GetData()) {
        model->setPaintRotation(source->paintRotation());
        model->setPaintShift(static_cast<float>(source->paintShift().x()),
                             static_cast<float>(source->paintShift().y()));
    }
    setGraphicModel(model);
}

// The scene goes through releaseGraphicModel() so that a record destroyed off the GUI thread does
// not destroy its scene there.
DocumentMetaData::~DocumentMetaData() { releaseGraphicModel(m_graphicModel); }

bool DocumentMetaData::isLoaded() const { return hasDocument() && m_document->loaded.Get(); }

bool DocumentMetaData::loadDocumentFromFile() { return load(false); }

bool DocumentMetaData::loadDocumentSharingRead() { return load(true); }

bool DocumentMetaData::load(bool sharingRead)
{
    // Cleared so that an abort of an earlier load does not stop this one.
    m_aborted = false;
    // Taken before the read: a file replaced meanwhile counts as changed.
    const std::optional<Pelm::FileStamp> stamp = Pelm::FileStamp::of(QFile::encodeName(m_filePath).toStdString());
    // && binds before ?:, so a file without a stamp cannot be shared and is read directly. On
    // failure m_readStamp keeps its old value.
    const bool loaded = sharingRead && stamp ? readSharing(*stamp) : readByKind();
    if (loaded)
        m_readStamp = stamp;
    return loaded;
}

bool DocumentMetaData::readByKind()
{
    switch (kindOfFile(m_filePath)) {
    case SketchFileKind::Wpi:
        return loadWpiFile();
    case SketchFileKind::InkML:
        return loadInkMLFile();
    case SketchFileKind::Unknown:
        break;
    }
    return false;
}

// Reads the file itself when the shared read it waited for gave nothing
// (that read failed or was aborted), unless this load was aborted too.
bool DocumentMetaData::readSharing(const Pelm::FileStamp& file)
{
    // Tells abortLoadFromFile() that an abort must also wake waiters, because no reader pointer
    // may be set while this record waits.
    m_sharingRead = true;
    bool readHere = false;
    const SharedSketchReads::Read read = SharedSketchReads::instance().read(
        file,
        [this, &readHere] {
            // This record ran the read itself: its document is then already taken, and the Read it
            // returns carries that document to the waiting records.
            readHere = true;
            return readByKind() ? SharedSketchReads::Read{m_document, m_inkDefinitions} : SharedSketchReads::Read();
        },
        [this] { return m_aborted.load(); });
    // Cleared before any fallback read, so an abort during that read goes through the reader
    // pointers instead.
    m_sharingRead = false;
    if (readHere)
        return read.document.GetData() != nullptr;
    if (!read.document.GetData())
        return !m_aborted && readByKind();
    // The document object is shared with the record that read it, not copied.
    takeReadDocument(read.document);
    m_inkDefinitions = read.definitions;
    return m_document->loaded.Get();
}

bool DocumentMetaData::buildScene()
{
    // m_aborted stays set from an abort until the next load, so an aborted load never gets a
    // scene.
    if (!hasDocument() || m_graphicModel.GetData() || m_aborted)
        return false;
    setGraphicModel(new DocumentGraphicModel(*m_document.GetData(), m_paintFormat));
    return true;
}

bool DocumentMetaData::loadDataFile()
{
    const bool loaded = loadDocumentFromFile();
    // Runs even when the load failed: a record that still has an older document but no scene gets
    // a scene for it. Only the load's result is returned.
    buildScene();
    return loaded;
}

void DocumentMetaData::abortLoadFromFile()
{
    // The same lock as readWith(), so a reader is never aborted while it is being moved out and
    // destroyed.
    std::lock_guard<std::mutex> guard(m_readerLock);
    if (m_wpiParser) {
        m_wpiParser->abort();
        m_aborted = true;
    }
    if (m_inkReader) {
        m_inkReader->abort();
        m_aborted = true;
    }
    // An abort with no reader and no shared wait leaves m_aborted unchanged.
    if (m_sharingRead) {
        m_aborted = true;
        SharedSketchReads::instance().wakeWaiters();
    }
}

template <typename Reader, typename Read>
bool DocumentMetaData::readWith(std::unique_ptr<Reader>& slot, std::unique_ptr<Reader> reader,
                                Read read)
{
    // Kept because read() runs outside the lock and must not read the slot, which
    // abortLoadFromFile() reads under the lock.
    Reader* running = reader.get();
    {
        std::lock_guard<std::mutex> guard(m_readerLock);
        slot = std::move(reader);
    }
    const bool result = read(*running);
    std::unique_ptr<Reader> finished;
    {
        std::lock_guard<std::mutex> guard(m_readerLock);
        // The reader is moved out under the lock and destroyed only when `finished` goes out of
        // scope, after the lock is released, so an abort finds either a live reader or none.
        finished = std::move(slot);
    }
    return result;
}

bool DocumentMetaData::loadWpiFile()
{
    const QByteArray path = QFile::encodeName(m_filePath);
    return readWith(m_wpiParser, std::make_unique<Pelm::WpiParser>(path.constData()),
                    [this](Pelm::WpiParser& parser) {
                        if (!parser.readDocFromFile())
                            return false;
                        // The record takes the document over; the parser lets go of it.
                        Pelm::SmartPointer<Pelm::WpiDocument>& read = parser.getDocument();
                        takeReadDocument(DocumentPtr(read.GetData()));
                        read.SetData(nullptr);
                        // Runs after the document has been taken, so the correction applies to
                        // this record's document.
                        mindReaderPosition();
                        // The result is the document's own loaded flag, even though the document
                        // has already replaced the old one.
                        return m_document->loaded.Get();
                    });
}

// InkML sketches get no receiver-position correction.
bool DocumentMetaData::loadInkMLFile()
{
    const QByteArray path = QFile::encodeName(m_filePath);
    return readWith(m_inkReader, std::make_unique<Pelm::DocumentReader>(path.constData()),
                    [this](Pelm::DocumentReader& reader) {
                        if (!reader.readDocFromFile())
                            return false;
                        // Definitions are replaced only here. A WPI read keeps whatever
                        // definitions the record had.
                        takeReadDocument(reader.getDocument());
                        m_inkDefinitions = reader.getInkData();
                        return m_document->loaded.Get();
                    });
}

void DocumentMetaData::mindReaderPosition()
{
    QString angle;
    // Without a stored angle, the document is left as read.
    if (!ApplSettings::instance()->getAttrValueStrPreloaded(QStringLiteral("page_properties/page"),
                                                            QStringLiteral("angle"), angle)) {
        qDebug() << " mindReaderPosition cant find correct angle";
        return;
    }
    const std::optional<ReceiverCorrection> correction =
        receiverCorrection(angle, ApplSettings::instance()->getPaperSize());
    if (!correction)
        return;
    // Rotation comes first, so the shift moves the already turned document.
    m_document->rotate(correction->radians);
    m_document->shift(correction->dx, correction->dy);
}

void DocumentMetaData::takeReadDocument(const DocumentPtr& document)
{
    // The scene drew the document that goes.
    releaseGraphicModel(m_graphicModel);
    m_document = document;
    // The thumbnails were drawn from the old document.
    m_thumbnail = QImage();
    m_thumbnailIcon = QImage();
}

void DocumentMetaData::copyDefinitionsOf(const DocumentMetaData& other)
{
    // A source without definitions leaves this record's own definitions unchanged.
    if (const Pelm::InkMLDefinitions* definitions = other.m_inkDefinitions.GetData())
        m_inkDefinitions = DefinitionsPtr(new Pelm::InkMLDefinitions(*definitions));
}

void DocumentMetaData::setGraphicModel(DocumentGraphicModel* model)
{
    // The old scene is released first, and handed to its own thread if needed, before the record
    // owns the new one.
    releaseGraphicModel(m_graphicModel);
    m_graphicModel = GraphicModelPtr(model);
}

QRectF DocumentMetaData::doAdjustmentShift()
{
    const QRectF paper = centredPaperRectangle();
    // For a paper 2970 high centred on the origin, top is -1485, giving a shift of (0, -1485).
    // Each call moves the document again and overwrites the stored shift.
    m_adjustmentShift = QPointF(0.0, paper.top());
    if (hasDocument())
        m_document->shift(m_adjustmentShift.x(), m_adjustmentShift.y());
    return paper;
}

QRectF DocumentMetaData::centreInPlace()
{
    m_centred = true;
    // The other record sharing the read reads the document as it was.
    if (hasDocument() && !m_document.IsOnlyReference())
        m_document = DocumentPtr(new Pelm::Document(*m_document.GetData()));
    return doAdjustmentShift();
}

void DocumentMetaData::undoAdjustmentShift()
{
    if (hasDocument())
        m_document->shift(-m_adjustmentShift.x(), -m_adjustmentShift.y());
}

void DocumentMetaData::reapplyAdjustmentShift()
{
    if (hasDocument())
        m_document->shift(m_adjustmentShift.x(), m_adjustmentShift.y());
}

DocumentMetaData* DocumentMetaData::appendDocument(const DocumentMetaData& other) const
{
    if (!isLoaded() || !other.isLoaded())
        return nullptr;
    // Only the path is passed, so the merged record has no read stamp and is not centred.
    auto* merged = new DocumentMetaData(m_filePath);
    auto* document = new Pelm::Document;
    // Set by hand because this document is built from layers, not read from a file.
    document->loaded.Set(true);
    appendLayers(*m_document.GetData(), *document);
    appendLayers(*other.m_document.GetData(), *document);
    merged->m_document = DocumentPtr(document);
    merged->copyDefinitionsOf(*this);
    // An empty definitions object is made so that the other's definitions can be appended even
    // when this record has none.
    if (!merged->m_inkDefinitions.GetData())
        merged->m_inkDefinitions = DefinitionsPtr(new Pelm::InkMLDefinitions);
    if (const Pelm::InkMLDefinitions* definitions = other.m_inkDefinitions.GetData())
        merged->m_inkDefinitions->append(*definitions);
    merged->setGraphicModel(new DocumentGraphicModel(*document, merged->m_paintFormat));
    return merged;
}

void DocumentMetaData::saveChanges2Doc(bool reset)
{
    DocumentGraphicModel* scene = m_graphicModel.GetData();
    if (!hasDocument() || !scene)
        return;
    // The scene keeps its rotation in degrees. The document is turned by the same angle in
    // radians.
    m_document->rotate(degreesToRadians(scene->paintRotation()));
    if (!reset)
        return;
    scene->resetTransformations();
    // The shift is applied again so the redrawn scene shows the document at its centred place, as
    // in doAdjustmentShift().
    m_document->shift(m_adjustmentShift.x(), m_adjustmentShift.y());
    scene->initialize(*m_document.GetData());
}

bool DocumentMetaData::sceneMatchesDocument() const
{
    const DocumentGraphicModel* model = m_graphicModel.GetData();
    // A record with no scene counts as matching. Callers check hasDocument() first because
    // m_document is dereferenced here.
    return !model || model->layerGroups().size() == static_cast<qsizetype>(m_document->getSize());
}

bool DocumentMetaData::addLayer(int index, const Pelm::Layer& layer,
                                const LayerGroupContainer& container)
{
    // A negative index is refused before the cast, where it would wrap to a huge unsigned value.
    if (!hasDocument() || index < 0 || !sceneMatchesDocument() ||
        !m_document->insertBefore(static_cast<unsigned long>(index), layer))
        return false;
    // The scene changes only after the document accepted the layer, so a refused insert leaves
    // both unchanged.
    if (DocumentGraphicModel* model = m_graphicModel.GetData())
        model->InsertLayer(index, container);
    return true;
}

bool DocumentMetaData::deleteLayer(int index, Pelm::Layer& layer, LayerGroupContainer& container)
{
    if (!hasDocument() || index < 0 || !sceneMatchesDocument() ||
        !m_document->at(static_cast<unsigned long>(index), layer))
        return false;
    if (DocumentGraphicModel* model = m_graphicModel.GetData())
        model->RemoveLayer(index, container);
    // The layer is erased only after it has been copied out and its scene items removed, keeping
    // scene and document counts equal.
    m_document->eraseAt(static_cast<unsigned long>(index));
    return true;
}
