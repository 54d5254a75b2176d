// The computer's turn in a window, whole: it alone starts the computer's choice, shows the
// chosen line, claims it and drops it, for whichever colour the computer plays (both, and
// the game plays itself). The window tells it what happened (the game or who plays a
// colour changed, the window was minimized or restored, the About box opened or closed,
// the window closes) and hands it the two messages it asked for.
//
//   Idle ──(the computer is to move)──> Thinking ──(its line comes)──> Showing
//     ^                                    │                              │
//     └──────────(anything happened)───────┴───(shown long enough: claim)─┘
//   Paused while the window is minimized or the About box is open: nothing moves.
#pragma once

#include "app/ComputerPlayer.h"
#include "board/Board.h"
#include "engine/Player.h"

#include <cstdint>
#include <optional>

class CWnd;

class CComputerTurn {
public:
    // The window gets `chosenMessage` when a choice has come (wParam: its ticket) and
    // WM_TIMER with `timerId` when the line has shown long enough.
    CComputerTurn(CWnd* window, CBoard& board, UINT chosenMessage, UINT_PTR timerId);

    // How long the computer's line shows before it is claimed, in milliseconds.
    static constexpr UINT kLineShownMs = 500;

    // Why the game waits: either keeps it waiting until both are over.
    enum PauseReason : unsigned { kMinimized = 1, kAboutBox = 2 };

    // Who plays a colour (1 green, 2 blue): a level of the computer, or a person.
    void SetLevel(int player, std::optional<Level> level);
    // Whether the computer plays a colour.
    bool IsComputer(int player) const { return player >= 1 && player <= 2 && m_levels[player].has_value(); }
    // The game (or who plays it, or its rules) may have changed: whatever move was in
    // progress is dropped, and the computer starts on its move if it is to move, choosing
    // by `seed`; else the selection goes back to the person.
    void GameChanged(uint64_t seed);
    void Pause(PauseReason reason);
    // The reason is over: the computer goes on with its move, if it was to move and nothing
    // was in progress.
    void Resume(PauseReason reason);
    // The window closes: the choice in progress ends before it does.
    void Close();

    // The chosen message: its line, if still the latest, shows and the timer starts.
    void OnChosen(WPARAM ticket);
    // WM_TIMER: whether it was this turn's timer; if so the shown line is claimed as a click
    // would, into `claim`.
    bool OnTimer(UINT_PTR id, ClaimResult& claim);
    // The computer is to move in the game on the board.
    bool IsToMove() const;

private:
    enum class State { Idle, Thinking, Showing };
    void Drop();
    void Start();

    CWnd* m_pWindow;
    CBoard& m_board;
    UINT_PTR m_nTimerId;
    CComputerPlayer m_player;
    std::optional<Level> m_levels[3]; // by player; 0 is nobody
    uint64_t m_nSeed = 0;
    State m_state = State::Idle;
    unsigned m_nPaused = 0; // PauseReason bits
    int m_nShownLine = -1;  // while Showing
};
