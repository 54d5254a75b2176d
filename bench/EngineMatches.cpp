// The match table: Hard against players it does not model (careful, expert) and against
// Medium, the expert against the careful player, and the levels' ladder (each level against
// the level below and against a player of any line). Fixed seeds; each side starts half the
// games; the share is of the games not drawn, and the range after it is the lowest and
// highest share over four blocks of seeds.
// Usage: build/tarnhold_matches [games a row up to 8 x 8] [board size, or all] [player, or all]
#include "engine/Match.h"
#include "tests/support/Rivals.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kBlocks = 4;

struct Row {
    std::string one, other;
    int n;
    Rules rules;
    int games;
    // The first's boxes less the second's in one game; `oneStarts` says who moves first.
    std::function<int(int n, Rules rules, bool oneStarts, uint64_t seed)> play;
};

std::function<int(int, Rules, bool, uint64_t)> Rivals(Rival one, Rival other)
{
    return [one, other](int n, Rules rules, bool oneStarts, uint64_t seed) {
        return oneStarts ? PlayRivals(n, n, rules, one, other, seed) : -PlayRivals(n, n, rules, other, one, seed);
    };
}

std::function<int(int, Rules, bool, uint64_t)> Levels(Contestant one, Contestant other)
{
    return [one, other](int n, Rules rules, bool oneStarts, uint64_t seed) {
        const GameScore score = oneStarts ? PlayGame(n, n, rules, one, other, seed) : PlayGame(n, n, rules, other, one, seed);
        return oneStarts ? score.first - score.second : score.second - score.first;
    };
}

// Plays a row's games on every core; each game's seed is fixed by its number.
void PlayRow(const Row& row)
{
    std::vector<int> nets(static_cast<size_t>(row.games));
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < std::max(1u, std::thread::hardware_concurrency()); ++k)
        workers.emplace_back([&] {
            for (int game = next++; game < row.games; game = next++)
                nets[static_cast<size_t>(game)] =
                    row.play(row.n, row.rules, game % 2 == 0, static_cast<uint64_t>(game / 2) * 7919 + static_cast<uint64_t>(row.n));
        });
    for (std::thread& worker : workers)
        worker.join();
    int wins = 0, draws = 0, losses = 0;
    int blockWins[kBlocks] = {}, blockDecided[kBlocks] = {};
    for (int game = 0; game < row.games; ++game) {
        const int net = nets[static_cast<size_t>(game)];
        (net > 0 ? wins : net < 0 ? losses : draws) += 1;
        const int block = game * kBlocks / row.games;
        blockWins[block] += net > 0 ? 1 : 0;
        blockDecided[block] += net != 0 ? 1 : 0;
    }
    double low = 100, high = 0;
    for (int block = 0; block < kBlocks; ++block)
        if (blockDecided[block] > 0) {
            const double share = 100.0 * blockWins[block] / blockDecided[block];
            low = std::min(low, share);
            high = std::max(high, share);
        }
    const int decided = wins + losses;
    std::printf("| %s vs %s | %d x %d | %s | %d | %d | %d | %d | %.0f%% | %.0f-%.0f%% |\n", row.one.c_str(), row.other.c_str(), row.n,
                row.n, row.rules == Rules::AutoScore ? "AutoScore" : "standard", row.games, wins, draws, losses,
                decided > 0 ? 100.0 * wins / decided : 0.0, low, high);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::max(kBlocks, std::atoi(argv[1])) : 40;
    const std::string size = argc > 2 ? argv[2] : "all", player = argc > 3 ? argv[3] : "all";
    const Contestant any{true, Level::Easy}, easy{false, Level::Easy}, medium{false, Level::Medium}, hard{false, Level::Hard};
    std::vector<Row> rows;
    for (const Rules rules : {Rules::AutoScore, Rules::Standard}) {
        for (const int n : {5, 6, 8, 12}) {
            const int count = n <= 8 ? games : std::max(kBlocks, games / 2);
            rows.push_back({"hard", "careful", n, rules, count, Rivals(Rival::Hard, Rival::Careful)});
            rows.push_back({"hard", "expert", n, rules, count, Rivals(Rival::Hard, Rival::Expert)});
        }
        rows.push_back({"hard", "careful", 30, rules, std::max(kBlocks, games / 4), Rivals(Rival::Hard, Rival::Careful)});
        for (const int n : {5, 8}) {
            rows.push_back({"expert", "careful", n, rules, games, Rivals(Rival::Expert, Rival::Careful)});
            rows.push_back({"hard", "medium", n, rules, games, Levels(hard, medium)});
            rows.push_back({"medium", "easy", n, rules, games, Levels(medium, easy)});
            rows.push_back({"medium", "any line", n, rules, games, Levels(medium, any)});
            rows.push_back({"easy", "any line", n, rules, games, Levels(easy, any)});
        }
    }
    std::printf("| Match | Boxes | Rules | Games | Wins | Draws | Losses | Wins of the games not drawn | Over four blocks of seeds |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const Row& row : rows)
        if ((size == "all" || size == std::to_string(row.n)) && (player == "all" || player == row.one || player == row.other))
            PlayRow(row);
    return 0;
}
