// Tens of thousands of random events through the real dialog, seeded and reproducible:
// mouse moves and clicks anywhere, window sizes from 0 x 0 to 4000 x 3000, system
// commands, the panel with every kind of text, who plays each colour (the computer moving
// in between), take back and redo by key and button, and the board by keyboard. The
// game's invariants hold after each.
#include "tests/app/DialogDriver.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/resource.h>

#include <cstdlib>
#include <random>

namespace {

int Setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : fallback;
}

const char* const kPanelTexts[] = {"", "   ", "abc", "12abc", "+7", " 42", "-5", "0", "1", "2", "3", "7", "500",
                                   "501", "2147483647", "-2147483648", "99999999999"};

const int kEdits[] = {IDC_COLUMNS, IDC_ROWS, IDC_PEN_WIDTH};
const int kCheckBoxes[] = {IDC_GREEN_STARTS, IDC_SAME_SIZE, IDC_AUTOSCORE};

long PeakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The names of the objects that say they are focused, in reading order, the entries of a
// drop-down list included.
std::vector<std::string> FocusedNames(const std::vector<AccessibleObject>& objects)
{
    std::vector<std::string> names;
    for (const AccessibleObject& object : objects) {
        if (object.focused)
            names.push_back(object.name);
        for (const std::string& inside : FocusedNames(object.children))
            names.push_back(inside);
    }
    return names;
}

} // namespace

TEST(Soak, RandomEventsKeepTheGameWhole)
{
    const unsigned seed = static_cast<unsigned>(Setting("TARNHOLD_SOAK_SEED", 20261215));
    const int events = Setting("TARNHOLD_SOAK_EVENTS", 20000);
    RunGameDialog([&](CGameDlg& dialog) {
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        const CBoard& board = dialog.GetBoard();
        CGameHistory history;
        int aboutBoxes = 0;
        CRect client(0, 0, 623, 609);
        for (int event = 0; event < events; ++event) {
            const int claimsBefore = board.GetClaimCount();
            const int roll = pick(100);
            bool newGame = false;
            if (roll < 40) {
                MoveTo(dialog, CPoint(pick(client.Width() + 100) - 50, pick(client.Height() + 100) - 50));
            } else if (roll < 65) {
                // Mostly onto the board, where clicks claim lines.
                const CRect area = pick(4) == 0 ? client : board.GetBoardRect();
                Click(dialog, CPoint(area.left + pick(std::max(1, area.Width())), area.top + pick(std::max(1, area.Height()))));
            } else if (roll < 67) {
                const int width = pick(4001), height = pick(3001);
                AfxSimulateResize(&dialog, width, height);
                dialog.GetClientRect(&client);
                if (client.IsRectEmpty())
                    client = CRect(0, 0, 1, 1);
            } else if (roll < 69) {
                const UINT commands[] = {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_RESTORE, 0x10u + pick(16)};
                const UINT command = commands[pick(5)];
                if (command < 0x20) {
                    AfxRunWhenModal([](CWnd* about) { about->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
                    ++aboutBoxes;
                }
                dialog.SendMessage(WM_SYSCOMMAND, command, 0);
                AfxProcessEvents();
                dialog.GetClientRect(&client);
                if (client.IsRectEmpty())
                    client = CRect(0, 0, 1, 1);
            } else if (roll < 81) {
                AfxSimulateTyping(&dialog, kEdits[pick(3)], kPanelTexts[pick(static_cast<int>(std::size(kPanelTexts)))]);
            } else if (roll < 86) {
                Click(dialog, ControlCentre(dialog, kCheckBoxes[pick(3)]));
            } else if (roll < 92) {
                Click(dialog, ControlCentre(dialog, IDC_APPLY));
            } else if (roll < 93) {
                // Who plays a colour, by its list's keys, now and then dropped down and
                // closed again by Enter or Escape: the computer then moves between events.
                AfxSetFocus(&dialog, pick(2) == 0 ? IDC_GREEN_PLAYER : IDC_BLUE_PLAYER);
                const bool drop = pick(3) == 0;
                if (drop) {
                    AfxSimulateKey(&dialog, VK_DOWN, kChordAlt);
                    AfxProcessEvents();
                }
                AfxSimulateKey(&dialog, pick(2) == 0 ? VK_UP : VK_DOWN);
                if (drop) {
                    // The dropped list has the keyboard: it and its current entry say so.
                    const std::vector<std::string> focused = FocusedNames(AfxAccessibleChildren(&dialog));
                    ASSERT_EQ(focused.size(), 2u) << "event " << event;
                    ASSERT_EQ(focused.back(), AfxAccessibleFocus(&dialog).name) << "event " << event;
                    AfxSimulateKey(&dialog, pick(2) == 0 ? VK_RETURN : VK_ESCAPE);
                    for (int wait = 0; wait < 1000 && AfxIsPopupOpen(); ++wait) {
                        AfxProcessEvents();
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                    ASSERT_FALSE(AfxIsPopupOpen()) << "event " << event << ": the list closes";
                }
            } else if (roll < 95) {
                // Take back and claim again, by the keys wherever the keyboard is, or the button.
                const int way = pick(4);
                if (way == 3)
                    Click(dialog, ControlCentre(dialog, IDC_TAKE_BACK));
                else
                    AfxSimulateKey(&dialog, way == 2 ? 'Y' : 'Z', way == 1 ? kChordCtrl | kChordShift : kChordCtrl);
            } else if (roll < 98) {
                Click(dialog, ControlCentre(dialog, IDC_START_NEW_GAME));
                newGame = true;
            } else if (pick(3) == 0) {
                newGame = AfxGetFocusId(&dialog) == IDC_START_NEW_GAME; // Enter presses a focused button
                AfxSimulateKey(&dialog, VK_RETURN);
            } else {
                // The board by keyboard: it takes the focus now and then, and gets the
                // arrows, Space, Enter, the hint and the overview wherever its cursor is.
                if (pick(8) == 0)
                    AfxSetFocus(&dialog, IDC_BOARD);
                const int keys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_SPACE, VK_RETURN, 'H', 'O'};
                const int key = keys[pick(8)];
                newGame = AfxGetFocusId(&dialog) == IDC_START_NEW_GAME && (key == VK_SPACE || key == VK_RETURN);
                AfxSimulateKey(&dialog, key);
            }
            // Paints run as the event loop gets to them; a person's events come faster than
            // the screen updates, so several events share one paint.
            if (event % 64 == 0)
                AfxProcessEvents();

            ASSERT_TRUE(AfxIsWindowVisible(&dialog)) << "event " << event;
            // A game laid out with pen width 1 on 2-pixel cells folds sides together (its
            // border claim can close a box by itself); there only the scores are checked whole.
            const std::string broken = BoardTestAccess::IsRegular(board) ? CheckInvariants(board) : CheckScores(board);
            ASSERT_EQ(broken, "") << "event " << event << " (seed " << seed << ")";
            // A new game, or a claim taken back, starts the history anew.
            if (newGame || board.GetClaimCount() < claimsBefore)
                history.Forget();
            ASSERT_EQ(history.Check(board), "") << "event " << event;
            const CBackBuffer& buffer = board.GetBackBuffer();
            if (buffer.Exists()) {
                const int stepX = board.GetBox(1, 0).left - board.GetBox(0, 0).left;
                const int stepY = board.GetBox(0, 1).top - board.GetBox(0, 0).top;
                const int pen = BoardTestAccess::LayoutPenWidth(board);
                ASSERT_EQ(buffer.GetWidth(), stepX * board.GetColumns() + pen) << "event " << event;
                ASSERT_EQ(buffer.GetHeight(), stepY * board.GetRows() + pen) << "event " << event;
            }
            ASSERT_LT(PeakMemoryKiB(), 2L * 1024 * 1024) << "event " << event << ": memory grew past 2 GiB";
            // Whatever was announced, only the control under the keyboard (with the board's
            // item when it is the board) tells assistive technology it is focused, and
            // nothing does while the window does not have the keyboard.
            const std::vector<std::string> focused = FocusedNames(AfxAccessibleChildren(&dialog));
            const int focusId = AfxGetFocusId(&dialog);
            // A list dropped down (a click on its box drops it) has the keyboard with its entry.
            const size_t most = AfxIsPopupOpen() || focusId == IDC_BOARD ? 2 : focusId == 0 ? 0 : 1;
            ASSERT_LE(focused.size(), most) << "event " << event << ": " << (focused.empty() ? "" : focused.front() + " / " + focused.back());
            if (!focused.empty()) {
                ASSERT_EQ(focused.back(), AfxAccessibleFocus(&dialog).name) << "event " << event;
            }
        }
        std::printf("soak: %d events, seed %u, %d About boxes, peak memory %ld MiB\n", events, seed, aboutBoxes,
                    PeakMemoryKiB() / 1024);
    });
}
