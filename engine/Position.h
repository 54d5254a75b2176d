// A game as the computer player sees it: its own compact copy, independent of the board.
//
// Conventions, fixed once for the engine:
// - columns x rows boxes; dots (x, y) from (0, 0) at the top left to (columns, rows).
// - Lines are numbered horizontal first: the line from dot (x, y) to (x + 1, y) is
//   y * columns + x; then vertical: the line from dot (x, y) to (x, y + 1) is
//   (rows + 1) * columns + y * (columns + 1) + x.
// - Box (i, j) has the sides top (i, j), bottom (i, j + 1) (horizontal) and left (i, j),
//   right (i + 1, j) (vertical). The border lines are claimed before play.
// - Players are 1 and 2; a move's result is told for the player who made it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace EngineLimits {
constexpr int kMinBoxes = 2;
constexpr int kMaxBoxes = 1000;
}

// Which rules a game is played by: AutoScore (a box left with three sides goes to the
// other player with every box that completes in turn, and the other player moves) or
// the standard game (who completes a box wins it and moves again).
enum class Rules { AutoScore, Standard };

// What one move did: the boxes each side won by it and whether the mover moves again.
struct MoveResult {
    int moverWon = 0;
    int opponentWon = 0;
    bool movesAgain = false;
};

class CPosition {
public:
    // A new game: every border line claimed, every inner line free. Sizes are not checked
    // here; callers keep them within EngineLimits.
    CPosition(int columns, int rows, Rules rules, int mover);

    int Columns() const { return m_nColumns; }
    int Rows() const { return m_nRows; }
    Rules GetRules() const { return m_rules; }
    int Mover() const { return m_nMover; }
    int LineCount() const { return static_cast<int>(m_claimed.size()); }
    int BoxCount() const { return m_nColumns * m_nRows; }

    // The line between two neighbouring dots, or -1.
    int LineBetween(int x1, int y1, int x2, int y2) const;
    // The dots a line joins, left or top one first.
    void LineDots(int line, int& x1, int& y1, int& x2, int& y2) const;
    // The same for a line of any game of that size, without one at hand.
    static void DotsOfLine(int columns, int rows, int line, int& x1, int& y1, int& x2, int& y2);
    bool IsBorder(int line) const;
    bool IsClaimed(int line) const { return m_claimed[static_cast<size_t>(line)] != 0; }
    // The boxes a line is a side of (one on the border, two inside); returns how many.
    int BoxesOfLine(int line, int boxes[2]) const;
    // A box's four sides: top, bottom, left, right.
    void SidesOfBox(int box, int sides[4]) const;
    int ClaimedSides(int box) const { return m_sides[static_cast<size_t>(box)]; }
    std::vector<int> FreeLines() const;
    // A free line that gives no box beside it a third side.
    bool IsSafe(int line) const;

    // Marks a line claimed without playing it (setting a position up); false if it was.
    bool SetClaimed(int line);
    // Plays a free inner line for the mover by the rules, as the board does: marks it and
    // what the rules claim after it, and passes the turn unless the mover moves again.
    MoveResult Play(int line);

private:
    // Marks a line claimed and counts it on its boxes, which it puts in `boxes`; how many.
    int ClaimAndNote(int line, int boxes[2]);

    int m_nColumns;
    int m_nRows;
    Rules m_rules;
    int m_nMover;
    int m_nHorizontal; // how many horizontal lines: (rows + 1) * columns
    std::vector<uint8_t> m_claimed;
    std::vector<uint8_t> m_sides; // claimed sides of each box
    int m_nThreeSided = 0;        // boxes with three claimed sides
    std::vector<int> m_work;      // AutoScore's boxes to visit, kept empty between moves: a
                                  // copy allocates nothing for it, and a move reuses it
};

// "x1,y1-x2,y2", dots counted from 0.
std::string LineText(const CPosition& position, int line);
