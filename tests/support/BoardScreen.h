// A window's screen as the window system keeps it for a board: painted whole once, then
// only where the board asked for repaints, so what a change leaves behind shows.
#pragma once

#include "board/Board.h"
#include "tests/support/RecordingWnd.h"
#include "tests/support/TestScreen.h"

#include <string>

class CBoardScreen {
public:
    // Paints the whole board once and forgets what was asked before.
    CBoardScreen(CBoard& board, CRecordingWnd& owner);
    // Paints what the board asked for since the last time, each rectangle clipped to itself.
    void Update();
    // Where the screen first differs from a paint of the whole board ("x,y" in client
    // pixels), or "" when they agree; updates first.
    std::string AgainstFullPaint();

private:
    CBoard& m_board;
    CRecordingWnd& m_owner;
    CTestScreen m_screen;
};
