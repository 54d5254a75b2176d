// The end of a game once no line is safe: every free line gives a box its third side, so
// the player to move must open a chain or a cycle.
//
// The boxes still open are seen as strings and coins: chains (boxes with two free sides in
// a row) that end at joints (boxes with three or four free sides), and cycles with no joint.
// The border lines are claimed before play, so no chain ends at the edge of the board. When
// a chain is taken, each joint at its ends loses a free side: a joint left with two joins
// its two chains into one, a joint left with one goes with the boxes taken.
//
// The value is worked out by a memoised recursion over which chains are left:
// - AutoScore: an opened component goes whole to the other player, who then must open the
//   next one, so V(S) = max over components c of (-|c| - V(S - c)).
// - Standard rules: the player offered a component of three or more boxes may take it all
//   and open the next one (|c| + V(S - c) for them), or take all but the last two (four of a
//   cycle) and give those back, so that the opener must open again (|c| - 4 - V(S - c), or
//   |c| - 8 - V(S - c) for a cycle). A chain of two is opened in its middle, which leaves no
//   such choice, and a chain of one leaves none either. So
//   V(S) = max over c of -(max of the taker's choices).
// With only chains and cycles that no joint links this is the whole game, played best (the
// loony-endgame theory: taking all and keeping control are the only replies worth making
// to an opened chain; EngineEndgame checks it against the exhaustive solver). The search
// deepens one piece at a time, below which it plays the rest out opening the piece that
// gives fewest boxes first, until it sees the end or its budget of work runs out; where it
// did not see the end, it opens one of the pieces that give fewest. Where many pieces give
// fewest and not even two pieces deep fit in the budget, each of them is played out many
// times instead, equal pieces taken in random order (see Sample()).
#pragma once

#include "engine/Position.h"

#include <atomic>
#include <deque>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CEndgame {
public:
    // Work is bounded by `budget` chains looked at (about 100 million a second here); once
    // `stop` turns true the rest is reckoned as past the budget. Applies() tells whether
    // the position is such an end.
    explicit CEndgame(const CPosition& position, long long budget = 20'000'000, const std::atomic<bool>* stop = nullptr);

    // No safe line, no box with three sides, and a free line left.
    bool Applies() const { return m_bApplies; }
    // The mover's boxes from here on less the opponent's, both playing best; 0 unless Applies().
    int Value();
    // A quicker value: both open the piece that gives fewest each time; 0 unless Applies().
    int SmallestFirstValue() { return m_bApplies ? PlaySmallestFirst() : 0; }
    // A line that keeps Value(), or -1 unless Applies().
    int BestLine();
    // Whether every state was worked out rather than reckoned.
    bool Exact() const { return m_bExact; }
    // The work done so far, in chains looked at.
    long long Work() const { return m_nWork; }

private:
    struct Chain {
        int length = 0;        // boxes
        int ends[2] = {-1, -1}; // joints at its ends; none for a cycle
        int lineCount = 0;       // its free lines, in order from ends[0] to ends[1]:
        int lines[3] = {-1, -1, -1}; // the first, the second and the last
    };
    // A component of the current state: chains joined through joints with two free sides;
    // its chains are `count` entries of a list from `first` on.
    struct Piece {
        int first = 0;
        int count = 0;
        int boxes = 0;
        bool cycle = true;
        int openEnd = -1; // a joint at one end with three or more free sides, or -1 for a cycle
        // The boxes the taker gets, once weighed: the piece's own, and every joint and chain
        // that goes with them (a chain that comes back to its joint takes the joint and the
        // joint's last chain along).
        int gives = 0;
    };
    struct PieceList {
        std::vector<int> chains;
        std::vector<Piece> pieces;
    };
    // What taking a piece did: its last `chains` entries on the undo stack.
    struct Taken {
        int chains = 0;
        int boxes = 0;
        bool cycle = false;
    };

    void Build(const CPosition& position);
    // The components now; their chains in `list.chains`.
    void Pieces(PieceList& list);
    Taken Take(const PieceList& list, const Piece& piece);
    void Undo(const Taken& taken);
    // Sets what each piece gives.
    void Weigh(PieceList& list);
    void WeighOne(const PieceList& list, Piece& piece);
    // The value for the player to open, searched `depth` pieces deep and reckoned below;
    // `exact` turns false where anything was reckoned.
    int Search(int depth, bool& exact);
    // Works out Value() and BestLine() once.
    void Solve();
    // The value for the opener when the pieces, weighed, are opened smallest first.
    int Reckon(std::vector<Piece> pieces) const;
    // The same, the piece that gives fewest opened each time as the position then stands
    // (joints joined by the pieces taken before): the first of equal pieces, or one of them
    // at random.
    int PlaySmallestFirst(bool randomTies = false);
    // The weighed piece that gives fewest.
    static const Piece& Smallest(const PieceList& list);
    // One of the pieces that give fewest, at random; only those that may are weighed.
    const Piece& AnyOfFewest(PieceList& list);
    // Sets Value() and BestLine() by play-outs at random of each piece that gives `fewest`.
    void Sample(const PieceList& list, int fewest);
    bool IsLoneCycle(const PieceList& list, const Piece& piece) const;
    int TakerGets(int boxes, bool cycle, int rest) const;
    int LineToOpen(const PieceList& list, const Piece& piece) const;
    void Remove(int chain);
    void Restore(int chain);

    bool m_bApplies = false;
    Rules m_rules;
    std::vector<Chain> m_chains;
    std::vector<int> m_jointDegree;               // free sides of each joint now
    std::vector<std::vector<int>> m_jointChains;  // chains ending at each joint, once per end
    std::vector<uint8_t> m_removed;               // chains taken in the current state
    std::vector<uint64_t> m_codes;                // a random code a chain, for the state's key
    uint64_t m_key = 0;                           // XOR of the codes of the chains taken
    std::unordered_map<uint64_t, int> m_values;
    long long m_nBudget;
    long long m_nWork = 0;
    std::vector<int> m_undo;     // the chains taken, in order
    std::vector<int> m_touched;  // scratch of Take(): joints that lost a side
    PieceList m_played;            // the pieces of PlaySmallestFirst()
    std::deque<PieceList> m_lists; // the pieces at each depth of the search (kept in place as it grows)
    size_t m_nDepth = 0;
    std::vector<int> m_parent;  // scratch of Pieces(): chains joined
    std::vector<int> m_pieceOf; // and the piece of each joined set
    bool m_bOverBudget = false;
    bool m_bSolved = false;
    bool m_bExact = false;
    int m_nValue = 0;
    int m_nBestLine = -1;
    uint64_t m_nRandom = 0; // the state of Sample()'s random ties: the same each time
    const std::atomic<bool>* m_pStop;
};
