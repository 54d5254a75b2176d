// A polygon region of up to four vertices, filled with the alternate (even-odd) rule.
// A pixel (x, y) lies inside when its centre (x + 0.5, y + 0.5) does; a region without
// area contains nothing. The region is a value: 32 bytes, no system object behind it.
#pragma once

#include "platform/WinTypes.h"

class CRgn {
public:
    static constexpr int kMaxVertices = 4;

    // Makes the region from three or four vertices (ALTERNATE fill); any other count
    // leaves it empty and returns FALSE.
    BOOL CreatePolygonRgn(const CPoint* points, int count, int fillMode);
    // Non-zero when the pixel lies inside the region.
    BOOL PtInRegion(int x, int y) const;
    // The smallest rectangle holding every vertex; empty for an empty region.
    CRect GetRgnBox() const;
    // Releases the region; it is empty afterwards.
    BOOL DeleteObject();
    bool IsEmpty() const;

private:
    CPoint m_points[kMaxVertices];
};
