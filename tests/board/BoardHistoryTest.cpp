// Taking claims back and claiming them again: the game and its picture are exactly those
// before (or after) the claims, whatever the rules did, and AutoScore switched between
// claims changes nothing of what a claim did.
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// What taking back must restore: the game and the back buffer's picture, pixel for pixel.
struct GameAndPicture {
    explicit GameAndPicture(const CBoard& board) : snapshot(board) {}
    bool operator==(const GameAndPicture& other) const
    {
        return snapshot.SameGame(other.snapshot) && snapshot.picture == other.snapshot.picture;
    }
    BoardSnapshot snapshot;
};

} // namespace

// Random games with AutoScore on, off or switched at random between claims: now and then
// a few claims are taken back, and as many claimed again or a new claim made instead.
TEST(History, TakeBackAndRedoRestoreTheGameExactly)
{
    std::mt19937 random(49);
    int takenBack = 0, redone = 0, chains = 0;
    for (int round = 0; round < 60; ++round) {
        PaintedBoard fixture(2 + static_cast<int>(random() % 6), 2 + static_cast<int>(random() % 5), 1 + static_cast<int>(random() % 2));
        CBoard& board = fixture.board;
        const int mode = round % 3; // AutoScore on, off, switched at random
        board.SetAutoScore(mode != 1);
        std::vector<GameAndPicture> before; // before each claim of the game
        for (std::vector<int> free = FreeLines(board); !free.empty(); free = FreeLines(board)) {
            if (mode == 2 && random() % 3 == 0)
                board.SetAutoScore(!board.GetAutoScore());
            if (!before.empty() && random() % 4 == 0) {
                const int count = 1 + static_cast<int>(random() % std::min<size_t>(3, before.size()));
                const GameAndPicture after(board);
                const bool autoScore = board.GetAutoScore();
                int boxes = 0;
                for (int k = 0; k < count; ++k) {
                    const ClaimResult undone = board.TakeBack();
                    ASSERT_TRUE(undone.Claimed());
                    boxes += undone.boxesWon[1] + undone.boxesWon[2];
                }
                chains += boxes > 1 ? 1 : 0;
                ASSERT_TRUE(GameAndPicture(board) == before[before.size() - static_cast<size_t>(count)]) << "round " << round;
                ASSERT_EQ(board.GetAutoScore(), autoScore) << "the rules in force stay";
                ASSERT_EQ(board.GetTakenBackCount(), count);
                ++takenBack;
                if (random() % 2 == 0) {
                    for (int k = 0; k < count; ++k)
                        ASSERT_TRUE(board.Redo().Claimed());
                    ASSERT_TRUE(GameAndPicture(board) == after) << "round " << round << ": claimed again as first";
                    ASSERT_EQ(board.GetAutoScore(), autoScore);
                    ++redone;
                    continue;
                }
                before.erase(before.end() - count, before.end());
                free = FreeLines(board);
            }
            before.emplace_back(board);
            ASSERT_TRUE(board.ClaimLine(free[random() % free.size()]).Claimed());
            ASSERT_EQ(board.GetTakenBackCount(), 0) << "a new claim ends what could be claimed again";
            ASSERT_FALSE(board.Redo().Claimed());
            ASSERT_EQ(CheckInvariants(board), "");
        }
        // Back to the first claim of the game, and no further.
        while (board.GetClaimCount() > 0)
            ASSERT_TRUE(board.TakeBack().Claimed());
        ASSERT_TRUE(GameAndPicture(board) == before.front());
        ASSERT_FALSE(board.TakeBack().Claimed());
        ASSERT_TRUE(GameAndPicture(board) == before.front());
    }
    EXPECT_GE(takenBack, 200);
    EXPECT_GE(redone, 80);
    EXPECT_GE(chains, 30) << "take backs of claims that won several boxes";
}

// A claim made with AutoScore on, taken back, and claimed again after AutoScore was
// switched off, completes the chain as it did; a new game forgets the claims of the old.
TEST(History, RedoKeepsTheRuleOfTheClaimAndANewGameForgets)
{
    PaintedBoard fixture(2, 2);
    CBoard& board = fixture.board;
    board.SetAutoScore(true);
    // Any inner line of 2 x 2 boxes leaves a box with three sides, and AutoScore's chain
    // runs round the ring of four for blue.
    const ClaimResult first = board.ClaimLine(SideIndex(board, kSideRight, 0, 0));
    ASSERT_EQ(first.boxesWon[2], 4) << "AutoScore gave blue the ring";
    const BoardSnapshot after(board);
    ASSERT_TRUE(board.TakeBack().Claimed());
    board.SetAutoScore(false);
    const ClaimResult again = board.Redo();
    EXPECT_EQ(again.boxesWon[2], 4);
    EXPECT_TRUE(BoardSnapshot(board).SameGame(after));
    EXPECT_FALSE(board.GetAutoScore());
    ASSERT_TRUE(board.NewGame(2, 2, 1));
    EXPECT_EQ(board.GetClaimCount(), 0);
    EXPECT_FALSE(board.TakeBack().Claimed());
}
