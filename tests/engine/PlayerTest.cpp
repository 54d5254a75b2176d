// The computer player: Hard's moves against a plain exhaustive solver written here, the
// levels' promises on random positions of every size, and the levels in matches.
#include "engine/Match.h"
#include "engine/Player.h"
#include "engine/Solver.h"
#include "tests/support/Rivals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>

namespace {

// The mover's boxes from here on less the opponent's, both playing best: every order of
// every free line, nothing remembered.
int PlainValue(const CPosition& position)
{
    const std::vector<int> free = position.FreeLines();
    if (free.empty())
        return 0;
    int best = -1000;
    for (const int line : free) {
        CPosition next = position;
        const MoveResult result = next.Play(line);
        const int gain = result.moverWon - result.opponentWon;
        best = std::max(best, gain + (result.movesAgain ? PlainValue(next) : -PlainValue(next)));
    }
    return best;
}

// A random position: `free` inner lines left, the others claimed one by one by the rules,
// and now and then (AutoScore) set up with boxes of three sides left from the other rules.
CPosition RandomPosition(int columns, int rows, Rules rules, int free, std::mt19937& random)
{
    const bool leftOver = rules == Rules::AutoScore && random() % 3 == 0;
    CPosition position(columns, rows, leftOver ? Rules::Standard : rules, 1 + static_cast<int>(random() % 2));
    for (std::vector<int> lines = position.FreeLines(); static_cast<int>(lines.size()) > free; lines = position.FreeLines())
        position.Play(lines[random() % lines.size()]);
    if (!leftOver)
        return position;
    CPosition switched(columns, rows, Rules::AutoScore, position.Mover());
    for (int line = 0; line < position.LineCount(); ++line)
        if (position.IsClaimed(line))
            switched.SetClaimed(line);
    return switched;
}

// Whether a line gives nothing to the opponent: under AutoScore no box goes to them; by
// the standard rules no box is left with three sides for them to take.
bool GivesNothing(const CPosition& position, int line)
{
    CPosition next = position;
    const MoveResult result = next.Play(line);
    if (result.opponentWon > 0)
        return false;
    if (position.GetRules() == Rules::AutoScore || result.movesAgain)
        return true;
    for (int box = 0; box < next.BoxCount(); ++box)
        if (next.ClaimedSides(box) == 3)
            return false;
    return true;
}

// Whether a line neither wins a box nor leaves a box with three sides that was not so before.
bool HandsOverNothingNew(const CPosition& position, int line)
{
    const auto threeSided = [](const CPosition& p) {
        int count = 0;
        for (int box = 0; box < p.BoxCount(); ++box)
            count += p.ClaimedSides(box) == 3 ? 1 : 0;
        return count;
    };
    CPosition next = position;
    const MoveResult result = next.Play(line);
    return result.moverWon == 0 && result.opponentWon == 0 && threeSided(next) <= threeSided(position);
}

} // namespace

// Every move Hard picks keeps the best outcome the position allows, and the solver's value
// of every move is the plain one.
TEST(EngineHard, PlaysPerfectlyOnSmallPositions)
{
    std::mt19937 random(5);
    for (int round = 0; round < 160; ++round) {
        const Rules rules = round % 2 == 0 ? Rules::AutoScore : Rules::Standard;
        const int columns = 2 + static_cast<int>(random() % 3), rows = 2 + static_cast<int>(random() % 2);
        const CPosition position = RandomPosition(columns, rows, rules, 1 + static_cast<int>(random() % 8), random);
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows) + (rules == Rules::AutoScore ? " autoscore" : " standard"));
        const int plain = PlainValue(position);
        CSolver solver(position);
        ASSERT_TRUE(solver.CanSolve());
        EXPECT_EQ(solver.Value(), plain);
        for (const int line : position.FreeLines()) {
            CPosition next = position;
            const MoveResult result = next.Play(line);
            const int after = result.moverWon - result.opponentWon + (result.movesAgain ? PlainValue(next) : -PlainValue(next));
            EXPECT_EQ(solver.ValueAfter(line), after) << LineText(position, line);
        }
        const int chosen = ChooseLine(position, Level::Hard, static_cast<uint64_t>(round));
        EXPECT_EQ(CSolver(position).ValueAfter(chosen), plain) << "Hard's move keeps the best outcome";
    }
}

// Every level returns a free inner line at every size, Medium never gives a box away while
// a line gives nothing, and takes what it is offered; the same seed gives the same line.
TEST(EngineLevels, FreeInnerLinesAndMediumsPromises)
{
    std::mt19937 random(9);
    const int sizes[][2] = {{2, 2}, {3, 5}, {7, 4}, {12, 12}, {30, 2}, {2, 40}};
    for (const auto& size : sizes) {
        for (const Rules rules : {Rules::AutoScore, Rules::Standard}) {
            const int lines = CPosition(size[0], size[1], rules, 1).FreeLines().size();
            SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]) + (rules == Rules::AutoScore ? " autoscore" : " standard"));
            for (int round = 0; round < 12; ++round) {
                const CPosition position = RandomPosition(size[0], size[1], rules, 1 + static_cast<int>(random() % lines), random);
                if (position.FreeLines().empty())
                    continue; // a chain claimed the last lines
                for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
                    if (level == Level::Hard && round % 4 != 0)
                        continue; // it searches within its budget: a few positions a size are enough here
                    const int line = ChooseLine(position, level, 77);
                    ASSERT_GE(line, 0);
                    ASSERT_FALSE(position.IsClaimed(line));
                    ASSERT_FALSE(position.IsBorder(line));
                    EXPECT_EQ(ChooseLine(position, level, 77), line) << "the same seed, the same line";
                }
                const int medium = ChooseLine(position, Level::Medium, static_cast<uint64_t>(round));
                bool anySafe = false, anyTake = false;
                for (const int line : position.FreeLines()) {
                    anySafe = anySafe || GivesNothing(position, line);
                    CPosition next = position;
                    anyTake = anyTake || (rules == Rules::Standard && next.Play(line).moverWon > 0);
                }
                if (anySafe) {
                    EXPECT_TRUE(GivesNothing(position, medium)) << "Medium gave a box away while a line gave nothing";
                }
                if (anyTake) {
                    CPosition next = position;
                    EXPECT_GT(next.Play(medium).moverWon, 0) << "Medium takes what it is offered";
                }
            }
        }
    }
    CPosition full(2, 2, Rules::Standard, 1);
    for (const int line : full.FreeLines())
        full.Play(line);
    EXPECT_EQ(ChooseLine(full, Level::Easy, 1), -1) << "nothing free";
}

// The levels in order, in matches with fixed seeds on 5 x 5 boxes, both rule sets, each
// side starting half the games: Easy beats a player of any line, Medium beats Easy and
// any line almost always, and Hard beats Medium.
TEST(EngineLevels, MatchesShowTheirOrder)
{
    const Contestant any{true, Level::Easy}, easy{false, Level::Easy}, medium{false, Level::Medium}, hard{false, Level::Hard};
    const auto share = [](Contestant one, Contestant other, int games) {
        int wins = 0, decided = 0;
        for (int game = 0; game < games; ++game) {
            const Rules rules = game % 4 < 2 ? Rules::AutoScore : Rules::Standard;
            const bool first = game % 2 == 0;
            const GameScore score = first ? PlayGame(5, 5, rules, one, other, static_cast<uint64_t>(game))
                                          : PlayGame(5, 5, rules, other, one, static_cast<uint64_t>(game));
            const int mine = first ? score.first : score.second, theirs = first ? score.second : score.first;
            wins += mine > theirs ? 1 : 0;
            decided += mine != theirs ? 1 : 0;
        }
        return decided > 0 ? static_cast<double>(wins) / decided : 0.0;
    };
    EXPECT_GE(share(easy, any, 40), 0.7);
    EXPECT_GE(share(medium, easy, 40), 0.75);
    EXPECT_GE(share(medium, any, 40), 0.9);
    EXPECT_GE(share(hard, medium, 8), 0.75);
}

// Hard against players it does not model, on 5 x 5 boxes with fixed seeds, each side
// starting half the games, both rule sets: it beats the careful player and the expert in
// at least three games of four not drawn, and the expert beats the careful player in at
// least three of four of twenty games not drawn, under each rule set.
TEST(EngineHard, BeatsPlayersItDoesNotModel)
{
    const auto share = [](Rival one, Rival other, Rules rules, int games) {
        int wins = 0, decided = 0;
        for (int game = 0; game < games; ++game) {
            const uint64_t seed = static_cast<uint64_t>(game / 2) * 7919 + 5;
            const int net = game % 2 == 0 ? PlayRivals(5, 5, rules, one, other, seed) : -PlayRivals(5, 5, rules, other, one, seed);
            wins += net > 0 ? 1 : 0;
            decided += net != 0 ? 1 : 0;
        }
        return decided > 0 ? static_cast<double>(wins) / decided : 0.0;
    };
    for (const Rules rules : {Rules::AutoScore, Rules::Standard}) {
        SCOPED_TRACE(rules == Rules::AutoScore ? "autoscore" : "standard");
        EXPECT_GE(share(Rival::Hard, Rival::Careful, rules, 4), 0.75);
        EXPECT_GE(share(Rival::Hard, Rival::Expert, rules, 4), 0.75);
        EXPECT_GE(share(Rival::Expert, Rival::Careful, rules, 20), 0.75);
    }
}

// The fight on 8 x 8 boxes, where the search cannot see the end of the safe lines and
// steers by who must open the first chain, against the careful player (fixed seeds, each
// side starting half the games): Hard wins every game under both rule sets, and by the
// standard rules, where the count of safe lines decides who keeps control of the long
// chains, by at least 190 boxes over six games (232 today). A fight that counts that parity
// for the wrong player (136 boxes), weighs the largest chains as sacrifices instead of the
// smallest (a game lost with AutoScore) or hands no two boxes back to keep control (two
// games lost) falls short.
TEST(EngineHard, WinsTheChainFightOnEightByEight)
{
    const struct {
        Rules rules;
        int games;
        int leastMargin;
    } rows[] = {{Rules::AutoScore, 12, 1}, {Rules::Standard, 6, 190}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rules == Rules::AutoScore ? "autoscore" : "standard");
        int margin = 0;
        for (int game = 0; game < row.games; ++game) {
            const uint64_t seed = 100 + static_cast<uint64_t>(game);
            const int net = game % 2 == 0 ? PlayRivals(8, 8, row.rules, Rival::Hard, Rival::Careful, seed)
                                          : -PlayRivals(8, 8, row.rules, Rival::Careful, Rival::Hard, seed);
            EXPECT_GT(net, 0) << "game " << game << (game % 2 == 0 ? ", Hard first" : ", the careful player first");
            margin += net;
        }
        EXPECT_GE(margin, row.leastMargin);
    }
}

// Every inner line claimed but `free` scattered at random, set up without the rules: many
// boxes are left with three sides, and no line is safe.
CPosition Scattered(int n, Rules rules, int free, std::mt19937& random)
{
    CPosition position(n, n, rules, 1);
    std::vector<int> lines = position.FreeLines();
    std::shuffle(lines.begin(), lines.end(), random);
    for (size_t k = static_cast<size_t>(free); k < lines.size(); ++k)
        position.SetClaimed(lines[k]);
    return position;
}

// Every level answers every position that has a free line with a free line, whatever its
// boxes of three sides: scattered positions of 8 x 8 and 1000 x 1000, both rule sets, with
// AutoScore the boxes left by the other rules (the window's Apply makes such a game).
TEST(EngineLevels, AnswerEveryPositionThatHasAFreeLine)
{
    std::mt19937 random(47);
    for (const int n : {8, 1000})
        for (const Rules rules : {Rules::AutoScore, Rules::Standard})
            for (const int free : {1, 5, 26, 40}) {
                const CPosition position = Scattered(n, rules, free, random);
                for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
                    SCOPED_TRACE(std::to_string(n) + (rules == Rules::AutoScore ? " autoscore, " : " standard, ") +
                                 std::to_string(free) + " free, level " + std::to_string(static_cast<int>(level)));
                    const int line = ChooseLine(position, level, 3);
                    ASSERT_GE(line, 0);
                    ASSERT_LT(line, position.LineCount());
                    EXPECT_FALSE(position.IsClaimed(line));
                }
            }
}

// With AutoScore, boxes of three sides left from the other rules go to the opponent at the
// next move, whatever it is: Hard's line keeps the exact value of such positions, where it
// moves in what is left after them and where it leaves that to the opponent (4 x 4 and 5 x 5
// with 12 to 24 free lines).
TEST(EngineHard, KeepsTheValueWhereBoxesOfThreeSidesAreLeftOver)
{
    std::mt19937 random(48);
    int handedOver = 0;
    for (int round = 0; round < 60; ++round) {
        const int n = 4 + round % 2;
        const CPosition position = Scattered(n, Rules::AutoScore, 12 + static_cast<int>(random() % 13), random);
        SCOPED_TRACE(std::to_string(round));
        CSolver solver(position);
        const int line = ChooseLine(position, Level::Hard, 3);
        EXPECT_EQ(solver.ValueAfter(line), solver.Value());
        int boxes[2];
        bool threeSided = false;
        for (int k = 0, count = position.BoxesOfLine(line, boxes); k < count; ++k)
            threeSided = threeSided || position.ClaimedSides(boxes[k]) == 3;
        handedOver += threeSided ? 1 : 0;
    }
    EXPECT_GE(handedOver, 3) << "positions where a side of a box of three sides is the line";
}

// A choice told to stop gives no answer to take: the search of the last 24 lines and the
// look at every line of the largest board return none once the flag is up, and the same
// position unstopped gets its line.
TEST(EngineHard, StopsWhenTold)
{
    std::mt19937 random(7);
    const CPosition position = RandomPosition(5, 5, Rules::Standard, CSolver::kMaxFreeLines, random);
    std::atomic<bool> stop{true};
    EXPECT_EQ(ChooseLine(position, Level::Hard, 1, &stop), -1) << "stopped before it began";
    CSolver stopped(position, &stop);
    EXPECT_TRUE(stopped.BestLines().empty());
    const CPosition largest(1000, 1000, Rules::AutoScore, 1);
    EXPECT_EQ(ChooseLine(largest, Level::Medium, 1, &stop), -1) << "nor does a level's look at every line";
    stop = false;
    EXPECT_NE(ChooseLine(position, Level::Hard, 1, &stop), -1) << "and answers when not stopped";
}

// Easy's two promises, measured over many seeds on positions of a half-played game: where
// a box is offered (standard rules) it takes one every other time, or when its random line
// happens to take; where no box is offered it plays a line that gives nothing six times in
// ten, or when its random line happens to give nothing.
TEST(EngineEasy, TakesEveryOtherTimeAndGivesNothingSixTimesInTen)
{
    constexpr int kSeeds = 4000;
    std::mt19937 random(3);
    int takingPositions = 0, quietPositions = 0;
    for (int round = 0; round < 400 && (takingPositions < 3 || quietPositions < 3); ++round) {
        const CPosition position = RandomPosition(6, 6, Rules::Standard, 20 + static_cast<int>(random() % 35), random);
        const std::vector<int> free = position.FreeLines();
        int takes = 0, safe = 0;
        for (const int line : free) {
            CPosition next = position;
            takes += next.Play(line).moverWon > 0 ? 1 : 0;
            safe += HandsOverNothingNew(position, line) ? 1 : 0;
        }
        const double share = static_cast<double>(takes > 0 ? takes : safe) / static_cast<double>(free.size());
        if (takes > 0 ? takingPositions >= 3 : (quietPositions >= 3 || safe == 0))
            continue;
        // A take (or a safe line) on purpose, else any line, which may happen to be one;
        // where a box is offered, the line that does neither is played six times in ten.
        const double expected = takes > 0 ? 0.5 + 0.5 * (safe > 0 ? 0.4 : 1.0) * share : 0.6 + 0.4 * share;
        int hits = 0;
        for (uint64_t seed = 0; seed < kSeeds; ++seed) {
            const int line = ChooseLine(position, Level::Easy, seed);
            CPosition next = position;
            hits += (takes > 0 ? next.Play(line).moverWon > 0 : GivesNothing(position, line)) ? 1 : 0;
        }
        SCOPED_TRACE((takes > 0 ? "a box offered, " : "none offered, ") + std::to_string(free.size()) + " free lines");
        EXPECT_NEAR(static_cast<double>(hits) / kSeeds, expected, 0.035);
        (takes > 0 ? takingPositions : quietPositions) += 1;
    }
    EXPECT_EQ(takingPositions, 3);
    EXPECT_EQ(quietPositions, 3);
}
