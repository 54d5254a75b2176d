// The boxes the rules have yet to look at: each box that a claim may have brought to
// three or four claimed sides. A box is held at most once, however often its sides are
// claimed (the border claim of every redraw included), and boxes come out by index, row
// by row, the order in which a scan of the grid meets them.
#pragma once

#include <set>
#include <vector>

class CBoxWorklist {
public:
    void Add(int box) { m_boxes.insert(box); }
    void Clear() { m_boxes.clear(); }
    const std::set<int>& Boxes() const { return m_boxes; }
    // Every box held, lowest index first; the list is empty afterwards.
    std::vector<int> Take()
    {
        std::vector<int> boxes(m_boxes.begin(), m_boxes.end());
        m_boxes.clear();
        return boxes;
    }

private:
    std::set<int> m_boxes;
};
