/*
 * Keeps a game's claimed lines and box side counts in flat arrays and plays moves on them under
 * either set of rules. Line and box numbers are turned into dots and neighbours by arithmetic
 * alone, so no map of the grid is stored. Every claim, from the constructor's border to the chains
 * in Play, goes through ClaimAndNote, which keeps the side counts and the number of three-sided
 * boxes in step with the claimed lines. Play relies on both to tell what a move completes and what
 * must follow it.
 */
#include "engine/Position.h"

#include <algorithm>

CPosition::CPosition(int columns, int rows, Rules rules, int mover)
    : m_nColumns(columns), m_nRows(rows), m_rules(rules), m_nMover(mover == 2 ? 2 : 1),
      m_nHorizontal((rows + 1) * columns),
      m_claimed(static_cast<size_t>((rows + 1) * columns + rows * (columns + 1)), 0),
      m_sides(static_cast<size_t>(columns * rows), 0)
{
    int boxes[2];
    // The border is counted on its boxes like any other claim, so in a 2 by 2 game every box
    // starts with two sides.
    for (int line = 0; line < LineCount(); ++line)
        if (IsBorder(line))
            ClaimAndNote(line, boxes);
}

int CPosition::LineBetween(int x1, int y1, int x2, int y2) const
{
    // Both ends are swapped together, so two dots on a diagonal still differ in x and in y and
    // fall through to -1.
    if (x1 > x2 || y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (x1 < 0 || y1 < 0 || x2 > m_nColumns || y2 > m_nRows)
        return -1;
    if (y1 == y2 && x2 == x1 + 1)
        return y1 * m_nColumns + x1;
    // With 3 columns and 2 rows there are 9 horizontal lines, so (1,1) to (1,2) is 9 + 1 * 4 + 1 =
    // 14; DotsOfLine takes 14 back to k = 5 and the dot (1,1).
    if (x1 == x2 && y2 == y1 + 1)
        return m_nHorizontal + y1 * (m_nColumns + 1) + x1;
    return -1;
}

void CPosition::LineDots(int line, int& x1, int& y1, int& x2, int& y2) const
{
    DotsOfLine(m_nColumns, m_nRows, line, x1, y1, x2, y2);
}

void CPosition::DotsOfLine(int columns, int rows, int line, int& x1, int& y1, int& x2, int& y2)
{
    const int horizontal = (rows + 1) * columns;
    if (line < horizontal) {
        x1 = line % columns;
        y1 = line / columns;
        x2 = x1 + 1;
        y2 = y1;
    } else {
        const int k = line - horizontal;
        x1 = k % (columns + 1);
        y1 = k / (columns + 1);
        x2 = x1;
        y2 = y1 + 1;
    }
}

bool CPosition::IsBorder(int line) const
{
    int x1, y1, x2, y2;
    LineDots(line, x1, y1, x2, y2);
    return line < m_nHorizontal ? (y1 == 0 || y1 == m_nRows) : (x1 == 0 || x1 == m_nColumns);
}

int CPosition::BoxesOfLine(int line, int boxes[2]) const
{
    int x1, y1, x2, y2;
    LineDots(line, x1, y1, x2, y2);
    int count = 0;
    if (line < m_nHorizontal) {
        if (y1 > 0)
            boxes[count++] = (y1 - 1) * m_nColumns + x1;
        if (y1 < m_nRows)
            boxes[count++] = y1 * m_nColumns + x1;
    } else {
        if (x1 > 0)
            boxes[count++] = y1 * m_nColumns + x1 - 1;
        if (x1 < m_nColumns)
            boxes[count++] = y1 * m_nColumns + x1;
    }
    return count;
}

void CPosition::SidesOfBox(int box, int sides[4]) const
{
    const int i = box % m_nColumns, j = box / m_nColumns;
    sides[0] = j * m_nColumns + i;
    sides[1] = (j + 1) * m_nColumns + i;
    sides[2] = m_nHorizontal + j * (m_nColumns + 1) + i;
    sides[3] = sides[2] + 1;
}

std::vector<int> CPosition::FreeLines() const
{
    std::vector<int> free;
    for (int line = 0; line < LineCount(); ++line)
        if (!m_claimed[static_cast<size_t>(line)])
            free.push_back(line);
    return free;
}

bool CPosition::IsSafe(int line) const
{
    int boxes[2];
    const int count = BoxesOfLine(line, boxes);
    // A box with two sides would get its third from this line, and one with three would be
    // completed, so either rules the line out.
    for (int k = 0; k < count; ++k)
        if (ClaimedSides(boxes[k]) >= 2)
            return false;
    return !IsClaimed(line);
}

bool CPosition::SetClaimed(int line)
{
    // Nothing is scored, chained or passed here, so a box can be left with three sides; under
    // AutoScore the next Play collects it.
    if (line < 0 || line >= LineCount() || m_claimed[static_cast<size_t>(line)])
        return false;
    int boxes[2];
    ClaimAndNote(line, boxes);
    return true;
}

int CPosition::ClaimAndNote(int line, int boxes[2])
{
    m_claimed[static_cast<size_t>(line)] = 1;
    const int count = BoxesOfLine(line, boxes);
    for (int k = 0; k < count; ++k) {
        uint8_t& sides = m_sides[static_cast<size_t>(boxes[k])];
        // Tested before the count goes up: a box going from two to three sides enters the tally,
        // one going from three to four leaves it. The line must still be free, or its boxes would
        // be counted twice.
        m_nThreeSided += (sides == 2 ? 1 : 0) - (sides == 3 ? 1 : 0);
        ++sides;
    }
    return count;
}

MoveResult CPosition::Play(int line)
{
    MoveResult result;
    // A refused line leaves the position and the mover as they were, and its result looks the same
    // as that of a move that wins nothing.
    if (line < 0 || line >= LineCount() || IsClaimed(line))
        return result;
    int touched[2];
    const int touchedCount = ClaimAndNote(line, touched);
    int completed = 0; // boxes the line itself completed
    for (int k = 0; k < touchedCount; ++k)
        completed += ClaimedSides(touched[k]) == 4 ? 1 : 0;
    if (m_rules == Rules::Standard) {
        result.moverWon = completed;
        result.movesAgain = completed > 0;
    } else {
        // Every box with three sides gets its fourth for the opponent, in turn, until none
        // is left; boxes left with three sides before this move count too. The board and
        // the solver apply this rule too: EnginePosition.PlaysAsTheBoardDoes and
        // Solver.AgreesWithAPlainTableOfEveryReachablePosition keep the three in step.
        std::vector<int>& work = m_work; // kept between moves: a move allocates nothing
        work.clear();
        if (m_nThreeSided > 0) {
            // Three-sided boxes lie beside the line, or were left when the rules changed.
            for (int k = 0; k < touchedCount; ++k)
                if (ClaimedSides(touched[k]) == 3)
                    work.push_back(touched[k]);
            // The whole board is scanned only when the boxes beside the line do not account for
            // every three-sided one.
            if (static_cast<int>(work.size()) < m_nThreeSided)
                for (int box = 0; box < BoxCount(); ++box)
                    if (ClaimedSides(box) == 3 && std::find(work.begin(), work.end(), box) == work.end())
                        work.push_back(box);
        }
        int chained = 0;
        while (!work.empty()) {
            const int box = work.back();
            work.pop_back();
            // A box may have been completed since it was queued: when two three-sided boxes share
            // their free line, claiming it for one finishes both.
            if (ClaimedSides(box) != 3)
                continue;
            int sides[4];
            SidesOfBox(box, sides);
            for (const int side : sides)
                if (!IsClaimed(side)) {
                    int next[2];
                    // The box being visited is among the boxes of its own last side, so it is
                    // counted here too, along with a neighbour that the same side completes.
                    for (int k = 0, count = ClaimAndNote(side, next); k < count; ++k) {
                        const int neighbour = next[k];
                        const int claimedSides = ClaimedSides(neighbour);
                        chained += claimedSides == 4 ? 1 : 0;
                        if (claimedSides == 3)
                            work.push_back(neighbour);
                    }
                }
        }
        if (chained > 0) {
            // Once anything chains, the opponent also gets the boxes the line itself completed:
            // one completed and two chained give the opponent 3, the mover nothing, and the turn
            // passes.
            result.opponentWon = chained + completed;
        } else {
            result.moverWon = completed;
            result.movesAgain = completed > 0;
        }
    }
    if (!result.movesAgain)
        m_nMover = m_nMover == 1 ? 2 : 1;
    return result;
}

std::string LineText(const CPosition& position, int line)
{
    int x1, y1, x2, y2;
    position.LineDots(line, x1, y1, x2, y2);
    return std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," + std::to_string(y2);
}
