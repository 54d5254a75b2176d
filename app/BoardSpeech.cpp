#include "app/BoardSpeech.h"

namespace {

const char* const kPlayerNames[3] = {"Nobody", "Green", "Blue"};
const char* const kOwnerWords[3] = {"free", "green's", "blue's"};

std::string Dot(int column, int row)
{
    return "dot " + std::to_string(column + 1) + ", " + std::to_string(row + 1);
}

// The dots a line joins, in reading order.
std::string LineBetween(const CBoard& board, int line)
{
    CPoint from, to;
    return board.LineDots(line, from, to) ? "from " + Dot(from.x, from.y) + " to " + Dot(to.x, to.y) : "";
}

std::string Boxes(int count) { return std::to_string(count) + (count == 1 ? " box" : " boxes"); }

} // namespace

std::string DescribeBoard(const CBoard& board)
{
    return "Board, " + std::to_string(board.GetColumns()) + " by " + std::to_string(board.GetRows()) + " boxes";
}

std::string DescribeTurn(const CBoard& board)
{
    int score1 = 0, score2 = 0;
    board.GetScores(score1, score2);
    return std::string(kPlayerNames[board.GetCurrentPlayer()]) + " to move. Green " + std::to_string(score1) + ", Blue " +
           std::to_string(score2) + ".";
}

std::string DescribeCursor(const CBoard& board)
{
    const int line = board.GetCursorLine();
    if (line < 0 || line >= board.GetLineCount()) {
        std::string dot = Dot(board.GetCursorColumn(), board.GetCursorRow());
        dot[0] = 'D';
        return dot + ". The arrow keys pick a line.";
    }
    const int owner = board.GetLine(line).owner;
    return "Line " + LineBetween(board, line) + ", " + kOwnerWords[owner >= 1 && owner <= 2 ? owner : 0];
}

std::string DescribeClaim(const CBoard& board, int line, int player, int score1, int score2)
{
    int now1 = 0, now2 = 0;
    board.GetScores(now1, now2);
    std::string said = std::string(kPlayerNames[player == 1 ? 1 : 2]) + " claimed the line " + LineBetween(board, line) + ".";
    if (now1 > score1)
        said += " Green won " + Boxes(now1 - score1) + ".";
    if (now2 > score2)
        said += " Blue won " + Boxes(now2 - score2) + ".";
    return said + " " + kPlayerNames[board.GetCurrentPlayer()] + " to move.";
}
