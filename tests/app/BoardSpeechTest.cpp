// Every sentence the board says, at the edges of what it says them of: the first and the
// last line of the table, free lines and each player's, boxes with one side and with
// more, boxes won by each player, no line picked, the edge in every direction, the turn
// and the final score; and what the panel's buttons did.
#include "app/BoardPosition.h"
#include "app/BoardSpeech.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The cursor walked from the top-left dot: across to the column first, then down to the row.
void WalkTo(CBoard& board, int column, int row)
{
    // Dots count from zero here and from one in the sentences, so WalkTo(b, 3, 2) ends on "dot 4,
    // 3". The loops only step right and down: a target behind the cursor is ignored, and one past
    // the edge would loop forever, because the cursor stays put there.
    while (board.GetCursorDot().column < column)
        board.MoveCursor(1, 0);
    // The last step decides which line is picked. With a row above 0 that is the vertical line
    // ending at the dot; with row 0 it is the horizontal one, so WalkTo(b, 2, 0) picks the line
    // from dot 2, 1 to dot 3, 1.
    while (board.GetCursorDot().row < row)
        board.MoveCursor(0, 1);
}

// One row of the table: the function plays its moves and returns the text to compare.
struct Sentence {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters and
    // digits.
    const char* name;
    std::function<std::string(CBoard&)> say; // acts on a fresh 3 x 2 board, green to move, AutoScore on
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Sentence. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Sentence& sentence, std::ostream* out) { *out << sentence.name; }

class Speech : public testing::TestWithParam<Sentence> {};

TEST_P(Speech, SaysWhatHappened)
{
    // Built anew for each parameter, so the claims and settings of one sentence can't reach the
    // next.
    PaintedBoard fixture(3, 2);
    // 3 rows of 3 horizontal lines plus 2 rows of 4 vertical ones make 17. The test stops here if
    // that fails, since the expected texts rest on this layout.
    ASSERT_EQ(fixture.board.GetLineCount(), 17);
    EXPECT_EQ(GetParam().say(fixture.board), GetParam().expected);
}

// Line 0 is the bottom of box (0, 0), from dot (0, 1) to dot (1, 1); line 16, the last,
// the right border of box (2, 1). The border claim gives the top and bottom lines of the
// columns to green, blue, green and the sides of the rows to blue, then green.
INSTANTIATE_TEST_SUITE_P(Board, Speech, testing::Values(
    Sentence{"BoardName", [](CBoard& b) { return DescribeBoard(b); }, "Board, 3 by 2 boxes"},
    Sentence{"CursorBeforeItsFirstStep", [](CBoard& b) { return DescribeCursor(b); },
             "Dot 1, 1. The arrow keys pick a line. H gives a hint, O an overview. Ctrl+Z takes back."},
    Sentence{"NoLinePicked", [](CBoard& b) { return DescribeNoClaim(b); },
             "Nothing claimed: no line is picked. The arrow keys pick one."},
    Sentence{"EdgeUp", [](CBoard& b) { b.MoveCursor(0, -1); return DescribeEdge(b); },
             "Edge of the board: the cursor stays on dot 1, 1."},
    Sentence{"EdgeLeft", [](CBoard& b) { b.MoveCursor(-1, 0); return DescribeEdge(b); },
             "Edge of the board: the cursor stays on dot 1, 1."},
    Sentence{"EdgeRight", [](CBoard& b) { WalkTo(b, 3, 2); b.MoveCursor(1, 0); return DescribeEdge(b); },
             "Edge of the board: the cursor stays on dot 4, 3."},
    Sentence{"EdgeDown", [](CBoard& b) { WalkTo(b, 3, 2); b.MoveCursor(0, 1); return DescribeEdge(b); },
             "Edge of the board: the cursor stays on dot 4, 3."},
    Sentence{"FirstLineFree", [](CBoard& b) { WalkTo(b, 0, 1); b.MoveCursor(1, 0); return DescribeCursor(b); },
             "Line from dot 1, 2 to dot 2, 2, free. The box above has 2 sides. The box below has 2 sides."},
    Sentence{"FirstLineClaimedAndItsChain",
             [](CBoard& b) { WalkTo(b, 0, 1); b.MoveCursor(1, 0); return DescribeClaim(b, b.ClaimHovered()); },
             "Green claimed the line from dot 1, 2 to dot 2, 2. Blue won 2 boxes."},
    Sentence{"FirstLineRefused",
             [](CBoard& b) { WalkTo(b, 0, 1); b.MoveCursor(1, 0); b.ClaimHovered(); b.ClaimHovered(); return DescribeNoClaim(b); },
             "Nothing claimed: the line from dot 1, 2 to dot 2, 2 is green's already."},
    Sentence{"FirstLineWithBoxesWon",
             [](CBoard& b) { WalkTo(b, 0, 1); b.MoveCursor(1, 0); b.ClaimHovered(); return DescribeCursor(b); },
             "Line from dot 1, 2 to dot 2, 2, green's. The box above is blue's. The box below is blue's."},
    Sentence{"LastLineGreens", [](CBoard& b) { WalkTo(b, 3, 2); b.MoveCursor(0, -1); b.MoveCursor(0, 1); return DescribeCursor(b); },
             "Line from dot 4, 2 to dot 4, 3, green's. The box on the left has 2 sides."},
    Sentence{"LastLineRefused", [](CBoard& b) { WalkTo(b, 3, 2); b.MoveCursor(0, -1); b.MoveCursor(0, 1); b.ClaimHovered(); return DescribeNoClaim(b); },
             "Nothing claimed: the line from dot 4, 2 to dot 4, 3 is green's already."},
    Sentence{"BluesLineAndABoxOfOneSide", [](CBoard& b) { WalkTo(b, 2, 0); return DescribeCursor(b); },
             "Line from dot 2, 1 to dot 3, 1, blue's. The box below has 1 side."},
    Sentence{"AVerticalLineBetweenBoxes", [](CBoard& b) { WalkTo(b, 1, 0); b.MoveCursor(0, 1); return DescribeCursor(b); },
             "Line from dot 2, 1 to dot 2, 2, free. The box on the left has 2 sides. The box on the right has 1 side."},
    Sentence{"BlueWinsOneBoxAndMovesAgain",
             [](CBoard& b) {
                 // With AutoScore on, the third side would hand box (0, 0) over at once and leave
                 // no fourth side for blue to claim.
                 b.SetAutoScore(false);
                 b.ClaimLine(SideIndex(b, kSideRight, 0, 0)); // green: box (0, 0) has three sides
                 // Completes box (0, 0) only. Box (0, 1) below gets its third side from the same
                 // line and stays open, so blue wins 1 box and keeps the turn.
                 const ClaimResult claim = b.ClaimLine(SideIndex(b, kSideBottom, 0, 0));
                 // The claim is made in its own statement because the operands of + have no fixed
                 // order: made inside this expression, it could come after DescribeTurn had read
                 // the score.
                 return DescribeClaim(b, claim) + " " + DescribeTurn(b);
             },
             "Blue claimed the line from dot 1, 2 to dot 2, 2. Blue won 1 box. Blue to move. Green 0, Blue 1."},
    Sentence{"TheComputerWinsOneBoxAndMovesAgain",
             [](CBoard& b) {
                 b.SetAutoScore(false);
                 b.ClaimLine(SideIndex(b, kSideRight, 0, 0));
                 // The same position as in the case before, but this sentence brings its own turn
                 // and score. The claim is an argument, so it is complete before they are read.
                 return DescribeComputerClaim(b, b.ClaimLine(SideIndex(b, kSideBottom, 0, 0)));
             },
             "Blue, the computer, claimed the line from dot 1, 2 to dot 2, 2. Blue won 1 box. Blue to move. Green 0, Blue 1."},
    Sentence{"TheComputerGivesTheLastChainAway",
             [](CBoard& b) {
                 // A refused claim leaves the turn with green, so the next line is still green's.
                 b.ClaimLine(SideIndex(b, kSideRight, 2, 1)); // green: a border line, refused
                 // Gives box (2, 1) its third side. AutoScore lets blue close it and then (2, 0),
                 // which the shared line has brought to three sides. The chain stops at (1, 0),
                 // which has only two, and blue moves next with 2 boxes.
                 b.ClaimLine(SideIndex(b, kSideRight, 1, 1)); // green
                 // Boxes (0, 0) and (0, 1) now have three sides each, and closing them runs on
                 // through (1, 0) and (1, 1). Green gets all 4, which uses up the last free lines.
                 return DescribeComputerClaim(b, b.ClaimLine(SideIndex(b, kSideBottom, 0, 0)));
             },
             "Blue, the computer, claimed the line from dot 1, 2 to dot 2, 2. Green won 4 boxes. Every line is claimed. "
             "Final score: Green 4, Blue 2."},
    Sentence{"TheComputerIsToMove", [](CBoard& b) { b.ClaimLine(SideIndex(b, kSideRight, 1, 1)); return DescribeComputerToMove(b); },
             "Nothing claimed: Blue, the computer, is to move."},
    Sentence{"BluePlayerChosen", [](CBoard&) { return DescribePlayerChoice(2, "Computer, hard"); },
             "Blue player: Computer, hard."},
    Sentence{"GreenWinsOneBox",
             [](CBoard& b) {
                 b.SetAutoScore(false);
                 b.ClaimLine(SideIndex(b, kSideRight, 0, 0));
                 // Had the refusal passed the turn, the next claim would be green's and the box
                 // would go to blue in the last one.
                 b.ClaimLine(SideIndex(b, kSideRight, 2, 1)); // blue: a border line, refused
                 // Leaves box (2, 1) with three sides but completes none, so the turn goes back to
                 // green.
                 b.ClaimLine(SideIndex(b, kSideRight, 1, 1)); // blue
                 return DescribeClaim(b, b.ClaimLine(SideIndex(b, kSideBottom, 0, 0)));
             },
             "Green claimed the line from dot 1, 2 to dot 2, 2. Green won 1 box."},
    Sentence{"TurnAtTheStart", [](CBoard& b) { return DescribeTurn(b); }, "Green to move. Green 0, Blue 0."},
    Sentence{"FinalScore",
             [](CBoard& b) {
                 // AutoScore closes some of these lines before the loop reaches them; claiming
                 // those again is refused and changes nothing.
                 for (const int line : FreeLines(b))
                     b.ClaimLine(line);
                 return DescribeTurn(b);
             },
             "Every line is claimed. Final score: Green 4, Blue 2."},
    Sentence{"NewGameBlueFirst", [](CBoard& b) { return DescribeNewGame(b, b.NewGame(1000, 2, 2)); },
             "New game of 1000 by 2 boxes. Blue moves first."},
    Sentence{"NewGameRefused", [](CBoard& b) { return DescribeNewGame(b, b.NewGame(1001, 2, 1)); },
             "No new game: columns and rows each go from 2 to 1000. The game goes on."},
    Sentence{"ApplyNothing", [](CBoard& b) { return DescribeApply(BoardSettings::Of(b), BoardSettings::Of(b)); },
             "Nothing changed."},
    Sentence{"ApplyEverything",
             [](CBoard& b) {
                 // Taken before the setters run: the sentence comes from the difference between
                 // two snapshots, not from the board.
                 const BoardSettings before = BoardSettings::Of(b);
                 b.SetPenWidth(-4);
                 b.SetSameSize(false);
                 b.SetAutoScore(false);
                 BoardSettings after = BoardSettings::Of(b);
                 // Changed in the snapshot alone, not on the board. The height keeps its 20, and
                 // the sentence still names both measures.
                 after.cellWidth = 31;
                 return DescribeApply(before, after);
             },
             "Applied. Pen width -4. Square cells off. AutoScore off. Cells of 31 by 20 pixels."},
    Sentence{"PanelNames", [](CBoard&) { return DescribeScoreBox(1) + "; " + DescribeScoreBox(2) + "; " + DescribeMark(1) + "; " + DescribeMark(2); },
             "Score of the green player (ring); Score of the blue player (cross); Green ring; Blue cross"}),
    [](const testing::TestParamInfo<Sentence>& info) { return std::string(info.param.name); });

} // namespace

// The overview on boards built for it, by the standard rules (no box completes on the way):
// each claim is a box's side, claimed in turn by green and blue.
TEST(BoardSpeech, OverviewNamesSafeLinesChainsAndCycles)
{
    // A side of a box, with column and row counted from zero, while the expected texts count dots
    // from one.
    struct Claim {
        BoxSide side;
        int column, row;
    };
    // At the start of a 3 by 2 board the four corner boxes have two sides and form the two chains.
    // The middle boxes have one each, so only the line between them gives nothing away. In the 12
    // by 2 case there are six chains: five are listed, longest first, and the sixth is only
    // counted.
    const struct {
        const char* name;
        int columns, rows;
        std::vector<Claim> claims;
        bool toTheEnd; // every line claimed afterwards
        const char* expected;
    } cases[] = {
        {"the start: a chain down each side", 3, 2, {}, false,
         "1 line gives nothing away. Chains: 2 boxes from the box below dot 1, 1 to the box below dot 1, 2; "
         "2 boxes from the box below dot 3, 1 to the box below dot 3, 2."},
        {"a cycle about a dot, and a chain to take", 3, 2, {{kSideRight, 1, 0}, {kSideRight, 1, 1}}, false,
         "No line is safe. 1 line completes a box. Chains: 2 boxes from the box below dot 3, 1 to the box below dot 3, 2. "
         "Cycles: 4 boxes around dot 2, 2."},
        {"more than five chains", 12, 2,
         {{kSideRight, 1, 0}, {kSideRight, 3, 0}, {kSideRight, 5, 0}, {kSideRight, 7, 0}, {kSideRight, 9, 0}}, false,
         "9 lines give nothing away. Chains: 3 boxes from the box below dot 2, 1 to the box below dot 1, 2; "
         "3 boxes from the box below dot 11, 1 to the box below dot 12, 2; 2 boxes from the box below dot 3, 1 to the "
         "box below dot 4, 1; 2 boxes from the box below dot 5, 1 to the box below dot 6, 1; 2 boxes from the box below "
         "dot 7, 1 to the box below dot 8, 1; and 1 more."},
        {"every line claimed", 3, 2, {}, true, "No line is free."},
    };
    for (const auto& c : cases) {
        // Names the case in a failure. A failed ASSERT below leaves the whole test, so the cases
        // after it don't run.
        SCOPED_TRACE(c.name);
        PaintedBoard fixture(c.columns, c.rows);
        CBoard& board = fixture.board;
        // In the cycle case the first claim gives box (2, 0) a third side. AutoScore would close
        // it at once, and no line that completes a box would be left to report.
        board.SetAutoScore(false);
        // A refused claim would leave a different position and shift the turns, so it ends the
        // test.
        for (const Claim& claim : c.claims)
            ASSERT_TRUE(board.ClaimLine(SideIndex(board, claim.side, claim.column, claim.row)).Claimed());
        if (c.toTheEnd)
            for (const int line : FreeLines(board))
                board.ClaimLine(line);
        // The position is read after the last claim, since the survey works on what PositionOf
        // took from the board.
        EXPECT_EQ(DescribeOverview(board, SurveyPosition(PositionOf(board))), c.expected);
    }
}

// What the hint says of its line, from what the line does beside the others.
TEST(BoardSpeech, HintSaysWhatItsLineDoes)
{
    PaintedBoard fixture(3, 2);
    CBoard& board = fixture.board;
    const int line = SideIndex(board, kSideBottom, 0, 0);
    // Builds the advice by hand, so each wording can be tested without a position that leads to
    // it. The board supplies only the dots of the line.
    const auto advice = [](int takes, int gives, int fewestElsewhere) {
        LineAdvice made;
        made.effect = LineEffect{0, takes, gives, 0};
        made.fewestElsewhere = fewestElsewhere;
        return made;
    };
    // Boxes taken decide the wording first, whatever the other lines do. Otherwise the boxes given
    // are compared with the fewest elsewhere: 2 against 3 is better, 1 against 1 equal, 2 against
    // 0 worse. A fewest of -1 means there is no other free line; compared as a number, 4 against
    // -1 would read as worse.
    const struct {
        LineAdvice advice;
        const char* expected;
    } cases[] = {
        {advice(0, 0, 0), "Hint: the line from dot 1, 2 to dot 2, 2. It gives nothing away."},
        {advice(2, 0, 0), "Hint: the line from dot 1, 2 to dot 2, 2. It takes 2 boxes."},
        {advice(1, 0, 3), "Hint: the line from dot 1, 2 to dot 2, 2. It takes 1 box."},
        {advice(0, 2, 3), "Hint: the line from dot 1, 2 to dot 2, 2. It hands over 2 boxes; every other line hands over more."},
        {advice(0, 1, 1), "Hint: the line from dot 1, 2 to dot 2, 2. It hands over 1 box; no line hands over fewer."},
        {advice(0, 2, 0), "Hint: the line from dot 1, 2 to dot 2, 2. It hands over 2 boxes; the lines that hand over "
                          "fewer do worse in the end."},
        {advice(0, 4, -1), "Hint: the line from dot 1, 2 to dot 2, 2. It hands over 4 boxes, and it is the last free line."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeHint(board, line, c.advice), c.expected);
    // AutoScore gives blue boxes (2, 1) and (2, 0) for this line. Four lines stay free, so the
    // reason for no hint is the turn and not the end of the game.
    board.ClaimLine(SideIndex(board, kSideRight, 1, 1)); // green: blue, the computer, is to move
    EXPECT_EQ(DescribeNoHint(board), "No hint: Blue, the computer, is to move.");
    // The four boxes left form a ring with two sides each: the first claim lets AutoScore close
    // the rest, and the other three claims are refused.
    for (const int free : FreeLines(board))
        board.ClaimLine(free);
    EXPECT_EQ(DescribeNoHint(board), "No hint: every line is claimed.");
}
