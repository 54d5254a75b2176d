// The rules: hover selection, claiming a line, won boxes, AutoScore, turns and scores.
//
// The board remembers which boxes a claim may have brought to three or four sides
// (m_pendingBoxes), so scoring looks at those boxes only, in the row-by-row order a
// full scan would visit them, and reaches exactly the result of that scan.
#include "board/Board.h"

#include "platform/Wnd.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <queue>
#include <utility>

namespace {

int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

void CBoard::HoverAt(int x, int y)
{
    const int line = LineAtPoint(ClampToInt(static_cast<long long>(x) - m_nOriginX),
                                 ClampToInt(static_cast<long long>(y) - m_nOriginY));
    if (line == m_nHoverLine)
        return;
    m_nHoverLine = (line != -1 && m_pLines[line].owner == 0) ? line : -1;
    InvalidateBoard();
}

void CBoard::ClaimHovered(int /*x*/, int /*y*/)
{
    if (m_nHoverLine < 0)
        return;
    BoardLine& line = m_pLines[m_nHoverLine];
    if (line.owner > 0)
        return;
    line.owner = m_nCurrentPlayer;
    DrawLine(line);
    NoteClaimedLine(&line, m_pLineBox[m_nHoverLine]);
    if (m_bAutoScore)
        RunAutoScore();
    else
        ScoreCompletedBoxes();
    InvalidateBoard();
    SwitchPlayer();
}

int CBoard::SwitchPlayer()
{
    m_nCurrentPlayer = (m_nCurrentPlayer == 1) ? 2 : 1;
    return m_nCurrentPlayer;
}

int CBoard::CountSides(int column, int row) const
{
    const BoxCell& box = m_grid.Column(column)[row];
    int claimed = 0;
    for (const BoardLine* side : box.sides)
        claimed += side->owner > 0 ? 1 : 0;
    return claimed;
}

void CBoard::ScoreCompletedBoxes()
{
    const std::vector<int> boxes = TakePendingBoxes();
    bool won = false;
    for (const int index : boxes) {
        const BoxCell& box = m_grid.Column(index % m_nColumns)[index / m_nColumns];
        if (box.owner == 0 && CountSides(index % m_nColumns, index / m_nColumns) == 4) {
            WinBox(index, m_nCurrentPlayer);
            won = true;
        }
    }
    KeepUnfinishedBoxes(boxes);
    if (won)
        SwitchPlayer();
}

void CBoard::RunAutoScore()
{
    // Passes over the grid, row by row: a box with three claimed sides gets its fourth for
    // the pressing player's opponent. A box that reaches three sides behind the visit in
    // progress is met later in the same pass, one before it in the next pass. Only those
    // boxes are visited, in that order, until a pass finds none.
    const int pressingPlayer = m_nCurrentPlayer;
    bool completed = false;
    std::priority_queue<int, std::vector<int>, std::greater<>> pass(std::greater<>(), m_pendingBoxes);
    std::vector<int> nextPass;
    while (!pass.empty()) {
        const int index = pass.top();
        pass.pop();
        const int column = index % m_nColumns;
        const int row = index / m_nColumns;
        BoxCell& box = Box(column, row);
        if (box.owner == 0 && CountSides(column, row) == 3) {
            for (BoardLine* side : box.sides) {
                if (side->owner != 0)
                    continue;
                SwitchPlayer();
                side->owner = m_nCurrentPlayer;
                DrawLine(*side);
                WinBox(index, m_nCurrentPlayer);
                completed = true;
                SwitchPlayer();
                const size_t before = m_pendingBoxes.size();
                NoteClaimedLine(side, index);
                for (size_t k = before; k < m_pendingBoxes.size(); ++k) {
                    const int neighbour = m_pendingBoxes[k];
                    if (neighbour == index || CountSides(neighbour % m_nColumns, neighbour / m_nColumns) != 3)
                        continue;
                    if (neighbour > index)
                        pass.push(neighbour);
                    else
                        nextPass.push_back(neighbour);
                }
            }
        }
        if (pass.empty() && !nextPass.empty())
            pass = std::priority_queue<int, std::vector<int>, std::greater<>>(std::greater<>(), std::exchange(nextPass, {}));
    }
    if (completed)
        SwitchPlayer();
    ScoreCompletedBoxes();
    if (completed)
        m_nCurrentPlayer = pressingPlayer;
}

void CBoard::ClaimBorder()
{
    if (m_pLines == nullptr)
        return;
    int owner = 1;
    const auto claim = [&](int column, int row, int slot) {
        BoardLine* line = Box(column, row).sides[slot];
        line->owner = owner;
        DrawLine(*line);
        NoteClaimedLine(line, row * m_nColumns + column);
    };
    for (int column = 0; column < m_nColumns; ++column) {
        claim(column, 0, kSideTop);
        claim(column, m_nRows - 1, kSideBottom);
        owner = (owner == 1) ? 2 : 1;
    }
    for (int row = 0; row < m_nRows; ++row) {
        claim(0, row, kSideLeft);
        claim(m_nColumns - 1, row, kSideRight);
        owner = (owner == 1) ? 2 : 1;
    }
}

void CBoard::NoteClaimedLine(const BoardLine* line, int boxIndex)
{
    // Every box that links a line lies next to (or at) any other box that links it.
    if (boxIndex < 0)
        return;
    const int column = boxIndex % m_nColumns;
    const int row = boxIndex / m_nColumns;
    for (int r = std::max(0, row - 1); r <= std::min(m_nRows - 1, row + 1); ++r) {
        for (int c = std::max(0, column - 1); c <= std::min(m_nColumns - 1, column + 1); ++c) {
            const BoxCell& box = m_grid.Column(c)[r];
            if (std::find(std::begin(box.sides), std::end(box.sides), line) != std::end(box.sides))
                m_pendingBoxes.push_back(r * m_nColumns + c);
        }
    }
}

void CBoard::WinBox(int boxIndex, int player)
{
    const int column = boxIndex % m_nColumns;
    const int row = boxIndex / m_nColumns;
    Box(column, row).owner = player;
    MarkBox(column, row, player);
    ++m_nScores[player - 1];
}

std::vector<int> CBoard::TakePendingBoxes()
{
    std::vector<int> boxes = std::move(m_pendingBoxes);
    m_pendingBoxes.clear();
    std::sort(boxes.begin(), boxes.end());
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
    return boxes;
}

void CBoard::KeepUnfinishedBoxes(const std::vector<int>& boxes)
{
    for (const int index : boxes) {
        const int column = index % m_nColumns;
        const int row = index / m_nColumns;
        if (m_grid.Column(column)[row].owner == 0 && CountSides(column, row) >= 3)
            m_pendingBoxes.push_back(index);
    }
}

void CBoard::InvalidateBoard()
{
    if (m_pOwner == nullptr)
        return;
    const CRect board = GetBoardRect();
    m_pOwner->InvalidateRect(&board, FALSE);
}
