/*
 * Converts the receiver position between its code (an index 0..7 into a table of the eight grid
 * cells), its angle in degrees and its two letters, and finds the cell under a point of a picture.
 * receiverCorrection parses the angle text from the settings and normalises it into [-180, 180].
 * From that angle it builds the turn and shift that put a sketch back onto paper of the given
 * size. An angle of 0 or unreadable text gives no correction.
 */
#include "ReceiverPosition.h"

#include "AngleUnits.h"
#include "ApplSettings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ReceiverPosition {

namespace {

// One cell of the grid: its two letters and the angle, in degrees, that stands for it.
struct Cell {
    const char* letters;
    int angle;
};

// Indexed by the position code.
constexpr std::array<Cell, 8> kCells{{
    {"ul", -45},
    {"um", 0},
    {"ur", 45},
    {"ml", -90},
    {"mr", 90},
    {"ll", -135},
    {"lm", 180},
    {"lr", 135},
}};

// Guards every index into kCells, so codes such as Unknown (-1) or 8 never read past the table.
bool isKnown(int position) { return position >= 0 && position < int(kCells.size()); }

enum class Band { First, Middle, Last, Outside };

// Which third of [0, length) the coordinate falls in.
Band bandOf(double coordinate, double length)
{
    // With length 300 the bands are [0, 100), [100, 200) and [200, 300). A length of 0 puts every
    // coordinate Outside, and so does a NaN, because every comparison with it is false.
    const double third = length / 3;
    if (coordinate >= 0 && coordinate < third)
        return Band::First;
    if (coordinate >= third && coordinate < length - third)
        return Band::Middle;
    if (coordinate >= length - third && coordinate < length)
        return Band::Last;
    return Band::Outside;
}

} // namespace

int getRposViaAngle(int angle)
{
    // A linear search over the eight cells for an exact match, so 180 gives the "lm" cell (6),
    // while -180 or 30 give Unknown.
    for (int position = 0; position < int(kCells.size()); ++position) {
        if (kCells[position].angle == angle)
            return position;
    }
    return Unknown;
}

QString angleText(int position)
{
    return QString::number(isKnown(position) ? kCells[position].angle : 0);
}

QString letters(int position)
{
    // An unknown code falls back to the UpperMiddle entry of the table, not to Unknown.
    return QString::fromLatin1(kCells[isKnown(position) ? position : ApplSettings::UpperMiddle].letters);
}

int positionAt(double x, double y, double w, double h)
{
    const Band row = bandOf(y, h);
    if (row == Band::Outside)
        return ApplSettings::UpperMiddle;
    // A row outside the grid has already returned; a column outside the grid falls through to the
    // final return.
    switch (bandOf(x, w)) {
    case Band::First:
        return row == Band::First    ? ApplSettings::UpperLeft
               : row == Band::Middle ? ApplSettings::MiddleLeft
                                     : ApplSettings::LowerLeft;
    case Band::Middle:
        // The centre cell is not in the grid, so it is split at half the width. With w = 300, x =
        // 120 gives MiddleLeft and x = 160 gives MiddleRight.
        if (row == Band::Middle)
            return x < w * 0.5 ? ApplSettings::MiddleLeft : ApplSettings::MiddleRight;
        return row == Band::First ? ApplSettings::UpperMiddle : ApplSettings::LowerMiddle;
    case Band::Last:
        return row == Band::First    ? ApplSettings::UpperRight
               : row == Band::Middle ? ApplSettings::MiddleRight
                                     : ApplSettings::LowerRight;
    case Band::Outside:
        break;
    }
    return ApplSettings::UpperMiddle;
}

} // namespace ReceiverPosition

namespace {

// Distance of the receiver's sensor from the paper's edge (17.6 mm).
constexpr double kReceiverInset = 176.0;

// The whole text as a finite number, a leading "+" allowed; 0 for anything else.
float parseAngle(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* begin = bytes.constData();
    const char* const end = begin + bytes.size();
    // from_chars takes no leading '+', so one is skipped here. A lone "+" or "+-5" is left as it
    // is and then fails to parse, giving 0.
    if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-')
        ++begin;
    float value = 0.0f;
    const std::from_chars_result result = std::from_chars(begin, end, value);
    // Text left after the number ("12abc"), a range error, inf or nan all give 0, which the caller
    // treats as no correction.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return 0.0f;
    return value;
}

// Into [-180, 180].
float normalisedDegrees(float degrees)
{
    // fmod keeps the sign of its input, so 270 becomes -90 and -450 becomes -90. 180 and -180 are
    // both kept unchanged.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f)
        a -= 360.0f;
    else if (a < -180.0f)
        a += 360.0f;
    return a;
}

} // namespace

std::optional<ReceiverCorrection> receiverCorrection(const QString& angleText, const QSizeF& paper)
{
    const float angle = normalisedDegrees(parseAngle(angleText));
    if (angle == 0.0f)
        return std::nullopt;
    const float radians = degreesToRadians(angle);
    if (radians == 0.0f)
        return std::nullopt;

    const double w = paper.width();
    const double h = paper.height();
    const double side = angle > 0.0f ? 1.0 : -1.0;
    // Truncated toward zero, so 89.9 uses the first case and -90.5 counts as 90. On A4 at 2100 x
    // 2970, an angle of 45 gives dx 874 and dy 176, and -90 gives dx -1050 and dy 1485.
    const int wholeDegrees = std::abs(static_cast<int>(angle));
    if (wholeDegrees < 90)
        return ReceiverCorrection{radians, side * (w * 0.5 - kReceiverInset), kReceiverInset};
    if (wholeDegrees == 90)
        return ReceiverCorrection{radians, side * w * 0.5, h * 0.5};
    if (wholeDegrees < 180)
        return ReceiverCorrection{radians, side * (w * 0.5 - kReceiverInset), h - kReceiverInset};
    // Only 180 and -180 reach this point: the page turned upside down is shifted down by its full
    // height, with no sideways shift.
    return ReceiverCorrection{radians, 0.0, h};
}
