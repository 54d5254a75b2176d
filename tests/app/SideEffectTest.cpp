// What else an action does: each key the board takes and each click on the panel changes
// what it should and nothing beside it (the panel's settings, the keyboard, the other
// controls); Enter on the board claims and does not apply; the window menu opens at the
// pointer.
#include "tests/app/DialogDriver.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The panel as a user sees it, and the board's settings behind it.
std::map<std::string, std::string> PanelState(CGameDlg& dialog)
{
    std::map<std::string, std::string> state;
    for (const auto& [name, id] : {std::pair{"columns", IDC_COLUMNS}, {"rows", IDC_ROWS}, {"pen", IDC_PEN_WIDTH},
                                   {"score 1", IDC_SCORE1}, {"score 2", IDC_SCORE2}})
        state[name] = dialog.GetDlgItemText(id);
    for (const auto& [name, id] : {std::pair{"green starts", IDC_GREEN_STARTS}, {"square cells", IDC_SAME_SIZE},
                                   {"AutoScore", IDC_AUTOSCORE}})
        state[name] = dialog.IsDlgButtonChecked(id) != BST_UNCHECKED ? "checked" : "clear";
    const CBoard& board = dialog.GetBoard();
    state["board pen"] = std::to_string(board.GetPenWidth());
    state["board square cells"] = std::to_string(board.GetSameSize());
    state["board AutoScore"] = std::to_string(board.GetAutoScore());
    state["board start player"] = std::to_string(board.GetStartPlayer());
    state["board cells"] = std::to_string(board.GetCellWidth()) + "x" + std::to_string(board.GetCellHeight());
    state["keyboard"] = std::to_string(AfxGetFocusId(&dialog));
    return state;
}

} // namespace

// Each key the board takes does its own work on the board and nothing else: the panel,
// what it holds typed but not applied, and the keyboard stay as they were.
TEST(SideEffects, BoardKeysTouchNothingBeyondTheBoard)
{
    const struct {
        const char* name;
        int key;
    } keys[] = {{"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Up", VK_UP}, {"Down", VK_DOWN}, {"Space", VK_SPACE}, {"Enter", VK_RETURN}};
    for (const auto& [name, key] : keys) {
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            // Typed but not applied: a key that reached the dialog's Apply would apply them.
            AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, "5");
            ClickControl(dialog, IDC_SAME_SIZE);
            AfxSetFocus(&dialog, IDC_BOARD);
            AfxSimulateKey(&dialog, VK_RIGHT);
            AfxSimulateKey(&dialog, VK_DOWN); // the cursor on dot (1, 1), the line above it selected
            ASSERT_NE(board.GetHoverLine(), -1);
            const int selected = board.GetHoverLine();
            std::map<std::string, std::string> before = PanelState(dialog);
            AfxSimulateKey(&dialog, key);
            std::map<std::string, std::string> after = PanelState(dialog);
            if (key == VK_SPACE || key == VK_RETURN) {
                EXPECT_GT(board.GetLine(selected).owner, 0) << name << " claims the selected line";
                // A claim shows its scores, and only those.
                int score1 = 0, score2 = 0;
                board.GetScores(score1, score2);
                EXPECT_EQ(after["score 1"], std::to_string(score1)) << name;
                EXPECT_EQ(after["score 2"], std::to_string(score2)) << name;
                after["score 1"] = before["score 1"];
                after["score 2"] = before["score 2"];
            } else {
                EXPECT_EQ(board.GetLine(selected).owner, 0) << name << " claims nothing";
            }
            EXPECT_EQ(after, before) << name << " changed the panel, the settings or the keyboard";
            EXPECT_TRUE(AfxIsWindowVisible(&dialog)) << name;
        });
    }
}

// A click on a box or check box of the panel gives it the keyboard and changes that
// control alone (a check box its own mark); the keys typed next go there.
TEST(SideEffects, PanelClicksGiveTheKeyboardAndChangeOnlyTheirControl)
{
    const struct {
        const char* name;
        int id;
        const char* changes; // the one entry of the panel's state the click changes, if any
    } clicks[] = {{"columns box", IDC_COLUMNS, ""},          {"rows box", IDC_ROWS, ""},
                  {"pen width box", IDC_PEN_WIDTH, ""},      {"green starts", IDC_GREEN_STARTS, "green starts"},
                  {"square cells", IDC_SAME_SIZE, "square cells"}, {"AutoScore", IDC_AUTOSCORE, "AutoScore"},
                  {"score box", IDC_SCORE1, ""}};
    for (const auto& click : clicks) {
        RunGameDialog([&](CGameDlg& dialog) {
            AfxSetFocus(&dialog, IDC_BOARD);
            std::map<std::string, std::string> before = PanelState(dialog);
            const BoardSnapshot board(dialog.GetBoard());
            ClickControl(dialog, click.id);
            std::map<std::string, std::string> after = PanelState(dialog);
            EXPECT_EQ(AfxGetFocusId(&dialog), click.id) << click.name << " takes the keyboard";
            EXPECT_FALSE(dialog.GetBoard().IsFocusMarkShown()) << click.name;
            if (*click.changes != '\0') {
                EXPECT_NE(after[click.changes], before[click.changes]) << click.name;
                before.erase(click.changes);
                after.erase(click.changes);
            }
            before.erase("keyboard");
            after.erase("keyboard");
            EXPECT_EQ(after, before) << click.name << " changed another control or a setting";
            EXPECT_TRUE(BoardSnapshot(dialog.GetBoard()) == board) << click.name << " changed the board";
        });
    }
    // Typing after a click goes into the box clicked.
    RunGameDialog([](CGameDlg& dialog) {
        AfxSetFocus(&dialog, IDC_BOARD);
        ClickControl(dialog, IDC_ROWS);
        AfxSimulateKey(&dialog, '7');
        EXPECT_NE(dialog.GetDlgItemText(IDC_ROWS).find('7'), std::string::npos) << dialog.GetDlgItemText(IDC_ROWS);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_COLUMNS), "20");
    });
}

// Enter on the board claims the selected line; it does not press the default button, so
// a pen width typed but not applied stays unapplied.
TEST(SideEffects, EnterOnTheBoardClaimsAndDoesNotApply)
{
    RunGameDialog([](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, "7");
        AfxSetFocus(&dialog, IDC_BOARD);
        AfxSimulateKey(&dialog, VK_DOWN);
        AfxSimulateKey(&dialog, VK_RIGHT);
        const int line = board.GetHoverLine();
        ASSERT_NE(line, -1);
        AfxSimulateKey(&dialog, VK_RETURN);
        EXPECT_GT(board.GetLine(line).owner, 0);
        EXPECT_EQ(board.GetPenWidth(), 2) << "Enter on the board applied the panel";
        // Enter in a box of the panel does apply.
        AfxSetFocus(&dialog, IDC_PEN_WIDTH);
        AfxSimulateKey(&dialog, VK_RETURN);
        EXPECT_EQ(board.GetPenWidth(), 7);
    });
}

// The window menu opens where the right click was.
TEST(SideEffects, WindowMenuOpensAtThePointer)
{
    RunGameDialog([](CGameDlg& dialog) {
        for (const CPoint at : {CentreOf(AfxGetItemRect(&dialog, kPenWidthLabelItem)), CPoint(20, 150), CPoint(150, 420)}) {
            AfxSimulateMouse(&dialog, WM_RBUTTONDOWN, at);
            AfxSimulateMouse(&dialog, WM_RBUTTONUP, at);
            const CRect menu = AfxGetOpenMenuRect(&dialog);
            EXPECT_FALSE(menu.IsRectEmpty());
            EXPECT_EQ(CPoint(menu.left, menu.top), at) << "the menu's corner";
            AfxCloseMenus(&dialog);
        }
    });
}

// Board keys held with Alt, Ctrl or Meta belong to the dialog and the desktop: on the
// board they move no cursor, select and claim nothing, and in a box of the panel they
// change no game and apply nothing. Shift changes nothing about a key: the board takes
// Shift with an arrow as the arrow. (Space and Enter on a focused button press it, as
// the next test shows.)
TEST(SideEffects, BoardKeysWithAChord)
{
    const struct {
        const char* name;
        int chord;
    } chords[] = {{"Alt", kChordAlt}, {"Ctrl", kChordCtrl}, {"Meta", kChordMeta}, {"Shift", kChordShift}};
    const int keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_SPACE, VK_RETURN};
    for (const int focus : {IDC_BOARD, IDC_PEN_WIDTH, IDC_COLUMNS}) {
        for (const auto& [name, chord] : chords) {
            for (const int key : keys) {
                RunGameDialog([&](CGameDlg& dialog) {
                    const CBoard& board = dialog.GetBoard();
                    AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, "5");
                    AfxSetFocus(&dialog, IDC_BOARD);
                    AfxSimulateKey(&dialog, VK_RIGHT);
                    AfxSimulateKey(&dialog, VK_DOWN);
                    AfxSetFocus(&dialog, focus);
                    const BoardSnapshot before(board);
                    AfxSimulateKey(&dialog, key, chord);
                    AfxCloseMenus(&dialog); // Alt+Space opens the window menu
                    const std::string what = std::string(name) + " with key " + std::to_string(key) + " on control " +
                                             std::to_string(focus);
                    const bool claim = key == VK_SPACE || key == VK_RETURN;
                    if (chord == kChordShift && focus == IDC_BOARD) {
                        EXPECT_EQ(BoardSnapshot(board).SameGame(before), !claim) << what << ": a claim as without Shift";
                        EXPECT_EQ(board.GetCursorDot() == (BoardDot{1, 1}), claim) << what << ": a step as without Shift";
                    } else {
                        EXPECT_TRUE(BoardSnapshot(board).SameGame(before)) << what << " changed the game";
                        if (focus == IDC_BOARD) {
                            EXPECT_EQ(board.GetCursorDot(), (BoardDot{1, 1})) << what << " moved the cursor";
                            EXPECT_EQ(board.GetHoverLine(), before.selection[0]) << what;
                        }
                    }
                    EXPECT_EQ(board.GetPenWidth(), 2) << what << " applied the panel";
                    EXPECT_TRUE(AfxIsWindowVisible(&dialog)) << what;
                });
            }
        }
    }
}

// Enter and Space on a focused button press that button, on a focused check box Space
// toggles it and Enter presses the default button, Apply; nothing else is pressed.
TEST(SideEffects, EnterAndSpaceOnEachFocusedButton)
{
    const struct {
        int id;
        int key;
        const char* does; // "new game", "apply" or "toggle"
    } cases[] = {{IDC_START_NEW_GAME, VK_RETURN, "new game"}, {IDC_START_NEW_GAME, VK_SPACE, "new game"},
                 {IDC_APPLY, VK_RETURN, "apply"},             {IDC_APPLY, VK_SPACE, "apply"},
                 {IDC_GREEN_STARTS, VK_SPACE, "toggle"},      {IDC_GREEN_STARTS, VK_RETURN, "apply"},
                 {IDC_SAME_SIZE, VK_SPACE, "toggle"},         {IDC_SAME_SIZE, VK_RETURN, "apply"},
                 {IDC_AUTOSCORE, VK_SPACE, "toggle"},         {IDC_AUTOSCORE, VK_RETURN, "apply"}};
    for (const auto& c : cases) {
        RunGameDialog([&](CGameDlg& dialog) {
            const CBoard& board = dialog.GetBoard();
            const std::string what = "key " + std::to_string(c.key) + " on control " + std::to_string(c.id);
            // Typed but not applied: a new game takes the size, Apply the pen.
            AfxSimulateTyping(&dialog, IDC_COLUMNS, "6");
            AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, "5");
            ClickControl(dialog, IDC_BOARD);
            const bool checked = dialog.IsDlgButtonChecked(c.id) != BST_UNCHECKED;
            AfxSetFocus(&dialog, c.id);
            AfxSimulateKey(&dialog, c.key);
            const std::string does = c.does;
            EXPECT_EQ(board.GetColumns(), does == "new game" ? 6 : 20) << what;
            // A new game applies the panel too.
            EXPECT_EQ(board.GetPenWidth(), does == "toggle" ? 2 : 5) << what;
            EXPECT_EQ(dialog.IsDlgButtonChecked(c.id) != BST_UNCHECKED, does == "toggle" ? !checked : checked) << what;
            EXPECT_EQ(AfxGetFocusId(&dialog), c.id) << what << " moved the keyboard";
            EXPECT_TRUE(AfxIsWindowVisible(&dialog)) << what;
        });
    }
}
