// What each line of a position would do, worked out for all of them at once in time
// proportional to the board, and the levels' choices from it.
#include "engine/Player.h"

#include "engine/Solver.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// What claiming a line does for the mover, without playing it.
struct LineEffect {
    int line;
    int takes; // boxes the mover completes and keeps (standard rules)
    int gives; // boxes that then go to the opponent
    int sides; // claimed sides of the boxes beside it, before it
};

// Boxes with two claimed sides joined through their free lines: a chain or a loop that
// one more side anywhere hands over whole.
class CChains {
public:
    explicit CChains(const CPosition& position) : m_parent(static_cast<size_t>(position.BoxCount())), m_size(m_parent.size(), 1)
    {
        std::iota(m_parent.begin(), m_parent.end(), 0);
        for (const int line : position.FreeLines()) {
            int boxes[2];
            if (position.BoxesOfLine(line, boxes) == 2 && position.ClaimedSides(boxes[0]) == 2 &&
                position.ClaimedSides(boxes[1]) == 2)
                Join(boxes[0], boxes[1]);
        }
    }
    int Root(int box)
    {
        while (m_parent[static_cast<size_t>(box)] != box)
            box = m_parent[static_cast<size_t>(box)] = m_parent[static_cast<size_t>(m_parent[static_cast<size_t>(box)])];
        return box;
    }
    int Size(int box) { return m_size[static_cast<size_t>(Root(box))]; }

private:
    void Join(int a, int b)
    {
        a = Root(a);
        b = Root(b);
        if (a == b)
            return;
        if (m_size[static_cast<size_t>(a)] < m_size[static_cast<size_t>(b)])
            std::swap(a, b);
        m_parent[static_cast<size_t>(b)] = a;
        m_size[static_cast<size_t>(a)] += m_size[static_cast<size_t>(b)];
    }
    std::vector<int> m_parent;
    std::vector<int> m_size;
};

bool IsStopped(const std::atomic<bool>* stop)
{
    return stop != nullptr && stop->load(std::memory_order_relaxed);
}

// Every free line's effect; none once `stop` (if given) turns true, which is looked at
// every so many lines: on the largest boards this takes a tenth of a second.
std::vector<LineEffect> Effects(const CPosition& position, const std::atomic<bool>* stop = nullptr)
{
    constexpr size_t kLinesBetweenLooks = 1 << 16;
    CChains chains(position);
    std::vector<LineEffect> effects;
    const std::vector<int> freeLines = position.FreeLines();
    for (size_t index = 0; index < freeLines.size(); ++index) {
        if (index % kLinesBetweenLooks == 0 && IsStopped(stop))
            return {};
        const int line = freeLines[index];
        LineEffect effect{line, 0, 0, 0};
        int boxes[2];
        const int count = position.BoxesOfLine(line, boxes);
        int roots[2] = {-1, -1};
        for (int k = 0; k < count; ++k) {
            const int sides = position.ClaimedSides(boxes[k]);
            effect.sides += sides;
            if (sides == 3) {
                effect.takes += 1;
            } else if (sides == 2) {
                roots[k] = chains.Root(boxes[k]);
                if (k == 0 || roots[1] != roots[0])
                    effect.gives += chains.Size(boxes[k]);
            }
        }
        // Under AutoScore a box completed by a line that also hands a chain over goes with
        // it; by the standard rules a line that completes a box keeps the turn, so the
        // boxes it leaves with three sides are the mover's to take next.
        if (position.GetRules() == Rules::AutoScore && effect.gives > 0) {
            effect.gives += effect.takes;
            effect.takes = 0;
        } else if (position.GetRules() == Rules::Standard && effect.takes > 0) {
            effect.gives = 0;
        }
        effects.push_back(effect);
    }
    return effects;
}

int Pick(const std::vector<int>& lines, std::mt19937_64& random)
{
    return lines[static_cast<size_t>(random() % lines.size())];
}

// The lines that give nothing away, those that take the most, those that give the least,
// and of the lines that give nothing those beside the boxes with the most sides: they build
// the chains up, so the game comes to its end sooner, where the level that hands the
// chains over in the better order gains.
struct Choices {
    std::vector<int> safe, takeMost, giveLeast, buildMost;
};

Choices Sort(const std::vector<LineEffect>& effects)
{
    Choices choices;
    int most = 0, least = 0, mostSides = 0;
    for (const LineEffect& e : effects) {
        if (e.gives == 0 && e.takes == 0)
            choices.safe.push_back(e.line);
        if (e.gives == 0 && e.takes == 0 && e.sides >= mostSides) {
            if (e.sides > mostSides)
                choices.buildMost.clear();
            mostSides = e.sides;
            choices.buildMost.push_back(e.line);
        }
        if (e.takes > 0 && e.gives == 0 && e.takes >= most) {
            if (e.takes > most)
                choices.takeMost.clear();
            most = e.takes;
            choices.takeMost.push_back(e.line);
        }
        if (e.gives > 0 && (choices.giveLeast.empty() || e.gives <= least)) {
            if (choices.giveLeast.empty() || e.gives < least)
                choices.giveLeast.clear();
            least = e.gives;
            choices.giveLeast.push_back(e.line);
        }
    }
    return choices;
}

int Medium(const std::vector<LineEffect>& effects, std::mt19937_64& random)
{
    const Choices choices = Sort(effects);
    if (!choices.takeMost.empty())
        return Pick(choices.takeMost, random);
    if (!choices.buildMost.empty())
        return Pick(choices.buildMost, random);
    if (!choices.giveLeast.empty())
        return Pick(choices.giveLeast, random);
    return effects.front().line;
}

int Easy(const std::vector<LineEffect>& effects, std::mt19937_64& random)
{
    const Choices choices = Sort(effects);
    if (!choices.takeMost.empty() && random() % 2 == 0)
        return Pick(choices.takeMost, random);
    if (!choices.safe.empty() && random() % 10 < 6)
        return Pick(choices.safe, random);
    return effects[static_cast<size_t>(random() % effects.size())].line;
}

// Before its search can see the end, Hard weighs each line it would play by playing the
// game out from it many times, both sides as Medium: who is left to open the first chain,
// and what the chains are then worth, decide the outcome more than any one line. The work
// is bounded by the moves played out and by the board they are played on (a move played
// out costs time in proportion to the board), and on boards too large for enough games it
// plays as Medium.
constexpr long long kPlayedOutMoves = 100000;
constexpr int kMostLinesPlayedOut = 1000; // about 21 x 21 boxes
constexpr int kMostGamesALine = 24;
constexpr int kFewestGamesALine = 4;

// The mover's boxes less the opponent's from here to the end, Medium playing both sides.
int PlayOut(CPosition position, int mover, std::mt19937_64& random)
{
    int net = 0;
    for (std::vector<LineEffect> effects = Effects(position); !effects.empty(); effects = Effects(position)) {
        const int playing = position.Mover();
        const MoveResult result = position.Play(Medium(effects, random));
        net += (playing == mover ? 1 : -1) * (result.moverWon - result.opponentWon);
    }
    return net;
}

// Of the candidates, the line whose games played out from it end best for the mover; -1
// where the board is too large for enough such games.
int BestPlayedOut(const CPosition& position, const std::vector<int>& candidates, size_t freeLines,
                  std::mt19937_64& random, const std::atomic<bool>* stop)
{
    const long long games = kPlayedOutMoves / (static_cast<long long>(candidates.size()) * static_cast<long long>(freeLines));
    if (games < kFewestGamesALine || position.LineCount() > kMostLinesPlayedOut)
        return -1;
    const int mover = position.Mover();
    int best = candidates.front();
    long long bestTotal = 0;
    for (size_t k = 0; k < candidates.size(); ++k) {
        long long total = 0;
        for (long long game = 0; game < std::min<long long>(games, kMostGamesALine) && !IsStopped(stop); ++game) {
            CPosition next = position;
            const MoveResult result = next.Play(candidates[k]);
            total += result.moverWon - result.opponentWon + PlayOut(std::move(next), mover, random);
        }
        if (k == 0 || total > bestTotal) {
            best = candidates[k];
            bestTotal = total;
        }
    }
    return best;
}

int HardBeforeTheEnd(const CPosition& position, const std::vector<LineEffect>& effects, std::mt19937_64& random,
                     const std::atomic<bool>* stop)
{
    const Choices choices = Sort(effects);
    if (!choices.takeMost.empty())
        return Pick(choices.takeMost, random);
    std::vector<int> candidates = choices.safe;
    if (candidates.empty())
        for (const LineEffect& effect : effects)
            candidates.push_back(effect.line);
    const int best = candidates.size() > 1 ? BestPlayedOut(position, candidates, effects.size(), random, stop) : -1;
    return best != -1 ? best : Medium(effects, random);
}

} // namespace

int ChooseLine(const CPosition& position, Level level, uint64_t seed, const std::atomic<bool>* stop)
{
    std::mt19937_64 random(seed);
    if (level == Level::Hard) {
        CSolver solver(position, stop);
        if (solver.CanSolve()) {
            // Of the lines that keep the best outcome, the one that plays out best against
            // a player who takes whatever it is offered.
            const std::vector<int> best = solver.BestLines();
            if (best.size() <= 1)
                return best.empty() ? -1 : best.front();
            const int played = BestPlayedOut(position, best, static_cast<size_t>(solver.FreeLines()), random, stop);
            return played != -1 ? played : best.front();
        }
    }
    const std::vector<LineEffect> effects = Effects(position, stop);
    if (effects.empty())
        return -1;
    if (level == Level::Hard)
        return HardBeforeTheEnd(position, effects, random, stop);
    return level == Level::Easy ? Easy(effects, random) : Medium(effects, random);
}
