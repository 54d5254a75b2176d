// The engine's copy of a game plays by the board's rules: random games on both, with
// either rule set and with AutoScore switched on while boxes have three sides, end every
// move with the same scores and the same player to move.
#include "app/BoardPosition.h"
#include "engine/Position.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <random>

// Both sides get the same line each turn, and the boxes won, the next player and the number of
// free lines are compared after it, so a difference shows at the move that caused it. The fixed
// seed replays the same games on each run.
TEST(EnginePosition, PlaysAsTheBoardDoes)
{
    std::mt19937 random(31);
    for (int game = 0; game < 300; ++game) {
        const int columns = 2 + static_cast<int>(random() % 6), rows = 2 + static_cast<int>(random() % 5);
        PaintedBoard fixture(columns, rows, 1 + static_cast<int>(random() % 2));
        CBoard& board = fixture.board;
        // Every third game gets -1 and has AutoScore on from the start. The others switch at move
        // 0 to 19, and a game that runs out of free lines before then stays with the standard
        // rules to its end.
        const int switchAt = game % 3 == 0 ? -1 : static_cast<int>(random() % 20); // AutoScore off until then
        board.SetAutoScore(switchAt < 0);
        CPosition position = PositionOf(board);
        int scores[3] = {0, 0, 0};
        for (int move = 0;; ++move) {
            if (move == switchAt) {
                board.SetAutoScore(true);
                position = PositionOf(board); // the engine is handed the game as it stands
            }
            const std::vector<int> free = FreeLines(board);
            if (free.empty())
                break;
            const int line = free[random() % free.size()];
            // Taken before Play, which may pass the turn: the scores and the movesAgain check
            // below need the player who made this move.
            const int mover = position.Mover();
            ASSERT_EQ(mover, board.GetCurrentPlayer());
            const MoveResult result = position.Play(EngineLine(board, position, line));
            const ClaimResult claim = board.ClaimLine(line);
            ASSERT_TRUE(claim.Claimed());
            scores[mover] += result.moverWon;
            // 3 - mover is the other player, 1 for 2 and 2 for 1, so scores[0] stays unused.
            scores[3 - mover] += result.opponentWon;
            ASSERT_EQ(claim.boxesWon[mover], result.moverWon) << "game " << game << " move " << move;
            ASSERT_EQ(claim.boxesWon[3 - mover], result.opponentWon) << "game " << game << " move " << move;
            ASSERT_EQ(position.Mover(), board.GetCurrentPlayer()) << "game " << game << " move " << move;
            ASSERT_EQ(result.movesAgain, board.GetCurrentPlayer() == mover);
            ASSERT_EQ(position.FreeLines().size(), FreeLines(board).size());
        }
        int one = 0, two = 0;
        board.GetScores(one, two);
        // Totals are compared only where AutoScore was on from the first move; the switched games
        // rest on the checks after each move.
        if (switchAt < 0) {
            EXPECT_EQ(scores[1], one);
            EXPECT_EQ(scores[2], two);
        }
    }
}

TEST(EnginePosition, LinesByTheirDots)
{
    const CPosition position(3, 2, Rules::AutoScore, 1);
    // 3 x 2 boxes have 4 x 3 dots: 3 rows of 3 horizontal lines and 2 rows of 4 vertical ones, 17
    // in all.
    EXPECT_EQ(position.LineCount(), 3 * 3 + 2 * 4);
    for (int line = 0; line < position.LineCount(); ++line) {
        int x1, y1, x2, y2;
        position.LineDots(line, x1, y1, x2, y2);
        EXPECT_EQ(position.LineBetween(x1, y1, x2, y2), line);
        EXPECT_EQ(position.LineBetween(x2, y2, x1, y1), line) << "either way round";
        // A new position has its border claimed and every inner line free.
        EXPECT_EQ(position.IsClaimed(line), position.IsBorder(line));
    }
    EXPECT_EQ(LineText(position, position.LineBetween(1, 1, 2, 1)), "1,1-2,1");
    // No line joins these: a diagonal, dots two apart, and ends outside x 0 to 3 or y 0 to 2.
    for (const auto& [x1, y1, x2, y2] : {std::tuple{0, 0, 1, 1}, {0, 0, 2, 0}, {-1, 0, 0, 0}, {3, 2, 4, 2}, {0, 2, 0, 3}})
        EXPECT_EQ(position.LineBetween(x1, y1, x2, y2), -1);
}
