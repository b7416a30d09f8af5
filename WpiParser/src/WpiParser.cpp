#include "WpiParser.h"

#include "Logger.h"
#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace Pelm {

const std::size_t WpiParser::maxFileSize = 64u * 1024u * 1024u;

namespace {

const std::streamsize readChunkSize = 1 << 20;
// A file from this size on gets its points in large blocks; smaller ones on
// the heap, which wastes less on them.
constexpr std::size_t kPointBlocksFrom = 1u << 20;
constexpr std::size_t kPointBlockSize = 8u << 20;
// The pages of a file read so far are given back in steps of this many bytes.
constexpr std::ptrdiff_t kBytesPassedAtOnce = 4 << 20;
// The points of a stroke are gathered up to this many before it goes into
// its layer.
constexpr unsigned long kMostPointsGathered = 1u << 14;

void logSevere(const char* method, const char* message)
{
    Logger::WriteLog("WpiParser", method, message, Logger::SEVERE);
}

bool withinSizeLimit(std::size_t size, const char* method = "loadBytes")
{
    if (size <= WpiParser::maxFileSize)
        return true;
    const std::string message =
        "file refused: larger than " + std::to_string(WpiParser::maxFileSize) + " bytes";
    logSevere(method, message.c_str());
    return false;
}

// Moves past a packet's length code and body, as the code gives its length;
// a code of 0 ends the packet at the code. False for a code whose length
// cannot hold the tag and the code themselves.
bool skipPacket(PacketStream& stream)
{
    unsigned char code = 0;
    if (!stream.get(code) || code == 0)
        return true;
    const unsigned long length = BasePacket::calculateLength(code);
    if (length < 2)
        return false;
    stream.skip(length - 2);
    return true;
}

// The points a stroke that begins here may take: this one and the
// coordinates up to the next status packet, which may begin another. Packets
// are stepped over as skipPacket steps over them.
std::size_t strokeRoomAhead(const PacketStream& stream)
{
    const unsigned char* p = stream.cursor();
    const unsigned char* const end = stream.end();
    std::size_t coordinates = 1;
    while (p != end) {
        const unsigned char tag = *p++;
        if (PacketStream::isBlank(tag))
            continue;
        if (tag == StatusTag)
            break;
        coordinates += tag == CoordinateTag ? 1 : 0;
        if (p == end)
            break;
        const unsigned char code = *p++;
        if (code == 0)
            continue;
        const unsigned long length = BasePacket::calculateLength(code);
        if (length < 2 || length - 2 > static_cast<unsigned long>(end - p))
            break;
        p += length - 2;
    }
    return coordinates;
}

// Where the next pages of a file read so far are given back.
const unsigned char* nextRelease(const PacketStream& stream)
{
    return stream.cursor() + std::min<std::ptrdiff_t>(kBytesPassedAtOnce, stream.end() - stream.cursor());
}

// Bytes between the read position and the end, when the stream can seek.
bool remainingSize(std::istream& in, std::size_t& size)
{
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1))
        return false;
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.clear();
    in.seekg(start);
    if (end == std::istream::pos_type(-1) || end < start)
        return false;
    size = static_cast<std::size_t>(end - start);
    return true;
}

} // namespace

WpiParser::WpiParser(const char* path_)
    : path(path_ ? path_ : ""), document(new WpiDocument), lastLayer(nullptr), lastStroke(nullptr),
      gatheredOpensLayer(false), aborted(false)
{
}

WpiParser::~WpiParser() = default;

// A file's bytes in memory mapped for them alone, so that the pages a read
// has passed can be given back while it goes on: the document made of a
// file is many times its size, and the file need not stay beside it.
class WpiParser::FileBytes {
public:
    // Throws std::bad_alloc when the system has no memory left.
    explicit FileBytes(std::size_t size)
    {
        if (size == 0)
            return;
        void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        start = kept = static_cast<unsigned char*>(mapped);
        end = start + size;
    }
    ~FileBytes()
    {
        if (kept != end)
            munmap(kept, static_cast<std::size_t>(end - kept));
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    unsigned char* data() const { return start; }

    // Gives back the whole pages before `position`.
    void releaseBefore(const unsigned char* position)
    {
        static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        unsigned char* const upTo = kept + static_cast<std::size_t>(position - kept) / page * page;
        if (upTo == kept)
            return;
        munmap(kept, static_cast<std::size_t>(upTo - kept));
        kept = upTo;
    }

private:
    unsigned char* start = nullptr;
    unsigned char* kept = nullptr; // the first page still mapped
    unsigned char* end = nullptr;
};

bool WpiParser::readDocFromFile()
{
    std::unique_ptr<FileBytes> bytes;
    std::size_t size = 0;
    return loadFile(bytes, size) && read(bytes->data(), size, bytes.get());
}

bool WpiParser::readDocFromStream(std::istream& in)
{
    std::vector<unsigned char> bytes;
    return loadBytes(in, bytes) && readDocFromBuffer(bytes.data(), bytes.size());
}

bool WpiParser::readDocFromBuffer(const unsigned char* data, std::size_t size)
{
    return read(data, size, nullptr);
}

bool WpiParser::read(const unsigned char* data, std::size_t size, FileBytes* passed)
{
    if (!withinSizeLimit(size))
        return false;
    if (size >= kPointBlocksFrom)
        pointBlocks = std::make_shared<PointBlocks>(kPointBlockSize);
    PacketStream stream(data, size);
    parse(stream, passed);
    const WpiDocument* doc = document.GetData();
    return doc && doc->loaded.Get();
}

void WpiParser::abort() { aborted.store(true, std::memory_order_relaxed); }

SmartPointer<WpiDocument>& WpiParser::getDocument() { return document; }

// Nothing but a regular file is opened (a FIFO would wait for a writer); it
// is read straight into one buffer of its size, in chunks, so that a stop
// request is seen while a slow volume delivers. A file that shrank meanwhile
// gives the bytes it still had.
bool WpiParser::loadFile(std::unique_ptr<FileBytes>& bytes, std::size_t& size) const
{
    const RegularFile file(path.c_str());
    if (!file.isOpen() || !withinSizeLimit(file.size(), "loadFile"))
        return false;
    const std::size_t expected = static_cast<std::size_t>(file.size());
    bytes = std::make_unique<FileBytes>(expected);
    size = 0;
    while (size < expected) {
        if (stopRequested())
            return false;
        const std::size_t chunk = std::min<std::size_t>(readChunkSize, expected - size);
        const ssize_t n = ::read(file.descriptor(), bytes->data() + size, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            logSevere("loadFile", "read error before the end of the file");
            return false;
        }
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads in chunks, so that a stop request is seen while a slow stream delivers.
bool WpiParser::loadBytes(std::istream& in, std::vector<unsigned char>& bytes) const
{
    std::size_t expected = 0;
    if (remainingSize(in, expected)) {
        if (!withinSizeLimit(expected))
            return false;
        bytes.reserve(expected);
    }
    while (in) {
        if (stopRequested() || !withinSizeLimit(bytes.size()))
            return false;
        const std::size_t held = bytes.size();
        bytes.resize(held + readChunkSize);
        in.read(reinterpret_cast<char*>(bytes.data() + held), readChunkSize);
        bytes.resize(held + static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        logSevere("loadBytes", "read error before the end of the file");
        return false;
    }
    return withinSizeLimit(bytes.size());
}

bool WpiParser::parse(PacketStream& stream, FileBytes* passed)
{
    WpiDocument* doc = document.GetData();
    if (!doc || stopRequested())
        return false;
    if (!doc->fileDescriptor.readFromStream(stream)) {
        logSevere("parse", "invalid file descriptor");
        return false;
    }
    findLastStroke();
    const bool read = readPackets(stream, passed);
    finishStroke();
    if (read)
        doc->loaded.Set(true);
    return read;
}

inline bool WpiParser::addPoint(const CoordinatePoint& coordinate, const PacketStream& stream,
                                PenState& state)
{
    if (coordinate.y.Get() < 0.0)
        return true;
    const Point point(coordinate.x.Get(), coordinate.y.Get(), 0.0,
                      static_cast<unsigned int>(pressure.pressure.Get()), tilt.tiltX.Get(),
                      tilt.tiltY.Get(), timestamp.timestamp.Get());
    if (state.newLayer || state.newStroke || !lastStroke)
        return startStroke(point, state);
    lastStroke->addElement(point);
    if (lastStroke == &gathered && gathered.getSize() == kMostPointsGathered)
        keepLongStroke(stream);
    return true;
}

// The pen packets patch the last stroke's point while it is its only one
// (pressure, tilt), or its last point (timestamp).
inline bool WpiParser::readPressure(PacketStream& stream)
{
    if (!pressure.readFromStream(stream))
        return false;
    if (Point* point = onlyPointOfLastStroke())
        point->pressure.Set(static_cast<unsigned int>(pressure.pressure.Get()));
    return true;
}

inline bool WpiParser::readTilt(PacketStream& stream)
{
    if (!tilt.readFromStream(stream))
        return false;
    if (Point* point = onlyPointOfLastStroke()) {
        point->tiltX.Set(tilt.tiltX.Get());
        point->tiltY.Set(tilt.tiltY.Get());
    }
    return true;
}

inline bool WpiParser::readTimestamp(PacketStream& stream)
{
    if (!timestamp.readFromStream(stream))
        return false;
    if (lastStroke && !lastStroke->empty())
        lastStroke->getTail().timestamp.Set(timestamp.timestamp.Get());
    return true;
}

// The packets that come with every pen sample are read in the loop itself;
// the others by readOtherPacket.
bool WpiParser::readPackets(PacketStream& stream, FileBytes* passed)
{
    PenState state;
    const unsigned char* releaseAt = nextRelease(stream);
    for (;;) {
        if (stopRequested())
            return false;
        if (stream.cursor() >= releaseAt && passed) {
            passed->releaseBefore(stream.cursor());
            releaseAt = nextRelease(stream);
        }
        unsigned char tag = 0;
        if (!stream.getSkippingBlanks(tag))
            return true;
        bool read = false;
        switch (tag) {
        case CoordinateTag: {
            CoordinatePoint coordinate;
            read = coordinate.readFromStream(stream) && addPoint(coordinate, stream, state);
            break;
        }
        case PressureTag:
            read = readPressure(stream);
            break;
        case TimestampTag:
            read = readTimestamp(stream);
            break;
        case TiltTag:
            read = readTilt(stream);
            break;
        case StatusTag: {
            Status status;
            read = status.readFromStream(stream);
            if (read)
                applyStatus(status.flags.Get(), state);
            break;
        }
        default:
            read = readOtherPacket(tag, stream);
            break;
        }
        if (!read) {
            if (stream.atEnd())
                logSevere("parse", "packet cut short by the end of the file");
            return false;
        }
    }
}

bool WpiParser::readOtherPacket(unsigned char tag, PacketStream& stream)
{
    WpiDocument& doc = *document.GetData();
    switch (tag) {
    case PhysicalParamsTag:
        return doc.physicalParams.readFromStream(stream);
    case FileDateTimeTag:
        return doc.fileDateTime.readFromStream(stream);
    case FileDescriptorTag:
        logSevere("parse", "multipe file descriptors found");
        return false;
    default:
        return skipUnknownPacket(stream);
    }
}

// A length code of 0 ends the packet at the code; a packet running past the
// end of the file ends the read like trailing bytes do.
bool WpiParser::skipUnknownPacket(PacketStream& stream)
{
    if (skipPacket(stream))
        return true;
    logSevere("parse", "unknown packet shorter than its tag and length code");
    return false;
}

// The points of a new stroke are gathered (in room kept from stroke to
// stroke) and copied into room of just their number once the stroke is
// complete; its layer too goes into the document then. A point grows its
// stroke's rectangle alone; the layer and the document take in the stroke
// once it is complete, which gives them the rectangles that taking in every
// point would: a rectangle only grows, and a corner loses the fields of the
// point it was seeded from exactly when it moves.
bool WpiParser::startStroke(const Point& point, PenState& state)
{
    finishStroke();
    const bool opensLayer = state.newLayer || !lastLayer;
    if (opensLayer && document.GetData()->getSize() == maxDocumentLayers) {
        const std::string message =
            "file refused: more than " + std::to_string(maxDocumentLayers) + " layers";
        logSevere("parse", message.c_str());
        return false;
    }
    gathered.addElement(point);
    lastStroke = &gathered;
    gatheredOpensLayer = opensLayer;
    state.newLayer = false;
    state.newStroke = false;
    return true;
}

// A stroke of very many points goes into its layer before it is complete,
// with room for the coordinates ahead of it (up to the next status packet),
// so that the room for gathering stays small.
void WpiParser::keepLongStroke(const PacketStream& stream)
{
    keepGathered(gathered.getSize() - 1 + strokeRoomAhead(stream));
    lastStroke = &lastLayer->getTail();
}

// The gathered points, as a stroke of room for `room` points, into the
// last layer or a new one.
void WpiParser::keepGathered(unsigned long room)
{
    Stroke stroke;
    stroke.copyIn(pointBlocks, gathered, room);
    gathered.clear();
    WpiDocument& doc = *document.GetData();
    if (gatheredOpensLayer) {
        Layer layer;
        layer.addElement(std::move(stroke));
        doc.addElement(std::move(layer));
        lastLayer = &doc.getTail();
        gatheredOpensLayer = false;
    } else {
        lastLayer->addElement(std::move(stroke));
    }
}

// The last stroke goes into the document as it is now (if it was still
// gathered), and its layer and the document take it in.
void WpiParser::finishStroke()
{
    if (!lastStroke)
        return;
    if (lastStroke == &gathered)
        keepGathered(gathered.getSize());
    lastStroke = &lastLayer->getTail();
    lastLayer->updateBindingRectangle(*lastStroke);
    document.GetData()->updateBindingRectangle(*lastLayer);
}

void WpiParser::applyStatus(unsigned char flags, PenState& state)
{
    if (flags & 0x80) {
        state.newLayer = true;
        state.newStroke = true;
        resetPenValues();
    } else if (flags & 0x01) {
        if (!state.penDown) {
            state.newStroke = true;
            resetPenValues();
        }
        state.penDown = true;
    } else {
        state.penDown = false;
    }
}

void WpiParser::resetPenValues()
{
    pressure.reset();
    tilt.reset();
}

void WpiParser::findLastStroke()
{
    WpiDocument& doc = *document.GetData();
    lastLayer = doc.empty() ? nullptr : &doc.getTail();
    lastStroke = lastLayer && !lastLayer->empty() ? &lastLayer->getTail() : nullptr;
}

} // namespace Pelm
