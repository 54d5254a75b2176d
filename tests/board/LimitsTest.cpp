// Every limit and threshold of the board, tried at the limit, just inside it and just past
// it, checked on what shows: the picture's size and pixels and what is repainted.
#include "render/BoardColours.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace BoardLimits;

// Rows of the picture, from the top, that show `colour` in column x.
int RowsOf(CBoard& board, int x, COLORREF colour)
{
    CDC& dc = BoardTestAccess::BackBuffer(board).GetDC();
    int rows = 0;
    for (int y = 0; y < board.GetBackBuffer().GetHeight() && dc.GetPixel(x, y) == colour; ++y)
        ++rows;
    return rows;
}

// Where a pixel that differs between two pictures of a board lies outside every
// invalidated rectangle (client pixels), or "" when each changed pixel was invalidated.
std::string ChangedButNotInvalidated(const CBoard& board, const std::vector<COLORREF>& before,
                                     const std::vector<Invalidation>& invalidations)
{
    const std::vector<COLORREF> after = BoardPicture(board);
    const int width = board.GetBackBuffer().GetWidth();
    for (size_t k = 0; k < after.size(); ++k) {
        if (after[k] == before[k])
            continue;
        const CPoint client = board.BoardToClient(static_cast<int>(k) % width, static_cast<int>(k) / width);
        bool covered = false;
        for (const Invalidation& invalidation : invalidations)
            covered = covered || invalidation.whole || invalidation.rect.PtInRect(client);
        if (!covered)
            return std::to_string(client.x) + "," + std::to_string(client.y);
    }
    return "";
}

} // namespace

// Columns and rows of a new game: 2 to 1000 each.
TEST(Limits, BoxesOfANewGame)
{
    struct Case {
        int columns, rows;
        bool accepted;
    };
    const Case cases[] = {{2, 2, true},  {1, 2, false},   {2, 1, false},   {1000, 2, true},
                          {2, 1000, true}, {1001, 2, false}, {2, 1001, false}, {3, 999, true}};
    for (const Case& c : cases) {
        PaintedBoard fixture(BoardGeometry{5, 4, 2, 2, 1});
        CBoard& board = fixture.board;
        const std::vector<COLORREF> before = BoardPicture(board);
        board.NewGame(c.columns, c.rows, 1);
        const std::string what = std::to_string(c.columns) + " x " + std::to_string(c.rows);
        EXPECT_EQ(board.GetColumns(), c.accepted ? c.columns : 5) << what;
        EXPECT_EQ(board.GetRows(), c.accepted ? c.rows : 4) << what;
        // The picture is the new game's, or the old one untouched.
        EXPECT_EQ(board.GetBackBuffer().GetWidth(), c.accepted ? c.columns + 1 : 6) << what;
        if (!c.accepted) {
            EXPECT_TRUE(BoardPicture(board) == before) << what;
        } else {
            PaintedBoard fresh(BoardGeometry{c.columns, c.rows, 2, 2, 1});
            EXPECT_EQ(FirstDifference(board, fresh.board), "") << what << ": a fresh game's picture";
        }
    }
}

// The picture: at most 8192 pixels a side and 2^24 pixels. A new game or a resize whose
// picture would be larger gets the largest cell size that fits.
TEST(Limits, PictureSideAndPixels)
{
    struct Case {
        const char* what;
        int columns, rows, cellWidth, cellHeight, expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        // (cell - 1) x columns + pen: 4095 x 2 + 2 = 8192 pixels wide, on flat cells.
        {"a side at its limit", 2, 2, 4096, 10, 4096, 10},
        {"a side inside", 2, 2, 4095, 10, 4095, 10},
        {"a side past", 2, 2, 4097, 10, 4096, 10},
        // 46 x 89 + 2 = 4096 a side: 16,777,216 pixels.
        {"the pixels at their limit", 89, 89, 47, 47, 47, 47},
        {"the pixels inside", 89, 89, 46, 46, 46, 46},
        {"the pixels past", 89, 89, 48, 48, 47, 47},
    };
    for (const Case& c : cases) {
        for (const bool byResize : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byResize ? ", by a resize" : ", by a new game"));
            PaintedBoard fixture(BoardGeometry{c.columns, c.rows, byResize ? 3 : c.cellWidth, byResize ? 3 : c.cellHeight, 2});
            CBoard& board = fixture.board;
            if (byResize) {
                board.SetSameSize(false);
                fixture.owner.client =
                    CRect(0, 0, kBoardOriginX + c.columns * c.cellWidth, kBoardOriginY + c.rows * c.cellHeight);
                board.FitToWindow();
            } else {
                board.NewGame(c.columns, c.rows, 1);
            }
            ASSERT_EQ(board.GetCellWidth(), c.expectedWidth);
            ASSERT_EQ(board.GetCellHeight(), c.expectedHeight);
            const long long width = board.GetBackBuffer().GetWidth(), height = board.GetBackBuffer().GetHeight();
            EXPECT_EQ(width, (c.expectedWidth - 1) * c.columns + 2);
            EXPECT_LE(width, kMaxBufferSide);
            EXPECT_LE(width * height, kMaxBufferPixels);
            // The last box's right border line reaches the picture's last column.
            const BoxCell& last = board.GetBox(c.columns - 1, c.rows - 1);
            EXPECT_NE(BoardTestAccess::BackBuffer(board).GetDC().GetPixel(static_cast<int>(width) - 1, (last.top + last.bottom) / 2),
                      kBackgroundColour);
        }
    }
}

// Cells from the window: 2 pixels or more; a smaller window lays nothing out.
TEST(Limits, CellsFromTheWindow)
{
    for (const int cell : {1, 2, 3}) {
        PaintedBoard fixture(BoardGeometry{10, 10, 9, 9, 1});
        CBoard& board = fixture.board;
        const std::vector<COLORREF> before = BoardPicture(board);
        fixture.owner.client = CRect(0, 0, kBoardOriginX + 10 * cell, kBoardOriginY + 10 * cell);
        board.FitToWindow();
        const int expected = cell < kMinCell ? 9 : cell;
        EXPECT_EQ(board.GetCellWidth(), expected) << cell;
        EXPECT_EQ(board.GetBackBuffer().GetWidth(), (expected - 1) * 10 + 1) << cell;
        if (cell < kMinCell) {
            EXPECT_TRUE(BoardPicture(board) == before) << "nothing laid out or drawn";
        }
    }
}

// The window's scale, sensible or not: the board lays out at it within 0.25 to 8 (a scale
// that is no number counts as 1), and a change of scale lays the game out again, the
// whole window repainted.
TEST(Limits, Scales)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, double> cases[] = {{1.5, 1.5}, {0.0, 0.25}, {-2.0, 0.25}, {100.0, 8.0},
                                               {nan, 1.0}, {infinity, 1.0}, {0.25, 0.25}, {8.0, 8.0}};
    for (const auto& [reported, used] : cases) {
        SCOPED_TRACE(reported);
        PaintedBoard fixture(BoardGeometry{4, 3, 20, 20, 2});
        CBoard& board = fixture.board;
        const int claimed = FreeLines(board).front();
        board.ClaimLine(claimed);
        const int claimedBefore = ClaimedLines(board);
        fixture.owner.scale = reported;
        fixture.owner.client = CRect(0, 0, 2000, 1500);
        fixture.owner.invalidations.clear();
        board.FitToWindow();
        EXPECT_EQ(board.GetScale(), used);
        EXPECT_EQ(board.BoardToClient(0, 0),
                  CPoint(static_cast<int>(std::lround(kBoardOriginX * used)), static_cast<int>(std::lround(kBoardOriginY * used))));
        EXPECT_EQ(ClaimedLines(board), claimedBefore);
        EXPECT_EQ(board.GetLine(claimed).owner, 1);
        EXPECT_EQ(board.GetPenWidth(), 2);
        ASSERT_FALSE(fixture.owner.invalidations.empty());
        EXPECT_EQ(fixture.owner.invalidations.front().whole, used != 1.0) << "a new scale repaints the whole window";
        // The picture is the one a board set up at that scale draws of the same game.
        CRecordingWnd owner;
        owner.scale = reported;
        owner.client = fixture.owner.client;
        CBoard fresh;
        SetUpBoard(fresh, owner, BoardGeometry{4, 3, 20, 20, 2});
        CTestScreen screen;
        fresh.Paint(&screen.dc);
        fresh.FitToWindow();
        fresh.ClaimLine(claimed);
        EXPECT_EQ(FirstDifference(board, fresh), "");
    }
}

// Pen widths: below 0 draws as 0 (one pixel), above 1000 as 1000; the board holds the
// width as typed.
TEST(Limits, PenWidths)
{
    struct Case {
        int pen, drawn;
    };
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {999, 999}, {1000, 1000}, {1001, 1000}, {INT_MAX, 1000}};
    std::vector<COLORREF> at1000, at0;
    for (const Case& c : cases) {
        // Cells wide and tall enough that no other line reaches the middle of column 0's
        // top border line, with a picture within its limits at every pen.
        PaintedBoard fixture(BoardGeometry{2, 2, 3000, 690, c.pen});
        CBoard& board = fixture.board;
        board.NewGame(2, 2, 1);
        ASSERT_EQ(board.GetCellWidth(), 3000);
        EXPECT_EQ(board.GetPenWidth(), c.pen);
        // The top border line of column 0 is green, as many rows deep as the pen draws.
        EXPECT_EQ(RowsOf(board, board.GetBox(0, 0).left + board.GetCellWidth() / 2, kPlayerColours[1]),
                  std::max(c.drawn, 1)) << c.pen;
        const std::vector<COLORREF> picture = BoardPicture(board);
        std::vector<COLORREF>& same = c.drawn == 1000 ? at1000 : at0;
        if (c.drawn == 1000 || c.drawn == 0) {
            if (same.empty()) {
                same = picture;
            }
            EXPECT_TRUE(picture == same) << "pen " << c.pen << " draws as " << c.drawn;
        }
    }
}

// A claim repaints what it drew: its rectangles one by one up to 32 of them, their
// bounding box past that, the whole board past half of it. Chains of every length through
// those thresholds, with pens of every kind (a negative one draws as 0 and must still be
// repainted; a wide one overlaps its neighbours), repaint every pixel they change.
TEST(Limits, EveryPixelAClaimChangesIsRepainted)
{
    for (const int pen : {-5, 0, 1, 2, 7}) {
        for (int columns = 2; columns <= 24; ++columns) {
            SCOPED_TRACE("pen " + std::to_string(pen) + ", " + std::to_string(columns) + " columns");
            PaintedBoard fixture(BoardGeometry{columns, 3, 30, 30, pen});
            CBoard& board = fixture.board;
            board.NewGame(columns, 3, 1);
            // Every line between rows 0 and 1 claimed, AutoScore off: the boxes of row 0
            // have three sides each; then one press with AutoScore on sets the chain off.
            board.SetAutoScore(false);
            for (int column = 0; column < columns; ++column) {
                board.ClaimLine(SideIndex(board, kSideBottom, column, 0));
            }
            board.SetAutoScore(true);
            const std::vector<COLORREF> before = BoardPicture(board);
            fixture.owner.invalidations.clear();
            const ClaimResult claim = board.ClaimLine(SideIndex(board, kSideRight, 0, 2));
            ASSERT_TRUE(claim.Claimed());
            EXPECT_GE(claim.boxesWon[1] + claim.boxesWon[2], columns) << "the chain through row 0";
            EXPECT_EQ(ChangedButNotInvalidated(board, before, fixture.owner.invalidations), "");
        }
    }
}

// A hover change repaints the old and the new hover line, whatever the pen as typed.
TEST(Limits, HoverLinesRepaintedAtEveryPen)
{
    for (const int pen : {INT_MIN, -5, -1, 0, 1, 2, 1000, INT_MAX}) {
        PaintedBoard fixture(BoardGeometry{4, 4, 40, 40, pen});
        CBoard& board = fixture.board;
        board.NewGame(4, 4, 1);
        fixture.owner.invalidations.clear();
        const CPoint middle = LineMiddle(board, SideIndex(board, kSideBottom, 1, 1));
        board.HoverAt(middle.x, middle.y);
        // Wide pens turn lines over and their regions overlap: whichever line is hovered.
        const int line = board.GetHoverLine();
        ASSERT_NE(line, -1) << pen;
        ASSERT_FALSE(fixture.owner.invalidations.empty()) << pen;
        const BoardLine& drawn = board.GetLine(line);
        const CRect& repainted = fixture.owner.invalidations.back().rect;
        // Its ends as far as the board shows them (a turned-over line reaches past it).
        const CRect shown = board.GetBoardRect();
        const auto onBoard = [&](int x, int y) {
            const CPoint client = board.BoardToClient(x, y);
            return CPoint(std::clamp<int>(client.x, shown.left, shown.right - 1), std::clamp<int>(client.y, shown.top, shown.bottom - 1));
        };
        for (const CPoint end : {onBoard(std::min(drawn.x1, drawn.x2), std::min(drawn.y1, drawn.y2)),
                                 onBoard(std::max(drawn.x1, drawn.x2), std::max(drawn.y1, drawn.y2))})
            EXPECT_TRUE(repainted.PtInRect(end)) << "pen " << pen << ": the hover line's pixels are repainted";
    }
}

// A relayout redraws every mark, those of the last row and the last column too.
TEST(Limits, RelayoutRedrawsMarksInEveryRowAndColumn)
{
    // Boxes won on the diagonal and in the last column: every row and every column.
    const std::vector<std::string> game = {"autoscore off", "right (0,0)", "bottom (0,0)", "right (1,1)",
                                           "bottom (1,1)",   "top (1,1)", "left (1,1)",  "right (2,2)",
                                           "top (2,2)",   "left (2,2)",  "left (3,2)",  "top (3,2)"};
    PaintedBoard played(BoardGeometry{4, 3, 20, 20, 2});
    CBoard& board = played.board;
    ASSERT_EQ(RunScript(board, game), "");
    for (const auto& [column, row] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}})
        ASSERT_NE(board.GetBox(column, row).owner, 0) << column << "," << row;
    played.owner.client = CRect(0, 0, kBoardOriginX + 4 * 33, kBoardOriginY + 3 * 33);
    board.FitToWindow();
    ASSERT_EQ(board.GetCellWidth(), 33);

    PaintedBoard fresh(BoardGeometry{4, 3, 33, 33, 2});
    ASSERT_EQ(RunScript(fresh.board, game), "");
    EXPECT_EQ(FirstDifference(board, fresh.board), "");
}
