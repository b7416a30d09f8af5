#ifndef DRAVELLO_DOCUMENT_RECEIVERPOSITION_H
#define DRAVELLO_DOCUMENT_RECEIVERPOSITION_H

// Where the receiver is clipped on the paper: a cell of a 3 x 3 grid over the
// page without the centre (ApplSettings::RECEIVER_POSITION), stored as the
// angle of that position. A receiver at the side of the page sees the page
// turned by that angle, so a WPI sketch is turned back and moved onto the
// paper once, right after it is read.

#include <QSizeF>
#include <QString>

#include <optional>

namespace ReceiverPosition {

// Returned where an angle names no position.
constexpr int Unknown = -1;

// The position stored as the angle in degrees, or Unknown.
int getRposViaAngle(int angle);

// The angle text of the position; "0" for a code outside 0..7.
QString angleText(int position);

// The two letters of the position ("ul", "um", ...); "um" for a code outside 0..7.
QString letters(int position);

// The cell under (x, y) in a picture of width w and height h. The middle row
// of the middle column splits at half the width; a point the grid does not
// take gives the upper middle cell.
int positionAt(double x, double y, double w, double h);

} // namespace ReceiverPosition

struct ReceiverCorrection {
    float radians; // the turn about the origin, applied first
    double dx;     // then the shift, in tenths of a millimetre
    double dy;
};

// The correction for the receiver angle text of the settings (degrees) on
// paper of the given size. None for an angle of 0 (also after normalising
// into [-180, 180]) and for text that is not a finite number.
std::optional<ReceiverCorrection> receiverCorrection(const QString& angleText, const QSizeF& paper);

#endif
