/*
 * Paints scenes too large for one paint from pictures painted a slice at a time. Each paint
 * decides through slicedScene whether the scene qualifies, and followScene resets every picture
 * when the scene differs from the last one. paintEvent starts a new ScenePicture when the scene,
 * transform or viewport size no longer match the picture in progress, or the shown one when none
 * is in progress. It then draws the last complete picture, or the one in progress while none is
 * complete, mapped to the present transform. When m_slices finishes, pictureDone makes the
 * finished picture the shown one.
 */
#include "ZoomingGraphicsView.h"

#include "DocumentGraphicModel.h"
#include "ScenePicture.h"
#include "ZoomingScrollBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRubberBand>
#include <QStyleOptionRubberBand>

ZoomingGraphicsView::ZoomingGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    installZoomingScrollBar();
    connect(&m_slices, &GuiSlices::finished, this, &ZoomingGraphicsView::pictureDone);
}

ZoomingGraphicsView::ZoomingGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    installZoomingScrollBar();
    connect(&m_slices, &GuiSlices::finished, this, &ZoomingGraphicsView::pictureDone);
}

ZoomingGraphicsView::~ZoomingGraphicsView() = default;

void ZoomingGraphicsView::installZoomingScrollBar()
{
    setVerticalScrollBar(new ZoomingScrollBar(Qt::Vertical, this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool ZoomingGraphicsView::paintedInSlices(const DocumentGraphicModel& model)
{
    // Each layer counts twice, for its group and its batch of strokes: 19000 strokes and 600
    // layers give 19000 + 1200 = 20200, which is above 20000, so the scene is painted in slices.
    return model.strokeCount() + 2 * model.layerGroups().size() > kItemsPaintedAtOnce;
}

DocumentGraphicModel* ZoomingGraphicsView::slicedScene() const
{
    auto* model = qobject_cast<DocumentGraphicModel*>(scene());
    return model && paintedInSlices(*model) ? model : nullptr;
}

bool ZoomingGraphicsView::paintsInSlices() const { return slicedScene() != nullptr; }

bool ZoomingGraphicsView::pictureIsCurrent() const
{
    return !m_slices.isRunning() && !m_sceneChanged && !m_shown.isNull()
        && m_shownTransform == viewportTransform() && m_paintingSize == viewport()->size();
}

void ZoomingGraphicsView::followScene(DocumentGraphicModel* model)
{
    if (m_followed == model)
        return;
    // The old scene's connection and any picture of it are dropped before the new scene is
    // followed.
    disconnect(m_sceneChanges);
    m_slices.stop();
    m_painting.reset();
    m_shown = QImage();
    m_followed = model;
    m_sceneChanged = true;
    if (model)
        m_sceneChanges = connect(model, &QGraphicsScene::changed, this, [this] {
            m_sceneChanged = true;
            viewport()->update();
        });
}

void ZoomingGraphicsView::paintEvent(QPaintEvent* event)
{
    DocumentGraphicModel* model = slicedScene();
    followScene(model);
    if (!model) {
        QGraphicsView::paintEvent(event);
        return;
    }
    const QTransform now = viewportTransform();
    const bool painting = m_slices.isRunning();
    // A paint compares against the picture being painted, if one is running; otherwise it compares
    // against the shown picture.
    const QTransform target = painting ? m_painting->sceneToPicture() : m_shownTransform;
    if (m_sceneChanged || target != now || m_paintingSize != viewport()->size()
        || (!painting && m_shown.isNull()))
        startPicture();

    QPainter painter(viewport());
    painter.setWorldTransform(now);
    // The dirty rect is mapped back to scene coordinates, because the painter's world transform is
    // now.
    drawBackground(&painter, now.inverted().mapRect(QRectF(event->rect())));
    // The picture in progress is shown only until a first complete picture exists.
    const bool showPainting = m_shown.isNull() && m_painting;
    const QImage& picture = showPainting ? m_painting->picture() : m_shown;
    const QTransform& drawnAt = showPainting ? m_painting->sceneToPicture() : m_shownTransform;
    // Maps picture pixels back to the scene and then to the viewport. A picture painted at zoom 1
    // is drawn twice as large when the view is now at zoom 2.
    painter.setWorldTransform(drawnAt.inverted() * now);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QPointF(0, 0), picture);
    // The rubber band rect is in viewport coordinates, so it is drawn without the world transform.
    painter.resetTransform();
    paintRubberBand(painter);
}

void ZoomingGraphicsView::startPicture()
{
    // Cleared before painting starts, so a scene change during the slices starts yet another
    // picture.
    m_sceneChanged = false;
    m_paintingSize = viewport()->size();
    m_painting = std::make_unique<ScenePicture>(*m_followed, m_paintingSize, viewportTransform(),
                                                ScenePicture::kEveryLayer,
                                                viewport()->devicePixelRatioF());
    // Each slice paints until the deadline. It returns true when there is no picture or paintUntil
    // reports it done, and false otherwise.
    m_slices.start([this](const QDeadlineTimer& deadline) {
        if (!m_painting || m_painting->paintUntil(deadline))
            return true;
        // With no earlier picture to show, the scene appears as it is painted.
        if (m_shown.isNull())
            viewport()->update();
        return false;
    });
}

void ZoomingGraphicsView::pictureDone()
{
    // followScene may have dropped the picture before the slices finished; in that case only a
    // repaint is requested.
    if (m_painting) {
        m_shown = m_painting->picture();
        m_shownTransform = m_painting->sceneToPicture();
        m_painting.reset();
    }
    viewport()->update();
}

void ZoomingGraphicsView::paintRubberBand(QPainter& painter)
{
    const QRect band = rubberBandRect();
    if (band.isEmpty())
        return;
    QStyleOptionRubberBand option;
    option.initFrom(viewport());
    option.rect = band;
    option.shape = QRubberBand::Rectangle;
    style()->drawControl(QStyle::CE_RubberBand, &option, &painter, viewport());
}
