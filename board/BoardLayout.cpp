// The layout: box rectangles, the line table in its fixed build order, hit regions,
// and the line under a point.
#include "board/Board.h"

#include <algorithm>
#include <climits>
#include <new>

namespace {

// Quotients rounded toward minus infinity and plus infinity, for positive divisors.
long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
long long CeilDiv(long long a, long long b) { return -FloorDiv(-a, b); }

// The order in which a build offers a box's sides; it fixes every line's index.
constexpr int kOfferOrder[4] = {kSideBottom, kSideTop, kSideRight, kSideLeft};

// A side of a box: on its outermost pixel row or column, stopping the pen width short of both corners.
BoardLine SideOf(const BoxCell& box, int slot, int pen)
{
    BoardLine side;
    side.horizontal = slot == kSideBottom || slot == kSideTop;
    if (side.horizontal) {
        side.x1 = box.left + pen;
        side.x2 = box.right - pen;
        side.y1 = side.y2 = slot == kSideBottom ? box.bottom - 1 : box.top;
    } else {
        side.y1 = box.top + pen;
        side.y2 = box.bottom - pen;
        side.x1 = side.x2 = slot == kSideRight ? box.right - 1 : box.left;
    }
    return side;
}

} // namespace

bool CBoard::BuildLayout(int columns, int rows)
{
    if (!m_bRelayout)
        return BuildNewGame(columns, rows);
    LayOutBoxes();
    return true;
}

bool CBoard::BuildNewGame(int columns, int rows)
{
    using namespace BoardLimits;
    if (columns < kMinBoxes || rows < kMinBoxes || columns > kMaxBoxes || rows > kMaxBoxes)
        return false;
    const int penWidth = EffectivePenWidth();
    int cellWidth = m_nCellWidth;
    int cellHeight = m_nCellHeight;
    if (!FitCellSize(columns, rows, penWidth, cellWidth, cellHeight))
        return false;

    // Everything the new game needs is had before the game in progress is touched, so a
    // refusal or a failed allocation leaves that game exactly as it was.
    const int lineCount = columns * (rows + 1) + rows * (columns + 1);
    std::unique_ptr<BoardLine[]> lines(new (std::nothrow) BoardLine[lineCount]);
    std::unique_ptr<int[]> lineBox(new (std::nothrow) int[lineCount]);
    CCellGrid grid;
    CBoxWorklist pending;
    if (lines == nullptr || lineBox == nullptr || !grid.Create(columns, rows) || !pending.Reset(columns * rows))
        return false;
    const bool firstBuild = s_bFirstBuild;
    if (!firstBuild) {
        const int width = static_cast<int>(BufferExtent(columns, cellWidth, penWidth));
        const int height = static_cast<int>(BufferExtent(rows, cellHeight, penWidth));
        if (m_backBuffer.Exists()) {
            if (!m_backBuffer.Resize(width, height))
                return false;
        } else {
            // Before the first paint the buffer is only a size; the first paint makes it.
            m_backBuffer.SetSize(width, height);
        }
    }

    ReleaseLines();
    m_pLines = std::move(lines);
    m_pLineBox = std::move(lineBox);
    m_grid.Swap(grid);
    m_pendingBoxes = std::move(pending);
    ForgetHistory();
    m_nCurrentPlayer = m_nStartPlayer;
    // The keyboard cursor starts every game on the top-left dot.
    m_cursor = BoardDot();
    m_nCrossedLine = -1;
    m_nColumns = columns;
    m_nRows = rows;
    m_nScores[0] = m_nScores[1] = 0;
    m_nLineCount = lineCount;
    m_nCellWidth = cellWidth;
    m_nCellHeight = cellHeight;
    m_nLayoutPenWidth = penWidth;
    std::fill(m_pLineBox.get(), m_pLineBox.get() + lineCount, -1);
    LayOutBoxes();

    if (firstBuild) {
        s_bFirstBuild = false;
        return true;
    }
    DrawGrid();
    return true;
}

void CBoard::LayOutBoxes()
{
    const int cellWidth = m_nCellWidth;
    const int cellHeight = m_nCellHeight;
    const int pen = m_nLayoutPenWidth;
    for (int k = 0; k < m_nLineCount; ++k) {
        BoardLine& line = m_pLines[k];
        line.x1 = line.y1 = line.x2 = line.y2 = -1;
    }
    if (m_bRelayout)
        m_finder.Begin(m_pLines.get(), m_nLineCount); // without memory FindLine scans instead
    int runningIndex = 0;
    for (int row = 0; row < m_nRows; ++row) {
        for (int column = 0; column < m_nColumns; ++column) {
            BoxCell& box = Box(column, row);
            box.left = column * (cellWidth - 1) + pen / 2;
            box.top = row * (cellHeight - 1) + pen / 2;
            box.right = box.left + cellWidth;
            box.bottom = box.top + cellHeight;
            if (!m_bRelayout)
                box.owner = 0;
            for (const int slot : kOfferOrder)
                AddLine(SideOf(box, slot, pen), slot, column, row, runningIndex);
        }
    }
    m_finder.End();
    // A build that writes every entry follows the standard order, where each entry is a
    // side of the box that wrote it; a relayout keeps that only if the table had it.
    m_bRegularTable = runningIndex == m_nLineCount && (!m_bRelayout || m_bRegularTable);
    UpdateHitReach();
}

void CBoard::AddLine(const BoardLine& candidate, int slot, int column, int row, int& runningIndex)
{
    const int found = m_bRelayout ? FindLine(candidate) : FindNeighbourLine(candidate, slot, column, row);
    if (m_bRelayout) {
        if (found != -1 || runningIndex >= m_nLineCount)
            return;
        BoardLine& entry = m_pLines[runningIndex];
        const int owner = entry.owner;
        CopyLine(entry, candidate);
        entry.owner = owner;
        MakeLineRegion(entry);
    } else {
        BoxCell& box = Box(column, row);
        if (found != -1) {
            box.sides[slot] = &m_pLines[found];
            return;
        }
        if (runningIndex >= m_nLineCount)
            return;
        BoardLine& entry = m_pLines[runningIndex];
        CopyLine(entry, candidate);
        box.sides[slot] = &entry;
        MakeLineRegion(entry);
        m_pLineBox[runningIndex] = m_grid.IndexOf(column, row);
    }
    if (m_finder.IsActive())
        m_finder.Insert(runningIndex);
    ++runningIndex;
}

int CBoard::FindLine(const BoardLine& candidate) const
{
    const bool unwritten = candidate.x1 == -1 && candidate.y1 == -1 && candidate.x2 == -1 && candidate.y2 == -1;
    if (m_finder.IsActive() && !unwritten)
        return m_finder.Find(candidate);
    for (int k = 0; k < m_nLineCount; ++k) {
        const BoardLine& line = m_pLines[k];
        if (SameEndPoints(line, candidate))
            return k;
    }
    return -1;
}

int CBoard::FindNeighbourLine(const BoardLine& candidate, int slot, int column, int row) const
{
    // With cells of 2 pixels or more and a pen width of 0 or more, a side can share its end
    // points only with a side of its own box or of the boxes left of and above it (see the
    // tests against the full scan), so a new game looks only there. (A side of the box
    // above and to the right can coincide with this box's top side only where pen 1 folds
    // 2-pixel cells into points, and then the bottom side of the box above is that point too.)
    int best = -1;
    const auto consider = [&](const BoardLine* line) {
        const int index = IndexOf(line);
        if (SameEndPoints(*line, candidate) && (best == -1 || index < best))
            best = index;
    };
    const auto considerBox = [&](int c, int r) {
        if (c < 0 || r < 0)
            return;
        for (const BoardLine* side : m_grid.Column(c)[r].sides)
            consider(side);
    };
    considerBox(column - 1, row);
    considerBox(column, row - 1);
    // And the sides of this box that were offered before this one.
    const BoxCell& box = m_grid.Column(column)[row];
    for (int k = 0; kOfferOrder[k] != slot; ++k)
        consider(box.sides[kOfferOrder[k]]);
    return best;
}

void CBoard::CopyLine(BoardLine& target, const BoardLine& source)
{
    target.horizontal = source.horizontal;
    target.x1 = source.x1;
    target.y1 = source.y1;
    target.x2 = source.x2;
    target.y2 = source.y2;
    target.owner = source.owner;
}

void CBoard::MakeLineRegion(BoardLine& line)
{
    // The middle vertices sit half a cell from the first end point, half a cell less one
    // pixel to either side of the line.
    const int halfWidth = m_nCellWidth / 2;
    const int halfHeight = m_nCellHeight / 2;
    CPoint vertices[4];
    if (line.horizontal) {
        vertices[0] = CPoint(line.x1, line.y1);
        vertices[1] = CPoint(line.x1 + halfWidth, line.y1 + halfHeight - 1);
        vertices[2] = CPoint(line.x2, line.y2);
        vertices[3] = CPoint(line.x1 + halfWidth, line.y1 - halfHeight + 1);
    } else {
        vertices[0] = CPoint(line.x1, line.y1);
        vertices[1] = CPoint(line.x1 - halfWidth + 1, line.y1 + halfHeight);
        vertices[2] = CPoint(line.x2, line.y2);
        vertices[3] = CPoint(line.x1 + halfWidth - 1, line.y1 + halfHeight);
    }
    if (m_bRelayout)
        line.region.DeleteObject();
    line.region.CreatePolygonRgn(vertices, 4, ALTERNATE);
}

void CBoard::UpdateHitReach()
{
    // Every box's sides have the same shapes, moved by whole cells, so the reach of
    // box (0, 0)'s regions around its corner holds for every box.
    for (CRect& reach : m_hitReach)
        reach = CRect();
    if (!m_bRegularTable || m_nLineCount == 0)
        return;
    const BoxCell& first = Box(0, 0);
    for (int slot = 0; slot < 4; ++slot) {
        const CRect box = first.sides[slot]->region.GetRgnBox();
        if (!box.IsRectEmpty())
            m_hitReach[slot] = CRect(box.left - first.left, box.top - first.top, box.right - first.left, box.bottom - first.top);
    }
}

int CBoard::LineAtPoint(int x, int y) const
{
    if (m_pLines == nullptr)
        return -1;
    if (!m_bRegularTable)
        return LineAtPointByScan(x, y);
    // In the standard table every line is the bottom or right side of a box, or the top
    // side of a box in row 0, or the left side of one in column 0; only boxes whose side
    // reaches the point can hold it.
    const BoxCell& first = m_grid.Column(0)[0];
    const long long stepX = m_grid.Column(1)[0].left - first.left;
    const long long stepY = m_grid.Column(0)[1].top - first.top;
    const long long dx = static_cast<long long>(x) - first.left;
    const long long dy = static_cast<long long>(y) - first.top;
    int best = INT_MAX;
    for (int slot = 0; slot < 4; ++slot) {
        const CRect& reach = m_hitReach[slot];
        if (reach.IsRectEmpty())
            continue;
        const long long lastColumn = slot == kSideLeft ? 0 : m_nColumns - 1;
        const long long lastRow = slot == kSideTop ? 0 : m_nRows - 1;
        const long long column0 = std::max(0LL, CeilDiv(dx - reach.right + 1, stepX));
        const long long column1 = std::min(lastColumn, FloorDiv(dx - reach.left, stepX));
        const long long row0 = std::max(0LL, CeilDiv(dy - reach.bottom + 1, stepY));
        const long long row1 = std::min(lastRow, FloorDiv(dy - reach.top, stepY));
        for (long long row = row0; row <= row1; ++row) {
            for (long long column = column0; column <= column1; ++column) {
                const BoardLine* side = m_grid.Column(static_cast<int>(column))[row].sides[slot];
                const int index = IndexOf(side);
                if (index < best && side->region.PtInRegion(x, y))
                    best = index;
            }
        }
    }
    return best == INT_MAX ? -1 : best;
}

int CBoard::LineAtPointByScan(int x, int y) const
{
    for (int k = 0; k < m_nLineCount; ++k) {
        if (m_pLines[k].region.PtInRegion(x, y))
            return k;
    }
    return -1;
}
