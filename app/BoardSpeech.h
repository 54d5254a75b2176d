// What the board says to a listener: its name, whose turn it is and the scores, the line
// the keyboard cursor crossed, and what a claim did; what the panel's buttons did, and the
// panel's names for the players' score boxes and marks.
// Dots are counted from 1, column first, from the top left, as a listener counts them.
#pragma once

#include "board/Board.h"
#include "engine/Analysis.h"

#include <string>
#include <vector>

// "Board, 20 by 20 boxes".
std::string DescribeBoard(const CBoard& board);
// "Green to move. Green 3, Blue 2."; once every line is claimed, "Every line is claimed.
// Final score: Green 7, Blue 5."
std::string DescribeTurn(const CBoard& board);
// The cursor's dot before its first step, with the board's keys ("Dot 1, 1. The arrow keys
// pick a line. H gives a hint, O an overview. Ctrl+Z takes back."), then
// the line it crossed and the boxes beside it: "Line from dot 1, 2 to dot 2, 2, free. The
// box above has 2 sides. The box below is blue's." (or "green's", "blue's" for the line).
std::string DescribeCursor(const CBoard& board);
// A step off the board: "Edge of the board: the cursor stays on dot 1, 1."
std::string DescribeEdge(const CBoard& board);
// Why Space or Enter claimed nothing: no line picked, or the picked line is claimed.
std::string DescribeNoClaim(const CBoard& board);
// What a claim did: "Green claimed the line from dot 1, 2 to dot 2, 2. Blue won 2 boxes."
// (whose turn it is next, and the scores, are the turn's: DescribeTurn)
std::string DescribeClaim(const CBoard& board, const ClaimResult& claim);
// The computer's claim, said unasked, with the turn after it: "Blue, the computer, claimed
// the line from dot 3, 4 to dot 3, 5. Green won 2 boxes. Green to move. Green 4, Blue 3."
std::string DescribeComputerClaim(const CBoard& board, const ClaimResult& claim);
// Why Space or Enter claimed nothing while the computer is to move.
std::string DescribeComputerToMove(const CBoard& board);
// What taking claims back undid, the last claim first: "Took back green's line from dot 2,
// 1 to dot 2, 2 and blue's box." (several: "Took back blue's line from dot 3, 1 to dot 3,
// 2; green's line from ..."); whose turn it is next, and the scores, are the turn's.
std::string DescribeTakeBack(const CBoard& board, const std::vector<ClaimResult>& claims);
// What claiming again did, in the order claimed: "Claimed again: green's line from dot 2,
// 1 to dot 2, 2 and blue's box."
std::string DescribeRedo(const CBoard& board, const std::vector<ClaimResult>& claims);
// Why take back or redo did nothing: "Nothing to take back." or "Nothing to claim again."
std::string DescribeNothingToTakeBack();
std::string DescribeNothingToRedo();
// The line the hint picked and what it does: "Hint: the line from dot 3, 4 to dot 3, 5. It
// gives nothing away." (or "It takes 1 box.", "It hands over 2 boxes; every other line
// hands over more.", "...; no line hands over fewer.", "...; the lines that hand over fewer
// do worse in the end.", "..., and it is the last free line.")
std::string DescribeHint(const CBoard& board, int line, const LineAdvice& advice);
// Why H gave no hint: "No hint: Blue, the computer, is to move." or "No hint: every line
// is claimed."
std::string DescribeNoHint(const CBoard& board);
// The board summed up from its survey (the engine's SurveyPosition): "12 lines give nothing away. Chains: 3 boxes from the box below dot
// 2, 1 to the box below dot 4, 1; 1 box, the box below dot 6, 6. Cycles: 4 boxes around dot
// 6, 6." ("Every line gives something away.", or "No line is safe. 1 line completes a
// box."); the five largest of each kind, then "and 4 more"; "No chains or cycles." where
// there are none; once every line is claimed, "No line is free." (the turn, read after it,
// has the final score). A box is named by the dot at its top left corner.
std::string DescribeOverview(const CBoard& board, const Survey& survey);

// The panel's names for a player's score box and its mark: "Score of the green player
// (ring)", "Green ring"; "Score of the blue player (cross)", "Blue cross".
std::string DescribeScoreBox(int player);
std::string DescribeMark(int player);

// Who now plays a player, as the panel's list names it: "Blue player: Computer, easy."
std::string DescribePlayerChoice(int player, const std::string& choice);

// What the dialog says of the panel's two buttons.
struct BoardSettings {
    int penWidth;
    bool sameSize, autoScore;
    int cellWidth, cellHeight;
    static BoardSettings Of(const CBoard& board);
};
// "New game of 5 by 3 boxes. Blue moves first.", or why none began.
std::string DescribeNewGame(const CBoard& board, bool started);
// What Apply changed: "Applied. Pen width 4. Cells of 30 by 30 pixels.", or "Nothing changed."
std::string DescribeApply(const BoardSettings& before, const BoardSettings& after);
