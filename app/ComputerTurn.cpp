/*
 * Takes the computer's move from choice to claim, driven by calls from the window. Start has
 * m_player choose, OnChosen holds the selection on the line that comes back and sets a timer, and
 * OnTimer claims it. Drop leads from any state back to Idle.
 */
#include "app/ComputerTurn.h"

#include "platform/Wnd.h"

CComputerTurn::CComputerTurn(CWnd* window, CBoard& board, UINT chosenMessage, UINT_PTR timerId)
    : m_pWindow(window), m_board(board), m_nTimerId(timerId), m_player(window, chosenMessage)
{
}

void CComputerTurn::SetLevel(int player, std::optional<Level> level)
{
    if (player >= 1 && player <= 2)
        m_levels[player] = level;
}

bool CComputerTurn::IsToMove() const
{
    return IsComputer(m_board.GetCurrentPlayer()) && !m_board.IsGameOver();
}

void CComputerTurn::GameChanged(uint64_t seed)
{
    m_nSeed = seed;
    Drop();
    if (!IsToMove()) {
        m_board.ReleaseSelection();
        return;
    }
    // Held with no line to show until the choice arrives.
    m_board.HoldSelection(-1);
    Start();
}

void CComputerTurn::Pause(PauseReason reason)
{
    m_nPaused |= reason;
    Drop();
}

void CComputerTurn::Resume(PauseReason reason)
{
    m_nPaused &= ~static_cast<unsigned>(reason);
    // Only an idle turn starts, so a resume without a pause leaves a move in progress alone.
    if (m_state == State::Idle && IsToMove())
        Start();
}

void CComputerTurn::Close()
{
    Drop();
}

void CComputerTurn::OnChosen(WPARAM ticket)
{
    const int line = m_player.TakeAnswer(ticket, m_board);
    // A dropped or replaced choice gives -1 here.
    if (line == -1 || m_state != State::Thinking)
        return;
    m_state = State::Showing;
    m_nShownLine = line;
    m_board.HoldSelection(line);
    m_pWindow->SetTimer(m_nTimerId, kLineShownMs);
}

bool CComputerTurn::OnTimer(UINT_PTR id, ClaimResult& claim)
{
    if (id != m_nTimerId)
        return false;
    m_pWindow->KillTimer(m_nTimerId);
    if (m_state == State::Showing) {
        const int line = m_nShownLine;
        m_state = State::Idle;
        m_nShownLine = -1;
        claim = m_board.ClaimLine(line);
    }
    // True even if nothing was showing; the claim is then left untouched.
    return true;
}

void CComputerTurn::Drop()
{
    m_player.Stop();
    m_pWindow->KillTimer(m_nTimerId);
    m_state = State::Idle;
    m_nShownLine = -1;
}

// Minimized or behind the About box, the game waits: the computer chooses when it goes on.
void CComputerTurn::Start()
{
    if (m_nPaused != 0 || !IsToMove())
        return;
    m_state = State::Thinking;
    // IsToMove has established that the mover has a level to dereference.
    m_player.Think(m_board, *m_levels[m_board.GetCurrentPlayer()], m_nSeed);
}
