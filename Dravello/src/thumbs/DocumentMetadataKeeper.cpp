/*
 * A thumbnail list item that holds a reference to its sketch's record and an unscaled copy of its
 * picture. The constructor and showScaled both set the icon through pictureIcon; showScaled
 * rescales the kept copy to a new cell size. moveTo points the record's path, the text, the
 * tooltip and the UserRole data at a renamed file.
 */
#include "DocumentMetadataKeeper.h"

#include "DocumentMetaData.h"
#include "PictureIcon.h"

#include <QFileInfo>
#include <QIcon>

DocumentMetadataKeeper::DocumentMetadataKeeper(const QString& path, const QPixmap& thumbnail,
                                               const QPixmap& iconPicture)
    : QListWidgetItem(pictureIcon(iconPicture), QFileInfo(path).fileName()),
      m_metadata(new DocumentMetaData(path)),
      m_thumbnail(std::make_unique<QPixmap>(thumbnail))
{
}

// The picture goes first, then the reference to the record.
DocumentMetadataKeeper::~DocumentMetadataKeeper()
{
    m_thumbnail.reset();
    m_metadata.Release();
}

void DocumentMetadataKeeper::showScaled(int size, Qt::TransformationMode mode)
{
    // Whole device-independent pixels, so the screen shows it pixel for pixel.
    const qreal ratio = m_thumbnail->devicePixelRatio();
    const QSize shown =
        m_thumbnail->deviceIndependentSize().toSize().scaled(size, size, Qt::KeepAspectRatio);
    // For example, a 400x200 picture at ratio 2 is 200x100 logical; size 100 gives 100x50, which
    // is scaled to 200x100 device pixels.
    QPixmap icon = m_thumbnail->scaled(shown * ratio, Qt::IgnoreAspectRatio, mode);
    icon.setDevicePixelRatio(ratio);
    setIcon(pictureIcon(icon));
    setSizeHint(QSize(size, size));
}

void DocumentMetadataKeeper::moveTo(const QString& path)
{
    m_metadata->m_filePath = path;
    setText(QFileInfo(path).fileName());
    setToolTip(path);
    setData(Qt::UserRole, path);
}
