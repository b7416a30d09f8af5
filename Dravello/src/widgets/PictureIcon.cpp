/*
 * An icon engine that shows one pixmap at its own size and only scales it down to fit. paint asks
 * actualSize for the drawn size in device-independent pixels, centres it in the target rect and
 * fetches the pixels from pixmap. pixmap scales in device pixels and, for modes other than Normal,
 * lets the application style produce the look.
 */
#include "PictureIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(const QPixmap& picture) : m_picture(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize size = actualSize(rect.size(), mode, state);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(rect.center());
        // Scaling by the painter device's ratio asks for device pixels: a 32x32 area on a ratio-2
        // screen asks for 64x64.
        painter->drawPixmap(target, pixmap(size * painter->device()->devicePixelRatio(), mode, state));
    }

    // In device-independent pixels.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return fittedWithin(m_picture.deviceIndependentSize().toSize(), size);
    }

    // In pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QSize fitted = fittedWithin(m_picture.size(), size);
        // A picture that already fits is returned unscaled, so no smoothing blurs it.
        QPixmap shown = fitted == m_picture.size()
            ? m_picture
            : m_picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
        }
        // With the picture's own ratio restored, drawPixmap treats the result as its
        // device-independent size and does not stretch it.
        shown.setDevicePixelRatio(m_picture.devicePixelRatio());
        return shown;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {m_picture.deviceIndependentSize().toSize()};
    }

    QIconEngine* clone() const override { return new PictureIconEngine(m_picture); }

    bool isNull() override { return m_picture.isNull(); }

private:
    // The size scaled down to fit within `bounds`, keeping its aspect
    // ratio; the size itself when it fits.
    static QSize fittedWithin(const QSize& size, const QSize& bounds)
    {
        if (size.width() <= bounds.width() && size.height() <= bounds.height())
            return size;
        // For example, 200x100 fitted within 64x64 gives 64x32.
        return size.scaled(bounds, Qt::KeepAspectRatio);
    }

    QPixmap m_picture;
};

} // namespace

QIcon pictureIcon(const QPixmap& picture)
{
    return QIcon(new PictureIconEngine(picture));
}
