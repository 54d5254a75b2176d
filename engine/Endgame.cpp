#include "engine/Endgame.h"

#include <algorithm>
#include <numeric>

namespace {

// Pieces that give fewest, at the least, for the end past its budget to sample them.
constexpr long long kLeastTiesToSample = 8;

uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The box across a line from a box.
int Across(const CPosition& position, int line, int box)
{
    int boxes[2];
    position.BoxesOfLine(line, boxes);
    return boxes[0] == box ? boxes[1] : boxes[0];
}

} // namespace

CEndgame::CEndgame(const CPosition& position, long long budget, const std::atomic<bool>* stop)
    : m_rules(position.GetRules()), m_nBudget(budget), m_pStop(stop)
{
    Build(position);
}

void CEndgame::Build(const CPosition& position)
{
    const int boxCount = position.BoxCount();
    std::vector<int> joint(static_cast<size_t>(boxCount), -1);
    bool anyFree = false;
    for (int box = 0; box < boxCount; ++box) {
        const int free = 4 - position.ClaimedSides(box);
        if (free == 1)
            return; // a box to take first
        anyFree = anyFree || free > 0;
        if (free >= 3) {
            joint[static_cast<size_t>(box)] = static_cast<int>(m_jointDegree.size());
            m_jointDegree.push_back(0);
        }
    }
    if (!anyFree)
        return;
    // A free line between two joints gives no box a third side: a safe line.
    for (const int line : position.FreeLines()) {
        int boxes[2];
        position.BoxesOfLine(line, boxes);
        if (joint[static_cast<size_t>(boxes[0])] >= 0 && joint[static_cast<size_t>(boxes[1])] >= 0)
            return;
    }
    m_jointChains.resize(m_jointDegree.size());
    std::vector<uint8_t> walked(static_cast<size_t>(position.LineCount()), 0);
    // Walks from a line out of `box` through boxes with two free sides; the chain's boxes,
    // its lines, and the joint it ends at (-1 when it came back round to where it began).
    const auto walk = [&](int box, int line, Chain& chain) {
        const int first = box;
        for (;;) {
            walked[static_cast<size_t>(line)] = 1;
            if (chain.lineCount < 2)
                chain.lines[chain.lineCount] = line;
            chain.lines[2] = line;
            ++chain.lineCount;
            box = Across(position, line, box);
            if (joint[static_cast<size_t>(box)] >= 0)
                return joint[static_cast<size_t>(box)];
            if (box == first && chain.length > 0)
                return -1;
            ++chain.length;
            int sides[4];
            position.SidesOfBox(box, sides);
            int next = -1;
            for (const int side : sides)
                if (!position.IsClaimed(side) && !walked[static_cast<size_t>(side)])
                    next = side;
            if (next == -1)
                return -1; // round a cycle to its first line
            line = next;
        }
    };
    for (int box = 0; box < boxCount; ++box) {
        const int j = joint[static_cast<size_t>(box)];
        if (j < 0)
            continue;
        int sides[4];
        position.SidesOfBox(box, sides);
        for (const int side : sides) {
            if (position.IsClaimed(side) || walked[static_cast<size_t>(side)])
                continue;
            Chain chain;
            chain.ends[0] = j;
            chain.ends[1] = walk(box, side, chain);
            const int index = static_cast<int>(m_chains.size());
            for (const int end : chain.ends) {
                m_jointChains[static_cast<size_t>(end)].push_back(index);
                ++m_jointDegree[static_cast<size_t>(end)];
            }
            m_chains.push_back(std::move(chain));
        }
    }
    // What is left are cycles with no joint.
    for (int box = 0; box < boxCount; ++box) {
        if (position.ClaimedSides(box) != 2)
            continue;
        int sides[4];
        position.SidesOfBox(box, sides);
        for (const int side : sides) {
            if (position.IsClaimed(side) || walked[static_cast<size_t>(side)])
                continue;
            Chain cycle;
            walk(box, side, cycle);
            cycle.length = cycle.lineCount;
            m_chains.push_back(std::move(cycle));
            break;
        }
    }
    m_removed.assign(m_chains.size(), 0);
    m_codes.resize(m_chains.size());
    for (size_t k = 0; k < m_codes.size(); ++k)
        m_codes[k] = Mix(k + 1);
    m_bApplies = true;
}

void CEndgame::Pieces(PieceList& list)
{
    list.chains.clear();
    list.pieces.clear();
    m_nWork += static_cast<long long>(m_chains.size() + m_jointDegree.size());
    // Chains are joined through the joints left with two free sides.
    std::vector<int>& parent = m_parent;
    parent.resize(m_chains.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int c) {
        while (parent[static_cast<size_t>(c)] != c)
            c = parent[static_cast<size_t>(c)] = parent[static_cast<size_t>(parent[static_cast<size_t>(c)])];
        return c;
    };
    for (size_t j = 0; j < m_jointDegree.size(); ++j) {
        if (m_jointDegree[j] != 2)
            continue;
        int pair[2], count = 0;
        for (const int c : m_jointChains[j])
            if (!m_removed[static_cast<size_t>(c)] && count < 2)
                pair[count++] = c;
        if (count == 2)
            parent[static_cast<size_t>(root(pair[0]))] = root(pair[1]);
    }
    // Each piece's chains counted, then placed together.
    std::vector<int>& pieceOf = m_pieceOf;
    pieceOf.assign(m_chains.size(), -1);
    for (size_t c = 0; c < m_chains.size(); ++c) {
        if (m_removed[c])
            continue;
        const int r = root(static_cast<int>(c));
        if (pieceOf[static_cast<size_t>(r)] < 0) {
            pieceOf[static_cast<size_t>(r)] = static_cast<int>(list.pieces.size());
            list.pieces.emplace_back();
        }
        Piece& piece = list.pieces[static_cast<size_t>(pieceOf[static_cast<size_t>(r)])];
        ++piece.count;
        piece.boxes += m_chains[c].length;
        for (const int end : m_chains[c].ends) {
            if (end < 0)
                continue;
            if (m_jointDegree[static_cast<size_t>(end)] == 2) {
                piece.first += 1; // ends at joints inside the piece, two a joint
            } else {
                piece.cycle = false;
                piece.openEnd = end;
            }
        }
    }
    int next = 0;
    for (Piece& piece : list.pieces) {
        piece.boxes += piece.first / 2;
        piece.first = next;
        next += piece.count;
        piece.count = 0;
    }
    list.chains.resize(static_cast<size_t>(next));
    for (size_t c = 0; c < m_chains.size(); ++c) {
        if (m_removed[c])
            continue;
        Piece& piece = list.pieces[static_cast<size_t>(pieceOf[static_cast<size_t>(root(static_cast<int>(c)))])];
        list.chains[static_cast<size_t>(piece.first + piece.count++)] = static_cast<int>(c);
    }
}

void CEndgame::Remove(int chain)
{
    m_removed[static_cast<size_t>(chain)] = 1;
    m_key ^= m_codes[static_cast<size_t>(chain)];
    for (const int end : m_chains[static_cast<size_t>(chain)].ends)
        if (end >= 0)
            --m_jointDegree[static_cast<size_t>(end)];
}

void CEndgame::Restore(int chain)
{
    m_removed[static_cast<size_t>(chain)] = 0;
    m_key ^= m_codes[static_cast<size_t>(chain)];
    for (const int end : m_chains[static_cast<size_t>(chain)].ends)
        if (end >= 0)
            ++m_jointDegree[static_cast<size_t>(end)];
}

CEndgame::Taken CEndgame::Take(const PieceList& list, const Piece& piece)
{
    Taken taken;
    taken.cycle = piece.cycle;
    std::vector<int>& touched = m_touched;
    touched.clear();
    const auto removeChain = [&](int c) {
        Remove(c);
        m_undo.push_back(c);
        ++taken.chains;
        taken.boxes += m_chains[static_cast<size_t>(c)].length;
        for (const int end : m_chains[static_cast<size_t>(c)].ends)
            if (end >= 0)
                touched.push_back(end);
    };
    for (int k = 0; k < piece.count; ++k)
        removeChain(list.chains[static_cast<size_t>(piece.first + k)]);
    // A joint left with one free side goes with the boxes taken, and so on along the chain
    // it still has; every joint left with none was taken.
    for (size_t k = 0; k < touched.size(); ++k) {
        const int j = touched[k];
        if (m_jointDegree[static_cast<size_t>(j)] != 1)
            continue;
        for (const int c : m_jointChains[static_cast<size_t>(j)])
            if (!m_removed[static_cast<size_t>(c)]) {
                removeChain(c);
                taken.cycle = false;
                break;
            }
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const int j : touched)
        taken.boxes += m_jointDegree[static_cast<size_t>(j)] == 0 ? 1 : 0;
    return taken;
}

void CEndgame::Undo(const Taken& taken)
{
    for (int k = 0; k < taken.chains; ++k) {
        Restore(m_undo.back());
        m_undo.pop_back();
    }
}

void CEndgame::WeighOne(const PieceList& list, Piece& piece)
{
    const Taken taken = Take(list, piece);
    m_nWork += taken.chains;
    piece.gives = taken.boxes;
    Undo(taken);
}

void CEndgame::Weigh(PieceList& list)
{
    for (Piece& piece : list.pieces)
        WeighOne(list, piece);
}

const CEndgame::Piece& CEndgame::AnyOfFewest(PieceList& list)
{
    // A piece gives at least its own boxes, so one with more than the fewest yet found is
    // passed over unweighed.
    size_t chosen = 0;
    int fewest = 0, ties = 0;
    for (size_t k = 0; k < list.pieces.size(); ++k) {
        Piece& piece = list.pieces[k];
        if (ties > 0 && piece.boxes > fewest)
            continue;
        WeighOne(list, piece);
        if (ties == 0 || piece.gives < fewest) {
            fewest = piece.gives;
            chosen = k;
            ties = 1;
        } else if (piece.gives == fewest) {
            m_nRandom = Mix(m_nRandom);
            if (m_nRandom % static_cast<uint64_t>(++ties) == 0)
                chosen = k;
        }
    }
    return list.pieces[chosen];
}

const CEndgame::Piece& CEndgame::Smallest(const PieceList& list)
{
    return *std::min_element(list.pieces.begin(), list.pieces.end(), [](const Piece& a, const Piece& b) { return a.gives < b.gives; });
}

int CEndgame::TakerGets(int boxes, bool cycle, int rest) const
{
    const int all = boxes + rest;
    if (m_rules == Rules::AutoScore || (!cycle && boxes < 3))
        return all;
    const int keep = boxes - (cycle ? 8 : 4) - rest; // all but four, or two, and the opener opens again
    return std::max(all, keep);
}

int CEndgame::Reckon(std::vector<Piece> pieces) const
{
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.gives < b.gives; });
    int value = 0;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        value = -TakerGets(piece->gives, piece->cycle, value);
    return value;
}

int CEndgame::PlaySmallestFirst(bool randomTies)
{
    // The pieces in the order they go, each as it is when opened (joints joined, taken
    // along), then valued from the last back, each taker choosing as TakerGets does.
    std::vector<Taken> taken;
    for (;;) {
        Pieces(m_played);
        if (m_played.pieces.empty())
            break;
        // Too many pieces to play out one by one (each step looks at every chain): reckoned
        // as they stand.
        constexpr long long kMostWork = 4'000'000;
        const bool tooMany = taken.empty() && static_cast<long long>(m_played.pieces.size()) * static_cast<long long>(m_chains.size()) > kMostWork;
        if (randomTies && !tooMany) {
            taken.push_back(Take(m_played, AnyOfFewest(m_played)));
            continue;
        }
        Weigh(m_played);
        if (tooMany)
            return Reckon(m_played.pieces);
        taken.push_back(Take(m_played, Smallest(m_played)));
    }
    int value = 0;
    for (auto step = taken.rbegin(); step != taken.rend(); ++step) {
        value = -TakerGets(step->boxes, step->cycle, value);
        Undo(*step);
    }
    return value;
}

bool CEndgame::IsLoneCycle(const PieceList& list, const Piece& piece) const
{
    return piece.count == 1 && m_chains[static_cast<size_t>(list.chains[static_cast<size_t>(piece.first)])].ends[0] < 0;
}

int CEndgame::Search(int depth, bool& exact)
{
    const auto known = m_values.find(m_key);
    if (known != m_values.end())
        return known->second;
    if (m_lists.size() <= m_nDepth)
        m_lists.resize(m_nDepth + 1);
    PieceList& list = m_lists[m_nDepth];
    Pieces(list);
    if (list.pieces.empty())
        return 0;
    if (m_nWork > m_nBudget || (m_pStop != nullptr && m_pStop->load(std::memory_order_relaxed)))
        m_bOverBudget = true;
    if (depth == 0 || m_bOverBudget) {
        exact = false;
        if (!m_bOverBudget)
            return PlaySmallestFirst();
        Weigh(list);
        return Reckon(list.pieces);
    }
    int best = -1000000;
    bool allExact = true;
    std::vector<int> cycleLengthsTried; // cycles of one length with no joint are all alike
    for (const Piece& piece : list.pieces) {
        if (IsLoneCycle(list, piece)) {
            if (std::find(cycleLengthsTried.begin(), cycleLengthsTried.end(), piece.boxes) != cycleLengthsTried.end())
                continue;
            cycleLengthsTried.push_back(piece.boxes);
        }
        const Taken taken = Take(list, piece);
        ++m_nDepth;
        const int rest = Search(depth - 1, allExact);
        --m_nDepth;
        Undo(taken);
        best = std::max(best, -TakerGets(taken.boxes, taken.cycle, rest));
    }
    if (allExact)
        m_values.emplace(m_key, best); // only what was worked out to the end is kept
    else
        exact = false;
    return best;
}

void CEndgame::Solve()
{
    if (m_bSolved || !m_bApplies)
        return;
    m_bSolved = true;
    PieceList list;
    Pieces(list);
    const long long cost = static_cast<long long>(list.pieces.size()) * static_cast<long long>(m_chains.size() + m_jointDegree.size());
    if (cost > m_nBudget) {
        // Too many to weigh each: the smallest first, as the reckoning has it.
        m_bOverBudget = true;
        Weigh(list);
        m_nBestLine = LineToOpen(list, Smallest(list));
        m_nValue = Reckon(list.pieces);
        return;
    }
    // Deeper each time, every piece weighed to the same depth, until the end is seen or the
    // budget runs out; a depth cut short stands only where it is the first. Boxes are paid
    // beyond the fewest the position must give only where the search saw the end: with
    // joints, the play-out below the search turns on which of equal pieces goes first, too
    // roughly to pay for.
    Weigh(list);
    const int fewest = Smallest(list).gives;
    const long long ties = std::count_if(list.pieces.begin(), list.pieces.end(), [fewest](const Piece& piece) { return piece.gives == fewest; });
    for (int depth = 1; depth <= static_cast<int>(m_chains.size()) + 1; ++depth) {
        int best = -1000000, line = -1, bestOfFewest = -1000000, lineOfFewest = -1;
        bool exact = true;
        m_nDepth = 1;
        for (const Piece& piece : list.pieces) {
            const long long before = m_nWork;
            const Taken taken = Take(list, piece);
            const int rest = Search(depth - 1, exact);
            Undo(taken);
            // Where the budget will not see two pieces deep, the values of one piece deep
            // each rest on a single play-out, and the best of many equal pieces by that is
            // mostly the luckiest play-out: sampled instead. (Among a few, the single
            // play-outs choose better than samples do: EngineEndgame checks it.)
            const long long pieces = static_cast<long long>(list.pieces.size());
            if (depth == 1 && &piece == &list.pieces.front() && ties >= kLeastTiesToSample &&
                (m_nWork - before) * pieces * (pieces + 1) > m_nBudget - before) {
                m_nDepth = 0;
                Sample(list, fewest);
                return;
            }
            const int value = -TakerGets(taken.boxes, taken.cycle, rest);
            if (value > best) {
                best = value;
                line = LineToOpen(list, piece);
            }
            if (piece.gives == fewest && value > bestOfFewest) {
                bestOfFewest = value;
                lineOfFewest = LineToOpen(list, piece);
            }
        }
        m_nDepth = 0;
        if (m_bOverBudget && depth > 1)
            return;
        m_bExact = exact && !m_bOverBudget;
        m_nValue = m_bExact ? best : bestOfFewest;
        m_nBestLine = m_bExact ? line : lineOfFewest;
        if (exact || m_bOverBudget)
            return;
    }
}

void CEndgame::Sample(const PieceList& list, int fewest)
{
    // On a big board the play-out turns on which of equal pieces goes first: who must open
    // the biggest pieces at the end depends on how many the small ones joined or took
    // along, and one tie broken otherwise swings it by a hundred boxes or more. So each
    // piece that gives fewest is played out with the ties broken at random, again and
    // again, and the worse half by their average is dropped after 2, 4, 8, ... rounds,
    // down to the best two, until the budget runs out.
    struct Candidate {
        const Piece* piece;
        long long total = 0;
    };
    std::vector<Candidate> candidates;
    for (const Piece& piece : list.pieces)
        if (piece.gives == fewest)
            candidates.push_back(Candidate{&piece});
    const auto outOfWork = [this] { return m_nWork > m_nBudget || (m_pStop != nullptr && m_pStop->load(std::memory_order_relaxed)); };
    int rounds = 0;
    for (;;) {
        // A round cut short by the budget keeps only the pieces it played out: the best so
        // far, as the list stands sorted.
        const size_t count = candidates.size();
        size_t played = 0;
        for (; played < count && (rounds + played == 0 || !outOfWork()); ++played) {
            Candidate& candidate = candidates[played];
            const Taken taken = Take(list, *candidate.piece);
            const int rest = PlaySmallestFirst(true);
            Undo(taken);
            candidate.total -= TakerGets(taken.boxes, taken.cycle, rest);
        }
        if (played == 0)
            break;
        candidates.resize(played);
        ++rounds;
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.total > b.total; });
        if (played < count || candidates.size() == 1 || outOfWork())
            break;
        if ((rounds & (rounds - 1)) == 0 && candidates.size() > 2)
            candidates.resize((candidates.size() + 1) / 2);
    }
    m_bOverBudget = true;
    m_nValue = static_cast<int>(candidates.front().total / rounds);
    m_nBestLine = LineToOpen(list, *candidates.front().piece);
}

int CEndgame::Value()
{
    Solve();
    return m_nValue;
}

int CEndgame::LineToOpen(const PieceList& list, const Piece& piece) const
{
    const Chain& first = m_chains[static_cast<size_t>(list.chains[static_cast<size_t>(piece.first)])];
    if (piece.openEnd < 0)
        return first.lines[0];
    // A chain of two opened in its middle leaves the taker no choice but to take both.
    if (m_rules == Rules::Standard && piece.boxes == 2 && piece.count == 1)
        return first.lines[1];
    for (int k = 0; k < piece.count; ++k) {
        const Chain& chain = m_chains[static_cast<size_t>(list.chains[static_cast<size_t>(piece.first + k)])];
        if (chain.ends[0] == piece.openEnd)
            return chain.lines[0];
        if (chain.ends[1] == piece.openEnd)
            return chain.lines[2];
    }
    return first.lines[0];
}

int CEndgame::BestLine()
{
    Solve();
    return m_nBestLine;
}
