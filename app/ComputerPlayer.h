// The computer's choice of a line in a window (for its turn, CComputerTurn, and for the
// hint). It chooses on a thread of its own, over its own copy of the game, so the window
// answers meanwhile; when it has chosen, it posts the window a
// message whose wParam is the ticket of that choice. Only the latest choice asked for is
// ever taken: one stopped, or asked for again, never arrives.
#pragma once

#include "board/Board.h"
#include "engine/Analysis.h"
#include "engine/Player.h"

#include <cstdint>
#include <mutex>
#include <thread>

class CWnd;

class CComputerPlayer {
public:
    CComputerPlayer(CWnd* window, UINT message);
    ~CComputerPlayer();
    CComputerPlayer(const CComputerPlayer&) = delete;
    CComputerPlayer& operator=(const CComputerPlayer&) = delete;

    // Starts choosing a line of the board's game for its current player; a choice in
    // progress is stopped first. The same game, level and seed give the same line. With
    // `advise`, what the line does beside the others is worked out with it, on its thread.
    void Think(const CBoard& board, Level level, uint64_t seed, bool advise = false);
    // Stops the choice in progress, if any: its message never comes, or is not taken.
    // Returns once its thread has ended, within milliseconds.
    void Stop();
    // The line chosen, as the board numbers it, if `ticket` is the latest choice's and its
    // answer was not taken yet; else -1. With it, into `advice` if given, what the line does
    // (when the choice was asked to advise).
    int TakeAnswer(WPARAM ticket, const CBoard& board, LineAdvice* advice = nullptr);

private:
    CWnd* m_pWindow;
    UINT m_nMessage;
    std::jthread m_thread; // asked to stop, and joined, by Stop
    mutable std::mutex m_mutex; // guards what follows, shared with the thread
    WPARAM m_nTicket = 0;       // the latest choice asked for
    bool m_bAnswered = false;
    int m_nAnswer = -1; // the chosen line, as the engine numbers it: the game is the board's
    LineAdvice m_advice;
};
