// The players' lists and the waits of a game against the computer, for the tests that
// play one in the real dialog.
#pragma once

#include "tests/app/DialogDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

using Clock = std::chrono::steady_clock;

enum PlayerEntry { kPerson, kEasy, kMedium, kHard };
inline const char* const kEntries[] = {"Person", "Computer, easy", "Computer, medium", "Computer, hard"};

// Chooses an entry of a player's list (1 green, 2 blue) as a person does: the list takes
// the keyboard, and the arrow keys go up to its top and then down to the entry.
inline void ChoosePlayer(CWnd& dialog, int player, PlayerEntry entry)
{
    const int list = player == 1 ? IDC_GREEN_PLAYER : IDC_BLUE_PLAYER;
    AfxSetFocus(&dialog, list);
    for (int k = 0; k < 3; ++k)
        AfxSimulateKey(&dialog, VK_UP);
    for (int k = 0; k < entry; ++k)
        AfxSimulateKey(&dialog, VK_DOWN);
    ASSERT_EQ(dialog.GetDlgItemText(list), kEntries[entry]);
}

inline void ChooseBluePlayer(CWnd& dialog, PlayerEntry entry)
{
    ChoosePlayer(dialog, 2, entry);
}

// Runs the window until `done` holds or `ms` milliseconds have passed; whether it held.
inline bool RunUntil(const std::function<bool()>& done, int ms = 10000)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        AfxProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline void RunFor(int ms)
{
    RunUntil([] { return false; }, ms);
}

// The computer's line, once it shows: held, selected and free.
inline bool ComputerLineShows(const CBoard& board)
{
    return board.IsSelectionHeld() && board.GetHoverLine() != -1;
}

// A new game of the given size, blue starting or not, by the panel.
inline void NewGame(CGameDlg& dialog, const std::string& columns, const std::string& rows, bool blueStarts)
{
    SetCheck(dialog, IDC_GREEN_STARTS, !blueStarts);
    StartGame(dialog, columns, rows);
}
