// Even-odd point-in-polygon test on integers: the pixel centre is compared in doubled
// coordinates, so it never lies on a vertex row and every edge is either crossed or not.
#include "platform/Rgn.h"

#include <algorithm>
#include <cstdint>

BOOL CRgn::CreatePolygonRgn(const CPoint* points, int count, int /*fillMode*/)
{
    if (points == nullptr || count < 3 || count > kMaxVertices) {
        DeleteObject();
        return FALSE;
    }
    for (int i = 0; i < kMaxVertices; ++i)
        m_points[i] = points[std::min(i, count - 1)];
    return TRUE;
}

BOOL CRgn::DeleteObject()
{
    for (CPoint& point : m_points)
        point = CPoint();
    return TRUE;
}

CRect CRgn::GetRgnBox() const
{
    CRect box(m_points[0].x, m_points[0].y, m_points[0].x, m_points[0].y);
    for (const CPoint& point : m_points) {
        box.left = std::min(box.left, point.x);
        box.top = std::min(box.top, point.y);
        box.right = std::max(box.right, point.x);
        box.bottom = std::max(box.bottom, point.y);
    }
    return box;
}

bool CRgn::IsEmpty() const
{
    const CRect box = GetRgnBox();
    return box.IsRectEmpty();
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    const CRect box = GetRgnBox();
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom)
        return FALSE;
    const std::int64_t px = 2 * std::int64_t(x) + 1;
    const std::int64_t py = 2 * std::int64_t(y) + 1;
    bool inside = false;
    for (int i = 0, j = kMaxVertices - 1; i < kMaxVertices; j = i++) {
        const std::int64_t ax = 2 * std::int64_t(m_points[j].x), ay = 2 * std::int64_t(m_points[j].y);
        const std::int64_t bx = 2 * std::int64_t(m_points[i].x), by = 2 * std::int64_t(m_points[i].y);
        if ((ay > py) == (by > py))
            continue;
        // The edge crosses the centre's row; count it when the crossing lies right of the centre.
        // Doubled 32-bit coordinates need 34 bits, their products 68.
        const __int128 lhs = static_cast<__int128>(px - ax) * (by - ay);
        const __int128 rhs = static_cast<__int128>(py - ay) * (bx - ax);
        if (by > ay ? lhs < rhs : lhs > rhs)
            inside = !inside;
    }
    return inside ? TRUE : FALSE;
}
