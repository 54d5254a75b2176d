#include "app/ComputerPlayer.h"

#include "app/BoardPosition.h"
#include "platform/Wnd.h"

#include <utility>

CComputerPlayer::CComputerPlayer(CWnd* window, UINT message) : m_pWindow(window), m_nMessage(message) {}

CComputerPlayer::~CComputerPlayer()
{
    Stop();
}

void CComputerPlayer::Think(const CBoard& board, Level level, uint64_t seed, bool advise)
{
    Stop();
    CPosition position = PositionOf(board);
    WPARAM ticket = 0;
    {
        std::lock_guard lock(m_mutex);
        ticket = ++m_nTicket;
        m_bThinking = true;
    }
    m_stop = false;
    m_thread = std::thread([this, position = std::move(position), level, seed, ticket, advise] {
        const int line = ChooseLine(position, level, seed, &m_stop);
        const LineAdvice advice = advise && line >= 0 ? Advise(position, line, &m_stop) : LineAdvice{};
        std::lock_guard lock(m_mutex);
        if (m_stop || ticket != m_nTicket)
            return;
        if (line < 0) {
            m_bThinking = false; // nothing was free: there is nothing to wait for
            return;
        }
        m_nAnswer = line;
        m_advice = advice;
        m_bAnswered = true;
        // Under the lock: once Stop has taken it, nothing more is posted.
        m_pWindow->PostMessage(m_nMessage, ticket, 0);
    });
}

void CComputerPlayer::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        ++m_nTicket; // a message already posted names an older choice
        m_bThinking = false;
        m_bAnswered = false;
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool CComputerPlayer::IsThinking() const
{
    std::lock_guard lock(m_mutex);
    return m_bThinking;
}

int CComputerPlayer::TakeAnswer(WPARAM ticket, const CBoard& board, LineAdvice* advice)
{
    std::lock_guard lock(m_mutex);
    if (ticket != m_nTicket || !m_bAnswered)
        return -1;
    m_bAnswered = false;
    m_bThinking = false;
    if (advice != nullptr)
        *advice = m_advice;
    return BoardLine(board, m_nAnswer);
}
