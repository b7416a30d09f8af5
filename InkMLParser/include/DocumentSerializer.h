#ifndef PELM_DOCUMENTSERIALIZER_H
#define PELM_DOCUMENTSERIALIZER_H

#include "Document.h"
#include "FileError.h"
#include "InkMLDefinitions.h"
#include "ThreadMutex.h"
#include "XMLSerializable.h"

#include <atomic>
#include <optional>
#include <string>

namespace Pelm {

// One point as the seven numbers "x y z pressure tiltX tiltY timestamp".
class PointSerializer {
public:
    explicit PointSerializer(Point& point);

    // Replaces text with the point's text; always true.
    bool Serialize(std::string& text);
    // Reads the fields present in text; false when it holds only blanks.
    bool DeSerialize(const std::string& text);

    Point* point;
};

// One stroke as a "trace" element of comma-separated points.
class StrokeSerializer : public IXmlSerializable {
public:
    StrokeSerializer(Stroke& stroke, const std::string& contextRef);

    bool Serialize(TiXmlNode& parent) override;
    // False for a trace without text or without "contextRef".
    bool DeSerialize(const TiXmlNode& node) override;

    Stroke* stroke;
    std::string contextRef;
    // Where the points are gathered before they go into the stroke: room
    // that the strokes of a layer share; the serializer's own when null.
    Stroke* gathering = nullptr;
};

// One layer as a "tracegroup" element with the id "layer<index>".
class LayerSerializer : public IXmlSerializable {
public:
    LayerSerializer(Layer& layer, int index);

    bool Serialize(TiXmlNode& parent) override;
    // False only when stopped by abort.
    bool DeSerialize(const TiXmlNode& node) override;
    // May be called from another thread while DeSerialize runs.
    void abort();

    std::atomic<bool> aborted;
    Layer* layer;
    int index;
};

// Writes a document with its definitions as an InkML file and reads one
// back into it. A save writes the text a piece at a time, never the whole
// of it in memory, and replaces the file only once the new content is
// complete on disk and the reader has read it back with every layer, stroke
// and point; a document whose file the reader would refuse is not written.
// A failed save leaves the previous file as it was.
class DocumentSerializer {
public:
    explicit DocumentSerializer(Document& document);
    virtual ~DocumentSerializer();
    DocumentSerializer(const DocumentSerializer&) = delete;
    DocumentSerializer& operator=(const DocumentSerializer&) = delete;

    virtual bool Serialize(const char* path, InkMLDefinitions& definitions);
    virtual bool Serialize(const wchar_t* path, InkMLDefinitions& definitions);
    virtual bool DeSerialize(const char* path, InkMLDefinitions& definitions);
    virtual bool DeSerialize(const wchar_t* path, InkMLDefinitions& definitions);
    virtual bool parseDoc(TiXmlDocument& xml, InkMLDefinitions& definitions);

    // The XML tree of the document; false when a layer could not be written.
    bool buildXmlDoc(TiXmlDocument& xml, InkMLDefinitions& definitions);

    // From now on Serialize writes every point turned by angle about the
    // origin and then moved by (dx, dy), as Document::rotate and then
    // Document::shift would place it, without changing the document.
    void placeWrittenPoints(float angle, double dx, double dy);
    // Why the last Serialize failed: an errno value or a FileError reason
    // (rejectedByCheck: the file did not read back; beyondReaderLimits);
    // none after a success.
    FileError error() const { return failure; }

    // Stops a read running on another thread at its next poll, and every
    // later read. Safe to call from any thread.
    void abort();

private:
    struct Placement {
        float angle;
        double dx;
        double dy;
    };
    class TextOutput;

    bool writeFile(const char* path, InkMLDefinitions& definitions);
    // head: the root with the definitions and the document's annotations.
    bool withinReaderLimits(const TiXmlElement& head) const;
    bool writeText(TextOutput& out, const TiXmlElement& head);
    bool writeLayer(TextOutput& out, Layer& layer, int index);
    bool writeTrace(TextOutput& out, Stroke& stroke);
    Point placed(const Point& point) const;
    bool readsBack(const std::string& path);
    bool fail(int reason);
    bool readLayers(const TiXmlElement& root);
    void readLayer(const TiXmlElement& element);

    std::atomic<bool> aborted;
    Document* document;
    std::optional<Placement> placement;
    FileError failure;
    // The layer reader at work, null between layers; guarded by currentMutex
    // so that abort never reaches a layer reader that has finished.
    LayerSerializer* current;
    ThreadMutex currentMutex;
};

class DocumentWriter {
public:
    static bool writeToFile(const char* path, const Document& document,
                            InkMLDefinitions& definitions);
};

} // namespace Pelm

#endif
