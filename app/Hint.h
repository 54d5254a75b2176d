// The hint, whole: H asks it for the line "Computer, hard" would play for the player to
// move, chosen on a thread of its own together with what the line does beside the others,
// and it delivers the line only to the game and window it was asked on. The window tells
// it when anything changed (Drop) and hands it the message it asked for.
#pragma once

#include "app/ComputerPlayer.h"

class CHint {
public:
    // The window gets `chosenMessage` when a hint has come (wParam: its ticket).
    CHint(CWnd* window, UINT chosenMessage) : m_player(window, chosenMessage) {}

    // Starts choosing for the board's game by `seed`; a hint asked before is dropped.
    void Ask(const CBoard& board, uint64_t seed) { m_player.Think(board, Level::Hard, seed, true); }
    // What was asked is dropped: its message never comes, or is not taken.
    void Drop() { m_player.Stop(); }
    // The chosen message: the hint's line, as the board numbers it, and into `advice` what
    // it does, if it is the latest asked and still to deliver; else -1.
    int TakeAnswer(WPARAM ticket, const CBoard& board, LineAdvice& advice) { return m_player.TakeAnswer(ticket, board, &advice); }

private:
    CComputerPlayer m_player;
};
