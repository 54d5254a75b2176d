// The board's hot paths at 20 x 20 to 1000 x 1000 and with pens up to 1000 pixels wide,
// against the plain scans where they matter.
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardTestAccess.h"
#include "tests/support/LiteralBoard.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Writes what the back buffer holds back, as reading it for a paint would.
void WritePicture(CBoard& board)
{
    benchmark::DoNotOptimize(BoardTestAccess::BackBuffer(board).GetDC().GetPixel(0, 0));
}

// A painted board of columns x rows boxes with the program's start-up settings but for
// the pen; cells shrink to fit the buffer limits on the largest boards and widest pens.
struct BenchBoard {
    explicit BenchBoard(int n, int penWidth = 2) : BenchBoard(n, n, penWidth) {}
    BenchBoard(int columns, int rows, int penWidth)
    {
        owner.recording = false;
        BoardGeometry g = PaintedBoard::Sized(columns, rows);
        g.penWidth = penWidth;
        SetUpBoard(board, owner, g);
        board.Paint(&screen.dc);
        WritePicture(board);
    }
    CRecordingWnd owner;
    CBoard board;
    CTestScreen screen{64, 64};
};

// The pointer's path across the board, as a mouse draws it: corner to corner along a
// slightly wavy diagonal, in steps of a pixel or two.
std::vector<CPoint> Sweep(const CBoard& board)
{
    std::vector<CPoint> points;
    const CRect rect = board.GetBoardRect();
    const int steps = std::max(rect.Width(), rect.Height());
    for (int k = 0; k < steps; ++k)
        points.emplace_back(rect.left + k * rect.Width() / steps, rect.top + (k * rect.Height() / steps + (k / 7) % 5) % rect.Height());
    return points;
}

void BM_Hover(benchmark::State& state)
{
    BenchBoard fixture(static_cast<int>(state.range(0)), state.range(1));
    const std::vector<CPoint> points = Sweep(fixture.board);
    size_t k = 0;
    for (auto _ : state) {
        const CPoint& point = points[k++ % points.size()];
        fixture.board.HoverAt(point.x, point.y);
    }
    benchmark::DoNotOptimize(fixture.board.GetHoverLine());
}
// Arguments: boxes a side, pen width.
BENCHMARK(BM_Hover)->Args({20, 2})->Args({100, 2})->Args({500, 2})->Args({200, 1000});

void BM_HoverLiteral(benchmark::State& state)
{
    BenchBoard fixture(static_cast<int>(state.range(0)));
    const std::vector<CPoint> points = Sweep(fixture.board);
    size_t k = 0;
    for (auto _ : state) {
        const CPoint& point = points[k++ % points.size()];
        const CPoint onBoard = fixture.board.ClientToBoard(point.x, point.y);
        benchmark::DoNotOptimize(Literal::LineAtPoint(fixture.board, onBoard.x, onBoard.y));
    }
}
BENCHMARK(BM_HoverLiteral)->Arg(500);

// Inner horizontal lines, away from the first and last columns and every other row
// apart, so no box ever gets a third side: presses that complete nothing.
std::vector<int> QuietLines(const CBoard& board)
{
    std::vector<int> lines;
    for (int row = 0; row + 1 < board.GetRows(); row += 2)
        for (int column = 1; column + 1 < board.GetColumns(); ++column)
            lines.push_back(SideIndex(board, kSideBottom, column, row));
    return lines;
}

// A press draws into the back buffer, whose fills are written (WritePicture) as the paint
// that follows would have them written.
template <bool literal>
void PressQuiet(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int pen = state.range(1);
    auto fixture = std::make_unique<BenchBoard>(n, pen);
    std::vector<int> lines = QuietLines(fixture->board);
    size_t next = 0;
    for (auto _ : state) {
        if (next == lines.size()) {
            state.PauseTiming();
            fixture = std::make_unique<BenchBoard>(n, pen);
            next = 0;
            state.ResumeTiming();
        }
        if (literal)
            Literal::ClaimLine(fixture->board, lines[next++]);
        else
            fixture->board.ClaimLine(lines[next++]);
        WritePicture(fixture->board);
    }
    int one = 0, two = 0;
    fixture->board.GetScores(one, two);
    if (one + two != 0)
        state.SkipWithError("a quiet press won a box");
}

void BM_PressQuiet(benchmark::State& state) { PressQuiet<false>(state); }
void BM_PressQuietLiteral(benchmark::State& state) { PressQuiet<true>(state); }
// Arguments: boxes a side, pen width.
BENCHMARK(BM_PressQuiet)->Args({20, 2})->Args({100, 2})->Args({500, 2})->Args({200, 1000});

BENCHMARK(BM_PressQuietLiteral)->Args({20, 2});

// Leaves one ring of unclaimed lines through every box (an n x n board, n even) and
// claims everything else, so one press on the ring hands every box over.
int PrepareRing(CBoard& board)
{
    const int n = board.GetColumns();
    std::vector<std::pair<int, int>> ring;
    for (int column = 0; column < n; ++column)
        ring.emplace_back(column, 0);
    for (int row = 1; row < n; ++row)
        for (int k = 1; k < n; ++k)
            ring.emplace_back(row % 2 == 1 ? n - k : k, row);
    for (int row = n - 1; row >= 1; --row)
        ring.emplace_back(0, row);
    std::vector<bool> open(board.GetLineCount(), false);
    int firstOpen = -1;
    for (size_t k = 0; k < ring.size(); ++k) {
        const auto [c1, r1] = ring[k];
        const auto [c2, r2] = ring[(k + 1) % ring.size()];
        const BoxSide side = c2 > c1 ? kSideRight : c2 < c1 ? kSideLeft : r2 > r1 ? kSideBottom : kSideTop;
        const int line = SideIndex(board, side, c1, r1);
        open[line] = true;
        firstOpen = firstOpen == -1 ? line : firstOpen;
    }
    board.SetAutoScore(false);
    for (int line = 0; line < board.GetLineCount(); ++line) {
        if (open[line] || board.GetLine(line).owner != 0)
            continue;
        board.ClaimLine(line);
    }
    board.SetAutoScore(true);
    return firstOpen;
}

void BM_PressChain(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BenchBoard fixture(n);
        const int line = PrepareRing(fixture.board);
        state.ResumeTiming();
        fixture.board.ClaimLine(line);
        state.PauseTiming();
        int one = 0, two = 0;
        fixture.board.GetScores(one, two);
        if (one + two != n * n)
            state.SkipWithError("the chain did not win every box");
        state.ResumeTiming();
    }
    state.counters["boxes"] = n * n;
    state.counters["per_box"] = benchmark::Counter(static_cast<double>(n) * n * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PressChain)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// The pen widens the picture itself ((cell - 1) x boxes + pen a side), so its size is given too.
double PictureMegapixels(const CBoard& board)
{
    return static_cast<double>(board.GetBackBuffer().GetWidth()) * board.GetBackBuffer().GetHeight() / 1e6;
}

// Arguments of the new-game and relayout benchmarks: columns, rows, pen width.
void WideAndThinPens(benchmark::internal::Benchmark* bench)
{
    for (const auto& [columns, rows] : {std::pair{200, 200}, {1000, 1000}, {820, 11}, {11, 820}})
        for (const int pen : {2, 1000})
            bench->Args({columns, rows, pen});
}

void BM_NewGame(benchmark::State& state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    BenchBoard fixture(columns, rows, static_cast<int>(state.range(2)));
    for (auto _ : state) {
        fixture.board.NewGame(columns, rows, 1);
        WritePicture(fixture.board);
    }
    const CBoard& board = fixture.board;
    const double lines = board.GetLineCount();
    const double boxes = static_cast<double>(board.GetColumns()) * board.GetRows();
    state.counters["model_bytes_per_line"] = (lines * (sizeof(BoardLine) + sizeof(int)) + boxes * sizeof(BoxCell)) / lines;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = usage.ru_maxrss / 1024.0;
    state.counters["picture_Mpx"] = PictureMegapixels(board);
}
BENCHMARK(BM_NewGame)->Args({500, 500, 2})->Apply(WideAndThinPens)->Unit(benchmark::kMillisecond);

void BM_Relayout(benchmark::State& state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    BenchBoard fixture(columns, rows, static_cast<int>(state.range(2)));
    // A game in progress: every tenth line claimed.
    fixture.board.SetAutoScore(false);
    for (int line = 0; line < fixture.board.GetLineCount(); line += 10) {
        fixture.board.ClaimLine(line);
    }
    WritePicture(fixture.board);
    // Two cell sizes whose pictures both fit the buffer limits: 6 and 8 pixels, or 3
    // and 4 on boards of a thousand boxes a side.
    const int large = std::max(columns, rows) >= 1000 ? 4 : 8;
    const int small = large * 3 / 4;
    bool larger = false;
    for (auto _ : state) {
        larger = !larger;
        const CPoint corner = fixture.board.BoardToClient(0, 0);
        const int cell = larger ? large : small;
        fixture.owner.client = CRect(0, 0, corner.x + cell * columns, corner.y + cell * rows);
        fixture.board.FitToWindow();
        WritePicture(fixture.board);
    }
    if (fixture.board.GetCellWidth() != small && fixture.board.GetCellWidth() != large)
        state.SkipWithError("no relayout");
    state.counters["picture_Mpx"] = PictureMegapixels(fixture.board);
}
BENCHMARK(BM_Relayout)->Apply(WideAndThinPens)->Unit(benchmark::kMillisecond);

// A claim taken back: the game set back and the whole picture drawn anew (grid, lines,
// marks), written as the paint that follows would have it; then claimed again.
void BM_TakeBackAndRedo(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    BenchBoard fixture(n, 2);
    fixture.board.ClaimLine(QuietLines(fixture.board).front());
    for (auto _ : state) {
        fixture.board.TakeBack();
        WritePicture(fixture.board);
        fixture.board.Redo();
        WritePicture(fixture.board);
    }
    state.counters["picture_Mpx"] = PictureMegapixels(fixture.board);
}
// Argument: boxes a side.
BENCHMARK(BM_TakeBackAndRedo)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
