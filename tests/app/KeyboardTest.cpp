// The board played with the keyboard: Tab reaches it, the arrow keys move its cursor from
// dot to dot and select the line crossed, Space and Enter claim it as a click does.
#include "tests/app/DialogDriver.h"
#include "tests/support/BoardFixture.h"
#include "render/BoardColours.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Moves the keyboard cursor to a dot, across first, then up or down.
void CursorTo(CGameDlg& dialog, BoardDot dot)
{
    const CBoard& board = dialog.GetBoard();
    // Bounded, so a cursor that does not move fails the test instead of hanging it.
    for (int step = 0; step < 100 && board.GetCursorDot().column != dot.column; ++step)
        AfxSimulateKey(&dialog, board.GetCursorDot().column < dot.column ? VK_RIGHT : VK_LEFT);
    for (int step = 0; step < 100 && board.GetCursorDot().row != dot.row; ++step)
        AfxSimulateKey(&dialog, board.GetCursorDot().row < dot.row ? VK_DOWN : VK_UP);
}


void StartGame(CGameDlg& dialog, const char* columns, const char* rows, bool autoScore)
{
    SetCheck(dialog, IDC_AUTOSCORE, autoScore);
    StartGame(dialog, columns, rows);
}

} // namespace

TEST(KeyboardPlay, TabReachesTheBoardAfterThePanelAndGoesOn)
{
    RunGameDialog([](CGameDlg& dialog) {
        ASSERT_EQ(AfxGetFocusId(&dialog), kTabOrder[0]);
        // With nothing to take back, Tab passes "Take back" by.
        AfxSetFocus(&dialog, IDC_SCORE2);
        AfxSimulateKey(&dialog, VK_TAB);
        EXPECT_EQ(AfxGetFocusId(&dialog), IDC_GREEN_PLAYER);
        // A claim to take back: every control in turn.
        Click(dialog, LineMiddle(dialog.GetBoard(), FreeLines(dialog.GetBoard()).front()));
        AfxSetFocus(&dialog, kTabOrder[0]);
        for (size_t k = 1; k <= std::size(kTabOrder); ++k) {
            const int expected = kTabOrder[k % std::size(kTabOrder)];
            AfxSimulateKey(&dialog, VK_TAB);
            EXPECT_EQ(AfxGetFocusId(&dialog), expected) << "Tab " << k;
            EXPECT_EQ(dialog.GetBoard().IsFocusMarkShown(), expected == IDC_BOARD) << "Tab " << k;
        }
        AfxSimulateKey(&dialog, VK_TAB, kChordShift);
        EXPECT_EQ(AfxGetFocusId(&dialog), IDC_BOARD) << "Shift+Tab goes back onto the board";
        AfxSimulateKey(&dialog, VK_TAB, kChordShift);
        EXPECT_EQ(AfxGetFocusId(&dialog), IDC_BLUE_PLAYER);
    });
}

TEST(KeyboardPlay, ArrowsMoveTheCursorAndSelectFreeLinesOnly)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        StartGame(dialog, "3", "2", true);
        AfxSetFocus(&dialog, IDC_BOARD);
        ASSERT_TRUE(board.IsFocusMarkShown());
        enum Selection { kSame, kNone, kCrossed };
        struct Step {
            int key;
            int column, row; // the cursor's dot afterwards
            Selection selection;
        };
        const Step steps[] = {
            {VK_LEFT, 0, 0, kSame}, {VK_UP, 0, 0, kSame},         // the top-left corner: nothing moves
            {VK_RIGHT, 1, 0, kNone},                              // the top border line is claimed
            {VK_DOWN, 1, 1, kCrossed}, {VK_RIGHT, 2, 1, kCrossed}, {VK_RIGHT, 3, 1, kCrossed},
            {VK_RIGHT, 3, 1, kSame},                              // the right edge
            {VK_DOWN, 3, 2, kNone}, {VK_DOWN, 3, 2, kSame},       // a border line, then the bottom edge
            {VK_LEFT, 2, 2, kNone}, {VK_UP, 2, 1, kCrossed},
        };
        EXPECT_EQ(board.GetCursorDot(), BoardDot());
        for (const Step& step : steps) {
            const BoardDot from = board.GetCursorDot();
            const int before = board.GetHoverLine();
            AfxSimulateKey(&dialog, step.key);
            const std::string where = std::to_string(step.column) + "," + std::to_string(step.row);
            ASSERT_EQ(board.GetCursorDot(), BoardDot(step.column, step.row)) << where;
            if (step.selection == kSame) {
                EXPECT_EQ(board.GetHoverLine(), before) << where;
                continue;
            }
            // The line crossed joins the two dots: it lies on the grid line between them.
            const int crossed = board.GetCrossedLine();
            ASSERT_GE(crossed, 0) << where;
            const BoardLine& line = board.GetLine(crossed);
            const CPoint a = board.DotPixel(from), b = board.DotPixel({step.column, step.row});
            EXPECT_TRUE(line.x1 >= std::min(a.x, b.x) && line.x2 <= std::max(a.x, b.x) && line.y1 >= std::min(a.y, b.y) &&
                        line.y2 <= std::max(a.y, b.y) && (a.x == b.x ? line.x1 == a.x : line.y1 == a.y))
                << where;
            EXPECT_EQ(board.GetHoverLine(), step.selection == kCrossed ? crossed : -1) << where;
            EXPECT_EQ(line.owner == 0, step.selection == kCrossed) << where;
        }
        // A new game puts the cursor back on the top-left dot.
        ClickControl(dialog, IDC_START_NEW_GAME);
        EXPECT_EQ(board.GetCursorDot(), BoardDot());
        EXPECT_EQ(board.GetCrossedLine(), -1);
    });
}

// A whole game by keyboard against the same game by mouse, line for line, with AutoScore
// on and off: the same claims, owners, scores and turns after every one.
TEST(KeyboardPlay, KeyboardGameEqualsMouseGame)
{
    for (const bool autoScore : {true, false}) {
        std::mt19937 random(autoScore ? 7 : 8);
        std::vector<int> lines;
        std::vector<BoardSnapshot> states;
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            StartGame(dialog, "4", "3", autoScore);
            AfxSetFocus(&dialog, IDC_BOARD);
            for (int round = 0; round < 200; ++round) {
                const std::vector<int> free = FreeLines(board);
                if (free.empty())
                    break;
                const int line = free[random() % free.size()];
                BoardDot from, to;
                ASSERT_TRUE(board.LineDots(line, from, to));
                CursorTo(dialog, from);
                CursorTo(dialog, to);
                ASSERT_EQ(board.GetHoverLine(), line);
                AfxSimulateKey(&dialog, round % 2 == 0 ? VK_SPACE : VK_RETURN);
                ASSERT_GT(board.GetLine(line).owner, 0);
                lines.push_back(line);
                states.emplace_back(board);
            }
            EXPECT_TRUE(AfxIsWindowVisible(&dialog)) << "Enter on the board claims, it does not close";
        });
        ASSERT_GT(lines.size(), 5u);
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            StartGame(dialog, "4", "3", autoScore);
            for (size_t k = 0; k < lines.size(); ++k) {
                Click(dialog, LineMiddle(board, lines[k]));
                ASSERT_TRUE(BoardSnapshot(board).SameGame(states[k])) << "claim " << k << " (AutoScore " << autoScore << ")";
            }
            int score1 = 0, score2 = 0;
            board.GetScores(score1, score2);
            EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE1), std::to_string(score1));
            EXPECT_EQ(score1 + score2, 12);
        });
    }
}

TEST(KeyboardPlay, SpaceWithoutASelectionDoesNothingAndThePointerTakesOver)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        AfxSetFocus(&dialog, IDC_BOARD);
        const BoardSnapshot fresh(board);
        AfxSimulateKey(&dialog, VK_SPACE);
        AfxSimulateKey(&dialog, VK_RETURN);
        EXPECT_TRUE(BoardSnapshot(board).SameGame(fresh)) << "nothing selected: nothing claimed";
        AfxSimulateKey(&dialog, VK_DOWN);
        AfxSimulateKey(&dialog, VK_RIGHT); // selects the line below box (0, 0)
        const int keyed = board.GetHoverLine();
        ASSERT_NE(keyed, -1);
        const int otherIndex = SideIndex(board, kSideRight, 3, 3);
        const BoardLine& other = board.GetLine(otherIndex);
        MoveTo(dialog, LineMiddle(board, otherIndex));
        EXPECT_EQ(board.GetHoverLine(), otherIndex) << "the pointer took over the selection";
        AfxSimulateKey(&dialog, VK_SPACE);
        EXPECT_GT(other.owner, 0);
        EXPECT_EQ(board.GetLine(keyed).owner, 0);
        AfxSimulateKey(&dialog, VK_ESCAPE);
        EXPECT_FALSE(AfxIsWindowVisible(&dialog)) << "Escape still ends the program";
    });
}

// The focus mark shows at the cursor's dot on the screen while the board has the focus, and
// never in the back buffer.
TEST(KeyboardPlay, FocusMarkOnTheScreenOnly)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        const auto whiteOnScreen = [&](CPoint dot) {
            CBitmap screen;
            EXPECT_TRUE(AfxGrabScreen(&dialog, screen));
            const CPoint centre = board.BoardToClient(dot.x, dot.y);
            int white = 0;
            for (int y = centre.y - 6; y <= centre.y + 6; ++y)
                for (int x = centre.x - 6; x <= centre.x + 6; ++x)
                    white += screen.GetPixel(x, y) == kFocusColour ? 1 : 0;
            return white;
        };
        const auto whiteInBuffer = [&] {
            const std::vector<COLORREF> picture = BoardPicture(board);
            return std::count(picture.begin(), picture.end(), kFocusColour);
        };
        const CPoint second = board.DotPixel({1, 1});
        EXPECT_EQ(whiteOnScreen(board.DotPixel({0, 0})), 0) << "no mark before the board has the focus";
        AfxSetFocus(&dialog, IDC_BOARD);
        EXPECT_GT(whiteOnScreen(board.DotPixel({0, 0})), 8);
        AfxSimulateKey(&dialog, VK_RIGHT);
        AfxSimulateKey(&dialog, VK_DOWN);
        EXPECT_EQ(whiteOnScreen(board.DotPixel({0, 0})), 0) << "the mark left the first dot";
        EXPECT_GT(whiteOnScreen(second), 8);
        EXPECT_EQ(whiteInBuffer(), 0);
        AfxSetFocus(&dialog, IDC_COLUMNS);
        EXPECT_EQ(whiteOnScreen(second), 0) << "gone with the focus";
    });
}
