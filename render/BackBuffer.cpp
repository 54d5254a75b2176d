// The buffer bitmap is replaced only while the 1 x 1 placeholder is selected, so the
// memory surface never holds a released bitmap.
#include "render/BackBuffer.h"

#include "platform/Brush.h"

CBackBuffer::CBackBuffer() : m_dwRop(SRCCOPY) {}

CBackBuffer::~CBackBuffer()
{
    if (!m_dcMemory.IsCreated())
        return;
    m_dcMemory.SelectObject(&m_bmpPlaceholder);
    m_bmpBuffer.DeleteObject();
    m_dcMemory.SelectObject(static_cast<CBitmap*>(nullptr));
    m_dcMemory.DeleteDC();
    m_bmpPlaceholder.DeleteObject();
}

void CBackBuffer::SetSize(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
}

void CBackBuffer::SetBackground(COLORREF colour)
{
    m_crBackground = colour;
}

bool CBackBuffer::Create(CDC* screen)
{
    if (m_dcMemory.IsCreated())
        return false;
    m_dcMemory.CreateCompatibleDC(screen);
    m_bmpBuffer.CreateCompatibleBitmap(screen, m_nWidth, m_nHeight);
    m_bmpPlaceholder.CreateCompatibleBitmap(screen, 1, 1);
    m_dcMemory.SelectObject(&m_bmpBuffer);
    Clear();
    return true;
}

void CBackBuffer::Clear()
{
    CBrush background(m_crBackground);
    const CRect all(0, 0, m_nWidth, m_nHeight);
    m_dcMemory.FillRect(&all, &background);
}

BOOL CBackBuffer::Blit(CDC* target, int x, int y)
{
    return BlitPart(target, x, y, CRect(0, 0, m_nWidth, m_nHeight));
}

BOOL CBackBuffer::BlitPart(CDC* target, int x, int y, const CRect& part)
{
    CRect inside;
    if (target == nullptr || !inside.IntersectRect(part, CRect(0, 0, m_nWidth, m_nHeight)))
        return FALSE;
    return target->BitBlt(x + inside.left, y + inside.top, inside.Width(), inside.Height(), &m_dcMemory, inside.left,
                          inside.top, m_dwRop);
}

bool CBackBuffer::Resize(int width, int height)
{
    if (!m_dcMemory.IsCreated())
        return false;
    if (width == m_nWidth && height == m_nHeight && m_bmpBuffer.IsCreated()) {
        Clear(); // a bitmap of the same size serves as well as a new one
        return true;
    }
    // The new bitmap is made before the old one goes, so a failure leaves the picture whole.
    CBitmap replacement;
    if (!replacement.CreateCompatibleBitmap(&m_dcMemory, width, height))
        return false;
    m_dcMemory.SelectObject(&m_bmpPlaceholder);
    m_bmpBuffer.DeleteObject();
    m_bmpBuffer.Swap(replacement);
    m_dcMemory.SelectObject(&m_bmpBuffer);
    m_nWidth = width;
    m_nHeight = height;
    Clear();
    return true;
}
