// The windows as the desktop sees them: the system menu of each window in each state,
// the About box over the main window through the program's own start-up, and the
// controls as their templates make them.
#include "tests/app/DialogDriver.h"
#include "app/AboutDlg.h"
#include "platform/Brush.h"
#include "platform/Menu.h"
#include "platform/DC.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct MenuEntry {
    UINT id;
    bool enabled;
};

// The system menu's entries as it shows them when it opens.
std::vector<MenuEntry> OpenSystemMenu(CWnd& window)
{
    window.SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' ');
    std::vector<MenuEntry> entries;
    CMenu* menu = window.GetSystemMenu(FALSE);
    for (int k = 0; menu != nullptr && k < menu->GetMenuItemCount(); ++k)
        entries.push_back({menu->GetMenuItemID(k), menu->GetMenuState(k, MF_BYPOSITION) == MF_ENABLED});
    AfxCloseMenus(&window);
    return entries;
}

std::string Describe(const std::vector<MenuEntry>& entries)
{
    std::string text;
    for (const MenuEntry& entry : entries)
        text += std::to_string(entry.id) + (entry.enabled ? "+ " : "- ");
    return text;
}

bool Dark(COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 300; }

} // namespace

TEST(SystemMenu, ListsWhatEachWindowHasAndEnablesWhatItsStateAllows)
{
    // Restore, Move, Size, Minimize, Maximize, separator, Close, separator, About.
    const auto mainMenu = [](bool restore, bool move, bool size, bool minimize, bool maximize) {
        return Describe({{SC_RESTORE, restore}, {SC_MOVE, move}, {SC_SIZE, size}, {SC_MINIMIZE, minimize},
                         {SC_MAXIMIZE, maximize}, {0, false}, {SC_CLOSE, true}, {0, false}, {IDM_ABOUTBOX, true}});
    };
    std::string about;
    RunGameDialog([&](CGameDlg& dialog) {
        EXPECT_EQ(Describe(OpenSystemMenu(dialog)), mainMenu(false, true, true, true, true)) << "normal";
        dialog.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        AfxProcessEvents();
        EXPECT_EQ(Describe(OpenSystemMenu(dialog)), mainMenu(true, false, false, true, false)) << "maximized";
        dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        AfxProcessEvents();
        ASSERT_TRUE(dialog.IsIconic());
        EXPECT_EQ(Describe(OpenSystemMenu(dialog)), mainMenu(true, true, false, false, true)) << "minimized";
        dialog.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        AfxProcessEvents();

        AfxRunWhenModal([&](CWnd* box) {
            about = Describe(OpenSystemMenu(*box));
            box->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    });
    EXPECT_EQ(about, Describe({{SC_MOVE, true}, {0, false}, {SC_CLOSE, true}})) << "a fixed-size dialog moves and closes";
}

// The program's own start-up: the application object runs the dialog as its main window,
// and the About box opened from it is its dialog, centred over it.
TEST(AboutBox, IsOwnedByTheMainWindowAndCentredOnIt)
{
    bool mainWindowWhileRunning = false;
    bool owned = false;
    CRect mainRect, aboutRect;
    AfxRunWhenModal([&](CWnd* main) {
        mainWindowWhileRunning = AfxGetMainWnd() == main;
        AfxSimulateResize(main, 700, 500);
        AfxRunWhenModal([&](CWnd* about) {
            owned = AfxIsOwnedBy(about, main);
            mainRect = AfxGetClientScreenRect(main);
            aboutRect = AfxGetClientScreenRect(about);
            AfxSimulateKey(about, VK_ESCAPE);
        });
        main->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        main->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    ASSERT_NE(AfxGetApp(), nullptr);
    EXPECT_EQ(AfxGetApp()->InitInstance(), FALSE) << "the program ends when its dialog does";
    EXPECT_TRUE(mainWindowWhileRunning);
    EXPECT_EQ(AfxGetMainWnd(), nullptr) << "no main window once the dialog is gone";
    EXPECT_TRUE(owned);
    ASSERT_FALSE(aboutRect.IsRectEmpty());
    EXPECT_LE(std::abs(CentreOf(aboutRect).x - CentreOf(mainRect).x), 1);
    EXPECT_LE(std::abs(CentreOf(aboutRect).y - CentreOf(mainRect).y), 1);
    EXPECT_NE(CentreOf(aboutRect).x, aboutRect.Width() / 2) << "not at the screen's corner";
}

TEST(AboutBox, WithoutAMainWindowStandsAlone)
{
    ASSERT_EQ(AfxGetMainWnd(), nullptr);
    bool owned = true;
    AfxRunWhenModal([&](CWnd* about) {
        owned = AfxIsOwnedBy(about, nullptr);
        AfxSimulateKey(about, VK_RETURN);
    });
    CAboutDlg about;
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_FALSE(owned);
}

// Each check box answers a click anywhere in its rectangle and reads into its own setting;
// square cells then decide the layout of the next resize.
TEST(PanelCheckBoxes, EachClickAnywhereSetsItsOwnSetting)
{
    struct Case {
        bool sameSize;
        bool autoScore;
        int cellWidth; // after a resize to 780 x 520
        int cellHeight;
    };
    for (const Case& test : {Case{true, true, 25, 25}, Case{true, false, 25, 25}, Case{false, true, 30, 25},
                             Case{false, false, 30, 25}}) {
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            for (const auto& [id, wanted] : {std::pair{IDC_SAME_SIZE, test.sameSize}, std::pair{IDC_AUTOSCORE, test.autoScore}}) {
                const CRect box = AfxGetControlRect(&dialog, id);
                // The right end of the rectangle, past the text.
                if ((dialog.IsDlgButtonChecked(id) == BST_CHECKED) != wanted)
                    Click(dialog, CPoint(box.right - 2, box.top + box.Height() / 2));
                ASSERT_EQ(dialog.IsDlgButtonChecked(id) == BST_CHECKED, wanted) << id;
            }
            ClickControl(dialog, IDC_APPLY);
            EXPECT_EQ(board.GetSameSize(), test.sameSize);
            EXPECT_EQ(board.GetAutoScore(), test.autoScore);
            AfxSimulateResize(&dialog, 780, 520);
            EXPECT_EQ(board.GetCellWidth(), test.cellWidth) << test.sameSize << test.autoScore;
            EXPECT_EQ(board.GetCellHeight(), test.cellHeight) << test.sameSize << test.autoScore;
        });
    }
}

// An icon control takes its icon's size and shows all of it on the window's ground.
TEST(DialogControls, IconControlsShowTheirWholeIcon)
{
    const auto check = [](CWnd& dialog, int item, int iconId) {
        const CRect rect = AfxGetItemRect(&dialog, item);
        ASSERT_EQ(rect.Width(), 32) << iconId;
        ASSERT_EQ(rect.Height(), 32) << iconId;
        CBitmap window;
        ASSERT_TRUE(AfxGrabWindow(&dialog, window));
        // The icon drawn on the window's ground, as seen just left of the control.
        CDC dc;
        CBitmap expected;
        dc.CreateCompatibleDC(nullptr);
        expected.CreateCompatibleBitmap(&dc, 32, 32);
        dc.SelectObject(&expected);
        CBrush ground(window.GetPixel(rect.left - 1, rect.top));
        const CRect all(0, 0, 32, 32);
        dc.FillRect(&all, &ground);
        dc.DrawIcon(0, 0, AfxLoadIcon(iconId));
        int differ = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                differ += window.GetPixel(rect.left + x, rect.top + y) != dc.GetPixel(x, y) ? 1 : 0;
        dc.SelectObject(static_cast<CBitmap*>(nullptr));
        EXPECT_EQ(differ, 0) << "icon " << iconId;
    };
    RunGameDialog([&](CGameDlg& dialog) {
        check(dialog, kGreenIconItem, IDI_GREEN_RING);
        check(dialog, kBlueCrossItem, IDI_BLUE_CROSS);
        AfxRunWhenModal([&](CWnd* about) {
            check(*about, kAboutIconItem, IDR_MAINFRAME);
            AfxSimulateKey(about, VK_ESCAPE);
        });
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    });
}

// A group box's top frame line runs through its caption: caption pixels lie above and
// below it, and the line is cut out under the whole caption, blank room included.
TEST(DialogControls, GroupBoxCaptionSitsOnTheTopLineCutOutOfIt)
{
    RunGameDialog([](CGameDlg& dialog) {
        for (const int item : {kStartSettingsItem, kScoreGroupItem}) {
            const CRect group = AfxGetItemRect(&dialog, item);
            CBitmap window;
            ASSERT_TRUE(AfxGrabWindow(&dialog, window));
            const int lineX = group.right - 8;
            const COLORREF ground = window.GetPixel(lineX, group.top);
            int line = group.top;
            while (line < group.bottom && window.GetPixel(lineX, line) == ground)
                ++line;
            ASSERT_LT(line, group.top + 20) << "the top line lies near the group's top";
            bool above = false, below = false;
            int captionLeft = group.right, captionRight = group.left;
            for (int y = group.top; y < group.top + 20; ++y)
                for (int x = group.left; x < group.right - 10; ++x)
                    if (Dark(window.GetPixel(x, y))) {
                        above = above || y < line;
                        below = below || y > line;
                        captionLeft = std::min(captionLeft, x);
                        captionRight = std::max(captionRight, x);
                    }
            EXPECT_TRUE(above && below) << "item " << item << ": the caption crosses the line at row " << line;
            // The etched line is two rows, dark and light; neither shows from just before the
            // caption's first pixel to just after its last.
            for (int row = line; row <= line + 1; ++row) {
                const COLORREF lineColour = window.GetPixel(lineX, row);
                ASSERT_NE(lineColour, ground) << "row " << row << " is part of the line";
                for (int x = captionLeft - 1; x <= captionRight + 1; ++x)
                    EXPECT_NE(window.GetPixel(x, row), lineColour)
                        << "item " << item << ": the frame line shows at " << x << "," << row << " under the caption";
            }
        }
    });
}
