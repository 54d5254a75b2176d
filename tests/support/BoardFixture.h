// Boards set up as the dialog sets them up, with a memory surface standing in for the
// window's paint surface, so whole games run and draw with no display.
#pragma once

#include "board/Board.h"
#include "platform/Bitmap.h"
#include "platform/DC.h"
#include "tests/support/RecordingWnd.h"

#include <string>
#include <vector>

class CTestScreen {
public:
    explicit CTestScreen(int width = 800, int height = 600)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
        Fill(RGB(200, 200, 200));
    }
    ~CTestScreen() { dc.SelectObject(static_cast<CBitmap*>(nullptr)); }
    void Fill(COLORREF colour)
    {
        CBrush brush(colour);
        const CRect all(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
        dc.FillRect(&all, &brush);
    }

    CDC dc;
    CBitmap bitmap;
};

// A board in a fresh program: set up with 20 x 20 pixel cells at (180, 15), pen width 2,
// and painted once, which draws the grid and claims the border lines.
struct PaintedBoard {
    explicit PaintedBoard(int columns = 20, int rows = 20, int startPlayer = 1, bool paint = true)
    {
        CBoard::s_bFirstBuild = true;
        board.Setup(&owner, columns, rows, 20, 20, 180, 15, 2, startPlayer);
        if (paint)
            board.Paint(&screen.dc);
        owner.invalidations.clear();
    }

    CRecordingWnd owner;
    CBoard board;
    CTestScreen screen;
};

// The index of a named side of a box: "below", "right", "above" or "left".
int SideIndex(const CBoard& board, const std::string& side, int column, int row);

// Runs a game script and returns what went wrong first, or "" when every step held.
// Steps: "below (0,0)" (likewise "right", "above", "left") moves the mouse onto that
// side and presses; "same" presses again without moving; "off" moves off every line and
// presses; "autoscore on" / "autoscore off"; expectations "score 0:4", "player 2",
// "free 5" (lines left unclaimed), "owner (1,0) 2", "hover (0,0) below" / "hover none".
std::string RunScript(CBoard& board, const std::vector<std::string>& steps);

// Whole-board checks that hold after every operation of the rules; "" when they hold.
std::string CheckInvariants(const CBoard& board);
// The part of them that holds on every board: owned boxes are complete, the scores count
// them, and the hovered line is a line or none.
std::string CheckScores(const CBoard& board);
