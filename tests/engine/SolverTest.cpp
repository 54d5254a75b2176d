// The exact search against a plain table of every position a game can reach on small
// boards: the values of all claimed sets, worked out once from the start with no bounds
// and nothing cut off, so a result stored under the wrong bound shows as a wrong value.
#include "engine/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kUnknown = -128;

// The mover's boxes from here on less the opponent's, both playing best, for every set of
// claimed free lines reachable from a start position: keyed by that set over the start's
// free lines. The value does not depend on who is to move.
class CPlainTable {
public:
    explicit CPlainTable(const CPosition& start)
        : m_lines(start.FreeLines()), m_values(size_t{1} << m_lines.size(), kUnknown)
    {
        Value(start);
    }

    int Value(const CPosition& position)
    {
        int& known = m_values[Key(position)];
        if (known != kUnknown)
            return known;
        int best = position.FreeLines().empty() ? 0 : -1000;
        for (const int line : position.FreeLines()) {
            CPosition next = position;
            const MoveResult result = next.Play(line);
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
        return key;
    }

    std::vector<int> m_lines;
    std::vector<int> m_values;
};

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
