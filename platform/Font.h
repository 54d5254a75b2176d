// Fonts the program names by face and point size.
#pragma once

#include "platform/WinTypes.h"

#include <memory>

class CDC;

class CFont {
public:
    CFont();
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // A font of `tenths` tenths of a point: its character height in pixels is
    // 96 * tenths / 720, truncated. Faces the system lacks fall back to a sans-serif face.
    BOOL CreatePointFont(int tenths, const char* face, CDC* dc = nullptr);
    BOOL DeleteObject();
    bool IsCreated() const;

    struct Impl;
    Impl& GetImpl() const { return *m_pImpl; }

private:
    std::unique_ptr<Impl> m_pImpl;
};
