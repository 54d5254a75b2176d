// The rules: hover selection, claiming a line, won boxes, AutoScore, turns and scores.
//
// The board remembers which boxes a claim may have brought to three or four sides
// (m_pendingBoxes), so scoring looks at those boxes only, in the row-by-row order a
// full scan would visit them, and reaches exactly the result of that scan.
#include "board/Board.h"

#include "platform/Wnd.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <queue>

namespace {

// AutoScore's passes over the grid, row by row. The box visited next is the lowest of
// the pass in progress; a box added behind the visit in progress waits for the next
// pass, one ahead of it joins this pass. A box is visited once a pass, however often
// it was added.
class CGridPasses {
public:
    explicit CGridPasses(const std::vector<int>& firstPass) : m_thisPass(std::greater<>(), firstPass) {}
    // The next box to visit, or -1 when a whole pass was visited and added nothing after it.
    int Next()
    {
        if (m_thisPass.empty())
            m_thisPass.swap(m_nextPass);
        if (m_thisPass.empty())
            return -1;
        m_nVisiting = m_thisPass.top();
        while (!m_thisPass.empty() && m_thisPass.top() == m_nVisiting)
            m_thisPass.pop();
        return m_nVisiting;
    }
    void Add(int box) { (box > m_nVisiting ? m_thisPass : m_nextPass).push(box); }

private:
    using Heap = std::priority_queue<int, std::vector<int>, std::greater<>>; // lowest index on top
    Heap m_thisPass;
    Heap m_nextPass;
    int m_nVisiting = -1;
};

} // namespace

void CBoard::HoverAt(int x, int y)
{
    if (m_bSelectionHeld)
        return;
    const CPoint point = ClientToBoard(x, y);
    SetHoverLine(LineAtPoint(point.x, point.y));
}

void CBoard::SetHoverLine(int line)
{
    if (line == m_nHoverLine)
        return;
    InvalidateHoverLine(m_nHoverLine);
    m_nHoverLine = (line != -1 && m_pLines[line].owner == 0) ? line : -1;
    InvalidateHoverLine(m_nHoverLine);
}

void CBoard::MoveCursor(int dx, int dy)
{
    if (m_pLines == nullptr || std::abs(dx) + std::abs(dy) != 1)
        return;
    const BoardDot next{std::clamp(m_cursor.column + dx, 0, m_nColumns), std::clamp(m_cursor.row + dy, 0, m_nRows)};
    if (next == m_cursor)
        return;
    m_nCrossedLine = LineBetweenDots(m_cursor, next);
    InvalidateFocusMark();
    m_cursor = next;
    InvalidateFocusMark();
    if (!m_bSelectionHeld)
        SetHoverLine(m_nCrossedLine);
}

void CBoard::MoveCursorAcross(int line)
{
    BoardDot from, to;
    if (m_pLines == nullptr || !LineDots(line, from, to))
        return;
    m_nCrossedLine = line;
    InvalidateFocusMark();
    m_cursor = to;
    InvalidateFocusMark();
    if (!m_bSelectionHeld)
        SetHoverLine(m_nCrossedLine);
}

void CBoard::HoldSelection(int line)
{
    m_bSelectionHeld = true;
    SetHoverLine(line >= 0 && line < m_nLineCount ? line : -1);
}

void CBoard::ReleaseSelection()
{
    if (!m_bSelectionHeld)
        return;
    m_bSelectionHeld = false;
    SetHoverLine(m_bFocusMarkShown ? m_nCrossedLine : -1);
}

void CBoard::ShowFocusMark(bool shown)
{
    if (shown == m_bFocusMarkShown)
        return;
    // The repaint is asked while the mark shows: before it goes, or after it comes.
    if (!shown)
        InvalidateFocusMark();
    m_bFocusMarkShown = shown;
    if (shown)
        InvalidateFocusMark();
}

ClaimResult CBoard::ClaimHovered()
{
    if (m_bSelectionHeld)
        return ClaimResult();
    return ClaimLine(m_nHoverLine);
}

ClaimResult CBoard::ClaimLine(int index)
{
    const ClaimResult result = Claim(index);
    if (result.Claimed())
        m_takenBack.clear();
    return result;
}

ClaimResult CBoard::Claim(int index)
{
    ClaimResult result;
    if (index < 0 || index >= m_nLineCount || m_pLines[index].owner > 0)
        return result;
    BoardLine& line = m_pLines[index];
    result.line = index;
    result.owner = m_nCurrentPlayer;
    const int scoresBefore[2] = {m_nScores[0], m_nScores[1]};
    ClaimRecord record;
    record.line = index;
    record.player = m_nCurrentPlayer;
    record.autoScore = m_bAutoScore;
    record.scores[0] = m_nScores[0];
    record.scores[1] = m_nScores[1];
    record.pending = m_pendingBoxes.Boxes();
    m_pRecording = &record;
    line.owner = m_nCurrentPlayer;
    DrawLine(line);
    NoteClaimedLine(&line, m_pLineBox[index]);
    if (m_bAutoScore)
        RunAutoScore();
    else
        ScoreCompletedBoxes();
    m_pRecording = nullptr;
    m_claims.push_back(std::move(record));
    InvalidateDrawn();
    SwitchPlayer();
    // A free selected line shows the colour of the player to move, who may have changed.
    if (m_nCurrentPlayer != result.owner && m_nHoverLine != index)
        InvalidateHoverLine(m_nHoverLine);
    for (int player = 1; player <= 2; ++player)
        result.boxesWon[player] = m_nScores[player - 1] - scoresBefore[player - 1];
    return result;
}

int CBoard::SwitchPlayer()
{
    m_nCurrentPlayer = Opponent(m_nCurrentPlayer);
    return m_nCurrentPlayer;
}

int CBoard::CountSides(int column, int row) const
{
    return CountSides(m_grid.IndexOf(column, row));
}

int CBoard::CountSides(int boxIndex) const
{
    const BoxCell& box = m_grid.At(boxIndex);
    int claimed = 0;
    for (const BoardLine* side : box.sides)
        claimed += side->owner > 0 ? 1 : 0;
    return claimed;
}

void CBoard::ScoreCompletedBoxes()
{
    const std::vector<int> boxes = m_pendingBoxes.Take();
    bool won = false;
    for (const int index : boxes) {
        if (m_grid.At(index).owner == 0 && CountSides(index) == 4) {
            WinBox(index, m_nCurrentPlayer);
            won = true;
        }
    }
    // Boxes with three sides stay for the next claim: AutoScore may be switched on by then.
    for (const int index : boxes)
        if (m_grid.At(index).owner == 0 && CountSides(index) == 3)
            m_pendingBoxes.Add(index);
    if (won)
        SwitchPlayer();
}

void CBoard::RunAutoScore()
{
    // Passes over the grid, row by row: a box with three claimed sides gets its fourth for
    // the pressing player's opponent. Only the boxes a claim may have brought to three
    // sides are visited, in the passes' order, until a pass finds none. The engine's copy
    // of the rule is kept in step by EnginePosition.PlaysAsTheBoardDoes.
    const int pressingPlayer = m_nCurrentPlayer;
    const int opponent = Opponent(pressingPlayer);
    bool anyCompleted = false;
    CGridPasses passes(m_pendingBoxes.Boxes());
    for (int index = passes.Next(); index != -1; index = passes.Next()) {
        BoxCell& box = m_grid.At(index);
        if (box.owner != 0 || CountSides(index) != 3)
            continue;
        for (BoardLine* side : box.sides) {
            if (side->owner != 0)
                continue;
            side->owner = opponent;
            RecordLine(side);
            DrawLine(*side);
            WinBox(index, opponent);
            anyCompleted = true;
            ForEachBoxLinking(side, index, [&](int neighbour) {
                m_pendingBoxes.Add(neighbour);
                if (neighbour != index && CountSides(neighbour) == 3)
                    passes.Add(neighbour);
            });
        }
    }
    // After a chain every other box with four sides goes to the opponent too, and the turn
    // ends with the pressing player, so the claim's switch gives it to the opponent.
    // Without one, the pressing player scores what the claim completed and moves again.
    if (anyCompleted)
        SwitchPlayer();
    ScoreCompletedBoxes();
    if (anyCompleted)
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
        NoteClaimedLine(line, m_grid.IndexOf(column, row));
    };
    for (int column = 0; column < m_nColumns; ++column) {
        claim(column, 0, kSideTop);
        claim(column, m_nRows - 1, kSideBottom);
        owner = Opponent(owner);
    }
    for (int row = 0; row < m_nRows; ++row) {
        claim(0, row, kSideLeft);
        claim(m_nColumns - 1, row, kSideRight);
        owner = Opponent(owner);
    }
}

template <typename Visit>
void CBoard::ForEachBoxLinking(const BoardLine* line, int boxIndex, Visit visit) const
{
    // Every box that links a line lies next to (or at) any other box that links it.
    const int column = m_grid.ColumnOf(boxIndex);
    const int row = m_grid.RowOf(boxIndex);
    for (int r = std::max(0, row - 1); r <= std::min(m_nRows - 1, row + 1); ++r) {
        for (int c = std::max(0, column - 1); c <= std::min(m_nColumns - 1, column + 1); ++c) {
            const BoxCell& box = m_grid.Column(c)[r];
            if (std::find(std::begin(box.sides), std::end(box.sides), line) != std::end(box.sides))
                visit(m_grid.IndexOf(c, r));
        }
    }
}

int CBoard::BoxesOfLine(int line, LineBox boxes[2]) const
{
    if (line < 0 || line >= m_nLineCount || m_pLineBox[line] < 0)
        return 0;
    const BoardLine* target = &m_pLines[line];
    int count = 0;
    ForEachBoxLinking(target, m_pLineBox[line], [&](int index) {
        const BoxCell& box = m_grid.At(index);
        const auto side = std::find(std::begin(box.sides), std::end(box.sides), target) - std::begin(box.sides);
        if (count < 2)
            boxes[count++] = {m_grid.ColumnOf(index), m_grid.RowOf(index), static_cast<BoxSide>(side)};
    });
    return count;
}

void CBoard::NoteClaimedLine(const BoardLine* line, int boxIndex)
{
    if (boxIndex >= 0)
        ForEachBoxLinking(line, boxIndex, [this](int box) { m_pendingBoxes.Add(box); });
}

void CBoard::RecordLine(const BoardLine* line)
{
    if (m_pRecording != nullptr)
        m_pRecording->lines.push_back(IndexOf(line));
}

void CBoard::WinBox(int boxIndex, int player)
{
    if (m_pRecording != nullptr)
        m_pRecording->boxes.push_back(boxIndex);
    m_grid.At(boxIndex).owner = player;
    MarkBox(m_grid.ColumnOf(boxIndex), m_grid.RowOf(boxIndex), player);
    ++m_nScores[player - 1];
}
