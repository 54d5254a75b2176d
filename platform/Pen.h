// A pen description: width and colour; every pen is solid (PS_SOLID). Width 0 draws one
// pixel, as width 1 does.
#pragma once

#include "platform/GdiObject.h"

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }

    BOOL CreatePen(int style, int width, COLORREF colour);
    int GetWidth() const { return m_nWidth; }
    COLORREF GetColor() const { return m_crColor; }

private:
    int m_nWidth = 0;
    COLORREF m_crColor = 0;
};
