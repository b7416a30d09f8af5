#ifndef PELM_POINTTEXT_H
#define PELM_POINTTEXT_H

#include "Stroke.h"

#include <string>
#include <string_view>

namespace Pelm {

// Appends "x y z pressure tiltX tiltY timestamp": coordinates in general
// notation with six significant digits, integers in full. Independent of
// the C locale.
void appendPointText(std::string& text, const Point& point);

// Reads the blank-separated fields of text into point in the order above;
// fields after the last one present keep their values. A coordinate that
// does not start with a finite number reads as 0. False, and point
// unchanged, when text holds no field. text must lie inside a string that
// goes on with a blank, a comma or its terminating null after it.
bool readPointText(std::string_view text, Point& point);

// The points of a trace text into an empty stroke: its comma-separated
// pieces, each read as readPointText reads it; a piece without a field gives
// no point. They are gathered in `gathering` first (whose room may serve
// trace after trace) and then copied into room of just their number. text
// must lie inside a string that goes on with its terminating null after it.
void readTracePoints(std::string_view text, Stroke& stroke, Stroke& gathering);

} // namespace Pelm

#endif
