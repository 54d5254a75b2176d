#include "engine/Fight.h"

#include "engine/Analysis.h"
#include "engine/Endgame.h"

#include <algorithm>

namespace {

constexpr int kInfinity = 1000000;
constexpr int kDeepest = 64;
// Work is counted in lines looked at: about 200 million a second here.
constexpr long long kWorkBudget = 8'000'000;
// The work (chains looked at) the end may take at the root, and at a leaf of the search:
// a share of the work left, so that where few ends are reached each is seen through, and
// where many are, each still has enough to weigh every piece once.
constexpr long long kRootWork = 20'000'000;
constexpr long long kLeastLeafWork = 50'000;
constexpr long long kLeafShareOfWorkLeft = 32;
// The most safe lines left for a chain or cycle given away on purpose to be worth a look:
// with more, who runs out first turns round many times yet, and the estimate that would
// have to tell is too rough to pay boxes for.
constexpr size_t kMostSafeLinesToSacrificeAt = 10;
// The most sacrifices on one line of play: enough for each side to turn the count round;
// without a bound the lines of play would never reach the end of the safe lines.
constexpr int kMostSacrifices = 3;
// The smallest chains and cycles are the ones worth giving; more would only multiply lines.
constexpr size_t kMostSacrificeChoices = 5;

enum Bound : uint8_t { kExact = 1, kLower = 2, kUpper = 3 };

uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::vector<int> SafeLines(const CPosition& position)
{
    std::vector<int> safe;
    for (int line = 0; line < position.LineCount(); ++line)
        if (position.IsSafe(line))
            safe.push_back(line);
    return safe;
}

std::vector<int> ThreeSided(const CPosition& position)
{
    std::vector<int> boxes;
    for (int box = 0; box < position.BoxCount(); ++box)
        if (position.ClaimedSides(box) == 3)
            boxes.push_back(box);
    return boxes;
}

bool AnyFree(const CPosition& position)
{
    for (int line = 0; line < position.LineCount(); ++line)
        if (!position.IsClaimed(line))
            return true;
    return false;
}

int FreeSide(const CPosition& position, int box, int except = -1)
{
    int sides[4];
    position.SidesOfBox(box, sides);
    for (const int side : sides)
        if (!position.IsClaimed(side) && side != except)
            return side;
    return -1;
}

int Across(const CPosition& position, int line, int box)
{
    int boxes[2];
    position.BoxesOfLine(line, boxes);
    return boxes[0] == box ? boxes[1] : boxes[0];
}

// The boxes taken from a box with three sides on, going one way: it, and every box with
// two sides after it in a row.
int RunFrom(const CPosition& position, int box)
{
    int count = 1;
    for (int line = FreeSide(position, box); line >= 0;) {
        const int next = Across(position, line, box);
        if (position.ClaimedSides(next) != 2)
            break;
        ++count;
        line = FreeSide(position, next, line);
        box = next;
    }
    return count;
}

// A step through every line that visits each once: a prime that does not divide the count.
int Stride(int count)
{
    for (const int prime : {7919, 7927, 7933, 7937, 7949})
        if (count % prime != 0)
            return prime % count == 0 ? 1 : prime;
    return 1;
}

// The moves with one of them, if there, put first.
std::vector<int> MoveFirst(std::vector<int> moves, int first)
{
    const auto found = std::find(moves.begin(), moves.end(), first);
    if (found != moves.end())
        std::rotate(moves.begin(), found, found + 1);
    return moves;
}

} // namespace

CFight::CFight(const CPosition& position, uint64_t seed, const std::atomic<bool>* stop)
    : m_root(position), m_nSeed(seed), m_pStop(stop), m_nBudget(kWorkBudget)
{
}

uint64_t CFight::Key(const CPosition& position, int sacrificesLeft) const
{
    uint64_t key = Mix(static_cast<uint64_t>(sacrificesLeft) << 32);
    for (int line = 0; line < position.LineCount(); ++line)
        if (position.IsClaimed(line))
            key ^= Mix(static_cast<uint64_t>(line) + 1);
    return key;
}

bool CFight::OutOfWork()
{
    if (!m_bOutOfWork)
        m_bOutOfWork = m_nWork > m_nBudget || (m_pStop != nullptr && m_pStop->load(std::memory_order_relaxed));
    return m_bOutOfWork;
}

CFight::Capture CFight::TakeAll(const CPosition& position) const
{
    Capture capture{position, 0, 0};
    std::vector<int> open = ThreeSided(position);
    const size_t ends = open.size();
    bool twoAtOnce = false;
    while (!open.empty()) {
        const int box = open.back();
        open.pop_back();
        if (capture.all.ClaimedSides(box) != 3)
            continue;
        const int line = FreeSide(capture.all, box);
        const MoveResult result = capture.all.Play(line);
        capture.boxes += result.moverWon;
        twoAtOnce = twoAtOnce || result.moverWon == 2;
        int boxes[2];
        for (int k = 0, count = capture.all.BoxesOfLine(line, boxes); k < count; ++k)
            if (capture.all.ClaimedSides(boxes[k]) == 3)
                open.push_back(boxes[k]);
    }
    // A cycle opened ends with one line that completes two boxes; kept, four go back. A
    // chain opened at one end, or in its middle with two boxes or more on one side, can be
    // kept with two.
    if (twoAtOnce && ends == 2)
        capture.handBack = capture.boxes >= 4 ? 4 : 0;
    else if (ends == 1 && !twoAtOnce)
        capture.handBack = capture.boxes >= 2 ? 2 : 0;
    else if (ends == 2 && !twoAtOnce)
        capture.handBack = capture.boxes >= 3 ? 2 : 0;
    return capture;
}

int CFight::CaptureLine(const CPosition& position, const Capture& capture, bool keepControl) const
{
    const std::vector<int> open = ThreeSided(position);
    const int first = open.front();
    const int line = FreeSide(position, first);
    if (!keepControl)
        return line;
    const int across = Across(position, line, first);
    if (capture.handBack == 4) {
        // The last four of a cycle: the line between the two boxes with two sides leaves two
        // pairs, each taken with one line.
        return capture.boxes == 4 ? FreeSide(position, across, line) : line;
    }
    if (open.size() == 1)
        return capture.boxes == 2 ? FreeSide(position, across, line) : line;
    // Opened in the middle: the shorter side first, the last two of the longer handed back.
    const int second = open[1];
    return RunFrom(position, first) <= RunFrom(position, second) ? line : FreeSide(position, second);
}

int CFight::Estimate(const CPosition& position)
{
    m_nWork += 3LL * position.LineCount();
    m_doubts.cutShort = true;
    CPosition filled = position;
    const int count = filled.LineCount();
    const int stride = Stride(count);
    int safeMoves = 0;
    // Lines only gain sides, so one pass leaves no safe line behind.
    for (long long k = 0, line = 0; k < count; ++k, line = (line + stride) % count)
        if (filled.IsSafe(static_cast<int>(line))) {
            filled.SetClaimed(static_cast<int>(line));
            ++safeMoves;
        }
    CEndgame end(filled);
    const int opener = end.SmallestFirstValue();
    m_nWork += end.Work();
    return safeMoves % 2 == 0 ? opener : -opener;
}

std::vector<int> CFight::Moves(const CPosition& position, std::vector<int> moves, int first, bool sacrifices) const
{
    if (!moves.empty())
        std::rotate(moves.begin(), moves.begin() + static_cast<long>(m_nSeed % moves.size()), moves.end());
    if (!sacrifices || moves.size() > kMostSafeLinesToSacrificeAt)
        return MoveFirst(std::move(moves), first);
    const std::vector<Component> components = Components(position); // largest first
    for (size_t k = 0; k < std::min(components.size(), kMostSacrificeChoices); ++k) {
        const Component& component = components[components.size() - 1 - k];
        const std::vector<int>& boxes = component.boxes;
        int line = FreeSide(position, boxes.front());
        if (boxes.size() >= 2 && !component.cycle) {
            // The line between the first two boxes, and the first box's other free side.
            int sides[4];
            position.SidesOfBox(boxes.front(), sides);
            int between = -1, outer = -1;
            for (const int side : sides) {
                if (position.IsClaimed(side))
                    continue;
                (Across(position, side, boxes.front()) == boxes[1] ? between : outer) = side;
            }
            // Two boxes are offered in their middle, which leaves no choice to hand them back.
            line = boxes.size() == 2 && position.GetRules() == Rules::Standard ? between : outer;
        }
        if (line >= 0)
            moves.push_back(line);
    }
    return MoveFirst(std::move(moves), first);
}

int CFight::Node(const CPosition& position, int depth, int alpha, int beta, int sacrificesLeft)
{
    m_nWork += position.LineCount();
    if (OutOfWork())
        return 0;
    if (position.GetRules() == Rules::Standard && !ThreeSided(position).empty()) {
        const Capture capture = TakeAll(position);
        const int rest = Node(capture.all, depth, -kInfinity, kInfinity, sacrificesLeft);
        const int all = capture.boxes + rest;
        return capture.handBack > 0 ? std::max(all, capture.boxes - 2 * capture.handBack - rest) : all;
    }
    const uint64_t key = Key(position, sacrificesLeft);
    Entry& entry = m_table[key];
    if (entry.bound != 0 && entry.depth >= depth) {
        if (entry.bound == kExact || (entry.bound == kLower && entry.value >= beta) ||
            (entry.bound == kUpper && entry.value <= alpha)) {
            m_doubts |= entry.doubts;
            return entry.value;
        }
    }
    const std::vector<int> safe = SafeLines(position);
    if (safe.empty()) {
        if (!AnyFree(position))
            return 0;
        const long long leafWork = std::clamp((m_nBudget - m_nWork) / kLeafShareOfWorkLeft, kLeastLeafWork, kRootWork);
        CEndgame end(position, leafWork, m_pStop);
        const int value = end.Value();
        m_nWork += end.Work() + position.LineCount();
        const Doubts doubts{false, !end.Exact()};
        m_doubts |= doubts;
        m_table[key] = Entry{kDeepest, value, kExact, -1, doubts};
        return value;
    }
    if (depth == 0)
        return Estimate(position);
    // The doubts of this position's value are kept with it in the table.
    const Doubts outer = m_doubts;
    m_doubts = Doubts{};
    const int originalAlpha = alpha;
    int best = -kInfinity, bestLine = -1;
    for (const int line : Moves(position, safe, entry.best, sacrificesLeft > 0)) {
        const int left = sacrificesLeft - (position.IsSafe(line) ? 0 : 1);
        CPosition next = position;
        const MoveResult result = next.Play(line);
        const int gain = result.moverWon - result.opponentWon;
        const int value = result.movesAgain ? gain + Node(next, depth - 1, alpha - gain, beta - gain, left)
                                            : gain - Node(next, depth - 1, gain - beta, gain - alpha, left);
        if (m_bOutOfWork)
            return 0;
        if (value > best) {
            best = value;
            bestLine = line;
        }
        alpha = std::max(alpha, value);
        if (alpha >= beta)
            break;
    }
    Entry& stored = m_table[key]; // the table may have grown since
    stored = Entry{depth, best, static_cast<uint8_t>(best <= originalAlpha ? kUpper : best >= beta ? kLower : kExact), bestLine, m_doubts};
    m_doubts |= outer;
    return best;
}

int CFight::BestLine()
{
    if (!AnyFree(m_root))
        return -1;
    if (m_root.GetRules() == Rules::Standard && !ThreeSided(m_root).empty()) {
        // Take all, or keep control: what the rest is worth to whoever moves in it decides.
        const Capture capture = TakeAll(m_root);
        CFight rest(capture.all, m_nSeed, m_pStop);
        const int restValue = AnyFree(capture.all) ? rest.Value() : 0;
        m_bExact = rest.m_bExact;
        const bool keep = capture.handBack > 0 && capture.boxes - 2 * capture.handBack - restValue > capture.boxes + restValue;
        return CaptureLine(m_root, capture, keep);
    }
    int line = -1;
    Value(&line);
    return line;
}

int CFight::Value(int* bestLine)
{
    const std::vector<int> safe = SafeLines(m_root);
    if (safe.empty()) {
        CEndgame end(m_root, kRootWork, m_pStop);
        const int value = end.Value();
        if (bestLine != nullptr)
            *bestLine = end.BestLine();
        m_bExact = end.Exact();
        return value;
    }
    // The safe lines come first: the best of them is known before any chain given away is
    // weighed, and it stands unless the search saw every line of play to the end of the
    // safe lines (boxes are paid for a sacrifice only where the gain is seen, not guessed
    // from a play-out of the safe lines).
    std::vector<int> moves = Moves(m_root, safe, -1, true);
    const size_t safeCount = safe.size();
    int best = moves.front(), bestValue = 0;
    for (int depth = 1; depth <= kDeepest; ++depth) {
        m_doubts = Doubts{};
        const auto previous = std::find(moves.begin(), moves.begin() + static_cast<long>(safeCount), best);
        if (previous != moves.begin() + static_cast<long>(safeCount))
            std::rotate(moves.begin(), previous, previous + 1);
        int alpha = -kInfinity, found = -1, bestSafe = -1, bestSafeValue = 0;
        for (size_t k = 0; k < moves.size(); ++k) {
            const int left = kMostSacrifices - (k < safeCount ? 0 : 1);
            CPosition next = m_root;
            const MoveResult result = next.Play(moves[k]);
            const int gain = result.moverWon - result.opponentWon;
            const int value = result.movesAgain ? gain + Node(next, depth - 1, alpha - gain, kInfinity, left)
                                                : gain - Node(next, depth - 1, -kInfinity, gain - alpha, left);
            if (m_bOutOfWork)
                break;
            if (value > alpha) {
                alpha = value;
                found = moves[k];
            }
            if (k + 1 == safeCount) {
                bestSafe = found;
                bestSafeValue = alpha;
            }
        }
        if (m_bOutOfWork) {
            // A search cut short stands only where nothing deeper was finished.
            if (depth == 1 && found >= 0) {
                best = bestSafe >= 0 ? bestSafe : found;
                bestValue = bestSafe >= 0 ? bestSafeValue : alpha;
            }
            break;
        }
        if (!m_doubts.cutShort) {
            m_bExact = !m_doubts.endReckoned;
            best = found;
            bestValue = alpha;
            break;
        }
        best = bestSafe;
        bestValue = bestSafeValue;
    }
    if (bestLine != nullptr)
        *bestLine = best;
    return bestValue;
}
