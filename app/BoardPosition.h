// Between the board, the one holder of the game, and the computer player's copy of it.
#pragma once

#include "board/Board.h"
#include "engine/Position.h"

// The board's number of an engine line, or -1.
int BoardLine(const CBoard& board, const CPosition& position, int line);
// A copy of the board's game: its size, claimed lines, rules and mover.
CPosition PositionOf(const CBoard& board);
