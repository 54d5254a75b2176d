/*
 * Turns the board's state, the results of claims and the engine's analysis into sentences for a
 * listener. Small helpers word a player, a dot, a line, a count or a component, and the public
 * functions join them into whole messages. Nothing here changes the board or keeps anything
 * between calls, so a text tells the board as it stands at the call: callers make or take back a
 * claim first and describe it afterwards.
 */
#include "app/BoardSpeech.h"

#include <algorithm>

namespace {

// Every sentence and every name of the panel says the players with these words, indexed
// by player (0: nobody).
struct PlayerWords {
    const char* name;   // "Green to move."
    const char* owner;  // "Line from dot 1, 1 to dot 2, 1, green's"
    const char* colour; // "Score of the green player (ring)"
    const char* mark;   // "Green ring"
};
constexpr PlayerWords kPlayers[3] = {
    {"Nobody", "free", "", ""}, {"Green", "green's", "green", "ring"}, {"Blue", "blue's", "blue", "cross"}};

// A number other than 1 or 2 falls back to entry 0, so a free line's owner reads as "free" and the
// index stays inside the table.
const PlayerWords& Player(int player) { return kPlayers[player >= 1 && player <= 2 ? player : 0]; }

// Columns and rows count from 0 in the code and from 1 in speech: column 1, row 0 becomes "dot 2,
// 1".
std::string Dot(BoardDot dot)
{
    return "dot " + std::to_string(dot.column + 1) + ", " + std::to_string(dot.row + 1);
}

// The dots a line joins, in reading order.
std::string LineBetween(const CBoard& board, int line)
{
    // The two dots are read only when LineDots returns true; otherwise the text is empty.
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

// Where a box lies from a line that is its side, by the side (BoxSide order).
constexpr const char* kBoxPlaces[4] = {"above", "on the left", "below", "on the right"};

// The boxes a line lies between, each with its claimed sides or its winner.
std::string BoxesBeside(const CBoard& board, int line)
{
    // BoxesOfLine returns how many of the two entries it filled; a line on the board's edge has a
    // box on one side only.
    LineBox boxes[2];
    std::string said;
    for (int k = 0, count = board.BoxesOfLine(line, boxes); k < count; ++k) {
        const LineBox& box = boxes[k];
        const std::string where = std::string(" The box ") + kBoxPlaces[box.side];
        const int owner = board.GetBox(box.column, box.row).owner;
        const int sides = board.CountSides(box.column, box.row);
        // A won box is told by its owner alone, the side count only while nobody owns it. Each
        // piece begins with a space, so it can follow a full stop directly.
        said += owner != 0 ? where + " is " + Player(owner).owner + "."
                           : where + " has " + std::to_string(sides) + (sides == 1 ? " side." : " sides.");
    }
    return said;
}

// "Blue, the computer,": a player the computer plays.
std::string TheComputer(int player)
{
    return std::string(Player(player).name) + ", the computer,";
}

// The claimer's words come from the caller, so one sentence serves both a person ("Green") and the
// computer ("Blue, the computer,").
std::string ClaimBy(const CBoard& board, const ClaimResult& claim, const std::string& who)
{
    std::string said = who + " claimed the line " + LineBetween(board, claim.line) + ".";
    // Both players are checked, because the boxes a line completes need not go to the player who
    // claimed it.
    for (int player = 1; player <= 2; ++player)
        if (claim.boxesWon[player] > 0)
            said += std::string(" ") + Player(player).name + " won " + Boxes(claim.boxesWon[player]) + ".";
    return said;
}

// "green's line from dot 2, 1 to dot 2, 2 and blue's box": a claim and the boxes it won.
std::string ClaimWords(const CBoard& board, const ClaimResult& claim)
{
    std::string said = std::string(Player(claim.owner).owner) + " line " + LineBetween(board, claim.line);
    for (int player = 1; player <= 2; ++player) {
        const int won = claim.boxesWon[player];
        // A single box is said without its number, as "blue's box"; two are said as "blue's 2
        // boxes".
        if (won > 0)
            said += std::string(" and ") + Player(player).owner + " " + (won == 1 ? std::string("box") : Boxes(won));
    }
    return said;
}

// Keeps the order of the list and puts a semicolon between claims; an empty list gives an empty
// text.
std::string ClaimsWords(const CBoard& board, const std::vector<ClaimResult>& claims)
{
    std::string said;
    for (const ClaimResult& claim : claims)
        said += (said.empty() ? "" : "; ") + ClaimWords(board, claim);
    return said;
}

// "the box below dot 2, 1": a box of the engine's position, by the dot at its top left.
std::string BoxBelow(int columns, int box)
{
    // Boxes are numbered row by row: with 5 columns, box 7 is column 2, row 1, spoken as dot 3, 2.
    return "the box below " + Dot({box % columns, box / columns});
}

// "3 boxes from the box below dot 2, 1 to the box below dot 4, 1", "4 boxes around dot 6,
// 6" (a cycle of four boxes about one dot), "8 boxes through the box below dot 2, 2".
std::string DescribeComponent(int columns, const Component& component)
{
    const std::vector<int>& boxes = component.boxes;
    const std::string size = Boxes(static_cast<int>(boxes.size()));
    // A chain is named by its first and last box, which counts on the list running from one end to
    // the other. A chain of one box names it once.
    if (!component.cycle)
        return boxes.size() == 1 ? size + ", " + BoxBelow(columns, boxes.front())
                                 : size + " from " + BoxBelow(columns, boxes.front()) + " to " + BoxBelow(columns, boxes.back());
    if (boxes.size() == 4) {
        // Four boxes in a cycle form a two by two block, whose lowest number is the top left box;
        // the shared dot is that box's bottom right corner. With 5 columns, boxes 6, 7, 11 and 12
        // give corner 6 at column 1, row 1, so the dot is column 2, row 2, spoken as dot 3, 3.
        const int corner = *std::min_element(boxes.begin(), boxes.end());
        return size + " around " + Dot({corner % columns + 1, corner / columns + 1});
    }
    // A longer cycle has no ends to name and no single dot in the middle of all its boxes, so its
    // first box stands for it.
    return size + " through " + BoxBelow(columns, boxes.front());
}

// " Chains: ...; ...; and 4 more." for the components of one kind, largest first.
std::string ListComponents(int columns, const std::vector<Component>& components, bool cycles)
{
    constexpr int kMostNamed = 5;
    std::string said;
    int named = 0, more = 0;
    for (const Component& component : components) {
        if (component.cycle != cycles)
            continue;
        // Past five of one kind the components are only counted: seven chains give five
        // descriptions and "and 2 more".
        if (named == kMostNamed) {
            ++more;
            continue;
        }
        // The heading comes with the first component named, so a kind that does not occur adds no
        // text at all.
        said += (named == 0 ? std::string(cycles ? " Cycles: " : " Chains: ") : std::string("; ")) +
                DescribeComponent(columns, component);
        ++named;
    }
    if (more > 0)
        said += "; and " + std::to_string(more) + " more";
    return named > 0 ? said + "." : said;
}

} // namespace

std::string DescribeBoard(const CBoard& board)
{
    return "Board, " + std::to_string(board.GetColumns()) + " by " + std::to_string(board.GetRows()) + " boxes";
}

std::string DescribeTurn(const CBoard& board)
{
    if (board.IsGameOver())
        return "Every line is claimed. Final score: " + Scores(board) + ".";
    return std::string(Player(board.GetCurrentPlayer()).name) + " to move. " + Scores(board) + ".";
}

std::string DescribeCursor(const CBoard& board)
{
    const int line = board.GetCrossedLine();
    if (line < 0 || line >= board.GetLineCount()) {
        std::string dot = Dot(board.GetCursorDot());
        // Dot's text starts with a small letter for use inside a sentence; here it opens one.
        dot[0] = 'D';
        return dot + ". The arrow keys pick a line. H gives a hint, O an overview. Ctrl+Z takes back.";
    }
    return "Line " + LineBetween(board, line) + ", " + Player(board.GetLine(line).owner).owner + "." + BoxesBeside(board, line);
}

std::string DescribeEdge(const CBoard& board)
{
    return "Edge of the board: the cursor stays on " + Dot(board.GetCursorDot()) + ".";
}

std::string DescribeNoClaim(const CBoard& board)
{
    // The range is tested before GetLine reads the line. Ask this only after a claim has failed: a
    // picked line that is still free would be told as no line picked.
    const int line = board.GetCrossedLine();
    if (line >= 0 && line < board.GetLineCount() && board.GetLine(line).owner != 0)
        return "Nothing claimed: the line " + LineBetween(board, line) + " is " + Player(board.GetLine(line).owner).owner + " already.";
    return "Nothing claimed: no line is picked. The arrow keys pick one.";
}

std::string DescribeClaim(const CBoard& board, const ClaimResult& claim)
{
    return ClaimBy(board, claim, Player(claim.owner).name);
}

// The turn is read from the board after the claim, so the sentence names the next mover and the
// new scores.
std::string DescribeComputerClaim(const CBoard& board, const ClaimResult& claim)
{
    return ClaimBy(board, claim, TheComputer(claim.owner)) + " " + DescribeTurn(board);
}

std::string DescribeComputerToMove(const CBoard& board)
{
    return "Nothing claimed: " + TheComputer(board.GetCurrentPlayer()) + " is to move.";
}

std::string DescribeHint(const CBoard& board, int line, const LineAdvice& advice)
{
    std::string said = "Hint: the line " + LineBetween(board, line) + ".";
    const LineEffect& effect = advice.effect;
    // The first case that fits ends the hint: boxes taken, then nothing given, then the gift
    // compared with the smallest among the other lines. With 2 given, 3 elsewhere says every other
    // line hands over more, 2 says none hands over fewer, and 1 says those do worse in the end.
    if (effect.takes > 0)
        return said + " It takes " + Boxes(effect.takes) + ".";
    if (effect.gives == 0)
        return said + " It gives nothing away.";
    said += " It hands over " + Boxes(effect.gives);
    // Here -1 means there is no other line. It must be tested before the comparisons, or it would
    // pass for a smaller gift and reach the last sentence.
    if (advice.fewestElsewhere == -1)
        return said + ", and it is the last free line.";
    if (advice.fewestElsewhere > effect.gives)
        return said + "; every other line hands over more.";
    if (advice.fewestElsewhere == effect.gives)
        return said + "; no line hands over fewer.";
    return said + "; the lines that hand over fewer do worse in the end.";
}

// When the game is not over, the mover is taken to be the computer without a check, so call this
// only when a hint was refused.
std::string DescribeNoHint(const CBoard& board)
{
    if (board.IsGameOver())
        return "No hint: every line is claimed.";
    return "No hint: " + TheComputer(board.GetCurrentPlayer()) + " is to move.";
}

std::string DescribeOverview(const CBoard& board, const Survey& survey)
{
    if (board.IsGameOver())
        return "No line is free.";
    const int safe = survey.safe, completing = survey.completing;
    // "Every line gives something away" needs both counts at zero, since a line that completes a
    // box is told separately below.
    std::string said = safe > 0         ? std::to_string(safe) + (safe == 1 ? " line gives" : " lines give") + " nothing away."
                       : completing > 0 ? "No line is safe."
                                        : "Every line gives something away.";
    if (completing > 0)
        said += " " + std::to_string(completing) + (completing == 1 ? " line completes" : " lines complete") + " a box.";
    const std::vector<Component>& components = survey.components;
    if (components.empty())
        return said + " No chains or cycles.";
    // Chains are listed before cycles, each kind in the order the survey gives; either part may be
    // empty.
    return said + ListComponents(survey.columns, components, false) + ListComponents(survey.columns, components, true);
}

// Copies the values out, so a set taken before a change keeps the old ones for DescribeApply to
// compare.
BoardSettings BoardSettings::Of(const CBoard& board)
{
    return {board.GetPenWidth(), board.GetSameSize(), board.GetAutoScore(), board.GetCellWidth(), board.GetCellHeight()};
}

// When a game began, its size and first mover are read from the board, which must hold the new
// game by then.
std::string DescribeNewGame(const CBoard& board, bool started)
{
    if (!started)
        return "No new game: columns and rows each go from " + std::to_string(BoardLimits::kMinBoxes) + " to " +
               std::to_string(BoardLimits::kMaxBoxes) + ". The game goes on.";
    return "New game of " + std::to_string(board.GetColumns()) + " by " + std::to_string(board.GetRows()) + " boxes. " +
           Player(board.GetStartPlayer()).name + " moves first.";
}

// Each setting that differs adds its own piece: pen width 2 to 4 with AutoScore turned on gives
// "Applied. Pen width 4. AutoScore on." The cell size is told as a pair even when only one side
// changed.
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

std::string DescribePlayerChoice(int player, const std::string& choice)
{
    return std::string(Player(player).name) + " player: " + choice + ".";
}

// Expects player 1 or 2; entry 0 has no colour or mark and would leave gaps in the name.
std::string DescribeScoreBox(int player)
{
    return std::string("Score of the ") + Player(player).colour + " player (" + Player(player).mark + ")";
}

std::string DescribeMark(int player)
{
    return std::string(Player(player).name) + " " + Player(player).mark;
}

// Works although the claims are already undone: the owner and the boxes won come from each
// ClaimResult, and the board only supplies the line's dots.
std::string DescribeTakeBack(const CBoard& board, const std::vector<ClaimResult>& claims)
{
    return "Took back " + ClaimsWords(board, claims) + ".";
}

std::string DescribeRedo(const CBoard& board, const std::vector<ClaimResult>& claims)
{
    return "Claimed again: " + ClaimsWords(board, claims) + ".";
}

std::string DescribeNothingToTakeBack()
{
    return "Nothing to take back.";
}

std::string DescribeNothingToRedo()
{
    return "Nothing to claim again.";
}
