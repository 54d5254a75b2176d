// The boxes of the board, indexed [column][row]: one block of rows boxes per column.
// A box's index counts row by row, row * columns + column; the grid is the one place
// that maps between the two.
#pragma once

#include "board/BoxCell.h"

class CCellGrid {
public:
    CCellGrid() = default;
    virtual ~CCellGrid();
    CCellGrid(const CCellGrid&) = delete;
    CCellGrid& operator=(const CCellGrid&) = delete;

    // Releases what the grid holds, then makes columns x rows boxes whose fields are
    // left for the layout to fill. False, with the grid empty, for fewer than one
    // column or row, or when the memory cannot be had.
    bool Create(int columns, int rows);
    void Free();
    // The boxes of one column, top to bottom; 0 <= column < GetColumns(), unchecked.
    BoxCell* Column(int column) const { return m_pColumns[column]; }
    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int IndexOf(int column, int row) const { return row * m_nColumns + column; }
    int ColumnOf(int index) const { return index % m_nColumns; }
    int RowOf(int index) const { return index / m_nColumns; }
    BoxCell& At(int index) const { return m_pColumns[ColumnOf(index)][RowOf(index)]; }
    // Exchanges the contents of two grids, so a new game can be made aside and installed whole.
    void Swap(CCellGrid& other);

private:
    int m_nColumns = 0;
    int m_nRows = 0;
    BoxCell** m_pColumns = nullptr;
};
