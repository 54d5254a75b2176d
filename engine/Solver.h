// The exact value of a position with few free lines, and a move that keeps it: the
// mover's boxes from here on less the opponent's, both playing their best.
#pragma once

#include "engine/Position.h"

#include <atomic>
#include <cstdint>
#include <vector>

class CSolver {
public:
    // Positions with at most this many free lines are searched to the end.
    static constexpr int kMaxFreeLines = 24;

    // Positions looked at before a search gives up (about a third of a second here): past
    // them, as once `stop` (if given) turns true, the search ends within a few thousand
    // positions and its answers mean nothing: BestLines returns none, Finished() false.
    static constexpr uint32_t kMostVisits = 4'000'000;
    explicit CSolver(const CPosition& position, const std::atomic<bool>* stop = nullptr);
    bool CanSolve() const { return m_nLines <= kMaxFreeLines; }
    int FreeLineCount() const { return m_nLines; }
    bool Finished() const { return !m_bStopped; }
    // The value with best play; 0 when nothing is free. Only when CanSolve().
    int Value();
    // Every free line that keeps the best value, in line order; none when nothing is free
    // or the search was stopped.
    std::vector<int> BestLines();
    // The value after the mover plays a given free line (its result included), for tests.
    int ValueAfter(int line);
    // Of the given free lines, those worth most against an opponent who from then on takes
    // every box it is offered and otherwise plays its best: the commonest mistake, as it
    // never hands back the last two boxes of a chain to keep control. All of them with
    // AutoScore (where every box is taken anyway) or once the search runs out of visits.
    std::vector<int> BestAgainstTaker(const std::vector<int>& lines);

private:
    struct Step {
        uint32_t mask;
        int gain; // the mover's boxes less the opponent's, by this move
        bool again;
    };
    Step Move(uint32_t mask, int local) const;
    // The mover's value of a set; against the taker (m_bAgainstTaker) `taker` says whether
    // the taker is the mover.
    int Search(uint32_t mask, int alpha, int beta, bool taker = false);
    int SidesOf(int box, uint32_t mask) const;
    // Looks at the stop flag now and then; true once the search is to end.
    bool Stopped();

    int m_nLines = 0;                 // free lines, numbered locally 0..n-1
    std::vector<int> m_lines;         // local -> the position's line
    std::vector<int> m_lineBoxes;     // two local boxes a line, -1 for none
    std::vector<int> m_boxSides;      // claimed sides of each local box before the search
    std::vector<uint32_t> m_boxLines; // the free lines of each local box
    Rules m_rules;
    uint32_t m_full = 0;
    // A value a set of claimed lines: 0 unknown, else bound and value. Against the taker,
    // two a set (whether the taker moves), in the same memory.
    std::vector<uint16_t> m_table;
    bool m_bAgainstTaker = false;
    const std::atomic<bool>* m_pStop;
    uint32_t m_nVisits = 0;
    bool m_bStopped = false;
};
