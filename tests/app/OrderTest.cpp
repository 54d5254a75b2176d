// Every ordered pair of the things a user does, through the real dialog. After each pair
// the board (its state, its picture and the screen) equals what a freshly started program
// reaches with only the operations whose effect remains: no operation leaves state behind
// that changes what the next one does.
#include "tests/app/DialogDriver.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

namespace {

enum Operation {
    kResizeCellsChange,
    kResizeCellsStay,
    kApplyPenWidth,
    kApplySquareToggled,
    kApplyAutoScoreToggled,
    kNewGameSameSize,
    kNewGameOtherSize,
    kNewGameRefused,
    kClaim,
    kHover,
    kMinimizeRestore,
    kAboutBox,
    kFocusBoard,
    kArrowStep,
    kSpaceClaim,
    kEnterClaim,
    kOperationCount
};

const char* const kOperationNames[kOperationCount] = {
    "resize (cells change)", "resize (cells stay)", "Apply another pen width", "Apply square cells toggled",
    "Apply AutoScore toggled", "new game (same size)", "new game (other size)", "new game (refused size)",
    "claim", "hover", "minimize and restore", "About box", "focus the board", "an arrow step", "claim by Space",
    "claim by Enter"};

// What remains of the operations done so far: enough to reach the same board afresh.
struct Outcome {
    bool resized = false;
    int width = 0, height = 0;        // the client size a resize left
    bool fitted = false;              // the board was fitted to the window since its first paint
    int pen = 2;                      // the panel's settings as last applied
    bool square = true;
    bool autoScore = true;
    int columns = 20, rows = 20;      // the game on the board
    std::vector<int> claims;          // the lines claimed in it, in order
    int hover = -1;
    bool boardFocused = false;        // the board has the keyboard
    int cursorColumn = 0;             // the cursor's dot: the second row once it stepped
    bool stepped = false;             // the cursor stepped since the game began
    bool hoverByStep = false;         // the hovered line is the one the last step crossed

    std::string Key() const
    {
        std::ostringstream key;
        key << resized << width << "x" << height << fitted << pen << square << autoScore << columns << "x" << rows << ":";
        for (const int line : claims)
            key << line << ",";
        key << hover << boardFocused << cursorColumn << stepped << hoverByStep;
        return key.str();
    }
};

// The board and the screen's board area, as the tests compare them.
struct Snapshot {
    std::map<std::string, int> facts;
    std::optional<BoardSnapshot> board;
    std::vector<COLORREF> screen;     // what the screen shows right of the panel
};

Snapshot Take(CGameDlg& dialog)
{
    const CBoard& board = dialog.GetBoard();
    Snapshot shot;
    shot.facts = {{"cell width", board.GetCellWidth()},     {"cell height", board.GetCellHeight()},
                  {"pen width", board.GetPenWidth()},       {"square cells", board.GetSameSize()},
                  {"AutoScore", board.GetAutoScore()},      {"start player", board.GetStartPlayer()},
                  {"focus mark", board.IsFocusMarkShown()}, {"board has the keyboard", AfxGetFocusId(&dialog) == IDC_BOARD},
                  {"buffer width", board.GetBackBuffer().GetWidth()},
                  {"buffer height", board.GetBackBuffer().GetHeight()}};
    shot.board.emplace(board);
    CBitmap screen;
    if (AfxGrabScreen(&dialog, screen))
        for (int y = 0; y < screen.GetHeight(); ++y)
            for (int x = kBoardOriginX; x < screen.GetWidth(); ++x)
                shot.screen.push_back(screen.GetPixel(x, y));
    return shot;
}

// A key on the board, which takes the keyboard first as a user's Tab would give it.
void BoardKey(CGameDlg& dialog, int key, Outcome& outcome)
{
    AfxSetFocus(&dialog, IDC_BOARD);
    outcome.boardFocused = true;
    if (key != 0)
        AfxSimulateKey(&dialog, key);
}

// Claims the selected line by a key, as a click on it would.
void KeyClaim(CGameDlg& dialog, int key, Outcome& outcome)
{
    const int line = dialog.GetBoard().GetHoverLine();
    BoardKey(dialog, key, outcome);
    if (line != -1 && std::find(outcome.claims.begin(), outcome.claims.end(), line) == outcome.claims.end())
        outcome.claims.push_back(line);
    outcome.hoverByStep = false; // the claimed line stays selected, as after a click
}

// Steps the cursor one dot right along the second row of dots (the first step goes down
// to it): the step crosses the top of a box of the second row, an inner line.
void ArrowStep(CGameDlg& dialog, Outcome& outcome)
{
    if (!outcome.stepped) {
        BoardKey(dialog, VK_DOWN, outcome);
        outcome.stepped = true;
    }
    BoardKey(dialog, VK_RIGHT, outcome);
    const CBoard& board = dialog.GetBoard();
    const int crossed = SideIndex(board, kSideTop, outcome.cursorColumn, 1);
    ++outcome.cursorColumn;
    outcome.hover = board.GetLine(crossed).owner == 0 ? crossed : -1;
    outcome.hoverByStep = true;
}

// Does the operation as a user would and notes what of it remains.
void Perform(CGameDlg& dialog, Operation operation, Outcome& outcome)
{
    const CBoard& board = dialog.GetBoard();
    const auto resize = [&](int width, int height) {
        AfxSimulateResize(&dialog, width, height);
        outcome.resized = outcome.fitted = true;
        outcome.width = width;
        outcome.height = height;
    };
    switch (operation) {
    case kResizeCellsChange: {
        // The first size whose cells the program's own fitting makes differ from now.
        const std::pair cells{board.GetCellWidth(), board.GetCellHeight()};
        resize(780, 520);
        if (std::pair{board.GetCellWidth(), board.GetCellHeight()} == cells)
            resize(700, 640);
        break;
    }
    case kResizeCellsStay:
        resize(kBoardOriginX + board.GetCellWidth() * board.GetColumns() + 1,
               kBoardOriginY + board.GetCellHeight() * board.GetRows() + 1);
        break;
    case kApplyPenWidth:
        outcome.pen = outcome.pen == 4 ? 3 : 4;
        AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, std::to_string(outcome.pen));
        ClickControl(dialog, IDC_APPLY);
        outcome.fitted = true;
        outcome.boardFocused = false;
        break;
    case kApplySquareToggled:
    case kApplyAutoScoreToggled: {
        bool& setting = operation == kApplySquareToggled ? outcome.square : outcome.autoScore;
        setting = !setting;
        ClickControl(dialog, operation == kApplySquareToggled ? IDC_SAME_SIZE : IDC_AUTOSCORE);
        ClickControl(dialog, IDC_APPLY);
        outcome.fitted = true;
        outcome.boardFocused = false;
        break;
    }
    case kNewGameSameSize:
    case kNewGameOtherSize:
        if (operation == kNewGameOtherSize) {
            outcome.columns = outcome.columns == 5 ? 7 : 5;
            outcome.rows = outcome.rows == 4 ? 3 : 4;
        }
        StartGame(dialog, std::to_string(outcome.columns), std::to_string(outcome.rows));
        outcome.claims.clear();
        outcome.hover = -1;
        outcome.fitted = true;
        outcome.boardFocused = false; // the button has the keyboard
        outcome.cursorColumn = 0;
        outcome.stepped = false;
        break;
    case kNewGameRefused:
        // The game stays; the hovered line is let go and Apply runs all the same.
        StartGame(dialog, "1", std::to_string(outcome.rows));
        outcome.hover = -1;
        outcome.fitted = true;
        outcome.boardFocused = false;
        break;
    case kClaim: {
        // The line below box (1, 1) completes no box on any of these boards, so its claim
        // does the same whatever AutoScore says.
        const int line = SideIndex(board, kSideBottom, 1, 1);
        const bool free = board.GetLine(line).owner == 0;
        Click(dialog, LineMiddle(board, line));
        if (free)
            outcome.claims.push_back(line);
        outcome.hover = free || outcome.hover == line ? line : -1;
        outcome.hoverByStep = false;
        break;
    }
    case kHover:
        outcome.hover = SideIndex(board, kSideRight, 2, 1);
        outcome.hoverByStep = false;
        MoveTo(dialog, LineMiddle(board, outcome.hover));
        break;
    case kMinimizeRestore:
        dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        AfxProcessEvents();
        dialog.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        AfxProcessEvents();
        outcome.fitted = true;
        break;
    case kAboutBox:
        AfxRunWhenModal([](CWnd* about) { AfxSimulateKey(about, VK_RETURN); });
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        AfxActivateWindow(&dialog); // the window manager's part when the box closes
        break;
    case kFocusBoard:
        BoardKey(dialog, 0, outcome);
        break;
    case kArrowStep:
        ArrowStep(dialog, outcome);
        break;
    case kSpaceClaim:
        KeyClaim(dialog, VK_SPACE, outcome);
        break;
    case kEnterClaim:
        KeyClaim(dialog, VK_RETURN, outcome);
        break;
    case kOperationCount:
        break;
    }
    AfxProcessEvents();
}

// A fresh program brought to the outcome the shortest way.
Snapshot Reach(const Outcome& outcome)
{
    Snapshot shot;
    RunGameDialog([&](CGameDlg& dialog) {
        const CBoard& board = dialog.GetBoard();
        if (outcome.resized)
            AfxSimulateResize(&dialog, outcome.width, outcome.height);
        if (outcome.fitted) {
            AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, std::to_string(outcome.pen));
            SetCheck(dialog, IDC_SAME_SIZE, outcome.square);
            SetCheck(dialog, IDC_AUTOSCORE, outcome.autoScore);
            if (outcome.columns != board.GetColumns() || outcome.rows != board.GetRows())
                StartGame(dialog, std::to_string(outcome.columns), std::to_string(outcome.rows));
            else
                ClickControl(dialog, IDC_APPLY);
        }
        // The cursor's steps, made the way a user makes them; a line hovered when it was
        // claimed stays hovered, so whichever selected the line last comes last.
        Outcome keys;
        const auto steps = [&] {
            if (outcome.stepped) {
                BoardKey(dialog, VK_DOWN, keys);
                for (int column = 0; column < outcome.cursorColumn; ++column)
                    BoardKey(dialog, VK_RIGHT, keys);
            }
        };
        const auto claims = [&] {
            for (const int line : outcome.claims)
                Click(dialog, LineMiddle(board, line));
        };
        if (outcome.hoverByStep) {
            claims();
            steps();
        } else {
            steps();
            claims();
        }
        if (outcome.boardFocused)
            AfxSetFocus(&dialog, IDC_BOARD);
        else if (keys.boardFocused)
            AfxSetFocus(&dialog, IDC_COLUMNS);
        if (board.GetHoverLine() != outcome.hover)
            MoveTo(dialog, outcome.hover == -1 ? board.BoardToClient(board.GetBox(1, 1).left + board.GetCellWidth() / 2,
                                                                     board.GetBox(1, 1).top + board.GetCellHeight() / 2)
                                               : LineMiddle(board, outcome.hover));
        AfxProcessEvents();
        shot = Take(dialog);
    });
    return shot;
}

TEST(OperationOrder, EveryPairEndsAsAFreshProgramReachesItsOutcome)
{
    std::map<std::string, Snapshot> fresh; // by outcome: many pairs end alike
    for (int first = 0; first < kOperationCount; ++first) {
        for (int second = 0; second < kOperationCount; ++second) {
            const std::string pair = std::string(kOperationNames[first]) + ", then " + kOperationNames[second];
            Outcome outcome;
            Snapshot after;
            RunGameDialog([&](CGameDlg& dialog) {
                Perform(dialog, static_cast<Operation>(first), outcome);
                Perform(dialog, static_cast<Operation>(second), outcome);
                after = Take(dialog);
            });
            const std::string key = outcome.Key();
            if (fresh.find(key) == fresh.end())
                fresh[key] = Reach(outcome);
            const Snapshot& expected = fresh[key];
            EXPECT_EQ(after.facts, expected.facts) << pair;
            EXPECT_EQ(after.board->lines, expected.board->lines) << pair << ": the lines";
            EXPECT_EQ(after.board->boxes, expected.board->boxes) << pair << ": the boxes";
            EXPECT_EQ(after.board->game, expected.board->game) << pair << ": size, scores and turn";
            EXPECT_EQ(after.board->selection, expected.board->selection) << pair << ": the hovered line and the cursor";
            EXPECT_TRUE(after.board->picture == expected.board->picture) << pair << ": the back buffer";
            EXPECT_TRUE(after.screen == expected.screen) << pair << ": the screen";
            EXPECT_FALSE(after.screen.empty()) << pair;
        }
    }
}

} // namespace
