#include "app/BoardPosition.h"

int BoardLine(const CBoard& board, const CPosition& position, int line)
{
    if (line < 0 || line >= position.LineCount())
        return -1;
    int x1, y1, x2, y2;
    position.LineDots(line, x1, y1, x2, y2);
    return board.LineBetweenDots({x1, y1}, {x2, y2});
}

CPosition PositionOf(const CBoard& board)
{
    CPosition position(board.GetColumns(), board.GetRows(), board.GetAutoScore() ? Rules::AutoScore : Rules::Standard,
                       board.GetCurrentPlayer());
    // Walked in the engine's order: the border is claimed already, and a board line is
    // found from its dots without a search.
    for (int line = 0; line < position.LineCount(); ++line) {
        const int onBoard = position.IsBorder(line) ? -1 : BoardLine(board, position, line);
        if (onBoard != -1 && board.GetLine(onBoard).owner != 0)
            position.SetClaimed(line);
    }
    return position;
}
