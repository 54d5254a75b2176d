// What the board says to a listener: its name, whose turn it is and the scores, the line
// the keyboard cursor crossed, and what a claim did. Dots are counted from 1, column
// first, from the top left, as a listener counts them.
#pragma once

#include "board/Board.h"

#include <string>

// "Board, 20 by 20 boxes".
std::string DescribeBoard(const CBoard& board);
// "Green to move. Green 3, Blue 2."
std::string DescribeTurn(const CBoard& board);
// The cursor's dot before its first step ("Dot 1, 1. The arrow keys pick a line."), then
// the line it crossed: "Line from dot 1, 1 to dot 2, 1, free" (or "green's", "blue's").
std::string DescribeCursor(const CBoard& board);
// What a claim did: "Green claimed the line from dot 1, 2 to dot 2, 2. Blue won 2 boxes.
// Blue to move."
std::string DescribeClaim(const CBoard& board, const ClaimResult& claim);
