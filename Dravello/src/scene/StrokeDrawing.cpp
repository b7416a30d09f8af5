/*
 * Turns a stroke's points into the shape the scene paints: either a pressure outline, a polygon
 * whose half width follows each sample's pressure, or a polyline that draws a tap as a dot.
 * StrokeShape picks the kind at construction and measures the shape once for its rect. Afterwards
 * it keeps either the finished polygon or only the samples; in the second case it rebuilds the
 * shape at each paint in a per-thread scratch polygon or path. Each make function clears its
 * output and refills it, so geometry built in scratch is valid only until the next build on the
 * same thread.
 */
#include "StrokeDrawing.h"

#include "PaintFormat.h"
#include "Stroke.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

// Corners of the round polygon that stands for a tap.
constexpr int kDotCorners = 16;
// Width of the line around a pressure outline, in device pixels.
constexpr double kOutlinePenWidth = 0.2;
// Room around the drawing beyond half the pen width (antialiasing, thin
// cosmetic pens).
constexpr double kAreaMargin = 1.0;

float directionAngle(const InkSample& from, const InkSample& to)
{
    // The direction in radians, in (-π, π]; two equal points give atan2(0, 0) = 0.
    return std::atan2(static_cast<float>(to.y - from.y), static_cast<float>(to.x - from.x));
}

// The corners of the round polygon on the unit circle, worked out once:
// taps are made again at every paint.
const std::array<QPointF, kDotCorners>& unitDotCorners()
{
    // A function-local static is set up once, and C++ makes its initialisation thread-safe.
    static const std::array<QPointF, kDotCorners> corners = [] {
        std::array<QPointF, kDotCorners> unit;
        for (int i = 0; i < kDotCorners; ++i) {
            // Example: i = 4 gives the angle π/2 and the corner (0, 1).
            const double angle = 2.0 * M_PI * i / kDotCorners;
            unit[i] = QPointF(std::cos(angle), std::sin(angle));
        }
        return unit;
    }();
    return corners;
}

void addRoundPolygon(QPolygonF& polygon, const InkSample& centre, double radius)
{
    polygon.reserve(kDotCorners);
    for (const QPointF& corner : unitDotCorners())
        polygon << QPointF(centre.x + radius * corner.x(), centre.y + radius * corner.y());
}

void addDot(QPainterPath& path, const QPointF& centre, double radius)
{
    path.addEllipse(centre, radius, radius);
}

// The polygon and the path this thread paints strokes from: made again
// for every stroke, they allocate nothing once they have grown.
QPolygonF& scratchPolygon()
{
    // thread_local, so threads that paint at the same time never share the scratch objects. The
    // returned reference stays valid for the life of the thread.
    thread_local QPolygonF polygon;
    return polygon;
}

QPainterPath& scratchPath()
{
    thread_local QPainterPath path;
    return path;
}

} // namespace

std::vector<InkSample> drawableSamples(const Pelm::Stroke& stroke)
{
    std::vector<InkSample> samples;
    samples.reserve(stroke.getSize());
    Pelm::Point point;
    // at() returns false past the last point. Points with a NaN or infinite coordinate are
    // dropped, so there can be fewer samples than points, and pressures are kept as given.
    for (unsigned long i = 0; stroke.at(i, point); ++i) {
        const double x = point.x.Get();
        const double y = point.y.Get();
        if (std::isfinite(x) && std::isfinite(y))
            samples.push_back({x, y, point.pressure.Get()});
    }
    return samples;
}

float pressureFactor(unsigned int pressure)
{
    // Values above INT_MAX are taken as wrapped negatives. Examples: pressure 512 gives 0.5, 2048
    // gives 2.0, and 0 gives 1.
    if (pressure == 0 || pressure > static_cast<unsigned int>(INT_MAX))
        return 1.0f;
    return static_cast<float>(pressure) / static_cast<float>(kUnitPressure);
}

bool isTap(const std::vector<InkSample>& samples)
{
    // One sample counts as a tap.
    if (samples.empty())
        return false;
    for (const InkSample& sample : samples)
        if (sample.x != samples.front().x || sample.y != samples.front().y)
            return false;
    return true;
}

QPolygonF pressureOutline(const std::vector<InkSample>& samples, float penWidth)
{
    QPolygonF outline;
    makePressureOutline(samples, penWidth, outline);
    return outline;
}

void makePressureOutline(const std::vector<InkSample>& samples, float penWidth, QPolygonF& outline)
{
    outline.clear();
    if (samples.empty())
        return;
    if (isTap(samples)) {
        // The tap's radius is the half width: pressure 512 with penWidth 4 gives a 16-corner
        // polygon of radius 2.
        addRoundPolygon(outline, samples.front(), pressureFactor(samples.front().pressure) * penWidth);
        return;
    }
    const std::size_t n = samples.size();
    // Reserved first: growing by resize() alone leaves room to spare, which
    // a kept outline would hold for good.
    outline.reserve(static_cast<int>(2 * n));
    // Sample k writes its two sides at k and 2n-1-k, so the polygon runs forward along one side
    // and back along the other. For n = 3 that is 0,1,2 and then 5,4,3.
    outline.resize(static_cast<int>(2 * n));
    for (std::size_t k = 0; k < n; ++k) {
        const InkSample& current = samples[k];
        // The first and last samples use themselves as their missing neighbour.
        const InkSample& previous = samples[k > 0 ? k - 1 : 0];
        const InkSample& next = samples[k + 1 < n ? k + 1 : k];

        // The first sample uses its outgoing direction. The others use half the absolute sum of
        // the incoming and outgoing angles. A straight line to the right gives theta 0.
        const float theta = k == 0
            ? directionAngle(current, next)
            : std::fabs(directionAngle(previous, current) + directionAngle(current, next)) * 0.5f;
        const float halfWidth = pressureFactor(current.pressure) * penWidth;
        // Which way the offsets point follows the direction previous -> next.
        const double signX = next.x - previous.x >= 0.0 ? -1.0 : 1.0;
        const double signY = next.y - previous.y >= 0.0 ? 1.0 : -1.0;

        const double across = signY * std::fabs(std::sin(theta)) * halfWidth;
        // Example: theta 0 while moving right gives across 0 and along -halfWidth, so the sides
        // are (x, y - hw) and (x, y + hw).
        const double along = signX * std::fabs(std::cos(theta)) * halfWidth;
        outline[static_cast<int>(k)] = QPointF(current.x + across, current.y + along);
        outline[static_cast<int>(2 * n - 1 - k)] = QPointF(current.x - across, current.y - along);
    }
}

QPainterPath polyline(const std::vector<InkSample>& samples, double dotRadius)
{
    QPainterPath path;
    makePolyline(samples, dotRadius, path);
    return path;
}

void makePolyline(const std::vector<InkSample>& samples, double dotRadius, QPainterPath& path)
{
    path.clear();
    if (samples.empty())
        return;
    const QPointF first(samples.front().x, samples.front().y);
    if (isTap(samples)) {
        addDot(path, first, dotRadius);
        return;
    }
    path.moveTo(first);
    QPointF last = first;
    for (const InkSample& sample : samples) {
        const QPointF point(sample.x, sample.y);
        // Consecutive equal points are skipped, so the path holds only segments of nonzero length.
        if (point.x() != last.x() || point.y() != last.y()) {
            path.lineTo(point);
            last = point;
        }
    }
}

StrokeShape::StrokeShape(const Pelm::Stroke& stroke, bool outline, float layerWidth,
                         double strokeWidth)
    : m_width(outline ? layerWidth : std::max(strokeWidth * 0.5, 0.5))
{
    std::vector<InkSample> samples = drawableSamples(stroke);
    if (!outline) {
        // The path is built here only to be measured; the scratch path is reused by the next
        // build.
        makePolyline(samples, m_width, scratchPath());
        m_rect = scratchPath().boundingRect();
        m_drawing = PolylineSamples{std::move(samples)};
    } else if (samples.size() > kMostSamplesOutlinedWhenPainted) {
        QPolygonF polygon = pressureOutline(samples, layerWidth);
        m_rect = polygon.boundingRect();
        m_drawing = std::move(polygon);
    } else {
        // Built in scratch only for its bounds; the shape keeps the samples and rebuilds the
        // outline at paint time.
        makePressureOutline(samples, layerWidth, scratchPolygon());
        m_rect = scratchPolygon().boundingRect();
        m_drawing = OutlineSamples{std::move(samples)};
    }
}

QPolygonF StrokeShape::outline() const
{
    // A kept polygon is copied out; otherwise the outline is rebuilt from the samples with the
    // stored layer width.
    if (const auto* kept = std::get_if<QPolygonF>(&m_drawing))
        return *kept;
    if (const auto* made = std::get_if<OutlineSamples>(&m_drawing))
        return pressureOutline(made->samples, static_cast<float>(m_width));
    return QPolygonF();
}

void StrokeShape::paint(QPainter& painter, const PaintFormat& pen, bool strokePen) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (isOutline())
        paintOutline(painter, pen.penColor());
    else
        paintPolyline(painter, pen, strokePen);
}

void StrokeShape::paintOutline(QPainter& painter, const QColor& color) const
{
    // The same colour as the fill, as a 0.2-device-pixel cosmetic edge around it.
    QPen pen(color, kOutlinePenWidth, Qt::SolidLine, Qt::RoundCap);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QBrush(color));
    if (const auto* kept = std::get_if<QPolygonF>(&m_drawing)) {
        painter.drawPolygon(*kept, Qt::WindingFill);
        return;
    }
    QPolygonF& outline = scratchPolygon();
    // The kept-polygon case returned above and paint() calls this only for outlines, so the
    // drawing holds OutlineSamples here.
    makePressureOutline(std::get<OutlineSamples>(m_drawing).samples, static_cast<float>(m_width), outline);
    painter.drawPolygon(outline, Qt::WindingFill);
}

void StrokeShape::paintPolyline(QPainter& painter, const PaintFormat& format, bool strokePen) const
{
    QPen pen;
    // With strokePen the pen is not cosmetic, so its width scales with the painter's transform.
    // The width is truncated to an int: 2.7 becomes 2.
    if (strokePen) {
        pen = QPen(format.penColor());
        pen.setWidth(static_cast<int>(format.width()));
    } else {
        pen = QPen(format.penColor(), static_cast<int>(format.width()), Qt::SolidLine, Qt::RoundCap);
        pen.setCosmetic(true);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath& path = scratchPath();
    // paint() reaches this only when the drawing is not an outline, so it holds PolylineSamples.
    makePolyline(std::get<PolylineSamples>(m_drawing).samples, m_width, path);
    painter.drawPath(path);
}

QRectF paintedArea(const QRectF& drawing, double strokeWidth, double layerWidth)
{
    if (drawing.isNull())
        return QRectF();
    // Example: stroke width 2 and layer width 4 give a margin of 3, so a 10x10 drawing claims
    // 16x16.
    const double margin = std::max(strokeWidth, layerWidth) * 0.5 + kAreaMargin;
    return drawing.adjusted(-margin, -margin, margin, margin);
}
