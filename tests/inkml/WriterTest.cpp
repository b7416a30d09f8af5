/*
 * Tests of writing Documents as InkML. Output is compared byte for byte with committed fixtures,
 * with expected fragments of layout, and with what TinyXML saves from the tree the serializer
 * builds. Coordinate formatting is checked against to_chars and under a German C locale. The
 * FailedSave fixture checks that a failed save leaves the old file and no temporary file behind,
 * refuses FIFOs at once, enforces the reader's limits and rejects a file that does not read back.
 * Replacing a file keeps its permissions and follows links.
 */
#include "DocumentReader.h"
#include "DocumentSerializer.h"
#include "FifoWatchdog.h"
#include "InkFiles.h"
#include "ScratchDir.h"
#include "ServedFolder.h"
#include "StringConverter.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Pelm;
using inktest::readText;
using testsupport::ScratchDir;

namespace {

// Always writes to the name written.inkml, so each call replaces the last; a failed Serialize is
// recorded as a test failure, and whatever file is there is still read.
std::string written(Document& document, InkMLDefinitions& definitions, const ScratchDir& dir)
{
    const std::string path = dir.file("written.inkml");
    DocumentSerializer serializer(document);
    EXPECT_TRUE(serializer.Serialize(path.c_str(), definitions));
    return readText(path);
}

std::string pointText(const Point& point)
{
    // The point is copied because PointSerializer takes a point it can change.
    Point copy(point);
    // The string starts as "previous"; the expected texts hold no such word, so Serialize must
    // replace the string rather than append to it.
    std::string text = "previous";
    PointSerializer(copy).Serialize(text);
    return text;
}

// A document with what the example leaves out: escapes, many layers,
// annotations out of order, a brush.
Document richDocument()
{
    Document document;
    document.annotations["zeta"] = "last";
    document.annotations["alpha"] = "a & b < c > d \"q\" 'a'";
    document.annotations["lines"] = "one\ntwo\tend";
    document.annotations["empty"] = "";
    // Layer i gets the point (i, -0.5i, 0.25, 7i, -i, i, 1000i); for i = 11 that is written as "11
    // -5.5 0.25 77 -11 11 11000".
    for (int i = 0; i < 12; ++i)
        document.addElement(inktest::layerOf(
            {inktest::strokeOf({Point(i, -i * 0.5, 0.25, 7u * i, -i, i, 1000ul * i)})},
            "L\xC3\xA9" + std::to_string(i)));
    Layer annotatedOnly;
    // Keys are inserted as b then a; the output must still list a first.
    annotatedOnly.annotations["b"] = "2";
    annotatedOnly.annotations["a"] = "1";
    document.addElement(annotatedOnly);
    // The last layer has neither strokes nor annotations, so it is written as a self-closing
    // tracegroup (layer13).
    document.addElement(Layer());
    return document;
}

} // namespace

TEST(DocumentWriter, WorkedExampleMatchesTheCommittedFile)
{
    ScratchDir dir;
    Document document = inktest::exampleDocument();
    DefaultInkMLDefinitions definitions;
    // The written text must equal the committed fixture byte for byte, whitespace included.
    EXPECT_EQ(written(document, definitions, dir), readText(inktest::fixture("example.inkml")));
}

TEST(DocumentWriter, BrushesAndContextsMatchTheCommittedFile)
{
    ScratchDir dir;
    Document document = inktest::brushesDocument();
    DefaultInkMLDefinitions definitions;
    // addBrushes adds the fixture's brushes and contexts to the defaults before writing.
    inktest::addBrushes(definitions);
    EXPECT_EQ(written(document, definitions, dir), readText(inktest::fixture("brushes.inkml")));
}

TEST(DocumentWriter, EmptyDocumentIsFourLines)
{
    ScratchDir dir;
    Document document;
    InkMLDefinitions definitions;
    // Even with no definitions at all, an empty definitions element is written.
    EXPECT_EQ(written(document, definitions, dir),
              "<?xml version=\"1.0\" ?>\n<ink>\n    <definitions />\n</ink>\n");
}

TEST(DocumentWriter, LayoutOfLayersAndAnnotations)
{
    ScratchDir dir;
    Document document = richDocument();
    InkMLDefinitions definitions;
    const std::string text = written(document, definitions, dir);

    // Document annotations in key order, escaped, before the first layer.
    const std::string annotations = "    <annotation type=\"alpha\">a &amp; b &lt; c &gt; d "
                                    "&quot;q&quot; &apos;a&apos;</annotation>\n"
                                    "    <annotation type=\"empty\"></annotation>\n"
                                    "    <annotation type=\"lines\">one&#x0A;two&#x09;end</annotation>\n"
                                    "    <annotation type=\"zeta\">last</annotation>\n"
                                    "    <tracegroup id=\"layer0\">\n";
    // The map gives key order; & < > " ' become entities, while newline and tab become character
    // references so they survive in the attribute-free text.
    EXPECT_NE(text.find(annotations), std::string::npos) << text;
    // Layers are numbered by position, from layer0 to layer13, and each trace names
    // #default-context even though the definitions given are empty.
    EXPECT_NE(text.find("    <tracegroup id=\"layer11\">\n"
                        "        <annotation type=\"tag\">L\xC3\xA9" "11</annotation>\n"
                        "        <trace contextRef=\"#default-context\">11 -5.5 0.25 77 -11 11 11000</trace>\n"
                        "    </tracegroup>\n"),
              std::string::npos);
    EXPECT_NE(text.find("    <tracegroup id=\"layer12\">\n"
                        "        <annotation type=\"a\">1</annotation>\n"
                        "        <annotation type=\"b\">2</annotation>\n"
                        "    </tracegroup>\n"
                        "    <tracegroup id=\"layer13\" />\n"
                        "</ink>\n"),
              std::string::npos);
}

TEST(DocumentWriter, SavesWhatTinyXmlItselfWouldSave)
{
    ScratchDir dir;
    Document document = richDocument();
    DefaultInkMLDefinitions definitions;
    // The brush id contains '&', so the attribute escaping of both writers is compared too.
    definitions.brushes.push_back(Brush("b&1", "Red", 2, 3, 4, true, false, true, "Tip"));
    definitions.contexts.emplace_back("inked", &definitions.traceFormats.front(),
                                      &definitions.brushes.front());

    TiXmlDocument xml;
    DocumentSerializer serializer(document);
    // buildXmlDoc makes the TinyXML tree that TinyXML's own SaveFile writes as the reference;
    // Serialize must produce the same bytes.
    ASSERT_TRUE(serializer.buildXmlDoc(xml, definitions));
    const std::string reference = dir.file("reference.inkml");
    ASSERT_TRUE(xml.SaveFile(reference.c_str()));
    EXPECT_EQ(written(document, definitions, dir), readText(reference));
}

// Text read from a file in another encoding can hold bytes that are no
// UTF-8; written as they are, the file would not read back.
TEST(DocumentWriter, BytesOutsideUtf8AreSavedAsLatin1Characters)
{
    ScratchDir dir;
    Document document;
    // The lone high byte after "caf" is written as a two-byte sequence, while the valid three-byte
    // sequence that follows is kept as it is.
    document.annotations["tag"] = "caf\xE9 \xE2\x82\xAC";
    // A lone lead byte as the layer name reads back as the two bytes "\xC3\x83".
    document.addElement(inktest::layerOf({inktest::strokeOf({Point(1, 2, 0, 0, 0, 0, 0)})}, "\xC3"));
    InkMLDefinitions definitions;
    const std::string text = written(document, definitions, dir);
    EXPECT_NE(text.find("caf\xC3\xA9 \xE2\x82\xAC</annotation>"), std::string::npos);

    DocumentReader reader(dir.file("written.inkml").c_str());
    ASSERT_TRUE(reader.readDocFromFile());
    Layer layer;
    // at(0, layer) copies the first layer out of the document.
    ASSERT_TRUE(reader.getDocument()->at(0, layer));
    EXPECT_EQ(layer.annotations.at("tag"), "\xC3\x83");
    EXPECT_EQ(layer.getSize(), 1u);
}

TEST(DocumentWriter, WriteToFileWritesTheDocument)
{
    ScratchDir dir;
    const Document document = inktest::exampleDocument();
    DefaultInkMLDefinitions definitions;
    // The .hlv name does not change the content, which matches the example fixture.
    const std::string path = dir.file("out.hlv");
    ASSERT_TRUE(DocumentWriter::writeToFile(path.c_str(), document, definitions));
    EXPECT_EQ(readText(path), readText(inktest::fixture("example.inkml")));
}

// The placement is that of Document::rotate and Document::shift on a copy,
// which the save used to make, and it leaves the document as it is.
TEST(DocumentWriter, PlacedPointsAreThoseOfATurnedAndMovedCopy)
{
    ScratchDir dir;
    Document document = richDocument();
    // The text of the unplaced document, kept to show at the end that placement changed nothing in
    // it.
    const std::string untouched = [&] {
        InkMLDefinitions definitions;
        return written(document, definitions, dir);
    }();
    // Angle 0 checks the shift alone; 0.7 checks the turn and the shift together.
    for (const float angle : {0.0f, 0.7f}) {
        SCOPED_TRACE(angle);
        Document copy(document);
        copy.rotate(angle);
        copy.shift(12.5, -3.25);
        InkMLDefinitions definitions;
        const std::string expected = written(copy, definitions, dir);

        DocumentSerializer serializer(document);
        // placeWrittenPoints turns and moves only the points written, giving the same text as the
        // turned and shifted copy.
        serializer.placeWrittenPoints(angle, 12.5, -3.25);
        const std::string path = dir.file("placed.inkml");
        ASSERT_TRUE(serializer.Serialize(path.c_str(), definitions));
        EXPECT_EQ(readText(path), expected);
    }
    InkMLDefinitions definitions;
    EXPECT_EQ(written(document, definitions, dir), untouched);
}

TEST(PointSerializer, WritesSixSignificantDigitsAndFullIntegers)
{
    const struct {
        Point point;
        const char* text;
    } cases[] = {
        {Point(10.5, 20, 0, 300, -2, 5, 100), "10.5 20 0 300 -2 5 100"},
        {Point(1234.5678, 0.123456789, -0.00001, 0, 0, 0, 0), "1234.57 0.123457 -1e-05 0 0 0 0"},
        {Point(1234567, 123456, 0.0001, 4294967295u, -2147483647 - 1, 2147483647,
               18446744073709551615ul),
         "1.23457e+06 123456 0.0001 4294967295 -2147483648 2147483647 18446744073709551615"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pointText(c.point), c.text);
}

// Coordinates are formatted without to_chars where that is safe; the text
// must still be exactly what "%g" gives.
TEST(PointSerializer, CoordinatesMatchGeneralFormatting)
{
    // Hand-picked values lie where the output switches between fixed and exponent form, near 1e-4
    // and 1e6, or where rounding carries into a new digit.
    std::vector<double> values = {0.0001, 0.00009999995, 0.000099999949, 9.999995, 99999.95,
                                  999999.5, 999999.4999, 1e6, 0.1234565, 1234565e-3, 5e-5,
                                  123456.5, 100000, 0.5, -0.0, 1e300, 4.9e-324};
    // The fixed seed repeats the same 100000 random values, with exponents from -7 to 7 and
    // alternating signs.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-7, 7);
    for (int i = 0; i < 100000; ++i)
        values.push_back((i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 20000; ++i) {
        // Ties of the sixth digit, and their neighbours.
        const double tie = (100000 + static_cast<double>(random() % 900000) + 0.5) *
                           std::pow(10.0, exponent(random) - 5);
        values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
    }
    for (const double value : values) {
        char expected[32];
        *std::to_chars(expected, expected + 31, value, std::chars_format::general, 6).ptr = 0;
        const std::string text = pointText(Point(value, 0, 0, 0, 0, 0, 0));
        // Only x is compared, up to the first space; on failure hexfloat prints the exact double.
        ASSERT_EQ(text.substr(0, text.find(' ')), expected) << std::hexfloat << value;
    }
}

// The desktop program runs under the user's locale, where "%g" writes a
// decimal comma and strtod stops at a decimal point.
TEST(PointSerializer, NumbersDoNotFollowTheCLocale)
{
    ScratchDir locales;
    // The German locale is built into a scratch folder with localedef, and the test is skipped
    // where that fails.
    const std::string command = "localedef -i de_DE -f UTF-8 " + locales.file("de_DE.UTF-8") +
                                " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "cannot build a German locale here";
    // LOCPATH makes glibc look for the locale in that folder.
    setenv("LOCPATH", locales.path().c_str(), 1);
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    // Under this locale strtod stops at the '.', giving 10; this confirms the locale is really in
    // force.
    ASSERT_EQ(std::strtod("10.5", nullptr), 10.0) << "the locale should read a decimal comma";

    const std::string text = pointText(Point(10.5, 0.25, 1e-7, 1, 2, 3, 4));
    Point read;
    PointSerializer(read).DeSerialize("10.5 20.25 1.5e3 1 2 3 4");

    // The locale is restored before the checks, so a failed check cannot leave it set for later
    // tests.
    std::setlocale(LC_ALL, previous.c_str());
    unsetenv("LOCPATH");
    // Output keeps '.' as the decimal point, and 1e-7 is written as 1e-07.
    EXPECT_EQ(text, "10.5 0.25 1e-07 1 2 3 4");
    EXPECT_EQ(read.x.Get(), 10.5);
    EXPECT_EQ(read.y.Get(), 20.25);
    EXPECT_EQ(read.z.Get(), 1500.0);
}

// A save that fails leaves no file behind and the previous file unchanged.
class FailedSave : public ::testing::Test {
protected:
    bool save(const std::string& path)
    {
        // A new serializer for each save, so no error state carries over between calls.
        DocumentSerializer serializer(document);
        return serializer.Serialize(path.c_str(), definitions);
    }
    std::size_t filesIn(const std::filesystem::path& folder) const
    {
        // Counts every entry, a leftover temporary file included.
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            (void)entry;
            ++count;
        }
        return count;
    }

    ScratchDir dir;
    Document document = inktest::exampleDocument();
    DefaultInkMLDefinitions definitions;
};

TEST_F(FailedSave, UnwritableFolders)
{
    inktest::writeText(dir.file("plain.txt"), "not a folder");
    // A missing folder, a plain file used as a folder, a path under /dev/full and an empty path
    // must all fail.
    for (const std::string& path : {dir.file("missing/sketch.inkml"),
                                    dir.file("plain.txt/sketch.inkml"), std::string("/dev/full/x.inkml"),
                                    std::string("")})
        EXPECT_FALSE(save(path)) << path;
    // Only plain.txt is left, with its text unchanged.
    EXPECT_EQ(filesIn(dir.path()), 1u);
    EXPECT_EQ(readText(dir.file("plain.txt")), "not a folder");
}

TEST_F(FailedSave, FullDeviceReportsFailure)
{
    // Every write to /dev/full fails, and the save must report it.
    EXPECT_FALSE(save("/dev/full"));
}

TEST_F(FailedSave, FullDiskKeepsThePreviousFile)
{
    const std::string path = dir.file("sketch.inkml");
    inktest::writeText(path, "previous sketch");
    rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // With a 64-byte file size limit, a write past 64 bytes fails; SIGXFSZ is ignored, so the
    // write returns an error instead of the signal ending the process.
    small.rlim_cur = 64;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = save(path);
    // The limit and the handler are restored before the checks, so no later step runs under the
    // small limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readText(path), "previous sketch");
    EXPECT_EQ(filesIn(dir.path()), 1u) << "the temporary file is removed";
}

// A save onto a FIFO, or a link to one, is refused at once: the FIFO is
// neither replaced nor opened, so the save never waits for a reader.
TEST_F(FailedSave, FifoOrLinkToOneIsRefusedAtOnce)
{
    const std::string fifo = dir.file("pipe.inkml");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir.file("link.inkml");
    std::filesystem::create_symlink(fifo, link);
    for (const std::string& path : {fifo, link}) {
        SCOPED_TRACE(path);
        // A new watchdog on the FIFO for each path; per the message below, fired() reports a save
        // that waited for a reader.
        const testsupport::FifoWatchdog watchdog(fifo);
        EXPECT_FALSE(save(path));
        EXPECT_FALSE(watchdog.fired()) << "the save waited for a reader";
    }
    // Afterwards the FIFO and the link are still there as they were, and the folder holds only
    // those two entries.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(filesIn(dir.path()), 2u);
}

TEST_F(FailedSave, NullWidePath)
{
    DocumentSerializer serializer(document);
    // A null wide path fails the save.
    EXPECT_FALSE(serializer.Serialize(static_cast<const wchar_t*>(nullptr), definitions));
}

// A sketch merged from large ones can hold more than the reader accepts: it
// is not written, and the save says so.
TEST_F(FailedSave, DocumentBeyondTheReaderLimitsIsNotWritten)
{
    const std::string path = dir.file("sketch.inkml");
    inktest::writeText(path, "previous sketch");
    document = Document();
    // maxDocumentLayers layers of one point each, exactly what the reader accepts, so the first
    // save must succeed and read back.
    for (unsigned long i = 0; i < maxDocumentLayers; ++i)
        document.addElement(inktest::layerOf({inktest::strokeOf({Point(1, 2, 0, 0, 0, 0, 0)})}));
    DocumentSerializer atTheLimit(document);
    ASSERT_TRUE(atTheLimit.Serialize(path.c_str(), definitions));
    DocumentReader reader(path.c_str());
    ASSERT_TRUE(reader.readDocFromFile());
    EXPECT_EQ(reader.getDocument()->getSize(), maxDocumentLayers);

    inktest::writeText(path, "previous sketch");
    // One more layer, even an empty one, passes the limit: the save fails with beyondReaderLimits,
    // the old text stays and no temporary file is left.
    document.addElement(Layer());
    DocumentSerializer beyond(document);
    EXPECT_FALSE(beyond.Serialize(path.c_str(), definitions));
    EXPECT_EQ(beyond.error().code, FileError::beyondReaderLimits);
    EXPECT_EQ(readText(path), "previous sketch");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

// A file that the reader cannot read back never takes the sketch's name:
// here the disk changes the first byte written.
TEST_F(FailedSave, FileThatDoesNotReadBackNeverReplacesTheOldOne)
{
    // The folder is served through FUSE over a backing folder, so the test can change bytes on
    // their way to disk.
    testsupport::ServedFolder disk(dir.path() / "disk");
    if (!disk.usable())
        GTEST_SKIP() << "no FUSE mount here (needs /dev/fuse and the right to mount)";
    const std::filesystem::path backing = disk.backing();
    const std::filesystem::path served = disk.path();
    inktest::writeText((backing / "sketch.inkml").string(), "previous sketch");
    // From here on the served folder changes the first byte written, so the written file no longer
    // reads back as it should.
    disk.changeWrittenBytes(true);

    DocumentSerializer serializer(document);
    EXPECT_FALSE(serializer.Serialize((served / "sketch.inkml").c_str(), definitions));
    // The check after writing catches the changed file and reports rejectedByCheck.
    EXPECT_EQ(serializer.error().code, FileError::rejectedByCheck);
    EXPECT_EQ(readText((backing / "sketch.inkml").string()), "previous sketch");
    // Only the old file remains in the backing folder.
    EXPECT_EQ(filesIn(backing), 1u) << "the written file is removed";
}

TEST(DocumentWriter, ReplacingKeepsPermissionsAndFollowsLinks)
{
    ScratchDir dir;
    Document document = inktest::exampleDocument();
    DefaultInkMLDefinitions definitions;
    DocumentSerializer serializer(document);
    const std::string expected = readText(inktest::fixture("example.inkml"));

    const std::string path = dir.file("sketch.inkml");
    inktest::writeText(path, "old");
    // The old file has mode 0640, and replacing it must keep that mode.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(serializer.Serialize(path.c_str(), definitions));
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(readText(path), expected);

    const std::string link = dir.file("link.inkml");
    std::filesystem::create_symlink(path, link);
    inktest::writeText(path, "old");
    // Saving through the symlink writes the example into its target, and the link stays a link.
    ASSERT_TRUE(serializer.Serialize(link.c_str(), definitions));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readText(path), expected);

    // umask 022 takes the write bits of group and others away, so a new file comes out as 0644;
    // the old mask is restored right after.
    const mode_t mask = umask(022);
    const std::string fresh = dir.file("fresh.inkml");
    const bool savedFresh = serializer.Serialize(fresh.c_str(), definitions);
    umask(mask);
    ASSERT_TRUE(savedFresh);
    ASSERT_EQ(stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u) << "a new file gets the permissions of the umask";

    // The wide-path overload must write the file under the same non-ASCII name.
    const std::wstring widePath =
        StringConverter(dir.file("wide-\xC3\xA9.inkml").c_str()).GetWideString(false);
    ASSERT_TRUE(serializer.Serialize(widePath.c_str(), definitions));
    EXPECT_EQ(readText(dir.file("wide-\xC3\xA9.inkml")), expected);
}
