// What a screen reader learns of the main dialog: every control named, in reading order,
// the score boxes read-only, the group boxes named groupings, and the board with whose turn
// it is, the line the keyboard cursor selected and what each claim did.
#include "tests/app/DialogDriver.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Accessibility, PanelNamedInReadingOrderAndHonest)
{
    RunGameDialog([](CGameDlg& dialog) {
        struct Expected {
            const char* role;
            const char* name;
            bool focusable, editable, readOnly;
            const char* labelledBy;
        };
        const Expected expected[] = {
            {"Grouping", "Start settings", false, false, false, ""},
            {"EditableText", "SquareNum (x)", true, true, false, "SquareNum (x)"},
            {"StaticText", "SquareNum (x)", false, false, true, ""},
            {"EditableText", "SquareNum (y)", true, true, false, "SquareNum (y)"},
            {"StaticText", "SquareNum (y)", false, false, true, ""},
            {"CheckBox", "Green player starts", true, false, false, ""},
            {"Button", "Start new game", true, false, false, ""},
            {"Grouping", "Other settings", false, false, false, ""},
            {"EditableText", "PenWidth", true, true, false, "PenWidth"},
            {"StaticText", "PenWidth", false, false, true, ""},
            {"CheckBox", "x and y have same size", true, false, false, ""},
            {"CheckBox", "AutoScore", true, false, false, ""},
            {"Button", "Apply", true, false, false, ""},
            {"Grouping", "Score", false, false, false, ""},
            {"Graphic", "Green ring", false, false, true, ""},
            {"EditableText", "Score of the green player (ring)", true, false, true, ""},
            {"Graphic", "Blue cross", false, false, true, ""},
            {"EditableText", "Score of the blue player (cross)", true, false, true, ""},
            {"Canvas", "Board, 20 by 20 boxes", true, false, false, ""},
        };
        const std::vector<AccessibleObject> children = AfxAccessibleChildren(&dialog);
        ASSERT_EQ(children.size(), std::size(expected));
        for (size_t k = 0; k < children.size(); ++k) {
            const AccessibleObject& seen = children[k];
            const Expected& want = expected[k];
            EXPECT_EQ(seen.role, want.role) << k;
            EXPECT_EQ(seen.name, want.name) << k;
            EXPECT_EQ(seen.focusable, want.focusable) << want.name;
            EXPECT_EQ(seen.editable, want.editable) << want.name;
            EXPECT_EQ(seen.readOnly, want.readOnly) << want.name;
            EXPECT_EQ(seen.labelledBy, want.labelledBy) << want.name;
        }
        // The focusable ones are read in the order Tab visits them (KeyboardPlay tests that order).
        std::vector<std::string> read, tabOrder;
        for (const AccessibleObject& seen : children)
            if (seen.focusable)
                read.push_back(seen.name);
        for (const int id : kTabOrder) {
            AfxSetFocus(&dialog, id);
            const std::vector<AccessibleObject> now = AfxAccessibleChildren(&dialog);
            const auto focused = std::find_if(now.begin(), now.end(), [](const AccessibleObject& o) { return o.focused; });
            tabOrder.push_back(focused != now.end() ? focused->name : "");
        }
        EXPECT_EQ(read, tabOrder);
    });
}

namespace {

// The board as assistive technology sees it: the dialog's canvas.
AccessibleObject BoardObject(CGameDlg& dialog)
{
    for (const AccessibleObject& child : AfxAccessibleChildren(&dialog))
        if (child.role == "Canvas")
            return child;
    return {};
}

} // namespace

TEST(Accessibility, BoardTellsTurnSelectionAndClaims)
{
    RunGameDialog([](CGameDlg& dialog) {
        AfxSetFocus(&dialog, IDC_BOARD);
        AccessibleObject focus = AfxAccessibleFocus(&dialog);
        EXPECT_EQ(focus.name, "Dot 1, 1. The arrow keys pick a line.");
        EXPECT_EQ(focus.description, "Green to move. Green 0, Blue 0.");
        EXPECT_TRUE(focus.focused);

        AfxSimulateKey(&dialog, VK_UP);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Edge of the board: the cursor stays on dot 1, 1.");
        AfxSimulateKey(&dialog, VK_RIGHT);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Line from dot 1, 1 to dot 2, 1, green's. The box below has 2 sides.");
        AfxSimulateKey(&dialog, VK_DOWN);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name,
                  "Line from dot 2, 1 to dot 2, 2, free. The box on the left has 2 sides. The box on the right has 1 side.");

        // Green gives box (0, 0) its third side: AutoScore hands it to blue, who moves next.
        AfxSimulateKey(&dialog, VK_SPACE);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Green claimed the line from dot 2, 1 to dot 2, 2. Blue won 1 box.");
        EXPECT_EQ(AfxAccessibleFocus(&dialog).description, "Blue to move. Green 0, Blue 1.");
        EXPECT_EQ(BoardObject(dialog).description, "Blue to move. Green 0, Blue 1.");
        AfxSimulateKey(&dialog, VK_SPACE);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Nothing claimed: the line from dot 2, 1 to dot 2, 2 is green's already.");

        // A new game names the new board and puts the cursor back.
        AfxSimulateTyping(&dialog, IDC_COLUMNS, "5");
        AfxSimulateTyping(&dialog, IDC_ROWS, "3");
        ClickControl(dialog, IDC_START_NEW_GAME);
        EXPECT_EQ(BoardObject(dialog).name, "Board, 5 by 3 boxes");
        EXPECT_EQ(BoardObject(dialog).description, "Green to move. Green 0, Blue 0.");
        // What the button did is told to assistive technology alone, as a focused item.
        EXPECT_EQ(AfxAccessibleChildren(&dialog).back().name, "New game of 5 by 3 boxes. Green moves first.");
        EXPECT_TRUE(AfxAccessibleChildren(&dialog).back().focused);
        AfxSetFocus(&dialog, IDC_BOARD);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Dot 1, 1. The arrow keys pick a line.");
        AfxSimulateKey(&dialog, VK_RIGHT);
        AfxSimulateKey(&dialog, VK_RIGHT);
        AfxSimulateKey(&dialog, VK_DOWN);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name,
                  "Line from dot 3, 1 to dot 3, 2, free. The box on the left has 1 side. The box on the right has 1 side.");
        AfxSimulateKey(&dialog, VK_RETURN);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Green claimed the line from dot 3, 1 to dot 3, 2.");
        EXPECT_EQ(AfxAccessibleFocus(&dialog).description, "Blue to move. Green 0, Blue 0.");

        // The last free line: every line is claimed, and the final score is said.
        for (const int line : FreeLines(dialog.GetBoard()))
            Click(dialog, LineMiddle(dialog.GetBoard(), line));
        AfxSetFocus(&dialog, IDC_BOARD);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).description.rfind("Every line is claimed. Final score: Green ", 0), 0u)
            << AfxAccessibleFocus(&dialog).description;
        // With nothing picked, a press says why nothing happened.
        ClickControl(dialog, IDC_START_NEW_GAME);
        AfxSetFocus(&dialog, IDC_BOARD);
        AfxSimulateKey(&dialog, VK_SPACE);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Nothing claimed: no line is picked. The arrow keys pick one.");
    });
}
