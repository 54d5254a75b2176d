/*
 * Collects box numbers without repeats, by one flag per box, and hands them out sorted.
 */
#include "board/BoxWorklist.h"

#include <algorithm>
#include <new>

bool CBoxWorklist::Reset(int boxes)
{
    m_boxes.clear();
    m_nBoxes = 0;
    m_pHeld.reset(new (std::nothrow) bool[static_cast<size_t>(std::max(boxes, 0))]());
    if (m_pHeld == nullptr)
        return false;
    // Set only once the flags exist: after a failed allocation the count stays 0, and Add returns
    // before reading m_pHeld.
    m_nBoxes = std::max(boxes, 0);
    return true;
}

void CBoxWorklist::Add(int box)
{
    if (box < 0 || box >= m_nBoxes || m_pHeld[box])
        return;
    m_pHeld[box] = true;
    m_boxes.push_back(box);
}

std::vector<int> CBoxWorklist::Take()
{
    std::vector<int> boxes = std::move(m_boxes);
    m_boxes.clear();
    for (const int box : boxes)
        m_pHeld[box] = false;
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}
