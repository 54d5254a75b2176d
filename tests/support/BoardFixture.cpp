/*
 * Sets up boards, plays scripted games on them through the pointer, and turns their state into
 * plain values that tests can compare. RunScript finds a line by box and side, moves to its
 * middle, claims it, and checks the board's invariants after every step. Failures travel as text,
 * and an empty string means success. Pictures are read from the back buffer, which a board has
 * only from its first paint, so code that compares pictures must paint first.
 */
#include "tests/support/BoardFixture.h"

#include "tests/support/BoardTestAccess.h"

#include <ostream>
#include <sstream>

std::ostream& operator<<(std::ostream& out, const BoardGeometry& g)
{
    return out << g.columns << "x" << g.rows << " cells " << g.cellWidth << "x" << g.cellHeight << " pen " << g.penWidth;
}

void SetUpBoard(CBoard& board, CWnd& owner, const BoardGeometry& g)
{
    // The flag is static and so shared by all boards. Setting it before each Setup gives every
    // board the same start, whatever an earlier test left behind.
    CBoard::s_bFirstBuild = true;
    // Setup takes the origin before the pen width, while a geometry's initialisers give the pen
    // fifth, right after the cell size.
    board.Setup(&owner, g.columns, g.rows, g.cellWidth, g.cellHeight, g.originX, g.originY, g.penWidth, g.startPlayer);
}

std::vector<COLORREF> BoardPicture(const CBoard& board)
{
    // Reading pixels changes nothing; the surface hands them out only to a writer.
    CDC& dc = BoardTestAccess::BackBuffer(const_cast<CBoard&>(board)).GetDC();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < board.GetBackBuffer().GetHeight(); ++y)
        for (int x = 0; x < board.GetBackBuffer().GetWidth(); ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

// Sizes are compared first because the loop indexes both pictures with one k and turns it back
// into a position with the shared width: in a picture 382 wide, k = 385 is reported as 3,1.
std::string FirstDifference(CBoard& one, CBoard& two)
{
    const int width = one.GetBackBuffer().GetWidth();
    if (width != two.GetBackBuffer().GetWidth() || one.GetBackBuffer().GetHeight() != two.GetBackBuffer().GetHeight())
        return "the sizes";
    const std::vector<COLORREF> a = BoardPicture(one), b = BoardPicture(two);
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k])
            return std::to_string(k % width) + "," + std::to_string(k / width);
    return "";
}

std::vector<int> FreeLines(const CBoard& board)
{
    std::vector<int> free;
    for (int k = 0; k < board.GetLineCount(); ++k)
        if (board.GetLine(k).owner == 0)
            free.push_back(k);
    return free;
}

int ClaimedLines(const CBoard& board)
{
    return board.GetLineCount() - static_cast<int>(FreeLines(board).size());
}

int SideIndex(const CBoard& board, BoxSide side, int column, int row)
{
    return board.IndexOf(board.GetBox(column, row).sides[side]);
}

// An unknown name returns false and leaves side as it was.
bool SideNamed(const std::string& name, BoxSide& side)
{
    constexpr const char* kNames[4] = {"bottom", "right", "top", "left"}; // in BoxSide order
    for (int slot = 0; slot < 4; ++slot) {
        if (name == kNames[slot]) {
            side = static_cast<BoxSide>(slot);
            return true;
        }
    }
    return false;
}

namespace {

void MoveOnto(CBoard& board, int index)
{
    const CPoint middle = LineMiddle(board, index);
    board.HoverAt(middle.x, middle.y);
}

} // namespace

// The first word of a step selects what it does: some steps act on the board, others only compare.
// Play stops at the first failure, and the text returned quotes the step.
std::string RunScript(CBoard& board, const std::vector<std::string>& steps)
{
    for (const std::string& step : steps) {
        std::istringstream in(step);
        std::string word;
        in >> word;
        std::ostringstream failure;
        char punctuation = 0;
        int column = 0, row = 0;
        // Reads a box such as (3,2): the two brackets and the comma each go into punctuation, and
        // spaces between them are skipped.
        const auto readBox = [&] { in >> punctuation >> column >> punctuation >> row >> punctuation; };
        BoxSide side = kSideBottom;
        if (SideNamed(word, side)) {
            readBox();
            const int index = SideIndex(board, side, column, row);
            MoveOnto(board, index);
            // A free line must be selected by the pointer, or the claim would miss it. For a line
            // already claimed no selection is demanded, so a script may press on it again.
            if (board.GetLine(index).owner == 0 && board.GetHoverLine() != index)
                failure << "the mouse does not select line " << index;
            board.ClaimHovered();
        } else if (word == "same") {
            board.ClaimHovered();
        } else if (word == "off") {
            board.HoverAt(0, 0);
            board.ClaimHovered();
        } else if (word == "autoscore") {
            in >> word;
            board.SetAutoScore(word == "on");
        } else if (word == "score") {
            int one = 0, two = 0, have1 = 0, have2 = 0;
            in >> one >> punctuation >> two;
            board.GetScores(have1, have2);
            if (have1 != one || have2 != two)
                failure << "scores " << have1 << ":" << have2;
        } else if (word == "player") {
            int player = 0;
            in >> player;
            if (board.GetCurrentPlayer() != player)
                failure << "player " << board.GetCurrentPlayer() << " to move";
        } else if (word == "free") {
            int free = 0;
            in >> free;
            const int unclaimed = static_cast<int>(FreeLines(board).size());
            if (unclaimed != free)
                failure << unclaimed << " lines free";
        } else if (word == "owner") {
            int owner = 0;
            readBox();
            in >> owner;
            if (board.GetBox(column, row).owner != owner)
                failure << "owner " << board.GetBox(column, row).owner;
        } else if (word == "hover") {
            in >> word;
            int expected = -1;
            if (word != "none") {
                // Here the box comes before the side, as in "hover (0,1) bottom". The box was read
                // as one word, so it must contain no spaces. A wrong side name gives -2, which no
                // selection can equal, so the step fails.
                std::istringstream box(word);
                box >> punctuation >> column >> punctuation >> row;
                in >> word;
                expected = SideNamed(word, side) ? SideIndex(board, side, column, row) : -2;
            }
            if (board.GetHoverLine() != expected)
                failure << "hovered line " << board.GetHoverLine();
        } else {
            failure << "unknown step";
        }
        if (!failure.str().empty())
            return "at \"" + step + "\": " + failure.str();
        const std::string broken = CheckInvariants(board);
        if (!broken.empty())
            return "after \"" + step + "\": " + broken;
    }
    return "";
}

namespace {

// An owned box must have four sides in every case; the converse, that a complete box is owned, is
// checked only on request. The scores are compared as a sum, so 2:1 and 1:2 both fit three owned
// boxes.
std::string CheckBoxes(const CBoard& board, bool completeMeansOwned)
{
    int owned = 0;
    for (int j = 0; j < board.GetRows(); ++j) {
        for (int i = 0; i < board.GetColumns(); ++i) {
            const BoxCell& box = board.GetBox(i, j);
            const bool complete = board.CountSides(i, j) == 4;
            if ((box.owner != 0 && !complete) || (completeMeansOwned && box.owner == 0 && complete))
                return "box (" + std::to_string(i) + "," + std::to_string(j) + ") owned " + std::to_string(box.owner) +
                       " with " + std::to_string(board.CountSides(i, j)) + " sides";
            owned += box.owner != 0 ? 1 : 0;
        }
    }
    int one = 0, two = 0;
    board.GetScores(one, two);
    if (one + two != owned)
        return "scores " + std::to_string(one) + ":" + std::to_string(two) + " for " + std::to_string(owned) + " boxes";
    const int hover = board.GetHoverLine();
    if (hover < -1 || hover >= board.GetLineCount())
        return "hovered line " + std::to_string(hover);
    return "";
}

} // namespace

std::string CheckInvariants(const CBoard& board)
{
    return CheckBoxes(board, true);
}

// For positions where a complete box may still be without an owner, which CheckInvariants would
// reject.
std::string CheckScores(const CBoard& board)
{
    return CheckBoxes(board, false);
}

// For the line (3, 39) to (19, 39) this is board point (11, 39), moved by the origin into the
// window coordinates that HoverAt expects.
CPoint LineMiddle(const CBoard& board, int index)
{
    const BoardLine& line = board.GetLine(index);
    return board.BoardToClient((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
}

BoardSnapshot::BoardSnapshot(const CBoard& board) : picture(BoardPicture(board))
{
    for (int k = 0; k < board.GetLineCount(); ++k) {
        const BoardLine& line = board.GetLine(k);
        // Each line adds five numbers in index order, so equal positions in two snapshots of
        // same-sized boards describe the same line.
        lines.insert(lines.end(), {line.owner, line.x1, line.y1, line.x2, line.y2});
    }
    for (int row = 0; row < board.GetRows(); ++row) {
        for (int column = 0; column < board.GetColumns(); ++column) {
            const BoxCell& box = board.GetBox(column, row);
            boxes.insert(boxes.end(), {box.owner, box.left, box.top, box.right, box.bottom});
        }
    }
    int score1 = 0, score2 = 0;
    board.GetScores(score1, score2);
    game = {board.GetColumns(), board.GetRows(), score1, score2, board.GetCurrentPlayer()};
    selection = {board.GetHoverLine(), board.GetCursorDot().column, board.GetCursorDot().row, board.GetCrossedLine()};
}
