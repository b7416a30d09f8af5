// The geometry of a stroke: pressure outline and polyline.

#include "PaintFormat.h"
#include "Stroke.h"
#include "StrokeDrawing.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The width handed to pressureOutline and StrokeShape; an outline's half-width is the pressure
// factor times this.
constexpr float kPen = 3.0f;

// Three samples 10 apart along y 50, all with the same pressure, so the outline's edges are flat.
std::vector<InkSample> horizontalStroke(unsigned int pressure)
{
    return {{10, 50, pressure}, {20, 50, pressure}, {30, 50, pressure}};
}

} // namespace

class StrokeDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void pressureSetsTheHalfWidth_data()
    {
        QTest::addColumn<unsigned int>("pressure");
        QTest::addColumn<float>("factor");
        // The factor is pressure / 1024: 512 gives 0.5, 60000 gives 58.59375, and 0x7FFFFFFF /
        // 1024, just under 2097152, becomes 2097152 as a float. Zero, and 0xFFFF8000 (negative as
        // a signed value), fall back to 1.
        QTest::newRow("no pressure: the pen's width") << 0u << 1.0f;
        QTest::newRow("half") << 512u << 0.5f;
        QTest::newRow("unit") << 1024u << 1.0f;
        QTest::newRow("double") << 2048u << 2.0f;
        QTest::newRow("far above the unit, not capped") << 60000u << 58.59375f;
        QTest::newRow("largest positive") << 0x7FFFFFFFu << 2097152.0f;
        QTest::newRow("wrapped negative counts as none") << 0xFFFF8000u << 1.0f;
    }

    void pressureSetsTheHalfWidth()
    {
        QFETCH(unsigned int, pressure);
        QFETCH(float, factor);
        QCOMPARE(pressureFactor(pressure), factor);

        // Left to right the outline runs at (x, y - w) in front and (x, y + w) behind.
        const QPolygonF outline = pressureOutline(horizontalStroke(pressure), kPen);
        // Three front points and then three back points in reverse order, so outline[k] pairs with
        // outline[5 - k].
        QCOMPARE(outline.size(), 6);
        // For example, pressure 2048 gives w = 2 * 3 = 6: the front runs along y 44 and the back
        // along y 56.
        const double w = factor * kPen;
        for (int k = 0; k < 3; ++k) {
            const double x = 10.0 + 10 * k;
            QCOMPARE(outline[k], QPointF(x, 50 - w));
            QCOMPARE(outline[5 - k], QPointF(x, 50 + w));
        }
    }

    void outlineSurroundsAStrokeGoingAnyWay_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("right") << 10.0 << 0.0;
        QTest::newRow("left") << -10.0 << 0.0;
        QTest::newRow("down") << 0.0 << 10.0;
        QTest::newRow("up") << 0.0 << -10.0;
    }

    // Every sample lies between its two outline points, a pen width apart.
    void outlineSurroundsAStrokeGoingAnyWay()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        std::vector<InkSample> samples;
        for (int k = 0; k < 4; ++k)
            samples.push_back({100 + k * dx, 100 + k * dy, 0u});
        const QPolygonF outline = pressureOutline(samples, kPen);
        // Only the inner samples 1 and 2 are checked; with four samples there are eight outline
        // points, so sample k pairs outline[k] with outline[7 - k]. Pressure 0 gives factor 1, so
        // the two points lie 2 * 3 = 6 apart.
        for (int k = 1; k < 3; ++k) {
            const QPointF front = outline[k];
            const QPointF back = outline[7 - k];
            const QPointF middle = (front + back) / 2;
            QCOMPARE(middle, QPointF(samples[k].x, samples[k].y));
            QCOMPARE(QLineF(front, back).length(), 2.0 * kPen);
        }
    }

    void aTapIsADot_data()
    {
        QTest::addColumn<int>("samples");
        QTest::newRow("one point") << 1;
        QTest::newRow("one spot, several samples") << 3;
    }

    void aTapIsADot()
    {
        QFETCH(int, samples);
        const std::vector<InkSample> tap(samples, InkSample{40, 60, 2048u});
        // Pressure 2048 gives factor 2, so every corner of the dot lies 2 * 3 = 6 from the tap.
        const QPolygonF dot = pressureOutline(tap, kPen);
        QVERIFY(dot.size() >= 8);
        for (const QPointF& corner : dot)
            QCOMPARE(QLineF(corner, QPointF(40, 60)).length(), 2.0 * kPen);

        const QPainterPath line = polyline(tap, 1.5);
        QVERIFY(!line.isEmpty());
        QVERIFY(line.boundingRect().contains(QPointF(40, 60)));
        // A positive width means the polyline makes a visible dot, not a zero-length path that
        // draws nothing.
        QVERIFY(line.boundingRect().width() > 0);
    }

    // Tap shapes keep no path of their own and paint through one the thread
    // reuses: each must still draw its own dot, in its place and size,
    // exactly as its polyline draws.
    void tapShapesDrawTheirOwnDots()
    {
        struct Tap {
            double x;
            double y;
            double penWidth;
        };
        // The pen widths vary so that a reused path left over from one tap would show as a wrong
        // dot at the next tap's place or size.
        const Tap taps[] = {{20.25, 30.5, 6.0}, {70.5, 25.75, 11.0}, {45.0, 75.0, 0.4}, {80.0, 80.0, 3.0}};
        PaintFormat pen;
        pen.setPenColor(Qt::darkBlue);
        pen.setWidth(2);
        QPen plainPen(pen.penColor());
        plainPen.setWidth(2);

        QImage drawn(100, 100, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        // Both images start the same white, so any pixel that differs comes from the shapes
        // painting something other than the expected dots.
        QImage expected = drawn;
        QPainter shapes(&drawn);
        QPainter dots(&expected);
        dots.setRenderHint(QPainter::Antialiasing, true);
        dots.setPen(plainPen);
        for (const Tap& tap : taps) {
            Pelm::Stroke stroke;
            stroke.addElement(Pelm::Point(tap.x, tap.y, 0, 0, 0, 0, 0ul));
            const StrokeShape shape(stroke, false, kPen, tap.penWidth);
            // The half-width is at least 0.5: width 0.4 gives 0.2, raised to 0.5, while 6 gives 3
            // and 11 gives 5.5.
            const QPainterPath dot = polyline(drawableSamples(stroke), std::max(tap.penWidth / 2, 0.5));
            QCOMPARE(shape.rect(), dot.boundingRect());
            shape.paint(shapes, pen, true);
            dots.drawPath(dot);
        }
        shapes.end();
        dots.end();
        // (45, 75) is the thinnest tap; ink there shows the images compared are not both blank.
        QVERIFY(drawn.pixel(45, 75) != qRgb(255, 255, 255));
        QCOMPARE(drawn, expected);
    }

    void shapesDrawTheirOwnGeometry_data()
    {
        QTest::addColumn<bool>("outline");
        QTest::newRow("pressure outlines") << true;
        QTest::newRow("polylines") << false;
    }

    // Short strokes keep only their samples and make their outline or path
    // through a polygon and a path the thread reuses: strokes painted one
    // after the other, short and long, must each draw exactly the geometry
    // made from their own samples.
    void shapesDrawTheirOwnGeometry()
    {
        QFETCH(bool, outline);
        // Short strokes of one, two, three and four samples, one starting with a repeated point,
        // with different pressures.
        std::vector<std::vector<InkSample>> strokes = {
            {{10, 10, 512u}, {40, 12, 2048u}, {70, 30, 1024u}},
            {{50, 50, 3000u}},
            {{20, 80, 0u}, {20, 80, 0u}, {60, 85, 700u}, {90, 60, 1500u}},
            {{85, 15, 900u}, {85, 40, 900u}},
        };
        // One long enough to keep its outline.
        std::vector<InkSample> zigzag;
        for (int i = 0; i < 12; ++i)
            zigzag.push_back({5.0 + 7 * i, 92.0 - 5 * (i % 2), 600u + 100u * i});
        strokes.push_back(zigzag);
        PaintFormat pen;
        pen.setPenColor(Qt::darkGreen);
        pen.setWidth(3);

        QImage drawn(100, 100, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QImage expected = drawn;
        QPainter shapes(&drawn);
        QPainter geometry(&expected);
        geometry.setRenderHint(QPainter::Antialiasing, true);
        // Outlines are filled with a hairline edge of 0.2; polylines are drawn as 3-wide
        // round-capped lines without a brush. The pen is cosmetic, so its width is in device
        // pixels.
        QPen line(pen.penColor(), outline ? 0.2 : 3, Qt::SolidLine, Qt::RoundCap);
        line.setCosmetic(true);
        geometry.setPen(line);
        geometry.setBrush(outline ? QBrush(pen.penColor()) : QBrush(Qt::NoBrush));
        for (const std::vector<InkSample>& samples : strokes) {
            Pelm::Stroke stroke;
            for (const InkSample& sample : samples)
                stroke.addElement(Pelm::Point(sample.x, sample.y, 0, sample.pressure, 0, 0, 0ul));
            // Each shape is built from its stroke alone and painted right away, so geometry left
            // over from the stroke before would show in the comparison.
            const StrokeShape shape(stroke, outline, kPen, pen.width());
            if (outline) {
                const QPolygonF polygon = pressureOutline(samples, kPen);
                QCOMPARE(shape.outline(), polygon);
                QCOMPARE(shape.rect(), polygon.boundingRect());
                geometry.drawPolygon(polygon, Qt::WindingFill);
            } else {
                const QPainterPath path = polyline(samples, pen.width() / 2);
                QCOMPARE(shape.rect(), path.boundingRect());
                geometry.drawPath(path);
            }
            shape.paint(shapes, pen, false);
        }
        shapes.end();
        geometry.end();
        // (50, 50) is the single-sample stroke at pressure 3000, so ink there proves something was
        // painted.
        QVERIFY(drawn.pixel(50, 50) != qRgb(255, 255, 255));
        QCOMPARE(drawn, expected);
    }

    void nothingToDrawGivesNothing()
    {
        // No samples give an empty polygon and an empty path, not a dot at the origin.
        QVERIFY(pressureOutline({}, kPen).isEmpty());
        QVERIFY(polyline({}, 1.5).isEmpty());
    }

    void onlyFinitePointsAreDrawn()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        Pelm::Stroke stroke;
        stroke.addElement(Pelm::Point(1, 2, 0, 0, 0, 0, 0ul));
        stroke.addElement(Pelm::Point(nan, 2, 0, 0, 0, 0, 0ul));
        stroke.addElement(Pelm::Point(3, inf, 0, 0, 0, 0, 0ul));
        // The fourth argument is the pressure, as in shapesDrawTheirOwnGeometry, so this sample
        // carries pressure 7.
        stroke.addElement(Pelm::Point(5, 6, 0, 7, 0, 0, 0ul));

        const std::vector<InkSample> samples = drawableSamples(stroke);
        // Samples with a NaN or infinite coordinate are dropped: of four points only (1, 2) and
        // (5, 6) remain, in their order.
        QCOMPARE(samples.size(), std::size_t(2));
        QCOMPARE(samples[1].x, 5.0);
        QCOMPARE(samples[1].pressure, 7u);
    }

    void polylineSkipsRepeatedPoints()
    {
        const QPainterPath line = polyline({{0, 0, 0u}, {0, 0, 0u}, {5, 0, 0u}, {5, 0, 0u}, {5, 5, 0u}}, 1.5);
        // Of five samples only three distinct ones are left in sequence: a move to (0, 0) and
        // lines to (5, 0) and (5, 5).
        QCOMPARE(line.elementCount(), 3);
        QCOMPARE(QPointF(line.elementAt(2)), QPointF(5, 5));
    }
};

QTEST_GUILESS_MAIN(StrokeDrawingTest)
#include "tst_strokedrawing.moc"
