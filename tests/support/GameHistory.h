// The history check shared by random play, the soak and the board fuzz target.
#pragma once

#include "board/Board.h"

#include <string>
#include <vector>

// What must hold from one moment of a game to a later one: no score falls and no owned
// box changes owner. Forget() starts over, for a new game.
class CGameHistory {
public:
    // "" when the board keeps the history, else what broke it; the board's state is then
    // remembered for the next check.
    std::string Check(const CBoard& board);
    void Forget() { m_owners.clear(); }

private:
    std::vector<int> m_owners;
    int m_nColumns = 0;
    int m_nScores[2] = {0, 0};
};
