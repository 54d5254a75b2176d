// Boards set up as the dialog sets them up, with a memory surface standing in for the
// window's paint surface, so whole games run and draw with no display.
#pragma once

#include "app/res/Resource.h"
#include "board/Board.h"
#include "tests/support/GameHistory.h"
#include "tests/support/RecordingWnd.h"
#include "tests/support/TestScreen.h"

#include <string>
#include <vector>

// What a board is set up with; by default what the dialog sets up, with the board where
// the dialog shows it.
struct BoardGeometry {
    int columns = 20;
    int rows = 20;
    int cellWidth = 20;
    int cellHeight = 20;
    int penWidth = 2;
    int startPlayer = 1;
    int originX = kBoardOriginX;
    int originY = kBoardOriginY;
};
std::ostream& operator<<(std::ostream& out, const BoardGeometry& g);

// Sets a board up as in a fresh program (the first build still to come).
void SetUpBoard(CBoard& board, CWnd& owner, const BoardGeometry& g);

// A board in a fresh program, painted once, which draws the grid and claims the border lines.
struct PaintedBoard {
    explicit PaintedBoard(const BoardGeometry& g = {}, bool paint = true)
    {
        SetUpBoard(board, owner, g);
        if (paint)
            board.Paint(&screen.dc);
        owner.invalidations.clear();
    }
    PaintedBoard(int columns, int rows, int startPlayer = 1) : PaintedBoard(Sized(columns, rows, startPlayer)) {}

    static BoardGeometry Sized(int columns, int rows, int startPlayer = 1)
    {
        BoardGeometry g;
        g.columns = columns;
        g.rows = rows;
        g.startPlayer = startPlayer;
        return g;
    }

    CRecordingWnd owner;
    CBoard board;
    CTestScreen screen;
};

// The back buffer's picture, row by row.
std::vector<COLORREF> BoardPicture(const CBoard& board);
// Where two pictures of the same size first differ ("" when they do not): "x,y".
std::string FirstDifference(CBoard& one, CBoard& two);

// The indices of the lines no one has claimed yet.
std::vector<int> FreeLines(const CBoard& board);
// How many lines are claimed, the border's included.
int ClaimedLines(const CBoard& board);

// The client point at the middle of a line, where the board's window shows it.
CPoint LineMiddle(const CBoard& board, int index);

// Everything of a game that can be told apart: every line's owner and end points, every
// box's owner and rectangle, the size, scores and turn, the selection and the picture.
struct BoardSnapshot {
    explicit BoardSnapshot(const CBoard& board);
    bool operator==(const BoardSnapshot&) const = default;
    // The game alone: lines, boxes, size, scores and turn.
    bool SameGame(const BoardSnapshot& other) const { return lines == other.lines && boxes == other.boxes && game == other.game; }

    std::vector<int> lines;
    std::vector<int> boxes;
    std::vector<int> game;      // columns, rows, both scores, the player to move
    std::vector<int> selection; // the hovered line, the cursor's dot and the line it crossed
    std::vector<COLORREF> picture;
};

// The index of a side of a box.
int SideIndex(const CBoard& board, BoxSide side, int column, int row);
// A side by its name in a script: "bottom", "right", "top" or "left"; false for another word.
bool SideNamed(const std::string& name, BoxSide& side);

// Runs a game script and returns what went wrong first, or "" when every step held.
// Steps: "bottom (0,0)" (likewise "right", "top", "left") moves the mouse onto that
// side and presses; "same" presses again without moving; "off" moves off every line and
// presses; "autoscore on" / "autoscore off"; expectations "score 0:4", "player 2",
// "free 5" (lines left unclaimed), "owner (1,0) 2", "hover (0,0) bottom" / "hover none".
std::string RunScript(CBoard& board, const std::vector<std::string>& steps);

// Whole-board checks that hold after every operation of the rules; "" when they hold.
std::string CheckInvariants(const CBoard& board);
// The part of them that holds on every board: owned boxes are complete, the scores count
// them, and the hovered line is a line or none.
std::string CheckScores(const CBoard& board);
