// Whatever the WPI reader opens can be saved as InkML and opened again: the
// largest WPI files it accepts, of each kind that stretches one of the InkML
// reader's limits, saved as InkML and read back, have the same layers,
// strokes and points. Under the sanitizers, which run several times slower
// and take several times the memory, the files are a sixteenth of that size.

#include "DocumentReader.h"
#include "DocumentSerializer.h"
#include "Sanitized.h"
#include "ScratchDir.h"
#include "WpiBuilder.h"
#include "WpiParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace Pelm;
using testsupport::WpiBuilder;

namespace {

#ifdef DRAVELLO_TESTS_SANITIZED
constexpr std::size_t kShare = 16;
#else
constexpr std::size_t kShare = 1;
#endif

// Strokes and points, layer by layer.
struct LayerShape {
    unsigned long strokes;
    unsigned long points;
    bool operator==(const LayerShape& other) const { return strokes == other.strokes && points == other.points; }
};

std::vector<LayerShape> shapeOf(Document& document)
{
    std::vector<LayerShape> shape;
    RegionIterator<Layer> layers(document);
    for (Layer* layer = layers.current(); layer; layers.advance(), layer = layers.current()) {
        LayerShape counts{layer->getSize(), 0};
        RegionIterator<Stroke> strokes(*layer);
        for (Stroke* stroke = strokes.current(); stroke; strokes.advance(), stroke = strokes.current())
            counts.points += stroke->getSize();
        shape.push_back(counts);
    }
    return shape;
}

// Points at the widest of the receiver's range, so their text is long.
void addPoint(WpiBuilder& file, int i)
{
    file.point(static_cast<std::int16_t>(-32763 + i % 7), static_cast<std::int16_t>(32761 - i % 5));
}

// Pen values at their longest text, which the points after them keep.
void penAtItsLongest(WpiBuilder& file)
{
    file.pressure(65535).tilt(-128, -128).timestamp(0xFFFFFF);
}

void fillWithPoints(WpiBuilder& file, std::size_t bytes)
{
    for (int i = 0; file.size() + 6 <= bytes; ++i)
        addPoint(file, i);
}

struct LargestFile {
    const char* name;
    // Fills a file up to the given size.
    std::function<void(WpiBuilder&, std::size_t)> fill;
    // The save turns and moves the points as the editor's do, which
    // lengthens their text.
    bool turned;
};

const std::vector<LargestFile>& largestFiles()
{
    static const std::vector<LargestFile> files = {
        {"the most points, the longest text",
         [](WpiBuilder& file, std::size_t bytes) {
             file.penDown();
             addPoint(file, 0);
             penAtItsLongest(file);
             fillWithPoints(file, bytes);
         },
         true},
        {"the most strokes (nodes and attributes)",
         [](WpiBuilder& file, std::size_t bytes) {
             for (int i = 0; file.size() + 12 <= bytes; ++i) {
                 file.penUp().penDown();
                 addPoint(file, i);
             }
         },
         false},
        {"the most layers",
         [](WpiBuilder& file, std::size_t bytes) {
             for (unsigned long i = 0; i < maxDocumentLayers; ++i) {
                 file.newLayer();
                 addPoint(file, static_cast<int>(i));
             }
             penAtItsLongest(file);
             fillWithPoints(file, bytes);
         },
         false},
    };
    return files;
}

} // namespace

TEST(LargestWpiSketches, AreSavedAsInkMLAndReadBackWhole)
{
    const std::size_t limit = WpiParser::maxFileSize / kShare;
    testsupport::ScratchDir dir;
    for (const LargestFile& row : largestFiles()) {
        SCOPED_TRACE(row.name);
        WpiBuilder file;
        file.descriptor();
        row.fill(file, limit);
        ASSERT_GT(file.size() + 12, limit) << "the file is as large as the reader takes";

        auto parser = std::make_unique<WpiParser>("");
        ASSERT_TRUE(parser->readDocFromBuffer(file.bytes().data(), file.size()));
        Document& read = *parser->getDocument().GetData();
        const std::vector<LayerShape> expected = shapeOf(read);
        const std::string saved = dir.file("largest.hlv");
        DocumentSerializer serializer(read);
        if (row.turned)
            serializer.placeWrittenPoints(2.1f, -1234.5, 987.25);
        DefaultInkMLDefinitions definitions;
        ASSERT_TRUE(serializer.Serialize(saved.c_str(), definitions)) << "error " << serializer.error().code;
        parser.reset();
        std::printf("%s: %zu bytes of WPI, %ju bytes of InkML\n", row.name, file.size(),
                    static_cast<std::uintmax_t>(std::filesystem::file_size(saved)));

        DocumentReader reader(saved.c_str());
        ASSERT_TRUE(reader.readDocFromFile());
        const std::vector<LayerShape> readBack = shapeOf(*reader.getDocument().GetData());
        ASSERT_EQ(readBack.size(), expected.size()) << "layers";
        EXPECT_TRUE(readBack == expected) << "strokes and points of each layer";
    }
}
