/*
 * Works out the line table, hit tests, scoring and grid drawing by exhaustive loops. ClaimLine
 * runs a turn: it claims the line, lets RunAutoScore or ScoreCompletedBoxes award boxes, then
 * switches players. A helper that wants the same player to move again switches once itself, since
 * two switches cancel out.
 */
#include "tests/support/LiteralBoard.h"

#include "tests/support/BoardTestAccess.h"

namespace Literal {

Layout BuildLayout(int columns, int rows, int cellWidth, int cellHeight, int penWidth)
{
    const int count = columns * (rows + 1) + rows * (columns + 1);
    Layout layout;
    layout.lines.assign(count, Line{false, -1, -1, -1, -1});
    int next = 0;
    const auto add = [&](Line side) {
        // A side shared with an earlier box is found here and keeps its index; unfilled entries,
        // all -1, match no real side.
        for (int k = 0; k < count; ++k) {
            const Line& line = layout.lines[k];
            if (line.x1 == side.x1 && line.y1 == side.y1 && line.x2 == side.x2 && line.y2 == side.y2)
                return k;
        }
        layout.lines[next] = side;
        return next++;
    };
    const int h = penWidth / 2, p = penWidth;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // Boxes step by one pixel less than their size, so neighbours share an edge: with cell
            // width 20 and pen width 2, box 0 has its right side at x = 20, where box 1 starts.
            const int left = i * (cellWidth - 1) + h, top = j * (cellHeight - 1) + h;
            const int right = left + cellWidth, bottom = top + cellHeight;
            std::array<int, 4> slots{};
            slots[kSideBottom] = add({true, left + p, bottom - 1, right - p, bottom - 1});
            slots[kSideTop] = add({true, left + p, top, right - p, top});
            slots[kSideRight] = add({false, right - 1, top + p, right - 1, bottom - p});
            slots[kSideLeft] = add({false, left, top + p, left, bottom - p});
            layout.links.push_back(slots);
        }
    }
    return layout;
}

int LineAtPoint(const CBoard& board, int x, int y)
{
    for (int k = 0; k < board.GetLineCount(); ++k) {
        if (board.GetLine(k).region.PtInRegion(x, y))
            return k;
    }
    return -1;
}

void ScoreCompletedBoxes(CBoard& board)
{
    bool won = false;
    for (int j = 0; j < board.GetRows(); ++j) {
        for (int i = 0; i < board.GetColumns(); ++i) {
            BoxCell& box = BoardTestAccess::Box(board, i, j);
            if (box.owner == 0 && board.CountSides(i, j) == 4) {
                const int player = board.GetCurrentPlayer();
                box.owner = player;
                board.MarkBox(i, j, player);
                ++BoardTestAccess::Score(board, player);
                won = true;
            }
        }
    }
    // Switches once even when two boxes were won; a switch per box would cancel out and lose the
    // extra turn.
    if (won)
        board.SwitchPlayer();
}

void RunAutoScore(CBoard& board)
{
    const int pressing = board.GetCurrentPlayer();
    bool completed = false;
    const int boxes = board.GetColumns() * board.GetRows();
    // Filling a box can bring one already scanned to three sides. A useful pass fills at least one
    // box, so this many passes reach the end of any chain.
    for (int pass = 0; pass < boxes; ++pass) {
        for (int j = 0; j < board.GetRows(); ++j) {
            for (int i = 0; i < board.GetColumns(); ++i) {
                BoxCell& box = BoardTestAccess::Box(board, i, j);
                if (box.owner != 0 || board.CountSides(i, j) != 3)
                    continue;
                for (BoardLine* side : box.sides) {
                    if (side->owner != 0)
                        continue;
                    board.SwitchPlayer();
                    side->owner = board.GetCurrentPlayer();
                    board.DrawLine(*side);
                    box.owner = board.GetCurrentPlayer();
                    board.MarkBox(i, j, box.owner);
                    completed = true;
                    ++BoardTestAccess::Score(board, box.owner);
                    board.SwitchPlayer();
                }
            }
        }
    }
    // A filled side may also have completed the box beyond it, which now has four sides but no
    // owner; this switch credits it to the opponent before the turn is restored.
    if (completed)
        board.SwitchPlayer();
    ScoreCompletedBoxes(board);
    if (completed)
        BoardTestAccess::CurrentPlayer(board) = pressing;
}

void ClaimLine(CBoard& board, int index)
{
    if (index < 0 || index >= board.GetLineCount())
        return;
    BoardLine& line = BoardTestAccess::Line(board, index);
    if (line.owner > 0)
        return;
    line.owner = board.GetCurrentPlayer();
    board.DrawLine(line);
    if (board.GetAutoScore())
        RunAutoScore(board);
    else
        ScoreCompletedBoxes(board);
    BoardTestAccess::InvalidateBoard(board);
    board.SwitchPlayer();
}

void DrawGrid(CBoard& board)
{
    CDC& dc = BoardTestAccess::BackBuffer(board).GetDC();
    dc.SelectObject(&BoardTestAccess::Brush(board));
    dc.SelectObject(&BoardTestAccess::Pen(board, 0));
    for (int j = 0; j < board.GetRows(); ++j) {
        for (int i = 0; i < board.GetColumns(); ++i) {
            const BoxCell& box = board.GetBox(i, j);
            dc.Rectangle(box.left, box.top, box.right, box.bottom);
        }
    }
    // Comes after the outlines so that they cannot cover anything the claim draws.
    board.ClaimBorder();
}

} // namespace Literal
