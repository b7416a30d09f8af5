/*
 * Draws a document's ink as a quarter-size picture on white, makes the smaller icon picture from
 * it, and marks sketches with more than one layer with a turned-down corner. drawThumbnail paints
 * the scene-mapped ink first, then the corner sign in the picture's own unscaled coordinates.
 * iconPicture and iconPixelSize both go through iconPictureSize, so the icon picture and the size
 * reported for it always agree.
 */
#include "ThumbnailPicture.h"

#include "InkDrawing.h"
#include "ScenePicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

namespace {

QPainterPath triangle(const QPointF& a, const QPointF& b, const QPointF& c)
{
    QPainterPath path;
    // The start point is repeated so the polygon is closed before it is filled.
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(QPolygonF({a, b, c, a}));
    return path;
}

// Stroke drawings a thumbnail keeps while it is drawn; the loader's readers
// draw several at once.
constexpr std::size_t kThumbnailDrawingBytes = 32u << 20;

} // namespace

QImage drawThumbnail(Pelm::Document& document, const PaintFormat& pen, qreal pixelRatio)
{
    // The byte limit caps the stroke drawings held while this thumbnail is drawn.
    const InkDrawing ink(document, pen, false, kThumbnailDrawingBytes);
    const QRectF source = ink.area();
    // A blank or one-dimensional ink area gives a null image rather than a zero-sized picture.
    if (source.width() == 0 || source.height() == 0)
        return QImage();
    const double w = source.width() * kThumbnailScale;
    const double h = source.height() * kThumbnailScale;
    // Whole device-independent pixels, so the screen shows it pixel for pixel.
    const QSize size(std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h)));
    // At ratio 2 this is 500 by 200 pixels, while the device-independent size stays 250 by 100.
    QImage picture(size * pixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const QRectF target(QPointF(0, 0), picture.deviceIndependentSize());
    // Clipped to the picture as a scene renders, which also gives the
    // antialiased edges the scene's very pixels.
    painter.setClipRect(target);
    painter.setWorldTransform(fittedFromTopLeft(source, target));
    ink.paint(painter);
    painter.setClipping(false);
    // Unclipped and untransformed, so the sign is drawn in picture units and reaches the picture's
    // edges.
    painter.resetTransform();
    if (ink.layerCount() > 1)
        drawMultiPageSign(painter, QRectF(0, 0, w, h));
    return picture;
}

QSize iconPictureSize(const QSize& picture, const QSize& iconSize)
{
    // A picture that fits is never enlarged.
    if (picture.width() <= iconSize.width() && picture.height() <= iconSize.height())
        return picture;
    return picture.scaled(iconSize, Qt::KeepAspectRatio);
}

QSize iconPixelSize(const QImage& picture, const QSize& iconSize)
{
    const qreal ratio = picture.devicePixelRatio();
    // The icon size in device-independent pixels times the ratio gives the picture's pixels.
    return iconPictureSize(picture.deviceIndependentSize().toSize(), iconSize) * ratio;
}

QImage iconPicture(const QImage& picture, const QSize& iconSize)
{
    const qreal ratio = picture.devicePixelRatio();
    const QSize size = iconPixelSize(picture, iconSize);
    // Same size: the picture is returned as is, without rescaling.
    if (size == picture.size())
        return picture;
    QImage icon = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    icon.setDevicePixelRatio(ratio);
    return icon;
}

void drawMultiPageSign(QPainter& painter, const QRectF& rect)
{
    const double w = rect.width();
    const double h = rect.height();
    const QPointF bottom(w - 50, h);
    const QPointF corner(w, h);
    const QPointF side(w, h - 50);
    const QPointF fold(w - 37, h - 57);

    const QColor shade(227, 227, 227, 255);
    painter.setPen(QPen(shade));
    painter.setBrush(QBrush(shade, Qt::SolidPattern));
    painter.drawPath(triangle(bottom, corner, side));

    painter.setPen(QPen(QBrush(QColor(180, 180, 180, 250), Qt::SolidPattern), 5, Qt::SolidLine,
                        Qt::FlatCap, Qt::MiterJoin));
    painter.drawLine(bottom, corner);
    painter.drawLine(corner, side);
    painter.drawLine(side, bottom);
    painter.drawLine(side, fold);
    painter.drawLine(fold, bottom);

    // The 5-wide grey pen is still set, so the lighter flap is outlined too.
    painter.setBrush(QBrush(QColor(250, 250, 250, 250), Qt::SolidPattern));
    painter.drawPath(triangle(side, fold, bottom));
}
