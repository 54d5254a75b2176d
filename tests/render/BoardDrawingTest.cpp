// The board's pictures: grid, border lines, marks, hover line, pens, and the relayout that
// must draw exactly what a fresh drawing of the same game draws.
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardTestAccess.h"
#include "tests/support/Pictures.h"
#include "render/BoardColours.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBlack = kBackgroundColour;
constexpr COLORREF kGrey = kGridColour;
constexpr COLORREF kGreen = kPlayerColours[1];
constexpr COLORREF kBlue = kPlayerColours[2];
constexpr const COLORREF* kPlayer = kPlayerColours;

// Reads the back buffer in board coordinates, without the board's origin. What Paint adds on the
// screen alone, such as the hover line, cannot be seen through it.
COLORREF Pixel(CBoard& board, int x, int y)
{
    return BoardTestAccess::BackBuffer(board).GetDC().GetPixel(x, y);
}

} // namespace

TEST(BoardPicture, StartUpGrid)
{
    PaintedBoard fixture;
    CBoard& board = fixture.board;
    ASSERT_EQ(board.GetBackBuffer().GetWidth(), 382);
    // Box (0, 0)'s outline runs over x 1 to 20, box (1, 0)'s over 20 to 39; insides are black.
    for (const int x : {20, 39, 362})
        EXPECT_EQ(Pixel(board, x, 10), kGrey) << x;
    EXPECT_EQ(Pixel(board, 381, 381), kGrey) << "the last box's corner";
    for (const int x : {2, 10, 19, 21, 38})
        EXPECT_EQ(Pixel(board, x, 10), kBlack) << x;
    EXPECT_EQ(Pixel(board, 1, 1), kGrey) << "a corner the border lines stop short of";
    EXPECT_EQ(Pixel(board, 10, 20), kGrey) << "an unclaimed inner line is the grid";
    EXPECT_EQ(Pixel(board, 0, 0), kBlack) << "background";
    // Border lines in their owners' colours, two pixels wide, centred on their rows and columns.
    for (int i = 0; i < 20; ++i) {
        // Box i's outline runs from 1 + 19i to 20 + 19i, so 10 + 19i is its middle, clear of the
        // dots where lines of different owners come close: 10 for the first box and 371 for the
        // last.
        const int middle = 10 + i * 19;
        const COLORREF colour = kPlayer[i % 2 == 0 ? 1 : 2];
        EXPECT_EQ(Pixel(board, middle, 0), colour) << i;
        EXPECT_EQ(Pixel(board, middle, 1), colour) << i;
        // A two-pixel line on row 1 covers rows 0 and 1, so row 2 is the first that must be black.
        // At the far edge the line on row 381 covers 380 and 381.
        EXPECT_EQ(Pixel(board, middle, 2), kBlack) << i;
        EXPECT_EQ(Pixel(board, middle, 380), colour) << i;
        EXPECT_EQ(Pixel(board, middle, 381), colour) << i;
        EXPECT_EQ(Pixel(board, 1, middle), colour) << i;
        EXPECT_EQ(Pixel(board, 381, middle), colour) << i;
    }
}

TEST(BoardPicture, FiveByThreeBorder)
{
    PaintedBoard fixture(5, 3);
    CBoard& board = fixture.board;
    board.NewGame(5, 3, 1);
    // The expected owners, 1 or 2, along the top and down the left side. The left side starts with
    // player 2 here, while on the start-up board it starts with player 1, so the two tests cannot
    // share one pattern.
    const int columns[5] = {1, 2, 1, 2, 1}, rows[3] = {2, 1, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Pixel(board, 10 + 19 * i, 1), kPlayer[columns[i]]) << i;
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(Pixel(board, 1, 10 + 19 * j), kPlayer[rows[j]]) << j;
}

TEST(BoardPicture, MarksOfBothPlayers)
{
    for (const int player : {1, 2}) {
        PaintedBoard fixture;
        CBoard& board = fixture.board;
        board.MarkBox(0, 0, player);
        // The mark fills (5, 5, 17, 17); a two-pixel pen on a diagonal reaches a pixel beyond.
        const int reach = player == 1 ? 0 : 1;
        // The outline lies on 1 and 20, so 2 to 19 is the whole inside of box (0, 0). This loop
        // only proves that nothing is drawn outside the mark; the pixels of the mark itself are
        // checked below.
        for (int y = 2; y < 20; ++y) {
            for (int x = 2; x < 20; ++x) {
                const bool inside = x >= 5 - reach && x < 18 + reach && y >= 5 - reach && y < 18 + reach;
                if (!inside) {
                    ASSERT_EQ(Pixel(board, x, y), kBlack) << player << " at " << x << "," << y;
                }
            }
        }
        if (player == 1) {
            // The four outermost points of the ring. The rectangle's right and bottom edges are
            // exclusive in GDI, so a ring in (5, 5, 17, 17) reaches 16 and not 17.
            EXPECT_EQ(Pixel(board, 10, 5), kGreen);
            EXPECT_EQ(Pixel(board, 5, 10), kGreen);
            EXPECT_EQ(Pixel(board, 16, 11), kGreen);
            EXPECT_EQ(Pixel(board, 11, 16), kGreen);
            EXPECT_EQ(Pixel(board, 11, 11), kBlack) << "black inside the ring";
            // A ring leaves the corners of its rectangle black; a square would not.
            for (const auto& [x, y] : {std::pair{5, 5}, {6, 5}, {5, 6}, {16, 5}, {15, 5}, {16, 6}, {5, 16}, {5, 15},
                                       {6, 16}, {16, 16}, {15, 16}, {16, 15}})
                EXPECT_EQ(Pixel(board, x, y), kBlack) << "corner pixel " << x << "," << y;
        } else {
            // Player 2's mark is a cross: three points on the falling diagonal, two on the rising
            // one, and (11, 5) in the gap between the upper arms, which must stay black.
            EXPECT_EQ(Pixel(board, 5, 5), kBlue);
            EXPECT_EQ(Pixel(board, 11, 11), kBlue);
            EXPECT_EQ(Pixel(board, 16, 16), kBlue);
            EXPECT_EQ(Pixel(board, 16, 6), kBlue);
            EXPECT_EQ(Pixel(board, 6, 16), kBlue);
            EXPECT_EQ(Pixel(board, 11, 5), kBlack);
        }
        board.MarkBox(1, 0, 0);
        EXPECT_EQ(Pixel(board, 30, 10), kBlack) << "owner 0 draws nothing";
    }
}

TEST(BoardPicture, MarkWithoutRoomDrawsNothing)
{
    PaintedBoard fixture;
    CBoard& board = fixture.board;
    const std::vector<COLORREF> before = BoardPicture(board);
    board.SetPenWidth(5); // 4 x 5 reaches the cell size of 20
    // One mark of each player is tried, since ring and cross are drawn differently and both have
    // to respect the limit.
    board.MarkBox(3, 3, 1);
    board.MarkBox(4, 4, 2);
    EXPECT_EQ(BoardPicture(board), before);
}

TEST(BoardPicture, GridPenStaysOnePixelAtEveryPenWidth)
{
    for (const int pen : {-3, 0, 1, 2, 5, 9}) {
        PaintedBoard fixture(4, 4);
        CBoard& board = fixture.board;
        board.SetPenWidth(pen);
        // SetPenWidth leaves the existing picture alone, so a new game is needed to draw the grid
        // with the new width set. Without it the loop would only look at the grid drawn before.
        board.NewGame(4, 4, 1);
        const BoxCell& box = board.GetBox(1, 1);
        // Halfway down the left side of an inner box there is no dot and no claimed line, so the
        // grid pen alone decides these three pixels.
        const int x = box.left, y = (box.top + box.bottom) / 2;
        EXPECT_EQ(Pixel(board, x, y), kGrey) << pen;
        EXPECT_EQ(Pixel(board, x - 1, y), kBlack) << pen;
        EXPECT_EQ(Pixel(board, x + 1, y), kBlack) << pen;
    }
}

TEST(BoardPicture, HoverLineOnlyOnTheScreenInTheMoversColour)
{
    PaintedBoard fixture;
    CBoard& board = fixture.board;
    CDC& screen = fixture.screen.dc;
    const int line = SideIndex(board, kSideBottom, 0, 1); // (3, 39) to (19, 39)
    // HoverAt takes window coordinates, hence the added origin. The line runs from x 3 to 19, so
    // 11 is its middle, and the two-pixel pen then covers rows 38 and 39.
    board.HoverAt(kBoardOriginX + 11, kBoardOriginY + 39);
    ASSERT_EQ(board.GetHoverLine(), line);
    board.Paint(&screen);
    EXPECT_EQ(screen.GetPixel(kBoardOriginX + 10, kBoardOriginY + 39), kGreen);
    EXPECT_EQ(screen.GetPixel(kBoardOriginX + 10, kBoardOriginY + 38), kGreen);
    EXPECT_EQ(Pixel(board, 10, 39), kGrey) << "never in the back buffer";
    board.ClaimHovered(); // player 1 claims; player 2 moves next
    board.Paint(&screen);
    EXPECT_EQ(board.GetCurrentPlayer(), 2);
    EXPECT_EQ(screen.GetPixel(kBoardOriginX + 10, kBoardOriginY + 39), kGreen) << "the claimer's colour, not the mover's";
    // One cell further right is the bottom line of box (1, 1), still free. Player 2 is to move by
    // now, so the same kind of line must appear in blue.
    board.HoverAt(kBoardOriginX + 11 + 19, kBoardOriginY + 39);
    board.Paint(&screen);
    EXPECT_EQ(screen.GetPixel(kBoardOriginX + 29, kBoardOriginY + 39), kBlue);
    // The middle of box (0, 0) takes the selection off that line. Being unclaimed, it has only the
    // grid underneath, so grey must come back with the next paint.
    board.HoverAt(kBoardOriginX + 10, kBoardOriginY + 10);
    board.Paint(&screen);
    EXPECT_EQ(screen.GetPixel(kBoardOriginX + 29, kBoardOriginY + 39), kGrey) << "the next copy wipes the old hover line";
}

TEST(BoardPicture, WidePenHoverLineStaysOnTheBoard)
{
    PaintedBoard fixture(3, 3);
    CBoard& board = fixture.board;
    board.SetPenWidth(40);
    board.HoverAt(kBoardOriginX + 11, kBoardOriginY + 20);
    ASSERT_NE(board.GetHoverLine(), -1);
    fixture.screen.Fill(RGB(1, 2, 3));
    board.Paint(&fixture.screen.dc);
    // A 40-pixel pen could spread some 20 pixels around a line that begins at board x 3 and lies
    // on row 20. Row 14 is the last one above the board, whose origin is at y 15, and row 20 is
    // read only left of the board; both must keep the fill colour.
    for (int x = 150; x < 260; ++x) {
        ASSERT_EQ(fixture.screen.dc.GetPixel(x, 14), RGB(1, 2, 3)) << x;
        if (x < kBoardOriginX) {
            ASSERT_EQ(fixture.screen.dc.GetPixel(x, 20), RGB(1, 2, 3)) << x;
        }
    }
}

TEST(BoardPicture, SetPenWidthAloneChangesNothingOnScreen)
{
    PaintedBoard fixture;
    CBoard& board = fixture.board;
    const std::vector<COLORREF> before = BoardPicture(board);
    board.SetPenWidth(6);
    EXPECT_EQ(BoardPicture(board), before);
    // The width stays at 20 x 19 + 2 = 382, the layout for the old pen of two pixels, until
    // something lays the board out again.
    EXPECT_EQ(board.GetBackBuffer().GetWidth(), 382);
    board.HoverAt(kBoardOriginX + 11, kBoardOriginY + 39);
    board.ClaimHovered();
    // Six pixels centred on row 39 are rows 36 to 41. Both edge rows are checked, and row 42 is
    // the first one outside.
    EXPECT_EQ(Pixel(board, 10, 36), kGreen) << "the next claimed line is six pixels wide";
    EXPECT_EQ(Pixel(board, 10, 41), kGreen);
    EXPECT_EQ(Pixel(board, 10, 42), kBlack);
}

// The focus ring lies over the selected line wherever they meet, whether the keyboard or
// the pointer selected it and whatever the pen: its outline is whole on the screen.
TEST(BoardPicture, FocusRingOnTopOfTheSelectedLine)
{
    for (const int pen : {1, 2, 5}) {
        for (const bool pointer : {false, true}) {
            SCOPED_TRACE("pen " + std::to_string(pen) + (pointer ? ", the pointer's line" : ", the keyboard's line"));
            PaintedBoard fixture(BoardGeometry{4, 4, 40, 40, pen});
            CBoard& board = fixture.board;
            board.ShowFocusMark(true);
            board.MoveCursor(1, 0);
            board.MoveCursor(0, 1); // on dot (1, 1), the line above it selected
            if (pointer) {
                const CPoint middle = LineMiddle(board, SideIndex(board, kSideBottom, 1, 0)); // the line right of the dot
                board.HoverAt(middle.x, middle.y);
            }
            ASSERT_NE(board.GetHoverLine(), -1);
            // A screen of its own holds just this one paint, so focus-coloured pixels cannot be
            // left over from an earlier one.
            CTestScreen screen;
            board.Paint(&screen.dc);
            // The ring is what the focus colour covers; no other drawing uses it.
            const Pixels ring = InkedPixels(screen.bitmap, kFocusColour);
            ASSERT_FALSE(ring.empty());
            // The bounds start as the one-pixel rectangle of the first ring pixel and grow by
            // union with the others, which leaves right and bottom exclusive.
            CRect bounds(ring.begin()->first, ring.begin()->second, ring.begin()->first + 1, ring.begin()->second + 1);
            for (const auto& [x, y] : ring)
                bounds.UnionRect(bounds, CRect(x, y, x + 1, y + 1));
            const CPoint dot = board.BoardToClient(board.DotPixel({1, 1}).x, board.DotPixel({1, 1}).y);
            // The last covered column is right - 1, so the centre is (left + right - 1) / 2:
            // bounds from 10 to 17 cover 10 to 16 and centre on 13.
            EXPECT_EQ(CPoint((bounds.left + bounds.right - 1) / 2, (bounds.top + bounds.bottom - 1) / 2), dot);
            // All four edges are walked in full, because a selected line painted after the ring
            // would cut through an edge while leaving the bounds unchanged.
            for (int x = bounds.left; x < bounds.right; ++x) {
                EXPECT_EQ(screen.dc.GetPixel(x, bounds.top), kFocusColour) << x;
                EXPECT_EQ(screen.dc.GetPixel(x, bounds.bottom - 1), kFocusColour) << x;
            }
            for (int y = bounds.top; y < bounds.bottom; ++y) {
                EXPECT_EQ(screen.dc.GetPixel(bounds.left, y), kFocusColour) << y;
                EXPECT_EQ(screen.dc.GetPixel(bounds.right - 1, y), kFocusColour) << y;
            }
        }
    }
}

TEST(FitToWindow, DoesNothingBeforeSetUpOrPaintOrOnATinyWindow)
{
    CBoard unset;
    unset.FitToWindow();
    EXPECT_EQ(unset.GetCellWidth(), 0);

    // The false leaves out the first paint, so the back buffer does not exist yet and FitToWindow
    // must leave its size and the boxes alone.
    PaintedBoard unpainted(PaintedBoard::Sized(20, 20), false);
    unpainted.owner.client = CRect(0, 0, 780, 520);
    unpainted.board.FitToWindow();
    EXPECT_FALSE(unpainted.board.GetBackBuffer().Exists());
    EXPECT_EQ(unpainted.board.GetBackBuffer().GetWidth(), 382);
    EXPECT_EQ(unpainted.board.GetBox(1, 0).left, 20) << "laid out at the next new game, not now";
    EXPECT_TRUE(unpainted.owner.invalidations.empty());

    PaintedBoard painted;
    // The board starts at x 180, so a client width of 219 leaves 39 pixels for 20 columns, which
    // is 1 per cell. At 220 it would be 2, the smallest size held. The other two clients end
    // before the board even begins.
    for (const CRect& client : {CRect(0, 0, 0, 0), CRect(0, 0, 100, 600), CRect(0, 0, 219, 600)}) {
        painted.owner.client = client;
        painted.board.FitToWindow();
        EXPECT_EQ(painted.board.GetBackBuffer().GetWidth(), 382);
        EXPECT_EQ(painted.board.GetCellWidth(), 20) << "values below 2 are not held";
    }
    EXPECT_TRUE(painted.owner.invalidations.empty());
}

TEST(FitToWindow, FollowsTheWindowWithAndWithoutSquareCells)
{
    for (const bool square : {true, false}) {
        PaintedBoard fixture;
        CBoard& board = fixture.board;
        board.SetSameSize(square);
        fixture.owner.client = CRect(0, 0, 780, 520);
        board.FitToWindow();
        // The client leaves 780 - 180 = 600 pixels for 20 columns and 520 - 15 = 505 for 20 rows,
        // so 30 x 25 per cell. Square cells take the smaller of the two.
        EXPECT_EQ(board.GetCellWidth(), square ? 25 : 30);
        EXPECT_EQ(board.GetCellHeight(), 25);
        // Each column adds the cell width less the shared line, and the pen comes on top: 20 x 24
        // + 2 = 482 and 20 x 29 + 2 = 582. With pen 4 the same sums give 484 and 584.
        EXPECT_EQ(board.GetBackBuffer().GetWidth(), square ? 482 : 582);
        EXPECT_EQ(board.GetBackBuffer().GetHeight(), 482);
        // First the area of the old picture, 382 x 382 from the origin, then that of the new one,
        // in this order.
        const std::vector<Invalidation> expected = {{false, CRect(kBoardOriginX, kBoardOriginY, 562, 397), true},
                                                    {false, CRect(kBoardOriginX, kBoardOriginY, kBoardOriginX + (square ? 482 : 582), 497), true}};
        EXPECT_EQ(fixture.owner.invalidations, expected);
        fixture.owner.invalidations.clear();
        board.FitToWindow();
        EXPECT_TRUE(fixture.owner.invalidations.empty()) << "nothing changed: nothing laid out";
        board.SetPenWidth(4);
        board.FitToWindow();
        EXPECT_EQ(board.GetBackBuffer().GetWidth(), square ? 484 : 584) << "a new pen width lays out at once";
    }
}

// After a relayout in the middle of a game the back buffer is, pixel for pixel, a fresh
// drawing of the same game at the new size. (With pen width 0 lines meet at the dots, so
// which colour a dot shows depends on the order of the presses; from 1 on they never touch.)
TEST(FitToWindow, RelayoutDrawsWhatAFreshGameDraws)
{
    const std::vector<std::string> game = {"bottom (0,0)", "right (1,1)", "autoscore off", "bottom (2,2)", "right (2,2)",
                                           "top (2,2)", "left (2,2)", "bottom (4,1)", "autoscore on", "right (3,3)"};
    struct Case { int cell, pen; bool square; };
    for (const Case& c : std::vector<Case>{{30, 2, true}, {12, 2, true}, {25, 1, true}, {40, 6, false}, {7, 1, true}, {16, 3, false}}) {
        PaintedBoard played(6, 5);
        ASSERT_EQ(RunScript(played.board, game), "");
        int one = 0, two = 0;
        played.board.GetScores(one, two);
        // Without an owned box the comparison would pass without testing that a relayout redraws
        // the marks.
        ASSERT_GT(one + two, 0);
        played.board.SetSameSize(c.square);
        played.board.SetPenWidth(c.pen);
        // The client is built backwards from the wanted cell, so the division comes out exactly.
        // With free proportions the cells are three pixels taller than wide, for example 40 x 43,
        // so swapped sizes show up.
        played.owner.client = CRect(0, 0, kBoardOriginX + 6 * c.cell, kBoardOriginY + 5 * (c.square ? c.cell : c.cell + 3));
        const int hovered = played.board.GetHoverLine();
        played.board.FitToWindow();
        ASSERT_EQ(played.board.GetCellWidth(), c.cell);
        EXPECT_EQ(played.board.GetHoverLine(), hovered);

        CRecordingWnd owner;
        CBoard fresh;
        SetUpBoard(fresh, owner, {6, 5, played.board.GetCellWidth(), played.board.GetCellHeight(), c.pen});
        CTestScreen screen;
        // The back buffer is created by the first paint, so this has to come before the script,
        // whose claims are to be drawn into it one by one.
        fresh.Paint(&screen.dc);
        ASSERT_EQ(RunScript(fresh, game), "");
        EXPECT_EQ(FirstDifference(played.board, fresh), "") << "cell " << c.cell << " pen " << c.pen;
    }
}

// A new game of the size in play clears the picture it reuses: the result is exactly a
// fresh board's, whatever the game before it drew.
TEST(BoardPicture, NewGameOfTheSameSizeIsAFreshPicture)
{
    for (const int startPlayer : {1, 2}) {
        PaintedBoard played(6, 4);
        CBoard& board = played.board;
        // The last step is a check: box (3, 2) must belong to player 2, so the picture to be
        // cleared is known to hold a mark as well as claimed lines.
        ASSERT_EQ(RunScript(board, {"bottom (0,0)", "right (2,1)", "autoscore off", "bottom (3,2)", "right (3,2)",
                                    "top (3,2)", "left (3,2)", "owner (3,2) 2"}), "");
        board.NewGame(6, 4, startPlayer);
        PaintedBoard fresh(6, 4, startPlayer);
        EXPECT_TRUE(BoardPicture(board) == BoardPicture(fresh.board)) << "start player " << startPlayer;
    }
}
