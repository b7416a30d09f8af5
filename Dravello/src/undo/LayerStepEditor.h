#ifndef DRAVELLO_UNDO_LAYERSTEPEDITOR_H
#define DRAVELLO_UNDO_LAYERSTEPEDITOR_H

#include "MetadataPtr.h"

class QListWidgetItem;

namespace Pelm {
class Layer;
}

// The editor as a layer step sees it: the sketch the step changes and the
// editor's list of layers, one row per layer in the sketch's order.
class LayerStepEditor {
public:
    // A new reference to the edited sketch (empty when none).
    virtual MetadataPtr getCurrentMetaDataPtr() = 0;
    // Takes the row of layer `index` out of the list; the caller owns it.
    virtual QListWidgetItem* takeLayerRow(int index) = 0;
    // Puts `row` into the list at `index`; the list owns it from now on.
    virtual void insertLayerRow(int index, QListWidgetItem* row) = 0;
    // A row for `layer` at `index` that is in no list yet.
    virtual QListWidgetItem* newLayerRow(const Pelm::Layer& layer, int index) const = 0;
    // The sketch's layers have changed: the rows' icons and names, the layer
    // tools and the drawing follow them.
    virtual void layersChanged() = 0;

protected:
    ~LayerStepEditor() = default;
};

#endif
