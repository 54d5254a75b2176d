// The board's algorithms written as plain scans, line by line as the rules state them.
// They are the oracles of the differential tests and the baselines of the benchmarks.
#pragma once

#include "board/Board.h"

#include <array>
#include <vector>

namespace Literal {

struct Line {
    bool horizontal;
    int x1, y1, x2, y2;
    bool operator==(const Line&) const = default;
};

// The line table and the box links that a new-game build with plain scans makes.
struct Layout {
    std::vector<Line> lines;                // in index order; unfilled entries are all -1
    std::vector<std::array<int, 4>> links;  // per box, row by row: the index of each slot
};
Layout BuildLayout(int columns, int rows, int cellWidth, int cellHeight, int penWidth);

// Every line whose region holds the point is tested from index 0.
int LineAtPoint(const CBoard& board, int x, int y);

// The rules with n x m passes and full scans, acting on the board's own state and drawing.
void ScoreCompletedBoxes(CBoard& board);
void RunAutoScore(CBoard& board);
void ClaimLine(CBoard& board, int index);

// The grid drawn one outlined rectangle per box, then the border claim.
void DrawGrid(CBoard& board);

} // namespace Literal
