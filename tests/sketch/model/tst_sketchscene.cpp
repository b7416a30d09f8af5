// How a sketch looks: scenes rendered offscreen and checked at the points
// where strokes lie.

#include "DocumentGraphicModel.h"
#include "BackgroundLayerPath.h"
#include "GraphicsInkPathItem.h"
#include "GraphicsItemsGroup.h"
#include "PaintFormat.h"
#include "SketchTestSupport.h"

#include <QtTest>

#include <memory>

using namespace sketchtest;

namespace {

// The paper centred on the origin, 800 wide and 600 high. Most renderings below cover exactly this
// rectangle, so every checked point is a scene coordinate on the unturned paper.
const QRectF kPaper(-400, -300, 800, 600);

// Layer 0: a horizontal stroke from x -300 to 300 at y -200 whose pressure
// rises from 256 to 4096. Layer 1: a vertical bar at x 100 from y 0 to 200.
// Layer 2: a pen tap at (-200, 150), a stroke without points, and a stroke at
// y 250 from x 200 to 350 whose pressure arrived as a wrapped negative value.
SketchSpec fixtureSketch()
{
    // 61 samples 10 apart, so the pressure at x is 256 + 64 * (x + 300) / 10: 576 at x -250, 3776
    // at x 250, 4096 at the right end.
    StrokeSpec ramp;
    for (int i = 0; i <= 60; ++i)
        ramp.push_back({-300.0 + 10 * i, -200.0, 256u + 64u * i});
    // 21 samples at constant pressure 1024; the bar's middle, (100, 100), is the point the tests
    // probe.
    StrokeSpec bar;
    for (int i = 0; i <= 20; ++i)
        bar.push_back({100.0, 10.0 * i, 1024u});
    // 16 samples from x 200 to 350. 0xFFFF8000 is -32768 when read as a signed 32-bit value.
    StrokeSpec wrapped;
    for (int i = 0; i <= 15; ++i)
        wrapped.push_back({200.0 + 10 * i, 250.0, 0xFFFF8000u});
    // Layer 2 keeps this order: the tap is stroke 0, the empty stroke is stroke 1 (used by
    // strokeWithoutPointsClaimsNoArea), the wrapped stroke is stroke 2.
    return {{ramp}, {bar}, {{{-200.0, 150.0, 0u}}, {}, wrapped}};
}

// Only the outline variant is given kPaper as a third argument; the polyline variant is built from
// the document and the default pen alone.
std::unique_ptr<DocumentGraphicModel> fixtureScene(bool outline)
{
    Pelm::Document document = makeDocument(fixtureSketch());
    auto scene = outline ? std::make_unique<DocumentGraphicModel>(document, PaintFormat(), kPaper)
                         : std::make_unique<DocumentGraphicModel>(document, PaintFormat());
    scene->showBackground(true, false);
    return scene;
}

// Layer and stroke indexes are not checked, so they must exist in the fixture; qgraphicsitem_cast
// gives null if the item is not a GraphicsInkPathItem.
GraphicsInkPathItem* strokeItem(DocumentGraphicModel& scene, int layer, int stroke)
{
    return qgraphicsitem_cast<GraphicsInkPathItem*>(scene.layerGroups()[layer]->strokes()[stroke]);
}

// A default format with only the colour changed, so a layer drawn with it can be told apart by
// colour.
PaintFormat pen(const QColor& color)
{
    PaintFormat format;
    format.setPenColor(color);
    return format;
}

} // namespace

class SketchSceneTest : public QObject {
    Q_OBJECT

private:
    // A member, so it is built with the test object and lives through every slot.
    SketchEnvironment environment;

private slots:
    // Both rows run the same checks, once for each way of drawing strokes.
    void inkLiesOnThePaperInTheConfiguredPen_data()
    {
        QTest::addColumn<bool>("outline");
        QTest::newRow("pressure outline") << true;
        QTest::newRow("polyline") << false;
    }

    void inkLiesOnThePaperInTheConfiguredPen()
    {
        QFETCH(bool, outline);
        auto scene = fixtureScene(outline);
        const Rendering picture(*scene, kPaper);

        // Both points are paper, away from every stroke, so they show the paper is drawn where no
        // ink lies.
        QVERIFY(picture.isPaper(-350, 250));
        QVERIFY(picture.isPaper(-380, -280));
        QVERIFY(picture.isColour(0, -200, configuredInk()));
        QVERIFY(picture.isColour(100, 100, configuredInk()));
        // A pen tap stays visible as a dot.
        QVERIFY(picture.isColour(-200, 150, configuredInk()));
        // A wrapped pressure draws a stroke of the pen's width, not a sheet of ink.
        QVERIFY(picture.isColour(275, 250, configuredInk()));
        // Points 20 units above and below the wrapped stroke stay paper; a pressure read as a huge
        // unsigned value would spread ink far over them.
        QVERIFY(picture.isPaper(275, 230));
        QVERIFY(picture.isPaper(275, 270));
    }

    void outlineThickensWithPressure()
    {
        auto scene = fixtureScene(true);
        const Rendering picture(*scene, kPaper);

        // At x -250 the ramp's pressure is 576 and at x 250 it is 3776, about 6.5 times as much,
        // so asking for three times leaves room for pixel rounding.
        const int light = picture.inkHeight(-250, -200, 30, configuredInk());
        const int heavy = picture.inkHeight(250, -200, 30, configuredInk());
        // Without a light height of at least 1, the threefold check would pass on two empty
        // measurements (0 >= 3 * 0).
        QVERIFY2(light >= 1, qPrintable(QString::number(light)));
        QVERIFY2(heavy >= 3 * light, qPrintable(QStringLiteral("%1 %2").arg(light).arg(heavy)));
        // Capped: four times the pen's width on either side at most.
        QVERIFY2(heavy <= 2 * 4 * 3 + 3, qPrintable(QString::number(heavy)));
    }

    void hiddenLayerIsNotDrawn()
    {
        auto scene = fixtureScene(true);
        // Layer 1 holds only the bar; the ramp on layer 0 at (0, -200) must still be drawn, so
        // exactly the one layer is hidden.
        QVERIFY(scene->setLayerPaintMode(1, false));
        const Rendering picture(*scene, kPaper);

        QVERIFY(picture.isPaper(100, 100));
        QVERIFY(picture.isColour(0, -200, configuredInk()));
    }

    void paintRotationTurnsTheInkByNinetyDegrees()
    {
        auto scene = fixtureScene(true);
        scene->setPaintRotation(90);
        const Rendering picture(*scene, kPaper);

        // (x, y) is drawn at (-y, x).
        QVERIFY(picture.isColour(-100, 100, configuredInk()));
        // The ramp's middle (0, -200) lands at (200, 0).
        QVERIFY(picture.isColour(200, 0, configuredInk()));
        // The ramp sample (-250, -200) lands at (200, -250).
        QVERIFY(picture.isColour(200, -250, configuredInk()));
        // Where the bar and the ramp lay before the turn there is now only paper.
        QVERIFY(picture.isPaper(100, 100));
        QVERIFY(picture.isPaper(0, -200));
    }

    // The paper turns with the ink. The scene rectangle holds the turned
    // page and all the ink, ink off the paper too, which its strokes claim
    // so that a view scrolled there draws it.
    void paperTurnsWithTheInkAndTheSceneHoldsAllInk()
    {
        // 50 to 100 beyond the paper's left edge.
        Pelm::Document document = makeDocument({{{{-500, 0, 1024u}, {-450, 0, 1024u}}}});
        // The ink lies at x -500 to -450, outside kPaper's left edge at -400.
        DocumentGraphicModel scene(document, PaintFormat(), kPaper);
        scene.showBackground(true, true);
        // The scene rectangle is checked right after this call, which is expected to take in the
        // strokes' bounds.
        scene.updateStrokesRect();
        const QPointF offPaper(-475, 0);
        QVERIFY(scene.sceneRect().contains(offPaper));
        QVERIFY(scene.sceneRect().contains(kPaper));
        QVERIFY(strokeItem(scene, 0, 0)->sceneBoundingRect().contains(offPaper));

        // Turning by 90 maps (x, y) to (-y, x): (-475, 0) goes to (0, -475) and the 800 x 600
        // paper becomes 600 x 800.
        scene.setPaintRotation(90);
        const QPointF turned(0, -475);
        QVERIFY(scene.sceneRect().contains(turned));
        QVERIFY(scene.sceneRect().contains(QRectF(-300, -400, 600, 800)));
        QVERIFY(!scene.sceneRect().contains(offPaper));
        QVERIFY(strokeItem(scene, 0, 0)->sceneBoundingRect().contains(turned));
        // The sheet, 5 % beyond the paper, lies on its side.
        QCOMPARE(scene.paper()->sceneBoundingRect(), QRectF(-330, -440, 660, 880));
        // The whole scene rectangle is rendered, so the ink off the paper is in the picture too.
        const Rendering picture(scene, scene.sceneRect());
        QVERIFY(picture.isColour(turned.x(), turned.y(), configuredInk()));
        // y 390 lies outside the unturned paper (which ends at 300) but inside the turned one, so
        // paper here proves the sheet turned.
        QVERIFY(picture.isPaper(290, 390));
        QVERIFY(picture.isPaper(-290, -390));

        // Rotations add up (see the rows of pageIsTheBoxOfTheTurnedPaper), so -90 after 90 returns
        // to 0 and the sheet is the unturned 880 x 660 again.
        scene.setPaintRotation(-90);
        QCOMPARE(scene.paper()->sceneBoundingRect(), QRectF(-440, -330, 880, 660));
        QVERIFY(scene.sceneRect().contains(offPaper));
    }

    void pageIsTheBoxOfTheTurnedPaper_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSizeF>("page");
        // At 45 degrees both sides of the box are 800 * cos 45 + 600 * sin 45 = 1400 / sqrt 2,
        // about 989.95.
        const double diagonal = (800 + 600) / std::sqrt(2.0);
        // Steps are applied one after another; the rows show they add up and wrap by whole turns:
        // 270 + 90 gives 0 and 360 + 45 gives 45.
        QTest::newRow("unturned") << QList<int>{} << 0 << QSizeF(800, 600);
        QTest::newRow("45") << QList<int>{45} << 45 << QSizeF(diagonal, diagonal);
        QTest::newRow("90") << QList<int>{90} << 90 << QSizeF(600, 800);
        QTest::newRow("180") << QList<int>{90, 90} << 180 << QSizeF(800, 600);
        QTest::newRow("-90") << QList<int>{-90} << -90 << QSizeF(600, 800);
        QTest::newRow("a whole turn") << QList<int>{270, 90} << 0 << QSizeF(800, 600);
        QTest::newRow("more than a turn") << QList<int>{360, 45} << 45 << QSizeF(diagonal, diagonal);
    }

    void pageIsTheBoxOfTheTurnedPaper()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, rotation);
        QFETCH(QSizeF, page);
        auto scene = fixtureScene(true);
        for (int step : steps)
            scene->setPaintRotation(step);
        QCOMPARE(scene->paintRotation(), rotation);
        QCOMPARE(strokeItem(*scene, 0, 0)->paintRotation(), rotation);
        // The page is the turned paper's box centred on the origin, while the paper rectangle
        // below stays the unturned kPaper.
        QCOMPARE(scene->pageRectangle(), QRectF(QPointF(-page.width() / 2, -page.height() / 2), page));
        QCOMPARE(scene->paperRectangle(), kPaper);
    }

    // The mode chooses between the layer's pen (blue here) and the stroke's own pen (green here).
    void penFollowsTheDrawMode_data()
    {
        QTest::addColumn<bool>("outline");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("expected");
        for (bool outline : {true, false}) {
            const char* kind = outline ? "outline" : "polyline";
            QTest::addRow("%s, layer pen", kind) << outline << int(GraphicsItemsGroup::LayerPenMode)
                                                 << QColor(Qt::blue);
            QTest::addRow("%s, stroke pen", kind) << outline << int(GraphicsItemsGroup::StrokePenMode)
                                                  << QColor(Qt::green);
        }
    }

    void penFollowsTheDrawMode()
    {
        QFETCH(bool, outline);
        QFETCH(int, mode);
        QFETCH(QColor, expected);
        auto scene = fixtureScene(outline);
        // Layer 1 gets blue, then its only stroke, the bar, gets green; the draw mode decides
        // which colour shows at (100, 100).
        QVERIFY(scene->ShowLayer(1, pen(Qt::blue)));
        strokeItem(*scene, 1, 0)->setPenColor(Qt::green);
        scene->layerGroups()[1]->setDrawMode(GraphicsItemsGroup::DrawStrokeMode(mode));
        const Rendering picture(*scene, kPaper);

        QVERIFY(picture.isColour(100, 100, expected));
        // Layer 0 is untouched and keeps the configured ink.
        QVERIFY(picture.isColour(0, -200, configuredInk()));
    }

    void withoutPaperTheGroundStaysClear()
    {
        auto scene = fixtureScene(true);
        scene->showBackground(false, false);
        const Rendering picture(*scene, kPaper);

        // With the background off, a spot that showed paper before is now empty, not
        // paper-coloured.
        QVERIFY(picture.isEmpty(-350, 250));
        QVERIFY(picture.isColour(0, -200, configuredInk()));
    }

    void boundsCoverTheWholeOutline()
    {
        auto scene = fixtureScene(true);
        GraphicsInkPathItem* ramp = strokeItem(*scene, 0, 0);
        const QRectF outline = ramp->outlinePolygon().boundingRect();
        // The heavy end reaches well beyond the stroke's own points.
        QVERIFY(outline.top() < -210);
        // The item's bounds must hold the full outline, not only the samples, or the heavy end
        // could be left undrawn.
        QVERIFY(ramp->boundingRect().contains(outline));

        // The turn is given to the one item; its bounds must then hold the outline turned the same
        // way.
        ramp->addPaintRotation(90);
        QVERIFY(ramp->boundingRect().contains(QTransform().rotate(90).mapRect(outline)));
    }

    void strokeWithoutPointsClaimsNoArea()
    {
        auto scene = fixtureScene(true);
        // Stroke 1 of layer 2 has no samples.
        QVERIFY(strokeItem(*scene, 2, 1)->boundingRect().isEmpty());
    }

    void shiftIsPaintedInWholeUnits()
    {
        auto scene = fixtureScene(true);
        GraphicsInkPathItem* bar = strokeItem(*scene, 1, 0);
        QImage image(10, 10, QImage::Format_ARGB32);
        QPainter painter(&image);
        // Without a shift the painter is left as it is and false comes back.
        QVERIFY(!bar->adjustPainter(&painter));

        scene->setPaintShift(10.9f, -3.7f);
        QVERIFY(bar->adjustPainter(&painter));
        // Both parts are cut toward zero, not rounded: 10.9 gives 10 and -3.7 gives -3, where
        // rounding would give 11 and -4.
        QCOMPARE(painter.transform(), QTransform::fromTranslate(10, -3));
    }
};

QTEST_MAIN(SketchSceneTest)
#include "tst_sketchscene.moc"
