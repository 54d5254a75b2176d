// Prints, as shell assignments, what the scripts that drive the real window need to know
// of it: the titles of its windows (from their templates), where each control of the
// panel lies (by its id, from the running dialog), the board's rectangle (from the board),
// what the pointer selects along a row of pixels, and the board's colours (from the
// program's header). All in the screen's pixels, at the scale QT_SCALE_FACTOR gives.
// The scripts take everything from here rather than writing it again.
#include "app/GameApp.h"
#include "platform/Resources.h"
#include "render/BoardColours.h"
#include "tests/app/DialogDriver.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct NamedControl {
    const char* name;
    int id;
};

const NamedControl kControls[] = {
    {"COLUMNS", IDC_COLUMNS},       {"ROWS", IDC_ROWS},     {"GREEN_STARTS", IDC_GREEN_STARTS},
    {"START_NEW_GAME", IDC_START_NEW_GAME}, {"PEN_WIDTH", IDC_PEN_WIDTH}, {"SAME_SIZE", IDC_SAME_SIZE},
    {"AUTOSCORE", IDC_AUTOSCORE},   {"APPLY", IDC_APPLY},   {"SCORE1", IDC_SCORE1},
    {"SCORE2", IDC_SCORE2},         {"TAKE_BACK", IDC_TAKE_BACK}, {"GREEN_PLAYER", IDC_GREEN_PLAYER},
    {"BLUE_PLAYER", IDC_BLUE_PLAYER},
};

// A title as one shell word: in single quotes, a quote in it closed, escaped and reopened.
void PrintTitle(const char* name, int templateId)
{
    const DLGTEMPLATE* dialog = AfxFindDialogTemplate(templateId);
    std::string quoted = "'";
    for (const char* c = dialog != nullptr ? dialog->caption : ""; *c != '\0'; ++c)
        quoted += *c == '\'' ? std::string("'\\''") : std::string(1, *c);
    std::printf("%s=%s'\n", name, quoted.c_str());
}

void PrintColour(const char* name, COLORREF colour)
{
    std::printf("%s=%02X%02X%02X\n", name, GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    CGameApp app; // the program's resources
    AfxWinInit(argc, argv);
    PrintTitle("WINDOW_TITLE", IDD_TARNHOLD_DIALOG);
    PrintTitle("ABOUT_TITLE", IDD_ABOUTBOX);
    RunGameDialog([](CGameDlg& dialog) {
        for (const NamedControl& control : kControls) {
            const CPoint centre = ControlCentre(dialog, control.id);
            std::printf("%s_X=%d\n%s_Y=%d\n", control.name, centre.x, control.name, centre.y);
        }
        // A point of the panel's own surface: inside the score frame, below its boxes.
        const CRect frame = AfxGetItemRect(&dialog, kScoreGroupItem);
        std::printf("PANEL_X=%d\nPANEL_Y=%d\n", frame.left + 3, frame.bottom - 5);
        CRect client;
        dialog.GetClientRect(&client);
        std::printf("CLIENT_WIDTH=%d\nCLIENT_HEIGHT=%d\n", client.Width(), client.Height());
        const CBoard& board = dialog.GetBoard();
        const CRect rect = board.GetBoardRect();
        std::printf("BOARD_X=%d\nBOARD_Y=%d\nBOARD_WIDTH=%d\nBOARD_HEIGHT=%d\nCELL=%d\n", rect.left, rect.top,
                    rect.Width(), rect.Height(), board.GetCellWidth());
        // Where the first box starts on the board, half the pen in from its corner.
        std::printf("BOX_INSET=%d\n", board.GetBox(0, 0).left);
        // A sweep of the pointer along a row of pixels near the top of box (1, 1), across its
        // left and right sides and under its top side: at each client x, which of the box's
        // sides (0 left, 1 top, 2 right, 3 bottom) the pointer selects, or "-". SIDES holds
        // the middle of each side, where a screenshot shows the selection.
        const BoxCell& box = board.GetBox(1, 1);
        const BoardLine* sides[4] = {box.sides[kSideLeft], box.sides[kSideTop], box.sides[kSideRight], box.sides[kSideBottom]};
        std::printf("SIDES='");
        for (const BoardLine* side : sides) {
            const CPoint middle = board.BoardToClient((side->x1 + side->x2) / 2, (side->y1 + side->y2) / 2);
            std::printf("%d,%d ", middle.x, middle.y);
        }
        const int sweepY = board.BoardToClient(0, box.top + board.GetCellHeight() / 6).y;
        std::printf("'\nSWEEP_Y=%d\nSWEEP='", sweepY);
        for (int x = board.BoardToClient(box.left - 3, 0).x; x < board.BoardToClient(box.right + 3, 0).x; ++x) {
            MoveTo(dialog, CPoint(x, sweepY));
            std::string side = "-";
            for (int k = 0; k < 4; ++k)
                if (board.GetHoverLine() == board.IndexOf(sides[k]))
                    side = std::to_string(k);
            std::printf("%d:%s ", x, side.c_str());
        }
        std::printf("'\n");
        PrintColour("GREEN", kPlayerColours[1]);
        PrintColour("BLUE", kPlayerColours[2]);
        PrintColour("GREY", kGridColour);
        PrintColour("BLACK", kBackgroundColour);
    });
    AfxWinTerm();
    return 0;
}
