// What a screen reader learns of the main dialog: every control named, in reading order,
// inside the named group box drawn around it, the score boxes read-only, and the board with
// whose turn it is, the line the keyboard cursor selected and what each claim did.
#include "tests/app/DialogDriver.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// An object of the tree with how deep it lies: 0 for the dialog's children.
struct Nested {
    int depth;
    AccessibleObject object;
};

// The tree in reading order, each object after the one that holds it.
void Flatten(const std::vector<AccessibleObject>& objects, int depth, std::vector<Nested>& into)
{
    for (const AccessibleObject& object : objects) {
        into.push_back({depth, object});
        if (object.role != "ComboBox") // its list is read as its entries (ComboBoxReadsItsChoice)
            Flatten(object.children, depth + 1, into);
    }
}

std::vector<Nested> FlatTree(CGameDlg& dialog)
{
    std::vector<Nested> flat;
    Flatten(AfxAccessibleChildren(&dialog), 0, flat);
    return flat;
}

} // namespace

// Whatever a client on the bus writes into a box by the means it is offered, a score box
// keeps its score; a box a person types in takes it.
TEST(Accessibility, ReadOnlyBoxesStayReadOnly)
{
    RunGameDialog([](CGameDlg& dialog) {
        for (const int id : {IDC_SCORE1, IDC_SCORE2}) {
            AfxEditThroughAccessibility(&dialog, id, "99");
            EXPECT_EQ(dialog.GetDlgItemText(id), "0") << id;
        }
        AfxEditThroughAccessibility(&dialog, IDC_PEN_WIDTH, "7");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PEN_WIDTH), "7") << "an editable box is written";
    });
}

TEST(Accessibility, PanelNamedInReadingOrderAndHonest)
{
    RunGameDialog([](CGameDlg& dialog) {
        struct Expected {
            int depth;
            const char* role;
            const char* name;
            bool focusable, editable, readOnly;
            const char* labelledBy;
            const char* interfaces; // what a reader may do with it: a read-only box offers no editing
        };
        // Each group box holds the controls drawn inside it.
        const Expected expected[] = {
            {0, "Grouping", "Start settings", false, false, false, "", ""},
            {1, "EditableText", "SquareNum (x)", true, true, false, "SquareNum (x)", "text, editable text, action SetFocus"},
            {1, "StaticText", "SquareNum (x)", false, false, true, "", ""},
            {1, "EditableText", "SquareNum (y)", true, true, false, "SquareNum (y)", "text, editable text, action SetFocus"},
            {1, "StaticText", "SquareNum (y)", false, false, true, "", ""},
            {1, "CheckBox", "Green player starts", true, false, false, "", "action Toggle SetFocus"},
            {1, "Button", "Start new game", true, false, false, "", "action Press SetFocus"},
            {0, "Grouping", "Other settings", false, false, false, "", ""},
            {1, "EditableText", "PenWidth", true, true, false, "PenWidth", "text, editable text, action SetFocus"},
            {1, "StaticText", "PenWidth", false, false, true, "", ""},
            {1, "CheckBox", "x and y have same size", true, false, false, "", "action Toggle SetFocus"},
            {1, "CheckBox", "AutoScore", true, false, false, "", "action Toggle SetFocus"},
            {1, "Button", "Apply", true, false, false, "", "action Press SetFocus"},
            {0, "Grouping", "Score", false, false, false, "", ""},
            {1, "Graphic", "Green ring", false, false, true, "", ""},
            {1, "EditableText", "Score of the green player (ring)", true, false, true, "", "text, action SetFocus"},
            {1, "Graphic", "Blue cross", false, false, true, "", ""},
            {1, "EditableText", "Score of the blue player (cross)", true, false, true, "", "text, action SetFocus"},
            {0, "Button", "Take back", true, false, false, "", ""}, // nothing to take back yet: disabled
            {0, "Grouping", "Green player", false, false, false, "", ""},
            {1, "ComboBox", "Person", true, false, false, "", "action ShowMenu Press"},
            {0, "Grouping", "Blue player", false, false, false, "", ""},
            {1, "ComboBox", "Person", true, false, false, "", "action ShowMenu Press"}, // named by its choice
            {0, "Canvas", "Board, 20 by 20 boxes", true, false, false, "", "action SetFocus"},
            {1, "ListItem", "Dot 1, 1. The arrow keys pick a line. H gives a hint, O an overview. Ctrl+Z takes back.", true, false, false, "", ""},
        };
        std::vector<Nested> tree = FlatTree(dialog);
        ASSERT_EQ(tree.size(), std::size(expected));
        // What holds an object for a reader and the parent it names are the same one.
        std::string holder[] = {"Tarnhold 1.0 by Velmar", ""};
        for (size_t k = 0; k < tree.size(); ++k) {
            const AccessibleObject& seen = tree[k].object;
            const Expected& want = expected[k];
            EXPECT_EQ(tree[k].depth, want.depth) << want.name;
            EXPECT_EQ(seen.role, want.role) << k;
            EXPECT_EQ(seen.name, want.name) << k;
            EXPECT_EQ(seen.parentName, holder[want.depth]) << want.name;
            EXPECT_EQ(seen.focusable, want.focusable) << want.name;
            EXPECT_EQ(seen.editable, want.editable) << want.name;
            EXPECT_EQ(seen.readOnly, want.readOnly) << want.name;
            EXPECT_EQ(seen.labelledBy, want.labelledBy) << want.name;
            EXPECT_EQ(seen.interfaces, want.interfaces) << want.name;
            if (want.depth == 0)
                holder[1] = want.name;
        }
        // The focusable controls are read in the order Tab visits them (KeyboardPlay tests
        // that order); the board's item is focused with the board.
        const auto takeBack = std::find_if(tree.begin(), tree.end(), [](const Nested& o) { return o.object.name == "Take back"; });
        ASSERT_NE(takeBack, tree.end());
        EXPECT_FALSE(takeBack->object.enabled) << "nothing to take back yet";
        // With a claim to take back, the button takes the keyboard and offers its press.
        Click(dialog, LineMiddle(dialog.GetBoard(), FreeLines(dialog.GetBoard()).front()));
        tree = FlatTree(dialog);
        for (const Nested& seen : tree) {
            if (seen.object.name == "Take back") {
                EXPECT_EQ(seen.object.interfaces, "action Press SetFocus");
            }
        }
        std::vector<std::string> read, tabOrder;
        for (const Nested& seen : tree)
            if (seen.object.focusable && seen.object.role != "ListItem")
                read.push_back(seen.object.name);
        for (const int id : kTabOrder) {
            AfxSetFocus(&dialog, id);
            const std::vector<Nested> now = FlatTree(dialog);
            const auto focused = std::find_if(now.begin(), now.end(), [](const Nested& o) { return o.object.focused; });
            tabOrder.push_back(focused != now.end() ? focused->object.name : "");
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
        EXPECT_EQ(focus.name, "Dot 1, 1. The arrow keys pick a line. H gives a hint, O an overview. Ctrl+Z takes back.");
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
        // What the button did is told to assistive technology alone, as a notification; the
        // focus stays on the button under the keyboard.
        EXPECT_EQ(AfxAccessibleChildren(&dialog).back().name, "New game of 5 by 3 boxes. Green moves first.");
        EXPECT_EQ(AfxAccessibleChildren(&dialog).back().role, "Notification");
        EXPECT_FALSE(AfxAccessibleChildren(&dialog).back().focused);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Start new game");
        AfxSetFocus(&dialog, IDC_BOARD);
        EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Dot 1, 1. The arrow keys pick a line. H gives a hint, O an overview. Ctrl+Z takes back.");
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

namespace {

// The objects the tree says are focused, in reading order.
std::vector<std::string> FocusedOnTheBus(CGameDlg& dialog)
{
    std::vector<std::string> focused;
    for (const Nested& seen : FlatTree(dialog))
        if (seen.object.focused)
            focused.push_back(seen.object.name);
    return focused;
}

} // namespace

// Whatever the dialog announces, the focus assistive technology is told of stays the
// keyboard's: after Apply by Enter in a box, a new game and a refused one by Space, and
// claims on the board. While another window has the keyboard no object says it is focused.
TEST(Accessibility, FocusOnTheBusIsTheKeyboards)
{
    RunGameDialog([](CGameDlg& dialog) {
        const struct {
            const char* name;
            int typedInto;      // a box typed into first, or 0
            const char* typed;
            int focus;
            int key;
            const char* focused; // what the bus names as focused afterwards
        } steps[] = {
            {"Apply by Enter", IDC_PEN_WIDTH, "4", IDC_PEN_WIDTH, VK_RETURN, "PenWidth"},
            {"Apply by Space", 0, nullptr, IDC_APPLY, VK_SPACE, "Apply"},
            {"Start new game", IDC_COLUMNS, "7", IDC_START_NEW_GAME, VK_SPACE, "Start new game"},
            {"a refused size", IDC_COLUMNS, "1", IDC_START_NEW_GAME, VK_SPACE, "Start new game"},
            {"a step on the board", 0, nullptr, IDC_BOARD, VK_DOWN, "Line from dot 1, 1 to dot 1, 2, blue's. The box on the right has 2 sides."},
        };
        // The board says it is focused with its item: the control under the keyboard and what it picked.
        const auto focusedWith = [&](const char* focused) {
            const bool onTheBoard = AfxGetFocusId(&dialog) == IDC_BOARD;
            return onTheBoard ? std::vector<std::string>{BoardObject(dialog).name, focused} : std::vector<std::string>{focused};
        };
        for (const auto& step : steps) {
            if (step.typedInto != 0)
                AfxSimulateTyping(&dialog, step.typedInto, step.typed);
            AfxSetFocus(&dialog, step.focus);
            AfxSimulateKey(&dialog, step.key);
            EXPECT_EQ(FocusedOnTheBus(dialog), focusedWith(step.focused)) << step.name;
            EXPECT_EQ(AfxAccessibleFocus(&dialog).name, step.focused) << step.name;
        }
        EXPECT_EQ(AfxAccessibleChildren(&dialog).back().role, "Notification");
        // The About box has the keyboard: nothing of the main window is focused.
        std::vector<std::string> whileAway = {"not asked"};
        AfxRunWhenModal([&](CWnd* about) {
            whileAway = FocusedOnTheBus(dialog);
            AfxSimulateKey(about, VK_RETURN);
        });
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        EXPECT_EQ(whileAway, std::vector<std::string>{});
    });
}

namespace {

// The objects that say they are focused, anywhere in the tree, drop-down lists included.
void FocusedNames(const std::vector<AccessibleObject>& objects, std::vector<std::string>& into)
{
    for (const AccessibleObject& object : objects) {
        if (object.focused)
            into.push_back(object.name);
        FocusedNames(object.children, into);
    }
}

std::vector<std::string> FocusedNames(CGameDlg& dialog)
{
    std::vector<std::string> names;
    FocusedNames(AfxAccessibleChildren(&dialog), names);
    return names;
}

// The blue player's drop-down list as the tree holds it.
AccessibleObject BluePlayerList(CGameDlg& dialog)
{
    for (const AccessibleObject& group : AfxAccessibleChildren(&dialog))
        for (const AccessibleObject& control : group.children)
            if (group.name == "Blue player" && control.role == "ComboBox" && !control.children.empty())
                return control.children.front();
    return {};
}

} // namespace

// A client that asks where the focus is finds the control under the keyboard: the blue
// player's list says its entries are showing, and its current one focused, only while it is
// dropped down; closed, the box itself has the focus, or whatever control has it.
TEST(Accessibility, DropDownListIsFocusedOnlyWhileDropped)
{
    RunGameDialog([](CGameDlg& dialog) {
        AfxSetFocus(&dialog, IDC_BLUE_PLAYER);
        AfxSimulateKey(&dialog, VK_DOWN); // "Computer, easy", chosen in the closed box
        const std::vector<std::string> entries = {"Person", "Computer, easy", "Computer, medium", "Computer, hard"};
        const auto check = [&](bool dropped, const std::vector<std::string>& focused) {
            const AccessibleObject list = BluePlayerList(dialog);
            EXPECT_EQ(list.role, "List");
            EXPECT_EQ(list.name, "Blue player") << "named as its group";
            EXPECT_EQ(list.showing, dropped);
            std::vector<std::string> names;
            for (const AccessibleObject& entry : list.children) {
                names.push_back(entry.name);
                EXPECT_EQ(entry.role, "ListItem");
                EXPECT_EQ(entry.showing, dropped) << entry.name;
                EXPECT_EQ(entry.parentName, "Blue player") << entry.name;
            }
            EXPECT_EQ(names, entries);
            EXPECT_EQ(FocusedNames(dialog), focused);
        };
        {
            SCOPED_TRACE("closed, the box has the keyboard");
            check(false, {"Computer, easy"}); // the box, named by its choice
        }
        AfxSimulateKey(&dialog, VK_DOWN, kChordAlt);
        AfxProcessEvents();
        {
            SCOPED_TRACE("dropped down");
            check(true, {"Blue player", "Computer, easy"}); // the box lends its list the keyboard
            EXPECT_EQ(AfxAccessibleFocus(&dialog).name, "Computer, easy");
        }
        AfxSimulateKey(&dialog, VK_DOWN);
        AfxProcessEvents();
        {
            SCOPED_TRACE("the next entry, dropped down");
            check(true, {"Blue player", "Computer, medium"});
        }
        AfxSimulateKey(&dialog, VK_ESCAPE);
        AfxProcessEvents();
        {
            SCOPED_TRACE("closed again");
            check(false, {"Computer, easy"});
            EXPECT_EQ(AfxAccessibleFocus(&dialog).role, "ComboBox");
        }
        AfxSetFocus(&dialog, IDC_PEN_WIDTH);
        {
            SCOPED_TRACE("another control has the keyboard");
            check(false, {"PenWidth"});
        }
    });
}
