// Players the computer player does not model, for the tests and the match table. They use
// the game's rules (CPosition) and nothing of the engine's choice of a line.
//
// - Careful: never offers a box while a line gives nothing away; when every line gives
//   something, offers the fewest boxes it can; by the standard rules takes every box it is
//   offered. Random among equals.
// - Expert: the classic chain strategy. Offered a chain (standard rules), it takes all but
//   the last two (four of a cycle) when keeping control pays; when it must offer, it offers
//   the smallest chain, a chain of two in its middle; while safe lines remain it plays the
//   safe line (or, near their end, the sacrifice of a box or two) after which, the
//   remaining safe lines played out, the chains and cycles are worth most to it: who must
//   open the first of them (the first long one, by the standard rules) and their
//   controlled value (with AutoScore, what the end brings when each gives the fewest boxes
//   in turn). With eight safe lines or fewer it looks at every order they can be played in.
#pragma once

#include "engine/Position.h"

#include <cstdint>
#include <random>
#include <string>

enum class Rival { Careful, Expert, Hard, Medium };

// The line a rival plays, or -1 when none is free.
int RivalLine(Rival rival, const CPosition& position, std::mt19937_64& random);
std::string RivalName(Rival rival);

// A whole game from the start; the boxes of `first` (who moves first) less those of `second`.
int PlayRivals(int columns, int rows, Rules rules, Rival first, Rival second, uint64_t seed);
