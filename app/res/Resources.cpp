// The dialog templates (in dialog units), the string table and the version resource.
#include "app/res/Resources.h"

#include "app/res/Icons.h"
#include "app/res/Resource.h"
#include "app/res/Version.h"

#include <iterator>

namespace {

// Main dialog, template 102; template order is tab order and the first lies on top.
const DLGITEMTEMPLATE kGameDialogItems[] = {
    {"EDIT", IDC_COLUMNS, "", 0, 14, 19, 29, 12, 0x50810080},
    {"EDIT", IDC_ROWS, "", 0, 14, 33, 29, 12, 0x50810080},
    {"BUTTON", IDC_GREEN_STARTS, "Green player starts", 0, 14, 53, 75, 10, 0x50010003},
    {"BUTTON", IDC_START_NEW_GAME, "Start new game", 0, 14, 71, 87, 14, 0x50010000},
    {"EDIT", IDC_PEN_WIDTH, "", 0, 14, 111, 29, 12, 0x50810080},
    {"BUTTON", IDC_SAME_SIZE, "x and y have same size", 0, 14, 130, 89, 10, 0x50010003},
    {"BUTTON", IDC_AUTOSCORE, "AutoScore", 0, 14, 145, 85, 10, 0x50010003},
    {"BUTTON", IDC_APPLY, "Apply", 0, 14, 163, 87, 14, 0x50010001},
    {"EDIT", IDC_SCORE1, "", 0, 43, 208, 44, 23, 0x50810880},
    {"EDIT", IDC_SCORE2, "", 0, 43, 234, 44, 23, 0x50810880},
    {"STATIC", -1, "SquareNum (x)", 0, 51, 21, 48, 8, 0x50020000},
    {"STATIC", -1, "SquareNum (y)", 0, 51, 34, 48, 8, 0x50020000},
    {"STATIC", -1, "PenWidth", 0, 51, 113, 32, 8, 0x50020000},
    {"BUTTON", -1, "Score", 0, 7, 193, 101, 73, 0x50000007},
    {"STATIC", -1, "", IDI_GREEN_RING, 14, 209, 20, 20, 0x50000003},
    {"STATIC", -1, "", IDI_BLUE_CROSS, 14, 235, 20, 20, 0x50000003},
    {"BUTTON", -1, "Start settings", 0, 7, 7, 101, 85, 0x50000007},
    {"BUTTON", -1, "Other settings", 0, 7, 97, 101, 88, 0x50000007},
};

// About box, template 100.
const DLGITEMTEMPLATE kAboutDialogItems[] = {
    {"STATIC", -1, "", IDR_MAINFRAME, 11, 17, 20, 20, 0x50000003},
    {"STATIC", -1, "Tarnhold Version 1.0", 0, 40, 10, 119, 8, 0x50020080},
    {"STATIC", -1, "Kästchenspiel für zwei Spieler", 0, 40, 25, 119, 8, 0x50020000},
    {"BUTTON", IDOK, "OK", 0, 178, 7, 50, 14, 0x50030001},
};

const DLGTEMPLATE kDialogs[] = {
    {IDD_TARNHOLD_DIALOG, 0x90CF0040, 0x00040000, 0, 0, 415, 282, "Tarnhold 1.0 by Velmar", "MS Sans Serif", 8,
     kGameDialogItems, static_cast<int>(std::size(kGameDialogItems))},
    {IDD_ABOUTBOX, 0x80C800C0, 0, 0, 0, 235, 55, "Info über Tarnhold", "MS Sans Serif", 8,
     kAboutDialogItems, static_cast<int>(std::size(kAboutDialogItems))},
};

const ICONRESOURCE kIcons[] = {
    {IDR_MAINFRAME, kIconProgram32, kIconProgram16},
    {IDI_GREEN_RING, kIconGreenRing32, nullptr},
    {IDI_BLUE_CROSS, kIconBlueCross32, nullptr},
};

const STRINGRESOURCE kStrings[] = {
    {IDS_ABOUTBOX, "Inf&o über Tarnhold..."},
};

const RESOURCETABLE kResources = {
    kDialogs, static_cast<int>(std::size(kDialogs)),
    kIcons, static_cast<int>(std::size(kIcons)),
    kStrings, static_cast<int>(std::size(kStrings)),
};

const VersionString kVersionStrings[] = {
    {"CompanyName", ""},
    {"FileDescription", "MFC-Anwendung Tarnhold"},
    {"FileVersion", "1, 0, 0, 1"},
    {"InternalName", "Tarnhold"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "Tarnhold.EXE"},
    {"ProductName", "Anwendung Tarnhold"},
    {"ProductVersion", "1, 0, 0, 1"},
};

const VersionInfo kVersion = {{1, 0, 0, 1}, {1, 0, 0, 1}, 0x0407, 1200,
                              kVersionStrings, static_cast<int>(std::size(kVersionStrings))};

} // namespace

const RESOURCETABLE& GetGameResources()
{
    return kResources;
}

const VersionInfo& GetVersionInfo()
{
    return kVersion;
}
