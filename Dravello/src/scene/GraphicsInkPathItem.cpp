/*
 * Draws one stroke item: its StrokeShape is painted through the stroke's own shift and turn, in
 * the pen of its layer group or its own, and only while the group is painted. Each setter that
 * changes the bounds calls prepareGeometryChange() before the change, and boundingRect() maps the
 * shape's claimed area, grown for the pens, through the same transform the painter gets.
 */
#include "GraphicsInkPathItem.h"

#include "AngleUnits.h"
#include "GraphicsItemsGroup.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace {

float layerWidthOf(const GraphicsItemsGroup* group, const PaintFormat& format)
{
    // Without a group the stroke's own width stands in for the layer width.
    return static_cast<float>(group ? group->paintFormat().width() : format.width());
}

} // namespace

QTransform strokePaintTransform(const QPointF& shift, int degrees)
{
    // Points are turned first, then moved: a shift of (2.7, -1.4) moves by (2, -1).
    return QTransform().translate(std::trunc(shift.x()), std::trunc(shift.y())).rotate(degrees);
}

GraphicsInkPathItem::GraphicsInkPathItem(const Pelm::Stroke& stroke, const PaintFormat& format,
                                         GraphicsItemsGroup* group, bool outline)
    : GraphicsInkPathItem(StrokeShape(stroke, outline, layerWidthOf(group, format),
                                      format.width()),
                          format, group)
{
}

GraphicsInkPathItem::GraphicsInkPathItem(StrokeShape shape, const PaintFormat& format,
                                         GraphicsItemsGroup* group)
    : m_format(format),
      m_groupWidth(layerWidthOf(group, format)),
      m_shape(std::move(shape))
{
    // Outline strokes are movable and selectable but never take focus; polylines also take focus.
    setFlags(m_shape.isOutline() ? ItemIsMovable | ItemIsSelectable
                                 : ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    if (group)
        group->addStroke(this);
}

void GraphicsInkPathItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const GraphicsItemsGroup* group = GraphicsItemsGroup::ofStroke(*this);
    // A stroke outside any group, or in a hidden group, paints nothing.
    if (group && group->isPainted())
        paintInk(painter);
}

void GraphicsInkPathItem::paintInk(QPainter* painter) const
{
    const GraphicsItemsGroup* group = GraphicsItemsGroup::ofStroke(*this);
    if (!group)
        return;
    painter->save();
    adjustPainter(painter);
    const bool ownPen = group->drawMode() == GraphicsItemsGroup::StrokePenMode;
    // In StrokePenMode the stroke's own format is used and the shape is told so; otherwise the
    // group's pen.
    m_shape.paint(*painter, ownPen ? m_format : group->paintFormat(), ownPen);
    painter->restore();
}

// Every change of what the bounds are made of tells the scene first.
void GraphicsInkPathItem::setPenWidth(double width)
{
    prepareGeometryChange();
    m_format.setWidth(width);
}

void GraphicsInkPathItem::setStrokeRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_shape.setRect(rect);
}

void GraphicsInkPathItem::addPaintShift(double dx, double dy)
{
    prepareGeometryChange();
    m_shift += QPointF(dx, dy);
}

void GraphicsInkPathItem::addPaintRotation(int degrees)
{
    prepareGeometryChange();
    m_rotation = withinOneTurn(m_rotation + degrees);
}

void GraphicsInkPathItem::resetTransformations()
{
    prepareGeometryChange();
    m_shift = QPointF();
    m_rotation = 0;
}

QTransform GraphicsInkPathItem::paintTransform() const
{
    return strokePaintTransform(m_shift, m_rotation);
}

bool GraphicsInkPathItem::adjustPainter(QPainter* painter) const
{
    if (m_rotation == 0 && m_shift.isNull())
        return false;
    // true combines with the painter's current transform instead of replacing it.
    painter->setTransform(paintTransform(), true);
    return true;
}

QRectF GraphicsInkPathItem::boundingRect() const
{
    const QRectF area = paintedArea(m_shape.rect(), m_format.width(), m_groupWidth);
    // A null area or an untransformed stroke skips the mapping.
    if (area.isNull() || (m_rotation == 0 && m_shift.isNull()))
        return area;
    return paintTransform().mapRect(area);
}
