// Resource and control identifiers of the program.
#pragma once

#include "platform/Messages.h"

constexpr int IDD_ABOUTBOX = 100;
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDD_TARNHOLD_DIALOG = 102;
// The entries of each player's list, in its order: a person, then the computer's levels.
constexpr int IDS_PLAYER_PERSON = 103;
constexpr int IDS_PLAYER_EASY = 104;
constexpr int IDS_PLAYER_MEDIUM = 105;
constexpr int IDS_PLAYER_HARD = 106;
constexpr int IDR_MAINFRAME = 128;   // the program icon
constexpr int IDI_GREEN_RING = 129;  // player 1's mark
constexpr int IDI_BLUE_CROSS = 130;  // player 2's mark

constexpr int IDC_START_NEW_GAME = 1000;
constexpr int IDC_COLUMNS = 1001;
constexpr int IDC_ROWS = 1002;
constexpr int IDC_PEN_WIDTH = 1003;
constexpr int IDC_SAME_SIZE = 1004;
constexpr int IDC_SCORE1 = 1006;
constexpr int IDC_SCORE2 = 1007;
constexpr int IDC_APPLY = 1008;
constexpr int IDC_GREEN_STARTS = 1009;
constexpr int IDC_AUTOSCORE = 1010;
constexpr int IDC_BOARD = 1011;      // the board's focus area: keyboard play and what a screen reader hears
constexpr int IDC_BLUE_PLAYER = 1012; // who plays blue: a person or the computer at a level
constexpr int IDC_GREEN_PLAYER = 1013; // who plays green, likewise
constexpr int IDC_TAKE_BACK = 1014;    // takes the last claim back (against the computer, to the person's last)

// Controls without an id, by their place in the main dialog's template.
constexpr int kColumnsLabelItem = 10;
constexpr int kRowsLabelItem = 11;
constexpr int kPenWidthLabelItem = 12;
constexpr int kScoreGroupItem = 13;
constexpr int kGreenIconItem = 14;
constexpr int kBlueCrossItem = 15;
constexpr int kStartSettingsItem = 16;
constexpr int kGreenPlayerGroupItem = 19;
constexpr int kBluePlayerGroupItem = 21;
constexpr int kAboutIconItem = 0; // in the About box

// Where the main dialog shows the board's top-left corner, in client pixels.
constexpr int kBoardOriginX = 180;
constexpr int kBoardOriginY = 15;

// The About entry of the system menu: a system command below 0xF000, low four bits free.
constexpr UINT IDM_ABOUTBOX = 0x0010;
