// The end of the game once no line is safe: its values against the exhaustive solver on
// every such end of the small boards and on random ones a little larger, and against a plain
// recursion over the cycles on boards up to 30 x 30; Hard keeps the value in each.
#include "engine/Endgame.h"
#include "engine/Fight.h"
#include "engine/Player.h"
#include "engine/Solver.h"
#include "tests/support/Rivals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

namespace {

std::string Name(const CPosition& position)
{
    std::string text = std::to_string(position.Columns()) + " x " + std::to_string(position.Rows()) +
                       (position.GetRules() == Rules::AutoScore ? " autoscore:" : " standard:");
    for (int line = 0; line < position.LineCount(); ++line)
        if (position.IsClaimed(line) && !position.IsBorder(line))
            text += " " + LineText(position, line);
    return text;
}

// The position with these inner lines claimed (bit k: the k-th inner line).
CPosition Claimed(int columns, int rows, Rules rules, uint32_t bits)
{
    CPosition position(columns, rows, rules, 1);
    int k = 0;
    for (const int line : CPosition(columns, rows, rules, 1).FreeLines())
        if (bits >> k++ & 1)
            position.SetClaimed(line);
    return position;
}

// Checks the end's value and Hard's line against the exhaustive solver; whether it applied.
bool CheckAgainstSolver(const CPosition& position)
{
    CEndgame end(position);
    if (!end.Applies())
        return false;
    SCOPED_TRACE(Name(position));
    CSolver solver(position);
    const int exact = solver.Value();
    EXPECT_EQ(end.Value(), exact);
    EXPECT_TRUE(end.Exact());
    EXPECT_EQ(solver.ValueAfter(end.BestLine()), exact) << "the end's line keeps the value";
    EXPECT_EQ(solver.ValueAfter(ChooseLine(position, Level::Hard, 3)), exact) << "Hard's line keeps the value";
    return true;
}

// Claims safe lines in a random order until none is left.
void ClaimEverySafeLine(CPosition& position, std::mt19937& random)
{
    std::vector<int> lines = position.FreeLines();
    std::shuffle(lines.begin(), lines.end(), random);
    for (const int line : lines)
        if (position.IsSafe(line))
            position.SetClaimed(line);
}

} // namespace

// Every claimed set of the boards with at most 17 inner lines that leaves no safe line and
// no box to take, both rule sets.
TEST(EngineEndgame, AgreesWithTheSolverOnEveryEndOfTheSmallBoards)
{
    const int sizes[][2] = {{2, 2}, {2, 3}, {3, 2}, {2, 4}, {3, 3}, {2, 5}, {3, 4}, {4, 3}};
    for (const Rules rules : {Rules::AutoScore, Rules::Standard}) {
        int ends = 0;
        for (const auto& size : sizes) {
            const int inner = static_cast<int>(CPosition(size[0], size[1], rules, 1).FreeLines().size());
            for (uint32_t bits = 0; bits < (1u << inner); ++bits)
                ends += CheckAgainstSolver(Claimed(size[0], size[1], rules, bits)) ? 1 : 0;
        }
        EXPECT_EQ(ends, 326) << "the boards have that many such ends";
    }
}

// Random ends of 3 x 4, 4 x 3, 4 x 4 and 3 x 5 boards: safe lines claimed at random until
// none is left, some boxes taken before.
TEST(EngineEndgame, AgreesWithTheSolverOnRandomEndsOfLargerBoards)
{
    std::mt19937 random(11);
    const int sizes[][2] = {{3, 4}, {4, 3}, {4, 4}, {3, 5}};
    for (const Rules rules : {Rules::AutoScore, Rules::Standard}) {
        for (const auto& size : sizes) {
            int ends = 0;
            for (int round = 0; round < 100; ++round) {
                CPosition position(size[0], size[1], rules, 1);
                // Now and then some boxes already taken, as after chains went.
                for (int taken = static_cast<int>(random() % 3); taken > 0; --taken) {
                    int sides[4];
                    position.SidesOfBox(static_cast<int>(random() % static_cast<unsigned>(position.BoxCount())), sides);
                    for (const int side : sides)
                        position.SetClaimed(side);
                }
                ClaimEverySafeLine(position, random);
                if (static_cast<int>(position.FreeLines().size()) <= CSolver::kMaxFreeLines)
                    ends += CheckAgainstSolver(position) ? 1 : 0;
            }
            EXPECT_GE(ends, 50) << size[0] << " x " << size[1];
        }
    }
}

namespace {

// Takes every box with three sides, and those that follow; how many.
int TakeAll(CPosition& position)
{
    int taken = 0;
    for (bool more = true; more;) {
        more = false;
        for (int box = 0; box < position.BoxCount() && !more; ++box) {
            if (position.ClaimedSides(box) != 3)
                continue;
            int sides[4];
            position.SidesOfBox(box, sides);
            for (const int side : sides)
                if (!position.IsClaimed(side)) {
                    taken += position.Play(side).moverWon;
                    more = true;
                    break;
                }
        }
    }
    return taken;
}

// The boxes the opponent gets for a line, taking all they can.
int BoxesGiven(const CPosition& position, int line)
{
    CPosition next = position;
    const MoveResult result = next.Play(line);
    return position.GetRules() == Rules::AutoScore ? result.opponentWon : TakeAll(next);
}

// The free lines that give the opponent fewest boxes.
std::vector<int> LinesGivingFewest(const CPosition& position)
{
    std::vector<int> least;
    int fewest = position.BoxCount();
    for (const int line : position.FreeLines()) {
        const int given = BoxesGiven(position, line);
        if (given < fewest)
            least.clear();
        fewest = std::min(fewest, given);
        if (given == fewest)
            least.push_back(line);
    }
    return least;
}

} // namespace

// Where the end is too big to see through, the line opens the piece that gives least, a
// chain that comes back to its joint counted with the joint and the chain it takes along:
// at every step of ends played out by lines that give least.
TEST(EngineEndgame, PastItsBudgetGivesTheFewestBoxes)
{
    std::mt19937 random(41);
    for (int round = 0; round < 16; ++round) {
        const Rules rules = round % 2 == 0 ? Rules::AutoScore : Rules::Standard;
        const int n = 8 + static_cast<int>(random() % 5);
        CPosition position(n, n, rules, 1);
        ClaimEverySafeLine(position, random);
        for (;;) {
            const std::vector<int> least = LinesGivingFewest(position);
            if (least.empty())
                break;
            const int fewest = BoxesGiven(position, least.front());
            SCOPED_TRACE(Name(position));
            for (const long long budget : {0LL, 2000LL}) {
                CEndgame end(position, budget);
                ASSERT_TRUE(end.Applies());
                const int line = end.BestLine();
                if (!end.Exact()) {
                    EXPECT_EQ(BoxesGiven(position, line), fewest) << LineText(position, line) << ", budget " << budget;
                }
            }
            position.Play(least[random() % least.size()]);
            TakeAll(position);
        }
    }
}

// The value of a line for the player who plays it, by the end's search after it; false
// where that search did not see the end within its budget.
bool ExactValueAfter(const CPosition& position, int line, int& value)
{
    CPosition next = position;
    const MoveResult result = next.Play(line);
    const int gain = result.moverWon - result.opponentWon;
    CEndgame rest(next, 20'000'000);
    value = result.movesAgain ? gain + rest.Value() : gain - rest.Value();
    return !rest.Applies() || rest.Exact();
}

// Where two pieces deep do not fit in its budget and only a few pieces give fewest, the end
// chooses among them by a look one piece deep, the rest played out: on ends it can also see
// through (with a larger budget), its lines lose fewer boxes of the best of those pieces
// than a careful player's (any line that gives fewest) by a quarter at least. (Sampled
// play-outs, as on big ends, lose more than the careful player here.)
TEST(EngineEndgame, PastTwoPiecesDeepAmongAFewPlaysBetterThanACarefulPlayer)
{
    std::mt19937 random(43);
    long long hardLoss = 0;
    double carefulLoss = 0;
    int ends = 0;
    for (int round = 0; round < 40; ++round) {
        const int n = 7 + static_cast<int>(random() % 3);
        CPosition position(n, n, Rules::AutoScore, 1);
        ClaimEverySafeLine(position, random);
        CEndgame sampled(position, 20'000);
        const int line = sampled.BestLine();
        if (sampled.Exact())
            continue;
        SCOPED_TRACE(Name(position));
        const std::vector<int> least = LinesGivingFewest(position);
        EXPECT_EQ(BoxesGiven(position, line), BoxesGiven(position, least.front())) << LineText(position, line);
        // What each line that gives fewest is worth, seen to the end.
        int hard = 0, best = -position.BoxCount();
        bool seen = ExactValueAfter(position, line, hard);
        long long total = 0;
        for (const int other : least) {
            int value = 0;
            seen = seen && ExactValueAfter(position, other, value);
            best = std::max(best, value);
            total += value;
        }
        if (!seen)
            continue;
        hardLoss += best - hard;
        carefulLoss += best - static_cast<double>(total) / static_cast<double>(least.size());
        ++ends;
    }
    ASSERT_GE(ends, 20);
    EXPECT_LT(static_cast<double>(hardLoss), carefulLoss * 3 / 4) << ends << " ends";
}

// The opener's boxes less the other's when, after `line`, both play as the careful player
// does (any line that gives fewest), averaged over `games` play-outs.
double CarefulPlayOuts(const CPosition& position, int line, int games, std::mt19937_64& random)
{
    long long total = 0;
    for (int game = 0; game < games; ++game) {
        CPosition next = position;
        const int opener = next.Mover();
        for (int move = line; move >= 0; move = RivalLine(Rival::Careful, next, random)) {
            const int mover = next.Mover();
            const MoveResult result = next.Play(move);
            total += (mover == opener ? 1 : -1) * (result.moverWon - result.opponentWon);
        }
    }
    return static_cast<double>(total) / games;
}

// Past two pieces deep, with many pieces that give fewest, the end opens the one that does
// best on average when both sides then open any piece that gives fewest: by the careful
// player's own play-outs, its line does as well as the best of those pieces. (Chosen by a
// single play-out each, two of the four ends here fall 40 boxes or more short.)
TEST(EngineEndgame, PastTwoPiecesDeepAmongManyOpensWhatDoesBestOnAverage)
{
    std::mt19937 random(47);
    std::mt19937_64 playOuts(5);
    int ends = 0;
    for (int round = 0; round < 40 && ends < 4; ++round) {
        CPosition position(14, 14, Rules::AutoScore, 1);
        ClaimEverySafeLine(position, random);
        // One line of each piece that gives fewest (any of its lines gives the same).
        std::vector<int> least;
        std::vector<std::vector<int>> after;
        int fewest = position.BoxCount();
        for (const int line : position.FreeLines()) {
            CPosition next = position;
            const int given = next.Play(line).opponentWon;
            if (given < fewest) {
                least.clear();
                after.clear();
            }
            fewest = std::min(fewest, given);
            if (given == fewest && std::find(after.begin(), after.end(), next.FreeLines()) == after.end()) {
                least.push_back(line);
                after.push_back(next.FreeLines());
            }
        }
        CEndgame end(position, 2'000'000);
        const int line = end.BestLine();
        if (least.size() < 8 || end.Exact())
            continue;
        SCOPED_TRACE(Name(position));
        CPosition chosen = position;
        chosen.Play(line);
        const auto found = std::find(after.begin(), after.end(), chosen.FreeLines());
        ASSERT_NE(found, after.end()) << LineText(position, line) << " gives more than the fewest";
        std::vector<double> means;
        for (const int other : least)
            means.push_back(CarefulPlayOuts(position, other, 24, playOuts));
        // Within the scatter of 24 play-outs of the best.
        EXPECT_GE(means[static_cast<size_t>(found - after.begin())], *std::max_element(means.begin(), means.end()) - 15);
        ++ends;
    }
    ASSERT_EQ(ends, 4);
}

namespace {

// The value of a game of cycles alone for the player who must open one, by trying every
// order: AutoScore hands each opened cycle whole to the other player, who opens the next;
// by the standard rules the other player may instead take all but four and hand those
// back, so that the opener opens again.
int PlainCycles(std::vector<int> sizes, Rules rules)
{
    if (sizes.empty())
        return 0;
    int best = -100000;
    for (size_t k = 0; k < sizes.size(); ++k) {
        std::vector<int> rest = sizes;
        rest.erase(rest.begin() + static_cast<long>(k));
        const int after = PlainCycles(rest, rules);
        int taker = sizes[k] + after;
        if (rules == Rules::Standard)
            taker = std::max(taker, sizes[k] - 8 - after);
        best = std::max(best, -taker);
    }
    return best;
}

// Rings of boxes round blocks of a board, each a cycle; every other line claimed.
struct Rings {
    CPosition position;
    std::vector<int> sizes;
    std::vector<int> ringOfBox;
};
Rings PlaceRings(int n, Rules rules, std::mt19937& random)
{
    Rings rings{CPosition(n, n, rules, 1), {}, std::vector<int>(static_cast<size_t>(n * n), -1)};
    std::vector<uint8_t> keep(static_cast<size_t>(rings.position.LineCount()), 0);
    const int wanted = 2 + static_cast<int>(random() % 6);
    for (int attempt = 0; attempt < 200 && static_cast<int>(rings.sizes.size()) < wanted; ++attempt) {
        const int w = 2 + static_cast<int>(random() % std::min(8, n - 1)), h = 2 + static_cast<int>(random() % std::min(8, n - 1));
        if (w > n || h > n)
            continue;
        const int x = static_cast<int>(random() % static_cast<unsigned>(n - w + 1)), y = static_cast<int>(random() % static_cast<unsigned>(n - h + 1));
        bool clear = true;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                clear = clear && rings.ringOfBox[static_cast<size_t>(j * n + i)] == -1;
        if (!clear)
            continue;
        // The ring's boxes in order round the block, and the line between each and the next.
        std::vector<std::pair<int, int>> round;
        for (int i = x; i < x + w; ++i)
            round.emplace_back(i, y);
        for (int j = y + 1; j < y + h; ++j)
            round.emplace_back(x + w - 1, j);
        for (int i = x + w - 2; i >= x; --i)
            round.emplace_back(i, y + h - 1);
        for (int j = y + h - 2; j > y; --j)
            round.emplace_back(x, j);
        const int ring = static_cast<int>(rings.sizes.size());
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                rings.ringOfBox[static_cast<size_t>(j * n + i)] = -2; // the block's inside: all claimed
        for (size_t k = 0; k < round.size(); ++k) {
            const auto [i1, j1] = round[k];
            const auto [i2, j2] = round[(k + 1) % round.size()];
            rings.ringOfBox[static_cast<size_t>(j1 * n + i1)] = ring;
            const int line = i1 == i2 ? rings.position.LineBetween(i1, std::max(j1, j2), i1 + 1, std::max(j1, j2))
                                      : rings.position.LineBetween(std::max(i1, i2), j1, std::max(i1, i2), j1 + 1);
            keep[static_cast<size_t>(line)] = 1;
        }
        rings.sizes.push_back(static_cast<int>(round.size()));
    }
    for (int line = 0; line < rings.position.LineCount(); ++line)
        if (!keep[static_cast<size_t>(line)])
            rings.position.SetClaimed(line);
    return rings;
}

} // namespace

// Random sets of cycles of every length on boards up to 30 x 30, both rule sets: the end's
// value is the plain recursion's, and the cycle Hard opens is one of those that keep it;
// the same with no budget at all, where the end reckons the cycles smallest first.
TEST(EngineEndgame, CyclesOfEveryLengthAgreeWithAPlainRecursion)
{
    std::mt19937 random(21);
    for (int round = 0; round < 60; ++round) {
        const Rules rules = round % 2 == 0 ? Rules::AutoScore : Rules::Standard;
        const int n = 4 + static_cast<int>(random() % 27);
        const Rings rings = PlaceRings(n, rules, random);
        if (rings.sizes.empty())
            continue;
        SCOPED_TRACE(Name(rings.position));
        const int plain = PlainCycles(rings.sizes, rules);
        const auto checkOpens = [&](int line, const char* who) {
            int boxes[2];
            rings.position.BoxesOfLine(line, boxes);
            const int opened = rings.ringOfBox[static_cast<size_t>(boxes[0])];
            ASSERT_GE(opened, 0) << who << " opens a ring";
            std::vector<int> rest = rings.sizes;
            rest.erase(rest.begin() + opened);
            const int after = PlainCycles(rest, rules);
            const int size = rings.sizes[static_cast<size_t>(opened)];
            const int taker = rules == Rules::Standard ? std::max(size + after, size - 8 - after) : size + after;
            EXPECT_EQ(-taker, plain) << who << " opened a cycle of " << size;
        };
        CEndgame end(rings.position);
        ASSERT_TRUE(end.Applies());
        EXPECT_EQ(end.Value(), plain);
        checkOpens(ChooseLine(rings.position, Level::Hard, 5), "Hard");
        CEndgame reckoned(rings.position, 0);
        EXPECT_EQ(reckoned.Value(), plain) << "reckoned";
        checkOpens(reckoned.BestLine(), "the end past its budget");
    }
}

namespace {

// A position of the fight: safe lines claimed in a random order until at most `keep` are
// left with no more free lines than the exhaustive solver takes; empty where the order
// left too many free lines or no safe line.
std::optional<CPosition> FewSafeLinesLeft(int n, Rules rules, int keep, std::mt19937& random)
{
    CPosition position(n, n, rules, 1);
    std::vector<int> lines = position.FreeLines();
    std::shuffle(lines.begin(), lines.end(), random);
    for (const int line : lines) {
        std::vector<int> safe;
        for (const int free : position.FreeLines())
            if (position.IsSafe(free))
                safe.push_back(free);
        if (static_cast<int>(safe.size()) <= keep && static_cast<int>(position.FreeLines().size()) <= CSolver::kMaxFreeLines)
            break;
        if (position.IsSafe(line))
            position.SetClaimed(line);
    }
    if (static_cast<int>(position.FreeLines().size()) > CSolver::kMaxFreeLines)
        return std::nullopt;
    const std::vector<int> free = position.FreeLines();
    if (std::none_of(free.begin(), free.end(), [&](int line) { return position.IsSafe(line); }))
        return std::nullopt;
    return position;
}

// Whether the fight's line keeps the exact value; `sacrificeNeeded` tells whether every
// safe line loses, so that only a box given away on purpose keeps it.
void ExpectTheFightKeepsTheValue(const CPosition& position, bool& sacrificeNeeded)
{
    SCOPED_TRACE(Name(position));
    CSolver solver(position);
    const std::vector<int> best = solver.BestLines();
    ASSERT_FALSE(best.empty());
    sacrificeNeeded = std::none_of(best.begin(), best.end(), [&](int line) { return position.IsSafe(line); });
    CFight fight(position, 7);
    const int line = fight.BestLine();
    EXPECT_EQ(solver.ValueAfter(line), solver.Value())
        << LineText(position, line) << (sacrificeNeeded ? ", a sacrifice needed" : "") << (fight.Exact() ? "" : ", not searched to the end");
}

} // namespace

// The fight before the end, on its own: with one to six safe lines left (4 x 4 and 5 x 5,
// both rule sets) the line its search picks keeps the exact value, and among these are
// positions where every safe line loses and only a box given away on purpose keeps it.
TEST(EngineFight, KeepsTheExactValueWithFewSafeLinesLeftSacrificesIncluded)
{
    std::mt19937 random(31);
    int sacrificesNeeded = 0, positions = 0;
    for (int round = 0; round < 360; ++round) {
        const Rules rules = round % 2 == 0 ? Rules::AutoScore : Rules::Standard;
        const int n = 4 + round % 4 / 2;
        const int keep = 1 + static_cast<int>(random() % 6);
        const std::optional<CPosition> position = FewSafeLinesLeft(n, rules, keep, random);
        if (!position)
            continue;
        bool sacrificeNeeded = false;
        ExpectTheFightKeepsTheValue(*position, sacrificeNeeded);
        sacrificesNeeded += sacrificeNeeded ? 1 : 0;
        ++positions;
    }
    EXPECT_GE(positions, 150);
    EXPECT_GE(sacrificesNeeded, 5) << "positions where only a sacrifice keeps the value";
}

// Offered boxes by the standard rules, the fight takes them all or keeps control by handing
// the last two (four of a cycle) back, whichever keeps the exact value: natural ends of
// 4 x 4 and 5 x 5 with a chain or cycle just opened, among them chains of two opened at an
// end, where handing both back is the only way to keep control.
TEST(EngineFight, OfferedBoxesTakesThemOrKeepsControlAsTheExactValueSays)
{
    std::mt19937 random(50);
    int positions = 0, handBacks = 0, handBacksOfTwo = 0;
    for (int round = 0; round < 1000; ++round) {
        CPosition position(4 + round % 2, 4 + round % 2, Rules::Standard, 1);
        ClaimEverySafeLine(position, random);
        const std::vector<int> free = position.FreeLines();
        if (free.empty() || static_cast<int>(free.size()) > CSolver::kMaxFreeLines + 1)
            continue;
        position.Play(free[random() % free.size()]); // opens a chain or cycle
        if (position.FreeLines().empty())
            continue;
        SCOPED_TRACE(Name(position));
        CSolver solver(position);
        const std::vector<int> best = solver.BestLines();
        ASSERT_FALSE(best.empty());
        const bool handBack = std::none_of(best.begin(), best.end(), [&](int line) { return CPosition(position).Play(line).moverWon > 0; });
        CPosition taken = position;
        const int offered = TakeAll(taken);
        CFight fight(position, 7);
        const int line = fight.BestLine();
        EXPECT_EQ(solver.ValueAfter(line), solver.Value())
            << LineText(position, line) << " offered " << offered << (handBack ? ", keeping control needed" : "");
        ++positions;
        handBacks += handBack ? 1 : 0;
        handBacksOfTwo += handBack && offered == 2 ? 1 : 0;
    }
    EXPECT_GE(positions, 400);
    EXPECT_GE(handBacks, 20) << "positions where only keeping control keeps the value";
    EXPECT_GE(handBacksOfTwo, 6) << "of them, where two boxes are offered";
}
