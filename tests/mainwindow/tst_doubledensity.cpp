// The window on a screen of device pixel ratio 2: the thumbnails and the
// editor's layer previews are drawn for it, pixel for pixel, whether the
// sketch's picture fills the icon or is smaller than it; nothing is drawn at
// single density and scaled up.

#include "WindowTestSupport.h"

#include "DocumentMetadataKeeper.h"
#include "ListWidgetPelm.h"

using windowtest::WindowRig;

namespace {

constexpr double kRatio = 2.0;

// A small doodle: its thumbnail is smaller than the icon.
bool writeDoodle(const QString& path)
{
    QList<QPointF> points;
    for (int i = 0; i <= 10; ++i)
        points << QPointF(1000.0 + 20.0 * i, 1000.0 + (i % 2) * 30.0);
    return windowtest::writeOneStrokeSketch(path, points);
}

// Empty when the icon, shown at `iconSize` on the screen, has as many
// pixels as the screen shows it with.
QString densityError(const QString& name, const QIcon& icon, const QSize& iconSize)
{
    const QSize shown = icon.actualSize(iconSize);
    const QPixmap pixels = icon.pixmap(shown, kRatio);
    if (shown.isEmpty() || pixels.size() != shown * kRatio)
        return QStringLiteral("%1: shown %2x%3, drawn from %4x%5 pixels")
            .arg(name)
            .arg(shown.width())
            .arg(shown.height())
            .arg(pixels.width())
            .arg(pixels.height());
    return QString();
}

// True when the picture appears, pixel for pixel, within `area` of `screen`.
bool appearsWithin(const QImage& screen, const QImage& picture, const QRect& area)
{
    const QImage wanted = picture.convertToFormat(screen.format());
    const QRect inside = area & screen.rect();
    for (int y = inside.top(); y + wanted.height() <= inside.bottom() + 1; ++y) {
        for (int x = inside.left(); x + wanted.width() <= inside.right() + 1; ++x) {
            if (screen.pixel(x, y) != wanted.pixel(0, 0))
                continue;
            QImage candidate = screen.copy(x, y, wanted.width(), wanted.height());
            candidate.setDevicePixelRatio(wanted.devicePixelRatio());
            if (candidate == wanted)
                return true;
        }
    }
    return false;
}

} // namespace

class TestDoubleDensity : public QObject {
    Q_OBJECT

private slots:
    void thumbnailsAreDrawnForTheScreen();
    void layerPreviewsAreDrawnForTheScreen();
};

void TestDoubleDensity::thumbnailsAreDrawnForTheScreen()
{
    WindowRig rig;
    QVERIFY(writeDoodle(rig.sketch("doodle.hlv")));
    ++rig.shownSketches;
    QVERIFY(rig.start());
    PreviewThumbnailList* list = rig.thumbnails();
    QCOMPARE(list->devicePixelRatioF(), kRatio);
    QStringList errors;
    for (int row = 0; row < list->count(); ++row) {
        auto* thumbnail = dynamic_cast<DocumentMetadataKeeper*>(list->item(row));
        QVERIFY(thumbnail);
        if (thumbnail->thumbnail().devicePixelRatio() != kRatio)
            errors << thumbnail->text() + QStringLiteral(": picture drawn at single density");
        const QString error = densityError(thumbnail->text(), thumbnail->icon(), list->iconSize());
        if (!error.isEmpty())
            errors << error;
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));

    // As the list paints them: the doodle's picture and a page-filling one.
    list->clearSelection();
    for (const QString& name : {QStringLiteral("doodle.hlv"), QStringLiteral("a.hlv")}) {
        QListWidgetItem* item = list->item(rig.rowOf(rig.sketch(name)));
        list->scrollToItem(item);
        QApplication::sendPostedEvents();
        const QImage shown = list->viewport()->grab().toImage();
        const QRect cell = list->visualItemRect(item);
        const QRect area(cell.topLeft() * kRatio, cell.size() * kRatio);
        const QIcon icon = item->icon();
        const QImage picture = icon.pixmap(icon.actualSize(list->iconSize()), kRatio).toImage();
        QVERIFY2(appearsWithin(shown, picture, area), qPrintable(name));
    }
}

void TestDoubleDensity::layerPreviewsAreDrawnForTheScreen()
{
    WindowRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.open("a.hlv"));
    QApplication::sendPostedEvents();
    ListWidgetPelm* layers = rig.editor()->layerList();
    QVERIFY(layers->count() > 1);
    QStringList errors;
    for (int row = 0; row < layers->count(); ++row) {
        QListWidgetItem* layer = layers->item(row);
        const QString error = densityError(layer->text(), layer->icon(), layers->iconSize());
        if (!error.isEmpty())
            errors << error;
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

int main(int argc, char** argv)
{
    return windowtest::runOnScreen<TestDoubleDensity>(argc, argv, QSize(1600, 1000), kRatio);
}

#include "tst_doubledensity.moc"
