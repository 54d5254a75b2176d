// A solid brush: the colour that fills rectangles and ellipses.
#pragma once

#include "platform/GdiObject.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    BOOL CreateSolidBrush(COLORREF colour);
    COLORREF GetColor() const { return m_crColor; }

private:
    COLORREF m_crColor = 0;
};
