// The exact search against a plain table of every position a game can reach on small
// boards: the values of all claimed sets, worked out once from the start with no bounds
// and nothing cut off, so a result stored under the wrong bound shows as a wrong value.
#include "engine/Player.h"
#include "engine/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kUnknown = -128;

// The mover's boxes from here on less the opponent's, both playing best, for every set of
// claimed free lines reachable from a start position: keyed by that set over the start's
// free lines and whether the mover is the taker. A taker (a player; 0 for none) takes
// every box it is offered by the standard rules and otherwise plays its best; without one
// the value does not depend on who is to move.
class CPlainTable {
public:
    explicit CPlainTable(const CPosition& start, int taker = 0)
        : m_lines(start.FreeLines()), m_values(size_t{2} << m_lines.size(), kUnknown), m_nTaker(taker)
    {
        Value(start);
    }

    int Value(const CPosition& position)
    {
        int& known = m_values[Key(position)];
        if (known != kUnknown)
            return known;
        const bool taker = position.Mover() == m_nTaker && position.GetRules() == Rules::Standard;
        const std::vector<int> free = position.FreeLines();
        const bool offered = taker && std::any_of(free.begin(), free.end(), [&](int line) {
            CPosition next = position;
            return next.Play(line).moverWon > 0;
        });
        int best = free.empty() ? 0 : -1000;
        for (const int line : free) {
            CPosition next = position;
            const MoveResult result = next.Play(line);
            if (offered && result.moverWon == 0)
                continue;
            const int rest = Value(next);
            best = std::max(best, result.moverWon - result.opponentWon + (result.movesAgain ? rest : -rest));
        }
        return known = best;
    }

    // What the mover ends with after playing a line, its result included.
    int ValueAfter(const CPosition& position, int line)
    {
        CPosition next = position;
        const MoveResult result = next.Play(line);
        const int rest = Value(next);
        return result.moverWon - result.opponentWon + (result.movesAgain ? rest : -rest);
    }

private:
    size_t Key(const CPosition& position) const
    {
        size_t key = 0;
        for (size_t k = 0; k < m_lines.size(); ++k)
            key |= position.IsClaimed(m_lines[k]) ? size_t{1} << k : 0;
        return key | (position.Mover() == m_nTaker ? size_t{1} << m_lines.size() : 0);
    }

    std::vector<int> m_lines;
    std::vector<int> m_values;
    int m_nTaker;
};

// A position of the fight on n x m boxes: safe lines claimed at random until `keep` are left.
CPosition FightWithSafeLinesLeft(int columns, int rows, size_t keep, std::mt19937& random)
{
    CPosition position(columns, rows, Rules::Standard, 1 + static_cast<int>(random() % 2));
    for (;;) {
        std::vector<int> safe;
        for (const int line : position.FreeLines())
            if (position.IsSafe(line))
                safe.push_back(line);
        if (safe.size() <= keep)
            return position;
        position.SetClaimed(safe[random() % safe.size()]);
    }
}

} // namespace

// Positions of every depth on boards of 10 to 17 inner lines, both rule sets: the value,
// the value after every free line and the set of best lines are the plain table's.
TEST(Solver, AgreesWithAPlainTableOfEveryReachablePosition)
{
    const struct {
        int columns, rows;
    } boards[] = {{2, 4}, {3, 3}, {3, 4}, {4, 3}};
    std::mt19937 random(11);
    for (const auto& board : boards) {
        for (const Rules rules : {Rules::AutoScore, Rules::Standard}) {
            SCOPED_TRACE(std::to_string(board.columns) + " x " + std::to_string(board.rows) +
                         (rules == Rules::AutoScore ? " autoscore" : " standard"));
            const CPosition start(board.columns, board.rows, rules, 1);
            CPlainTable plain(start);
            for (int round = 0; round < 40; ++round) {
                CPosition position = start;
                const int claims = static_cast<int>(random() % start.FreeLines().size());
                for (int k = 0; k < claims && !position.FreeLines().empty(); ++k) {
                    const std::vector<int> free = position.FreeLines();
                    position.Play(free[random() % free.size()]);
                }
                if (position.FreeLines().empty())
                    continue;
                CSolver solver(position);
                ASSERT_TRUE(solver.CanSolve());
                // The lines are asked in turn on one table, each with a window of its own.
                std::vector<int> best;
                const int value = plain.Value(position);
                for (const int line : position.FreeLines()) {
                    const int after = plain.ValueAfter(position, line);
                    EXPECT_EQ(solver.ValueAfter(line), after) << LineText(position, line);
                    if (after == value)
                        best.push_back(line);
                }
                EXPECT_EQ(solver.Value(), value);
                EXPECT_EQ(CSolver(position).BestLines(), best);
            }
        }
    }
}

// By the standard rules, of the lines that keep the best outcome those worth most against an
// opponent who takes every box offered are the plain table's, the solver's values with best
// play stand after it, and Hard plays one of them.
// Long chains make the difference, so the positions are of the fight on long thin boards.
TEST(Solver, OfTheBestLinesFindsThoseWorthMostAgainstATaker)
{
    std::mt19937 random(29);
    int narrowed = 0; // positions where some best line is worth less against the taker
    for (int round = 0; round < 240; ++round) {
        const bool wide = round % 2 == 0;
        const CPosition position = FightWithSafeLinesLeft(wide ? 6 : 2, wide ? 2 : 6, 4 + random() % 2, random);
        SCOPED_TRACE(std::string(wide ? "6 x 2" : "2 x 6") + ", round " + std::to_string(round));
        CPlainTable plain(position), againstTaker(position, 3 - position.Mover());
        std::vector<int> best, worthMost;
        int most = -1000;
        for (const int line : position.FreeLines()) {
            if (plain.ValueAfter(position, line) != plain.Value(position))
                continue;
            best.push_back(line);
            const int value = againstTaker.ValueAfter(position, line);
            if (value > most)
                worthMost.clear();
            if (value >= most) {
                most = value;
                worthMost.push_back(line);
            }
        }
        narrowed += worthMost.size() < best.size() ? 1 : 0;
        CSolver solver(position);
        EXPECT_EQ(solver.BestAgainstTaker(solver.BestLines()), worthMost);
        EXPECT_EQ(solver.Value(), plain.Value(position)) << "the values with best play after the weighing";
        const int hard = ChooseLine(position, Level::Hard, static_cast<uint64_t>(round));
        EXPECT_TRUE(std::find(worthMost.begin(), worthMost.end(), hard) != worthMost.end()) << LineText(position, hard);
    }
    EXPECT_GE(narrowed, 10) << "the positions must show the choice: " << narrowed;
}
