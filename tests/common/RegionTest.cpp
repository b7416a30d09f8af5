/*
 * Tests the region tree in which a Document holds Layers, a Layer holds Strokes and a Stroke holds
 * Points, each level keeping a binding rectangle that grows as elements are added. Helpers build
 * strokes and layers from lists and compare corners exactly. The tests cover the rectangle's
 * growth rule, bounds-checked access, insert and erase, traversal with forEach and RegionIterator,
 * shift and rotate at every level, and deep copies. They also cover strokes whose points sit in
 * shared PointBlocks via copyIn, and clearing a stroke back to its fresh state.
 */
#include "Document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace Pelm;

namespace {

// Only x, y and pressure are set, so a corner's pressure shows whether it was copied from a given
// point or rebuilt.
Point at(double x, double y, unsigned pressure = 0) { return Point(x, y, 0, pressure, 0, 0, 0); }

Stroke strokeOf(std::initializer_list<Point> points)
{
    Stroke s;
    for (const Point& p : points)
        s.addElement(p);
    return s;
}

Layer layerOf(std::initializer_list<Stroke> strokes, const std::string& tag = "")
{
    Layer l;
    for (const Stroke& s : strokes)
        l.addElement(s);
    // The tag is stored under "tag" only when one is given, so layers can be told apart after
    // insert, erase and copy.
    if (!tag.empty())
        l.annotations["tag"] = tag;
    return l;
}

// The comparisons are exact because every rectangle in these tests is built from whole numbers,
// apart from a signed zero.
void expectCorners(const BindingRectangle& r, double x1, double y1, double x2, double y2)
{
    EXPECT_EQ(r.topLeft.Get().x.Get(), x1);
    EXPECT_EQ(r.topLeft.Get().y.Get(), y1);
    EXPECT_EQ(r.bottomRight.Get().x.Get(), x2);
    EXPECT_EQ(r.bottomRight.Get().y.Get(), y2);
}

// Records visits and stops at a chosen element.
class CountingVisitor : public RegionVisitor<Point> {
public:
    explicit CountingVisitor(int stopAt) : stopAt(stopAt) {}
    // Returns false on the stopAt-th call, which ends forEach. With stopAt 0 the count, which is 1
    // after the first visit, never matches, so every element is visited.
    bool visit(Point&) override { return ++visits != stopAt; }
    int visits = 0;
    int stopAt;
};

} // namespace

TEST(Region, RectangleGrowthRule)
{
    Stroke s;
    s.addElement(Point(0, 0, 0, 700, 1, 2, 3));
    // The first point lends both corners whole.
    EXPECT_EQ(s.getBindingRectangle().topLeft.Get().pressure.Get(), 700u);
    EXPECT_EQ(s.getBindingRectangle().bottomRight.Get().timestamp.Get(), 3ul);

    // (5,-3) lowers the top to -3 and pushes the right side to 5, giving (0,-3) to (5,0). The
    // top-left is then rebuilt and its pressure drops to 0, even though its x still comes from the
    // first point.
    s.addElement(at(5, -3));
    expectCorners(s.getBindingRectangle(), 0, -3, 5, 0);
    EXPECT_EQ(s.getBindingRectangle().topLeft.Get().pressure.Get(), 0u);

    // A point on a corner coordinate changes nothing (strict comparisons).
    Stroke t = strokeOf({Point(1, 1, 0, 9, 0, 0, 0), at(3, 3)});
    // (1,2) lies on the left edge of (1,1) to (3,3), so neither corner changes and the top-left
    // keeps pressure 9.
    t.addElement(at(1, 2));
    EXPECT_EQ(t.getBindingRectangle().topLeft.Get().pressure.Get(), 9u);

    // Adding at the head follows the same rule and order.
    t.addElementAtHead(at(-1, 5));
    // The head point (-1,5) widens the box to the left and downward, giving (-1,1) to (3,5); at(0)
    // then returns that head point.
    expectCorners(t.getBindingRectangle(), -1, 1, 3, 5);
    Point first;
    ASSERT_TRUE(t.at(0, first));
    EXPECT_EQ(first.x.Get(), -1);
}

TEST(Region, AddingToANestedStrokeChangesOnlyThatStroke)
{
    Layer layer = layerOf({strokeOf({at(0, 0), at(1, 1)})});
    layer.getTail().addElement(at(50, 50));
    // The stroke grows to (50,50) through getTail, but the layer keeps (0,0) to (1,1): a
    // container's rectangle does not follow a child changed in place.
    expectCorners(layer.getTail().getBindingRectangle(), 0, 0, 50, 50);
    expectCorners(layer.getBindingRectangle(), 0, 0, 1, 1);
}

TEST(Region, BoundsChecks)
{
    Document doc;
    Layer out;
    Layer* ptr = nullptr;
    // Out-of-range access returns false on an empty document. insertBefore refuses index 1 there,
    // but accepts an index equal to the size as an append and 0 as a prepend.
    EXPECT_FALSE(doc.at(0, out));
    EXPECT_FALSE(doc.at(0, &ptr));
    EXPECT_FALSE(doc.eraseAt(0));
    EXPECT_FALSE(doc.insertBefore(1, Layer()));
    EXPECT_TRUE(doc.empty());

    doc.addElement(layerOf({strokeOf({at(0, 0)})}, "one"));
    EXPECT_FALSE(doc.at(doc.getSize(), out));
    EXPECT_FALSE(doc.eraseAt(doc.getSize()));
    EXPECT_TRUE(doc.insertBefore(doc.getSize(), layerOf({strokeOf({at(1, 1)})}, "two")));
    ASSERT_TRUE(doc.at(1, &ptr));
    EXPECT_EQ(ptr->annotations["tag"], "two");
    EXPECT_TRUE(doc.insertBefore(0, layerOf({strokeOf({at(2, 2)})}, "zero")));
    ASSERT_TRUE(doc.at(0, out));
    EXPECT_EQ(out.annotations["tag"], "zero");
    EXPECT_EQ(doc.getSize(), 3ul);
}

TEST(Region, InsertIntoEmptyDocumentCopiesTheLayerRectangle)
{
    Document doc;
    ASSERT_TRUE(doc.insertBefore(0, layerOf({strokeOf({at(4, 5), at(8, 9)})})));
    // Inserting into an empty document takes the layer's rectangle (4,5) to (8,9) as it is,
    // instead of joining it to the default box at the origin.
    expectCorners(doc.getBindingRectangle(), 4, 5, 8, 9);
}

TEST(Region, EraseKeepsEarlierExtent)
{
    Document doc;
    doc.addElement(layerOf({strokeOf({at(0, 0), at(10, 10)})}));
    doc.addElement(layerOf({strokeOf({at(100, 100), at(200, 200)})}));
    ASSERT_TRUE(doc.eraseAt(1));
    EXPECT_EQ(doc.getSize(), 1ul);
    // Erasing does not shrink the rectangle: with only the first layer left, the document still
    // spans up to (200,200).
    expectCorners(doc.getBindingRectangle(), 0, 0, 200, 200);
    EXPECT_FALSE(doc.calculateBindingRectangle());
}

TEST(Region, ForEachStopsWhenAVisitSaysSo)
{
    Stroke empty;
    CountingVisitor never(1);
    // An empty stroke makes no visits and counts as finished, so forEach returns true.
    EXPECT_TRUE(empty.forEach(never));
    EXPECT_EQ(never.visits, 0);

    Stroke s = strokeOf({at(0, 0), at(1, 1), at(2, 2)});
    CountingVisitor stopAtSecond(2);
    // forEach returns false as soon as a visit does, after exactly two of the three points here.
    EXPECT_FALSE(s.forEach(stopAtSecond));
    EXPECT_EQ(stopAtSecond.visits, 2);
    CountingVisitor all(0);
    EXPECT_TRUE(s.forEach(all));
    EXPECT_EQ(all.visits, 3);
}

TEST(Region, ShiftMovesEveryLevelAndRectangle)
{
    Document doc;
    doc.addElement(layerOf({strokeOf({at(0, 0), at(10, 20)}), strokeOf({at(-5, 3)})}));
    // shift moves points and rectangles at every level: (-5,3) becomes (95,2), and the layer box
    // (-5,0) to (10,20) becomes (95,-1) to (110,19).
    doc.shift(100, -1);

    Layer* layer = nullptr;
    ASSERT_TRUE(doc.at(0, &layer));
    Stroke second;
    ASSERT_TRUE(layer->at(1, second));
    Point p;
    ASSERT_TRUE(second.at(0, p));
    EXPECT_EQ(p.x.Get(), 95);
    EXPECT_EQ(p.y.Get(), 2);
    expectCorners(layer->getBindingRectangle(), 95, -1, 110, 19);
    expectCorners(doc.getBindingRectangle(), 95, -1, 110, 19);
    expectCorners(second.getBindingRectangle(), 95, 2, 95, 2);
}

TEST(Region, RotateTurnsEveryLevelAndZeroChangesNothing)
{
    Document doc;
    doc.addElement(layerOf({strokeOf({at(10, 0), at(0, 10)})}));
    // The copy taken before turning is checked at the end to show that rotation does not reach
    // through shared data.
    const Document before(doc);

    doc.rotate(0.0f);
    expectCorners(doc.getBindingRectangle(), 0, 0, 10, 10);

    // A quarter turn moves (10,0) to about (0,10) and (0,10) to about (-10,0), so the document box
    // reaches about -10 on the left.
    doc.rotate(Point::Pi / 2);
    Layer* layer = nullptr;
    ASSERT_TRUE(doc.at(0, &layer));
    Point p;
    ASSERT_TRUE(layer->getTail().at(0, p));
    EXPECT_NEAR(p.x.Get(), 0, 1e-4);
    EXPECT_NEAR(p.y.Get(), 10, 1e-4);
    const BindingRectangle& r = doc.getBindingRectangle();
    EXPECT_NEAR(r.topLeft.Get().x.Get(), -10, 1e-3);
    EXPECT_NEAR(r.bottomRight.Get().y.Get(), 10, 1e-3);
    // The saved copy is untouched.
    expectCorners(before.getBindingRectangle(), 0, 0, 10, 10);
}

TEST(Region, DocumentCopyIsDeep)
{
    Document source;
    source.addElement(layerOf({strokeOf({at(1, 1)})}, "ink"));
    source.annotations["tag"] = "sketch";
    source.loaded.Set(true);

    // Changing a point and a tag through the copy must leave the source at x 1 with tag "ink". The
    // copy itself keeps the source's loaded flag and annotations.
    Document copy(source);
    Layer* layer = nullptr;
    ASSERT_TRUE(copy.at(0, &layer));
    layer->getTail().shift(5, 5);
    layer->annotations["tag"] = "changed";

    Layer original;
    ASSERT_TRUE(source.at(0, original));
    Point p;
    ASSERT_TRUE(original.getTail().at(0, p));
    EXPECT_EQ(p.x.Get(), 1);
    EXPECT_EQ(original.annotations["tag"], "ink");
    EXPECT_TRUE(copy.loaded.Get());
    EXPECT_EQ(copy.annotations["tag"], "sketch");
}

TEST(RegionIterator, WalksAndStopsPastTheEnd)
{
    Stroke empty;
    RegionIterator<Point> none(empty);
    // An empty stroke gives a null current element from the start, and advance refuses to move.
    EXPECT_EQ(none.current(), nullptr);
    EXPECT_FALSE(none.advance());

    Stroke s = strokeOf({at(1, 0), at(2, 0)});
    RegionIterator<Point> it(s);
    ASSERT_NE(it.current(), nullptr);
    EXPECT_EQ(it.current()->x.Get(), 1);
    EXPECT_TRUE(it.advance());
    EXPECT_EQ(it.current()->x.Get(), 2);
    // advance returns true when it steps onto the past-the-end position, and false only once it is
    // already there.
    EXPECT_TRUE(it.advance());
    EXPECT_EQ(it.current(), nullptr);
    EXPECT_FALSE(it.advance());
}

TEST(Region, TakingAnElementOverFollowsTheSameRule)
{
    Layer copied, taken;
    for (Layer* layer : {&copied, &taken})
        layer->addElement(strokeOf({at(0, 0), at(2, 2)}));
    Stroke second = strokeOf({at(-4, 1), at(9, 3)});
    copied.addElement(second);
    // Taking the stroke by move grows the rectangle the same way as copying it: (0,0) to (2,2)
    // joined with (-4,1) to (9,3) gives (-4,0) to (9,3).
    taken.addElement(std::move(second));
    expectCorners(taken.getBindingRectangle(), -4, 0, 9, 3);
    expectCorners(copied.getBindingRectangle(), -4, 0, 9, 3);
    EXPECT_EQ(taken.getTail().getSize(), 2ul);
}

// Points reserved in blocks stay with every stroke that holds them, past the
// reader's own handle and past blocks filled up; copies go to the heap and
// outlive the blocks.
TEST(Region, PointsInBlocksLiveAsLongAsTheirStrokes)
{
    constexpr int count = 40;
    Stroke copy;
    Layer layer;
    {
        // The blocks hold room for three points, far fewer than the 40 this stroke ends with.
        auto blocks = std::make_shared<PointBlocks>(3 * sizeof(Point));
        Stroke stroke;
        stroke.copyIn(blocks, strokeOf({at(0, 0)}), 2);
        for (int i = 1; i < count; ++i)
            stroke.addElement(at(i, -i, static_cast<unsigned>(i)));
        // Dropping the test's handle leaves the strokes as the only holders of the blocks.
        blocks.reset();
        layer.addElement(std::move(stroke));
        Stroke* held = nullptr;
        ASSERT_TRUE(layer.at(0, &held));
        copy = *held;
    }
    Layer layerCopy = layer;
    // The original layer is replaced, so the layer copy and the stroke copy must carry their
    // points on their own.
    layer = Layer();
    for (int i = 0; i < count; ++i) {
        Point point;
        ASSERT_TRUE(copy.at(static_cast<unsigned long>(i), point));
        EXPECT_EQ(point.x.Get(), i);
        EXPECT_EQ(point.pressure.Get(), static_cast<unsigned>(i));
    }
    Stroke* copied = nullptr;
    ASSERT_TRUE(layerCopy.at(0, &copied));
    EXPECT_EQ(copied->getSize(), static_cast<unsigned long>(count));
    // x runs 0 to 39 and y runs 0 to -39, so the box is (0,-39) to (39,0).
    expectCorners(copied->getBindingRectangle(), 0, -(count - 1), count - 1, 0);
}

// A stroke gathered in room of its own is copied whole into room of the
// size asked for; the corner that still is its first point keeps every
// field, and a corner at -0.0 stays there (assignment would keep the 0.0 of
// a new rectangle). Cleared, the gathering stroke is as good as new.
TEST(Region, StrokeCopiedInIsExactAndClearedIsNew)
{
    const Point first(4, 5, 0, 300, -2, 7, 99);
    Stroke gathered = strokeOf({first, at(6, 8), at(5, 9)});
    Stroke negativeZero = strokeOf({at(1, 1), at(-0.0, -0.0)});
    Stroke keptZero;
    // With no blocks, copyIn still copies the rectangle exactly: the top-left came from
    // (-0.0,-0.0) when it undercut (1,1), and it keeps its sign bit.
    keptZero.copyIn(nullptr, negativeZero, 2);
    EXPECT_TRUE(std::signbit(keptZero.getBindingRectangle().topLeft.Get().x.Get()));
    EXPECT_TRUE(std::signbit(keptZero.getBindingRectangle().topLeft.Get().y.Get()));
    // clear resets the rectangle to a plain zero, whose sign bit is off.
    negativeZero.clear();
    EXPECT_FALSE(std::signbit(negativeZero.getBindingRectangle().topLeft.Get().x.Get()));

    auto blocks = std::make_shared<PointBlocks>(1024);
    // The copy is made once into the shared blocks and once with no blocks, and both must give the
    // same result.
    for (const std::shared_ptr<PointBlocks>& room : {blocks, std::shared_ptr<PointBlocks>()}) {
        Stroke kept;
        kept.copyIn(room, gathered, 10);
        ASSERT_EQ(kept.getSize(), 3ul);
        Point point;
        ASSERT_TRUE(kept.at(2, point));
        EXPECT_EQ(point.y.Get(), 9);
        const Point& topLeft = kept.getBindingRectangle().topLeft.Get();
        EXPECT_EQ(topLeft.pressure.Get(), 300u);
        EXPECT_EQ(topLeft.tiltY.Get(), 7);
        EXPECT_EQ(topLeft.timestamp.Get(), 99ul);
        expectCorners(kept.getBindingRectangle(), 4, 5, 6, 9);
        // The bottom-right (6,9) takes its x and y from two different points, so it is a rebuilt
        // corner with pressure 0.
        EXPECT_EQ(kept.getBindingRectangle().bottomRight.Get().pressure.Get(), 0u);
    }

    gathered.clear();
    EXPECT_TRUE(gathered.empty());
    expectCorners(gathered.getBindingRectangle(), 0, 0, 0, 0);
    gathered.addElement(at(-3, 2, 5));
    // After clear, the next point sets both corners whole again, so the bottom-right carries
    // pressure 5.
    expectCorners(gathered.getBindingRectangle(), -3, 2, -3, 2);
    EXPECT_EQ(gathered.getBindingRectangle().bottomRight.Get().pressure.Get(), 5u);
}
