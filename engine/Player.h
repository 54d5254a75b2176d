// The computer player: given a game and a level, one free inner line to claim.
//
// - Easy gives nothing away most of the time, but not always, and takes boxes only now
//   and then.
// - Medium never gives a box away while a line gives nothing (of those it picks one beside
//   boxes with the most sides, building the chains up), gives the least it can when every
//   line gives something, and (standard rules) takes what it is offered.
// - Hard plays the exact endgame once no line is safe (CEndgame) at every size, searches the
//   fight before it (CFight: the safe lines, the small sacrifices, and keeping control by
//   handing back the last two boxes of a chain), and plays perfectly once at most
//   CSolver::kMaxFreeLines lines are free, where of the lines that keep the best outcome
//   it plays one worth most against an opponent who takes every box offered (standard
//   rules), and of those the one its search prefers. With AutoScore, boxes left with three
//   sides by a change of rules go to the opponent at the next move whatever it is: Hard
//   plays the position after them, or leaves it to the opponent where it is worth less than
//   nothing to its mover. Every part works within a bounded amount of work.
// Every level answers every position that has a free line with a free line.
#pragma once

#include "engine/Position.h"

#include <atomic>
#include <cstdint>

enum class Level { Easy, Medium, Hard };

// The line to claim, or -1 when none is free. The same position, level and seed give the
// same line. Once `stop` (if given) turns true, the choice ends within milliseconds and
// its answer, -1 or a free line, is to be forgotten.
int ChooseLine(const CPosition& position, Level level, uint64_t seed, const std::atomic<bool>* stop = nullptr);
