// The board's drawing: pens and brush, the grid with its border lines, claimed lines,
// box marks, the hover line, the paint, and the relayout that follows the window.
#include "board/Board.h"

#include "platform/DC.h"
#include "render/BoardColours.h"
#include "platform/Wnd.h"

#include <algorithm>

void CBoard::MakePens()
{
    m_pens[0].DeleteObject();
    m_pens[0].CreatePen(PS_SOLID, HairWidth(), kGridColour);
    MakePlayerPens();
    m_brush.CreateSolidBrush(kBackgroundColour); // box interiors are the background
}

void CBoard::MakePlayerPens()
{
    for (int player = 1; player <= 2; ++player) {
        m_pens[player].DeleteObject();
        m_pens[player].CreatePen(PS_SOLID, EffectivePenWidth(), kPlayerColours[player]);
    }
}

void CBoard::SetPenWidth(int width)
{
    // The hover line and the focus mark on the screen take the new width at once, as a
    // full repaint would draw them.
    InvalidateHoverLine(m_nHoverLine);
    InvalidateFocusMark();
    m_nPenWidth = width;
    // The surface took the old pens by value, so they can go at once.
    MakePlayerPens();
    InvalidateHoverLine(m_nHoverLine);
    InvalidateFocusMark();
}

void CBoard::DrawGrid()
{
    CDC& dc = m_backBuffer.GetDC();
    dc.SelectObject(&m_brush);
    dc.SelectObject(&m_pens[0]);
    if (m_nColumns > 0 && m_nRows > 0) {
        // One grey line per grid line gives the pixels of every box's outlined rectangle,
        // since neighbouring boxes share their edge pixels; the black insides are the
        // background the buffer already shows.
        // The grid lines run through the dots, from the first to one past the last.
        const CPoint first = DotPixel({0, 0});
        const CPoint last = DotPixel({m_nColumns, m_nRows});
        for (int column = 0; column <= m_nColumns; ++column) {
            const int x = DotPixel({column, 0}).x;
            dc.MoveTo(x, first.y);
            dc.LineTo(x, last.y + 1);
        }
        for (int row = 0; row <= m_nRows; ++row) {
            const int y = DotPixel({0, row}).y;
            dc.MoveTo(first.x, y);
            dc.LineTo(last.x + 1, y);
        }
    }
    ClaimBorder();
}

void CBoard::DrawLine(const BoardLine& line)
{
    CDC& dc = m_backBuffer.GetDC();
    dc.SelectObject(&m_pens[std::clamp(line.owner, 0, 2)]);
    dc.MoveTo(line.x1, line.y1);
    dc.LineTo(line.x2, line.y2);
    NoteDrawn(LineExtent(line));
}

void CBoard::MarkBox(int column, int row, int owner)
{
    if (owner < 1 || owner > 2)
        return;
    const BoxCell& box = Box(column, row);
    const int inset = 2 * EffectivePenWidth();
    const CRect mark(box.left + inset, box.top + inset, box.right - inset, box.bottom - inset);
    if (mark.IsRectEmpty())
        return;
    CDC& dc = m_backBuffer.GetDC();
    dc.SelectObject(&m_pens[owner]);
    NoteDrawn(CRect(box.left, box.top, box.right, box.bottom));
    if (owner == 1) {
        dc.Ellipse(mark.left, mark.top, mark.right, mark.bottom);
    } else {
        dc.MoveTo(mark.left, mark.top);
        dc.LineTo(mark.right, mark.bottom);
        dc.MoveTo(mark.right, mark.top);
        dc.LineTo(mark.left, mark.bottom);
    }
}

void CBoard::DrawHoverLine(CDC* paint, int index)
{
    if (paint == nullptr || index < 0 || index >= m_nLineCount)
        return;
    const BoardLine& line = m_pLines[index];
    paint->SelectObject(&m_pens[line.owner >= 1 ? std::min(line.owner, 2) : m_nCurrentPlayer]);
    // A pen wider than the layout's stays on the board all the same.
    const int saved = paint->SaveDC();
    const CRect board = GetBoardRect();
    paint->IntersectClipRect(&board);
    const CPoint from = BoardToClient(line.x1, line.y1);
    const CPoint to = BoardToClient(line.x2, line.y2);
    paint->MoveTo(from.x, from.y);
    paint->LineTo(to.x, to.y);
    paint->RestoreDC(saved);
}

void CBoard::Paint(CDC* paint)
{
    if (m_backBuffer.Create(paint)) {
        DrawGrid();
        ForgetDrawn(); // the first paint shows all of it
    }
    const CPoint corner = BoardToClient(0, 0);
    // Only the parts of the board the window needs brought up to date are copied.
    std::vector<CRect> update;
    if (paint == nullptr || !paint->GetUpdateRects(update)) {
        m_backBuffer.Blit(paint, corner.x, corner.y);
    } else {
        for (CRect part : update) {
            part.OffsetRect(-corner.x, -corner.y);
            m_backBuffer.BlitPart(paint, corner.x, corner.y, part);
        }
    }
    DrawHoverLine(paint, m_nHoverLine);
    DrawFocusMark(paint);
}

void CBoard::DrawFocusMark(CDC* paint)
{
    if (paint == nullptr || !m_bFocusMarkShown || m_pLines == nullptr)
        return;
    const CRect mark = BoardToClient(FocusMarkRect());
    const int ring = HairWidth();
    CBrush brush(kFocusColour);
    const int saved = paint->SaveDC();
    const CRect board = GetBoardRect();
    paint->IntersectClipRect(&board);
    // A square ring around the dot, its four sides filled as bands of the same width.
    const CRect sides[4] = {CRect(mark.left, mark.top, mark.right, mark.top + ring),
                            CRect(mark.left, mark.bottom - ring, mark.right, mark.bottom),
                            CRect(mark.left, mark.top, mark.left + ring, mark.bottom),
                            CRect(mark.right - ring, mark.top, mark.right, mark.bottom)};
    for (const CRect& side : sides)
        paint->FillRect(&side, &brush);
    paint->RestoreDC(saved);
}

void CBoard::FitToWindow()
{
    using namespace BoardLimits;
    if (m_pOwner == nullptr || m_pLines == nullptr)
        return;
    const CRect oldBoard = GetBoardRect();
    // At another scale the origin and pens are new, every pixel of the window is another,
    // and everything is laid out again.
    const bool rescaled = FollowOwnerScale();
    if (rescaled) {
        MakePens();
        m_pOwner->InvalidateRect(nullptr, TRUE);
    }
    CRect client;
    m_pOwner->GetClientRect(&client);
    // The room right of and below the origin, shared among the boxes.
    const CPoint room = ClientToBoard(client.Width(), client.Height());
    int cellWidth = room.x / m_nColumns;
    int cellHeight = room.y / m_nRows;
    // Values below 2 lay nothing out and are not held: the last good cell size stays.
    if (cellWidth < kMinCell || cellHeight < kMinCell) {
        if (!rescaled)
            return;
        cellWidth = m_nCellWidth;
        cellHeight = m_nCellHeight;
    }
    if (m_bSameSize)
        cellWidth = cellHeight = std::min(cellWidth, cellHeight);
    int width = std::min(cellWidth, kMaxBufferSide);
    int height = std::min(cellHeight, kMaxBufferSide);
    const int pen = EffectivePenWidth();
    if (!FitCellSize(m_nColumns, m_nRows, pen, width, height))
        return;
    if (width == m_nCellWidth && height == m_nCellHeight && pen == m_nLayoutPenWidth && !rescaled)
        return;
    const int heldWidth = m_nCellWidth;
    const int heldHeight = m_nCellHeight;
    m_nCellWidth = width;
    m_nCellHeight = height;
    if (!m_backBuffer.Exists()) {
        // The first paint makes the buffer and draws it; a new scale still lays out now.
        if (rescaled) {
            LayOutAgain(pen);
            m_backBuffer.SetSize(BufferExtent(m_nColumns, width, pen), BufferExtent(m_nRows, height, pen));
        }
        return;
    }

    if (!m_backBuffer.Resize(BufferExtent(m_nColumns, width, pen), BufferExtent(m_nRows, height, pen))) {
        m_nCellWidth = heldWidth;
        m_nCellHeight = heldHeight;
        return;
    }
    LayOutAgain(pen);
    DrawGrid();
    DrawClaims();
    m_pOwner->InvalidateRect(&oldBoard, TRUE);
    const CRect newBoard = GetBoardRect();
    m_pOwner->InvalidateRect(&newBoard, TRUE);
    ForgetDrawn();
}

void CBoard::LayOutAgain(int pen)
{
    m_nLayoutPenWidth = pen;
    m_bRelayout = true;
    BuildLayout(m_nColumns, m_nRows);
}

void CBoard::DrawClaims()
{
    for (int k = 0; k < m_nLineCount; ++k)
        DrawLine(m_pLines[k]);
    for (int row = 0; row < m_nRows; ++row) {
        for (int column = 0; column < m_nColumns; ++column)
            MarkBox(column, row, Box(column, row).owner);
    }
}

void CBoard::RedrawGame()
{
    // Before the first paint there is no picture yet: that paint draws the game.
    if (m_backBuffer.Exists()) {
        m_backBuffer.Clear();
        DrawGrid();
        DrawClaims();
    }
    InvalidateBoard();
    ForgetDrawn();
}
