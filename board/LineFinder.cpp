/*
 * Hashes a line's four coordinates to a slot, then steps onward, wrapping round, to a match or a
 * free slot. Begin must succeed before Find or Insert, which use the slots unchecked.
 */
#include "board/LineFinder.h"

#include "board/BoardLine.h"

#include <cstdint>
#include <new>

bool CLineFinder::Begin(const BoardLine* table, int lines)
{
    End();
    // A power of two, so the mask works as a modulo, and at least twice the lines, so a free slot
    // ends every probe: 20 lines get 64 slots.
    unsigned size = 16;
    while (size < 2u * static_cast<unsigned>(lines > 0 ? lines : 1))
        size *= 2;
    m_pSlots.reset(new (std::nothrow) int[size]());
    if (m_pSlots == nullptr)
        return false;
    m_pTable = table;
    m_nMask = size - 1;
    return true;
}

void CLineFinder::End()
{
    m_pSlots.reset();
    m_pTable = nullptr;
    m_nMask = 0;
}

unsigned CLineFinder::SlotOf(int x1, int y1, int x2, int y2) const
{
    std::uint64_t h = static_cast<std::uint32_t>(x1);
    h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(y1);
    h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(x2);
    h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(y2);
    // Folds high bits into the low ones that the mask keeps.
    h ^= h >> 29;
    return static_cast<unsigned>(h) & m_nMask;
}

int CLineFinder::Find(const BoardLine& candidate) const
{
    for (unsigned slot = SlotOf(candidate.x1, candidate.y1, candidate.x2, candidate.y2);; slot = (slot + 1) & m_nMask) {
        const int stored = m_pSlots[slot];
        if (stored == 0)
            return -1;
        const BoardLine& line = m_pTable[stored - 1];
        if (SameEndPoints(line, candidate))
            return stored - 1;
    }
}

void CLineFinder::Insert(int index)
{
    const BoardLine& line = m_pTable[index];
    unsigned slot = SlotOf(line.x1, line.y1, line.x2, line.y2);
    // Keys are not compared, so a repeated one lands further along, where Find stops short of it.
    while (m_pSlots[slot] != 0)
        slot = (slot + 1) & m_nMask;
    m_pSlots[slot] = index + 1;
}
