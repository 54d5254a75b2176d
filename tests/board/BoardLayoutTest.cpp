// The layout: figures of the start-up board, the build order and links, refused sizes,
// relayout, hit testing and the limits.
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardTestAccess.h"
#include "tests/support/LiteralBoard.h"
#include "render/BoardColours.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

namespace {

// Gathers a box's four edges in a CRect, so that one EXPECT compares them together.
CRect BoxRect(const CBoard& board, int column, int row)
{
    const BoxCell& box = board.GetBox(column, row);
    return CRect(box.left, box.top, box.right, box.bottom);
}

// Takes direction and end points and leaves out owner and region, so a claimed line still equals
// the same line of a freshly built layout.
Literal::Line LineOf(const CBoard& board, int index)
{
    const BoardLine& line = board.GetLine(index);
    return {line.horizontal, line.x1, line.y1, line.x2, line.y2};
}


} // namespace

// With a pen of 2, neighbouring boxes of 20 pixels overlap by one, so they start 19 apart: box 19
// begins at 1 + 19 * 19 = 362 and ends at 382. The 840 lines are 20 * 21 horizontal and 20 * 21
// vertical ones.
TEST(BoardLayout, StartUpBoardHasItsFigures)
{
    PaintedBoard fixture(PaintedBoard::Sized(20, 20), false);
    const CBoard& board = fixture.board;
    EXPECT_EQ(board.GetLineCount(), 840);
    EXPECT_EQ(board.GetColumns() * board.GetRows(), 400);
    EXPECT_EQ(BoxRect(board, 0, 0), CRect(1, 1, 21, 21));
    EXPECT_EQ(BoxRect(board, 1, 0), CRect(20, 1, 40, 21));
    EXPECT_EQ(BoxRect(board, 0, 1), CRect(1, 20, 21, 40));
    EXPECT_EQ(BoxRect(board, 19, 19), CRect(362, 362, 382, 382));
    // The line lies at y = 20, the row of pixels that boxes (0, 0) and (0, 1) share, and stops 2
    // pixels short of the box's edges at 1 and 21.
    EXPECT_EQ(LineOf(board, 0), (Literal::Line{true, 3, 20, 19, 20}));
    EXPECT_EQ(board.GetBox(0, 0).sides[kSideBottom], &board.GetLine(0));
    // The size is 2 + 19 * 20 = 382. It is known already although the board has not been painted
    // and has no bitmap yet.
    EXPECT_EQ(board.GetBackBuffer().GetWidth(), 382);
    EXPECT_EQ(board.GetBackBuffer().GetHeight(), 382);
    // Sides of box (0, 0) as the geometry gives them.
    EXPECT_EQ(LineOf(board, SideIndex(board, kSideRight, 0, 0)), (Literal::Line{false, 20, 3, 20, 19}));
    EXPECT_EQ(LineOf(board, SideIndex(board, kSideTop, 0, 0)), (Literal::Line{true, 3, 1, 19, 1}));
    EXPECT_EQ(LineOf(board, SideIndex(board, kSideLeft, 0, 0)), (Literal::Line{false, 1, 3, 1, 19}));
}

// Boxes are visited row by row, and each creates its bottom, top, right and left side in that
// order, skipping a side that an earlier box has made. That gives 4 + 3 + 3 + 2 = 12 lines. The
// order matters beyond this test, since hit testing settles overlaps by index.
TEST(BoardLayout, TwoByTwoBoardBuildsInItsFixedOrder)
{
    PaintedBoard fixture(PaintedBoard::Sized(2, 2), false);
    const CBoard& board = fixture.board;
    ASSERT_EQ(board.GetLineCount(), 12);
    // index: box and side that created it
    const std::vector<std::tuple<int, int, BoxSide>> order = {
        {0, 0, kSideBottom}, {0, 0, kSideTop},   {0, 0, kSideRight},  {0, 0, kSideLeft},
        {1, 0, kSideBottom}, {1, 0, kSideTop},   {1, 0, kSideRight},  {0, 1, kSideBottom},
        {0, 1, kSideRight},  {0, 1, kSideLeft},  {1, 1, kSideBottom}, {1, 1, kSideRight}};
    for (int k = 0; k < 12; ++k) {
        const auto& [column, row, side] = order[k];
        EXPECT_EQ(SideIndex(board, side, column, row), k) << side << " of " << column << "," << row;
    }
    // Sides that were skipped lead to the line the earlier neighbour created: the top of (0, 1) is
    // the bottom of (0, 0), index 0.
    EXPECT_EQ(SideIndex(board, kSideTop, 0, 1), 0);
    EXPECT_EQ(SideIndex(board, kSideLeft, 1, 0), 2);
    EXPECT_EQ(SideIndex(board, kSideTop, 1, 1), 4);
    EXPECT_EQ(SideIndex(board, kSideLeft, 1, 1), 8);
}

TEST(BoardLayout, NeighboursShareOneLine)
{
    for (const auto& [columns, rows] : std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {2, 5}, {7, 4}, {20, 20}, {1000, 2}}) {
        PaintedBoard fixture(PaintedBoard::Sized(columns, rows), false);
        const CBoard& board = fixture.board;
        // Each direction has one line more than boxes across it: 3 x 2 boxes give 3 * 3 + 2 * 4 =
        // 17 lines.
        EXPECT_EQ(board.GetLineCount(), columns * (rows + 1) + rows * (columns + 1));
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) {
                const BoxCell& box = board.GetBox(i, j);
                if (j + 1 < rows) {
                    // Compares pointers, not coordinates: both boxes must hold the same line
                    // object, so that a claim made from one side counts for the other.
                    ASSERT_EQ(box.sides[kSideBottom], board.GetBox(i, j + 1).sides[kSideTop]) << columns << "x" << rows;
                }
                if (i + 1 < columns) {
                    ASSERT_EQ(box.sides[kSideRight], board.GetBox(i + 1, j).sides[kSideLeft]) << columns << "x" << rows;
                }
            }
        }
    }
}

TEST(BoardLayout, RefusedSizesChangeNothingButStartPlayerAndHover)
{
    PaintedBoard fixture(4, 3);
    CBoard& board = fixture.board;
    ASSERT_EQ(RunScript(board, {"autoscore off", "bottom (0,0)", "right (0,0)", "bottom (1,1)"}), "");
    const BoardSnapshot before(board);
    // Sizes just outside 2 to 1000 in either direction, then extremes whose products or sums would
    // overflow an int if they were used before being refused.
    const std::vector<std::pair<int, int>> refused = {{1, 5}, {5, 1}, {0, 0}, {-3, 4}, {4, -3}, {1001, 2}, {2, 1001},
                                                      {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX, 2}};
    for (const auto& [columns, rows] : refused) {
        board.HoverAt(kBoardOriginX + 11, kBoardOriginY + 40); // onto a line, so the new game has a hover to clear
        // Hovering may have recorded invalidations of its own; clearing them leaves those of the
        // new game to be counted.
        fixture.owner.invalidations.clear();
        board.NewGame(columns, rows, 2);
        const BoardSnapshot after(board);
        EXPECT_TRUE(after.SameGame(before) && after.picture == before.picture) << columns << " x " << rows;
        EXPECT_EQ(board.GetStartPlayer(), 2);
        EXPECT_EQ(board.GetHoverLine(), -1);
        ASSERT_EQ(fixture.owner.invalidations.size(), 1u);
        EXPECT_EQ(fixture.owner.invalidations[0], (Invalidation{true, CRect(), true}));
        // Puts the start player back to 1, so that the 2 expected in the next round has to come
        // from that round's refused call.
        board.NewGame(columns, rows, 1);
    }
    // The recorded start player is used by the next accepted game.
    board.NewGame(3, 3, 2);
    EXPECT_EQ(board.GetCurrentPlayer(), 2);
}

TEST(BoardLayout, RelayoutKeepsIndicesAndOwners)
{
    PaintedBoard fixture(20, 20);
    CBoard& board = fixture.board;
    // Claims lines in different places and closes box (5, 5) with its four sides, so that both
    // line and box owners are there to be kept.
    ASSERT_EQ(RunScript(board, {"bottom (0,0)", "right (3,4)", "autoscore off", "bottom (5,5)", "right (5,5)", "top (5,5)",
                                "left (5,5)"}), "");
    std::vector<int> owners;
    for (int k = 0; k < board.GetLineCount(); ++k)
        owners.push_back(board.GetLine(k).owner);
    const int boxOwner = board.GetBox(5, 5).owner;
    // An unowned box would make the comparison after the relayout hold for nothing.
    ASSERT_NE(boxOwner, 0);
    // Room for 600 pixels over 20 columns gives cells of 30. As the boxes overlap by one pixel,
    // the picture itself is 2 + 29 * 20 = 582 wide.
    fixture.owner.client = CRect(0, 0, kBoardOriginX + 30 * 20, kBoardOriginY + 30 * 20);
    board.FitToWindow();
    ASSERT_EQ(board.GetCellWidth(), 30);
    // Boxes now start 29 apart, so box (1, 0) begins at 1 + 29 = 30 and ends 30 further on.
    EXPECT_EQ(BoxRect(board, 1, 0), CRect(30, 1, 60, 31));
    EXPECT_EQ(LineOf(board, 0), (Literal::Line{true, 3, 30, 29, 30}));
    for (int k = 0; k < board.GetLineCount(); ++k)
        ASSERT_EQ(board.GetLine(k).owner, owners[k]) << k;
    EXPECT_EQ(board.GetBox(5, 5).owner, boxOwner);
    // Building the same size from scratch gives the expected lines, index by index, so a relayout
    // may not reorder the table.
    const Literal::Layout expected = Literal::BuildLayout(20, 20, 30, 30, 2);
    for (int k = 0; k < board.GetLineCount(); ++k)
        ASSERT_EQ(LineOf(board, k), expected.lines[k]) << k;
}

TEST(BoardLayout, OverlappingRegionsGoToTheLowestIndex)
{
    PaintedBoard fixture(PaintedBoard::Sized(20, 20), false);
    const CBoard& board = fixture.board;
    EXPECT_TRUE(board.GetLine(0).region.PtInRegion(15, 15));
    EXPECT_TRUE(board.GetLine(2).region.PtInRegion(15, 15));
    EXPECT_EQ(board.LineAtPoint(15, 15), 0);
    EXPECT_EQ(board.LineAtPoint(20, 11), 2);
    EXPECT_EQ(board.LineAtPoint(11, 11), -1);
}

TEST(BoardLayout, FlatCellsSelectNoLineAcrossThem)
{
    // Cell heights of 2 and 3 flatten every horizontal region, widths every vertical one.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{20, 2}, {20, 3}, {2, 20}, {3, 20}}) {
        CRecordingWnd owner;
        CBoard board;
        SetUpBoard(board, owner, {.columns = 6, .rows = 5, .cellWidth = width, .cellHeight = height, .penWidth = 0});
        const bool flatHorizontal = height <= 3;
        int selected = 0;
        for (int y = -20; y < board.GetBackBuffer().GetHeight() + 20; ++y) {
            for (int x = -20; x < board.GetBackBuffer().GetWidth() + 20; ++x) {
                const int line = board.LineAtPoint(x, y);
                if (line == -1)
                    continue;
                ++selected;
                // One comparison serves both cases: with flat rows a selected line must be
                // vertical, and with narrow columns it must be horizontal.
                ASSERT_NE(board.GetLine(line).horizontal, flatHorizontal) << width << "x" << height << " at " << x << "," << y;
            }
        }
        // Without this, a board that selected nothing at all would pass the loop.
        EXPECT_GT(selected, 0) << "the other direction still selects";
    }
}

// In a cell 2 pixels wide and high, a pen of 1 trims both ends of the bottom and right sides until
// each is the single point one pixel in from the box's corner. The second side then finds a line
// already there and shares it, so one claim covers both.
TEST(BoardLayout, PenOneWithTwoPixelCellsFoldsTwoSidesIntoOnePoint)
{
    CRecordingWnd owner;
    CBoard board;
    SetUpBoard(board, owner, {.columns = 4, .rows = 3, .cellWidth = 2, .cellHeight = 2, .penWidth = 1});
    const int columns = 4, rows = 3;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const BoxCell& box = board.GetBox(i, j);
            ASSERT_EQ(box.sides[kSideBottom], box.sides[kSideRight]);
            const BoardLine& point = *box.sides[kSideBottom];
            EXPECT_EQ(LineOf(board, board.IndexOf(&point)), (Literal::Line{true, box.left + 1, box.top + 1, box.left + 1, box.top + 1}));
        }
    }
    const int count = board.GetLineCount();
    // The table still has its full 4 * 4 + 3 * 5 = 31 entries. Each of the 12 boxes saved one, so
    // indices 19 to 30 stay unused, and their empty regions keep them from being hit.
    for (int k = count - columns * rows; k < count; ++k) {
        EXPECT_EQ(LineOf(board, k), (Literal::Line{false, -1, -1, -1, -1})) << k;
        EXPECT_EQ(board.GetLine(k).owner, 0);
        EXPECT_TRUE(board.GetLine(k).region.IsEmpty());
    }
}

TEST(BoardLayout, FirstBuildLeavesTheBufferAndTheNextOneDrawsTheGrid)
{
    PaintedBoard fixture(PaintedBoard::Sized(20, 20), false);
    CBoard& board = fixture.board;
    EXPECT_FALSE(CBoard::s_bFirstBuild);
    EXPECT_FALSE(board.GetBackBuffer().Exists());
    EXPECT_EQ(board.GetLine(SideIndex(board, kSideTop, 0, 0)).owner, 0) << "the border waits for the first paint";
    // The first build is over, so this game draws its grid at once, and drawing it is what gives
    // the border lines their owner.
    board.NewGame(5, 3, 1);
    EXPECT_EQ(board.GetLine(SideIndex(board, kSideTop, 0, 0)).owner, 1) << "the grid was drawn";
    // Before the first paint a new game sets the size the first paint makes.
    EXPECT_EQ(board.GetBackBuffer().GetWidth(), 2 + 19 * 5);
    EXPECT_EQ(board.GetBackBuffer().GetHeight(), 2 + 19 * 3);
    board.Paint(&fixture.screen.dc);
    // The picture is 97 x 59 pixels, so (96, 58) is its last pixel: the grid must reach the far
    // corner.
    EXPECT_EQ(BoardTestAccess::BackBuffer(board).GetDC().GetPixel(96, 58), kGridColour);
}

TEST(BoardLayout, NoHoveredLineSurvivesASmallerGame)
{
    PaintedBoard fixture(20, 20);
    CBoard& board = fixture.board;
    board.HoverAt(kBoardOriginX + 370, kBoardOriginY + 373);
    // Makes sure the hovered index lies far beyond the 12 lines of the 2 x 2 board to come. Kept
    // across the new game, it would point past the end of the table.
    ASSERT_GT(board.GetHoverLine(), 100);
    board.NewGame(2, 2, 1);
    EXPECT_EQ(board.GetHoverLine(), -1);
    // The new picture is 2 + 19 * 2 = 40 pixels a side, so the same point is now outside it and
    // must find no line.
    board.HoverAt(kBoardOriginX + 370, kBoardOriginY + 373);
    EXPECT_EQ(board.GetHoverLine(), -1);
}

TEST(BoardLayout, InputsAtAndBeyondTheLimitsStayWithinThem)
{
    using namespace BoardLimits;
    const std::vector<std::tuple<int, int, int, int>> cases = {
        // columns, rows, cell size, pen width
        {kMaxBoxes, kMaxBoxes, 20, 2}, {2, 2, INT_MAX, INT_MAX}, {500, 500, 20, 2}, {2, 2, INT_MIN, INT_MIN},
        {3, 1000, 1000, 1000}, {1000, 3, 7, -5}};
    for (const auto& [columns, rows, cell, pen] : cases) {
        // The largest possible client area makes the later fit ask for the biggest cells, which
        // the limits then have to hold back.
        CRecordingWnd owner(CRect(0, 0, INT_MAX, INT_MAX));
        CBoard board;
        SetUpBoard(board, owner, {columns, rows, cell, cell, pen, 7, INT_MIN, INT_MAX});
        ASSERT_EQ(board.GetColumns(), columns);
        // Held as long long so that the product below cannot overflow an int, even if the board
        // exceeded its limits.
        const long long width = board.GetBackBuffer().GetWidth(), height = board.GetBackBuffer().GetHeight();
        EXPECT_LE(width, kMaxBufferSide);
        EXPECT_LE(height, kMaxBufferSide);
        EXPECT_LE(width * height, kMaxBufferPixels);
        EXPECT_GE(board.GetCellWidth(), kMinCell);
        EXPECT_EQ(board.GetCurrentPlayer(), 2);
        EXPECT_EQ(board.GetPenWidth(), pen) << "the pen width is held as given";
        const BoxCell& last = board.GetBox(columns - 1, rows - 1);
        EXPECT_LE(last.right, width + 1);
        // Opposite extremes on the two axes: taking the board's origin from such a point must not
        // wrap round to somewhere on the board.
        board.HoverAt(INT_MIN, INT_MAX);
        board.HoverAt(INT_MAX, INT_MIN);
        EXPECT_EQ(board.GetHoverLine(), -1);
        board.FitToWindow();
        // After the extremes the board must still take an ordinary new game.
        board.NewGame(2, 2, 1);
        EXPECT_EQ(board.GetColumns(), 2);
    }
}

// Where a new game's picture would pass its limit, each side of the cells keeps its size
// up to one common cap, the largest that fits: flat and tall cells, against the side limit
// and against the pixel limit.
TEST(BoardLayout, CellsPastThePictureLimitShareOneCap)
{
    // The cell size asked for comes first, then the size the board should settle on.
    struct Case {
        int columns, rows, cellWidth, cellHeight, width, height;
    };
    // A picture side is boxes * (cell - 1) + 2 for this pen. In the third case the width of 21 is
    // below the cap and stays, giving 400 * 20 + 2 = 8002, while the height falls from 250 to 210,
    // giving 10 * 209 + 2 = 2092. Together that is 16,740,184 pixels, under 2^24 = 16,777,216; a
    // height of 211 would make 16,820,204.
    const Case cases[] = {
        {500, 2, 30, 10, 17, 10},    // 16 * 500 + 2 = 8002 pixels wide; 17 would pass 8192
        {2, 500, 10, 30, 10, 17},
        {400, 10, 21, 250, 21, 210}, // 8002 x 2092 pixels fit 2^24; 8002 x 2102 would not
        {10, 400, 250, 21, 210, 21},
    };
    for (const Case& c : cases) {
        CRecordingWnd owner;
        CBoard board;
        SetUpBoard(board, owner, {c.columns, c.rows, c.cellWidth, c.cellHeight, 2, 1, kBoardOriginX, kBoardOriginY});
        EXPECT_EQ(board.GetCellWidth(), c.width) << c.columns << "x" << c.rows;
        EXPECT_EQ(board.GetCellHeight(), c.height) << c.columns << "x" << c.rows;
    }
}
