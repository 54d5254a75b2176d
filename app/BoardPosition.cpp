#include "app/BoardPosition.h"

// Every game the board holds, the engine takes.
static_assert(BoardLimits::kMinBoxes == EngineLimits::kMinBoxes && BoardLimits::kMaxBoxes == EngineLimits::kMaxBoxes,
              "the board's and the engine's limits on a game's size are the same");

int BoardLine(const CBoard& board, int line)
{
    // The two copies number the same lines, each in its own order.
    if (line < 0 || line >= board.GetLineCount())
        return -1;
    int x1, y1, x2, y2;
    CPosition::DotsOfLine(board.GetColumns(), board.GetRows(), line, x1, y1, x2, y2);
    return board.LineBetweenDots({x1, y1}, {x2, y2});
}

int EngineLine(const CBoard& board, const CPosition& position, int line)
{
    BoardDot from, to;
    return board.LineDots(line, from, to) ? position.LineBetween(from.column, from.row, to.column, to.row) : -1;
}

CPosition PositionOf(const CBoard& board)
{
    CPosition position(board.GetColumns(), board.GetRows(), board.GetAutoScore() ? Rules::AutoScore : Rules::Standard,
                       board.GetCurrentPlayer());
    // Walked in the engine's order: the border is claimed already, and a board line is
    // found from its dots without a search.
    for (int line = 0; line < position.LineCount(); ++line) {
        const int onBoard = position.IsBorder(line) ? -1 : BoardLine(board, line);
        if (onBoard != -1 && board.GetLine(onBoard).owner != 0)
            position.SetClaimed(line);
    }
    return position;
}
