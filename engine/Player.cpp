// The levels' choices from what each line of a position would do.
#include "engine/Player.h"

#include "engine/Analysis.h"
#include "engine/Fight.h"
#include "engine/Solver.h"

#include <algorithm>
#include <random>

namespace {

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

// A free side of a box with three sides claimed, or -1 where there is none.
int SideOfThreeSidedBox(const CPosition& position)
{
    for (int box = 0; box < position.BoxCount(); ++box) {
        if (position.ClaimedSides(box) != 3)
            continue;
        int sides[4];
        position.SidesOfBox(box, sides);
        for (const int side : sides)
            if (!position.IsClaimed(side))
                return side;
    }
    return -1;
}

// Hard's line. Where `pass` is a line, it is played instead where the position is worth
// less than nothing to its mover (see ChooseLine).
int Hard(const CPosition& position, uint64_t seed, const std::atomic<bool>* stop, int pass = -1)
{
    std::mt19937_64 random(seed);
    CSolver solver(position, stop);
    if (pass >= 0 && solver.CanSolve() && solver.Value() < 0 && solver.Finished())
        return pass;
    // Of the lines that keep the best outcome, those that do best against an opponent
    // who takes every box offered, and of those the one the fight's search prefers.
    std::vector<int> best = solver.CanSolve() ? solver.BestAgainstTaker(solver.BestLines()) : std::vector<int>();
    if (best.size() == 1)
        return best.front();
    CFight fight(position, seed, stop);
    int line = -1;
    if (pass >= 0 && best.empty()) {
        if (fight.Value(&line) < 0)
            line = pass;
    } else {
        line = fight.BestLine();
    }
    if (stop != nullptr && stop->load(std::memory_order_relaxed))
        return -1;
    if (best.empty() || std::find(best.begin(), best.end(), line) != best.end())
        return line;
    return Pick(best, random);
}

} // namespace

int ChooseLine(const CPosition& position, Level level, uint64_t seed, const std::atomic<bool>* stop)
{
    if (level == Level::Hard) {
        // With AutoScore, boxes left with three sides (the rules changed during the game)
        // go to the opponent at the next move, whichever line it is, with every box they
        // complete in turn. The choice is then that of the position after them with the
        // mover still to move, or one of their own sides, which leaves that position to
        // the opponent: the better where it is worth less than nothing to its mover. Only
        // where the side completes every such box itself and no other follows does the
        // mover keep them and move again, which no other line matches.
        const int handOver = position.GetRules() == Rules::AutoScore ? SideOfThreeSidedBox(position) : -1;
        if (handOver < 0)
            return Hard(position, seed, stop);
        CPosition after = position;
        if (after.Play(handOver).movesAgain || after.FreeLines().empty())
            return handOver;
        return Hard(after, seed, stop, handOver);
    }
    std::mt19937_64 random(seed);
    const std::vector<LineEffect> effects = Effects(position, stop);
    if (effects.empty())
        return -1;
    return level == Level::Easy ? Easy(effects, random) : Medium(effects, random);
}
