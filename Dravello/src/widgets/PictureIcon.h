#pragma once

#include <QIcon>
#include <QPixmap>

// An icon of one picture shown at the picture's own device pixel ratio: at
// its device-independent size, scaled down (never up) where the place is
// smaller, so that a picture drawn for the screen reaches it pixel for
// pixel. An icon made of a plain pixmap would be shown larger than that
// size on a screen of a higher ratio when the picture is smaller than the
// icon size, and scaled up. The modes other than Normal look as the style
// makes them.
QIcon pictureIcon(const QPixmap& picture);
