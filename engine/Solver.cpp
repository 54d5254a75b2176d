// Alpha-beta search over the sets of claimed free lines, with a table of what each set
// was found to be worth. Only the boxes beside a free line take part; the value of a set
// does not depend on who is to move, only that someone is.
#include "engine/Solver.h"

#include <algorithm>
#include <bit>

namespace {

// Beyond any value a search can return: a free line has at most two boxes, so even 31 lines keep a
// value within 62 either way, which also fits the low byte once 128 is added.
constexpr int kInfinity = 1000;
// A table entry: the value plus 128 in the low byte, its kind in the high byte.
enum Bound : uint16_t { kExact = 1 << 8, kLower = 2 << 8, kUpper = 3 << 8 };

} // namespace

// Gives each free line a bit and each box beside one a local number, so that a position reached in
// the search is just a mask of the free lines claimed since the start.
CSolver::CSolver(const CPosition& position, const std::atomic<bool>* stop) : m_rules(position.GetRules()), m_pStop(stop)
{
    m_lines = position.FreeLines();
    m_nLines = static_cast<int>(m_lines.size());
    // A position that is too large gets no tables, which is why the methods that answer about
    // lines ask CanSolve again before searching.
    if (!CanSolve())
        return;
    std::vector<int> boxIds; // position box -> local, found as met
    const auto local = [&](int box) {
        const auto found = std::find(boxIds.begin(), boxIds.end(), box);
        if (found != boxIds.end())
            return static_cast<int>(found - boxIds.begin());
        boxIds.push_back(box);
        m_boxSides.push_back(position.ClaimedSides(box));
        m_boxLines.push_back(0);
        return static_cast<int>(boxIds.size()) - 1;
    };
    // Two slots a line; -1 stays in the second when the line has only one box.
    m_lineBoxes.assign(static_cast<size_t>(2 * m_nLines), -1);
    for (int k = 0; k < m_nLines; ++k) {
        int boxes[2];
        for (int b = 0, count = position.BoxesOfLine(m_lines[static_cast<size_t>(k)], boxes); b < count; ++b) {
            const int id = local(boxes[b]);
            m_lineBoxes[static_cast<size_t>(2 * k + b)] = id;
            m_boxLines[static_cast<size_t>(id)] |= 1u << k;
        }
    }
    m_full = (1u << m_nLines) - 1;
    // One entry for each set of lines. Zero can mean "not seen", because every stored entry has a
    // kind in its high byte.
    m_table.assign(static_cast<size_t>(1) << m_nLines, 0);
}

int CSolver::SidesOf(int box, uint32_t mask) const
{
    const uint32_t lines = m_boxLines[static_cast<size_t>(box)];
    return m_boxSides[static_cast<size_t>(box)] + std::popcount(lines & mask);
}

CSolver::Step CSolver::Move(uint32_t mask, int local) const
{
    Step step{mask | (1u << local), 0, false};
    int completed = 0;
    for (int b = 0; b < 2; ++b) {
        const int box = m_lineBoxes[static_cast<size_t>(2 * local + b)];
        completed += box >= 0 && SidesOf(box, step.mask) == 4 ? 1 : 0;
    }
    if (m_rules == Rules::Standard) {
        step.gain = completed;
        step.again = completed > 0;
        return step;
    }
    // AutoScore: every box with three sides takes its fourth for the opponent, in turn, as
    // the position plays it (Solver.AgreesWithAPlainTableOfEveryReachablePosition checks).
    int chained = 0;
    // Passes over the boxes repeat until one claims nothing, since a side claimed late in a pass
    // can give a third side to a box already looked at.
    for (bool found = true; found;) {
        found = false;
        for (int box = 0; box < static_cast<int>(m_boxSides.size()); ++box) {
            const uint32_t left = m_boxLines[static_cast<size_t>(box)] & ~step.mask;
            if (std::popcount(left) != 1 || SidesOf(box, step.mask) != 3)
                continue;
            const int side = std::countr_zero(left);
            step.mask |= 1u << side;
            for (int b = 0; b < 2; ++b) {
                const int other = m_lineBoxes[static_cast<size_t>(2 * side + b)];
                chained += other >= 0 && SidesOf(other, step.mask) == 4 ? 1 : 0;
            }
            found = true;
        }
    }
    if (chained > 0) {
        // A gain is told from the mover's side, so boxes that go to the opponent are negative:
        // none completed and three chained give -3, and the turn passes.
        step.gain = -(chained + completed);
    } else {
        step.gain = completed;
        step.again = completed > 0;
    }
    return step;
}

bool CSolver::Stopped()
{
    // The budget and the stop flag are looked at only once in 4096 visits, to keep the check
    // cheap. Once stopped, later searches end at once too.
    constexpr uint32_t kVisitsBetweenLooks = 4096;
    if (!m_bStopped && ++m_nVisits % kVisitsBetweenLooks == 0)
        m_bStopped = m_nVisits >= kMostVisits || (m_pStop != nullptr && m_pStop->load(std::memory_order_relaxed));
    return m_bStopped;
}

// Returns the boxes the mover will still win less those the opponent will, from this set on; boxes
// won earlier are not included. `taker` says whether the mover is the one who takes every box
// offered, and matters only while m_bAgainstTaker is set.
int CSolver::Search(uint32_t mask, int alpha, int beta, bool taker)
{
    // The 0 for a full set is its true value, but after a stop it means nothing, so callers must
    // look at m_bStopped.
    if (mask == m_full || Stopped())
        return 0;
    // Against a taker the value also depends on who is to move, so each set has two entries: mask
    // 5 uses 10 and 11. The reference is held through the recursion, so the table must not be
    // resized during a search.
    uint16_t& entry = m_table[m_bAgainstTaker ? 2 * static_cast<size_t>(mask) + (taker ? 1 : 0) : mask];
    if (entry != 0) {
        const int value = static_cast<int>(entry & 0xFF) - 128;
        const uint16_t bound = entry & 0xFF00;
        if (bound == kExact || (bound == kLower && value >= beta) || (bound == kUpper && value <= alpha))
            return value;
        if (bound == kLower)
            alpha = std::max(alpha, value);
        else
            beta = std::min(beta, value);
        if (alpha >= beta)
            return value;
    }
    const int originalAlpha = alpha;
    // The moves, those that win something or give nothing first.
    Step steps[32];
    int count = 0;
    for (uint32_t free = m_full & ~mask; free != 0; free &= free - 1)
        steps[count++] = Move(mask, std::countr_zero(free));
    // Best gains first brings cutoffs sooner, and the taker's cut below needs this order.
    std::sort(steps, steps + count, [](const Step& a, const Step& b) { return a.gain > b.gain; });
    // A taker with boxes on offer weighs only the moves that win some: gains of 2, 1, 0 leave the
    // first two.
    if (m_bAgainstTaker && taker && steps[0].gain > 0)
        count = static_cast<int>(std::find_if(steps, steps + count, [](const Step& s) { return s.gain <= 0; }) - steps);
    int best = -kInfinity;
    for (int k = 0; k < count && alpha < beta; ++k) {
        // The window is shifted by the gain, and turned round when the turn passes. With alpha 1,
        // beta 4 and a gain of 2, the rest is searched in -1 to 2 if the mover goes again, or -2
        // to 1 for the opponent.
        const Step& step = steps[k];
        const int value = step.again ? step.gain + Search(step.mask, alpha - step.gain, beta - step.gain, taker)
                                     : step.gain - Search(step.mask, step.gain - beta, step.gain - alpha, !taker);
        best = std::max(best, value);
        alpha = std::max(alpha, value);
    }
    if (m_bStopped)
        return 0; // what a stopped search found is not kept
    // If no move beat alpha, the true value may be lower still; if the loop was cut at beta, it
    // may be higher.
    const uint16_t bound = best <= originalAlpha ? kUpper : best >= beta ? kLower : kExact;
    entry = static_cast<uint16_t>(bound | static_cast<uint16_t>(best + 128));
    return best;
}

int CSolver::Value()
{
    return CanSolve() ? Search(0, -kInfinity, kInfinity) : 0;
}

int CSolver::ValueAfter(int line)
{
    const auto found = std::find(m_lines.begin(), m_lines.end(), line);
    if (!CanSolve() || found == m_lines.end())
        return 0;
    const Step step = Move(0, static_cast<int>(found - m_lines.begin()));
    const int rest = Search(step.mask, -kInfinity, kInfinity);
    // The rest is told for whoever moves next, so its sign turns when the turn passes.
    return step.gain + (step.again ? rest : -rest);
}

std::vector<int> CSolver::BestLines()
{
    std::vector<int> best;
    if (!CanSolve() || m_nLines == 0)
        return best;
    // Each line is searched with a full window, so its value is exact and ties are all found; a
    // cutoff at the root could hide equal lines.
    const int value = Value();
    for (const int line : m_lines)
        if (ValueAfter(line) == value)
            best.push_back(line);
    if (m_bStopped)
        best.clear();
    return best;
}

std::vector<int> CSolver::BestAgainstTaker(const std::vector<int>& lines)
{
    if (m_rules == Rules::AutoScore || lines.size() < 2 || !CanSolve())
        return lines;
    // Values against a taker differ from those of best play, so the table is emptied and doubled
    // before the search and set back after it.
    m_bAgainstTaker = true;
    m_table.assign(static_cast<size_t>(2) << m_nLines, 0);
    std::vector<int> best;
    int bestValue = -kInfinity;
    for (const int line : lines) {
        // Each line given must be one of the free lines, as its place in m_lines is used
        // unchecked.
        const Step step = Move(0, static_cast<int>(std::find(m_lines.begin(), m_lines.end(), line) - m_lines.begin()));
        const int value = step.gain + (step.again ? Search(step.mask, -kInfinity, kInfinity, false)
                                                  : -Search(step.mask, -kInfinity, kInfinity, true));
        if (value > bestValue)
            best.clear();
        if (value >= bestValue) {
            bestValue = value;
            best.push_back(line);
        }
    }
    m_bAgainstTaker = false;
    m_table.assign(static_cast<size_t>(1) << m_nLines, 0); // the values with best play, to be found again
    // After a stop the comparison is unfinished, so the lines come back unfiltered.
    return m_bStopped ? lines : best;
}
