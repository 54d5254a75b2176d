/*
 * Compares a board with the owners and scores remembered from the previous check, then remembers
 * the present ones whether or not they passed.
 */
#include "tests/support/GameHistory.h"

#include <sstream>

std::string CGameHistory::Check(const CBoard& board)
{
    int scores[2] = {0, 0};
    board.GetScores(scores[0], scores[1]);
    const int boxes = board.GetColumns() * board.GetRows();
    // The column count is compared too, because a 3 by 4 and a 4 by 3 board both have 12 boxes.
    if (static_cast<int>(m_owners.size()) != boxes || m_nColumns != board.GetColumns()) {
        m_owners.assign(boxes, 0); // another game: its history starts here
        m_nColumns = board.GetColumns();
        m_nScores[0] = m_nScores[1] = 0;
    }
    std::ostringstream broken;
    if (scores[0] < m_nScores[0] || scores[1] < m_nScores[1])
        broken << "a score fell: " << m_nScores[0] << ":" << m_nScores[1] << " to " << scores[0] << ":" << scores[1];
    for (int row = 0; row < board.GetRows(); ++row) {
        for (int column = 0; column < board.GetColumns(); ++column) {
            int& known = m_owners[row * board.GetColumns() + column];
            const int owner = board.GetBox(column, row).owner;
            // An unowned box (0) may gain an owner. Only the first fault is written, yet the loop
            // goes on so that every owner is remembered.
            if (known != 0 && known != owner && broken.tellp() == 0)
                broken << "box (" << column << "," << row << ") changed owner from " << known << " to " << owner;
            known = owner;
        }
    }
    m_nScores[0] = scores[0];
    m_nScores[1] = scores[1];
    return broken.str();
}
