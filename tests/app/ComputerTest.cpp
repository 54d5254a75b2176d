// The computer as the blue player in the real dialog: its moves land as a click's would,
// after its line shows, and nothing it chose for a game that changed since ever lands.
#include "tests/app/ComputerDriver.h"
#include "app/BoardPosition.h"
#include "app/BoardSpeech.h"
#include "engine/Solver.h"
#include "tests/support/BoardFixture.h"
#include "render/BoardColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace {

std::string Announced(CGameDlg& dialog)
{
    const std::vector<AccessibleObject> objects = AfxAccessibleChildren(&dialog);
    return !objects.empty() && objects.back().role == "Notification" ? objects.back().name : "";
}

} // namespace

// Whole games against each level, with either rule set: the person clicks the first free
// line; every move of the computer shows its line in blue before it is claimed, lands as
// a click's claim would, and is said unasked in the words of a person's claim.
TEST(Computer, PlaysWholeGamesAtEveryLevel)
{
    struct Case {
        PlayerEntry level;
        bool autoScore;
    };
    const Case cases[] = {{kEasy, true}, {kMedium, false}, {kHard, true}, {kHard, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kEntries[c.level]) + (c.autoScore ? ", AutoScore" : ", standard"));
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            SetCheck(dialog, IDC_AUTOSCORE, c.autoScore);
            NewGame(dialog, "3", "2", true);
            ChooseBluePlayer(dialog, c.level);
            int computerMoves = 0, movesAgain = 0;
            while (!board.IsGameOver()) {
                if (board.GetCurrentPlayer() == 1) {
                    const int before = ClaimedLines(board);
                    Click(dialog, LineMiddle(board, FreeLines(board).front()));
                    ASSERT_GT(ClaimedLines(board), before) << "the person's click claims";
                    continue;
                }
                ASSERT_TRUE(RunUntil([&] { return ComputerLineShows(board); })) << "the computer chooses";
                const int line = board.GetHoverLine();
                const Clock::time_point shown = Clock::now();
                EXPECT_EQ(board.GetLine(line).owner, 0);
                EXPECT_EQ(ScreenPixel(dialog, LineMiddle(board, line)), kPlayerColours[2]) << "its line lights in blue";
                ASSERT_TRUE(RunUntil([&] { return board.GetLine(line).owner != 0; }));
                EXPECT_GE(Clock::now() - shown, std::chrono::milliseconds(400)) << "it shows for half a second";
                EXPECT_EQ(board.GetLine(line).owner, 2);
                ++computerMoves;
                const std::string said = Announced(dialog);
                EXPECT_EQ(said.rfind("Blue, the computer, claimed the line from dot ", 0), 0u) << said;
                EXPECT_NE(said.find(DescribeTurn(board)), std::string::npos) << said;
                if (board.GetCurrentPlayer() == 2 && !board.IsGameOver())
                    ++movesAgain;
            }
            EXPECT_GT(computerMoves, 0);
            int green = 0, blue = 0;
            board.GetScores(green, blue);
            EXPECT_EQ(green + blue, 6);
            EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE2), std::to_string(blue));
            if (!c.autoScore && c.level != kEasy) {
                EXPECT_GT(movesAgain, 0) << "by the standard rules it takes a box and moves again";
            }
        });
    }
}

// What a person does while the computer is to move, and what the window does meanwhile.
TEST(Computer, ThePersonWaitsWhileTheComputerIsToMove)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        NewGame(dialog, "4", "4", true);
        ChooseBluePlayer(dialog, kMedium);
        ASSERT_TRUE(RunUntil([&] { return ComputerLineShows(board); }));
        const int shown = board.GetHoverLine();
        const int other = FreeLines(board).front() != shown ? FreeLines(board).front() : FreeLines(board).back();
        // The pointer selects nothing and a click claims nothing.
        MoveTo(dialog, LineMiddle(board, other));
        EXPECT_EQ(board.GetHoverLine(), shown);
        Click(dialog, LineMiddle(board, other));
        EXPECT_EQ(ClaimedLines(board), 2 * 4 + 2 * 4) << "only the border is claimed";
        // The keyboard cursor moves and speaks its lines; Space says why nothing was claimed.
        AfxSetFocus(&dialog, IDC_BOARD);
        AfxSimulateKey(&dialog, VK_RIGHT);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name.rfind("Line from dot 1, 1 to dot 2, 1, ", 0), 0u);
        EXPECT_EQ(board.GetHoverLine(), shown) << "the computer's line stays selected";
        AfxSimulateKey(&dialog, VK_DOWN);
        AfxSimulateKey(&dialog, VK_SPACE);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Nothing claimed: Blue, the computer, is to move.");
        // Its move lands; then the person's keys claim again.
        ASSERT_TRUE(RunUntil([&] { return board.GetCurrentPlayer() == 1; }));
        EXPECT_EQ(board.GetLine(shown).owner, 2);
        const int crossed = board.GetCrossedLine();
        ASSERT_EQ(board.GetLine(crossed).owner, 0);
        EXPECT_EQ(board.GetHoverLine(), crossed) << "the cursor's line is selected again";
        AfxSimulateKey(&dialog, VK_SPACE);
        EXPECT_EQ(board.GetLine(crossed).owner, 1);
    });
}

// Whatever changes the game, the rules or the window while the computer thinks or shows
// its line, no move chosen before lands afterwards: a new game that green starts stays
// untouched, and otherwise the computer makes exactly one move, chosen anew.
TEST(Computer, NoStaleMove)
{
    struct Case {
        const char* change;
        bool whileShown; // else at once, while it thinks
        std::function<void(CGameDlg&)> act;
        int movesAfter;  // the computer's moves the game then shows
    };
    const auto newGreenGame = [](CGameDlg& dialog) { NewGame(dialog, "8", "8", false); };
    const auto newBlueGame = [](CGameDlg& dialog) { NewGame(dialog, "8", "8", true); };
    const auto apply = [](CGameDlg& dialog) { ClickControl(dialog, IDC_APPLY); };
    const auto autoScoreOff = [](CGameDlg& dialog) {
        SetCheck(dialog, IDC_AUTOSCORE, false);
        ClickControl(dialog, IDC_APPLY);
    };
    const auto person = [](CGameDlg& dialog) { ChooseBluePlayer(dialog, kPerson); };
    const auto resize = [](CGameDlg& dialog) { AfxSimulateResize(&dialog, 900, 700); };
    const auto minimize = [](CGameDlg& dialog) {
        dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        RunFor(800);
        EXPECT_EQ(dialog.GetBoard().GetCurrentPlayer(), 2) << "no move while minimized";
        dialog.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    };
    const auto about = [](CGameDlg& dialog) {
        AfxRunWhenModal([&dialog](CWnd* box) {
            AfxSimulateResize(&dialog, 900, 700); // the window behind it may still be resized
            RunFor(800);
            EXPECT_EQ(dialog.GetBoard().GetCurrentPlayer(), 2) << "no move while the About box is open";
            box->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    };
    const Case cases[] = {
        {"new game, green starting", false, newGreenGame, 0}, {"new game, green starting", true, newGreenGame, 0},
        {"new game, blue starting", false, newBlueGame, 1},   {"new game, blue starting", true, newBlueGame, 1},
        {"Apply", false, apply, 1},                           {"Apply", true, apply, 1},
        {"AutoScore off", true, autoScoreOff, 1},             {"Person", false, person, 0},
        {"Person", true, person, 0},                          {"resize", true, resize, 1},
        {"minimize", false, minimize, 1},                     {"minimize", true, minimize, 1},
        {"About box", true, about, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.change) + (c.whileShown ? ", while its line shows" : ", while it thinks"));
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            // Hard searches the fight on an 8 x 8 board: it thinks for a while.
            NewGame(dialog, "8", "8", true);
            ChooseBluePlayer(dialog, kHard);
            if (c.whileShown) {
                ASSERT_TRUE(RunUntil([&] { return ComputerLineShows(board); }));
            }
            const int border = 4 * 8;
            ASSERT_EQ(ClaimedLines(board), border);
            c.act(dialog);
            // Whatever is to land has landed once the computer is no longer to move; a stale
            // move would land within the time after.
            RunUntil([&] { return !board.IsSelectionHeld(); }, 5000);
            RunFor(700);
            EXPECT_EQ(ClaimedLines(board), border + c.movesAfter);
            EXPECT_FALSE(board.IsSelectionHeld());
        });
    }
}

// A standard-rules game with many boxes on offer and no line that gives nothing, blue to
// move: AutoScore switched on with Apply leaves those boxes with three sides, which any
// line now hands to green. Hard still moves, and the game goes on.
TEST(Computer, MovesWhereAutoScoreLeavesBoxesOnOffer)
{
    bool tried = false;
    for (const bool blueStarts : {false, true}) {
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            SetCheck(dialog, IDC_AUTOSCORE, false);
            NewGame(dialog, "8", "8", blueStarts);
            std::vector<int> lines = FreeLines(board);
            std::shuffle(lines.begin(), lines.end(), std::mt19937(26));
            for (size_t k = 26; k < lines.size(); ++k)
                Click(dialog, LineMiddle(board, lines[k]));
            // Every claim that wins nothing passes the turn: one of the two starts leaves blue to move.
            if (board.GetCurrentPlayer() != 2)
                return;
            tried = true;
            ASSERT_EQ(FreeLines(board).size(), 26u);
            SetCheck(dialog, IDC_AUTOSCORE, true);
            ClickControl(dialog, IDC_APPLY);
            ChooseBluePlayer(dialog, kHard);
            ASSERT_TRUE(RunUntil([&] { return FreeLines(board).size() < 26; })) << "the computer moved";
            // The game goes on to its end, the computer answering each claim of green's.
            for (int move = 0; move < 64 && !board.IsGameOver(); ++move) {
                if (board.GetCurrentPlayer() == 1)
                    Click(dialog, LineMiddle(board, FreeLines(board).front()));
                else
                    ASSERT_TRUE(RunUntil([&] { return board.GetCurrentPlayer() == 1 || board.IsGameOver(); })) << "blue moved";
            }
            EXPECT_TRUE(board.IsGameOver());
        });
    }
    EXPECT_TRUE(tried);
}

// Closing the window while the computer thinks ends the dialog at once and cleanly.
TEST(Computer, ClosingWhileItThinks)
{
    for (const bool whileShown : {false, true}) {
        CGameDlg* running = nullptr;
        const int result = RunGameDialog([&](CGameDlg& dialog) {
            running = &dialog;
            NewGame(dialog, "8", "8", true);
            ChooseBluePlayer(dialog, kHard);
            if (whileShown) {
                ASSERT_TRUE(RunUntil([&] { return ComputerLineShows(dialog.GetBoard()); }));
            }
            dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_NE(running, nullptr);
    }
}

// Each entry of the list plays the level it names. On 3 x 3 boxes with AutoScore, once green
// has claimed the line from dot 0, 1 to dot 1, 1, Hard plays a line that keeps the best
// outcome, Medium one of two lines that do not (it builds chains up), and Easy, whose lines
// are drawn at random, plays many different lines in different games (each game has a seed
// of its own).
TEST(Computer, EachEntryPlaysTheLevelItNames)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        SetCheck(dialog, IDC_AUTOSCORE, true);
        // The computer's first line in a new game from the position above.
        const auto firstLine = [&](PlayerEntry entry, std::vector<int>& best) {
            ChooseBluePlayer(dialog, kPerson);
            NewGame(dialog, "3", "3", false);
            const CPosition start = PositionOf(board);
            Click(dialog, LineMiddle(board, BoardLine(board, start.LineBetween(0, 1, 1, 1))));
            EXPECT_EQ(board.GetCurrentPlayer(), 2);
            best.clear();
            const CPosition position = PositionOf(board);
            for (const int line : CSolver(position).BestLines())
                best.push_back(BoardLine(board, line));
            ChooseBluePlayer(dialog, entry);
            EXPECT_TRUE(RunUntil([&] { return ComputerLineShows(board); }));
            return board.GetHoverLine();
        };
        std::vector<int> best;
        for (int game = 0; game < 3; ++game) {
            const int hard = firstLine(kHard, best);
            EXPECT_NE(std::find(best.begin(), best.end(), hard), best.end()) << "Hard keeps the best outcome";
            const int medium = firstLine(kMedium, best);
            EXPECT_EQ(std::find(best.begin(), best.end(), medium), best.end()) << "Medium does not see that far";
        }
        std::set<int> easy;
        // Two of its ten lines come a third of the time each: in 30 games all the others stay
        // out fewer than ten times in a million.
        for (int game = 0; game < 30; ++game)
            easy.insert(firstLine(kEasy, best));
        EXPECT_GE(easy.size(), 3u) << "Easy's lines vary from game to game, more than Medium's two choices there";
        ChooseBluePlayer(dialog, kPerson);
    });
}
