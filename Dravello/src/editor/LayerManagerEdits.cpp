// Split, merge and delete of layers, each one step on the undo stack.

#include "LayerManager.h"

#include "Document.h"
#include "DocumentGraphicModel.h"
#include "DocumentMetaData.h"
#include "GraphicsInkPathItem.h"
#include "LayerUndoCommands.h"
#include "ListWidgetPelm.h"
#include "UserPrompt.h"
#include "WaitCursor.h"

#include <memory>
#include <vector>

namespace {

// How many parts the scrubber handles cut a layer of n strokes into; 0 when
// they cut nothing off.
int splitParts(int n, int left, int right)
{
    // The handles left and right index strokes 0..n; a right handle at 0 or at n cuts nothing, so
    // only the left handle can cut. With n = 10: left 3, right 10 gives 2 parts; left 3, right 7
    // gives 3; left 0, right 7 gives 2; left 0, right 10 gives 0.
    const bool cutAtLeftOnly = right == 0 || right == n;
    if (cutAtLeftOnly)
        return left == 0 || left == right ? 0 : 2;
    return left == 0 || left == right ? 2 : 3;
}

// The part that stroke i goes to.
int partOfStroke(int i, int parts, int n, int left, int right)
{
    if (parts == 3)
        return i < left ? 0 : (i < right ? 1 : 2);
    // With two parts the cut is the left handle when the right one sits at the end or on the left
    // one, else the right handle. With n = 10, left 3, right 10: strokes 0-2 go to part 0 and 3-9
    // to part 1.
    const int cut = (right == n || right == left) ? left : right;
    return i < cut ? 0 : 1;
}

// One layer that a split makes: its ink and the loose scene items drawing
// it, which its step owns until it puts them into the scene. The items are
// made in a group of the part's own, which lends them its pen.
struct SplitPart {
    Pelm::Layer layer;
    std::unique_ptr<GraphicsItemsGroup> group;
    // Filled stroke by stroke in splitLayer and handed to the part's AddLayerCommand.
    LayerGroupContainer container;
};

} // namespace

void LayerManager::warn(const QString& text)
{
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.parent = this;
    request.title = QString::fromLatin1(kPromptTitle);
    request.text = text;
    askUser(request);
}

void LayerManager::pushLayerStep(UndoParentCommand* step)
{
    // Connected before the push because QUndoStack::push runs the step's redo at once; the stack
    // then owns the step.
    connect(step, SIGNAL(done(int)), this, SLOT(undoCommandSlot(int)));
    m_undoStack.push(step);
}

// QListWidget::takeItem hands the row out of the list; the caller now owns it.
QListWidgetItem* LayerManager::takeLayerRow(int index) { return m_detailed_layers_list->takeItem(index); }

void LayerManager::insertLayerRow(int index, QListWidgetItem* row)
{
    m_detailed_layers_list->insertItem(index, row);
}

QListWidgetItem* LayerManager::newLayerRow(const Pelm::Layer& layer, int index) const
{
    return ListWidgetPelm::newLayerRow(layer, index);
}

void LayerManager::layersChanged()
{
    // Icons are rebuilt first so that updateAll works on the new rows.
    buildThumbnails();
    updateAll();
}

// Runs a layer operation with the list's signals off and the wait cursor up.
void LayerManager::runLayerOperation(const std::function<void()>& operation)
{
    // The steps take and insert rows; with the list signals off, the selection and check slots do
    // not fire midway. The wait cursor goes before they are turned back on.
    connectDetailedLayerList(false);
    {
        WaitCursor wait;
        operation();
    }
    connectDetailedLayerList(true);
    // The selection the tools were enabled for no longer matches the rows.
    resetLayerTools();
    emit resetSelectedLayersSignal();
}

void LayerManager::createLayersFromScrubberSlot()
{
    int row = -1;
    // Scans from the bottom and stops at the first selected row, so the highest selected index is
    // split.
    for (int i = m_detailed_layers_list->count() - 1; i >= 0 && row < 0; --i)
        if (m_detailed_layers_list->item(i)->isSelected())
            row = i;
    if (row < 0)
        return;
    const int parts = splitParts(m_scrubberMaximum, m_left, m_right);
    if (parts == 0) {
        warn(tr("Unable to split selected layer - there is nothing to do!"));
        return;
    }
    runLayerOperation([this, row, parts] { splitLayer(row, parts); });
}

void LayerManager::splitLayer(int row, int parts)
{
    Pelm::Layer source;
    Pelm::Document* document = inkDocument();
    if (!document || row < 0 || !document->at(static_cast<unsigned long>(row), source))
        return;

    auto step = std::make_unique<UndoParentCommand>();
    // The source row's delete is the first child, so on redo the row is gone before the parts are
    // inserted at its index.
    new DeleteLayerCommand(this, row, step.get());

    std::vector<SplitPart> split(static_cast<std::size_t>(parts));
    for (int p = 0; p < parts; ++p)
        split[p].group = std::make_unique<GraphicsItemsGroup>(m_defaultFormat, nullptr, true, row + p);

    const int n = static_cast<int>(source.getSize());
    Pelm::Stroke* stroke = nullptr;
    // Walks the strokes until at() fails.
    for (int i = 0; source.at(static_cast<unsigned long>(i), &stroke); ++i) {
        SplitPart& part = split[partOfStroke(i, parts, n, m_left, m_right)];
        // Made inside the part's group to take its pen, then taken out of it so the item is loose,
        // as SplitPart describes.
        auto* item = new GraphicsInkPathItem(*stroke, m_defaultFormat, part.group.get(), true);
        GraphicsItemsGroup::removeStroke(item);
        part.container.m_items.append(item);
        part.layer.addElement(*stroke);
        part.layer.updateBindingRectangle(*stroke);
    }

    // Only non-empty parts become layers, at consecutive rows starting at the source row.
    int nextRow = row;
    for (const SplitPart& part : split)
        if (part.layer.getSize() > 0)
            new AddLayerCommand(this, nextRow++, part.container, part.layer, step.get());

    if (nextRow - row <= 1) {
        // Everything fell into one part: the dropped steps delete the items.
        warn(tr("Unable to split selected layer - there is nothing to do!"));
        return;
    }
    // Until here the unique_ptr owns the step; any early return deletes it and its children.
    pushLayerStep(step.release());
}

void LayerManager::mergeLayersSlot()
{
    // Prepending puts the rows highest first: selecting 2, 3 and 4 gives [4, 3, 2].
    QList<int> rows;
    for (int i = 0; i < m_detailed_layers_list->count(); ++i)
        if (m_detailed_layers_list->item(i)->isSelected())
            rows.prepend(i);
    if (rows.isEmpty()) {
        warn(tr("Nothing to merge"));
        return;
    }
    for (int i = 0; i + 1 < rows.size(); ++i) {
        // Each row must be one above the next; [4, 2] fails because row 3 is missing.
        if (rows[i] != rows[i + 1] + 1) {
            warn(tr("Unable to merge selected layers.  Must have continuity between layers!"));
            return;
        }
    }
    // Capturing rows by reference holds because runLayerOperation calls the operation before
    // returning.
    runLayerOperation([this, &rows] { mergeListLayers(rows); });
}

void LayerManager::mergeListLayers(const QList<int>& rows)
{
    DocumentGraphicModel* model = sceneModel();
    Pelm::Document* document = inkDocument();
    if (rows.isEmpty() || !model || !document)
        return;
    auto* step = new UndoParentCommand;
    Pelm::Layer merged;
    LayerGroupContainer container;
    // Highest first: each delete leaves the lower rows still to be deleted at their indices, and
    // the merged strokes start with those of the highest row.
    for (int row : rows) {
        LayerGroupContainer rowItems;
        model->getLayerContainer(row, rowItems);
        container.appendItems(rowItems.m_items);
        Pelm::Layer copy;
        document->at(static_cast<unsigned long>(row), copy);
        new DeleteLayerCommand(this, row, step);
        buildMergedLayer(copy, merged);
    }
    // rows.last() is the lowest row, so the merged layer takes its place: [4, 3, 2] adds at row 2.
    new AddLayerCommand(this, rows.last(), container, merged, step);
    pushLayerStep(step);
}

void LayerManager::buildMergedLayer(const Pelm::Layer& source, Pelm::Layer& target)
{
    // Strokes go to the tail in the source's order, and the bounding rectangle grows by each.
    for (unsigned long i = 0; i < source.getSize(); ++i) {
        Pelm::Stroke stroke;
        source.at(i, stroke);
        target.addElementAtTail(stroke);
        target.updateBindingRectangle(stroke);
    }
}

void LayerManager::deleteSelectedItems()
{
    connectDetailedLayerList(false);
    auto step = std::make_unique<UndoParentCommand>();
    // From the last row up, so each delete leaves the indices of rows still to be deleted
    // unchanged.
    for (int i = m_detailed_layers_list->count() - 1; i >= 0; --i)
        if (m_detailed_layers_list->item(i)->isSelected())
            new DeleteLayerCommand(this, i, step.get());
    // With nothing selected the empty step is not pushed and the unique_ptr deletes it.
    if (step->childCount() > 0)
        pushLayerStep(step.release());
    connectDetailedLayerList(true);
    resetLayerTools();
    emit resetSelectedLayersSignal();
}

void LayerManager::deleteItemSlot() { deleteSelectedItems(); }
