// The board's life cycle: construction, set-up, new games and destruction.
#include "board/Board.h"

#include "platform/Wnd.h"
#include "render/BoardColours.h"

#include <algorithm>
#include <climits>

bool CBoard::s_bFirstBuild = true;

CBoard::CBoard() = default;

CBoard::~CBoard()
{
    ReleaseLines();
}

void CBoard::Setup(CWnd* owner, int columns, int rows, int cellWidth, int cellHeight,
                   int originX, int originY, int penWidth, int startPlayer)
{
    using namespace BoardLimits;
    m_pOwner = owner;
    m_nCellWidth = std::max(cellWidth, kMinCell);
    m_nCellHeight = std::max(cellHeight, kMinCell);
    m_nOriginX = std::clamp(originX, -kMaxOrigin, kMaxOrigin);
    m_nOriginY = std::clamp(originY, -kMaxOrigin, kMaxOrigin);
    m_nPenWidth = penWidth;
    m_nCurrentPlayer = m_nStartPlayer = (startPlayer == 1 ? 1 : 2);
    m_nHoverLine = -1;
    MakePens();
    m_backBuffer.SetBackground(kBackgroundColour);
    m_bRelayout = false;
    if (!BuildNewGame(columns, rows)) {
        m_nColumns = m_nRows = 0; // no game: every later operation finds an empty board
        return;
    }
    // The surface does not exist yet: the first paint makes it at this size.
    m_backBuffer.SetSize(BufferExtent(m_nColumns, m_nCellWidth, m_nLayoutPenWidth),
                         BufferExtent(m_nRows, m_nCellHeight, m_nLayoutPenWidth));
}

void CBoard::NewGame(int columns, int rows, int startPlayer)
{
    m_bRelayout = false;
    m_nStartPlayer = (startPlayer == 1 ? 1 : 2);
    m_nHoverLine = -1;
    BuildLayout(columns, rows);
    if (m_pOwner != nullptr)
        m_pOwner->InvalidateRect(nullptr, TRUE);
    ForgetDrawn();
}

void CBoard::ReleaseLines()
{
    m_pLines.reset();
    m_pLineBox.reset();
}

void CBoard::GetScores(int& player1, int& player2) const
{
    player1 = m_nScores[0];
    player2 = m_nScores[1];
}

CRect CBoard::GetBoardRect() const
{
    const CPoint corner = BoardToClient(0, 0);
    return CRect(corner.x, corner.y, corner.x + m_backBuffer.GetWidth(), corner.y + m_backBuffer.GetHeight());
}

CPoint CBoard::ClientToBoard(int x, int y) const
{
    const auto toBoard = [](int client, int origin) {
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(client) - origin, INT_MIN, INT_MAX));
    };
    return CPoint(toBoard(x, m_nOriginX), toBoard(y, m_nOriginY));
}

int CBoard::EffectivePenWidth() const
{
    return std::clamp(m_nPenWidth, 0, BoardLimits::kMaxPenWidth);
}

bool CBoard::FitCellSize(int columns, int rows, int penWidth, int& cellWidth, int& cellHeight) const
{
    using namespace BoardLimits;
    const auto fits = [&](long long width, long long height) {
        const long long x = (width - 1) * columns + penWidth;
        const long long y = (height - 1) * rows + penWidth;
        return x <= kMaxBufferSide && y <= kMaxBufferSide && x * y <= kMaxBufferPixels;
    };
    cellWidth = std::clamp(cellWidth, kMinCell, kMaxBufferSide);
    cellHeight = std::clamp(cellHeight, kMinCell, kMaxBufferSide);
    if (fits(cellWidth, cellHeight))
        return true;
    if (!fits(kMinCell, kMinCell))
        return false;
    // The largest cap on both cell dimensions that fits.
    int good = kMinCell;
    int bad = std::max(cellWidth, cellHeight);
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (fits(std::min(cellWidth, middle), std::min(cellHeight, middle)) ? good : bad) = middle;
    }
    cellWidth = std::min(cellWidth, good);
    cellHeight = std::min(cellHeight, good);
    return true;
}
