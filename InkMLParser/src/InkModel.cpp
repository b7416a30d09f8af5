/*
 * Stroke, Layer and Document each add an element at their head through insertAtHead, and a
 * document grows its rectangle by a layer's binding rectangle.
 */
#include "Document.h"

namespace Pelm {

void Stroke::addElementAtHead(const Point& point) { insertAtHead(point); }

void Layer::addElementAtHead(const Stroke& stroke) { insertAtHead(stroke); }

// A new document starts unloaded; parseDoc sets loaded only once every layer and annotation has
// been read without an abort.
Document::Document() : loaded(false) {}

Document::~Document() = default;

void Document::addElementAtHead(const Layer& layer) { insertAtHead(layer); }

void Document::updateBindingRectangle(const Layer& layer) const
{
    growRectangle(layer.getBindingRectangle());
}

} // namespace Pelm
