/*
 * Builds and keeps the scene of one sketch: a group item per layer holding the stroke items,
 * stacked by z value, with an optional paper sheet below them. A scene is filled either at once by
 * initialize(), which reads the document through InkDrawing, or piece by piece through
 * appendLayerGroup(), appendStroke() and finishBuilding(). Layers can be taken out into a
 * LayerGroupContainer, put back, shown or hidden. The scene's shift and turn are kept in m_shift
 * and m_rotation and pushed onto every stroke, so strokes put back by InsertLayer are brought to
 * the same state; the paper and the scene rectangle follow the turn.
 */
#include "DocumentGraphicModel.h"

#include "AngleUnits.h"
#include "BackgroundLayerPath.h"
#include "Document.h"
#include "GraphicsInkPathItem.h"
#include "GraphicsItemsGroup.h"
#include "InkDrawing.h"
#include "LayerGroupContainer.h"
#include "PaperRectangle.h"
#include "UserPrompt.h"

#include <QCoreApplication>
#include <utility>
#include <QThread>

namespace {

// Layer i of a freshly built scene lies at 1 + 100 i.
constexpr double kFirstLayerZ = 1.0;
// With a step of 100 a layer inserted between two neighbours takes their midpoint, so layers at 1
// and 101 leave room for one at 51.
constexpr double kLayerZStep = 100.0;
// The paper sheet reaches this far beyond the paper on every side.
constexpr double kSheetMargin = 0.05;

// Runs before the QGraphicsScene base is built: Qt's graphics-view globals
// are unguarded, so a scene anywhere but on the GUI thread corrupts memory.
QObject* parentOnGuiThread()
{
    if (!onGuiThread())
        qFatal("DocumentGraphicModel: a scene must be made on the GUI thread");
    // The base scene gets no QObject parent; the thread check is the only work done here.
    return nullptr;
}

// The sheet keeps the paper's centre: paper (-100, -50, 200 x 100) gives (-110, -55, 220 x 110).
QRectF grownSheet(const QRectF& paper)
{
    return QRectF(paper.x() - kSheetMargin * paper.width(), paper.y() - kSheetMargin * paper.height(),
                  (1.0 + 2 * kSheetMargin) * paper.width(),
                  (1.0 + 2 * kSheetMargin) * paper.height());
}

} // namespace

DocumentGraphicModel::DocumentGraphicModel(Pelm::Document& document, const PaintFormat& format,
                                           const QRectF& paper)
    : DocumentGraphicModel(format, true, paper)
{
    initialize(document);
}

DocumentGraphicModel::DocumentGraphicModel(Pelm::Document& document, const PaintFormat& format)
    : DocumentGraphicModel(format, false, centredPaperRectangle())
{
    initialize(document);
}

// Items are looked up without a spatial index; the constructors that take a document fill the
// scene afterwards through initialize().
DocumentGraphicModel::DocumentGraphicModel(const PaintFormat& format, bool outline, const QRectF& paper)
    : QGraphicsScene(parentOnGuiThread()), m_format(format), m_outline(outline), m_paperRect(paper)
{
    setItemIndexMethod(NoIndex);
}

DocumentGraphicModel::~DocumentGraphicModel()
{
    // The thread check is skipped when no QCoreApplication exists.
    if (QCoreApplication::instance() && !onGuiThread())
        qFatal("DocumentGraphicModel: a scene must be destroyed on the GUI thread");
}

void DocumentGraphicModel::initialize(Pelm::Document& document)
{
    // Starts from no layers, so a second call replaces the layers rather than adding to them; the
    // paper, if shown, stays.
    removeLayerGroups();
    setItemIndexMethod(NoIndex);
    InkDrawing drawing(document, m_format, m_outline);
    std::vector<StrokeShape>& strokes = drawing.strokes();
    // next runs across all layers, as layerEnd(i) is the end of layer i in the one stroke list:
    // with ends 3 and 5, layer 0 gets strokes 0 to 2 and layer 1 gets 3 and 4.
    std::size_t next = 0;
    for (unsigned long i = 0; i < drawing.layerCount(); ++i) {
        GraphicsItemsGroup* group = appendLayerGroup();
        for (; next < drawing.layerEnd(i); ++next)
            appendStroke(group, std::move(strokes[next]));
    }
    finishBuilding(drawing.area());
}

GraphicsItemsGroup* DocumentGraphicModel::appendLayerGroup()
{
    GraphicsItemsGroup* group = newGroup(static_cast<int>(m_layerGroups.size()));
    // Z comes from the count before this group is added: the first group gets 1, the second 101,
    // the third 201.
    group->setZValue(kFirstLayerZ + kLayerZStep * static_cast<double>(m_layerGroups.size()));
    addItem(group);
    m_layerGroups.append(group);
    return group;
}

void DocumentGraphicModel::appendStroke(GraphicsItemsGroup* group, StrokeShape shape)
{
    auto* item = new GraphicsInkPathItem(std::move(shape), m_format, group);
    // The stroke shares its group's z, as InsertLayer also sets for the strokes it puts back.
    item->setZValue(group->zValue());
}

void DocumentGraphicModel::finishBuilding(const QRectF& area)
{
    m_inkArea = area;
    setSceneRect(area);
    polishNewItems();
}

qsizetype DocumentGraphicModel::strokeCount() const
{
    qsizetype count = 0;
    for (const GraphicsItemsGroup* group : m_layerGroups)
        count += group->strokeCount();
    return count;
}

// The scene keeps every item added since the last turn of the event loop in
// a list of items to polish, and looks an item up there when it leaves the
// scene: a scene of many strokes torn down before that turn took time
// growing with the square of its strokes. Polishing at once empties the list.
void DocumentGraphicModel::polishNewItems()
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void DocumentGraphicModel::removeLayerGroups()
{
    for (GraphicsItemsGroup* group : std::as_const(m_layerGroups)) {
        // Deleting a group deletes its batches and the strokes still in them.
        removeItem(group);
        delete group;
    }
    m_layerGroups.clear();
}

GraphicsItemsGroup* DocumentGraphicModel::newGroup(int layerNumber) const
{
    return new GraphicsItemsGroup(m_format, nullptr, true, layerNumber);
}

bool DocumentGraphicModel::InsertLayer(int index, const LayerGroupContainer& container)
{
    // index may equal the count, which appends the layer.
    if (index < 0 || index > m_layerGroups.size())
        return false;
    GraphicsItemsGroup* group = newGroup(index);
    m_layerGroups.insert(index, group);
    // Worked out after the insertion, so the new group's neighbours are at index - 1 and index +
    // 1.
    const double z = zValueForInsertedGroup(index);
    // The paper stays below the lowest layer.
    if (index == 0 && m_paper)
        m_paper->setZValue(z / 2);
    group->setZValue(z);
    addItem(group);

    // Strokes taken out by RemoveLayer had their shift and turn reset; here they get the scene's
    // current shift, rotation and claimed area, so they line up with the strokes that stayed.
    for (QGraphicsItem* item : container.m_items) {
        if (auto* stroke = qgraphicsitem_cast<GraphicsInkPathItem*>(item)) {
            stroke->resetTransformations();
            stroke->addPaintShift(m_shift.x(), m_shift.y());
            stroke->addPaintRotation(m_rotation);
            stroke->setStrokeRect(claimedByStrokes());
        }
        item->setZValue(z);
        group->addStroke(item);
    }
    return true;
}

double DocumentGraphicModel::zValueForInsertedGroup(int index) const
{
    // Counts the new group already. With groups at 1 and 101: inserting at 0 gives 0.5, half the
    // old first; at 1 the midpoint 51; at 2 gives 201; a lone group gets 1.
    const int count = m_layerGroups.size();
    if (count == 1)
        return kFirstLayerZ;
    if (index == 0)
        return m_layerGroups[1]->zValue() / 2;
    if (index == count - 1)
        return m_layerGroups[index - 1]->zValue() + kLayerZStep;
    return (m_layerGroups[index - 1]->zValue() + m_layerGroups[index + 1]->zValue()) / 2;
}

bool DocumentGraphicModel::getLayerContainer(int index, LayerGroupContainer& container) const
{
    if (!isLayerIndex(index))
        return false;
    const GraphicsItemsGroup* group = m_layerGroups[index];
    container.m_zValue = group->zValue();
    container.appendItems(group->strokes());
    container.m_layerIndex = index;
    return true;
}

bool DocumentGraphicModel::RemoveLayer(int index, LayerGroupContainer& container)
{
    if (!getLayerContainer(index, container))
        return false;
    GraphicsItemsGroup* group = m_layerGroups.takeAt(index);
    for (QGraphicsItem* child : group->strokes()) {
        if (auto* stroke = qgraphicsitem_cast<GraphicsInkPathItem*>(child))
            stroke->resetTransformations();
        // Each stroke leaves its batch before the group is deleted, so deleting the group takes
        // only the batches and leaves the strokes to the container.
        GraphicsItemsGroup::removeStroke(child);
        removeItem(child);
    }
    removeItem(group);
    delete group;
    return true;
}

bool DocumentGraphicModel::ShowLayer(int index, const PaintFormat& format)
{
    if (!isLayerIndex(index))
        return false;
    m_layerGroups[index]->setPainted(true);
    m_layerGroups[index]->setPaintFormat(format);
    return true;
}

bool DocumentGraphicModel::setLayerPaintMode(int index, bool painted)
{
    if (!isLayerIndex(index))
        return false;
    m_layerGroups[index]->setPainted(painted);
    return true;
}

bool DocumentGraphicModel::showAllLayers()
{
    for (GraphicsItemsGroup* group : m_layerGroups)
        group->setPainted(true);
    // Reports whether there was any layer to change.
    return !m_layerGroups.isEmpty();
}

bool DocumentGraphicModel::hideAllLayers()
{
    for (GraphicsItemsGroup* group : m_layerGroups)
        group->setPainted(false);
    return !m_layerGroups.isEmpty();
}

void DocumentGraphicModel::forEachStroke(const std::function<void(GraphicsInkPathItem&)>& visit) const
{
    for (const GraphicsItemsGroup* group : m_layerGroups)
        for (QGraphicsItem* child : group->strokes())
            if (auto* stroke = qgraphicsitem_cast<GraphicsInkPathItem*>(child))
                visit(*stroke);
}

void DocumentGraphicModel::setPaintShift(float dx, float dy)
{
    m_shift += QPointF(dx, dy);
    // The shift is kept unrounded; each stroke truncates it to whole units only when it paints.
    forEachStroke([dx, dy](GraphicsInkPathItem& stroke) { stroke.addPaintShift(dx, dy); });
}

void DocumentGraphicModel::setPaintRotation(int step)
{
    if (step == 0)
        return;
    // 350 plus 20 gives 10; -350 minus 20 gives -10, as % keeps the sign.
    m_rotation = withinOneTurn(m_rotation + step);
    forEachStroke([step](GraphicsInkPathItem& stroke) { stroke.addPaintRotation(step); });
    // Strokes first, then the paper and scene rectangle; invalidate() has the whole scene drawn
    // afresh, since the turn moves every stroke and the paper.
    turnPaper();
    invalidate();
}

void DocumentGraphicModel::resetTransformations()
{
    m_shift = QPointF();
    m_rotation = 0;
    forEachStroke([](GraphicsInkPathItem& stroke) { stroke.resetTransformations(); });
    turnPaper();
}

void DocumentGraphicModel::turnPaper()
{
    if (!m_paper)
        return;
    // The paper is centred on the origin, the point an item turns about by default, so it turns in
    // place as the ink does.
    m_paper->setRotation(m_rotation);
    setSceneRect(shownArea());
}

QRectF DocumentGraphicModel::pageRectangle() const
{
    // -90 and 270 give the very same box.
    const int positive = withinOneTurn(m_rotation + 360);
    // A 2100 by 2970 paper turned 90 gives a 2970 by 2100 box, as does -90 after the shift above.
    return QTransform().rotate(positive).mapRect(m_paperRect);
}

QRectF DocumentGraphicModel::shownArea() const
{
    // The ink's area goes through the same transform the strokes paint with, so its shift is
    // truncated as theirs is.
    return pageRectangle().united(strokePaintTransform(m_shift, m_rotation).mapRect(m_inkArea));
}

void DocumentGraphicModel::updateStrokesRect()
{
    const QRectF claimed = claimedByStrokes();
    forEachStroke([&claimed](GraphicsInkPathItem& stroke) { stroke.setStrokeRect(claimed); });
}

void DocumentGraphicModel::showBackground(bool show, bool reset)
{
    if (show) {
        if (m_paper)
            return;
        m_paper = new BackgroundLayerPath(grownSheet(m_paperRect));
        // Half the lowest layer's z keeps the paper below every layer, as the z values set here
        // stay positive: with the first layer at 1 the paper gets 0.5; with no layers it takes 1.
        m_paper->setZValue(m_layerGroups.isEmpty() ? kFirstLayerZ
                                                   : m_layerGroups.first()->zValue() / 2);
        addItem(m_paper);
        turnPaper();
        return;
    }
    // The scene rectangle keeps the last value set while the paper was shown.
    setBackgroundBrush(Qt::NoBrush);
    if (m_paper) {
        removeItem(m_paper);
        delete m_paper;
        m_paper = nullptr;
    }
    if (reset)
        resetTransformations();
}
