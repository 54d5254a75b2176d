// One line of the board: an edge between two neighbouring dots, its owner and its hit region.
#pragma once

#include "platform/Rgn.h"

struct BoardLine {
    bool horizontal = false; // top or bottom side of a box
    int x1 = -1;             // first end point, board pixels
    int y1 = -1;
    int x2 = -1;             // second end point: y2 == y1 when horizontal, x2 == x1 when vertical
    int y2 = -1;
    int owner = 0;           // 0 unclaimed, else the player (1 or 2) who claimed it
    CRgn region;             // the diamond that selects the line under the mouse; owned
};

// Two lines are the same line when their end points are: the build's one test for a line
// it has written already.
inline bool SameEndPoints(const BoardLine& a, const BoardLine& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
