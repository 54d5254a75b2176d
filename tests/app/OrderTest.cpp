// Every ordered pair of the things a user does, through the real dialog. After each pair
// the board (its state, its picture and the screen) equals what a freshly started program
// reaches with only the operations whose effect remains: no operation leaves state behind
// that changes what the next one does.
#include "tests/app/DialogDriver.h"
#include "tests/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <map>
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
    kOperationCount
};

const char* const kOperationNames[kOperationCount] = {
    "resize (cells change)", "resize (cells stay)", "Apply another pen width", "Apply square cells toggled",
    "Apply AutoScore toggled", "new game (same size)", "new game (other size)", "new game (refused size)",
    "claim", "hover", "minimize and restore", "About box"};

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

    std::string Key() const
    {
        std::ostringstream key;
        key << resized << width << "x" << height << fitted << pen << square << autoScore << columns << "x" << rows << ":";
        for (const int line : claims)
            key << line << ",";
        key << hover;
        return key.str();
    }
};

// The board and the screen's board area, as the tests compare them.
struct Snapshot {
    std::map<std::string, int> facts;
    std::vector<int> lines;           // owner and end points of every line
    std::vector<int> boxes;           // owner and rectangle of every box
    std::vector<COLORREF> picture;    // the back buffer
    std::vector<COLORREF> screen;     // what the screen shows right of the panel
};

Snapshot Take(CGameDlg& dialog)
{
    const CBoard& board = dialog.GetBoard();
    Snapshot shot;
    int score1 = 0, score2 = 0;
    board.GetScores(score1, score2);
    shot.facts = {{"columns", board.GetColumns()},          {"rows", board.GetRows()},
                  {"cell width", board.GetCellWidth()},     {"cell height", board.GetCellHeight()},
                  {"pen width", board.GetPenWidth()},       {"square cells", board.GetSameSize()},
                  {"AutoScore", board.GetAutoScore()},      {"player", board.GetCurrentPlayer()},
                  {"start player", board.GetStartPlayer()}, {"score 1", score1},
                  {"score 2", score2},                      {"hover line", board.GetHoverLine()},
                  {"buffer width", board.GetBackBuffer().GetWidth()},
                  {"buffer height", board.GetBackBuffer().GetHeight()}};
    for (int k = 0; k < board.GetLineCount(); ++k) {
        const BoardLine& line = board.GetLine(k);
        shot.lines.insert(shot.lines.end(), {line.owner, line.x1, line.y1, line.x2, line.y2});
    }
    for (int row = 0; row < board.GetRows(); ++row)
        for (int column = 0; column < board.GetColumns(); ++column) {
            const BoxCell& box = board.GetBox(column, row);
            shot.boxes.insert(shot.boxes.end(), {box.owner, box.left, box.top, box.right, box.bottom});
        }
    shot.picture = BoardPicture(board);
    CBitmap screen;
    if (AfxGrabScreen(&dialog, screen))
        for (int y = 0; y < screen.GetHeight(); ++y)
            for (int x = kBoardOriginX; x < screen.GetWidth(); ++x)
                shot.screen.push_back(screen.GetPixel(x, y));
    return shot;
}

CPoint MidPoint(const CBoard& board, int index)
{
    const BoardLine& line = board.GetLine(index);
    return board.BoardToClient((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
}

// The cell size fitting the board to a client area gives.
std::pair<int, int> FittedCells(const CBoard& board, int width, int height)
{
    const int cellWidth = (width - kBoardOriginX) / board.GetColumns();
    const int cellHeight = (height - kBoardOriginY) / board.GetRows();
    if (board.GetSameSize())
        return {std::min(cellWidth, cellHeight), std::min(cellWidth, cellHeight)};
    return {cellWidth, cellHeight};
}

void StartNewGame(CGameDlg& dialog, const std::string& columns, int rows)
{
    AfxSimulateTyping(&dialog, IDC_COLUMNS, columns);
    AfxSimulateTyping(&dialog, IDC_ROWS, std::to_string(rows));
    ClickControl(dialog, IDC_START_NEW_GAME);
}

void SetCheck(CGameDlg& dialog, int id, bool checked)
{
    if ((dialog.IsDlgButtonChecked(id) != BST_UNCHECKED) != checked)
        ClickControl(dialog, id);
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
    case kResizeCellsChange:
        for (const auto& [width, height] : {std::pair{780, 520}, std::pair{700, 640}}) {
            if (FittedCells(board, width, height) != std::pair{board.GetCellWidth(), board.GetCellHeight()}) {
                resize(width, height);
                break;
            }
        }
        break;
    case kResizeCellsStay:
        resize(kBoardOriginX + board.GetCellWidth() * board.GetColumns() + 1,
               kBoardOriginY + board.GetCellHeight() * board.GetRows() + 1);
        break;
    case kApplyPenWidth:
        outcome.pen = outcome.pen == 4 ? 3 : 4;
        AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, std::to_string(outcome.pen));
        ClickControl(dialog, IDC_APPLY);
        outcome.fitted = true;
        break;
    case kApplySquareToggled:
    case kApplyAutoScoreToggled: {
        bool& setting = operation == kApplySquareToggled ? outcome.square : outcome.autoScore;
        setting = !setting;
        ClickControl(dialog, operation == kApplySquareToggled ? IDC_SAME_SIZE : IDC_AUTOSCORE);
        ClickControl(dialog, IDC_APPLY);
        outcome.fitted = true;
        break;
    }
    case kNewGameSameSize:
    case kNewGameOtherSize:
        if (operation == kNewGameOtherSize) {
            outcome.columns = outcome.columns == 5 ? 7 : 5;
            outcome.rows = outcome.rows == 4 ? 3 : 4;
        }
        StartNewGame(dialog, std::to_string(outcome.columns), outcome.rows);
        outcome.claims.clear();
        outcome.hover = -1;
        outcome.fitted = true;
        break;
    case kNewGameRefused:
        // The game stays; the hovered line is let go and Apply runs all the same.
        StartNewGame(dialog, "1", outcome.rows);
        outcome.hover = -1;
        outcome.fitted = true;
        break;
    case kClaim: {
        // The line below box (1, 1) completes no box on any of these boards, so its claim
        // does the same whatever AutoScore says.
        const int line = SideIndex(board, "below", 1, 1);
        const bool free = board.GetLine(line).owner == 0;
        Click(dialog, MidPoint(board, line));
        if (free)
            outcome.claims.push_back(line);
        outcome.hover = free || outcome.hover == line ? line : -1;
        break;
    }
    case kHover:
        outcome.hover = SideIndex(board, "right", 2, 1);
        MoveTo(dialog, MidPoint(board, outcome.hover));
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
                StartNewGame(dialog, std::to_string(outcome.columns), outcome.rows);
            else
                ClickControl(dialog, IDC_APPLY);
        }
        for (const int line : outcome.claims)
            Click(dialog, MidPoint(board, line));
        if (board.GetHoverLine() != outcome.hover)
            MoveTo(dialog, outcome.hover == -1 ? board.BoardToClient(board.GetBox(1, 1).left + board.GetCellWidth() / 2,
                                                                     board.GetBox(1, 1).top + board.GetCellHeight() / 2)
                                               : MidPoint(board, outcome.hover));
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
            EXPECT_EQ(after.lines, expected.lines) << pair << ": the lines";
            EXPECT_EQ(after.boxes, expected.boxes) << pair << ": the boxes";
            EXPECT_TRUE(after.picture == expected.picture) << pair << ": the back buffer";
            EXPECT_TRUE(after.screen == expected.screen) << pair << ": the screen";
            EXPECT_FALSE(after.screen.empty()) << pair;
        }
    }
}

} // namespace
