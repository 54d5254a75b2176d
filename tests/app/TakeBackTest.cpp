// Take back and redo through the real dialog, by the button and the keys, against a person
// and the computer; either colour played by the computer, and a game two computers play.
#include "tests/app/ComputerDriver.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// What a listener hears on the board's item.
std::string SaidOnBoard(CGameDlg& dialog)
{
    return AfxAccessibleFocus(&dialog).name;
}

std::string Announced(CGameDlg& dialog)
{
    const std::vector<AccessibleObject> objects = AfxAccessibleChildren(&dialog);
    return !objects.empty() && objects.back().role == "Notification" ? objects.back().name : "";
}

// The game as the window shows it: the board's game and picture, and the score boxes.
struct Shown {
    explicit Shown(CGameDlg& dialog)
        : board(dialog.GetBoard()), scores(dialog.GetDlgItemText(IDC_SCORE1) + ":" + dialog.GetDlgItemText(IDC_SCORE2))
    {
    }
    bool operator==(const Shown& other) const
    {
        return board.SameGame(other.board) && board.picture == other.board.picture && scores == other.scores;
    }
    BoardSnapshot board;
    std::string scores;
};

void Key(CGameDlg& dialog, int key, int chord)
{
    AfxSimulateKey(&dialog, key, chord);
    AfxProcessEvents();
}

} // namespace

// Between two people, under each rule set: a claim that won boxes is taken back with all it
// did (lines, boxes, marks, scores, turn: the screen equal to a full repaint of the game
// before it), by Ctrl+Z on the board and by the button, and claimed again by Ctrl+Y and
// Ctrl+Shift+Z; a new claim ends what could be claimed again, and take back goes as far as
// the first claim and no further.
TEST(TakeBack, UndoesAClaimWithAllItDidAndRedoesIt)
{
    for (const bool autoScore : {true, false}) {
        SCOPED_TRACE(autoScore ? "AutoScore" : "standard rules");
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            SetCheck(dialog, IDC_AUTOSCORE, autoScore);
            NewGame(dialog, "3", "3", false);
            // Claims in line order until one wins boxes.
            const auto boxesWon = [&] {
                int green = 0, blue = 0;
                board.GetScores(green, blue);
                return green + blue;
            };
            std::optional<Shown> before;
            for (int won = boxesWon(); won == boxesWon();) {
                before.emplace(dialog);
                Click(dialog, LineMiddle(board, FreeLines(board).front()));
            }
            const Shown after(dialog);
            const int claims = board.GetClaimCount();
            AfxSetFocus(&dialog, IDC_BOARD);
            Key(dialog, 'Z', kChordCtrl);
            EXPECT_TRUE(Shown(dialog) == *before);
            EXPECT_EQ(ScreenAgainstFullPaint(dialog), "");
            EXPECT_EQ(SaidOnBoard(dialog).rfind("Took back ", 0), 0u) << SaidOnBoard(dialog);
            Key(dialog, 'Y', kChordCtrl);
            EXPECT_TRUE(Shown(dialog) == after);
            EXPECT_EQ(SaidOnBoard(dialog).rfind("Claimed again: ", 0), 0u) << SaidOnBoard(dialog);
            ClickControl(dialog, IDC_TAKE_BACK);
            EXPECT_TRUE(Shown(dialog) == *before) << "the button takes back as the key does";
            EXPECT_EQ(Announced(dialog).rfind("Took back ", 0), 0u) << "heard where the keyboard is: " << Announced(dialog);
            Key(dialog, 'Z', kChordCtrl | kChordShift);
            EXPECT_TRUE(Shown(dialog) == after);
            EXPECT_EQ(board.GetClaimCount(), claims);
            // A new claim after a take back: nothing to claim again.
            ClickControl(dialog, IDC_TAKE_BACK);
            const std::vector<int> free = FreeLines(board);
            Click(dialog, LineMiddle(board, free.back()));
            const Shown claimedInstead(dialog);
            AfxSetFocus(&dialog, IDC_BOARD);
            Key(dialog, 'Y', kChordCtrl);
            EXPECT_TRUE(Shown(dialog) == claimedInstead);
            EXPECT_EQ(SaidOnBoard(dialog), "Nothing to claim again.");
            // Back to the first claim, and no further: the button then rests.
            for (int k = 0; k < claims + 2; ++k)
                Key(dialog, 'Z', kChordCtrl);
            EXPECT_EQ(board.GetClaimCount(), 0);
            EXPECT_EQ(ClaimedLines(board), 2 * 3 + 2 * 3) << "the border alone";
            EXPECT_EQ(SaidOnBoard(dialog), "Nothing to take back.");
            EXPECT_EQ(ScreenAgainstFullPaint(dialog), "");
            AfxSetFocus(&dialog, IDC_TAKE_BACK);
            EXPECT_NE(AfxGetFocusId(&dialog), IDC_TAKE_BACK) << "disabled, it takes no keyboard";
        });
    }
}

// What a listener hears: the line, whose it was and the boxes it won, then the turn.
TEST(TakeBack, SaysWhatWasTakenBackAndClaimedAgain)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        SetCheck(dialog, IDC_AUTOSCORE, true);
        NewGame(dialog, "2", "2", false);
        Click(dialog, LineMiddle(board, SideIndex(board, kSideRight, 0, 0)));
        AfxSetFocus(&dialog, IDC_BOARD);
        Key(dialog, 'Z', kChordCtrl);
        EXPECT_EQ(SaidOnBoard(dialog), "Took back green's line from dot 2, 1 to dot 2, 2 and blue's 4 boxes.");
        EXPECT_EQ(AfxAccessibleFocus(&dialog).description, "Green to move. Green 0, Blue 0.") << "the turn, beside it";
        Key(dialog, 'Y', kChordCtrl);
        EXPECT_EQ(SaidOnBoard(dialog), "Claimed again: green's line from dot 2, 1 to dot 2, 2 and blue's 4 boxes.");
        // From the button, announced, with the turn.
        ClickControl(dialog, IDC_TAKE_BACK);
        EXPECT_EQ(Announced(dialog), "Took back green's line from dot 2, 1 to dot 2, 2 and blue's 4 boxes. Green to move. "
                                     "Green 0, Blue 0.");
    });
}

// In a number box Ctrl+Z undoes the typing, as in any text box, and takes nothing back.
TEST(TakeBack, ANumberBoxKeepsItsOwnUndo)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        Click(dialog, LineMiddle(board, FreeLines(board).front()));
        AfxSetFocus(&dialog, IDC_COLUMNS);
        Key(dialog, VK_RIGHT, kChordNone);
        Key(dialog, '7', kChordNone);
        ASSERT_EQ(dialog.GetDlgItemText(IDC_COLUMNS), "207");
        Key(dialog, 'Z', kChordCtrl);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_COLUMNS), "20");
        EXPECT_EQ(board.GetClaimCount(), 1);
    });
}

// Against each level: take back goes back to the person's last claim, with the computer's
// answer, so the person is to move again, and the computer does not answer again until the
// person claims; a move it is thinking about or showing is dropped first and never lands.
TEST(TakeBack, AgainstTheComputerGoesBackToThePersonsMove)
{
    for (const PlayerEntry level : {kEasy, kMedium, kHard}) {
        SCOPED_TRACE(kEntries[level]);
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            NewGame(dialog, "4", "4", false);
            ChooseBluePlayer(dialog, level);
            const Shown start(dialog);
            Click(dialog, LineMiddle(board, FreeLines(board).front()));
            ASSERT_TRUE(RunUntil([&] { return board.GetCurrentPlayer() == 1; })) << "the computer answered";
            ASSERT_GE(board.GetClaimCount(), 2);
            ClickControl(dialog, IDC_TAKE_BACK);
            EXPECT_TRUE(Shown(dialog) == start);
            EXPECT_EQ(board.GetCurrentPlayer(), 1);
            RunFor(1200);
            EXPECT_EQ(board.GetClaimCount(), 0) << "the computer waits for the person's claim";
            // Taken back while the computer thinks, and while its line shows.
            for (const bool shown : {false, true}) {
                Click(dialog, LineMiddle(board, FreeLines(board).front()));
                if (shown) {
                    ASSERT_TRUE(RunUntil([&] { return ComputerLineShows(board); }));
                }
                AfxSetFocus(&dialog, IDC_BOARD);
                Key(dialog, 'Z', kChordCtrl);
                EXPECT_TRUE(Shown(dialog) == start) << (shown ? "while shown" : "while thinking");
                RunFor(1200);
                EXPECT_EQ(board.GetClaimCount(), 0) << "no move chosen before lands";
                EXPECT_FALSE(board.IsSelectionHeld());
            }
            // The person claims: the computer answers again.
            Click(dialog, LineMiddle(board, FreeLines(board).front()));
            EXPECT_TRUE(RunUntil([&] { return board.GetCurrentPlayer() == 1 && board.GetClaimCount() >= 2; }));
        });
    }
}

// A claim made by the standard rules, taken back after AutoScore was switched on with
// Apply, and claimed again, does what it did the first time: its boxes with three sides
// stay for the next claim; the rules in force stay AutoScore.
TEST(TakeBack, AcrossAnApplyThatChangedAutoScore)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        SetCheck(dialog, IDC_AUTOSCORE, false);
        NewGame(dialog, "2", "2", false);
        const Shown start(dialog);
        Click(dialog, LineMiddle(board, SideIndex(board, kSideRight, 0, 0)));
        const Shown after(dialog);
        ASSERT_EQ(after.scores, "0:0");
        SetCheck(dialog, IDC_AUTOSCORE, true);
        ClickControl(dialog, IDC_APPLY);
        ClickControl(dialog, IDC_TAKE_BACK);
        EXPECT_TRUE(Shown(dialog) == start);
        AfxSetFocus(&dialog, IDC_BOARD);
        Key(dialog, 'Y', kChordCtrl);
        EXPECT_TRUE(Shown(dialog) == after) << "claimed again by the standard rules";
        EXPECT_TRUE(board.GetAutoScore());
        // The next claim is AutoScore's: the boxes left with three sides go to its opponent.
        Click(dialog, LineMiddle(board, FreeLines(board).front()));
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE1), "4");
    });
}

// Green can be the computer, blue a person; with both lists on a computer the game plays
// itself to the end, each claim announced as the computer's; a list set to "Person" makes
// that colour a person at once while the other computer plays on; minimized, the game waits.
TEST(Watch, TwoComputersPlayAGameThatStopsAndGoesOn)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        SetCheck(dialog, IDC_AUTOSCORE, false); // no chain ends the game early
        NewGame(dialog, "4", "3", false);
        ChoosePlayer(dialog, 1, kEasy);
        ASSERT_TRUE(RunUntil([&] { return board.GetCurrentPlayer() == 2; })) << "green, the computer, moved";
        EXPECT_EQ(Announced(dialog).rfind("Green, the computer, claimed ", 0), 0u) << Announced(dialog);
        ChooseBluePlayer(dialog, kMedium);
        ASSERT_TRUE(RunUntil([&] { return board.GetClaimCount() >= 3; }, 15000))
            << "they play on by themselves";
        // Minimized, nothing moves; restored, play goes on.
        dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        AfxProcessEvents();
        const int claims = board.GetClaimCount();
        RunFor(1500);
        EXPECT_EQ(board.GetClaimCount(), claims);
        dialog.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        AfxProcessEvents();
        // Green a person again: the game waits on green's turns and blue still answers.
        ChoosePlayer(dialog, 1, kPerson);
        if (!board.IsGameOver()) {
            ASSERT_TRUE(RunUntil([&] { return board.GetCurrentPlayer() == 1 || board.IsGameOver(); }));
            const int waiting = board.GetClaimCount();
            RunFor(1200);
            EXPECT_EQ(board.GetClaimCount(), waiting) << "the game waits for the person";
        }
        ChoosePlayer(dialog, 1, kHard);
        EXPECT_TRUE(RunUntil([&] { return board.IsGameOver(); }, 60000)) << "the two play to the end";
        EXPECT_EQ(Announced(dialog).find(", the computer, claimed "), 5u) << Announced(dialog);
    });
    // Closing while both think ends the dialog at once.
    const int result = RunGameDialog([](CGameDlg& dialog) {
        NewGame(dialog, "8", "8", false);
        ChoosePlayer(dialog, 1, kHard);
        ChooseBluePlayer(dialog, kHard);
        dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_EQ(result, IDCANCEL);
}
