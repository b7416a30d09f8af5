/*
 * Undo commands that move one layer between the sketch and the undo stack through UndoMetadata. An
 * add command puts the layer in on redo and takes it out on undo, and a delete command does the
 * reverse. Add and parent commands emit done with 1 after redo and 0 after undo; delete commands
 * emit nothing. A parent command runs its children through QUndoCommand's default redo and undo.
 */
#include "LayerUndoCommands.h"

#include "WaitCursor.h"

BaseLayerUndoCommand::BaseLayerUndoCommand(LayerStepEditor* editor, int index, QUndoCommand* parent)
    : QUndoCommand(parent), m_data(editor, index)
{
}

BaseLayerUndoCommand::BaseLayerUndoCommand(LayerStepEditor* editor, int index,
                                           const LayerGroupContainer& container,
                                           const Pelm::Layer& layer, QUndoCommand* parent)
    : QUndoCommand(parent), m_data(editor, index, container, layer)
{
}

AddLayerCommand::AddLayerCommand(LayerStepEditor* editor, int index,
                                 const LayerGroupContainer& container, const Pelm::Layer& layer,
                                 QUndoCommand* parent)
    : BaseLayerUndoCommand(editor, index, container, layer, parent)
{
}

void AddLayerCommand::redo()
{
    {
        WaitCursor wait;
        m_data.addLayer();
    }
    // Emitted even when addLayer returned false.
    emit done(1);
}

void AddLayerCommand::undo()
{
    {
        WaitCursor wait;
        m_data.removeLayer();
    }
    emit done(0);
}

DeleteLayerCommand::DeleteLayerCommand(LayerStepEditor* editor, int index, QUndoCommand* parent)
    : BaseLayerUndoCommand(editor, index, parent)
{
}

void DeleteLayerCommand::redo()
{
    WaitCursor wait;
    m_data.removeLayer();
}

void DeleteLayerCommand::undo()
{
    WaitCursor wait;
    m_data.addLayer();
}

UndoParentCommand::UndoParentCommand(QUndoCommand* parent) : QUndoCommand(parent) {}

// The children put up and take back their own wait cursors.
void UndoParentCommand::redo()
{
    // The base redo runs each child's redo in order; the base undo runs the children's undo in
    // reverse order.
    QUndoCommand::redo();
    emit done(1);
}

void UndoParentCommand::undo()
{
    QUndoCommand::undo();
    emit done(0);
}
