/*
 * Builds a picture of a scene, and the scene's bounds, in slices that each end at a deadline, so a
 * caller can spread the work over several calls. SceneBounds and ScenePicture each keep a layer
 * and stroke cursor that walkStrokesUntil advances in place. Each call resumes where the last one
 * stopped, and a true result means the walk is finished. The paper is handled once, before any
 * stroke: SceneBounds marks it with a negative layer, ScenePicture with a flag. fittedFromTopLeft
 * gives the transform that fits one rectangle into another.
 */
#include "ScenePicture.h"

#include "BackgroundLayerPath.h"
#include "DocumentGraphicModel.h"
#include "GraphicsInkPathItem.h"
#include "GraphicsItemsGroup.h"

#include <QPainter>

#include <algorithm>

namespace {

// Strokes visited between two looks at the clock.
constexpr qsizetype kStrokesPerClockLook = 32;

// Hands the strokes of the scene's layers, from stroke `stroke` of layer
// `layer` on and up to the layer `end` (all when negative), to visit,
// passing over the layers that `walks` refuses, until the deadline; true
// when the last was visited. The layers and their strokes are looked up
// anew at each call.
template <typename Walks, typename Visit>
bool walkStrokesUntil(const DocumentGraphicModel& scene, int& layer, qsizetype& stroke, int end,
                      const QDeadlineTimer& deadline, Walks walks, Visit visit)
{
    // Reset on each call, so the first clock check in a call comes at the 32nd stroke. A call
    // whose deadline has already expired still visits 31 strokes before it returns false.
    qsizetype sinceClockLook = 0;
    // A negative end means every layer; otherwise end is clamped to the number of layers.
    const qsizetype layers = end < 0 ? scene.layerGroups().size()
                                     : std::min<qsizetype>(end, scene.layerGroups().size());
    // layer and stroke are the caller's cursor. Moving to a new layer resets stroke to 0, so only
    // the layer where a previous call stopped is resumed part way.
    for (; layer < layers; ++layer, stroke = 0) {
        if (!walks(layer))
            continue;
        // The list is fetched again on each call, so strokes added or removed between calls shift
        // what the saved stroke index points at.
        const QList<QGraphicsItem*> strokes = scene.layerGroups().at(layer)->strokes();
        for (; stroke < strokes.size(); ++stroke) {
            if (++sinceClockLook == kStrokesPerClockLook) {
                sinceClockLook = 0;
                // Returns before visiting, so the stroke under the cursor is the first one visited
                // on the next call.
                if (deadline.hasExpired())
                    return false;
            }
            visit(strokes.at(stroke));
        }
    }
    // The cursor is left at the layer count, so any later call visits nothing and returns true at
    // once.
    return true;
}

} // namespace

// Points are moved so the source's top-left is at the origin, then scaled, then moved to the
// target's top-left. The smaller ratio keeps the whole source inside the target. Example: source
// (0,0,200x100) into target (10,10,100x100) gives scale 0.5, and the source covers (10,10,100x50).
QTransform fittedFromTopLeft(const QRectF& source, const QRectF& target)
{
    const double scale =
        std::min(target.width() / source.width(), target.height() / source.height());
    return QTransform()
        .translate(target.left(), target.top())
        .scale(scale, scale)
        .translate(-source.left(), -source.top());
}

SceneBounds::SceneBounds(DocumentGraphicModel& scene) : m_scene(&scene) {}

bool SceneBounds::findUntil(const QDeadlineTimer& deadline)
{
    if (!m_scene)
        return true;
    // A negative layer means the paper has not been added yet. Setting it to 0 both skips the
    // paper on later calls and starts the stroke walk.
    if (m_layer < 0) {
        if (const BackgroundLayerPath* paper = m_scene->paper())
            m_bounds |= paper->sceneBoundingRect();
        m_layer = 0;
    }
    return walkStrokesUntil(
        *m_scene, m_layer, m_stroke, -1, deadline, [](int) { return true; },
        [this](const QGraphicsItem* stroke) { m_bounds |= stroke->sceneBoundingRect(); });
}

// With a single layer chosen, the cursor starts at that layer so the walk skips the layers before
// it. The image has size * pixelRatio device pixels, and its device pixel ratio lets painting use
// logical coordinates.
ScenePicture::ScenePicture(DocumentGraphicModel& scene, const QSize& size,
                           const QTransform& sceneToPicture, int onlyLayer, qreal pixelRatio)
    : m_scene(&scene),
      m_picture(size * pixelRatio, QImage::Format_ARGB32_Premultiplied),
      m_transform(sceneToPicture),
      m_onlyLayer(onlyLayer),
      m_layer(onlyLayer == kEveryLayer ? 0 : onlyLayer)
{
    m_picture.setDevicePixelRatio(pixelRatio);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted on it.
    m_picture.fill(Qt::transparent);
}

bool ScenePicture::paints(int layer) const
{
    // A chosen layer is painted even when it is hidden or not marked as painted; only a picture of
    // every layer checks those flags.
    if (m_onlyLayer != kEveryLayer)
        return layer == m_onlyLayer;
    const GraphicsItemsGroup* group = m_scene->layerGroups().at(layer);
    return group->isVisible() && group->isPainted();
}

bool ScenePicture::paintUntil(const QDeadlineTimer& deadline)
{
    // A null image, for example from an empty size, has nothing to paint on, so the work counts as
    // done.
    if (!m_scene || m_picture.isNull())
        return true;
    // A new painter is opened on each call and ends when the call returns, so no painter outlives
    // a slice.
    QPainter painter(&m_picture);
    if (!m_paperPainted) {
        // Set before painting, so the paper is painted at most once per picture.
        m_paperPainted = true;
        if (BackgroundLayerPath* paper = m_scene->paper()) {
            // Item-to-scene is applied first, then scene-to-picture.
            painter.setWorldTransform(paper->sceneTransform() * m_transform);
            paper->paint(&painter, nullptr, nullptr);
        }
    }
    // The picture's logical extent, used below to pass over strokes that fall entirely outside it.
    const QRectF bounds(QPointF(0, 0), m_picture.deviceIndependentSize());
    // A layer's icon walks that layer alone.
    const int end = m_onlyLayer == kEveryLayer ? -1 : m_onlyLayer + 1;
    return walkStrokesUntil(
        *m_scene, m_layer, m_stroke, end, deadline, [this](int layer) { return paints(layer); },
        [&](const QGraphicsItem* item) {
            // Items that are not ink paths, and hidden strokes, are passed over but still count as
            // visited.
            const auto* stroke = qgraphicsitem_cast<const GraphicsInkPathItem*>(item);
            if (!stroke || !stroke->isVisible())
                return;
            const QTransform toPicture = stroke->sceneTransform() * m_transform;
            // The stroke's local bounds, mapped into picture coordinates, must touch the picture
            // for the stroke to be painted.
            if (!toPicture.mapRect(stroke->boundingRect()).intersects(bounds))
                return;
            painter.setWorldTransform(toPicture);
            stroke->paintInk(&painter);
        });
}
