// The match table: each level against the level below and against a player who picks any
// free line, on 5 x 5 and 8 x 8 boxes, both rule sets, both start orders, fixed seeds.
// Usage: build/tarnhold_matches [games a pairing and start order]
#include "engine/Match.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char* Name(Contestant c)
{
    if (c.anyLine)
        return "any line";
    return c.level == Level::Easy ? "easy" : c.level == Level::Medium ? "medium" : "hard";
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const Contestant any{true, Level::Easy}, easy{false, Level::Easy}, medium{false, Level::Medium}, hard{false, Level::Hard};
    const Contestant pairings[][2] = {{easy, any}, {medium, easy}, {medium, any}, {hard, medium}, {hard, any}};
    std::printf("| Match | Boxes | Rules | Starts | Wins | Draws | Losses | Wins of the games not drawn |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const auto& pairing : pairings) {
        for (const int n : {5, 8}) {
            for (const Rules rules : {Rules::AutoScore, Rules::Standard}) {
                for (const bool starts : {true, false}) {
                    int wins = 0, draws = 0, losses = 0;
                    for (int game = 0; game < games; ++game) {
                        const uint64_t seed = static_cast<uint64_t>(game) * 7919 + static_cast<uint64_t>(n);
                        const GameScore score = starts ? PlayGame(n, n, rules, pairing[0], pairing[1], seed)
                                                       : PlayGame(n, n, rules, pairing[1], pairing[0], seed);
                        const int mine = starts ? score.first : score.second, theirs = starts ? score.second : score.first;
                        (mine > theirs ? wins : mine < theirs ? losses : draws) += 1;
                    }
                    const int decided = wins + losses;
                    std::printf("| %s vs %s | %d x %d | %s | %s | %d | %d | %d | %.0f%% |\n", Name(pairing[0]), Name(pairing[1]), n, n,
                                rules == Rules::AutoScore ? "AutoScore" : "standard", starts ? Name(pairing[0]) : Name(pairing[1]),
                                wins, draws, losses, decided > 0 ? 100.0 * wins / decided : 0.0);
                    std::fflush(stdout);
                }
            }
        }
    }
    return 0;
}
