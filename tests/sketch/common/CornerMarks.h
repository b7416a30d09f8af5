#ifndef DRAVELLO_TESTS_CORNERMARKS_H
#define DRAVELLO_TESTS_CORNERMARKS_H

// A sketch with a cross near each corner of the A4 paper and one near the
// middle of its top edge (which tells a turn from its mirror image), and the
// checks of a picture of it turned by whole degrees: the picture shows the
// box of the turned paper, fitted into its target from the top-left corner;
// every cross is where the turn puts it and no ink touches the edges of the
// page.

#include "DocumentMetaData.h"
#include "SketchTestSupport.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace sketchtest {

// The crosses lie this far in from the paper's edges, each arm this long.
constexpr double kMarkInset = 250.0;
constexpr double kMarkArm = 60.0;
// Three times the pen width: strokes some 2 mm wide.
constexpr unsigned int kMarkPressure = 3072;

// Centred paper coordinates: top left, top right, bottom right, bottom left,
// top middle.
inline QList<QPointF> cornerMarkCentres()
{
    const double x = kPaperWidth / 2 - kMarkInset;
    const double y = kPaperHeight / 2 - kMarkInset;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}, {0, -y}};
}

// One layer of crosses, moved down by `dy`.
inline SketchSpec cornerMarks(double dy = 0.0)
{
    LayerSpec crosses;
    for (const QPointF& c : cornerMarkCentres()) {
        const double x = c.x();
        const double y = c.y() + dy;
        crosses.push_back({{x - kMarkArm, y, kMarkPressure}, {x + kMarkArm, y, kMarkPressure}});
        crosses.push_back({{x, y - kMarkArm, kMarkPressure}, {x, y + kMarkArm, kMarkPressure}});
    }
    return {crosses};
}

// The record the editor works on for the corner marks: read as from the
// receiver (the paper below the origin), centred, drawn in pressure outlines
// on the paper.
inline MetadataPtr cornerMarksRecord(const QString& path)
{
    DocumentMetaData read(path);
    read.m_document = DocumentMetaData::DocumentPtr(
        new Pelm::Document(makeDocument(cornerMarks(kPaperHeight / 2))));
    MetadataPtr centred(new DocumentMetaData(read, true));
    return centred;
}

// The A4 paper centred on the origin turned by `degrees`, and its box.
inline QTransform turn(int degrees) { return QTransform().rotate(degrees); }
inline QRectF turnedPaperBox(int degrees)
{
    const double r = degrees * M_PI / 180.0;
    const double w = std::abs(kPaperWidth * std::cos(r)) + std::abs(kPaperHeight * std::sin(r));
    const double h = std::abs(kPaperWidth * std::sin(r)) + std::abs(kPaperHeight * std::cos(r));
    return QRectF(-w / 2, -h / 2, w, h);
}

// Scene coordinates of the turned box onto `target`, keeping the aspect
// ratio, from the target's top-left corner.
inline QTransform boxOnto(const QRectF& box, const QRectF& target)
{
    const double scale = std::min(target.width() / box.width(), target.height() / box.height());
    return QTransform()
        .translate(target.left(), target.top())
        .scale(scale, scale)
        .translate(-box.left(), -box.top());
}

// The pen's red over any ground (white paper, transparent, the view's grey).
inline bool isInk(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qRed(pixel) - qGreen(pixel) > 80 && qRed(pixel) - qBlue(pixel) > 80;
}

inline int inkWithin(const QImage& picture, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += isInk(picture.pixel(x, y)) ? 1 : 0;
    return count;
}

// What is wrong with a picture of the corner marks turned by `degrees`
// whose `target` shows the turned paper's box (sceneToPicture maps scene
// coordinates onto the picture): crosses that are not where the turn puts
// them, and ink on the edges of the page.
inline QStringList cornerMarkFaults(const QImage& picture, int degrees, const QRectF& target,
                                    const QTransform& sceneToPicture)
{
    QStringList faults;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    const double scale = std::hypot(sceneToPicture.m11(), sceneToPicture.m12());
    const int reach = static_cast<int>(std::ceil(scale * kMarkArm * 0.5)) + 1;
    const QStringList names{"top left", "top right", "bottom right", "bottom left", "top middle"};
    const QList<QPointF> centres = cornerMarkCentres();
    for (int i = 0; i < centres.size(); ++i) {
        const QPoint at = sceneToPicture.map(turn(degrees).map(centres[i])).toPoint();
        const QRect around(at.x() - reach, at.y() - reach, 2 * reach + 1, 2 * reach + 1);
        if (!pixels.rect().contains(at) || inkWithin(pixels, around) < 3)
            faults << QStringLiteral("no %1 mark at (%2, %3)").arg(names[i]).arg(at.x()).arg(at.y());
    }
    const QRect page = target.toAlignedRect().intersected(pixels.rect());
    const int edge = 2;
    const QList<QRect> edges{QRect(page.left(), page.top(), page.width(), edge),
                             QRect(page.left(), page.bottom() - edge + 1, page.width(), edge),
                             QRect(page.left(), page.top(), edge, page.height()),
                             QRect(page.right() - edge + 1, page.top(), edge, page.height())};
    for (const QRect& strip : edges)
        if (const int ink = inkWithin(pixels, strip))
            faults << QStringLiteral("%1 ink pixels on the edge (%2, %3, %4 x %5)")
                          .arg(ink).arg(strip.x()).arg(strip.y()).arg(strip.width()).arg(strip.height());
    return faults;
}

// The same for a picture that is the turned box itself.
inline QStringList cornerMarkFaults(const QImage& picture, int degrees)
{
    const QRectF whole(QPointF(0, 0), QSizeF(picture.size()));
    return cornerMarkFaults(picture, degrees, whole, boxOnto(turnedPaperBox(degrees), whole));
}

} // namespace sketchtest

#endif
