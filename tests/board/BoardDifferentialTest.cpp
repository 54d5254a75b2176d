// The fast lookups against the plain scans: the same table, links, hit answers, owners,
// scores, turns and pictures, over random and degenerate geometries.
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardTestAccess.h"
#include "tests/support/LiteralBoard.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Mixes 14 chosen geometries, among them tiny, flat and thick-penned cells, with 60 random ones,
// 74 in all. The seed is fixed and the raw generator output is reduced with %, so each run sees
// the same list, and the geometry printed with a failure can be tried again. An extra draw
// anywhere in the loop changes the geometries after it.
std::vector<BoardGeometry> Geometries()
{
    std::vector<BoardGeometry> list = {
        {20, 20, 20, 20, 2}, {2, 2, 2, 2, 1}, {5, 4, 2, 2, 1}, {3, 3, 2, 2, 0}, {4, 3, 3, 3, 1}, {4, 4, 2, 3, 0},
        {6, 2, 10, 10, 5}, {3, 5, 10, 10, 4}, {3, 3, 9, 9, 4}, {4, 4, 12, 7, 6}, {3, 3, 6, 6, 3}, {5, 5, 4, 4, 2},
        {4, 2, 20, 20, 0}, {2, 6, 8, 15, 11}};
    std::mt19937 random(7);
    for (int n = 0; n < 60; ++n) {
        const int cell = 2 + static_cast<int>(random() % 30);
        // About a third of the geometries get square cells; the others draw their height
        // separately, from 2 to 31.
        const int other = random() % 3 == 0 ? cell : 2 + static_cast<int>(random() % 30);
        // Braces evaluate left to right, so the draws keep a fixed order. The pen goes from 0 to
        // half the cell width plus 2: a cell 2 wide gets 0 to 3, which includes a pen wider than
        // the cell.
        list.push_back({2 + static_cast<int>(random() % 9), 2 + static_cast<int>(random() % 9), cell, other,
                        static_cast<int>(random() % (cell / 2 + 3))});
    }
    return list;
}

// An ASSERT that fails here leaves this helper but not the test that called it, so the caller
// carries on with its next step.
void ExpectSameTable(CBoard& board, const Literal::Layout& expected, const BoardGeometry& g)
{
    // The count has to match first, because the loop below indexes the expected lines by the
    // board's count.
    ASSERT_EQ(board.GetLineCount(), static_cast<int>(expected.lines.size())) << g;
    for (int k = 0; k < board.GetLineCount(); ++k) {
        const BoardLine& line = board.GetLine(k);
        const Literal::Line& want = expected.lines[k];
        ASSERT_TRUE(want.x1 == line.x1 && want.y1 == line.y1 && want.x2 == line.x2 && want.y2 == line.y2) << g << " line " << k;
        // A slot at -1 holds no line, so its direction is not compared.
        if (want.x1 != -1) {
            ASSERT_EQ(want.horizontal, line.horizontal) << g << " line " << k;
        }
    }
    // The board links a box to its sides by pointer, the plain scan by index with the boxes in row
    // order: with 5 columns, box (2, 1) is entry 1 * 5 + 2 = 7.
    for (int j = 0; j < g.rows; ++j)
        for (int i = 0; i < g.columns; ++i)
            for (int slot = 0; slot < 4; ++slot)
                ASSERT_EQ(board.IndexOf(board.GetBox(i, j).sides[slot]), expected.links[j * g.columns + i][slot]) << g;
}

void ExpectSameHits(const CBoard& board, const BoardGeometry& g)
{
    // Goes more than a whole cell past each edge, negative coordinates included, so that points
    // beside the picture must get the same answer too.
    const int margin = std::max(g.cellWidth, g.cellHeight) + 2;
    for (int y = -margin; y < board.GetBackBuffer().GetHeight() + margin; ++y)
        for (int x = -margin; x < board.GetBackBuffer().GetWidth() + margin; ++x)
            ASSERT_EQ(board.LineAtPoint(x, y), Literal::LineAtPoint(board, x, y)) << g << " at " << x << "," << y;
}

} // namespace

TEST(Differential, NewGameBuildsTheTableOfThePlainScans)
{
    for (const BoardGeometry& g : Geometries()) {
        CRecordingWnd owner;
        CBoard board;
        SetUpBoard(board, owner, g);
        ExpectSameTable(board, Literal::BuildLayout(g.columns, g.rows, g.cellWidth, g.cellHeight, g.penWidth), g);
        ExpectSameHits(board, g);
    }
}

TEST(Differential, RelayoutMatchesThePlainScansFromAnyGeometryToAny)
{
    std::mt19937 random(11);
    const std::vector<BoardGeometry> all = Geometries();
    for (int n = 0; n < 40; ++n) {
        const BoardGeometry from = all[random() % all.size()];
        const BoardGeometry& to = all[random() % all.size()];
        CRecordingWnd owner;
        CBoard board;
        SetUpBoard(board, owner, from);
        CTestScreen screen;
        board.Paint(&screen.dc);
        // A relayout writes the lines as a new game at the new geometry would, and keeps the links.
        Literal::Layout expected = Literal::BuildLayout(from.columns, from.rows, to.cellWidth, to.cellHeight, to.penWidth);
        // The links come from the old geometry. Built anew with 2 x 2 cells and a pen of 1, a
        // box's bottom and right sides would fold into one line, while a relayout keeps them
        // apart.
        expected.links = Literal::BuildLayout(from.columns, from.rows, from.cellWidth, from.cellHeight, from.penWidth).links;
        board.SetSameSize(false);
        board.SetPenWidth(to.penWidth);
        // Leaves room for exactly the target cells beyond the board's origin, so that the fit
        // arrives at the target cell size.
        owner.client = CRect(0, 0, kBoardOriginX + from.columns * to.cellWidth, kBoardOriginY + from.rows * to.cellHeight);
        board.FitToWindow();
        // The geometry to expect now: the old box counts with the new cells and pen.
        BoardGeometry now = from;
        now.cellWidth = to.cellWidth;
        now.cellHeight = to.cellHeight;
        now.penWidth = to.penWidth;
        ASSERT_EQ(board.GetCellWidth(), to.cellWidth);
        ExpectSameTable(board, expected, now);
        ExpectSameHits(board, now);
    }
}

TEST(Differential, LargeBoardAnswersHitsAsTheScanDoes)
{
    CRecordingWnd owner;
    CBoard board;
    SetUpBoard(board, owner, {200, 200, 20, 20, 2});
    std::mt19937 random(3);
    for (int n = 0; n < 1500; ++n) {
        // The picture is 2 + 19 * 200 = 3802 pixels a side, so points from -20 to 3819 cover it
        // and a strip around it. Trying each pixel, as the smaller boards do, would mean over 14
        // million scans of the whole table.
        const int x = static_cast<int>(random() % 3840) - 20, y = static_cast<int>(random() % 3840) - 20;
        ASSERT_EQ(board.LineAtPoint(x, y), Literal::LineAtPoint(board, x, y)) << x << "," << y;
    }
}

namespace {

// Turn, scores and owners come before the pictures, so a failure names the wrong rule rather than
// the pixels that follow from it.
void ExpectSameGame(CBoard& fast, CBoard& literal, const std::string& where)
{
    ASSERT_EQ(fast.GetCurrentPlayer(), literal.GetCurrentPlayer()) << where;
    int a1, a2, b1, b2;
    fast.GetScores(a1, a2);
    literal.GetScores(b1, b2);
    ASSERT_TRUE(a1 == b1 && a2 == b2) << where;
    for (int k = 0; k < fast.GetLineCount(); ++k)
        ASSERT_EQ(fast.GetLine(k).owner, literal.GetLine(k).owner) << where << " line " << k;
    for (int j = 0; j < fast.GetRows(); ++j)
        for (int i = 0; i < fast.GetColumns(); ++i)
            ASSERT_EQ(fast.GetBox(i, j).owner, literal.GetBox(i, j).owner) << where;
    ASSERT_EQ(FirstDifference(fast, literal), "") << where << ": the pictures differ there";
}

} // namespace

TEST(Differential, GamesScoreAndDrawAsThePlainPasses)
{
    std::mt19937 random(5);
    const std::vector<BoardGeometry> all = Geometries();
    for (int game = 0; game < 150; ++game) {
        BoardGeometry g = all[random() % all.size()];
        g.columns = 2 + static_cast<int>(random() % 7);
        g.rows = 2 + static_cast<int>(random() % 7);
        CRecordingWnd ownerFast, ownerLiteral;
        CBoard fast, literal;
        SetUpBoard(fast, ownerFast, g);
        SetUpBoard(literal, ownerLiteral, g);
        CTestScreen screen;
        fast.Paint(&screen.dc);
        // The literal board's first picture comes from one rectangle per box.
        CBoard::s_bFirstBuild = false;
        // This board is never painted, so its buffer is made by hand before the plain drawing can
        // use it.
        BoardTestAccess::BackBuffer(literal).Create(&screen.dc);
        Literal::DrawGrid(literal);
        const std::string name = "game " + std::to_string(game);
        // Compared before the first press, so that a later difference comes from a claim and not
        // from the grid.
        ExpectSameGame(fast, literal, name + " grid");
        const int mode = game % 3; // AutoScore on, off, toggled
        fast.SetAutoScore(mode != 1);
        literal.SetAutoScore(mode != 1);
        for (int press = 0; press < fast.GetLineCount(); ++press) {
            if (mode == 2 && random() % 3 == 0) {
                fast.SetAutoScore(!fast.GetAutoScore());
                literal.SetAutoScore(fast.GetAutoScore());
            }
            // Drawn from the whole table with repeats, so owned lines and empty slots come up too,
            // and both boards must treat such a press alike.
            const int line = static_cast<int>(random() % fast.GetLineCount());
            fast.ClaimLine(line);
            Literal::ClaimLine(literal, line);
            ExpectSameGame(fast, literal, name + " press " + std::to_string(press));
            // A failed ASSERT returned from the helper alone; without this check the remaining
            // presses would go on comparing boards that have already parted.
            if (HasFatalFailure())
                return;
        }
    }
}
