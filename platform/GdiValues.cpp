// The value-only drawing objects: pens, brushes and the integer helpers.
#include "platform/Brush.h"
#include "platform/Pen.h"

#include <cstdint>

int MulDiv(int a, int b, int c)
{
    // A zero divisor gives -1, as an out-of-range quotient does below, so a caller cannot tell
    // either from a true -1.
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    // Half the divisor, added to the magnitude, rounds halves away from zero: -7 * 1 / 2 gives (7
    // + 1) / 2 = 4, then -4.
    const std::int64_t half = (c > 0 ? c : -std::int64_t(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c > 0 ? c : -std::int64_t(c));
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > INT32_MAX || result < INT32_MIN)
        return -1;
    return static_cast<int>(result);
}

BOOL CPen::CreatePen(int /*style*/, int width, COLORREF colour)
{
    MarkCreated();
    m_nWidth = width;
    m_crColor = colour;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    MarkCreated();
    m_crColor = colour;
    return TRUE;
}
