// The boxes the rules have yet to look at: each box that a claim may have brought to
// three or four claimed sides. A box is held at most once, however often its sides are
// claimed (the border claim of every redraw included), and Take() hands the boxes out by
// index, row by row, the order in which a scan of the grid meets them.
#pragma once

#include <memory>
#include <vector>

class CBoxWorklist {
public:
    // An empty list for a grid of `boxes` boxes; false, and a list that ignores every
    // box, without memory.
    bool Reset(int boxes);
    // Boxes beyond the grid of the last Reset are ignored.
    void Add(int box);
    // Lets go of every box held.
    void Clear() { Take(); }
    const std::vector<int>& Boxes() const { return m_boxes; }
    // Every box held, lowest index first; the list is empty afterwards.
    std::vector<int> Take();

private:
    std::vector<int> m_boxes;
    std::unique_ptr<bool[]> m_pHeld; // by box index: whether m_boxes holds it
    int m_nBoxes = 0;
};
