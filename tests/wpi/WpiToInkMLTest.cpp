// A receiver sketch saved as InkML reads back as the WPI reader gave it.

#include "DocumentReader.h"
#include "DocumentSerializer.h"
#include "InkMLDefinitions.h"
#include "WpiTestSupport.h"

#include <tuple>

using wpitest::pointsOf;
using wpitest::shapeOf;

namespace {

auto fieldsOf(const Pelm::Point& p)
{
    return std::make_tuple(p.x.Get(), p.y.Get(), p.z.Get(), p.pressure.Get(), p.tiltX.Get(), p.tiltY.Get(),
                           p.timestamp.Get());
}

} // namespace

// Receiver coordinates are tenths of a millimetre below 10000, so the six
// significant digits the writer keeps hold every one of them exactly.
TEST(WpiToInkML, SavedSketchReadsBackPointForPoint)
{
    Pelm::WpiParser parser(DRAVELLO_TEST_DATA "/wpi/two_layers.wpi");
    ASSERT_TRUE(parser.readDocFromFile());
    Pelm::WpiDocument& sketch = *parser.getDocument().GetData();

    const testsupport::ScratchDir scratch;
    const std::string path = scratch.file("two_layers.hlv");
    Pelm::DefaultInkMLDefinitions definitions;
    Pelm::DocumentSerializer writer(sketch);
    ASSERT_TRUE(writer.Serialize(path.c_str(), definitions));

    Pelm::DocumentReader reader(path.c_str());
    ASSERT_TRUE(reader.readDocFromFile());
    Pelm::Document& read = *reader.getDocument().GetData();

    EXPECT_EQ(shapeOf(read), shapeOf(sketch));
    const std::vector<Pelm::Point> expected = pointsOf(sketch);
    const std::vector<Pelm::Point> got = pointsOf(read);
    ASSERT_EQ(got.size(), expected.size());
    // x, y, z, pressure, tilt x and y, time
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(fieldsOf(got[i]), fieldsOf(expected[i])) << "point " << i;
}
