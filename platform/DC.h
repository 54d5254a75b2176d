// A drawing surface: a memory surface that draws into the bitmap selected into it, or a
// window's paint surface lent for one paint (CPaintDC). Coordinates are pixels;
// rectangles leave out their right and bottom edges and lines leave out their end point.
#pragma once

#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CBitmap;
class CBrush;
class CPen;

// A memory surface holds back the rectangles it is asked to fill (lines along an axis,
// the runs of wide lines, FillRect) and writes them when anything else needs its
// picture, each pixel once however many of them cover it: any other drawing, a clip,
// reading, copying or changing the picture writes them first.

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes a memory surface like the given one (which may be null for the screen).
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    // True while the surface exists (a memory surface after CreateCompatibleDC, a paint surface during its paint).
    bool IsCreated() const;

    // Each returns what was selected before (null at first). A pen or brush is taken
    // by value at selection: releasing or remaking the object later does not change
    // what the surface draws with until the next selection.
    CBitmap* SelectObject(CBitmap* bitmap);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);

    void FillRect(const CRect* rect, CBrush* brush);
    // Outline in the selected pen, inside filled with the selected brush.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Ellipse(int left, int top, int right, int bottom);
    CPoint MoveTo(int x, int y);
    // Draws from the current position to (x, y), leaving out (x, y), which becomes the current position.
    BOOL LineTo(int x, int y);
    // Copies width x height pixels from (xSrc, ySrc) of the source's bitmap to (x, y); SRCCOPY only.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    // Draws a picture held in an icon resource (see CWinApp::LoadIcon) at its own size.
    BOOL DrawIcon(int x, int y, HICON icon);
    // Saves the drawing state (pen, brush, clipping); RestoreDC takes back the state SaveDC returned.
    int SaveDC();
    BOOL RestoreDC(int saved);
    // Limits drawing to the part of the present clipping inside the rectangle.
    void IntersectClipRect(const CRect* rect);
    // The colour of a pixel of the selected bitmap, or CLR_INVALID.
    COLORREF GetPixel(int x, int y) const;
    // The rectangles a paint surface has to bring up to date (the window's update region),
    // in its pixels. False when nothing limits the surface: a memory surface draws anywhere.
    bool GetUpdateRects(std::vector<CRect>& rects) const;

protected:
    friend class CPaintDC;
    friend class CBitmap; // its pixels are read through the surface holding it
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
