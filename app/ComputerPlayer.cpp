#include "app/ComputerPlayer.h"

#include "app/BoardPosition.h"
#include "platform/Wnd.h"

#include <atomic>
#include <stop_token>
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
    }
    m_thread = std::jthread([this, position = std::move(position), level, seed, ticket, advise](std::stop_token token) {
        // The engine looks at a flag of its own; a request to stop raises it.
        std::atomic<bool> stop{false};
        const std::stop_callback raise(token, [&stop] { stop = true; });
        const int line = ChooseLine(position, level, seed, &stop);
        const LineAdvice advice = advise && line >= 0 ? Advise(position, line, &stop) : LineAdvice{};
        std::lock_guard lock(m_mutex);
        if (token.stop_requested() || ticket != m_nTicket || line < 0) // stopped, or asked again, or nothing free
            return;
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
        ++m_nTicket; // a message already posted names an older choice
        m_bAnswered = false;
    }
    m_thread.request_stop();
    if (m_thread.joinable())
        m_thread.join();
}

int CComputerPlayer::TakeAnswer(WPARAM ticket, const CBoard& board, LineAdvice* advice)
{
    std::lock_guard lock(m_mutex);
    if (ticket != m_nTicket || !m_bAnswered)
        return -1;
    m_bAnswered = false;
    if (advice != nullptr)
        *advice = m_advice;
    return BoardLine(board, m_nAnswer);
}
