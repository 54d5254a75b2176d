// A solid brush: the colour that fills rectangles and ellipses.
#pragma once

#include "platform/WinTypes.h"

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    BOOL CreateSolidBrush(COLORREF colour);
    BOOL DeleteObject();
    bool IsCreated() const { return m_bCreated; }
    COLORREF GetColor() const { return m_crColor; }

private:
    bool m_bCreated = false;
    COLORREF m_crColor = 0;
};
