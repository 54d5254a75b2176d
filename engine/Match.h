// Games between two players of the engine, for the match table and the tests: a level, or
// "any line" (a free line picked at random).
#pragma once

#include "engine/Player.h"

#include <cstdint>

// Who plays: a level, or any free line.
struct Contestant {
    bool anyLine = false;
    Level level = Level::Easy;
};

// A whole game from the start: `first` moves first; the score of each, first's first.
struct GameScore {
    int first = 0;
    int second = 0;
};
GameScore PlayGame(int columns, int rows, Rules rules, Contestant first, Contestant second, uint64_t seed);
