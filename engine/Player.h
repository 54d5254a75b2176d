// The computer player: given a game and a level, one free inner line to claim.
//
// - Easy gives nothing away most of the time, but not always, and takes boxes only now
//   and then.
// - Medium never gives a box away while a line gives nothing, gives the least it can
//   when every line gives something, and (standard rules) takes what it is offered.
// - Hard plays perfectly once at most CSolver::kMaxFreeLines lines are free, and as
//   Medium before that.
#pragma once

#include "engine/Position.h"

#include <cstdint>

enum class Level { Easy, Medium, Hard };

// The line to claim, or -1 when none is free. The same position, level and seed give the same line.
int ChooseLine(const CPosition& position, Level level, uint64_t seed);
