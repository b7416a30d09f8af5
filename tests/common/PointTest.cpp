/*
 * Tests pin down how Point, Property<Point> and BindingRectangle behave. Points default to zero,
 * and equality looks only at x, y and z, so assigning one equal Property<Point> to another keeps
 * the extra fields. Angle and rotation results are checked exactly, to show they run in single
 * precision with Pi as 3.14159. Further tests cover narrowing of huge and non-finite doubles
 * through toFloat, a rectangle rebuilt as a box around its turned corners, shifting, and getMinMax
 * over four values.
 */
#include "BindingRectangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Pelm::BindingRectangle;
using Pelm::Point;
using Pelm::Property;

namespace {

// Uses exact EXPECT_EQ on every field, so a corner of -0.0 would still pass here because it
// compares equal to 0.0.
void expectAllZero(const Point& p)
{
    EXPECT_EQ(p.x.Get(), 0.0);
    EXPECT_EQ(p.y.Get(), 0.0);
    EXPECT_EQ(p.z.Get(), 0.0);
    EXPECT_EQ(p.pressure.Get(), 0u);
    EXPECT_EQ(p.tiltX.Get(), 0);
    EXPECT_EQ(p.tiltY.Get(), 0);
    EXPECT_EQ(p.timestamp.Get(), 0ul);
}

} // namespace

// A fresh BindingRectangle has zero points as both corners, so it starts as a box of no size at
// the origin.
TEST(Point, DefaultsAreZero)
{
    expectAllZero(Point());
    BindingRectangle rect;
    expectAllZero(rect.topLeft.Get());
    expectAllZero(rect.bottomRight.Get());
    EXPECT_TRUE(Point() == Point());
}

TEST(Point, EqualityIgnoresPressureTiltAndTime)
{
    // Constructor order as the later checks show: x, y, z, pressure, tiltX, tiltY, timestamp; a
    // and b differ only past z.
    const Point a(1, 2, 3, 10, 4, 5, 99);
    const Point b(1, 2, 3, 20, -4, -5, 7);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == Point(1, 2, 3.5, 10, 4, 5, 99));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN coordinate makes a point unequal even to an identical point, so == is not reflexive
    // for such points.
    EXPECT_FALSE(Point(nan, 0, 0, 0, 0, 0, 0) == Point(nan, 0, 0, 0, 0, 0, 0));
}

TEST(Property, PointAssignmentKeepsExtraFieldsOfAnEqualPoint)
{
    Property<Point> held(Point(1, 2, 0, 10, 4, 5, 99));
    const Property<Point> sameSpot(Point(1, 2, 0, 77, -1, -2, 3));

    // The two points compare equal, so the held value keeps pressure 10, tiltX 4 and timestamp 99
    // instead of taking 77, -1 and 3.
    held = sameSpot;
    EXPECT_EQ(held.Get().pressure.Get(), 10u);
    EXPECT_EQ(held.Get().tiltX.Get(), 4);
    EXPECT_EQ(held.Get().timestamp.Get(), 99ul);

    // Set takes the whole point even when it compares equal, so the extra fields are replaced
    // here.
    held.Set(sameSpot.Get());
    EXPECT_EQ(held.Get().pressure.Get(), 77u);
    EXPECT_EQ(held.Get().tiltY.Get(), -2);
    EXPECT_EQ(held.Get().timestamp.Get(), 3ul);

    // x moves from 1 to 5, so the points differ and assignment now takes every field, including
    // pressure 1.
    held = Property<Point>(Point(5, 2, 0, 1, 1, 1, 1));
    EXPECT_EQ(held.Get().x.Get(), 5.0);
    EXPECT_EQ(held.Get().pressure.Get(), 1u);

    // Copies of a string property are independent: setting "b" on the source leaves the copy at
    // "a".
    Property<std::string> text("a");
    Property<std::string> copy(text);
    text.Set("b");
    EXPECT_EQ(copy.Get(), "a");
}

// getAngle returns exact float values: (0,0) gives 0.5 pi, (0,-5) gives 1.5 pi, and (-1,-1) gives
// atan(1) less pi, about 0.785 - 3.142 = -2.356.
TEST(Point, AngleTable)
{
    const float pi = Point::Pi;
    struct Case {
        double x, y;
        float angle;
    } cases[] = {
        {0, 5, static_cast<float>(0.5 * pi)},  {0, -5, static_cast<float>(1.5 * pi)},
        {0, 0, static_cast<float>(0.5 * pi)},  {-3, 0, pi},
        {3, 0, 0.0f},                          {-1, -1, std::atan(1.0f) - pi},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point(c.x, c.y, 0, 0, 0, 0, 0).getAngle(), c.angle) << c.x << "," << c.y;
    // Pi is the float of 3.14159, not the float closest to true pi, and the pinned rotation cases
    // below depend on that.
    EXPECT_EQ(Pelm::Point::Pi, 3.14159f);
}

TEST(Point, RotationIsSinglePrecisionAndLeavesOtherFields)
{
    Point p(10, 0, 0, 500, 3, -3, 42);
    p.rotate(Point::Pi / 2);
    // x is only near zero because Pi/2 is not exactly a right angle: cos(1.570795) is about
    // 1.3e-6, which times 10 is well inside 1e-4.
    EXPECT_NEAR(p.x.Get(), 0.0, 1e-4);
    EXPECT_NEAR(p.y.Get(), 10.0, 1e-5);
    EXPECT_EQ(p.pressure.Get(), 500u);
    EXPECT_EQ(p.tiltY.Get(), -3);
    EXPECT_EQ(p.timestamp.Get(), 42ul);

    const Point q(3.3, -7.1, 0, 1, 2, 3, 4);
    Point unchanged = q;
    // 3.3 has no exact float, so the exact match with the double shows that a zero turn leaves the
    // coordinates untouched rather than passing them through float.
    unchanged.rotate(0.0f);
    EXPECT_EQ(unchanged.x.Get(), q.x.Get());
    EXPECT_EQ(unchanged.y.Get(), q.y.Get());
    Point origin;
    // Turning the origin keeps every field zero, pressure and time included.
    origin.rotate(1.0f);
    expectAllZero(origin);

    EXPECT_FLOAT_EQ(static_cast<float>(Point(3, 4, 0, 0, 0, 0, 0).getRadius()), 5.0f);
}

// Turns whose results tell single-precision arithmetic with pi = 3.14159 from
// any double-precision one: each lands next to an axis, where the small
// coordinate carries the difference (1e-5 to 1e-2 with doubles, with either pi)
// while float rounding of the sine and cosine barely moves it, and where the
// cosine or sine is 1 in float, so the large coordinate is the float radius.
TEST(Point, RotationIsPinnedToSinglePrecisionAndPiOf3_14159)
{
    const float pi = Point::Pi;
    struct Case {
        const char* what;
        double x, y;
        float angle;
        double turnedX, turnedY;
    } cases[] = {
        // In double the radius keeps the 0.0001 that float drops.
        {"coordinates narrowed to float", 3000.0001, 0, pi / 2, 0.003802772539529542, 3000},
        // True pi would leave it 1e-4 off the axis.
        {"negative x axis at pi", -1000, 0, 1e-7f, -1000, 0.0025351816930196946},
        {"negative y axis at 1.5 pi", 0, -2970, pi, 0.018823723057721509, 2970},
        {"positive y axis at 0.5 pi", 0, 2970, pi / 2, -2970, 0.0075294896282684931},
        {"left half plane: atan less pi", -1000, -1000, pi * 0.75f, 1414.2135623730951,
         0.0010115243642614567},
    };
    for (const Case& c : cases) {
        Point p(c.x, c.y, 0, 0, 0, 0, 0);
        p.rotate(c.angle);
        // Whichever expected coordinate is below 1 in size gets a 1e-9 tolerance, and the other
        // must match exactly. In the first case turnedX is about 0.0038, so y must be exactly
        // 3000, which is 3000.0001 narrowed to float.
        const bool xIsSmall = std::fabs(c.turnedX) < 1;
        if (xIsSmall) {
            EXPECT_NEAR(p.x.Get(), c.turnedX, 1e-9) << c.what;
            EXPECT_EQ(p.y.Get(), c.turnedY) << c.what;
        } else {
            EXPECT_EQ(p.x.Get(), c.turnedX) << c.what;
            EXPECT_NEAR(p.y.Get(), c.turnedY, 1e-9) << c.what;
        }
    }
}

// Rotation comes before the move: (10,0) turns to about (0,10) and then moves by (1,2) to (1,12).
// Moving first would give (11,2), which turns to (-2,11).
TEST(Point, TransformRotatesThenMoves)
{
    Point p(10, 0, 0, 0, 0, 0, 0);
    p.transform(Point::Pi / 2, 1.0f, 2.0f);
    EXPECT_NEAR(p.x.Get(), 1.0, 1e-4);
    EXPECT_NEAR(p.y.Get(), 12.0, 1e-4);
}

TEST(Point, HugeAndNonFiniteValuesAreDefined)
{
    // Values beyond float range must not be narrowed with undefined behaviour.
    const double inf = std::numeric_limits<double>::infinity();
    // The loop asserts no results; it only requires every call to complete for huge, infinite and
    // NaN inputs.
    for (double v : {1e300, -1e300, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        Point p(v, 1, 0, 0, 0, 0, 0);
        p.getAngle();
        p.getRadius();
        p.rotate(0.5f);
        Point q(1, v, 0, 0, 0, 0, 0);
        q.rotate(0.5f);
        q.transform(1.0f, 0.0f, 0.0f);
    }
    // toFloat saturates values beyond float range to plus or minus infinity, keeps NaN, and passes
    // representable values exactly.
    EXPECT_EQ(Pelm::toFloat(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Pelm::toFloat(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Pelm::toFloat(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(Pelm::toFloat(2.5), 2.5f);
}

TEST(BindingRectangle, QuarterTurnBoxesTheRotatedCorners)
{
    BindingRectangle rect;
    rect.bottomRight.Set(Point(10, 20, 0, 0, 0, 0, 0));
    // Both corners turn and the box is then rebuilt from their extremes: (0,0) stays put and
    // (10,20) turns to about (-20,10), so the box becomes (-20,0) to (0,10).
    rect.rotate(Point::Pi / 2);
    EXPECT_NEAR(rect.topLeft.Get().x.Get(), -20.0, 1e-3);
    EXPECT_NEAR(rect.topLeft.Get().y.Get(), 0.0, 1e-3);
    EXPECT_NEAR(rect.bottomRight.Get().x.Get(), 0.0, 1e-3);
    EXPECT_NEAR(rect.bottomRight.Get().y.Get(), 10.0, 1e-3);
}

TEST(BindingRectangle, ZeroTurnKeepsCornersWhole)
{
    BindingRectangle rect;
    rect.topLeft.Set(Point(1, 2, 0, 300, 4, 5, 6));
    rect.bottomRight.Set(Point(7, 8, 0, 9, 1, 1, 1));
    // A zero turn leaves the corners whole, so the top-left keeps pressure 300 rather than being
    // rebuilt from coordinates alone.
    rect.rotate(0.0f);
    EXPECT_EQ(rect.topLeft.Get().pressure.Get(), 300u);
    EXPECT_EQ(rect.bottomRight.Get().x.Get(), 7.0);

    // shift adds the offsets to both corners: 1 + 1.5 = 2.5 and 8 - 2 = 6.
    rect.shift(1.5, -2);
    EXPECT_EQ(rect.topLeft.Get().x.Get(), 2.5);
    EXPECT_EQ(rect.bottomRight.Get().y.Get(), 6.0);
}

TEST(BindingRectangle, MinMaxOfFour)
{
    double lo, hi;
    // The smallest and largest of the four values come back through the two output references.
    Pelm::getMinMax(3, -1, 7, 2, lo, hi);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, 7);
}
