#include "DocumentSerializer.h"

#include "DocumentReader.h"
#include "FileReplacement.h"
#include "PointText.h"
#include "StringConverter.h"
#include "StringUtils.h"
#include "XmlFile.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <utility>
#include <vector>

namespace Pelm {

namespace {

const char* const defaultContextRef = "#default-context";

// Files with more points are refused: a point takes some 50 bytes in memory
// and is copied twice on its way into the document, while its text can be two
// bytes. A sketch that the WPI reader accepts has at most 11.2 million.
constexpr std::size_t maxDocumentPoints = 12000000;

// The text of a save is handed to the file in pieces of about this size.
constexpr std::size_t outputPieceBytes = 1u << 20;

// The most points the tracegroups of root can give: one per comma-separated
// piece of every trace text.
std::size_t pointsAtMost(const TiXmlElement& root)
{
    std::size_t points = 0;
    for (const TiXmlElement* group = root.FirstChildElement("tracegroup"); group;
         group = group->NextSiblingElement("tracegroup"))
        for (const TiXmlElement* trace = group->FirstChildElement("trace"); trace;
             trace = trace->NextSiblingElement("trace"))
            if (const TiXmlNode* text = trace->FirstChild()) {
                ++points;
                for (const char* comma = text->Value(); (comma = std::strchr(comma, ',')); ++comma)
                    ++points;
            }
    return points;
}

// The layers the tracegroups of root give.
std::size_t layersOf(const TiXmlElement& root)
{
    std::size_t layers = 0;
    for (const TiXmlElement* group = root.FirstChildElement("tracegroup"); group;
         group = group->NextSiblingElement("tracegroup"))
        ++layers;
    return layers;
}

// One "annotation" element per entry, in key order.
void appendAnnotations(TiXmlElement& parent, const std::map<std::string, std::string>& annotations)
{
    for (const auto& annotation : annotations)
        IXmlSerializable::AppendElementWithTextChild(parent, "annotation",
                                                     annotation.second.c_str())
            ->SetAttribute("type", annotation.first);
}

// An "annotation" element with a type and a text sets that entry.
void readAnnotation(const TiXmlElement& element, std::map<std::string, std::string>& annotations)
{
    const char* type = element.Attribute("type");
    const char* text = element.GetText();
    if (type && text)
        annotations[type] = text;
}

// What the reader counts of the nodes below a node, the node included, and
// of their attributes; blank text counts too, which the reader leaves out.
class NodeCount : public TiXmlVisitor {
public:
    bool VisitEnter(const TiXmlElement&, const TiXmlAttribute* attribute) override
    {
        ++nodes;
        for (; attribute; attribute = attribute->Next())
            ++attributes;
        return true;
    }
    bool Visit(const TiXmlDeclaration&) override { return ++nodes, true; }
    bool Visit(const TiXmlText&) override { return ++nodes, true; }
    bool Visit(const TiXmlComment&) override { return ++nodes, true; }
    bool Visit(const TiXmlUnknown&) override { return ++nodes, true; }

    std::size_t nodes = 0;
    std::size_t attributes = 0;
};

// The points of the strokes of a layer that hold any, stroke by stroke: what
// a written layer reads back as.
std::vector<unsigned long> pointsOfStrokes(Layer& layer)
{
    std::vector<unsigned long> points;
    RegionIterator<Stroke> strokes(layer);
    for (Stroke* stroke = strokes.current(); stroke; strokes.advance(), stroke = strokes.current())
        if (stroke->getSize() > 0)
            points.push_back(stroke->getSize());
    return points;
}

// The same layers with the same strokes of points, leaving out strokes
// without points.
bool sameShape(Document& read, Document& written)
{
    if (read.getSize() != written.getSize())
        return false;
    RegionIterator<Layer> readLayers(read);
    RegionIterator<Layer> writtenLayers(written);
    for (Layer* layer = writtenLayers.current(); layer;
         writtenLayers.advance(), readLayers.advance(), layer = writtenLayers.current())
        if (pointsOfStrokes(*readLayers.current()) != pointsOfStrokes(*layer))
            return false;
    return true;
}

// The call's result with the path in UTF-8; false when it does not convert.
template <typename Call>
bool withUtf8Path(const wchar_t* path, Call call)
{
    try {
        StringConverter utf8Path(path);
        const char* narrowPath = utf8Path.GetUtf8();
        return narrowPath && call(narrowPath);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// PointSerializer

PointSerializer::PointSerializer(Point& point_) : point(&point_) {}

bool PointSerializer::Serialize(std::string& text)
{
    text.clear();
    appendPointText(text, *point);
    return true;
}

bool PointSerializer::DeSerialize(const std::string& text) { return readPointText(text, *point); }

// StrokeSerializer

StrokeSerializer::StrokeSerializer(Stroke& stroke_, const std::string& contextRef_)
    : IXmlSerializable("trace"), stroke(&stroke_), contextRef(contextRef_)
{
}

bool StrokeSerializer::Serialize(TiXmlNode& parent)
{
    std::string text;
    text.reserve(stroke->getSize() * 40);
    RegionIterator<Point> points(*stroke);
    for (const Point* point = points.current(); point; points.advance(), point = points.current()) {
        if (!text.empty())
            text.push_back(',');
        appendPointText(text, *point);
    }
    TiXmlElement* element = AppendElementWithTextChild(parent, GetNode().c_str(), text.c_str());
    element->SetAttribute("contextRef", contextRef);
    return true;
}

bool StrokeSerializer::DeSerialize(const TiXmlNode& node)
{
    const TiXmlNode* first = node.FirstChild();
    if (!first || !first->ToText())
        return false;
    Stroke own;
    readTracePoints(first->ValueStr(), *stroke, gathering ? *gathering : own);
    const char* reference = AttributeOf(node, "contextRef");
    if (!reference)
        return false;
    contextRef = reference;
    return true;
}

// LayerSerializer

LayerSerializer::LayerSerializer(Layer& layer_, int index_)
    : IXmlSerializable("tracegroup"), aborted(false), layer(&layer_), index(index_)
{
}

bool LayerSerializer::Serialize(TiXmlNode& parent)
{
    TiXmlElement* element = AppendSelf(parent);
    element->SetAttribute("id", "layer" + Int2Str(index));
    appendAnnotations(*element, layer->annotations);
    RegionIterator<Stroke> strokes(*layer);
    for (Stroke* stroke = strokes.current(); stroke; strokes.advance(), stroke = strokes.current()) {
        StrokeSerializer writer(*stroke, defaultContextRef);
        if (!writer.Serialize(*element))
            return false;
    }
    return true;
}

bool LayerSerializer::DeSerialize(const TiXmlNode& node)
{
    const char* id = AttributeOf(node, "id");
    if (!id || std::strncmp(id, "layer", 5) != 0)
        return true;
    index = Str2Int(id + 5);
    if (aborted)
        return false;
    Stroke gathering;
    for (const TiXmlElement* trace = node.FirstChildElement("trace"); trace;
         trace = trace->NextSiblingElement("trace")) {
        if (aborted)
            return false;
        Stroke stroke;
        StrokeSerializer reader(stroke, "none");
        reader.gathering = &gathering;
        if (reader.DeSerialize(*trace))
            layer->addElement(std::move(stroke));
    }
    for (const TiXmlElement* annotation = node.FirstChildElement("annotation"); annotation;
         annotation = annotation->NextSiblingElement("annotation")) {
        if (aborted)
            return false;
        readAnnotation(*annotation, layer->annotations);
    }
    return true;
}

void LayerSerializer::abort() { aborted = true; }

// DocumentSerializer

DocumentSerializer::DocumentSerializer(Document& document_)
    : aborted(false), document(&document_), current(nullptr)
{
}

DocumentSerializer::~DocumentSerializer() = default;

bool DocumentSerializer::Serialize(const char* path, InkMLDefinitions& definitions)
{
    failure = FileError();
    if (!path)
        return fail(ENOENT);
    try {
        return writeFile(path, definitions);
    } catch (const std::bad_alloc&) {
        return fail(ENOMEM);
    } catch (const std::exception&) {
        return fail(EIO);
    }
}

bool DocumentSerializer::Serialize(const wchar_t* path, InkMLDefinitions& definitions)
{
    // Stays when the path does not convert.
    failure = FileError{EINVAL};
    return withUtf8Path(path, [&](const char* utf8) { return Serialize(utf8, definitions); });
}

void DocumentSerializer::placeWrittenPoints(float angle, double dx, double dy)
{
    placement = Placement{angle, dx, dy};
}

bool DocumentSerializer::fail(int reason)
{
    failure.code = reason != 0 ? reason : EIO;
    return false;
}

// The text of a save, handed to its file a piece at a time. It stops once
// the file fails, or once the text passes the reader's size limit.
class DocumentSerializer::TextOutput {
public:
    explicit TextOutput(FileReplacement& file_) : file(file_) { text.reserve(2 * outputPieceBytes); }

    // Where the next text is appended.
    std::string& buffer() { return text; }
    // Hands the text on once a piece has gathered; false when it stopped.
    bool pass() { return text.size() < outputPieceBytes || flush(); }
    bool flush()
    {
        bytes += text.size();
        if (bytes > maxXmlFileBytes) {
            tooLarge = true;
            return false;
        }
        if (!file.write(text))
            return false;
        text.clear();
        return true;
    }

    bool tooLarge = false;

private:
    FileReplacement& file;
    std::string text;
    std::size_t bytes = 0;
};

// The document is measured against the reader's limits before anything is
// written: its layers, its points, and a bound of the nodes and attributes
// it takes (the text's size is watched as it is written).
bool DocumentSerializer::writeFile(const char* path, InkMLDefinitions& definitions)
{
    TiXmlElement head("ink");
    definitions.Serialize(head);
    appendAnnotations(head, document->annotations);
    if (!withinReaderLimits(head))
        return fail(FileError::beyondReaderLimits);
    FileReplacement file(path);
    if (!file.isOpen())
        return fail(file.error());
    TextOutput out(file);
    if (!writeText(out, head))
        return fail(out.tooLarge ? FileError::beyondReaderLimits : file.error());
    if (!file.commit([this](const std::string& written) { return readsBack(written); }))
        return fail(file.error());
    return true;
}

bool DocumentSerializer::withinReaderLimits(const TiXmlElement& head) const
{
    NodeCount count;
    head.Accept(&count);
    std::size_t nodes = count.nodes + 1; // and the declaration
    std::size_t attributes = count.attributes;
    std::size_t points = 0;
    RegionIterator<Layer> layers(*document);
    for (Layer* layer = layers.current(); layer; layers.advance(), layer = layers.current()) {
        nodes += 1 + 2 * layer->annotations.size() + 2 * layer->getSize();
        attributes += 1 + layer->annotations.size() + layer->getSize();
        RegionIterator<Stroke> strokes(*layer);
        for (Stroke* stroke = strokes.current(); stroke; strokes.advance(), stroke = strokes.current())
            points += stroke->getSize();
    }
    return document->getSize() <= maxDocumentLayers && points <= maxDocumentPoints &&
           nodes <= maxXmlNodes && attributes <= maxXmlAttributes;
}

// The text xmlFileText gives the tree of buildXmlDoc.
bool DocumentSerializer::writeText(TextOutput& out, const TiXmlElement& head)
{
    appendXmlFileText(out.buffer(), TiXmlDeclaration("1.0", "", ""), 0);
    out.buffer() += "<ink>\n";
    for (const TiXmlNode* child = head.FirstChild(); child; child = child->NextSibling())
        appendXmlFileText(out.buffer(), *child, 1);
    RegionIterator<Layer> layers(*document);
    int index = 0;
    for (Layer* layer = layers.current(); layer; layers.advance(), layer = layers.current())
        if (!out.pass() || !writeLayer(out, *layer, index++))
            return false;
    out.buffer() += "</ink>\n";
    return out.flush();
}

bool DocumentSerializer::writeLayer(TextOutput& out, Layer& layer, int index)
{
    std::string& text = out.buffer();
    text += "    <tracegroup id=\"layer" + Int2Str(index) + "\"";
    if (layer.annotations.empty() && layer.getSize() == 0) {
        text += " />\n";
        return true;
    }
    text += ">\n";
    TiXmlElement annotations("tracegroup");
    appendAnnotations(annotations, layer.annotations);
    for (const TiXmlNode* child = annotations.FirstChild(); child; child = child->NextSibling())
        appendXmlFileText(text, *child, 2);
    RegionIterator<Stroke> strokes(layer);
    for (Stroke* stroke = strokes.current(); stroke; strokes.advance(), stroke = strokes.current())
        if (!writeTrace(out, *stroke))
            return false;
    text += "    </tracegroup>\n";
    return true;
}

bool DocumentSerializer::writeTrace(TextOutput& out, Stroke& stroke)
{
    std::string& text = out.buffer();
    text += "        <trace contextRef=\"";
    text += defaultContextRef;
    text += "\">";
    RegionIterator<Point> points(stroke);
    bool first = true;
    for (const Point* point = points.current(); point; points.advance(), point = points.current()) {
        if (!std::exchange(first, false))
            text += ',';
        appendPointText(text, placed(*point));
        if (!out.pass())
            return false;
    }
    text += "</trace>\n";
    return true;
}

Point DocumentSerializer::placed(const Point& point) const
{
    Point result(point);
    if (placement) {
        result.rotate(placement->angle);
        result.shift(placement->dx, placement->dy);
    }
    return result;
}

bool DocumentSerializer::readsBack(const std::string& path)
{
    DocumentReader reader(path.c_str());
    return reader.readDocFromFile() && sameShape(*reader.getDocument().GetData(), *document);
}

bool DocumentSerializer::buildXmlDoc(TiXmlDocument& xml, InkMLDefinitions& definitions)
{
    const TiXmlDeclaration declaration("1.0", "", "");
    if (xml.FirstChild())
        xml.InsertBeforeChild(xml.FirstChild(), declaration);
    else
        xml.InsertEndChild(declaration);
    TiXmlElement* root = IXmlSerializable::AppendElement(xml, "ink");
    definitions.Serialize(*root);
    appendAnnotations(*root, document->annotations);
    RegionIterator<Layer> layers(*document);
    int index = 0;
    for (Layer* layer = layers.current(); layer; layers.advance(), layer = layers.current()) {
        LayerSerializer writer(*layer, index++);
        if (!writer.Serialize(*root))
            return false;
    }
    return true;
}

bool DocumentSerializer::DeSerialize(const char* path, InkMLDefinitions& definitions)
{
    if (aborted)
        return false;
    try {
        TiXmlDocument xml;
        return loadXmlFile(path, xml) && parseDoc(xml, definitions);
    } catch (const std::exception&) {
        return false;
    }
}

bool DocumentSerializer::DeSerialize(const wchar_t* path, InkMLDefinitions& definitions)
{
    return withUtf8Path(path, [&](const char* utf8) { return DeSerialize(utf8, definitions); });
}

bool DocumentSerializer::parseDoc(TiXmlDocument& xml, InkMLDefinitions& definitions)
{
    const TiXmlElement* root = xml.FirstChildElement("ink");
    const TiXmlElement* definitionsElement = root ? root->FirstChildElement("definitions") : nullptr;
    if (!definitionsElement || layersOf(*root) > maxDocumentLayers ||
        pointsAtMost(*root) > maxDocumentPoints)
        return false;
    definitions.DeSerialize(*definitionsElement);
    if (!readLayers(*root))
        return false;
    for (const TiXmlElement* annotation = root->FirstChildElement("annotation"); annotation;
         annotation = annotation->NextSiblingElement("annotation")) {
        if (aborted)
            return false;
        readAnnotation(*annotation, document->annotations);
    }
    // An abort during the last layer left that layer out: not loaded.
    if (aborted)
        return false;
    document->loaded.Set(true);
    return true;
}

bool DocumentSerializer::readLayers(const TiXmlElement& root)
{
    for (const TiXmlElement* group = root.FirstChildElement("tracegroup"); group;
         group = group->NextSiblingElement("tracegroup")) {
        if (aborted)
            return false;
        readLayer(*group);
    }
    return true;
}

void DocumentSerializer::readLayer(const TiXmlElement& element)
{
    Layer layer;
    LayerSerializer reader(layer, 0);
    {
        MutexGuard guard(currentMutex);
        current = &reader;
        // An abort that came before current was set has not reached reader.
        if (aborted)
            reader.abort();
    }
    const bool read = reader.DeSerialize(element);
    {
        MutexGuard guard(currentMutex);
        current = nullptr;
    }
    if (read)
        document->addElement(std::move(layer));
}

void DocumentSerializer::abort()
{
    aborted = true;
    MutexGuard guard(currentMutex);
    if (current)
        current->abort();
}

// DocumentWriter

bool DocumentWriter::writeToFile(const char* path, const Document& document,
                                 InkMLDefinitions& definitions)
{
    // Writing only reads the document.
    DocumentSerializer serializer(const_cast<Document&>(document));
    return serializer.Serialize(path, definitions);
}

} // namespace Pelm
