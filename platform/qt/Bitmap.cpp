// Bitmaps hold a QImage in the screen format; a surface that holds one paints into it.
#include "platform/Bitmap.h"

#include "platform/DC.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtConvert.h"

#include <cstring>

CBitmap::CBitmap() : m_pImpl(std::make_unique<Impl>()) {}

CBitmap::~CBitmap()
{
    // A surface still holding this bitmap lets go of it rather than paint into freed memory.
    if (m_pImpl->selectedInto != nullptr)
        m_pImpl->selectedInto->SelectObject(static_cast<CBitmap*>(nullptr));
}

// A selected bitmap is refused and keeps its picture, because the surface's painter is open on
// this very image.
BOOL CBitmap::CreateCompatibleBitmap(CDC* /*dc*/, int width, int height)
{
    if (m_pImpl->selectedInto != nullptr)
        return FALSE;
    // The old picture goes before the size is checked: after a call with 0 x 5 the bitmap holds
    // nothing and IsCreated() is false.
    m_pImpl->image = QImage();
    if (width < 1 || height < 1)
        return FALSE;
    m_pImpl->image = QImage(width, height, kScreenFormat);
    return m_pImpl->image.isNull() ? FALSE : TRUE;
}

BOOL CBitmap::DeleteObject()
{
    if (m_pImpl->selectedInto != nullptr || m_pImpl->image.isNull())
        return FALSE;
    m_pImpl->image = QImage();
    return TRUE;
}

bool CBitmap::IsCreated() const { return !m_pImpl->image.isNull(); }
int CBitmap::GetWidth() const { return m_pImpl->image.width(); }
int CBitmap::GetHeight() const { return m_pImpl->image.height(); }

COLORREF CBitmap::GetPixel(int x, int y) const
{
    // Picture() first writes the fills the surface still holds back, so the pixel read is current.
    const QImage& image = m_pImpl->Picture();
    if (!image.valid(x, y))
        return CLR_INVALID;
    return FromQRgb(image.pixel(x, y));
}

BOOL CBitmap::SaveAsPng(const char* path) const
{
    return m_pImpl->Picture().save(FromUtf8(path), "PNG") ? TRUE : FALSE;
}

bool CBitmap::Swap(CBitmap& other)
{
    if (m_pImpl->selectedInto != nullptr || other.m_pImpl->selectedInto != nullptr)
        return false;
    m_pImpl->image.swap(other.m_pImpl->image);
    return true;
}

BOOL CBitmap::SetBitmapBits(DWORD count, const void* bits)
{
    // Going through Picture() writes older held-back fills now; left waiting, they would later
    // land on top of the new pixels.
    QImage& image = m_pImpl->Picture();
    // The count must match the whole image, row padding included, which also bounds the copy
    // below.
    if (image.isNull() || bits == nullptr || count != static_cast<DWORD>(image.sizeInBytes()))
        return FALSE;
    std::memcpy(image.bits(), bits, count);
    return TRUE;
}
