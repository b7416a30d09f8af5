/*
 * A region of strokes; its binding rectangle grows to take in each added stroke's rectangle.
 */
#ifndef PELM_LAYER_H
#define PELM_LAYER_H

#include "Stroke.h"

namespace Pelm {

class Layer final : public AnnotatedRegion<Stroke> {
public:
    void addElementAtHead(const Stroke& stroke) override;
    void updateBindingRectangle(const Stroke& stroke) const override
    {
        growRectangle(stroke.getBindingRectangle());
    }
};

} // namespace Pelm

#endif
