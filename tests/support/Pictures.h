// The picture helpers the pixel tests share: the pixels of a colour, where two pictures
// differ, and a seeded random generator that gives the same numbers on every machine.
#pragma once

#include "platform/Bitmap.h"

#include <set>
#include <string>
#include <utility>

// Pixels as (x, y).
using Pixels = std::set<std::pair<int, int>>;

// The pixels of one colour inside a rectangle of a picture; an empty rectangle means the whole picture.
Pixels InkedPixels(const CBitmap& picture, COLORREF colour, CRect within = CRect());

// Where the whole of `part` first differs from the window of `whole` whose top-left corner
// is `corner`: "x,y" in `part`'s pixels, or "" when they agree.
std::string FirstDifference(const CBitmap& whole, const CBitmap& part, CPoint corner = CPoint(0, 0));

// A linear congruential generator: the same sequence from the same seed everywhere.
class CSeededRandom {
public:
    explicit CSeededRandom(unsigned seed) : m_nSeed(seed) {}
    // 0 to range - 1; range is at least 1.
    int Next(int range)
    {
        m_nSeed = m_nSeed * 1103515245u + 12345u;
        return static_cast<int>((m_nSeed >> 8) % static_cast<unsigned>(range));
    }

private:
    unsigned m_nSeed;
};
