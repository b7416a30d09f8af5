/*
 * Helpers shared by the export commands. paintScene renders part of a scene onto any paint device.
 * savePicture encodes a pixmap and hands the bytes to writeRenderedFile, whose
 * FileReplacementDevice replaces the target only once the content is complete. keepsTransparency
 * tells the caller which formats keep alpha. inkSceneOf builds a fresh model of a record's
 * document and copies the view state of the shown model onto it.
 */
#include "SceneRendering.h"

#include "DocumentGraphicModel.h"
#include "DocumentMetaData.h"
#include "FileReplacementDevice.h"
#include "GraphicsItemsGroup.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

namespace {

// 100 is the highest quality Qt's JPEG writer accepts.
constexpr int kJpegQuality = 100;
// Qt's TIFF writer: 1 is LZW, lossless.
constexpr int kTiffLzw = 1;

bool isTiff(const QByteArray& format) { return format == "TIFF" || format == "TIF"; }

bool encodePicture(const QImage& picture, const QByteArray& format, QIODevice& device)
{
    // Formats are matched in upper case only; savePicture upper-cases them before calling here.
    QImageWriter writer(&device, format);
    if (format == "JPG" || format == "JPEG")
        writer.setQuality(kJpegQuality);
    else if (isTiff(format))
        writer.setCompression(kTiffLzw);
    // PNG at zlib's default level; quality 100 would store the pixels
    // uncompressed.
    return writer.write(picture);
}

} // namespace

bool paintScene(QPaintDevice& device, QGraphicsScene* scene, const QRectF& source)
{
    if (!scene)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing);
    // Sets an identity transform and, because `combine` is false, replaces any transform the
    // painter had rather than adding to it.
    painter.setTransform(QTransform().scale(1.0, 1.0), false);
    // An empty target rectangle makes Qt draw onto the whole device, and an empty source makes it
    // use the scene rectangle.
    scene->render(&painter, QRectF(), source, Qt::KeepAspectRatio);
    return painter.end();
}

bool writeRenderedFile(const QString& path, const std::function<bool(QIODevice&)>& render,
                       Pelm::FileError* why)
{
    FileReplacementDevice file(path);
    // The && chain calls render only on an open device and commits only after render succeeds, so
    // any earlier failure leaves the old file in place.
    const bool written = file.open(QIODevice::WriteOnly) && render(file) && file.commit();
    if (!written && why)
        *why = file.error();
    return written;
}

bool savePicture(const QPixmap& picture, const QString& path, const char* format, Pelm::FileError* why)
{
    // Upper-casing lets "png" and "PNG" choose the same encoder.
    const QByteArray name = QByteArray(format).toUpper();
    // The pixmap is converted to an image once, outside the lambda that writes it.
    const QImage pixels = picture.toImage();
    return writeRenderedFile(path, [&](QIODevice& file) {
        if (!isTiff(name))
            return encodePicture(pixels, name, file);
        // The TIFF writer goes back to the start of the file at its end: it
        // gets the compressed file in memory first.
        QBuffer buffer;
        // The buffer is copied to the file in one write, and the write counts only if every byte
        // went through.
        return buffer.open(QIODevice::WriteOnly) && encodePicture(pixels, name, buffer)
            && file.write(buffer.data()) == buffer.size();
    }, why);
}

bool keepsTransparency(const QString& format)
{
    // For example, "tif" and "Png" both count as keeping transparency, while "jpeg" does not.
    const QByteArray name = format.toUpper().toUtf8();
    return name == "PNG" || isTiff(name);
}

std::unique_ptr<DocumentGraphicModel> inkSceneOf(const DocumentMetaData& record)
{
    const DocumentGraphicModel* shown = record.m_graphicModel.GetData();
    Pelm::Document* document = record.m_document.GetData();
    if (!shown || !document)
        return nullptr;
    // An outline model also passes the paper rectangle of the shown model to the new one.
    auto ink = shown->isOutline()
                   ? std::make_unique<DocumentGraphicModel>(*document, record.m_paintFormat,
                                                            shown->paperRectangle())
                   : std::make_unique<DocumentGraphicModel>(*document, record.m_paintFormat);
    ink->setPaintRotation(shown->paintRotation());
    ink->setPaintShift(static_cast<float>(shown->paintShift().x()),
                       static_cast<float>(shown->paintShift().y()));
    if (shown->hasBackground())
        ink->showBackground(true, false);
    ink->setBackgroundBrush(shown->backgroundBrush());
    const QList<GraphicsItemsGroup*>& shownLayers = shown->layerGroups();
    // Layers the shown model does not have are painted. With 5 ink layers and 3 shown ones, layers
    // 3 and 4 are switched on.
    for (int i = 0; i < ink->layerGroups().size(); ++i)
        ink->setLayerPaintMode(i, i >= shownLayers.size() || shownLayers.at(i)->isPainted());
    // The scene rectangle is copied last, after every other setting has been applied.
    ink->setSceneRect(shown->sceneRect());
    return ink;
}
