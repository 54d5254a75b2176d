// What the board asks its window to repaint: the old and the new hover line on a hover
// change, the old and the new focus mark on a cursor step, and what a claim drew. Only
// those pixels differ from the last paint, so the paint that follows copies only them and
// the screen equals a full repaint.
#include "board/Board.h"

#include "platform/Wnd.h"

#include <algorithm>

namespace {

// Past this many rectangles a claim's drawing counts as one area, their bounding box.
constexpr size_t kMaxDrawnRects = 32;
// Past this share of the board (in pixels) the whole board is repainted: one rectangle
// copies faster than a region that nearly covers it.
constexpr long long kWholeBoardShareDivisor = 2;

long long Area(const CRect& rect) { return static_cast<long long>(rect.Width()) * rect.Height(); }

} // namespace

CRect CBoard::LineExtent(const BoardLine& line) const
{
    // A wide pen is centred on the line; flat ends stay within the end points.
    const int reach = PenReach();
    CRect extent(std::min(line.x1, line.x2), std::min(line.y1, line.y2), std::max(line.x1, line.x2) + 1,
                 std::max(line.y1, line.y2) + 1);
    extent.InflateRect(reach, reach);
    return extent;
}

void CBoard::NoteDrawn(const CRect& rect)
{
    m_drawn.push_back(rect);
    if (m_drawn.size() > kMaxDrawnRects) {
        CRect bounds;
        for (const CRect& drawn : m_drawn)
            bounds.UnionRect(bounds, drawn);
        m_drawn.assign(1, bounds);
    }
}

void CBoard::InvalidateDrawn()
{
    if (m_pOwner != nullptr) {
        const CRect board(0, 0, m_backBuffer.GetWidth(), m_backBuffer.GetHeight());
        long long area = 0;
        for (CRect& drawn : m_drawn) {
            drawn.IntersectRect(drawn, board);
            area += Area(drawn);
        }
        if (area * kWholeBoardShareDivisor > Area(board)) {
            InvalidateBoard();
        } else {
            for (const CRect& drawn : m_drawn)
                InvalidateBoardPart(drawn);
        }
    }
    ForgetDrawn();
}

void CBoard::ForgetDrawn()
{
    m_drawn.clear();
}

void CBoard::InvalidateBoardPart(CRect part)
{
    // Everything the board draws on the screen stays within the board rectangle.
    part = BoardToClient(part);
    if (m_pOwner != nullptr && part.IntersectRect(part, GetBoardRect()))
        m_pOwner->InvalidateRect(&part, FALSE);
}

void CBoard::InvalidateBoard()
{
    if (m_pOwner == nullptr)
        return;
    const CRect board = GetBoardRect();
    m_pOwner->InvalidateRect(&board, FALSE);
}

CRect CBoard::FocusMarkRect() const
{
    // Two layout pixels clear of the widest line through the dot, whatever the pen.
    const CPoint dot = DotPixel(m_cursor);
    const int reach = PenReach() + std::max(2, Scaled(2));
    return CRect(dot.x - reach, dot.y - reach, dot.x + reach + 1, dot.y + reach + 1);
}

void CBoard::InvalidateFocusMark()
{
    if (m_bFocusMarkShown && m_pLines != nullptr)
        InvalidateBoardPart(FocusMarkRect());
}

void CBoard::InvalidateHoverLine(int index)
{
    if (index >= 0 && index < m_nLineCount)
        InvalidateBoardPart(LineExtent(m_pLines[index]));
}
