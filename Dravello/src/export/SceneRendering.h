#ifndef DRAVELLO_EXPORT_SCENERENDERING_H
#define DRAVELLO_EXPORT_SCENERENDERING_H

#include "FileError.h"

#include <QRectF>
#include <QSize>

#include <functional>
#include <memory>

class DocumentGraphicModel;
class DocumentMetaData;
class QGraphicsScene;
class QIODevice;
class QPaintDevice;
class QPixmap;
class QString;

// Draws `source` of the scene (the whole scene when empty) onto the whole
// device, aspect ratio kept, antialiased, on a transparent background.
// False when there is no scene or the device cannot be painted on.
bool paintScene(QPaintDevice& device, QGraphicsScene* scene, const QRectF& source);

// Replaces the file at `path` by the bytes that `render` writes into the
// open device it is given, once they are complete; they go to the file as
// they come (the device cannot seek back). False, the old file staying as it
// was, when `render` fails or writes nothing, or when the file cannot be
// replaced (a full disk, a target that is not a regular file); why the file
// could not be replaced goes to *why when given.
bool writeRenderedFile(const QString& path, const std::function<bool(QIODevice&)>& render,
                       Pelm::FileError* why = nullptr);

// The picture encoded in `format` ("PNG", "JPEG", ...; any case) and written
// as writeRenderedFile does: PNG and TIFF compressed without loss, JPEG at
// quality 100.
bool savePicture(const QPixmap& picture, const QString& path, const char* format,
                 Pelm::FileError* why = nullptr);

// Whether pictures in the format (any case) keep transparent pixels; the
// others would make them black.
bool keepsTransparency(const QString& format);

// What is written out of a sketch: its own ink in the record's pen, with the
// paper, area, rotation, shift and shown layers of the record's scene but
// none of the highlight or scrubber colours the editor puts on it. The
// record's scene is left as it is. Null when the record has no scene or no
// document. GUI thread.
std::unique_ptr<DocumentGraphicModel> inkSceneOf(const DocumentMetaData& record);

// The size with width and height cut to whole numbers.
inline QSize truncatedSize(const QSizeF& size)
{
    return QSize(static_cast<int>(size.width()), static_cast<int>(size.height()));
}

#endif
