// The board's colours, the one place that names them: the grid and unclaimed lines,
// each player's lines and marks (indexed by player, 0 the grid), and the background.
#pragma once

#include "platform/WinTypes.h"

constexpr COLORREF kGridColour = RGB(60, 60, 60);
constexpr COLORREF kPlayerColours[3] = {kGridColour, RGB(10, 200, 10), RGB(100, 100, 255)};
constexpr COLORREF kBackgroundColour = RGB(0, 0, 0);
// The keyboard cursor's focus mark, unlike any line's or mark's colour.
constexpr COLORREF kFocusColour = RGB(255, 255, 255);
