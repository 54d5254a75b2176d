// The off-screen picture of the board, in board pixels: a memory surface holding a
// bitmap of the board's size. Paints copy it to the window; nothing else reaches the screen.
#pragma once

#include "platform/Bitmap.h"
#include "platform/DC.h"

class CBackBuffer {
public:
    CBackBuffer();
    virtual ~CBackBuffer();
    CBackBuffer(const CBackBuffer&) = delete;
    CBackBuffer& operator=(const CBackBuffer&) = delete;

    // Size and background colour; the size only before Create.
    void SetSize(int width, int height);
    void SetBackground(COLORREF colour);
    // Makes the surface and its bitmap at the stored size, filled with the background.
    // True if it did so now, false if the buffer existed already.
    bool Create(CDC* screen);
    // Fills the whole buffer with the background colour.
    void Clear();
    // Copies the whole buffer to the target with its top-left pixel at (x, y).
    BOOL Blit(CDC* target, int x, int y);
    // Copies the part of the buffer inside `part` (buffer pixels) to where a whole copy
    // at (x, y) would put it.
    BOOL BlitPart(CDC* target, int x, int y, const CRect& part);
    // Gives the buffer a new size, all background. Before Create it does nothing.
    // False, with the old bitmap, size and picture kept, when the new bitmap cannot be
    // made (no memory, or a size below 1 x 1).
    bool Resize(int width, int height);

    bool Exists() const { return m_dcMemory.IsCreated(); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    CDC& GetDC() { return m_dcMemory; }

private:
    CDC m_dcMemory;
    DWORD m_dwRop;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CBitmap m_bmpBuffer;
    CBitmap m_bmpPlaceholder;
    COLORREF m_crBackground = RGB(0, 0, 0);
};
