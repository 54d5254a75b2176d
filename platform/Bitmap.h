// An off-screen picture in the screen's colour format (32-bit RGB). A bitmap that a
// drawing surface holds cannot be released; select another bitmap first.
#pragma once

#include "platform/WinTypes.h"

#include <memory>

class CDC;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // Makes a width x height picture; FALSE, and no picture, when either is below 1
    // or the memory cannot be had. The surface argument only names the format.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Releases the picture; FALSE while a drawing surface holds it.
    BOOL DeleteObject();
    bool IsCreated() const;
    int GetWidth() const;
    int GetHeight() const;
    // The colour of one pixel, or CLR_INVALID outside the picture.
    COLORREF GetPixel(int x, int y) const;
    BOOL SaveAsPng(const char* path) const;
    // Replaces the picture's pixels with `count` bytes of rows of 32-bit 0x00RRGGBB pixels, top row first.
    BOOL SetBitmapBits(DWORD count, const void* bits);
    // Exchanges the pictures of two bitmaps that no surface holds; false otherwise.
    bool Swap(CBitmap& other);

private:
    friend class CDC;
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
