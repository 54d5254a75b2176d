// Hard's search of a whole game: the fight over who must open the first chain while safe
// lines (lines that give no box a third side) remain, the captures, and the end.
//
// Moves searched: every safe line, and near the end of them the sacrifices (one of the
// smallest chains or cycles opened on purpose, which changes who runs out of safe lines
// first; a few on a line of play). With boxes to take (standard rules) there are two
// replies: take them all and move on, or take all but the last two (four of a cycle) and
// hand those back, so the opponent must move next.
// Once no line is safe, CEndgame gives the value. Where the search cannot see that far it
// steers by the parity rule: the safe lines are played out to the end in a fixed order,
// which tells who must open the first component, and CEndgame says what the components are
// then worth to that player, both opening the smallest each time (for the standard rules
// that is the long chain rule: whoever must open the first long chain loses control).
//
// The search deepens one move at a time with a table of the positions seen, within a
// budget of counted work, so the same position and seed give the same line on any machine.
// A sacrifice is played only where every line of play was seen to the end of the safe
// lines.
#pragma once

#include "engine/Position.h"

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CFight {
public:
    CFight(const CPosition& position, uint64_t seed, const std::atomic<bool>* stop = nullptr);
    // The line to claim, or -1 when none is free.
    int BestLine();
    // What the position is worth to its mover as far as the search saw, and the line that
    // gets it (when asked). The position must have no box with three sides left to take.
    int Value(int* bestLine = nullptr);
    // Whether the last search saw every line of play to the end of the game.
    bool Exact() const { return m_bExact; }

private:
    // What a value rests on besides play seen to the end.
    struct Doubts {
        bool cutShort = false;    // a position before the end of the safe lines, estimated
        bool endReckoned = false; // an end too big to see through
        Doubts& operator|=(const Doubts& other)
        {
            cutShort = cutShort || other.cutShort;
            endReckoned = endReckoned || other.endReckoned;
            return *this;
        }
    };
    struct Entry {
        int depth = 0;
        int value = 0;
        uint8_t bound = 0;
        int best = -1;
        Doubts doubts;
    };
    // Boxes to take (standard rules): the two replies worth making.
    struct Capture {
        CPosition all;     // every box taken, the taker to move
        int boxes = 0;     // how many
        int handBack = 0;  // boxes handed back to keep control, or 0 where it cannot be
    };

    int Node(const CPosition& position, int depth, int alpha, int beta, int sacrificesLeft);
    int Estimate(const CPosition& position);
    // The moves to search: the safe lines, and the sacrifices where they are weighed.
    std::vector<int> Moves(const CPosition& position, std::vector<int> safe, int first, bool sacrifices) const;
    Capture TakeAll(const CPosition& position) const;
    int CaptureLine(const CPosition& position, const Capture& capture, bool keepControl) const;
    uint64_t Key(const CPosition& position, int sacrificesLeft) const;
    bool OutOfWork();

    CPosition m_root;
    uint64_t m_nSeed;
    const std::atomic<bool>* m_pStop;
    std::unordered_map<uint64_t, Entry> m_table;
    std::vector<uint64_t> m_codes; // a random code a line
    long long m_nWork = 0;
    long long m_nBudget;
    bool m_bOutOfWork = false;
    Doubts m_doubts; // of the values found since the current depth began
    bool m_bExact = false;
};
