// Private to the platform: a dialog template's units in pixels, a quarter and an eighth of
// the dialog font's average character (6 x 13 pixels in our DejaVu face).
#pragma once

#include "platform/WinTypes.h"

inline int DialogUnitsToPixelsX(int units) { return MulDiv(units, 6, 4); }
inline int DialogUnitsToPixelsY(int units) { return MulDiv(units, 13, 8); }
