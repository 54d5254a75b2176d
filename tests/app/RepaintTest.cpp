// The screen after partial repaints: whatever the order of hovers, claims, AutoScore
// chains, pen widths, resizes and new games, what the window system shows is pixel for
// pixel what a paint of the whole window gives.
#include "tests/app/DialogDriver.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

struct RepaintRun {
    unsigned seed;
    const char* columns;
    const char* rows;
    int firstPen;
    bool selectable; // false where the cells are too small for any line to be selected
};

void PrintTo(const RepaintRun& run, std::ostream* out)
{
    *out << run.columns << "x" << run.rows << " pen " << run.firstPen << " seed " << run.seed;
}

// A point on a line of the board, anywhere along it and up to two pixels beside it.
CPoint NearLine(const CBoard& board, int index, std::mt19937& random)
{
    const BoardLine& line = board.GetLine(index);
    const int along = static_cast<int>(random() % 101);
    const int x = line.x1 + (line.x2 - line.x1) * along / 100 + static_cast<int>(random() % 5) - 2;
    const int y = line.y1 + (line.y2 - line.y1) * along / 100 + static_cast<int>(random() % 5) - 2;
    return board.BoardToClient(x, y);
}

class ScreenAfterEveryEvent : public testing::TestWithParam<RepaintRun> {};

TEST_P(ScreenAfterEveryEvent, EqualsAFullRepaint)
{
    const RepaintRun run = GetParam();
    RunGameDialog([&](CGameDlg& dialog) {
        std::mt19937 random(run.seed);
        const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        const CBoard& board = dialog.GetBoard();
        const auto applyPen = [&](int pen) {
            AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, std::to_string(pen));
            ClickControl(dialog, IDC_APPLY);
        };
        AfxSimulateTyping(&dialog, IDC_COLUMNS, run.columns);
        AfxSimulateTyping(&dialog, IDC_ROWS, run.rows);
        AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, std::to_string(run.firstPen));
        ClickControl(dialog, IDC_START_NEW_GAME);
        ASSERT_EQ(ScreenAgainstFullPaint(dialog), "") << "after the new game";
        int players[3] = {0, 0, 0}; // whose hover colours were compared
        for (int event = 0; event < 250; ++event) {
            const int roll = pick(100);
            std::string what;
            if (roll < 45) {
                MoveTo(dialog, NearLine(board, pick(board.GetLineCount()), random));
                what = "hover";
                if (board.GetHoverLine() != -1)
                    ++players[board.GetCurrentPlayer()];
            } else if (roll < 70) {
                Click(dialog, NearLine(board, pick(board.GetLineCount()), random));
                what = "claim";
            } else if (roll < 80) {
                // The keyboard cursor: the board takes or loses the focus, or an arrow moves it.
                if (pick(5) == 0) {
                    AfxSetFocus(&dialog, pick(2) == 0 ? IDC_BOARD : IDC_COLUMNS);
                    what = "focus";
                } else {
                    AfxSetFocus(&dialog, IDC_BOARD);
                    AfxSimulateKey(&dialog, VK_LEFT + pick(4));
                    what = "arrow key";
                }
            } else if (roll < 86) {
                // Pens below 0 (drawn as 0) and pens wider than a cell among the usual ones.
                const int pens[] = {-3, 0, 1, 2, 3, 4, 5, 6, 25, 60};
                applyPen(pens[pick(static_cast<int>(std::size(pens)))]);
                what = "pen width " + std::to_string(board.GetPenWidth());
            } else if (roll < 90) {
                ClickControl(dialog, IDC_AUTOSCORE);
                ClickControl(dialog, IDC_APPLY);
                what = "AutoScore toggled";
            } else if (roll < 96) {
                AfxSimulateResize(&dialog, 400 + pick(500), 250 + pick(400));
                what = "resize";
            } else {
                ClickControl(dialog, IDC_START_NEW_GAME);
                what = "new game";
            }
            // Sometimes several events share one paint, as they do when a person is quick.
            if (pick(3) != 0) {
                ASSERT_EQ(ScreenAgainstFullPaint(dialog), "") << "event " << event << ": " << what;
            }
        }
        ASSERT_EQ(ScreenAgainstFullPaint(dialog), "") << "at the end";
        if (run.selectable) {
            EXPECT_GT(players[1], 0) << "green hover lines were compared";
            EXPECT_GT(players[2], 0) << "blue hover lines were compared";
        }
    });
}

// Several sizes; 150 x 150 in the start-up window gives 2-pixel cells, which pen width 1
// folds together and where no line is long enough to select.
INSTANTIATE_TEST_SUITE_P(Repaint, ScreenAfterEveryEvent,
                         testing::Values(RepaintRun{1, "3", "2", 6, true}, RepaintRun{2, "5", "4", 1, true},
                                         RepaintRun{3, "20", "20", 2, true}, RepaintRun{4, "12", "3", 4, true},
                                         RepaintRun{5, "150", "150", 1, false}, RepaintRun{6, "2", "7", 3, true},
                                         RepaintRun{7, "40", "30", 5, true}, RepaintRun{8, "6", "5", -4, true},
                                         RepaintRun{9, "8", "6", 40, true}));

// Chains long enough to pass every threshold of the repaint (32 rectangles, then half the
// board), and a resize with boxes won in every row and column, at pens below 0, thin and
// wider than a cell: the screen equals a full repaint after each.
TEST(Repaint, LongChainsAndARelayoutOfAFullBoard)
{
    for (const int pen : {-3, 2, 25}) {
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, std::to_string(pen));
            SetCheck(dialog, IDC_AUTOSCORE, false);
            StartGame(dialog, "30", "6");
            // Rows 0 to 4 each get their bottom lines: every box of them has three sides
            // once its neighbours' lines are in (AutoScore off, so nothing is won yet).
            for (int row = 0; row + 1 < board.GetRows(); row += 2)
                for (int column = 0; column < board.GetColumns(); ++column)
                    Click(dialog, LineMiddle(board, SideIndex(board, kSideBottom, column, row)));
            ASSERT_EQ(ScreenAgainstFullPaint(dialog), "") << "pen " << pen << ": before the chains";
            SetCheck(dialog, IDC_AUTOSCORE, true);
            ClickControl(dialog, IDC_APPLY);
            // One press sets off chains through the rows: far more than 32 rectangles.
            int score1 = 0, score2 = 0;
            Click(dialog, LineMiddle(board, SideIndex(board, kSideRight, 0, 1)));
            board.GetScores(score1, score2);
            ASSERT_GE(score1 + score2, 60) << "pen " << pen;
            ASSERT_EQ(ScreenAgainstFullPaint(dialog), "") << "pen " << pen << ": after the chains";
            for (const int line : FreeLines(board))
                Click(dialog, LineMiddle(board, line));
            board.GetScores(score1, score2);
            ASSERT_EQ(score1 + score2, 180) << "pen " << pen << ": every box won";
            AfxSimulateResize(&dialog, 900, 520);
            ASSERT_EQ(ScreenAgainstFullPaint(dialog), "") << "pen " << pen << ": after the resize";
        });
    }
}

// Each setting Apply takes, on its own and applied by Enter in the pen width box, with
// the pointer resting on a free line: the screen equals a full repaint after it.
TEST(Repaint, EverySettingThroughApply)
{
    const struct {
        const char* name;
        const char* pen;
        int check; // the check box toggled, or 0
    } settings[] = {{"pen narrower", "1", 0}, {"pen wider", "14", 0}, {"pen below 0", "-3", 0},
                    {"square cells off", "6", IDC_SAME_SIZE}, {"AutoScore off", "6", IDC_AUTOSCORE}};
    for (const auto& setting : settings) {
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, "6");
            AfxSimulateResize(&dialog, 900, 500);
            StartGame(dialog, "7", "5");
            Click(dialog, LineMiddle(board, SideIndex(board, kSideBottom, 1, 1)));
            MoveTo(dialog, LineMiddle(board, SideIndex(board, kSideRight, 2, 2)));
            ASSERT_NE(board.GetHoverLine(), -1);
            ASSERT_EQ(ScreenAgainstFullPaint(dialog), "") << setting.name << ": before";
            if (setting.check != 0)
                ClickControl(dialog, setting.check);
            AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, setting.pen);
            AfxSimulateKey(&dialog, VK_RETURN);
            EXPECT_EQ(ScreenAgainstFullPaint(dialog), "") << setting.name;
        });
    }
}

} // namespace
