// The board's life cycle: construction, set-up, new games and destruction.
#include "board/Board.h"

#include "platform/Wnd.h"
#include "render/BoardColours.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

bool CBoard::s_bFirstBuild = true;

CBoard::CBoard() = default;

CBoard::~CBoard()
{
    ReleaseLines();
}

// The order matters: FollowOwnerScale must run before anything calls Scaled, and the back buffer
// is sized last because it needs the cell sizes and pen width the build settled on.
void CBoard::Setup(CWnd* owner, int columns, int rows, int cellWidth, int cellHeight,
                   int originX, int originY, int penWidth, int startPlayer)
{
    using namespace BoardLimits;
    m_pOwner = owner;
    m_nLayoutOriginX = std::clamp(originX, -kMaxOrigin, kMaxOrigin);
    m_nLayoutOriginY = std::clamp(originY, -kMaxOrigin, kMaxOrigin);
    m_dScale = 0.0; // none yet: the owner's is taken now, and the origin placed at it
    // Zero lies below kMinScale, so the comparison with the held scale cannot match and the origin
    // is computed even when the owner's scale is 1.
    FollowOwnerScale();
    // Clamped before scaling to bound the product, and raised again afterwards because a small
    // scale can undo the minimum: a cell of 4 at scale 0.25 rounds to 1 and becomes 2.
    m_nCellWidth = std::max(Scaled(std::clamp(cellWidth, kMinCell, kMaxBufferSide)), kMinCell);
    m_nCellHeight = std::max(Scaled(std::clamp(cellHeight, kMinCell, kMaxBufferSide)), kMinCell);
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
    m_backBuffer.SetSize(static_cast<int>(BufferExtent(m_nColumns, m_nCellWidth, m_nLayoutPenWidth)),
                         static_cast<int>(BufferExtent(m_nRows, m_nCellHeight, m_nLayoutPenWidth)));
}

bool CBoard::NewGame(int columns, int rows, int startPlayer)
{
    m_bRelayout = false;
    m_nStartPlayer = (startPlayer == 1 ? 1 : 2);
    m_nHoverLine = -1;
    const bool built = BuildLayout(columns, rows);
    if (m_pOwner != nullptr)
        m_pOwner->InvalidateRect(nullptr, TRUE);
    // The rectangles noted while drawing are dropped only after the build, since the whole-window
    // request already covers them.
    ForgetDrawn();
    return built;
}

// Both tables are indexed by line number, so they go together. The boxes' side pointers and
// m_nLineCount are left as they were and must not be used until the tables are rebuilt.
void CBoard::ReleaseLines()
{
    m_pLines.reset();
    m_pLineBox.reset();
}

void CBoard::GetScores(int& player1, int& player2) const
{
    // Scores are indexed by player minus one, unlike ClaimResult::boxesWon, which is indexed by
    // the player.
    player1 = m_nScores[0];
    player2 = m_nScores[1];
}

CRect CBoard::GetBoardRect() const
{
    return BoardToClient(CRect(0, 0, m_backBuffer.GetWidth(), m_backBuffer.GetHeight()));
}

CRect CBoard::BoardToClient(CRect rect) const
{
    rect.OffsetRect(m_nOriginX, m_nOriginY);
    return rect;
}

CPoint CBoard::DotPixel(BoardDot dot) const
{
    // Without a game the far-edge lookups below would index box -1.
    if (m_nColumns < 1 || m_nRows < 1)
        return CPoint();
    const int column = std::clamp(dot.column, 0, m_nColumns);
    const int row = std::clamp(dot.row, 0, m_nRows);
    // The last column and row of dots lie on the far edges of the last boxes.
    const int x = column < m_nColumns ? m_grid.Column(column)[0].left : m_grid.Column(m_nColumns - 1)[0].right - 1;
    // Rectangles leave out their bottom, so the last edge pixel is one less: a box from 0 to 20
    // has its lower dots at 19.
    const int y = row < m_nRows ? m_grid.Column(0)[row].top : m_grid.Column(0)[m_nRows - 1].bottom - 1;
    return CPoint(x, y);
}

// Taking the smaller column and row makes the order of the dots irrelevant. On a 5 x 5 board, dots
// (3, 5) and (2, 5) give row 5, where no box starts, so the line is the bottom of box (2, 4).
int CBoard::LineBetweenDots(BoardDot one, BoardDot other) const
{
    const int column = std::min(one.column, other.column);
    const int row = std::min(one.row, other.row);
    const bool horizontal = one.row == other.row && std::abs(one.column - other.column) == 1;
    const bool vertical = one.column == other.column && std::abs(one.row - other.row) == 1;
    if (m_pLines == nullptr || !(horizontal || vertical) || column < 0 || row < 0 || column > m_nColumns ||
        row > m_nRows || (horizontal && column == m_nColumns) || (vertical && row == m_nRows))
        return -1;
    // The line starting at a dot is a side of the box below and right of it, or of the box
    // before it where the dot lies on the far edge.
    const BoardLine* line = nullptr;
    if (horizontal)
        line = row < m_nRows ? m_grid.Column(column)[row].sides[kSideTop] : m_grid.Column(column)[row - 1].sides[kSideBottom];
    else
        line = column < m_nColumns ? m_grid.Column(column)[row].sides[kSideLeft] : m_grid.Column(column - 1)[row].sides[kSideRight];
    return IndexOf(line);
}

bool CBoard::LineDots(int line, BoardDot& from, BoardDot& to) const
{
    if (line < 0 || line >= m_nLineCount || m_pLineBox[line] < 0)
        return false;
    const int boxIndex = m_pLineBox[line];
    const BoxCell& box = m_grid.At(boxIndex);
    const int column = m_grid.ColumnOf(boxIndex);
    const int row = m_grid.RowOf(boxIndex);
    // Neighbouring boxes share one entry, so the side is found by address, not by end points. With
    // no match the slot is past the last side and the default case returns false.
    const auto slot = std::find(std::begin(box.sides), std::end(box.sides), &m_pLines[line]) - std::begin(box.sides);
    switch (slot) {
    case kSideBottom: from = {column, row + 1}, to = {column + 1, row + 1}; return true;
    case kSideRight: from = {column + 1, row}, to = {column + 1, row + 1}; return true;
    case kSideTop: from = {column, row}, to = {column + 1, row}; return true;
    case kSideLeft: from = {column, row}, to = {column, row + 1}; return true;
    default: return false;
    }
}

CPoint CBoard::ClientToBoard(int x, int y) const
{
    // Subtracted in 64 bits, because a client coordinate near INT_MIN less a positive origin would
    // overflow an int.
    const auto toBoard = [](int client, int origin) {
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(client) - origin, INT_MIN, INT_MAX));
    };
    return CPoint(toBoard(x, m_nOriginX), toBoard(y, m_nOriginY));
}

int CBoard::EffectivePenWidth() const
{
    // The limit applies here and not to m_nPenWidth, so GetPenWidth still returns the width as it
    // was set.
    return Scaled(std::clamp(m_nPenWidth, 0, BoardLimits::kMaxPenWidth));
}

int CBoard::Scaled(int layoutPixels) const
{
    if (m_dScale == 1.0)
        return layoutPixels;
    // Halves round away from zero: 3 at scale 1.5 is 4.5 and gives 5, and -3 gives -5.
    return static_cast<int>(std::lround(layoutPixels * m_dScale));
}

bool CBoard::FollowOwnerScale()
{
    using namespace BoardLimits;
    double scale = m_pOwner != nullptr ? m_pOwner->GetDeviceScale() : 1.0;
    // NaN would pass through clamp unchanged and then never equal the held scale, so it is
    // replaced first.
    scale = std::isfinite(scale) ? std::clamp(scale, kMinScale, kMaxScale) : 1.0;
    if (scale == m_dScale)
        return false;
    m_dScale = scale;
    // Only the origin is recomputed here; Setup does the cell sizes and pens itself after the
    // call.
    m_nOriginX = Scaled(m_nLayoutOriginX);
    m_nOriginY = Scaled(m_nLayoutOriginY);
    return true;
}

bool CBoard::FitCellSize(int columns, int rows, int penWidth, int& cellWidth, int& cellHeight) const
{
    using namespace BoardLimits;
    const auto fits = [&](long long width, long long height) {
        const long long x = BufferExtent(columns, width, penWidth);
        const long long y = BufferExtent(rows, height, penWidth);
        return x <= kMaxBufferSide && y <= kMaxBufferSide && x * y <= kMaxBufferPixels;
    };
    cellWidth = std::clamp(cellWidth, kMinCell, kMaxBufferSide);
    cellHeight = std::clamp(cellHeight, kMinCell, kMaxBufferSide);
    if (fits(cellWidth, cellHeight))
        return true;
    // Even the smallest cells can fail: 1000 columns with a pen of 8000 pixels need 9000, over the
    // 8192 allowed.
    if (!fits(kMinCell, kMinCell))
        return false;
    // The largest cap on both cell dimensions that fits.
    int good = kMinCell;
    int bad = std::max(cellWidth, cellHeight);
    // `good` always fits and `bad` never does, since the uncapped size has just failed and the
    // extent grows with the cell. For 1000 x 1000 boxes, cells of 20 and a pen of 2, the caps
    // tried are 11, 6, 4 and 5, ending at 5: 4002 squared is within kMaxBufferPixels, 5002 squared
    // is not.
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (fits(std::min(cellWidth, middle), std::min(cellHeight, middle)) ? good : bad) = middle;
    }
    // A side already below the cap keeps its size, so the cell's proportions may change.
    cellWidth = std::min(cellWidth, good);
    cellHeight = std::min(cellHeight, good);
    return true;
}
