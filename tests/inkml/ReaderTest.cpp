/*
 * Tests of reading InkML sketch files into a Document. Each test writes text or picks a fixture,
 * reads it through DocumentReader (or directly through DocumentSerializer or LayerSerializer), and
 * compares layers, strokes, points, annotations and definitions with what it expects. readText and
 * readPath wrap one read into a Read that keeps the result, the document and the definitions.
 * elementsOf copies a Region's elements out, so whole documents can be compared point by point.
 * Later tests cover files the reader refuses (malformed, oversized, too deep, too many nodes or
 * attributes, FIFOs), its limits, and aborting a read before it starts, while it runs and from
 * another thread.
 */
#include "DocumentReader.h"
#include "InkFiles.h"
#include "ScratchDir.h"
#include "StringConverter.h"
#include "XmlFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <random>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

using namespace Pelm;
using inktest::inkFile;
using testsupport::ScratchDir;

namespace {

// Copies every element out through at(i, out) into a vector sized up front, so an empty region
// gives an empty vector; the bool that at returns is not checked here.
template <typename T>
std::vector<T> elementsOf(const Region<T>& region)
{
    std::vector<T> elements(region.getSize());
    for (unsigned long i = 0; i < region.getSize(); ++i)
        region.at(i, elements[i]);
    return elements;
}

// Holds what one read produced; the document and definitions are held through SmartPointer, so
// they stay usable after the reader in readPath has gone.
struct Read {
    bool result;
    SmartPointer<Document> document;
    SmartPointer<InkMLDefinitions> definitions;

    Document& doc() const { return *document.GetData(); }
    // Looks up layer i through Document::at and marks the test failed when at reports no such
    // layer.
    Layer& layer(unsigned long i) const
    {
        Layer* found = nullptr;
        EXPECT_TRUE(doc().at(i, &found));
        return *found;
    }
};

// Uses a fresh reader for each path, so every call starts from an empty document; reusing one
// reader appends instead (see ReadingTwiceWithOneReaderDoublesTheLayers).
Read readPath(const std::string& path)
{
    DocumentReader reader(path.c_str());
    const bool result = reader.readDocFromFile();
    return {result, reader.getDocument(), reader.getInkData()};
}

class ReaderTest : public ::testing::Test {
protected:
    // Always writes to the same name in the fixture's scratch folder, so each call replaces the
    // text of the one before.
    Read readText(const std::string& text)
    {
        const std::string path = dir.file("sketch.inkml");
        inktest::writeText(path, text);
        return readPath(path);
    }
    // The points of the single trace of the single layer.
    std::vector<Point> pointsOf(const std::string& traceText)
    {
        // Wraps the trace in a layer0 tracegroup whose trace names context "#c"; an empty vector
        // comes back unless there is exactly one layer holding a first stroke, so a caller's size
        // check reports the mismatch.
        const Read read = readText(inkFile("<tracegroup id=\"layer0\"><trace contextRef=\"#c\">" +
                                           traceText + "</trace></tracegroup>"));
        EXPECT_TRUE(read.result);
        Stroke* stroke = nullptr;
        if (read.doc().getSize() != 1 || !read.layer(0).at(0, &stroke))
            return {};
        return elementsOf(*stroke);
    }

    ScratchDir dir;
};

// Compares all seven values with exact equality, so a coordinate must come back as exactly the
// same double, not just a close one.
void expectPoint(const Point& actual, const Point& expected)
{
    EXPECT_EQ(actual.x.Get(), expected.x.Get());
    EXPECT_EQ(actual.y.Get(), expected.y.Get());
    EXPECT_EQ(actual.z.Get(), expected.z.Get());
    EXPECT_EQ(actual.pressure.Get(), expected.pressure.Get());
    EXPECT_EQ(actual.tiltX.Get(), expected.tiltX.Get());
    EXPECT_EQ(actual.tiltY.Get(), expected.tiltY.Get());
    EXPECT_EQ(actual.timestamp.Get(), expected.timestamp.Get());
}

// An ASSERT here ends only this helper on a count mismatch; the calling test goes on, but the
// failure is still recorded.
void expectSameLayers(const Document& read, const Document& expected)
{
    const std::vector<Layer> gotLayers = elementsOf(read);
    const std::vector<Layer> wantLayers = elementsOf(expected);
    ASSERT_EQ(gotLayers.size(), wantLayers.size());
    for (std::size_t l = 0; l < wantLayers.size(); ++l) {
        EXPECT_EQ(gotLayers[l].annotations, wantLayers[l].annotations);
        const std::vector<Stroke> gotStrokes = elementsOf(gotLayers[l]);
        const std::vector<Stroke> wantStrokes = elementsOf(wantLayers[l]);
        ASSERT_EQ(gotStrokes.size(), wantStrokes.size());
        for (std::size_t s = 0; s < wantStrokes.size(); ++s) {
            const std::vector<Point> gotPoints = elementsOf(gotStrokes[s]);
            const std::vector<Point> wantPoints = elementsOf(wantStrokes[s]);
            ASSERT_EQ(gotPoints.size(), wantPoints.size());
            for (std::size_t p = 0; p < wantPoints.size(); ++p)
                expectPoint(gotPoints[p], wantPoints[p]);
        }
    }
}

} // namespace

// Round trip: a document saved by DocumentWriter must read back with the same annotations, layers
// and points, except where the writer rounds.
TEST_F(ReaderTest, ReadsBackWhatTheWriterWrote)
{
    Document written;
    // The tag holds non-ASCII bytes, '&' and angle brackets, so it only survives if the writer
    // escapes it and the reader unescapes it.
    written.annotations["tag"] = "Sketch \xC3\xA9 & <co>";
    written.addElement(inktest::layerOf(
        {inktest::strokeOf({Point(10.5, 20.25, 0, 300, -2, 5, 100), Point(-7, 3000.5, 1, 0, 9, -9, 7)}),
         inktest::strokeOf({Point(1234.5678, 0.1, 0, 4000000000u, 0, 0, 16777215)})},
        "Layer 1"));
    written.addElement(inktest::layerOf({inktest::strokeOf({Point(55, 66, 0, 1, 2, 3, 4)})}));
    DefaultInkMLDefinitions definitions;
    const std::string path = dir.file("round.hlv");
    ASSERT_TRUE(DocumentWriter::writeToFile(path.c_str(), written, definitions));

    const Read read = readPath(path);
    ASSERT_TRUE(read.result);
    EXPECT_TRUE(read.doc().loaded.Get());
    EXPECT_EQ(read.doc().annotations, written.annotations);
    Document expected = written;
    Stroke* rounded = nullptr;
    Layer* first = nullptr;
    ASSERT_TRUE(expected.at(0, &first) && first->at(1, &rounded));
    // The writer keeps six significant digits, so 1234.5678 reads back as 1234.57; the expected
    // copy is changed to match before the comparison.
    rounded->getTail().x.Set(1234.57);
    expectSameLayers(read.doc(), expected);

    const BindingRectangle& box = read.doc().getBindingRectangle();
    // The box spans all points read: the smallest x is -7 (the second point), the smallest y is
    // 0.1 (the rounded stroke), the largest x is the rounded 1234.57, and the largest y is 3000.5;
    // the point (55, 66) of layer 2 lies inside.
    EXPECT_EQ(box.topLeft.Get().x.Get(), -7);
    EXPECT_EQ(box.topLeft.Get().y.Get(), 0.1);
    EXPECT_EQ(box.bottomRight.Get().x.Get(), 1234.57);
    EXPECT_EQ(box.bottomRight.Get().y.Get(), 3000.5);

    // The written definitions read back as one trace format of six channels and no context.
    ASSERT_EQ(read.definitions->traceFormats.size(), 1u);
    EXPECT_EQ(read.definitions->traceFormats.front().size(), 6u);
    EXPECT_TRUE(read.definitions->contexts.empty());
}

TEST_F(ReaderTest, ReadsTheWorkedExampleWithoutItsEmptyStroke)
{
    const Read read = readPath(inktest::fixture("example.inkml"));
    ASSERT_TRUE(read.result);
    Document expected = inktest::exampleDocument();
    Layer* second = nullptr;
    ASSERT_TRUE(expected.at(1, &second));
    // The fixture holds an empty stroke as the first stroke of the second layer, which the reader
    // drops; the expected document drops it too.
    second->eraseAt(0);
    expectSameLayers(read.doc(), expected);
    EXPECT_EQ(read.doc().annotations.at("tag"), "Trip");
}

TEST_F(ReaderTest, ReadsBrushesAndTheContextsThatCanBeRead)
{
    const Read read = readPath(inktest::fixture("brushes.inkml"));
    // The fixture has definitions that cannot be read, yet the read as a whole still succeeds.
    ASSERT_TRUE(read.result) << "unreadable definitions do not fail the read";
    expectSameLayers(read.doc(), inktest::brushesDocument());
    const InkMLDefinitions& definitions = *read.definitions.GetData();
    ASSERT_EQ(definitions.brushes.size(), 2u);
    EXPECT_EQ(definitions.brushes.front().color.Get(), "Blue");
    EXPECT_TRUE(definitions.brushes.front().antialiased.Get());
    EXPECT_EQ(definitions.brushes.back().pentip.Get(), "Chisel");
    // The default context names no brush, which matches the brush without
    // id; the context without id stops the pass.
    ASSERT_EQ(definitions.contexts.size(), 2u);
    EXPECT_EQ(definitions.contexts.front().getId(), "default-context");
    // A context's brush and trace format are pointers into the same definitions object, so these
    // checks compare addresses, not values.
    EXPECT_EQ(definitions.contexts.front().brush.Get(), &definitions.brushes.back());
    EXPECT_EQ(definitions.contexts.back().brush.Get(), &definitions.brushes.front());
    EXPECT_EQ(definitions.contexts.back().traceFormat.Get(), &definitions.traceFormats.front());
}

TEST_F(ReaderTest, TraceTexts)
{
    // Each case is one trace text and the points it must give, with values in the order the text
    // lists them; unfilled values default to 0.
    const struct {
        const char* text;
        std::vector<Point> points;
    } cases[] = {
        {"10.5 20.25 0 300 -2 5 100", {Point(10.5, 20.25, 0, 300, -2, 5, 100)}},
        {"1.23457e+06 -1e-05", {Point(1234570, -0.00001, 0, 0, 0, 0, 0)}},
        {"7", {Point(7, 0, 0, 0, 0, 0, 0)}},
        {"1 2,,3 4", {Point(1, 2, 0, 0, 0, 0, 0), Point(3, 4, 0, 0, 0, 0, 0)}},
        {"1 2, ,3 4", {Point(1, 2, 0, 0, 0, 0, 0), Point(3, 4, 0, 0, 0, 0, 0)}},
        {"1 2,abc", {Point(1, 2, 0, 0, 0, 0, 0), Point()}},
        {"  \n 3 \t 4\n, 5 ", {Point(3, 4, 0, 0, 0, 0, 0), Point(5, 0, 0, 0, 0, 0, 0)}},
        {"+5 -.5 5e1x 1 2 3 4 99", {Point(5, -0.5, 50, 1, 2, 3, 4)}},
        {"0 0 0 12.7 -3abc 2147483648 99999999999", {Point(0, 0, 0, 12, -3, 2147483647, 99999999999ul)}},
        {"0 0 0 0 -99999999999999999999 +7 99999999999999999999",
         {Point(0, 0, 0, 0, -2147483647 - 1, 7, 9223372036854775807ul)}},
        // Non-finite and out-of-range coordinates read as 0.
        {"nan -inf 1e999 5", {Point(0, 0, 0, 5, 0, 0, 0)}},
        {"infinity 1e-999 -nan", {Point(0, 0, 0, 0, 0, 0, 0)}},
        // An unsigned pressure above the int range survives.
        {"0 0 0 4294967295", {Point(0, 0, 0, 4294967295u, 0, 0, 0)}},
        {"0 0 0 -1", {Point(0, 0, 0, 4294967295u, 0, 0, 0)}},
    };
    // SCOPED_TRACE prints the case's text with any failure inside the loop, so a failing row can
    // be told apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<Point> points = pointsOf(c.text);
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            expectPoint(points[i], c.points[i]);
    }
}

// Plain decimals are read without from_chars; the value must be the same.
TEST(PointSerializer, CoordinatesReadAsFromCharsReadsThem)
{
    // The fixed seed makes the 50000 random texts the same on every run.
    std::mt19937_64 random(7);
    // Hand-picked texts: a negative zero, a point at the start or the end, leading and trailing
    // zeros, long digit runs, exponents, two points, and a bare sign or point.
    std::vector<std::string> texts = {"0", "-0", "0.", ".5", "-.5", "5.", "000123.4500",
                                      "123456789012345", "1234567890123456", "0.1", "2.675",
                                      "9007199254740993", "1.5e3", "1.5E-3", "12.5.3", "-", "."};
    // Each text gets an optional '-', 1 to 18 digits and a point before digit number "point"; when
    // point equals digits or digits+1 the loop never reaches it, so no point is added, e.g. digits
    // 3 with point 3 gives a plain integer.
    for (int i = 0; i < 50000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 18);
        const int point = static_cast<int>(random() % (digits + 2));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        double expected = 0.0;
        // When from_chars finds no number, as for "-" or ".", it leaves expected at 0.0, so the
        // serializer must read those texts as positive zero too.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        Point point;
        ASSERT_TRUE(PointSerializer(point).DeSerialize(text));
        // The sign is checked first because ASSERT_EQ treats 0.0 and -0.0 as equal, and "-0" must
        // keep its sign.
        ASSERT_EQ(std::signbit(point.x.Get()), std::signbit(expected)) << text;
        ASSERT_EQ(point.x.Get(), expected) << text;
    }
}

TEST_F(ReaderTest, SkipsWhatDoesNotFit)
{
    // The annotations show the rules: a later duplicate type replaces the earlier one, and empty
    // or untyped annotations are dropped.
    const Read read = readText(inkFile(
        "<annotation type=\"tag\">first</annotation>"
        "<annotation type=\"tag\">second</annotation>"
        "<annotation type=\"empty\"></annotation>"
        "<annotation>no type</annotation>"
        "<trace contextRef=\"#c\">9 9</trace>"
        "<traceGroup id=\"layer5\"><trace contextRef=\"#c\">9 9</trace></traceGroup>"
        "<tracegroup id=\"group1\"><trace contextRef=\"#c\">9 9</trace></tracegroup>"
        "<tracegroup><trace contextRef=\"#c\">9 9</trace></tracegroup>"
        "<tracegroup id=\"layer7\">"
        "  <trace contextRef=\"#c\"></trace>"
        "  <trace>1 1</trace>"
        "  <trace contextRef=\"#c\">2 2</trace>"
        "  <annotation type=\"tag\">seven</annotation>"
        "  <annotation type=\"blank\"></annotation>"
        "  <annotation type=\"inner\">not the document's</annotation>"
        "</tracegroup>"
        "<tracegroup id=\"layer0\"><trace contextRef=\"#c\">3 3</trace></tracegroup>"));
    // Of the three groups before layer7, two come out as empty layers and one is not read at all;
    // the trace outside any group adds nothing.
    ASSERT_TRUE(read.result);
    const std::map<std::string, std::string> documentAnnotations = {{"tag", "second"}};
    // Only the last "tag" value is kept; the layer's own annotations do not reach the document.
    EXPECT_EQ(read.doc().annotations, documentAnnotations);
    ASSERT_EQ(read.doc().getSize(), 4u);
    EXPECT_TRUE(read.layer(0).empty());
    EXPECT_TRUE(read.layer(1).empty());
    // Layers keep the order of the file, not of the numbers in their ids, so layer7 comes before
    // layer0.
    const Layer& seven = read.layer(2);
    // Of layer7's traces, the empty one and the one without a contextRef are dropped, leaving only
    // "2 2".
    ASSERT_EQ(seven.getSize(), 1u);
    EXPECT_EQ(seven.getTail().getTail().x.Get(), 2);
    const std::map<std::string, std::string> layerAnnotations = {{"tag", "seven"},
                                                                  {"inner", "not the document's"}};
    // The empty "blank" annotation is dropped, while "inner" stays with the layer it is written
    // in.
    EXPECT_EQ(seven.annotations, layerAnnotations);
    EXPECT_EQ(read.layer(3).getTail().getTail().x.Get(), 3);
}

TEST_F(ReaderTest, LayerWithoutTracesLiesAtTheOrigin)
{
    // A self-closing tracegroup gives a layer with no strokes.
    const Read read = readText(inkFile("<tracegroup id=\"layer0\" />"));
    ASSERT_TRUE(read.result);
    ASSERT_EQ(read.doc().getSize(), 1u);
    // Both the layer's box and the document's box must be the default Point at both corners, not a
    // box left unset.
    for (const BindingRectangle* box :
         {&read.layer(0).getBindingRectangle(), &read.doc().getBindingRectangle()}) {
        EXPECT_EQ(box->topLeft.Get(), Point());
        EXPECT_EQ(box->bottomRight.Get(), Point());
    }
}

TEST_F(ReaderTest, RefusedFiles)
{
    inktest::writeText(dir.file("empty.inkml"), "");
    // Refused texts: a root other than ink, an ink without definitions, an unclosed tracegroup,
    // text that is no XML, and an ink2 root behind a comment.
    const std::string cases[] = {
        "<?xml version=\"1.0\" ?><sketch><definitions /><tracegroup id=\"layer0\" /></sketch>",
        "<ink><tracegroup id=\"layer0\" /></ink>",
        "<ink><definitions /><tracegroup id=\"layer0\"></ink>",
        "not xml at all",
        "<!-- ink --><ink2><definitions /></ink2>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const Read read = readText(text);
        EXPECT_FALSE(read.result);
        // A refused read leaves the document marked as not loaded and without layers.
        EXPECT_FALSE(read.doc().loaded.Get());
        EXPECT_EQ(read.doc().getSize(), 0u);
    }
    // A missing file, a folder, a zero-byte file and the endless /dev/zero must all fail.
    for (const std::string& path : {dir.file("missing.inkml"), dir.path().string(),
                                    dir.file("empty.inkml"), std::string("/dev/zero")})
        EXPECT_FALSE(readPath(path).result) << path;
}

// A FIFO would block an open without O_NONBLOCK until a writer comes; the
// reader must refuse it (and a link to it) at once. A read still blocked
// after a while is freed by opening the writing end, and fails the test.
TEST_F(ReaderTest, RefusesFifosWithoutWaitingForAWriter)
{
    const std::string fifo = dir.file("pipe.inkml");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir.file("link.inkml");
    std::filesystem::create_symlink(fifo, link);

    for (const std::string& path : {fifo, link}) {
        SCOPED_TRACE(path);
        // The read runs on its own thread so the test can give up on it instead of hanging.
        std::future<bool> read = std::async(std::launch::async, [path] { return readPath(path).result; });
        const bool finished = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!finished) {
            // A non-blocking open for writing succeeds only while something holds the read end, so
            // it frees the blocked read, and the writer is closed at once.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        EXPECT_TRUE(finished) << "the read waited for a writer";
        // get waits for the freed thread, so no read is still running when the scratch folder goes
        // away.
        EXPECT_FALSE(read.get());
    }
}

// One reader appends on each read: the example's 2 layers become 4 and its 1 trace format becomes
// 2.
TEST_F(ReaderTest, ReadingTwiceWithOneReaderDoublesTheLayers)
{
    DocumentReader reader(inktest::fixture("example.inkml").c_str());
    ASSERT_TRUE(reader.readDocFromFile());
    ASSERT_TRUE(reader.readDocFromFile());
    EXPECT_EQ(reader.getDocument()->getSize(), 4u);
    EXPECT_EQ(reader.getInkData()->traceFormats.size(), 2u);
}

TEST_F(ReaderTest, WidePaths)
{
    const std::string path = dir.file("caf\xC3\xA9.inkml");
    inktest::writeText(path, inktest::readText(inktest::fixture("example.inkml")));
    // The path holds non-ASCII bytes and is passed as a wide string, so the wide constructor must
    // convert it back to the same file.
    DocumentReader wide(StringConverter(path.c_str()).GetWideString(false).c_str());
    EXPECT_TRUE(wide.readDocFromFile());
    // A null wide path makes the read fail instead of opening anything.
    DocumentReader none(static_cast<const wchar_t*>(nullptr));
    EXPECT_FALSE(none.readDocFromFile());
}

TEST_F(ReaderTest, DocumentOutlivesItsReader)
{
    SmartPointer<Document> kept;
    {
        DocumentReader reader(inktest::fixture("example.inkml").c_str());
        ASSERT_TRUE(reader.readDocFromFile());
        // Copying the SmartPointer keeps the document alive after the reader leaves scope; the
        // example has 2 layers.
        kept = reader.getDocument();
    }
    EXPECT_EQ(kept->getSize(), 2u);
}

// Hostile files

TEST_F(ReaderTest, DeepNestingIsRefusedUnparsed)
{
    std::string deep;
    // 60000 unclosed levels must be refused before TinyXML parses them.
    for (int i = 0; i < 60000; ++i)
        deep += "<a>";
    const Read read = readText("<ink><definitions />" + deep);
    EXPECT_FALSE(read.result);

    // ink counts as one level and the a elements add maxXmlNesting - 1 more, so the deepest point
    // is exactly the limit; definitions sits beside them and adds no depth.
    std::string allowed = "<ink><definitions />";
    for (std::size_t i = 1; i < maxXmlNesting; ++i)
        allowed += "<a>";
    for (std::size_t i = 1; i < maxXmlNesting; ++i)
        allowed += "</a>";
    EXPECT_TRUE(readText(allowed + "</ink>").result);
    // substr(20) drops "<ink><definitions />" (5 + 15 characters), so the text gains one more a
    // level, one past the limit, and is refused.
    EXPECT_FALSE(readText("<ink><definitions /><a>" + allowed.substr(20) + "</a></ink>").result);
}

TEST_F(ReaderTest, NestingHiddenFromASimpleTagCountIsRefused)
{
    // TinyXML takes "&#x</a>x1;" for one character reference, so no element
    // closes here although every level seems to.
    std::string hidden = "<ink><definitions />";
    // maxXmlNesting + 1 levels open and none closes, so with ink the depth passes the limit.
    for (std::size_t i = 0; i <= maxXmlNesting; ++i)
        hidden += "<a>&#x</a>x1;";
    EXPECT_FALSE(readText(hidden).result);
}

TEST_F(ReaderTest, FileOfTooManyNodesIsRefusedUnparsed)
{
    std::string nodes;
    // Each empty element takes 4 characters, so the string is reserved once for maxXmlNodes + 1 of
    // them, one more than allowed even before ink and definitions.
    nodes.reserve(4 * (maxXmlNodes + 1));
    for (std::size_t i = 0; i <= maxXmlNodes; ++i)
        nodes += "<a/>";
    EXPECT_FALSE(readText("<ink><definitions />" + nodes + "</ink>").result);
}

// " a0='' a1='' ..." from the first name on.
std::string attributes(std::size_t first, std::size_t count)
{
    std::string text;
    for (std::size_t i = first; i < first + count; ++i)
        text += " a" + std::to_string(i) + "=''";
    return text;
}

// TinyXML looks every attribute up among its element's earlier ones, so
// attributes are counted, per element and in all, before it parses.
TEST_F(ReaderTest, AttributesBeyondTheLimitsAreRefusedUnparsed)
{
    const auto traceWith = [](const std::string& extra) {
        return "<tracegroup id=\"layer0\"><trace contextRef=\"#c\"" + extra + ">1 2</trace></tracegroup>";
    };
    // The trace already has contextRef, so maxXmlElementAttributes - 1 more brings it exactly to
    // the limit, which is read; one more is refused.
    const Read atLimit = readText(inkFile(traceWith(attributes(0, maxXmlElementAttributes - 1))));
    EXPECT_TRUE(atLimit.result);
    EXPECT_EQ(atLimit.layer(0).getSize(), 1u);
    EXPECT_FALSE(readText(inkFile(traceWith(attributes(0, maxXmlElementAttributes)))).result);
    EXPECT_FALSE(readText(inkFile(traceWith(attributes(0, 100000)))).result);

    const std::size_t perElement = 8;
    const std::string element = "<a" + attributes(0, perElement) + "/>";
    std::string spread;
    // The loop adds elements of 8 attributes while n <= maxXmlAttributes, so the total is 8 ×
    // (maxXmlAttributes / 8 + 1), just past the overall limit, while each element stays far under
    // its own.
    for (std::size_t n = 0; n <= maxXmlAttributes; n += perElement)
        spread += element;
    EXPECT_FALSE(readText(inkFile(spread)).result);
}

TEST_F(ReaderTest, OversizedFileIsRefusedUnread)
{
    const std::string path = dir.file("huge.inkml");
    inktest::writeText(path, inkFile(""));
    // truncate pads the small valid file with zero bytes to one byte past maxXmlFileBytes, so only
    // the size can cause the refusal.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(maxXmlFileBytes) + 1), 0);
    EXPECT_FALSE(readPath(path).result);
}

TEST_F(ReaderTest, FileOfTooManyPointsIsRefusedBeforeReadingThem)
{
    std::string trace;
    // Each trace holds 6000000 items, and the file holds two such layers, 12000000 points in all.
    for (int i = 0; i < 6000000; ++i)
        trace += "0,";
    const std::string layer = "<tracegroup id=\"layer0\"><trace contextRef=\"#c\">" + trace +
                              "</trace></tracegroup>";
    const Read read = readText("<ink><definitions><traceFormat id=\"f\" /></definitions>" + layer +
                               layer + "</ink>");
    EXPECT_FALSE(read.result);
    EXPECT_EQ(read.doc().getSize(), 0u);
    // The trace format in definitions is not kept either, so the point count is checked before
    // definitions are stored.
    EXPECT_TRUE(read.definitions->traceFormats.empty());
}

TEST_F(ReaderTest, LayersBeyondTheLimitAreRefusedBeforeReadingThem)
{
    std::string groups;
    // All groups share the id layer0; duplicate ids are accepted and the count alone decides.
    for (unsigned long i = 0; i < maxDocumentLayers; ++i)
        groups += "<tracegroup id=\"layer0\" />";
    const Read atLimit = readText(inkFile(groups));
    EXPECT_TRUE(atLimit.result);
    EXPECT_EQ(atLimit.doc().getSize(), maxDocumentLayers);
    // One more group, even one without id, makes the whole read fail and leaves no layer at all.
    const Read beyond = readText(inkFile(groups + "<tracegroup />"));
    EXPECT_FALSE(beyond.result);
    EXPECT_EQ(beyond.doc().getSize(), 0u);
}

TEST_F(ReaderTest, TextIsReadAsTinyXmlLoadsFiles)
{
    // Line ends normalised, the text ending at a null character, a byte
    // order mark, a declared single-byte encoding, a lead byte cut off by
    // the end of the file.
    const std::string body = "<tracegroup id=\"layer0\"><annotation type=\"t\"><![CDATA[a\r\nb\rc]]>"
                             "</annotation></tracegroup>";
    // The 9 bytes are a null character and "<garbage"; the text ends at the null, and the CDATA
    // line ends \r\n and \r both become \n.
    Read read = readText(inkFile(body) + std::string("\0<garbage", 9));
    ASSERT_TRUE(read.result);
    EXPECT_EQ(read.layer(0).annotations.at("t"), "a\nb\nc");

    // A leading byte order mark must be skipped, and the UTF-8 annotation kept as it is.
    read = readText("\xEF\xBB\xBF" + inkFile("<annotation type=\"t\">\xC3\xA9</annotation>"));
    ASSERT_TRUE(read.result);
    EXPECT_EQ(read.doc().annotations.at("t"), "\xC3\xA9");

    // The declared single-byte encoding does not change the bytes: the annotation keeps its single
    // high byte unconverted.
    read = readText("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ink><definitions />"
                    "<annotation type=\"t\">caf\xE9</annotation></ink>");
    ASSERT_TRUE(read.result);
    EXPECT_EQ(read.doc().annotations.at("t"), "caf\xE9");

    // The file ends after a lead byte with no following byte, and the read fails.
    EXPECT_FALSE(readText("<?xml version=\"1.0\"?><ink><definitions /><annotation type=\"t\">\xF0").result);
}

// Stopping a read

TEST_F(ReaderTest, AbortBeforeReadingRefusesEveryRead)
{
    DocumentReader reader(inktest::fixture("example.inkml").c_str());
    // Once aborted, the reader refuses reads both with its own path and with a path passed in, and
    // adds no layer.
    reader.abort();
    EXPECT_FALSE(reader.readDocFromFile());
    EXPECT_FALSE(reader.readDocFromFile(inktest::fixture("example.inkml").c_str()));
    EXPECT_EQ(reader.getDocument()->getSize(), 0u);
}

namespace {

// Stops its own read once the first layer has been added.
class DocumentThatAbortsAfterOneLayer : public Document {
public:
    using Document::addElement;
    void addElement(Layer&& layer) override
    {
        Document::addElement(std::move(layer));
        serializer->abort();
    }
    DocumentSerializer* serializer = nullptr;
};

} // namespace

TEST_F(ReaderTest, AbortStopsBeforeTheNextLayerAndKeepsWhatWasRead)
{
    // The serializer is built on the document, and the document is then given the serializer, so
    // the two point at each other for the read.
    DocumentThatAbortsAfterOneLayer document;
    DocumentSerializer serializer(document);
    document.serializer = &serializer;
    InkMLDefinitions definitions;
    // The read fails, but the first layer stays, and the definitions read before the layers stay
    // too (one trace format).
    EXPECT_FALSE(serializer.DeSerialize(inktest::fixture("example.inkml").c_str(), definitions));
    EXPECT_EQ(document.getSize(), 1u);
    EXPECT_FALSE(document.loaded.Get());
    EXPECT_EQ(definitions.traceFormats.size(), 1u);
}

TEST(LayerSerializer, AbortedReaderReadsNothing)
{
    TiXmlDocument xml;
    xml.Parse("<tracegroup id=\"layer3\"><trace contextRef=\"#c\">1 1</trace></tracegroup>");
    Layer layer;
    // The layer serializer is aborted before it reads: it returns false and adds no stroke, yet
    // still takes the index 3 from the id "layer3".
    LayerSerializer reader(layer, 0);
    reader.abort();
    EXPECT_FALSE(reader.DeSerialize(*xml.FirstChildElement()));
    EXPECT_EQ(reader.index, 3);
    EXPECT_TRUE(layer.empty());
}

TEST_F(ReaderTest, AbortFromAnotherThreadDuringTheRead)
{
    std::string body;
    // 40 layers of 50 strokes with two points each, large enough for an abort to land at different
    // stages.
    for (int l = 0; l < 40; ++l) {
        body += "<tracegroup id=\"layer" + std::to_string(l) + "\">";
        for (int s = 0; s < 50; ++s)
            body += "<trace contextRef=\"#c\">1 2 0 3 4 5 6,7 8 0 9 1 2 3</trace>";
        body += "</tracegroup>";
    }
    const std::string path = dir.file("big.inkml");
    inktest::writeText(path, inkFile(body));

    // The delay before the abort grows by 250 microseconds per round, from 0 up to 4750, so rounds
    // stop the read early, late, or not at all.
    for (int round = 0; round < 20; ++round) {
        DocumentReader reader(path.c_str());
        // The main thread waits for this flag so the delay starts only once the reading thread is
        // running.
        std::atomic<bool> started{false};
        bool result = false;
        std::thread reading([&] {
            started = true;
            result = reader.readDocFromFile();
        });
        while (!started)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(round * 250));
        reader.abort();
        // result is written on the reading thread; join makes it safe to read here.
        reading.join();
        const Document& document = *reader.getDocument().GetData();
        // Whether or not the abort came in time, the result must match the document's loaded flag,
        // and a read that succeeded holds all 40 layers.
        EXPECT_EQ(result, document.loaded.Get());
        if (result) {
            EXPECT_EQ(document.getSize(), 40u);
        }
        // The abort stays in force, so a later read with the same reader is refused.
        EXPECT_FALSE(reader.readDocFromFile(path.c_str()));
    }
}
