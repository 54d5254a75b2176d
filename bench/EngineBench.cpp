// The computer player: one move of each level on games of 5 x 5 to 1000 x 1000 boxes, half
// played and in the positions that cost it most, Hard's first move of a 4 x 4 game searched to the end, and the window's copy of a game.
#include "app/BoardPosition.h"
#include "engine/Player.h"
#include "tests/support/BoardFixture.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

// Every allocation of the program counted, so a benchmark can say how many a step makes.
std::atomic<long long> g_allocations{0};

void* operator new(size_t size)
{
    ++g_allocations;
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// GCC takes the pairing of this new with free for a mismatch; it is the standard one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

// A game of n x n boxes with about half its inner lines claimed by random moves.
CPosition HalfPlayed(int n, Rules rules)
{
    CPosition position(n, n, rules, 1);
    std::vector<int> free = position.FreeLines();
    std::mt19937 random(static_cast<unsigned>(n));
    std::shuffle(free.begin(), free.end(), random);
    for (size_t k = 0; k < free.size() / 2; ++k)
        if (!position.IsClaimed(free[k]))
            position.Play(free[k]);
    return position;
}

// The positions that cost the levels most, on a board of n x n boxes:
// 0 the fight: safe lines claimed at random until eight are left;
// 1 the end: every safe line claimed, so long chains, big cycles and joints are left;
// 2 chains in rows: the safe lines claimed row by row, which leaves long chains;
// 3 many boxes with three sides: lines claimed at random until 24 are free;
// 4 one box with three sides at the end of the fight (the standard rules' choice to keep
//   control or not).
CPosition Hardest(int n, Rules rules, int kind)
{
    CPosition position(n, n, rules, 1);
    std::vector<int> lines = position.FreeLines();
    std::mt19937 random(static_cast<unsigned>(n * 10 + kind));
    if (kind != 2)
        std::shuffle(lines.begin(), lines.end(), random);
    if (kind == 3) {
        for (size_t k = 0; k + 24 < lines.size(); ++k)
            position.SetClaimed(lines[k]);
        return position;
    }
    std::vector<int> claimed;
    for (const int line : lines)
        if (position.IsSafe(line)) {
            position.SetClaimed(line);
            claimed.push_back(line);
        }
    if (kind == 0 || kind == 4) {
        // Eight safe lines back (or as many as there were).
        CPosition fight(n, n, rules, 1);
        for (size_t k = 0; k + 8 < claimed.size(); ++k)
            fight.SetClaimed(claimed[k]);
        if (kind == 4)
            for (const int line : fight.FreeLines()) {
                int boxes[2];
                const int count = fight.BoxesOfLine(line, boxes);
                if (count == 2 && fight.ClaimedSides(boxes[0]) == 2 && fight.ClaimedSides(boxes[1]) <= 1) {
                    fight.SetClaimed(line);
                    break;
                }
            }
        return fight;
    }
    return position;
}

void BM_EngineHardestMove(benchmark::State& state)
{
    const Level level = static_cast<Level>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const Rules rules = state.range(2) == 0 ? Rules::AutoScore : Rules::Standard;
    const CPosition position = Hardest(n, rules, static_cast<int>(state.range(3)));
    uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseLine(position, level, ++seed));
    state.counters["free_lines"] = static_cast<double>(position.FreeLines().size());
}
BENCHMARK(BM_EngineHardestMove)
    ->ArgsProduct({{0, 1, 2}, {5, 8, 20, 200, 1000}, {0, 1}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

void BM_EngineMove(benchmark::State& state)
{
    const Level level = static_cast<Level>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const Rules rules = state.range(2) == 0 ? Rules::AutoScore : Rules::Standard;
    const CPosition position = HalfPlayed(n, rules);
    uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseLine(position, level, ++seed));
    state.counters["free_lines"] = static_cast<double>(position.FreeLines().size());
}
BENCHMARK(BM_EngineMove)
    ->ArgsProduct({{0, 1, 2}, {5, 20, 200, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The copy of a 1000 x 1000 game the window makes of its board for each of the computer's
// moves, on the window's thread.
void BM_EnginePositionCopy(benchmark::State& state)
{
    PaintedBoard fixture(PaintedBoard::Sized(1000, 1000), false);
    for (int line = 0; line < fixture.board.GetLineCount(); line += 2)
        fixture.board.ClaimLine(line);
    for (auto _ : state) {
        CPosition copy = PositionOf(fixture.board);
        benchmark::DoNotOptimize(copy.LineCount());
    }
}
BENCHMARK(BM_EnginePositionCopy)->Unit(benchmark::kMillisecond);

void BM_HardFirstMoveOfFourByFour(benchmark::State& state)
{
    const CPosition position(4, 4, state.range(0) == 0 ? Rules::AutoScore : Rules::Standard, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseLine(position, Level::Hard, 1));
}
BENCHMARK(BM_HardFirstMoveOfFourByFour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a game played out costs Hard at each step: a copy of the position into one kept for
// the purpose, then every free line played in turn to the end (8 x 8 boxes, half played,
// either rule set), with the allocations both make.
void BM_EngineCopyAndPlay(benchmark::State& state)
{
    const CPosition position = HalfPlayed(8, state.range(0) == 0 ? Rules::AutoScore : Rules::Standard);
    const std::vector<int> free = position.FreeLines();
    CPosition played = position;
    long long allocations = 0, moves = 0;
    for (auto _ : state) {
        const long long before = g_allocations;
        played = position;
        for (const int line : free) {
            if (played.IsClaimed(line))
                continue;
            benchmark::DoNotOptimize(played.Play(line));
            ++moves;
        }
        allocations += g_allocations - before;
    }
    state.counters["allocations_per_copy_and_play_out"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineCopyAndPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
