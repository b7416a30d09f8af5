/*
 * Keeps x and y, read through Get and written through Set, and moves them by offset, by polar
 * rotation or by a rotation followed by a shift. Every angle and radius is worked out from float
 * copies of the values, clamped by toFloat.
 */
#include "Point.h"

#include <cfloat>
#include <cmath>

namespace Pelm {

const float Point::Pi = 3.14159f;

// A point is its seven values: the WPI reader makes one of every six bytes
// of a file.
static_assert(sizeof(Point) <= 6 * sizeof(double), "a point holds its values alone");

// Values beyond the float range become infinities rather than undefined casts; for example, 1e300
// gives HUGE_VALF.
float toFloat(double value)
{
    if (value > FLT_MAX)
        return HUGE_VALF;
    if (value < -FLT_MAX)
        return -HUGE_VALF;
    return static_cast<float>(value);
}

bool Point::operator==(const Point& other) const
{
    return x == other.x && y == other.y && z == other.z;
}

void Point::shift(double dx, double dy)
{
    x.Set(x.Get() + dx);
    y.Set(y.Get() + dy);
}

double Point::getRadius() const
{
    const float xf = toFloat(x.Get());
    const float yf = toFloat(y.Get());
    const float s = xf * xf + yf * yf;
    return std::sqrt(static_cast<double>(s));
}

// The axes are special-cased before atan. For example, (0, -2) gives Pi*1.5, while (-1, 1) gives
// atan(-1) - Pi, about -3.927.
float Point::getAngle() const
{
    const float xf = toFloat(x.Get());
    const float yf = toFloat(y.Get());
    if (xf == 0.0f)
        return static_cast<float>(yf >= 0.0f ? Pi * 0.5 : Pi * 1.5);
    if (yf == 0.0f)
        return xf > 0.0f ? 0.0f : Pi;
    float a = std::atan(yf / xf);
    if (xf < 0.0f)
        a = a - Pi;
    return a;
}

void Point::rotate(float angle)
{
    // Returns early on a zero angle and at the origin, where there is no angle to turn. Otherwise
    // the point is rebuilt from its radius and the summed angle.
    if (angle == 0.0f)
        return;
    const float a = getAngle();
    const double r = getRadius();
    if (r == 0.0)
        return;
    const float turned = a + angle;
    x.Set(static_cast<double>(std::cos(turned)) * r);
    y.Set(static_cast<double>(std::sin(turned)) * r);
}

// Rotates by angle about the origin, then adds dx and dy. With angle 0, dx 1 and dy 2, the point
// (3, 4) becomes (4, 6).
void Point::transform(float angle, float dx, float dy)
{
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    const double x0 = x.Get();
    const double y0 = y.Get();
    x.Set(dx + (c * x0 - s * y0));
    y.Set(dy + (s * x0 + c * y0));
}

} // namespace Pelm
