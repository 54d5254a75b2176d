// The computer player: one move of each level on games of 5 x 5 to 1000 x 1000 boxes, half
// played, Hard's first move of a 4 x 4 game searched to the end, and the window's copy of a game.
#include "app/BoardPosition.h"
#include "engine/Player.h"
#include "tests/support/BoardFixture.h"

#include <benchmark/benchmark.h>

#include <random>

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
