// One box of the board: its rectangle (right and bottom outside), owner and four sides.
#pragma once

struct BoardLine;

enum BoxSide { kSideBottom = 0, kSideRight = 1, kSideTop = 2, kSideLeft = 3 };

struct BoxCell {
    int left;
    int top;
    int right;             // left + cell width
    int bottom;            // top + cell height
    BoardLine* sides[4];   // indexed by BoxSide; links into the line table, owning nothing
    int owner;             // 0 unowned, else the player (1 or 2) who won the box
};
