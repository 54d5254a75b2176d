// The rules, played as scripts: border claim, presses, AutoScore chains, turns, scores, hover.
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Scenario {
    const char* name;
    int columns, rows, startPlayer;
    std::vector<std::string> steps;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class RulesScript : public testing::TestWithParam<Scenario> {};

TEST_P(RulesScript, Holds)
{
    const Scenario& scenario = GetParam();
    PaintedBoard fixture(scenario.columns, scenario.rows, scenario.startPlayer);
    EXPECT_EQ(RunScript(fixture.board, scenario.steps), "");
}

INSTANTIATE_TEST_SUITE_P(Rules, RulesScript, testing::Values(
    Scenario{"BorderOnly", 3, 3, 1, {"score 0:0", "player 1", "free 12"}},
    Scenario{"TwoByTwoAutoScoreHandsEveryBoxOver", 2, 2, 1,
             {"right (0,0)", "score 0:4", "player 2", "free 0", "owner (0,0) 2", "owner (1,1) 2"}},
    Scenario{"TwoByTwoAutoScoreFromAnotherLine", 2, 2, 1, {"bottom (1,0)", "score 0:4", "player 2", "free 0"}},
    Scenario{"TwoByTwoWithoutAutoScore", 2, 2, 1,
             {"autoscore off", "right (0,0)", "score 0:0", "player 2", "bottom (0,0)", "score 0:1", "player 2",
              "owner (0,0) 2", "bottom (1,0)", "score 0:2", "player 2", "right (0,1)", "score 0:4", "player 2",
              "free 0", "owner (0,1) 2", "owner (1,1) 2"}},
    Scenario{"ThreeByThreeChain", 3, 3, 1,
             {"bottom (0,0)", "owner (0,0) 2", "score 0:1", "player 2", "bottom (1,0)", "owner (1,0) 1",
              "owner (2,0) 1", "score 2:1", "player 1"}},
    Scenario{"FiveByTwoInOnePress", 5, 2, 1,
             {"bottom (1,0)", "player 2", "bottom (2,0)", "player 1", "bottom (3,0)", "score 0:0", "player 2",
              "right (0,0)", "score 10:0", "free 0", "player 1"}},
    Scenario{"PressOnAClaimedLineChangesNothing", 4, 4, 1,
             {"bottom (1,1)", "player 2", "same", "player 2", "score 0:0", "free 23"}},
    Scenario{"PressBesideTheBoardOrOnTheBorder", 4, 4, 1,
             {"off", "player 1", "free 24", "top (1,0)", "player 1", "free 24", "hover none"}},
    Scenario{"AutoScoreSwitchedOnWithAThreeSidedBox", 3, 3, 1,
             {"autoscore off", "bottom (0,0)", "player 2", "score 0:0", "autoscore on", "score 0:0",
              "bottom (1,1)", "owner (0,0) 1", "score 1:0", "player 1"}},
    Scenario{"PressCompletesABoxAndLeavesAThreeSidedOne", 3, 3, 1,
             {"autoscore off", "bottom (0,0)", "bottom (1,0)", "score 0:0", "player 1", "autoscore on",
              "right (0,0)", "owner (0,0) 2", "owner (1,0) 2", "owner (2,0) 2", "score 0:3", "player 2"}},
    Scenario{"AutoScoreOffCompletingTwoBoxesMovesAgain", 3, 2, 2,
             {"autoscore off", "bottom (0,0)", "bottom (1,0)", "right (1,0)", "player 1", "score 0:0",
              "right (0,0)", "owner (0,0) 1", "owner (1,0) 1", "score 2:0", "player 1"}},
    Scenario{"HoverSelection", 4, 4, 1,
             {"hover none", "bottom (1,1)", "hover (1,1) bottom", "autoscore off"}}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST(BorderClaim, AlternatesOverColumnsThenRows)
{
    // columns, rows, owners of the columns' top and bottom lines, owners of the rows' left and right lines
    const std::vector<std::tuple<int, int, std::vector<int>, std::vector<int>>> boards = {
        {3, 2, {1, 2, 1}, {2, 1}}, {4, 3, {1, 2, 1, 2}, {1, 2, 1}}, {5, 3, {1, 2, 1, 2, 1}, {2, 1, 2}}};
    for (const auto& [columns, rows, top, left] : boards) {
        PaintedBoard fixture(columns, rows);
        const CBoard& board = fixture.board;
        for (int i = 0; i < columns; ++i) {
            EXPECT_EQ(board.GetLine(SideIndex(board, kSideTop, i, 0)).owner, top[i]) << columns << "x" << rows << " column " << i;
            EXPECT_EQ(board.GetLine(SideIndex(board, kSideBottom, i, rows - 1)).owner, top[i]);
        }
        for (int j = 0; j < rows; ++j) {
            EXPECT_EQ(board.GetLine(SideIndex(board, kSideLeft, 0, j)).owner, left[j]) << columns << "x" << rows << " row " << j;
            EXPECT_EQ(board.GetLine(SideIndex(board, kSideRight, columns - 1, j)).owner, left[j]);
        }
    }
}

TEST(BorderClaim, GivesCornersTwoSidesEdgesOneAndInnerBoxesNone)
{
    PaintedBoard fixture(20, 20);
    const CBoard& board = fixture.board;
    int inner = 0;
    for (int k = 0; k < board.GetLineCount(); ++k)
        inner += board.GetLine(k).owner == 0 ? 1 : 0;
    EXPECT_EQ(inner, 760);
    for (int j = 0; j < 20; ++j) {
        for (int i = 0; i < 20; ++i) {
            const int edges = (i == 0) + (i == 19) + (j == 0) + (j == 19);
            ASSERT_EQ(board.CountSides(i, j), edges) << i << "," << j;
        }
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(board.GetLine(SideIndex(board, kSideTop, i, 0)).owner, i % 2 == 0 ? 1 : 2);
        EXPECT_EQ(board.GetLine(SideIndex(board, kSideLeft, 0, i)).owner, i % 2 == 0 ? 1 : 2);
    }
    int one = -1, two = -1;
    board.GetScores(one, two);
    EXPECT_EQ(one + two, 0);
    // Drawing the grid again gives the same owners and changes nothing else.
    std::vector<int> owners;
    for (int k = 0; k < board.GetLineCount(); ++k)
        owners.push_back(board.GetLine(k).owner);
    fixture.board.ClaimBorder();
    for (int k = 0; k < board.GetLineCount(); ++k)
        ASSERT_EQ(board.GetLine(k).owner, owners[k]);
}

namespace {

// A rectangle of board pixels as the owner window sees it: client pixels, not erased.
Invalidation OnScreen(int left, int top, int right, int bottom)
{
    return {false, CRect(kBoardOriginX + left, kBoardOriginY + top, kBoardOriginX + right, kBoardOriginY + bottom), false};
}

// What the owner window was asked to repaint since the last call.
struct InvalidationLog {
    explicit InvalidationLog(CRecordingWnd& window) : owner(window) {}
    std::vector<Invalidation> Since()
    {
        std::vector<Invalidation> fresh(owner.invalidations.begin() + static_cast<long>(seen), owner.invalidations.end());
        seen = owner.invalidations.size();
        return fresh;
    }
    CRecordingWnd& owner;
    size_t seen = 0;
};

} // namespace

// A hover change asks for the old and the new hover line only; no change asks for nothing.
TEST(Hover, InvalidatesTheOldAndTheNewLineOnlyWhenTheSelectionChanges)
{
    PaintedBoard fixture(20, 20);
    CBoard& board = fixture.board;
    InvalidationLog log(fixture.owner);
    // The line below (0,1) runs from (3,39) to (19,39), the one right of (0,1) from
    // (20,22) to (20,38); the 2-pixel pen reaches 2 pixels around each.
    const Invalidation below01 = OnScreen(1, 37, 22, 42);
    const Invalidation right01 = OnScreen(18, 20, 23, 41);
    using List = std::vector<Invalidation>;
    board.HoverAt(kBoardOriginX + 11, kBoardOriginY + 40);
    const int first = board.GetHoverLine();
    EXPECT_EQ(first, SideIndex(board, kSideBottom, 0, 1));
    EXPECT_EQ(log.Since(), List{below01});
    board.HoverAt(kBoardOriginX + 12, kBoardOriginY + 41); // within the same region
    EXPECT_EQ(log.Since(), List{});
    board.HoverAt(kBoardOriginX + 11, kBoardOriginY + 1); // the border line above (0,0): claimed
    EXPECT_EQ(board.GetHoverLine(), -1);
    EXPECT_EQ(log.Since(), List{below01});
    board.HoverAt(kBoardOriginX + 11, kBoardOriginY + 40);
    board.HoverAt(kBoardOriginX + 20, kBoardOriginY + 30); // straight onto the neighbour
    EXPECT_EQ(board.GetHoverLine(), SideIndex(board, kSideRight, 0, 1));
    EXPECT_EQ(log.Since(), (List{below01, below01, right01}));
    board.HoverAt(kBoardOriginX + 11, kBoardOriginY + 11); // the middle of box (0,0): no line
    EXPECT_EQ(board.GetHoverLine(), -1);
    EXPECT_EQ(log.Since(), List{right01});
    board.HoverAt(kBoardOriginX + 10, kBoardOriginY + 10);
    EXPECT_EQ(log.Since(), List{}) << "still no line: nothing to redraw";
    // After a press the claimed line stays selected until the mouse leaves it; the press
    // asks for the line it drew and nothing else.
    board.HoverAt(kBoardOriginX + 11, kBoardOriginY + 40);
    log.Since();
    board.ClaimHovered();
    EXPECT_EQ(board.GetHoverLine(), first);
    EXPECT_EQ(log.Since(), List{below01});
    board.HoverAt(kBoardOriginX + 12, kBoardOriginY + 41);
    EXPECT_EQ(board.GetHoverLine(), first) << "within the claimed line's region nothing changes";
    board.HoverAt(kBoardOriginX + 10, kBoardOriginY + 10);
    EXPECT_EQ(board.GetHoverLine(), -1);
    EXPECT_EQ(log.Since(), List{below01});
}

// A claim asks for no more than it drew: its line, the lines AutoScore claims and the
// boxes whose marks were drawn; a chain over most of the board asks for the board.
TEST(Claim, InvalidatesWhatItDrew)
{
    PaintedBoard fixture(3, 3);
    CBoard& board = fixture.board;
    InvalidationLog log(fixture.owner);
    // Below (0,0), from (3,20) to (19,20), gives box (0,0) its third side: AutoScore claims
    // its right side, from (20,3) to (20,19), and box (0,0) at (1,1)-(21,21) gets its mark.
    // The mouse's selection of the line comes first.
    const Invalidation below00 = OnScreen(1, 18, 22, 23);
    EXPECT_EQ(RunScript(board, {"bottom (0,0)", "owner (0,0) 2"}), "");
    EXPECT_EQ(log.Since(), (std::vector<Invalidation>{below00, below00, OnScreen(18, 1, 23, 22), OnScreen(1, 1, 21, 21)}));
    // A 2 x 2 board handed over in one press: every inner line and every box, most of the board.
    PaintedBoard small(2, 2);
    InvalidationLog smallLog(small.owner);
    EXPECT_EQ(RunScript(small.board, {"right (0,0)", "score 0:4"}), "");
    EXPECT_EQ(smallLog.Since(), (std::vector<Invalidation>{OnScreen(18, 1, 23, 22), OnScreen(0, 0, 40, 40)}));
}

// A line claimed by its index is claimed as a click on it is: the same game, picture and
// result, with the selection left where it was. A claimed line or an index outside the
// table changes nothing and asks for no repaint.
TEST(Claim, AGivenLineAsAClickClaimsIt)
{
    for (const bool autoScore : {true, false}) {
        SCOPED_TRACE(autoScore ? "AutoScore on" : "AutoScore off");
        PaintedBoard clicked(4, 3), given(4, 3);
        clicked.board.SetAutoScore(autoScore);
        given.board.SetAutoScore(autoScore);
        const CPoint away = LineMiddle(given.board, SideIndex(given.board, kSideLeft, 1, 1));
        given.board.HoverAt(away.x, away.y);
        const int selected = given.board.GetHoverLine();
        const struct { BoxSide side; int column, row; } moves[] = {{kSideBottom, 0, 1}, {kSideRight, 1, 1},
            {kSideBottom, 1, 0}, {kSideTop, 2, 1}, {kSideLeft, 1, 1}, {kSideRight, 2, 1}};
        for (const auto& [side, column, row] : moves) {
            const int line = SideIndex(clicked.board, side, column, row);
            const CPoint middle = LineMiddle(clicked.board, line);
            clicked.board.HoverAt(middle.x, middle.y);
            const ClaimResult byClick = clicked.board.ClaimHovered();
            const ClaimResult byIndex = given.board.ClaimLine(line);
            EXPECT_EQ(byIndex.line, byClick.line);
            EXPECT_EQ(byIndex.owner, byClick.owner);
            EXPECT_EQ(std::vector<int>(byIndex.boxesWon, byIndex.boxesWon + 3),
                      std::vector<int>(byClick.boxesWon, byClick.boxesWon + 3));
            const BoardSnapshot one(clicked.board), two(given.board);
            EXPECT_TRUE(one.SameGame(two)) << side;
            EXPECT_EQ(one.picture, two.picture) << side;
            EXPECT_EQ(given.board.GetHoverLine(), selected) << "the selection stays";
        }
        const BoardSnapshot before(given.board);
        given.owner.invalidations.clear();
        for (const int line : {-1, given.board.GetLineCount(), SideIndex(given.board, kSideBottom, 0, 1), SideIndex(given.board, kSideTop, 0, 0)}) {
            EXPECT_FALSE(given.board.ClaimLine(line).Claimed()) << line;
            EXPECT_TRUE(BoardSnapshot(given.board) == before) << line;
        }
        EXPECT_TRUE(given.owner.invalidations.empty());
    }
}

// Plays random games to the end and checks the rules' invariants after every press.
TEST(RandomPlay, KeepsEveryInvariantToTheEnd)
{
    enum Mode { kOn, kOff, kToggled };
    std::mt19937 random(20261215);
    // What the games went through: the longest AutoScore chain of one press, and the
    // presses that won a box with AutoScore off and kept the turn.
    int longestChain = 0, keptTurns = 0;
    for (int round = 0; round < 3000; ++round) {
        const int columns = 2 + static_cast<int>(random() % 11), rows = 2 + static_cast<int>(random() % 8);
        const Mode mode = static_cast<Mode>(round % 3);
        PaintedBoard fixture(columns, rows, 1 + static_cast<int>(random() % 2));
        CBoard& board = fixture.board;
        board.SetAutoScore(mode != kOff);
        CGameHistory history;
        int lastOne = 0, lastTwo = 0;
        for (;;) {
            const std::vector<int> free = FreeLines(board);
            if (free.empty())
                break;
            if (mode == kToggled && random() % 4 == 0)
                board.SetAutoScore(!board.GetAutoScore());
            const int pressed = free[random() % free.size()];
            ASSERT_FALSE(mode == kOn && free.size() == 1) << "a press met the last line with AutoScore on throughout";
            const BoardLine& line = board.GetLine(pressed);
            const CPoint middle = LineMiddle(board, pressed);
            board.HoverAt(middle.x, middle.y);
            ASSERT_EQ(board.GetHoverLine(), pressed);
            const int mover = board.GetCurrentPlayer();
            board.ClaimHovered();
            ASSERT_GT(line.owner, 0);
            ASSERT_EQ(CheckInvariants(board), "");
            int one = 0, two = 0;
            board.GetScores(one, two);
            const int won = one + two - lastOne - lastTwo;
            if (board.GetAutoScore())
                longestChain = std::max(longestChain, won);
            else if (won > 0 && board.GetCurrentPlayer() == mover)
                ++keptTurns;
            ASSERT_EQ(history.Check(board), "");
            lastOne = one;
            lastTwo = two;
            ASSERT_TRUE(board.GetCurrentPlayer() == 1 || board.GetCurrentPlayer() == 2);
        }
        ASSERT_EQ(lastOne + lastTwo, columns * rows);
    }
    EXPECT_GE(longestChain, 10) << "AutoScore chains ran through many boxes at once";
    EXPECT_GT(keptTurns, 1000) << "winning a box with AutoScore off kept the turn";
}

} // namespace
