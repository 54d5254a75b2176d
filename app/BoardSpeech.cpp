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

std::string Scores(const CBoard& board)
{
    int score1 = 0, score2 = 0;
    board.GetScores(score1, score2);
    return std::string(Player(1).name) + " " + std::to_string(score1) + ", " + Player(2).name + " " + std::to_string(score2);
}

// A box beside a line, as its place says it ("above", "left of it") and what it holds.
std::string BoxBeside(const CBoard& board, const char* where, int column, int row)
{
    const int owner = board.GetBox(column, row).owner;
    if (owner != 0)
        return std::string(" The box ") + where + " is " + Player(owner).owner + ".";
    const int sides = board.CountSides(column, row);
    return std::string(" The box ") + where + " has " + std::to_string(sides) + (sides == 1 ? " side." : " sides.");
}

// The boxes a line lies between, each with its claimed sides or its winner.
std::string BoxesBeside(const CBoard& board, int line)
{
    BoardDot from, to;
    if (!board.LineDots(line, from, to))
        return "";
    std::string said;
    if (from.row == to.row) {
        if (from.row > 0)
            said += BoxBeside(board, "above", from.column, from.row - 1);
        if (from.row < board.GetRows())
            said += BoxBeside(board, "below", from.column, from.row);
    } else {
        if (from.column > 0)
            said += BoxBeside(board, "on the left", from.column - 1, from.row);
        if (from.column < board.GetColumns())
            said += BoxBeside(board, "on the right", from.column, from.row);
    }
    return said;
}

} // namespace

std::string DescribeBoard(const CBoard& board)
{
    return "Board, " + std::to_string(board.GetColumns()) + " by " + std::to_string(board.GetRows()) + " boxes";
}

std::string DescribeTurn(const CBoard& board)
{
    if (FreeLineCount(board) == 0)
        return "Every line is claimed. Final score: " + Scores(board) + ".";
    return std::string(Player(board.GetCurrentPlayer()).name) + " to move. " + Scores(board) + ".";
}

int FreeLineCount(const CBoard& board)
{
    int free = 0;
    for (int k = 0; k < board.GetLineCount(); ++k)
        free += board.GetLine(k).owner == 0 ? 1 : 0;
    return free;
}

std::string DescribeCursor(const CBoard& board)
{
    const int line = board.GetCrossedLine();
    if (line < 0 || line >= board.GetLineCount()) {
        std::string dot = Dot(board.GetCursorDot());
        dot[0] = 'D';
        return dot + ". The arrow keys pick a line.";
    }
    return "Line " + LineBetween(board, line) + ", " + Player(board.GetLine(line).owner).owner + "." + BoxesBeside(board, line);
}

std::string DescribeEdge(const CBoard& board)
{
    std::string dot = Dot(board.GetCursorDot());
    return "Edge of the board: the cursor stays on " + dot + ".";
}

std::string DescribeNoClaim(const CBoard& board)
{
    const int line = board.GetCrossedLine();
    if (line >= 0 && line < board.GetLineCount() && board.GetLine(line).owner != 0)
        return "Nothing claimed: the line " + LineBetween(board, line) + " is " + Player(board.GetLine(line).owner).owner + " already.";
    return "Nothing claimed: no line is picked. The arrow keys pick one.";
}

std::string DescribeClaim(const CBoard& board, const ClaimResult& claim)
{
    std::string said = std::string(Player(claim.owner).name) + " claimed the line " + LineBetween(board, claim.line) + ".";
    for (int player = 1; player <= 2; ++player)
        if (claim.boxesWon[player] > 0)
            said += std::string(" ") + Player(player).name + " won " + Boxes(claim.boxesWon[player]) + ".";
    return said;
}

BoardSettings BoardSettings::Of(const CBoard& board)
{
    return {board.GetPenWidth(), board.GetSameSize(), board.GetAutoScore(), board.GetCellWidth(), board.GetCellHeight()};
}

std::string DescribeNewGame(const CBoard& board, bool started)
{
    if (!started)
        return "No new game: columns and rows each go from 2 to 1000. The game goes on.";
    return "New game of " + std::to_string(board.GetColumns()) + " by " + std::to_string(board.GetRows()) + " boxes. " +
           Player(board.GetStartPlayer()).name + " moves first.";
}

std::string DescribeApply(const BoardSettings& before, const BoardSettings& after)
{
    std::string said;
    if (after.penWidth != before.penWidth)
        said += " Pen width " + std::to_string(after.penWidth) + ".";
    if (after.sameSize != before.sameSize)
        said += after.sameSize ? " Square cells on." : " Square cells off.";
    if (after.autoScore != before.autoScore)
        said += after.autoScore ? " AutoScore on." : " AutoScore off.";
    if (after.cellWidth != before.cellWidth || after.cellHeight != before.cellHeight)
        said += " Cells of " + std::to_string(after.cellWidth) + " by " + std::to_string(after.cellHeight) + " pixels.";
    return said.empty() ? "Nothing changed." : "Applied." + said;
}
