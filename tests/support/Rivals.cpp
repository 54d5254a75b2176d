#include "tests/support/Rivals.h"

#include "engine/Player.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

int PickAny(const std::vector<int>& lines, std::mt19937_64& random)
{
    return lines[static_cast<size_t>(random() % lines.size())];
}

std::vector<int> Sides(const CPosition& p, int box)
{
    int sides[4];
    p.SidesOfBox(box, sides);
    return {sides, sides + 4};
}

int OtherBox(const CPosition& p, int line, int box)
{
    int boxes[2];
    p.BoxesOfLine(line, boxes);
    return boxes[0] == box ? boxes[1] : boxes[0];
}

int FirstFreeSide(const CPosition& p, int box, int except = -1)
{
    for (const int side : Sides(p, box))
        if (!p.IsClaimed(side) && side != except)
            return side;
    return -1;
}

bool Safe(const CPosition& p, int line)
{
    int boxes[2];
    const int count = p.BoxesOfLine(line, boxes);
    for (int k = 0; k < count; ++k)
        if (p.ClaimedSides(boxes[k]) >= 2)
            return false;
    return true;
}

std::vector<int> SafeOnes(const CPosition& p)
{
    std::vector<int> safe;
    for (const int line : p.FreeLines())
        if (Safe(p, line))
            safe.push_back(line);
    return safe;
}

std::vector<int> Takeable(const CPosition& p)
{
    std::vector<int> boxes;
    for (int box = 0; box < p.BoxCount(); ++box)
        if (p.ClaimedSides(box) == 3)
            boxes.push_back(box);
    return boxes;
}

// Takes every box that can be taken, one after another; how many, how many were open to
// take at first, and whether one line ever took two (the end of an opened cycle).
struct Sweep {
    int boxes = 0;
    int ends = 0;
    bool pair = false;
};
Sweep TakeEverything(CPosition& p)
{
    Sweep sweep;
    sweep.ends = static_cast<int>(Takeable(p).size());
    for (std::vector<int> open = Takeable(p); !open.empty(); open = Takeable(p)) {
        const MoveResult result = p.Play(FirstFreeSide(p, open.front()));
        sweep.boxes += result.moverWon;
        sweep.pair = sweep.pair || result.moverWon == 2;
    }
    return sweep;
}

// What a line hands the opponent: the boxes they get by it, taking all they can.
int Hands(const CPosition& p, int line)
{
    CPosition next = p;
    const MoveResult result = next.Play(line);
    if (p.GetRules() == Rules::AutoScore)
        return result.opponentWon;
    if (result.movesAgain)
        return 0;
    return TakeEverything(next).boxes;
}

// The chains and cycles as the expert counts them: boxes with two sides, joined through
// their free lines; a run of them that closes on itself is a cycle.
struct Chains {
    std::vector<int> chainSizes, cycleSizes;
};
Chains Count(const CPosition& p)
{
    Chains chains;
    std::vector<uint8_t> seen(static_cast<size_t>(p.BoxCount()), 0);
    for (int start = 0; start < p.BoxCount(); ++start) {
        if (seen[static_cast<size_t>(start)] || p.ClaimedSides(start) != 2)
            continue;
        std::vector<int> todo{start};
        seen[static_cast<size_t>(start)] = 1;
        int size = 0;
        bool closed = true;
        while (!todo.empty()) {
            const int box = todo.back();
            todo.pop_back();
            ++size;
            for (const int side : Sides(p, box)) {
                if (p.IsClaimed(side))
                    continue;
                const int next = OtherBox(p, side, box);
                if (p.ClaimedSides(next) != 2) {
                    closed = false;
                } else if (!seen[static_cast<size_t>(next)]) {
                    seen[static_cast<size_t>(next)] = 1;
                    todo.push_back(next);
                }
            }
        }
        (closed ? chains.cycleSizes : chains.chainSizes).push_back(size);
    }
    return chains;
}

// The controlled value: what the player who must open gets, less the other, when the
// smallest is opened first and the other keeps control while it pays.
int OpenerValue(const CPosition& p)
{
    const Chains chains = Count(p);
    std::vector<std::pair<int, bool>> all;
    for (const int size : chains.chainSizes)
        all.emplace_back(size, false);
    for (const int size : chains.cycleSizes)
        all.emplace_back(size, true);
    std::sort(all.begin(), all.end());
    int value = 0;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const auto [size, cycle] = *it;
        int taker = size + value;
        if (p.GetRules() == Rules::Standard && (cycle || size >= 3))
            taker = std::max(taker, size - (cycle ? 8 : 4) - value);
        value = -taker;
    }
    return value;
}

// What the chains and cycles will be worth to the player who just moved, the opponent to
// move now: the safe lines played out in line order tell who must open the first of them
// (by the standard rules the short chains go first, so this counts who must open the
// first long chain, the one that decides control), and the controlled value what they are
// then worth to that player.
int WorthToMe(const CPosition& afterMine)
{
    CPosition filled = afterMine;
    int safeMoves = 0;
    for (int line = 0; line < filled.LineCount(); ++line)
        if (!filled.IsClaimed(line) && Safe(filled, line)) {
            filled.SetClaimed(line);
            ++safeMoves;
        }
    const int opener = OpenerValue(filled);
    return safeMoves % 2 == 0 ? -opener : opener;
}

// AutoScore, no safe line left: what the rest is worth to the mover when each in turn plays
// a line that gives the fewest boxes (as they fall on the board, chains joined at their
// ends included), the first of them in line order.
int FewestFirst(CPosition p)
{
    const int mover = p.Mover();
    int net = 0;
    for (std::vector<int> free = p.FreeLines(); !free.empty(); free = p.FreeLines()) {
        int fewest = 1 << 30, line = -1;
        for (const int candidate : free) {
            const int given = Hands(p, candidate);
            if (given < fewest) {
                fewest = given;
                line = candidate;
            }
        }
        const int player = p.Mover();
        const MoveResult result = p.Play(line);
        net += (player == mover ? 1 : -1) * (result.moverWon - result.opponentWon);
    }
    return net;
}

// With few safe lines left, what the position is worth to its mover when both play the
// safe lines out in the order best for each, and the end is then worth its controlled value
// (with AutoScore, its fewest-first play-out) to whoever must open: every order looked at,
// the positions seen kept.
using Seen = std::unordered_map<std::vector<bool>, int>;
int LookAhead(const CPosition& p, Seen& seen)
{
    std::vector<bool> claimed(static_cast<size_t>(p.LineCount()));
    for (int line = 0; line < p.LineCount(); ++line)
        claimed[static_cast<size_t>(line)] = p.IsClaimed(line);
    const auto known = seen.find(claimed);
    if (known != seen.end())
        return known->second;
    const std::vector<int> safe = SafeOnes(p);
    int best = -(1 << 30);
    for (const int line : safe) {
        CPosition next = p;
        next.Play(line);
        best = std::max(best, -LookAhead(next, seen));
    }
    if (safe.empty())
        best = p.GetRules() == Rules::AutoScore ? FewestFirst(p) : OpenerValue(p);
    seen.emplace(std::move(claimed), best);
    return best;
}

int Careful(const CPosition& p, std::mt19937_64& random)
{
    const std::vector<int> free = p.FreeLines();
    if (free.empty())
        return -1;
    if (p.GetRules() == Rules::Standard) {
        std::vector<int> takes;
        for (const int box : Takeable(p))
            takes.push_back(FirstFreeSide(p, box));
        if (!takes.empty())
            return PickAny(takes, random);
    }
    const std::vector<int> safe = SafeOnes(p);
    if (!safe.empty())
        return PickAny(safe, random);
    std::vector<int> least;
    int fewest = 1 << 30;
    for (const int line : free) {
        const int given = Hands(p, line);
        if (given < fewest)
            least.clear();
        if (given <= fewest) {
            fewest = given;
            least.push_back(line);
        }
    }
    return PickAny(least, random);
}

// Offered boxes by the standard rules: all of them, or all but the last two (four of a
// cycle) with the line that hands those back.
int ExpertTakes(const CPosition& p)
{
    const std::vector<int> open = Takeable(p);
    CPosition rest = p;
    const Sweep sweep = TakeEverything(rest);
    int handBack = 0;
    if (sweep.pair && sweep.ends == 2 && sweep.boxes >= 4)
        handBack = 4;
    else if (!sweep.pair && ((sweep.ends == 1 && sweep.boxes >= 2) || (sweep.ends == 2 && sweep.boxes >= 3)))
        handBack = 2;
    const int takeLine = FirstFreeSide(p, open.front());
    if (handBack == 0 || !SafeOnes(rest).empty())
        return takeLine;
    const int restValue = OpenerValue(rest);
    if (sweep.boxes - 2 * handBack - restValue <= sweep.boxes + restValue)
        return takeLine;
    const int beyond = OtherBox(p, takeLine, open.front());
    if (handBack == 4)
        return sweep.boxes == 4 ? FirstFreeSide(p, beyond, takeLine) : takeLine;
    if (open.size() == 1)
        return sweep.boxes == 2 ? FirstFreeSide(p, beyond, takeLine) : takeLine;
    // Opened in the middle: the side that is one box long goes first.
    const int otherLine = FirstFreeSide(p, open[1]);
    const bool firstIsShort = p.ClaimedSides(beyond) != 2;
    return firstIsShort ? takeLine : otherLine;
}

int Expert(const CPosition& p, std::mt19937_64& random)
{
    const std::vector<int> free = p.FreeLines();
    if (free.empty())
        return -1;
    if (p.GetRules() == Rules::Standard && !Takeable(p).empty())
        return ExpertTakes(p);
    const std::vector<int> safe = SafeOnes(p);
    if (safe.empty()) {
        // The smallest chain, and a chain of two in its middle: two boxes left with three
        // sides each, apart, can only be taken.
        std::vector<int> least;
        int fewest = 1 << 30;
        for (const int line : free) {
            const int given = Hands(p, line);
            CPosition next = p;
            next.Play(line);
            const bool apart = given == 2 && Takeable(next).size() == 2;
            const int rank = 2 * given - (apart ? 1 : 0);
            if (rank < fewest)
                least.clear();
            if (rank <= fewest) {
                fewest = rank;
                least.push_back(line);
            }
        }
        return PickAny(least, random);
    }
    // Near the end of the safe lines every order of them is looked at; before, they are
    // played out in line order.
    constexpr size_t kFewSafeLines = 8;
    Seen seen;
    const auto worthToMe = [&](const CPosition& afterMine) {
        return safe.size() <= kFewSafeLines ? -LookAhead(afterMine, seen) : WorthToMe(afterMine);
    };
    std::vector<int> best;
    int bestWorth = -(1 << 30);
    for (const int line : safe) {
        CPosition next = p;
        next.Play(line);
        const int worth = worthToMe(next);
        if (worth > bestWorth)
            best.clear();
        if (worth >= bestWorth) {
            bestWorth = worth;
            best.push_back(line);
        }
    }
    // Near the end of the safe lines, a box or two given away can turn the count round.
    if (safe.size() <= kFewSafeLines) {
        for (const int line : free) {
            const int given = Hands(p, line);
            if (given == 0 || given > 2)
                continue;
            CPosition next = p;
            next.Play(line);
            TakeEverything(next); // the opponent takes, then moves again
            const int worth = worthToMe(next) - given;
            if (worth > bestWorth) {
                bestWorth = worth;
                best = {line};
            }
        }
    }
    return PickAny(best, random);
}

} // namespace

int RivalLine(Rival rival, const CPosition& position, std::mt19937_64& random)
{
    switch (rival) {
    case Rival::Careful:
        return Careful(position, random);
    case Rival::Expert:
        return Expert(position, random);
    case Rival::Hard:
        return ChooseLine(position, Level::Hard, random());
    case Rival::Medium:
        return ChooseLine(position, Level::Medium, random());
    }
    return -1;
}

std::string RivalName(Rival rival)
{
    switch (rival) {
    case Rival::Careful:
        return "careful";
    case Rival::Expert:
        return "expert";
    case Rival::Hard:
        return "hard";
    case Rival::Medium:
        return "medium";
    }
    return "";
}

int PlayRivals(int columns, int rows, Rules rules, Rival first, Rival second, uint64_t seed)
{
    CPosition position(columns, rows, rules, 1);
    std::mt19937_64 random(seed);
    int net = 0;
    for (;;) {
        const int mover = position.Mover();
        const int line = RivalLine(mover == 1 ? first : second, position, random);
        if (line < 0)
            return net;
        const MoveResult result = position.Play(line);
        net += (mover == 1 ? 1 : -1) * (result.moverWon - result.opponentWon);
    }
}
