/*
 * Collects and compares pixels by plain scans, row by row from the top, so the first difference is
 * the topmost, then the leftmost.
 */
#include "tests/support/Pictures.h"

Pixels InkedPixels(const CBitmap& picture, COLORREF colour, CRect within)
{
    // A caller's rectangle that has shrunk to nothing also selects the whole picture, not an empty
    // set.
    if (within.IsRectEmpty())
        within = CRect(0, 0, picture.GetWidth(), picture.GetHeight());
    Pixels inked;
    for (int y = within.top; y < within.bottom; ++y)
        for (int x = within.left; x < within.right; ++x)
            if (picture.GetPixel(x, y) == colour)
                inked.insert({x, y});
    return inked;
}

std::string FirstDifference(const CBitmap& whole, const CBitmap& part, CPoint corner)
{
    for (int y = 0; y < part.GetHeight(); ++y)
        for (int x = 0; x < part.GetWidth(); ++x)
            if (whole.GetPixel(corner.x + x, corner.y + y) != part.GetPixel(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return "";
}
