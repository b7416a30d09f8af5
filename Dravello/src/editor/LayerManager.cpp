/*
 * A widget showing the current record's sketch in a graphics view, with its layers as a list of
 * checkable rows. Each row has an icon, and the rows follow the model's layer groups by position.
 * buildLM rebuilds the rows and fits the page. Selection and check changes run updateAll, which
 * enables the tools, sets the scrubber to a single selected layer's stroke count, and draws
 * checked layers with the default pen and selected ones with the highlight pen. Moving the
 * scrubber's handles colours a selected layer's strokes left, middle or right of the span. The
 * list's signals are disconnected, or blocked, while rows are rebuilt or checked in bulk.
 */
#include "LayerManager.h"

#include "ApplSettings.h"
#include "Document.h"
#include "DocumentGraphicModel.h"
#include "DocumentMetaData.h"
#include "GraphicsInkPathItem.h"
#include "LimitedInputDialog.h"
#include "ListWidgetPelm.h"
#include "PictureIcon.h"
#include "PlayerDocument.h"
#include "QxtSpanSlider.h"
#include "RecordRelease.h"
#include "ScenePicture.h"
#include "ZoomingGraphicsView.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleFactory>

#include <vector>

namespace {

// Thumbnails and row icons are this many times smaller than the sketch.
constexpr int kThumbnailDivisor = 20;
// An icon keeps this many rows of its picture beyond the icon height, in logical pixels, before
// scaling by the device ratio.
constexpr int kIconRowsBeyondIconHeight = 10;
// Batch size for QListView::Batched layout.
constexpr int kRowsLaidOutAtOnce = 500;
// The icons of a sketch of more layers are drawn a slice at a time.
constexpr qsizetype kIconsDrawnAtOnce = 100;

// Truncates the size: a 2100 x 2970 page gives 105 x 148.
QSize dividedSize(const QRectF& rect)
{
    return QSize(static_cast<int>(rect.width() / kThumbnailDivisor),
                 static_cast<int>(rect.height() / kThumbnailDivisor));
}

// Which of `count` layers the rows name (rows out of range name none): a
// look-up of one step for each layer.
std::vector<bool> layersNamed(const QList<int>& rows, qsizetype count)
{
    // One flag per layer, so the loops that use it run in linear time instead of searching the
    // rows for each layer. Duplicate rows are harmless.
    std::vector<bool> named(static_cast<std::size_t>(count), false);
    for (int row : rows)
        if (row >= 0 && row < count)
            named[static_cast<std::size_t>(row)] = true;
    return named;
}

} // namespace

LayerManager::LayerManager(QWidget* parent)
    : QWidget(parent), m_settings(ApplSettings::instance())
{
    readDefaultFormatSettings();
    // Creates the child widgets that the rest of the constructor configures.
    setupUi(this);

    m_detailed_layers_list->setDragEnabled(true);
    m_detailed_layers_list->setViewMode(QListView::IconMode);
    m_detailed_layers_list->setAcceptDrops(true);
    m_detailed_layers_list->setDropIndicatorShown(true);
    m_detailed_layers_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_detailed_layers_list->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The rows of a sketch of many layers are laid out a batch at a time.
    m_detailed_layers_list->setLayoutMode(QListView::Batched);
    m_detailed_layers_list->setBatchSize(kRowsLaidOutAtOnce);

    m_scrubber->setHandleMovementMode(QxtSpanSlider::NoCrossing);
    m_scrubber->setTickPosition(QSlider::TicksBothSides);
    // The style is parented to the scrubber so it is deleted with it. If Fusion cannot be created,
    // the scrubber keeps the default style.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        style->setParent(m_scrubber);
        m_scrubber->setStyle(style);
    }
    // Sets the slider and both spin boxes to the range 0..m_scrubberMaximum, with the handles at
    // its ends.
    initScruber();
    m_scrubber->setTracking(true);
    m_scrubber->setObjectName(QStringLiteral("span_slider"));
    // Each handle's move is copied into its spin box and recolours the selected layers' strokes.
    connect(m_scrubber, &QxtSpanSlider::lowerValueChanged, this, &LayerManager::leftPos);
    connect(m_scrubber, &QxtSpanSlider::upperValueChanged, this, &LayerManager::rightPos);

    createViewLayerMenu();
    connect(m_detailed_layers_list, &ListWidgetPelm::deleteItemSignal, this,
            &LayerManager::deleteItemSlot);
    connect(this, &LayerManager::permitRmbClickSignal, m_detailed_layers_list,
            &ListWidgetPelm::permitRmbClickSlot);

    // The sketch takes what the layer list leaves; the main window sets the
    // same when it opens a sketch, which then leaves the split as it is.
    m_lm_splitter->setStretchFactor(0, 0);
    m_lm_splitter->setStretchFactor(1, 1);

    m_layers_graphics_view->setCacheMode(QGraphicsView::CacheBackground);
    // Lets eventFilter see the view's resizes, so that a fitted page is fitted again.
    m_layers_graphics_view->installEventFilter(this);
    m_stacked_wgt->setCurrentIndex(0);
    // Zoom switching is wired only when the view's vertical bar is a ZoomingScrollBar.
    if (auto* bar = qobject_cast<ZoomingScrollBar*>(m_layers_graphics_view->verticalScrollBar())) {
        connect(this, &LayerManager::switchZoomOnSignal, bar, &ZoomingScrollBar::switchZoomOnSlot);
        connect(bar, &ZoomingScrollBar::verticalScrollBarMovedSignal, this,
                &LayerManager::verticalScrollBarMovedSlot);
    }
}

// The steps hold layer items of the sketch: they go before the sketch does.
LayerManager::~LayerManager() { m_undoStack.clear(); }

DocumentGraphicModel* LayerManager::sceneModel() const
{
    return sketch() ? sketch()->m_graphicModel.GetData() : nullptr;
}

Pelm::Document* LayerManager::inkDocument() const
{
    return sketch() ? sketch()->m_document.GetData() : nullptr;
}

// A different record closes the current sketch first, and with it the release of the old record.
// The same record is rebuilt in place without being released.
void LayerManager::init(MetadataPtr record)
{
    if (record.GetData() != sketch())
        closeSketch();
    m_undoStack.clear();
    m_currentMetaData = record;
    buildLM(true);
    // The fitted transform is remembered as the view's starting zoom.
    m_rememberedMatrix = m_layers_graphics_view->transform();
    resetLayerTools();
}

void LayerManager::closeSketch()
{
    // Slice drawing stops first, so no icon is painted from a scene that is about to go.
    m_iconSlices.stop();
    m_iconPicture.reset();
    // The steps hold layer items of the sketch.
    m_undoStack.clear();
    // Disconnected before clear() so that removing the rows does not run updateAll.
    disconnectListSignals();
    m_detailed_layers_list->clear();
    m_layerGroups.clear();
    m_selectedRows.clear();
    // The view lets go of the scene before the record that owns it is released.
    m_layers_graphics_view->setScene(nullptr);
    m_player_wgt->releaseSketch();
    m_pageFitted = false;
    // releaseRecord empties m_currentMetaData and, if this was the last handle, passes the record
    // to a background releaser.
    releaseRecord(m_currentMetaData);
}

void LayerManager::showOpening(const QString& path)
{
    // Without a document, the title shows only "File : <path>", with no tag.
    closeSketch();
    resetLayerTools();
    setTitle(path, nullptr);
}

// Returns whether the list signals were connected; false when there is no scene model.
bool LayerManager::buildLM(bool fit)
{
    readDefaultFormatSettings();
    disconnectListSignals();
    m_detailed_layers_list->clear();
    m_layerGroups.clear();

    DocumentGraphicModel* model = sceneModel();
    if (!model) {
        // Nothing of an earlier sketch stays in view.
        m_layers_graphics_view->setScene(nullptr);
        // setMainViewTitle dereferences the record, so it is called only when one exists.
        if (sketch())
            setMainViewTitle();
        return false;
    }

    model->showBackground(true, true);
    m_layerGroups = model->layerGroups();
    // Every group starts unpainted; the update after all rows are checked goes through the layers
    // again.
    for (GraphicsItemsGroup* group : m_layerGroups)
        group->setPainted(false);

    shapeIconsLikeThePage(*model);
    m_detailed_layers_list->setSpacing(20);

    Pelm::Document* document = inkDocument();
    for (int i = 0; i < m_layerGroups.size(); ++i) {
        Pelm::Layer* layer = nullptr;
        Pelm::Layer untagged;
        // When the document lacks layer i, or there is no document, an empty local Layer names the
        // row.
        if (!document || !document->at(static_cast<unsigned long>(i), &layer))
            layer = &untagged;
        m_detailed_layers_list->addItem(ListWidgetPelm::newLayerRow(*layer, i));
    }
    drawLayerIcons();

    // Connected first, but the bulk check below is silenced, so a single updateAll runs for all
    // the rows.
    const bool connected = connectListSignals();
    // One update for all the rows checked, not one for each.
    setAllRowsChecked(true);
    if (m_detailed_layers_list->count() > 0)
        updateAll();

    model->update();
    m_detailed_layers_list->setFocus(Qt::OtherFocusReason);
    m_detailed_layers_list->update();
    // Puts the scrubber handles back at 0 and m_scrubberMaximum.
    resetDataMembers();

    m_layers_graphics_view->setScene(model);
    m_layers_graphics_view->setRenderHint(QPainter::Antialiasing, true);
    m_layers_graphics_view->setDragMode(QGraphicsView::RubberBandDrag);
    m_layers_graphics_view->setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
    m_layers_graphics_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Starts from the identity, so fitViewToScene(false) gives exactly the last fit scale and does
    // not compound it.
    m_layers_graphics_view->resetTransform();
    setMainViewTitle();
    fitViewToScene(fit);

    model->updateStrokesRect();
    return connected;
}

void LayerManager::shapeIconsLikeThePage(const DocumentGraphicModel& model)
{
    m_iconSize = dividedSize(model.pageRectangle());
    m_detailed_layers_list->setIconSize(m_iconSize);
}

// Without fit, the last fit scale is reapplied with no new layout. With fit, pending layouts are
// applied first so the view's size is final.
void LayerManager::fitViewToScene(bool fit)
{
    if (!fit) {
        m_layers_graphics_view->scale(m_fitScale, m_fitScale);
        return;
    }
    layOutWindowNow();
    fitPageIntoView();
}

void LayerManager::fitPageIntoView()
{
    const QRectF sceneRect = m_layers_graphics_view->sceneRect();
    if (sceneRect.width() <= 0 || sceneRect.height() <= 0)
        return;
    // The room is the view's inside without scroll bars, which a fitted page
    // does not need.
    const QSize room = m_layers_graphics_view->maximumViewportSize();
    // A room of 800 x 600 and a 2100 x 2970 scene give rx ≈ 0.38 and ry ≈ 0.20, so the page is
    // scaled to 0.20.
    const double rx = room.width() / sceneRect.width();
    const double ry = room.height() / sceneRect.height();
    // The fit replaces whatever scale the view has: laying the window out
    // may already have fitted the page once (a resize while fitted).
    m_layers_graphics_view->resetTransform();
    // A page that already fits is shown at 1:1, never enlarged; m_fitScale changes only when the
    // page is shrunk.
    if (rx < 1.0 || ry < 1.0) {
        m_fitScale = qMin(rx, ry);
        m_layers_graphics_view->scale(m_fitScale, m_fitScale);
    }
    m_pageFitted = true;
}

bool LayerManager::eventFilter(QObject* watched, QEvent* event)
{
    // The window may settle after the page was fitted (a folder that finished
    // loading, a maximised window): a page not zoomed since is fitted again.
    if (watched == m_layers_graphics_view && event->type() == QEvent::Resize && m_pageFitted) {
        fitPageIntoView();
        m_rememberedMatrix = m_layers_graphics_view->transform();
    }
    return QWidget::eventFilter(watched, event);
}

void LayerManager::layOutWindowNow()
{
    // The window has just changed what it shows (this page, fewer status-bar
    // controls): its layouts take their new sizes before the page is fitted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* windowLayout = window()->layout())
        windowLayout->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void LayerManager::drawLayerIcons()
{
    // Any earlier icon run and its half-drawn picture are dropped, and drawing restarts from layer
    // 0.
    m_iconSlices.stop();
    m_iconPicture.reset();
    m_iconSource.reset();
    m_iconLayer = 0;
    DocumentGraphicModel* model = sceneModel();
    if (!model)
        return;
    m_iconSource = std::make_unique<SceneBounds>(*model);
    // Large scenes and sketches of more than 100 layers are drawn across several deadline-bounded
    // calls; others are drawn at once with no deadline.
    if (ZoomingGraphicsView::paintedInSlices(*model) || model->layerGroups().size() > kIconsDrawnAtOnce)
        m_iconSlices.start([this](const QDeadlineTimer& deadline) { return drawLayerIconsUntil(deadline); });
    else
        drawLayerIconsUntil(QDeadlineTimer(QDeadlineTimer::Forever));
}

// First the area the icons show, then one layer's icon after the other.
bool LayerManager::drawLayerIconsUntil(const QDeadlineTimer& deadline)
{
    DocumentGraphicModel* model = sceneModel();
    // No model means finished (true). Bounds still being searched means call again (false).
    if (!model || !m_iconSource->findUntil(deadline))
        return !model;
    const QRectF source = m_iconSource->bounds();
    const QSize size = dividedSize(source);
    // A source smaller than 20 units in one direction gives an empty icon size, so there is
    // nothing to draw.
    if (size.isEmpty())
        return true;
    // Drawn for the screen the list is on.
    const qreal ratio = m_detailed_layers_list->devicePixelRatioF();
    // Resumes at m_iconLayer; a picture left unfinished by an earlier deadline is kept and
    // continued.
    while (m_iconLayer < model->layerGroups().size()) {
        if (!m_iconPicture)
            m_iconPicture = std::make_unique<ScenePicture>(
                *model, size, fittedFromTopLeft(source, QRectF(QPointF(0, 0), size)), m_iconLayer,
                ratio);
        if (!m_iconPicture->paintUntil(deadline))
            return false;
        const QImage& picture = m_iconPicture->picture();
        // With an icon height of 148 and ratio 2, at most 316 rows are kept, or fewer if the
        // picture is shorter.
        const int rows = qMin(picture.height(),
                              qRound((m_iconSize.height() + kIconRowsBeyondIconHeight) * ratio));
        QImage icon = picture.copy(0, 0, picture.width(), rows);
        icon.setDevicePixelRatio(ratio);
        // A missing row (a list shorter than the groups) is skipped.
        if (QListWidgetItem* row = m_detailed_layers_list->item(m_iconLayer))
            row->setIcon(pictureIcon(QPixmap::fromImage(icon)));
        m_iconPicture.reset();
        // An icon costs a picture of its own however few strokes it shows:
        // the clock is looked at after each.
        if (++m_iconLayer < model->layerGroups().size() && deadline.hasExpired())
            return false;
    }
    // Runs only once every icon is set.
    m_detailed_layers_list->refreshRows();
    return true;
}

// After a split, merge or delete, groups are re-read and existing rows renamed by position. Rows
// are neither added nor removed here, and rows without a matching document layer keep their text.
void LayerManager::buildThumbnails()
{
    disconnectListSignals();
    DocumentGraphicModel* model = sceneModel();
    m_layerGroups = model ? model->layerGroups() : QList<GraphicsItemsGroup*>();
    for (GraphicsItemsGroup* group : m_layerGroups)
        group->setPainted(false);
    Pelm::Document* document = inkDocument();
    for (int i = 0; i < m_layerGroups.size(); ++i) {
        QListWidgetItem* row = m_detailed_layers_list->item(i);
        // Rows move after a split, merge or delete: names go by position.
        Pelm::Layer* layer = nullptr;
        if (row && document && document->at(static_cast<unsigned long>(i), &layer))
            row->setText(ListWidgetPelm::layerRowName(*layer, i));
    }
    drawLayerIcons();
    connectListSignals();
}

// Connects the list's selection and check signals once; true when connected.
bool LayerManager::connectListSignals()
{
    // Disconnecting first keeps repeated calls from connecting twice.
    disconnectListSignals();
    connect(m_detailed_layers_list, &QListWidget::itemSelectionChanged, this,
            &LayerManager::updateItemsSelection);
    // The result of the itemChanged connection alone is recorded.
    m_listSignalsConnected = static_cast<bool>(connect(
        m_detailed_layers_list, &QListWidget::itemChanged, this, &LayerManager::itemCheckedByUser));
    return m_listSignalsConnected;
}

void LayerManager::disconnectListSignals()
{
    disconnect(m_detailed_layers_list, &QListWidget::itemSelectionChanged, this,
               &LayerManager::updateItemsSelection);
    disconnect(m_detailed_layers_list, &QListWidget::itemChanged, this,
               &LayerManager::itemCheckedByUser);
    m_listSignalsConnected = false;
}

// Without the list's signals: each would update the editor for every row.
bool LayerManager::setAllRowsChecked(bool checked)
{
    // The blocker lasts until return, so no itemChanged is emitted. The result tells whether any
    // row actually changed.
    const QSignalBlocker quiet(m_detailed_layers_list);
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    bool changed = false;
    for (int i = 0; i < m_detailed_layers_list->count(); ++i) {
        QListWidgetItem* row = m_detailed_layers_list->item(i);
        if (row->checkState() != state) {
            row->setCheckState(state);
            changed = true;
        }
    }
    return changed;
}

void LayerManager::readDefaultFormatSettings()
{
    QString text;
    m_settings->getAttrValueStr(QStringLiteral("visuality_properties/default_pen"),
                                QStringLiteral("width"), text);
    // toInt gives 0 for text that is not a number; the highlight pen shares this width.
    const int width = text.toInt();
    m_defaultFormat.setWidth(width);

    QColor working;
    m_settings->getAttrValueStr(QStringLiteral("visuality_properties/default_pen"),
                                QStringLiteral("rgba_color"), text);
    m_settings->str2Color(text, working);
    m_defaultFormat.setPenColor(working);

    m_settings->getAttrValueStr(QStringLiteral("visuality_properties/highlight_pen"),
                                QStringLiteral("rgba_color"), text);
    m_settings->str2Color(text, working);
    m_highlightFormat.setPenColor(working);
    m_highlightFormat.setWidth(width);

    m_settings->getAttrValueStr(QStringLiteral("visuality_properties/scrubber_left_pen"),
                                QStringLiteral("rgba_color"), text);
    m_settings->str2Color(text, m_scrubberLeftColor);
    m_settings->getAttrValueStr(QStringLiteral("visuality_properties/scrubber_middle_pen"),
                                QStringLiteral("rgba_color"), text);
    m_settings->str2Color(text, m_scrubberMiddleColor);
    m_settings->getAttrValueStr(QStringLiteral("visuality_properties/scrubber_right_pen"),
                                QStringLiteral("rgba_color"), text);
    m_settings->str2Color(text, m_scrubberRightColor);
}

void LayerManager::updateLayerViewerWithCheckedItemsForView(const QList<int>& checked)
{
    DocumentGraphicModel* model = sceneModel();
    if (!model)
        return;
    const QList<GraphicsItemsGroup*>& groups = model->layerGroups();
    // Checked layers are drawn with the default pen; every other layer has its paint mode turned
    // off.
    const std::vector<bool> shown = layersNamed(checked, groups.size());
    for (int i = 0; i < groups.size(); ++i) {
        if (shown[static_cast<std::size_t>(i)]) {
            groups[i]->setDrawMode(GraphicsItemsGroup::LayerPenMode);
            model->ShowLayer(i, m_defaultFormat);
        } else {
            model->setLayerPaintMode(i, false);
        }
    }
    model->update();
}

void LayerManager::updateLayerViewerWithSelectedItemsForEdit(const QList<int>& selected)
{
    DocumentGraphicModel* model = sceneModel();
    if (!model)
        return;
    const QList<GraphicsItemsGroup*>& groups = model->layerGroups();
    std::vector<bool> taken(static_cast<std::size_t>(groups.size()), false);
    m_selectedRows.clear();
    // Out-of-range and repeated indices are skipped for the list. m_selectedRows keeps the order
    // of first appearance.
    for (int i : selected) {
        if (i < 0 || i >= groups.size())
            continue;
        groups[i]->setDrawMode(GraphicsItemsGroup::LayerPenMode);
        model->ShowLayer(i, m_highlightFormat);
        if (!taken[static_cast<std::size_t>(i)]) {
            taken[static_cast<std::size_t>(i)] = true;
            m_selectedRows.append(i);
        }
    }
    // With nothing selected, the scrubber span is reset to the whole range.
    if (m_selectedRows.isEmpty())
        resetDataMembers();
    model->update();
}

void LayerManager::updateAll()
{
    QList<int> selected;
    QList<int> checked;
    for (int i = 0; i < m_detailed_layers_list->count(); ++i) {
        const QListWidgetItem* row = m_detailed_layers_list->item(i);
        if (row->isSelected())
            selected.append(i);
        if (row->checkState() == Qt::Checked)
            checked.append(i);
    }

    // Split, scrubber and spin boxes need exactly one selected layer; merge needs two or more.
    const bool single = selected.size() == 1;
    m_split_layer_btn->setEnabled(single);
    m_scrubber->setEnabled(single);
    m_left_spin->setEnabled(single);
    m_right_spin->setEnabled(single);
    m_delete_layer_btn->setEnabled(!selected.isEmpty());
    m_merge_layer_btn->setEnabled(selected.size() >= 2);

    const DocumentGraphicModel* model = sceneModel();
    // A selected layer of 37 strokes gives a scrubber range of 0..37.
    if (single && model && selected.first() < model->layerGroups().size()) {
        m_strokeCount = m_scrubberMaximum =
            static_cast<int>(model->layerGroups()[selected.first()]->strokeCount());
        initScruber();
    } else {
        m_strokeCount = m_scrubberMaximum = 0;
        if (!single)
            resetDataMembers();
    }

    // Checked layers are drawn first, then selected ones, so a row that is both ends in the
    // highlight pen.
    updateLayerViewerWithCheckedItemsForView(checked);
    updateLayerViewerWithSelectedItemsForEdit(selected);
    emit layersUpdated();
}

void LayerManager::updateEditorView(GraphicsItemsGroup::DrawStrokeMode mode)
{
    DocumentGraphicModel* model = sceneModel();
    if (m_selectedRows.isEmpty() || !model)
        return;
    const QList<GraphicsItemsGroup*>& groups = model->layerGroups();
    const std::vector<bool> edited = layersNamed(m_selectedRows, groups.size());
    for (int k = 0; k < groups.size(); ++k) {
        GraphicsItemsGroup* group = groups[k];
        group->setDrawMode(mode);
        const bool selected = edited[static_cast<std::size_t>(k)];
        const QListWidgetItem* row = m_detailed_layers_list->item(k);
        const bool checked = row && row->checkState() == Qt::Checked;
        group->setPainted(selected || checked);
        // Strokes are numbered from 1, and non-ink children are neither counted nor coloured. With
        // m_left 3 and m_right 7 on 10 strokes: 1–3 left colour, 4–7 middle, 8–10 right.
        int j = 0;
        for (QGraphicsItem* child : group->strokes()) {
            auto* stroke = qgraphicsitem_cast<GraphicsInkPathItem*>(child);
            if (!stroke)
                continue;
            ++j;
            stroke->setPenWidth(m_defaultFormat.width());
            if (!selected)
                stroke->setPenColor(m_defaultFormat.penColor());
            else if (j <= m_left)
                stroke->setPenColor(m_scrubberLeftColor);
            else if (j > m_right)
                stroke->setPenColor(m_scrubberRightColor);
            else
                stroke->setPenColor(m_scrubberMiddleColor);
        }
    }
    model->update();
}

void LayerManager::initScruber()
{
    const int n = m_scrubberMaximum;
    m_right = n;
    m_scrubber->setRange(0, n);
    m_left_spin->setRange(0, n);
    m_left = 0;
    m_left_spin->setValue(0);
    m_right_spin->setRange(0, n);
    m_right_spin->setValue(n);
    m_scrubber->setMinimum(0);
    m_scrubber->setLowerValue(0);
    m_scrubber->setMaximum(n);
    m_scrubber->setUpperValue(n);
    // n = 10 gives a tick at 5; an odd n gives ticks only at the ends; n = 0 gives an interval of
    // 0.
    m_scrubber->setTickInterval(n % 2 == 0 ? n / 2 : n);
}

void LayerManager::resetDataMembers()
{
    m_right = m_scrubberMaximum;
    m_left = 0;
    m_scrubber->setLowerValue(0);
    m_scrubber->setUpperValue(m_scrubberMaximum);
}

void LayerManager::resetLayerTools()
{
    m_delete_layer_btn->setEnabled(false);
    m_merge_layer_btn->setEnabled(false);
    m_split_layer_btn->setEnabled(false);
}

void LayerManager::rightPos(int value)
{
    m_right = value;
    m_right_spin->setValue(value);
    updateEditorView(GraphicsItemsGroup::StrokePenMode);
}

void LayerManager::leftPos(int value)
{
    m_left = value;
    m_left_spin->setValue(value);
    updateEditorView(GraphicsItemsGroup::StrokePenMode);
}

void LayerManager::gotoRightSliderSlot(int value)
{
    // A right value below the left one is refused: the spin box is set back to m_right. With left
    // 5, typing 3 restores the old value.
    if (value < m_left) {
        m_right_spin->setValue(m_right);
        return;
    }
    m_scrubber->setUpperValue(value);
    rightPos(value);
}

void LayerManager::gotoLeftSliderSlot(int value)
{
    // The mirror rule: a left value above m_right puts the spin box back to m_left.
    if (value > m_right) {
        m_left_spin->setValue(m_left);
        return;
    }
    m_scrubber->setLowerValue(value);
    leftPos(value);
}

void LayerManager::updateItemsSelection() { updateAll(); }

void LayerManager::itemCheckedByUser(QListWidgetItem*) { updateAll(); }

void LayerManager::undoCommandSlot(int)
{
    // After an undo step every row is checked and the selection cleared, both without signals, so
    // a single updateAll stands for them all.
    bool changed = setAllRowsChecked(true);
    {
        const QSignalBlocker quiet(m_detailed_layers_list);
        changed = m_detailed_layers_list->selectionModel()->hasSelection() || changed;
        m_detailed_layers_list->clearSelection();
    }
    // The one update that the rows' signals, held back, would each have run.
    if (changed && m_listSignalsConnected)
        updateAll();
    QList<int> all;
    for (int i = 0; i < m_detailed_layers_list->count(); ++i)
        all.append(i);
    // All layers are shown with the default pen, whatever the check boxes say.
    updateLayerViewerWithCheckedItemsForView(all);
    m_detailed_layers_list->update();
}

void LayerManager::connectDetailedLayerList(bool on)
{
    if (!on) {
        disconnectListSignals();
        return;
    }
    // The scrubber is reset to m_strokeCount, and single-layer tools stay off until updateAll
    // enables them for the selection.
    m_left = 0;
    m_scrubberMaximum = m_strokeCount;
    initScruber();
    m_split_layer_btn->setEnabled(false);
    m_scrubber->setEnabled(false);
    m_left_spin->setEnabled(false);
    m_right_spin->setEnabled(false);
    connectListSignals();
    m_detailed_layers_list->setFocus(Qt::OtherFocusReason);
    setAllRowsChecked(true);
    updateAll();
}

void LayerManager::cleanBeforeClose()
{
    // Signals off first, then every row unchecked without signals.
    connectDetailedLayerList(false);
    setAllRowsChecked(false);
}

void LayerManager::clearUndo()
{
    m_undoStack.clear();
    m_tagChanged = false;
}

bool LayerManager::isDocumentChanged() const
{
    // Counts undoable steps, a non-zero rotation or an edited tag as a change.
    return m_undoStack.canUndo() || getRotation() != 0 || m_tagChanged;
}

MetadataPtr LayerManager::getCurrentMetaDataPtr() { return m_currentMetaData; }

void LayerManager::saveDocumentSlot() { emit saveDocument(); }

void LayerManager::saveDocumentAsSlot() { emit saveDocumentAs(); }

// Dereferences the record, so it may be called only while a sketch is open.
void LayerManager::setMainViewTitle() { setTitle(sketch()->m_filePath, inkDocument()); }

void LayerManager::setTitle(const QString& path, const Pelm::Document* document)
{
    QString title = tr("File : %1").arg(path);
    if (document) {
        const auto tag = document->annotations.find("tag");
        // A "tag" annotation, even an empty one, adds the tag to the title.
        if (tag != document->annotations.end())
            title = tr("File : %1 Tag : \"%2\"").arg(path, QString::fromStdString(tag->second));
    }
    m_edit_group->setTitle(title);
}

std::optional<QString> LayerManager::askTag(const QString& label, int maxLength)
{
    LimitedInputDialog dialog(this, label, maxLength);
    // A cancelled dialog gives nullopt; accepted empty text is returned as it is.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool LayerManager::replaceTag(Annotations& annotations, const QString& entered)
{
    // A missing tag is created empty, so entering empty text for it counts as no change.
    std::string& tag = annotations["tag"];
    const std::string text = entered.toStdString();
    if (text == tag)
        return false;
    tag = text;
    return true;
}

Pelm::Layer* LayerManager::inkLayer(int index) const
{
    Pelm::Document* document = inkDocument();
    Pelm::Layer* layer = nullptr;
    // Null for a negative index, with no document, or when the document has no layer there.
    if (index < 0 || !document || !document->at(static_cast<unsigned long>(index), &layer))
        return nullptr;
    return layer;
}

void LayerManager::renameCurrentLayerSlot()
{
    const int row = m_detailed_layers_list->getSelectedLayerIndex();
    if (!inkLayer(row))
        return;
    const std::optional<QString> entered = askTag(tr("Layer name:"), 20);
    // Looked up again after the modal dialog, whose event loop may have closed or replaced the
    // sketch.
    Pelm::Layer* layer = inkLayer(row);
    if (!entered || !layer || !replaceTag(layer->annotations, *entered))
        return;
    if (QListWidgetItem* item = m_detailed_layers_list->item(row))
        item->setText(*entered);
    m_tagChanged = true;
    emit signalSaveEnable(true);
}

void LayerManager::showEditTagSlot()
{
    if (!inkDocument())
        return;
    const std::optional<QString> entered = askTag(tr("File tag:"), 256);
    // Looked up again after the dialog, for the same reason as when renaming a layer.
    Pelm::Document* document = inkDocument();
    if (!entered || !document || !replaceTag(document->annotations, *entered))
        return;
    m_tagChanged = true;
    setMainViewTitle();
    emit signalSaveEnable(true);
}
