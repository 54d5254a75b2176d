/*
 * Keeps the boxes as an array of pointers to separately allocated columns, with counts that tell
 * Free how many to delete.
 */
#include "board/CellGrid.h"

#include <new>
#include <utility>

CCellGrid::~CCellGrid()
{
    Free();
}

bool CCellGrid::Create(int columns, int rows)
{
    Free();
    if (columns < 1 || rows < 1)
        return false;
    // The () nulls every column pointer, so if a later column fails, Free meets only nulls beyond
    // it.
    m_pColumns = new (std::nothrow) BoxCell*[columns]();
    if (m_pColumns == nullptr)
        return false;
    m_nColumns = columns;
    m_nRows = rows;
    for (int i = 0; i < columns; ++i) {
        m_pColumns[i] = new (std::nothrow) BoxCell[rows];
        if (m_pColumns[i] == nullptr) {
            Free();
            return false;
        }
    }
    return true;
}

void CCellGrid::Free()
{
    if (m_pColumns == nullptr)
        return;
    for (int i = 0; i < m_nColumns; ++i)
        delete[] m_pColumns[i];
    delete[] m_pColumns;
    m_pColumns = nullptr;
    m_nColumns = 0;
    m_nRows = 0;
}

// No box moves: pointers to them stay valid but belong to the other grid.
void CCellGrid::Swap(CCellGrid& other)
{
    std::swap(m_nColumns, other.m_nColumns);
    std::swap(m_nRows, other.m_nRows);
    std::swap(m_pColumns, other.m_pColumns);
}
