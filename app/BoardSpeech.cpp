#include "app/BoardSpeech.h"

namespace {

// Every sentence names the players with these words, indexed by player (0: nobody).
struct PlayerWords {
    const char* name;  // "Green to move."
    const char* owner; // "Line from dot 1, 1 to dot 2, 1, green's"
};
constexpr PlayerWords kPlayers[3] = {{"Nobody", "free"}, {"Green", "green's"}, {"Blue", "blue's"}};

const PlayerWords& Player(int player) { return kPlayers[player >= 1 && player <= 2 ? player : 0]; }

std::string Dot(BoardDot dot)
{
    return "dot " + std::to_string(dot.column + 1) + ", " + std::to_string(dot.row + 1);
}

// The dots a line joins, in reading order.
std::string LineBetween(const CBoard& board, int line)
{
    BoardDot from, to;
    return board.LineDots(line, from, to) ? "from " + Dot(from) + " to " + Dot(to) : "";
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
    return std::string(Player(board.GetCurrentPlayer()).name) + " to move. " + Player(1).name + " " +
           std::to_string(score1) + ", " + Player(2).name + " " + std::to_string(score2) + ".";
}

std::string DescribeCursor(const CBoard& board)
{
    const int line = board.GetCrossedLine();
    if (line < 0 || line >= board.GetLineCount()) {
        std::string dot = Dot(board.GetCursorDot());
        dot[0] = 'D';
        return dot + ". The arrow keys pick a line.";
    }
    return "Line " + LineBetween(board, line) + ", " + Player(board.GetLine(line).owner).owner;
}

std::string DescribeClaim(const CBoard& board, const ClaimResult& claim)
{
    std::string said = std::string(Player(claim.owner).name) + " claimed the line " + LineBetween(board, claim.line) + ".";
    for (int player = 1; player <= 2; ++player)
        if (claim.boxesWon[player] > 0)
            said += std::string(" ") + Player(player).name + " won " + Boxes(claim.boxesWon[player]) + ".";
    return said + " " + Player(claim.nextPlayer).name + " to move.";
}
