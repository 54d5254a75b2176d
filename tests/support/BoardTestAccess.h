// What the tests may see and set inside a board, beyond its public operations.
#pragma once

#include "board/Board.h"

// Reaches into a board's internal state, mostly by reference, so a caller can set owners, scores
// or the turn directly; such a write by itself redraws, rescores and invalidates nothing.
struct BoardTestAccess {
    static BoardLine& Line(CBoard& board, int index) { return board.m_pLines[index]; }
    static BoxCell& Box(CBoard& board, int column, int row) { return board.Box(column, row); }
    // Players count from 1 and scores are stored from 0, so player 2's score is m_nScores[1].
    static int& Score(CBoard& board, int player) { return board.m_nScores[player - 1]; }
    static int& CurrentPlayer(CBoard& board) { return board.m_nCurrentPlayer; }
    static bool IsRegular(const CBoard& board) { return board.m_bRegularTable; }
    static CBackBuffer& BackBuffer(CBoard& board) { return board.m_backBuffer; }
    static CPen& Pen(CBoard& board, int index) { return board.m_pens[index]; }
    static CBrush& Brush(CBoard& board) { return board.m_brush; }
    static int LayoutPenWidth(const CBoard& board) { return board.m_nLayoutPenWidth; }
    static void InvalidateBoard(CBoard& board) { board.InvalidateBoard(); }
};
