// The levels' choices from what each line of a position would do.
#include "engine/Player.h"

#include "engine/Analysis.h"
#include "engine/Solver.h"

#include <algorithm>
#include <random>

namespace {

bool IsStopped(const std::atomic<bool>* stop)
{
    return stop != nullptr && stop->load(std::memory_order_relaxed);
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

Choices Classify(const std::vector<LineEffect>& effects)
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
    const Choices choices = Classify(effects);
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
    const Choices choices = Classify(effects);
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

// The mover's boxes less the opponent's from here to the end, Medium playing both sides;
// the game is played out in the position given.
int PlayOut(CPosition& position, int mover, std::mt19937_64& random)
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
    CPosition next = position; // each game is played in this one copy: copied into, it allocates nothing
    for (size_t k = 0; k < candidates.size(); ++k) {
        long long total = 0;
        for (long long game = 0; game < std::min<long long>(games, kMostGamesALine) && !IsStopped(stop); ++game) {
            next = position;
            const MoveResult result = next.Play(candidates[k]);
            total += result.moverWon - result.opponentWon + PlayOut(next, mover, random);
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
    const Choices choices = Classify(effects);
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
            const int played = BestPlayedOut(position, best, static_cast<size_t>(solver.FreeLineCount()), random, stop);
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
