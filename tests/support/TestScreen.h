// A memory surface that stands in for a window's paint surface, so boards draw and paint
// with no display.
#pragma once

#include "platform/automation/Automation.h"
#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/DC.h"

class CTestScreen {
public:
    explicit CTestScreen(int width = 800, int height = 600)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
        Fill(RGB(200, 200, 200));
    }
    ~CTestScreen() { dc.SelectObject(static_cast<CBitmap*>(nullptr)); }
    void Fill(COLORREF colour)
    {
        CBrush brush(colour);
        const CRect all(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
        dc.FillRect(&all, &brush);
    }

    CDC dc;
    CBitmap bitmap;
};

// Draws lines one of the ways the program's pictures are tested against, for as long as it lives.
class ScopedLineDrawing {
public:
    explicit ScopedLineDrawing(LineDrawing way) { AfxSetLineDrawing(way); }
    ~ScopedLineDrawing() { AfxSetLineDrawing(LineDrawing::HeldBack); }
    ScopedLineDrawing(const ScopedLineDrawing&) = delete;
    ScopedLineDrawing& operator=(const ScopedLineDrawing&) = delete;
};
