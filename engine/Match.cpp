/*
 * Plays one whole game, asking whoever is to move for a line until none is free, and adds up the
 * boxes each contestant wins. Both sides draw on one generator, so the same seed repeats the game.
 */
#include "engine/Match.h"

#include <random>

GameScore PlayGame(int columns, int rows, Rules rules, Contestant first, Contestant second, uint64_t seed)
{
    CPosition position(columns, rows, rules, 1);
    std::mt19937_64 random(seed);
    GameScore score;
    for (std::vector<int> free = position.FreeLines(); !free.empty(); free = position.FreeLines()) {
        const int mover = position.Mover();
        const Contestant& playing = mover == 1 ? first : second;
        const int line = playing.anyLine ? free[static_cast<size_t>(random() % free.size())]
                                         : ChooseLine(position, playing.level, random());
        // One move can win boxes for the opponent, so both tallies are updated.
        const MoveResult result = position.Play(line);
        (mover == 1 ? score.first : score.second) += result.moverWon;
        (mover == 1 ? score.second : score.first) += result.opponentWon;
    }
    return score;
}
