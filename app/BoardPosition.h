// Between the board, the one holder of the game, and the computer player's copy of it.
#pragma once

#include "board/Board.h"
#include "engine/Position.h"

// The one translation of line numbers between the two copies of a game: the board's number
// of an engine line of a game of the board's size, or -1, and the engine's of a board line.
int BoardLine(const CBoard& board, int line);
int EngineLine(const CBoard& board, const CPosition& position, int line);
// A copy of the board's game: its size, claimed lines, rules and mover.
CPosition PositionOf(const CBoard& board);
