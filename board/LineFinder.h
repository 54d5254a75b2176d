// Finds a line of the table by its end points in constant time while a layout is built:
// an open-addressing hash of the indices written so far. It answers what a scan of the
// table from index 0 answers, because a build writes each set of end points once.
#pragma once

#include <memory>

struct BoardLine;

class CLineFinder {
public:
    // Prepares for up to `lines` entries of `table`; false (and inactive) without memory.
    bool Begin(const BoardLine* table, int lines);
    void End();
    bool IsActive() const { return m_pSlots != nullptr; }
    // The index written with the candidate's end points, or -1.
    int Find(const BoardLine& candidate) const;
    // Records that entry `index` now holds its end points; the first index for a key stays.
    void Insert(int index);

private:
    unsigned SlotOf(int x1, int y1, int x2, int y2) const;

    const BoardLine* m_pTable = nullptr;
    std::unique_ptr<int[]> m_pSlots; // line index + 1; 0 is a free slot
    unsigned m_nMask = 0;
};
