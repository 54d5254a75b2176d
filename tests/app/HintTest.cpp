// H and O on the board: a hint, the line "Computer, hard" would play for the mover, chosen
// off the window's thread and landing only on the game it was asked for; and an overview
// of the safe lines, chains and cycles, said at once.
#include "tests/app/ComputerDriver.h"
#include "app/BoardPosition.h"
#include "app/BoardSpeech.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

// What the board's item says: the board has the keyboard.
std::string SaidOnBoard(CGameDlg& dialog)
{
    return AfxAccessibleFocus(&dialog).name;
}

bool HintLanded(CGameDlg& dialog)
{
    return SaidOnBoard(dialog).rfind("Hint: ", 0) == 0;
}

} // namespace

// The hint is the line "Computer, hard" plays in the same game (the same position and
// seed), by either rule set; it is selected as the arrow keys select a line, the cursor on
// its second dot, it is said with what it does, and Space claims it.
TEST(Hint, IsTheLineComputerHardWouldPlay)
{
    for (const bool autoScore : {true, false}) {
        SCOPED_TRACE(autoScore ? "AutoScore" : "standard rules");
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            SetCheck(dialog, IDC_AUTOSCORE, autoScore);
            NewGame(dialog, "4", "3", true);
            ChooseBluePlayer(dialog, kHard);
            ASSERT_TRUE(RunUntil([&] { return ComputerLineShows(board); }));
            const int hards = board.GetHoverLine();
            ChooseBluePlayer(dialog, kPerson); // before it claims: blue is a person again

            AfxSetFocus(&dialog, IDC_BOARD);
            AfxSimulateKey(&dialog, 'H');
            ASSERT_TRUE(RunUntil([&] { return HintLanded(dialog); }));
            const int hint = board.GetHoverLine();
            EXPECT_EQ(hint, hards);
            EXPECT_EQ(board.GetCrossedLine(), hint);
            BoardDot from, to;
            ASSERT_TRUE(board.LineDots(hint, from, to));
            EXPECT_EQ(board.GetCursorDot(), to);
            const CPosition position = PositionOf(board);
            EXPECT_EQ(SaidOnBoard(dialog), DescribeHint(board, hint, Advise(position, EngineLine(board, position, hint))));
            AfxSimulateKey(&dialog, VK_SPACE);
            EXPECT_EQ(board.GetLine(hint).owner, 2) << "Space claims the hint for the mover";
        });
    }
}

// Through the window, the hint says what its line does beside the others: on a new 2 x 2
// board every line hands over the ring of four; with a box to take (standard rules) the
// hint takes it, and the last free line takes the last two.
TEST(Hint, SaysWhatItsLineTakesOrHandsOver)
{
    const struct {
        const char* position;
        bool autoScore;
        int claims; // inner lines claimed at the start, in line order
        const char* ends;
    } cases[] = {
        {"a new 2 x 2 game, AutoScore", true, 0, " It hands over 4 boxes; no line hands over fewer."},
        {"a new 2 x 2 game, standard rules", false, 0, " It hands over 4 boxes; no line hands over fewer."},
        {"a box to take, standard rules", false, 1, " It takes 1 box."},
        {"the last free line, standard rules", false, 3, " It takes 2 boxes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            SetCheck(dialog, IDC_AUTOSCORE, c.autoScore);
            NewGame(dialog, "2", "2", false);
            for (int k = 0; k < c.claims; ++k)
                Click(dialog, LineMiddle(board, FreeLines(board).front()));
            AfxSetFocus(&dialog, IDC_BOARD);
            AfxSimulateKey(&dialog, 'H');
            ASSERT_TRUE(RunUntil([&] { return HintLanded(dialog); }));
            const std::string said = SaidOnBoard(dialog);
            ASSERT_GE(said.size(), std::string(c.ends).size());
            EXPECT_EQ(said.substr(said.size() - std::string(c.ends).size()), c.ends) << said;
        });
    }
}

// A hint asked for and then overtaken by a claim, a new game, Apply or a resize before it
// comes never lands: the cursor stays where the change left it.
TEST(Hint, NeverLandsOnAGameThatChanged)
{
    const struct {
        const char* change;
        std::function<void(CGameDlg&)> act;
    } cases[] = {
        {"a claim", [](CGameDlg& dialog) { Click(dialog, LineMiddle(dialog.GetBoard(), FreeLines(dialog.GetBoard()).front())); }},
        {"a new game", [](CGameDlg& dialog) { ClickControl(dialog, IDC_START_NEW_GAME); }},
        {"Apply", [](CGameDlg& dialog) { ClickControl(dialog, IDC_APPLY); }},
        {"a resize", [](CGameDlg& dialog) { AfxSimulateResize(&dialog, 900, 700); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            NewGame(dialog, "8", "8", false); // Hard searches the fight here: it thinks a while
            AfxSetFocus(&dialog, IDC_BOARD);
            AfxSimulateKey(&dialog, 'H');
            c.act(dialog);
            RunFor(1500);
            EXPECT_EQ(board.GetCrossedLine(), -1) << "the cursor never stepped";
            AfxSetFocus(&dialog, IDC_BOARD);
            EXPECT_FALSE(HintLanded(dialog)) << SaidOnBoard(dialog);
            // Asked again on the game as it is now, it comes.
            AfxSimulateKey(&dialog, 'H');
            EXPECT_TRUE(RunUntil([&] { return HintLanded(dialog); }));
        });
    }
}

// No hint while the computer is to move, nor once every line is claimed; the overview is
// said at once, whoever is to move, and is the board's summary.
TEST(Hint, NoneWhileTheComputerMovesAndTheOverviewAtOnce)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        NewGame(dialog, "8", "8", true);
        ChooseBluePlayer(dialog, kHard);
        AfxSetFocus(&dialog, IDC_BOARD);
        AfxSimulateKey(&dialog, 'H');
        EXPECT_EQ(SaidOnBoard(dialog), "No hint: Blue, the computer, is to move.");
        AfxSimulateKey(&dialog, 'O');
        EXPECT_EQ(SaidOnBoard(dialog), DescribeOverview(board, SurveyPosition(PositionOf(board))));
        EXPECT_EQ(SaidOnBoard(dialog), "104 lines give nothing away. Chains: 1 box, the box below dot 1, 1; 1 box, the box "
                                       "below dot 8, 1; 1 box, the box below dot 1, 8; 1 box, the box below dot 8, 8.");
        ChooseBluePlayer(dialog, kPerson);
        NewGame(dialog, "2", "2", false);
        for (const int line : FreeLines(board))
            Click(dialog, LineMiddle(board, line));
        ASSERT_TRUE(board.IsGameOver());
        AfxSetFocus(&dialog, IDC_BOARD);
        AfxSimulateKey(&dialog, 'h');
        EXPECT_EQ(SaidOnBoard(dialog), "No hint: every line is claimed.");
        AfxSimulateKey(&dialog, 'o');
        EXPECT_EQ(SaidOnBoard(dialog), "No line is free.");
    });
}
