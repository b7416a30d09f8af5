#ifndef PELM_STROKE_H
#define PELM_STROKE_H

#include "Region.h"

namespace Pelm {

// Final, with its rectangle rule inline: calls through a Stroke are direct,
// and the readers add millions of points.
class Stroke final : public Region<Point> {
public:
    void addElementAtHead(const Point& point) override;
    void updateBindingRectangle(const Point& point) const override
    {
        growRectangle(point.x.Get(), point.y.Get(), point.x.Get(), point.y.Get());
    }
};

} // namespace Pelm

#endif
