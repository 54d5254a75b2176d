// The real main dialog under the offscreen platform, driven with real Qt events.
#include "tests/app/DialogDriver.h"
#include "tests/support/BoardFixture.h"
#include "app/res/Version.h"
#include "platform/Menu.h"
#include "platform/DC.h"
#include "platform/Resources.h"
#include "render/BoardColours.h"

#include <cstring>
#include <map>

#include <gtest/gtest.h>

namespace {

// kPlayerColours is indexed by owner: 1 is green and 2 is blue. An owner of 0 marks a line that is
// still free.
constexpr COLORREF kGreen = kPlayerColours[1];
constexpr COLORREF kBlue = kPlayerColours[2];

// The line below box (0, 1) of a board with 20-pixel cells: from (3, 39) to (19, 39).
const CPoint kLineBelow01 = OnBoard(11, 39);

} // namespace

// The starting state checked here (20 x 20 boxes, pen width 2, green first, AutoScore on) is what
// the later tests build on without setting it themselves, so a changed default breaks their
// numbers too. Positions and sizes are literal pixels at scale 1.
TEST(GameDialog, StartsAsTheProgramDoes)
{
    RunGameDialog([](CGameDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Tarnhold 1.0 by Velmar");
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client, CRect(0, 0, 623, 609));
        EXPECT_EQ(dialog.GetDlgItemText(IDC_COLUMNS), "20");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_ROWS), "20");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PEN_WIDTH), "2");
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_GREEN_STARTS), BST_CHECKED);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_SAME_SIZE), BST_CHECKED);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_AUTOSCORE), BST_CHECKED);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE1), "0");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE2), "0");
        EXPECT_EQ(AfxGetFocusId(&dialog), IDC_COLUMNS);
        // People play both colours until the lists say otherwise; below the scores come
        // "Take back" (nothing to take back yet), then the green and the blue player's groups.
        EXPECT_EQ(dialog.GetDlgItemText(IDC_GREEN_PLAYER), "Person");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_BLUE_PLAYER), "Person");
        EXPECT_FALSE(dialog.GetBoard().IsSelectionHeld());
        const CRect scores = AfxGetItemRect(&dialog, kScoreGroupItem);
        const CRect takeBack = AfxGetControlRect(&dialog, IDC_TAKE_BACK);
        const CRect greenPlayer = AfxGetItemRect(&dialog, kGreenPlayerGroupItem);
        const CRect bluePlayer = AfxGetItemRect(&dialog, kBluePlayerGroupItem);
        EXPECT_GT(takeBack.top, scores.bottom);
        EXPECT_GT(greenPlayer.top, takeBack.bottom);
        EXPECT_GT(bluePlayer.top, greenPlayer.bottom);
        EXPECT_LT(bluePlayer.bottom, client.bottom);
        for (const auto& [id, group] : {std::pair{IDC_GREEN_PLAYER, greenPlayer}, std::pair{IDC_BLUE_PLAYER, bluePlayer}}) {
            CRect list = AfxGetControlRect(&dialog, id);
            // The intersection equals the list's own rectangle only if no part of the list sticks
            // out of the group, so one comparison checks all four sides.
            list.IntersectRect(list, group);
            EXPECT_EQ(list, AfxGetControlRect(&dialog, id)) << "the list lies inside its group";
        }
        // The board keeps its 20-pixel cells from (180, 15) whatever the window's size.
        EXPECT_EQ(dialog.GetBoard().GetCellWidth(), 20);
        // Neighbouring cells share a line, so 20 cells of 20 pixels with pen width 2 take 2 + 19 *
        // 20 = 382 pixels: 180 + 382 = 562 and 15 + 382 = 397.
        EXPECT_EQ(dialog.GetBoard().GetBoardRect(), CRect(180, 15, 562, 397));
        // Cells repeat every 19 pixels, so x = 10 lies on the top border of the first column and x
        // = 29 at the same place one column on. The two border pieces belong to different players.
        EXPECT_EQ(ScreenPixel(dialog, OnBoard(10, 1)), kGreen);
        EXPECT_EQ(ScreenPixel(dialog, OnBoard(29, 1)), kBlue);
        CMenu* menu = dialog.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        // A separator has the id 0. Both entries are counted from the end of the menu, so the
        // standard entries before them don't matter.
        EXPECT_EQ(menu->GetMenuItemID(menu->GetMenuItemCount() - 2), 0u) << "a separator before the About entry";
        EXPECT_EQ(menu->GetMenuItemID(menu->GetMenuItemCount() - 1), IDM_ABOUTBOX);
        EXPECT_EQ(menu->GetMenuString(menu->GetMenuItemCount() - 1), "Inf&o über Tarnhold...");
    });
}

// The icons and fonts the dialog gives itself: the program icon for dragging, 20-point
// score boxes (26 pixels at 96 dpi) and the template's 8-point face (11 pixels) elsewhere.
// A check box or label whose text needs more than its template width takes the width it
// needs; every other control keeps its template's place and size.
TEST(GameDialog, TextControlsAsWideAsTheirTextNeedsOthersAsTheTemplateSays)
{
    RunGameDialog([](CGameDlg& dialog) {
        const DLGTEMPLATE* dialogTemplate = AfxFindDialogTemplate(IDD_TARNHOLD_DIALOG);
        ASSERT_NE(dialogTemplate, nullptr);
        int widened = 0;
        for (int k = 0; k < dialogTemplate->itemCount; ++k) {
            const DLGITEMTEMPLATE& item = dialogTemplate->items[k];
            if (item.iconId != 0 || std::strcmp(item.className, "FOCUSAREA") == 0)
                continue; // icons take their own size; the board's area follows the board
            // Items are matched by their index in the template, not by id, so labels and group
            // boxes can be compared as well.
            const CRect place = AfxGetTemplateItemRect(IDD_TARNHOLD_DIALOG, k);
            const CRect shown = AfxGetItemRect(&dialog, k);
            const std::string text = item.text;
            EXPECT_EQ(CPoint(shown.left, shown.top), CPoint(place.left, place.top)) << text;
            if (std::strcmp(item.className, "COMBOBOX") == 0) // the template gives its dropped list's height
                EXPECT_LT(shown.Height(), place.Height() / 2) << "a combo box is as tall as its font needs";
            else
                EXPECT_EQ(shown.Height(), place.Height()) << text;
            // The low four bits of the style give the kind of button, but only for the BUTTON
            // class. Other classes use the same bits for other things, so the class name has to be
            // checked as well.
            const bool checkBox = (item.style & 0xF) == BS_AUTOCHECKBOX && std::strcmp(item.className, "BUTTON") == 0;
            const bool label = std::strcmp(item.className, "STATIC") == 0 && !text.empty();
            if (text == "Green player starts" || text == "x and y have same size") {
                EXPECT_GT(shown.Width(), place.Width()) << text << " is widened to fit";
                ++widened;
            } else if (checkBox || label) {
                EXPECT_GE(shown.Width(), place.Width()) << "'" << text << "' is never narrowed";
            } else {
                EXPECT_EQ(shown.Width(), place.Width()) << "'" << text << "' keeps its template width";
            }
        }
        // Counts the two named texts, so that rewording either one in the template fails here
        // instead of silently skipping the check that it is widened.
        EXPECT_EQ(widened, 2);
    });
}

// WM_QUERYDRAGICON returns the icon handle as its result, so it is compared with the handle that
// loading the program icon gives, not pixel by pixel.
TEST(GameDialog, IconAndFonts)
{
    RunGameDialog([](CGameDlg& dialog) {
        EXPECT_EQ(dialog.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(AfxLoadIcon(IDR_MAINFRAME)));
        EXPECT_EQ(AfxGetFontPixelSize(&dialog, IDC_SCORE1), 26);
        EXPECT_EQ(AfxGetFontPixelSize(&dialog, IDC_SCORE2), 26);
        EXPECT_EQ(AfxGetFontPixelSize(&dialog, IDC_COLUMNS), 11);
    });
}

// Follows one line from hover to claim. The pointer picks the line and shows it in the mover's
// colour, the click gives it to that player and passes the turn, and the second click sets off
// AutoScore.
TEST(GameDialog, MouseHoversClaimsAndScores)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        MoveTo(dialog, kLineBelow01);
        const int line = board.GetHoverLine();
        // Stops the test if nothing is selected, since -1 would be used as an index into the lines
        // below.
        ASSERT_NE(line, -1);
        EXPECT_EQ(ScreenPixel(dialog, OnBoard(10, 39)), kGreen) << "the hover line in the mover's colour";
        Click(dialog, kLineBelow01);
        EXPECT_EQ(board.GetLine(line).owner, 1);
        EXPECT_EQ(board.GetCurrentPlayer(), 2);
        // The line below box (0, 0) gives boxes (0, 0) and (0, 1) their third sides: AutoScore
        // hands both to player 1.
        Click(dialog, OnBoard(11, 20));
        // Player 2 makes this move, but player 1 gets the boxes: whoever draws a third side leaves
        // the box to the opponent. Box (0, 0) has its top and left border plus this line; box (0,
        // 1) has its left border, this line and the one claimed first.
        EXPECT_EQ(board.GetBox(0, 0).owner, 1);
        EXPECT_EQ(board.GetBox(0, 1).owner, 1);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE1), "2");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE2), "0");
        EXPECT_EQ(ScreenPixel(dialog, OnBoard(10, 5)), kGreen) << "the ring of the won box";
    });
}

TEST(GameDialog, ClicksBesideControlsReachTheBoardAndMovesOverControlsDoNot)
{
    RunGameDialog([](CGameDlg& dialog) {
        // The points clicked are a label, an icon, a spot inside the score group's frame and the
        // bare window, none of which takes the mouse for itself.
        const CRect scoreFrame = AfxGetItemRect(&dialog, kScoreGroupItem);
        const CPoint penWidthLabel = CentreOf(AfxGetItemRect(&dialog, kPenWidthLabelItem));
        for (const CPoint& point : {penWidthLabel, CentreOf(AfxGetItemRect(&dialog, kGreenIconItem)),
                                    CPoint(scoreFrame.left + 3, scoreFrame.bottom - 5), CPoint(3, 3)}) {
            // A marker text: a click that reaches the board makes the dialog write the scores
            // again, so "0" coming back shows that it arrived, and "stale" left standing shows
            // that it did not.
            dialog.SetDlgItemText(IDC_SCORE1, "stale");
            Click(dialog, point);
            EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE1), "0") << point.x << "," << point.y;
        }
        MoveTo(dialog, kLineBelow01);
        const int hovered = dialog.GetBoard().GetHoverLine();
        ASSERT_NE(hovered, -1);
        for (const int control : {IDC_COLUMNS, IDC_APPLY, IDC_GREEN_STARTS, IDC_SCORE1})
            MoveTo(dialog, ControlCentre(dialog, control));
        // The last line hovered stays selected while the pointer is over a control, because the
        // control receives the moves and the board is not told that the pointer has left.
        EXPECT_EQ(dialog.GetBoard().GetHoverLine(), hovered) << "moves over controls never reached the board";
        dialog.SetDlgItemText(IDC_SCORE1, "stale");
        ClickControl(dialog, IDC_COLUMNS);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE1), "stale") << "a click on a control goes to the control only";
        MoveTo(dialog, penWidthLabel);
        EXPECT_EQ(dialog.GetBoard().GetHoverLine(), -1) << "moves over a label do";
    });
}

// Covers empty and blank text, letters, numbers below the range (0, 1, -5), trailing letters, a
// number too big for 32 bits and one above the range. The line claimed first would be lost if a
// new game started, so its count reveals a reset.
TEST(GameDialog, BadColumnsStartNoGame)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        Click(dialog, kLineBelow01);
        const int claimed = ClaimedLines(board);
        for (const char* text : {"", "   ", "abc", "0", "1", "-5", "12abc", "99999999999", "1001"}) {
            AfxSimulateTyping(&dialog, IDC_COLUMNS, text);
            // Only the first pass finds the box checked and clears it. A click in each pass would
            // turn it on and off again and change the start player from one text to the next.
            if (dialog.IsDlgButtonChecked(IDC_GREEN_STARTS))
                ClickControl(dialog, IDC_GREEN_STARTS);
            ClickControl(dialog, IDC_START_NEW_GAME);
            EXPECT_EQ(board.GetColumns(), 20) << text;
            EXPECT_EQ(ClaimedLines(board), claimed) << text;
            EXPECT_EQ(board.GetCurrentPlayer(), 2) << text;
            EXPECT_EQ(board.GetStartPlayer(), 2) << "the start player is stored for the next game";
            EXPECT_EQ(dialog.GetDlgItemText(IDC_COLUMNS), text) << "what was typed stays";
        }
    });
}

TEST(GameDialog, FiveByThreeWithBlueToStart)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        // Player 1 draws the third side of the corner box, so AutoScore gives it to player 2. The
        // score is then not 0, and the new game can be seen to clear it.
        Click(dialog, OnBoard(11, 20)); // a first box for player 2
        ASSERT_EQ(dialog.GetDlgItemText(IDC_SCORE2), "1");
        AfxSimulateTyping(&dialog, IDC_COLUMNS, "5");
        // A leading blank is accepted, unlike the trailing letters of "12abc" in the test above.
        AfxSimulateTyping(&dialog, IDC_ROWS, " 3");
        ClickControl(dialog, IDC_GREEN_STARTS);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_GREEN_STARTS), BST_UNCHECKED);
        ClickControl(dialog, IDC_START_NEW_GAME);
        EXPECT_EQ(board.GetColumns(), 5);
        EXPECT_EQ(board.GetRows(), 3);
        EXPECT_EQ(board.GetCurrentPlayer(), 2);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE2), "0") << "the new game's scores show at once";
        // Apply fitted the board to the window: (623 - 180) / 5 and (458 - 15) / 3, square.
        EXPECT_EQ(board.GetCellWidth(), 88);
        // The width allows 443 / 5 = 88 pixels a cell and the height allows more. With "x and y
        // have same size" checked, both directions take the smaller value.
        EXPECT_EQ(board.GetCellHeight(), 88);
    });
}

// Start new game also runs Apply, so a typed pen width takes effect through either button. Apply
// alone changes the layout but leaves the claimed lines as they are.
TEST(GameDialog, PenWidthTakesEffectThroughApply)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, "4");
        EXPECT_EQ(board.GetPenWidth(), 2) << "typing alone changes nothing";
        ClickControl(dialog, IDC_START_NEW_GAME);
        EXPECT_EQ(board.GetPenWidth(), 4);
        const int cell = board.GetCellWidth();
        // With 20 columns the cells become (623 - 180) / 20 = 22 pixels wide, so the buffer is 4 +
        // 21 * 20 = 424 pixels.
        EXPECT_EQ(board.GetBackBuffer().GetWidth(), 4 + (cell - 1) * 20) << "laid out with the new width by Apply";
        const int claimed = ClaimedLines(board);
        ClickControl(dialog, IDC_APPLY); // an unchanged panel
        EXPECT_EQ(ClaimedLines(board), claimed);
        EXPECT_EQ(board.GetCellWidth(), cell);
        AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, "-7");
        ClickControl(dialog, IDC_APPLY);
        EXPECT_EQ(board.GetPenWidth(), -7) << "passed on unchanged";
        // The board keeps -7 as its pen width, but the layout counts it as 0, which leaves 21 * 20
        // = 420 pixels.
        EXPECT_EQ(board.GetBackBuffer().GetWidth(), (cell - 1) * 20) << "and laid out as 0";
    });
}

// Both a pen width and a column count are typed, so the outcome tells which button Enter pressed:
// Apply takes the pen width only, while Start new game would also have made 7 columns.
TEST(GameDialog, EnterAppliesAndNeverCloses)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, "5");
        AfxSimulateTyping(&dialog, IDC_COLUMNS, "7");
        AfxSimulateKey(&dialog, VK_RETURN);
        EXPECT_TRUE(AfxIsWindowVisible(&dialog));
        EXPECT_EQ(board.GetPenWidth(), 5) << "Enter ran Apply";
        EXPECT_EQ(board.GetColumns(), 20) << "and not Start new game";
        // Sent straight to the dialog, because the Enter key above goes to Apply and so doesn't
        // show what IDOK does.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_TRUE(AfxIsWindowVisible(&dialog)) << "IDOK does nothing";
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
        AfxSimulateKey(&dialog, VK_F1);
        EXPECT_TRUE(AfxIsWindowVisible(&dialog)) << "help shows nothing and closes nothing";
    });
}

TEST(GameDialog, ScoreBoxesAreReadOnlyButReachable)
{
    RunGameDialog([](CGameDlg& dialog) {
        AfxSimulateTyping(&dialog, IDC_SCORE1, "42");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SCORE1), "0");
        EXPECT_EQ(AfxGetFocusId(&dialog), IDC_SCORE1) << "it takes the keyboard";
    });
}

// Windows keeps the low four bits of a WM_SYSCOMMAND code for itself, so a handler has to mask
// them off, and all sixteen values must open the same box.
TEST(GameDialog, AboutBoxForEverySystemCommandFrom0x10To0x1F)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        Click(dialog, kLineBelow01);
        const int claimed = ClaimedLines(board);
        for (UINT command = 0x10; command <= 0x1F; ++command) {
            // Declared inside the loop, so it is empty again for each command, and a box that
            // fails to open can't pass on the caption of the one before.
            std::string caption;
            // Has to be set up before the message is sent: SendMessage does not return while the
            // modal box is open, so the code that reads the caption and closes the box must
            // already be waiting.
            AfxRunWhenModal([&](CWnd* about) {
                caption = about->GetWindowText();
                AfxSimulateKey(about, VK_RETURN); // its OK button
            });
            // The upper bits are filled with junk, as in 0xABCD0013, and must not keep the command
            // from being recognised.
            dialog.SendMessage(WM_SYSCOMMAND, command | 0xABCD0000u, 0);
            EXPECT_EQ(caption, "Info über Tarnhold") << command;
        }
        EXPECT_EQ(ClaimedLines(board), claimed);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_COLUMNS), "20");
        EXPECT_EQ(board.GetCurrentPlayer(), 2);
        EXPECT_TRUE(AfxIsWindowVisible(&dialog));
    });
}

TEST(GameDialog, SystemMenuOpensOnAltSpaceAndRightClick)
{
    RunGameDialog([](CGameDlg& dialog) {
        AfxSimulateKey(&dialog, VK_SPACE, kChordAlt);
        EXPECT_TRUE(AfxIsMenuOpen(&dialog));
        // Without closing the menu here, the second check would pass on the one Alt+Space left
        // open.
        AfxCloseMenus(&dialog);
        const CPoint label = CentreOf(AfxGetItemRect(&dialog, kPenWidthLabelItem));
        AfxSimulateMouse(&dialog, WM_RBUTTONDOWN, label);
        AfxSimulateMouse(&dialog, WM_RBUTTONUP, label);
        EXPECT_TRUE(AfxIsMenuOpen(&dialog));
        AfxCloseMenus(&dialog);
    });
}

TEST(GameDialog, EscapeEndsTheDialog)
{
    // Starts as true, so the check below fails if the code inside the dialog never runs.
    bool stillOpen = true;
    const int result = RunGameDialog([&](CGameDlg& dialog) {
        AfxSimulateKey(&dialog, VK_ESCAPE);
        stillOpen = AfxIsWindowVisible(&dialog);
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
    // A second dialog is needed, as the first has ended. Closing it from the system menu must give
    // the same result as Escape.
    const int closed = RunGameDialog([](CGameDlg& dialog) { dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); });
    EXPECT_EQ(closed, IDCANCEL);
}

TEST(GameDialog, ResizingFitsTheBoard)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        AfxSimulateResize(&dialog, 780, 520);
        // The width would allow (780 - 180) / 20 = 30 pixels and the height (520 - 15) / 20 = 25.
        // The smaller is taken, and the buffer is 2 + 24 * 20 = 482 pixels wide.
        EXPECT_EQ(board.GetCellWidth(), 25);
        EXPECT_EQ(board.GetBackBuffer().GetWidth(), 482);
        // This window ends left of the board's origin at x = 180, so there is no room for any cell
        // and the former layout stays.
        AfxSimulateResize(&dialog, 100, 50);
        EXPECT_EQ(board.GetCellWidth(), 25) << "too small a window lays nothing out";
    });
}

TEST(GameDialog, MinimizedPaintDrawsOnlyTheIconWhereTheFormulaPutsIt)
{
    RunGameDialog([](CGameDlg& dialog) {
        dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        // Lets the window take on its minimized state before it is examined. The same is needed
        // after the restore further down.
        AfxProcessEvents();
        ASSERT_TRUE(dialog.IsIconic());
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_TRUE(client.IsRectEmpty());
        CBitmap picture;
        ASSERT_TRUE(AfxGrabWindow(&dialog, picture));
        // A 0 x 0 client puts the 32 x 32 icon at ((0 - 32 + 1) / 2, ...) = (-15, -15): its
        // lower right 17 x 17 pixels show, exactly, where no control lies over them (the
        // grab of a minimized window still draws its controls).
        const CRect firstGroup = AfxGetItemRect(&dialog, kStartSettingsItem);
        // Draws the expected picture with the same icon at the same negative offset. The 17 x 17
        // bitmap cuts it to the visible part, since 32 - 15 = 17.
        CDC dc;
        CBitmap icon;
        dc.CreateCompatibleDC(nullptr);
        icon.CreateCompatibleBitmap(&dc, 17, 17);
        dc.SelectObject(&icon);
        dc.DrawIcon(-15, -15, AfxLoadIcon(IDR_MAINFRAME));
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x)
                if (!firstGroup.PtInRect(CPoint(x, y))) {
                    ASSERT_EQ(picture.GetPixel(x, y), dc.GetPixel(x, y)) << x << "," << y;
                }
        // The bitmap is declared after the device context and so is destroyed first. It must be
        // deselected before that. The cast picks the bitmap overload, as a bare nullptr has no
        // type to choose by.
        dc.SelectObject(static_cast<CBitmap*>(nullptr));
        EXPECT_NE(picture.GetPixel(20, 20), RGB(0, 0, 0)) << "nothing past the icon";
        EXPECT_NE(picture.GetPixel(OnBoard(10, 1).x, OnBoard(10, 1).y), kGreen) << "no board while minimized";
        // The empty client area of the minimized window must not count as a resize, or the board
        // would lose its layout before it is restored.
        EXPECT_EQ(dialog.GetBoard().GetCellWidth(), 20);
        dialog.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        AfxProcessEvents();
        EXPECT_FALSE(dialog.IsIconic());
        EXPECT_EQ(ScreenPixel(dialog, OnBoard(10, 1)), kGreen);
    });
}

// A whole game through the dialog, by mouse and keyboard; valgrind runs this one too.
TEST(ScriptedGame, PlaysToTheEnd)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        StartGame(dialog, "3", "3");
        ASSERT_EQ(board.GetColumns(), 3);
        for (int k = 0; k < board.GetLineCount(); ++k) {
            // The owner is looked up just before each click, because border lines are taken from
            // the start and AutoScore may have claimed later lines during an earlier move.
            if (board.GetLine(k).owner == 0)
                Click(dialog, LineMiddle(board, k));
            AfxProcessEvents();
        }
        // One pass is enough: a line still free when its turn comes is clicked, and a claimed line
        // stays claimed.
        EXPECT_EQ(ClaimedLines(board), board.GetLineCount());
        const int score1 = std::stoi(dialog.GetDlgItemText(IDC_SCORE1));
        const int score2 = std::stoi(dialog.GetDlgItemText(IDC_SCORE2));
        // Which player wins which box depends on the order of the lines, so only the sum is
        // checked: a full 3 x 3 board has 9 boxes.
        EXPECT_EQ(score1 + score2, 9);
        AfxSimulateKey(&dialog, VK_ESCAPE);
        EXPECT_FALSE(AfxIsWindowVisible(&dialog));
    });
}

// The numbers are compared with TARNHOLD_VERSION, but the version texts below are literals, so a
// new version means changing those by hand.
TEST(VersionResource, MatchesThePackageVersion)
{
    const VersionInfo& version = GetVersionInfo();
    const std::string numbers = std::to_string(version.fileVersion[0]) + "." + std::to_string(version.fileVersion[1]) + "." +
                                std::to_string(version.fileVersion[2]) + "." + std::to_string(version.fileVersion[3]);
    EXPECT_EQ(numbers, TARNHOLD_VERSION);
    // Copied into vectors so that the four numbers are compared and printed. Comparing the arrays
    // directly would compare their addresses.
    EXPECT_EQ(std::vector<int>(version.productVersion, version.productVersion + 4),
              std::vector<int>(version.fileVersion, version.fileVersion + 4));
    // 0x0407 is the Windows language id for German (Germany), and code page 1200 is UTF-16.
    EXPECT_EQ(version.language, 0x0407u);
    EXPECT_EQ(version.codePage, 1200u);
    std::map<std::string, std::string> strings;
    for (int k = 0; k < version.stringCount; ++k)
        strings[version.strings[k].key] = version.strings[k].value;
    EXPECT_EQ(strings["FileVersion"], "1, 0, 0, 1");
    EXPECT_EQ(strings["ProductVersion"], "1, 0, 0, 1");
    EXPECT_EQ(strings["OriginalFilename"], "Tarnhold.EXE");
    // The map holds each key once, so this counts different keys. Looking up a missing key adds an
    // empty entry, but the comparison of its text above would already have failed.
    EXPECT_EQ(strings.size(), 8u);
}
