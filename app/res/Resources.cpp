// The dialog templates (in dialog units), the string table and the version resource.
#include "app/res/Resources.h"

#include "app/res/Icons.h"
#include "app/res/Resource.h"
#include "app/res/Version.h"

#include <iterator>

namespace {

// Every item in both templates starts from these two bits: a child of its dialog, shown as soon as
// it is created.
constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
// ES_AUTOHSCROLL lets typed text run on past the box's right edge. The two score boxes add
// ES_READONLY to this same style.
constexpr DWORD kEditStyle = kControl | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// A resizable window with its own task-bar button; the About box is a fixed-size dialog.
constexpr DWORD kGameDialogStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_SETFONT;
// Unlike the game dialog's style, this one has no sizing border and leaves WS_VISIBLE out.
// DS_SETFONT goes with the font name and size in the template.
constexpr DWORD kAboutDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// Pins the combined bits at compile time, so a changed style constant stops the build rather than
// altering a window. For the About box, 0x80000000 + 0xC00000 + 0x80000 + 0x80 + 0x40 gives
// 0x80C800C0.
static_assert(kGameDialogStyle == 0x90CF0040 && kAboutDialogStyle == 0x80C800C0);
static_assert(kEditStyle == 0x50810080 && (kEditStyle | ES_READONLY) == 0x50810880);

// Main dialog, template 102; template order is tab order and the first lies on top.
const DLGITEMTEMPLATE kGameDialogItems[] = {
    {"EDIT", IDC_COLUMNS, "", 0, 14, 19, 29, 12, kEditStyle},
    {"EDIT", IDC_ROWS, "", 0, 14, 33, 29, 12, kEditStyle},
    {"BUTTON", IDC_GREEN_STARTS, "Green player starts", 0, 14, 53, 75, 10, kControl | WS_TABSTOP | BS_AUTOCHECKBOX},
    {"BUTTON", IDC_START_NEW_GAME, "Start new game", 0, 14, 71, 87, 14, kControl | WS_TABSTOP | BS_PUSHBUTTON},
    {"EDIT", IDC_PEN_WIDTH, "", 0, 14, 111, 29, 12, kEditStyle},
    {"BUTTON", IDC_SAME_SIZE, "x and y have same size", 0, 14, 130, 89, 10, kControl | WS_TABSTOP | BS_AUTOCHECKBOX},
    {"BUTTON", IDC_AUTOSCORE, "AutoScore", 0, 14, 145, 85, 10, kControl | WS_TABSTOP | BS_AUTOCHECKBOX},
    {"BUTTON", IDC_APPLY, "Apply", 0, 14, 163, 87, 14, kControl | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"EDIT", IDC_SCORE1, "", 0, 43, 208, 44, 23, kEditStyle | ES_READONLY},
    {"EDIT", IDC_SCORE2, "", 0, 43, 234, 44, 23, kEditStyle | ES_READONLY},
    {"STATIC", -1, "SquareNum (x)", 0, 51, 21, 48, 8, kControl | WS_GROUP | SS_LEFT},
    {"STATIC", -1, "SquareNum (y)", 0, 51, 34, 48, 8, kControl | WS_GROUP | SS_LEFT},
    {"STATIC", -1, "PenWidth", 0, 51, 113, 32, 8, kControl | WS_GROUP | SS_LEFT},
    {"BUTTON", -1, "Score", 0, 7, 193, 101, 73, kControl | BS_GROUPBOX},
    {"STATIC", -1, "", IDI_GREEN_RING, 14, 209, 20, 20, kControl | SS_ICON},
    {"STATIC", -1, "", IDI_BLUE_CROSS, 14, 235, 20, 20, kControl | SS_ICON},
    {"BUTTON", -1, "Start settings", 0, 7, 7, 101, 85, kControl | BS_GROUPBOX},
    {"BUTTON", -1, "Other settings", 0, 7, 97, 101, 88, kControl | BS_GROUPBOX},
    {"BUTTON", IDC_TAKE_BACK, "Take back", 0, 14, 271, 87, 14, kControl | WS_TABSTOP | BS_PUSHBUTTON},
    {"BUTTON", -1, "Green player", 0, 7, 290, 101, 32, kControl | BS_GROUPBOX},
    {"COMBOBOX", IDC_GREEN_PLAYER, "", 0, 14, 303, 87, 60, kControl | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST},
    {"BUTTON", -1, "Blue player", 0, 7, 327, 101, 32, kControl | BS_GROUPBOX},
    {"COMBOBOX", IDC_BLUE_PLAYER, "", 0, 14, 340, 87, 60, kControl | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST},
    // The board, last in the tab order; the dialog keeps it on the board's rectangle.
    {"FOCUSAREA", IDC_BOARD, "Board", 0, 120, 9, 255, 236, kControl | WS_TABSTOP},
};

// About box, template 100.
const DLGITEMTEMPLATE kAboutDialogItems[] = {
    {"STATIC", -1, "", IDR_MAINFRAME, 11, 17, 20, 20, kControl | SS_ICON},
    {"STATIC", -1, "Tarnhold Version 1.0", 0, 40, 10, 119, 8, kControl | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {"STATIC", -1, "Kästchenspiel für zwei Spieler", 0, 40, 25, 119, 8, kControl | WS_GROUP | SS_LEFT},
    {"BUTTON", IDOK, "OK", 0, 178, 7, 50, 14, kControl | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
};

// Item counts come from std::size, so a new row needs no number changed here. Its place does
// matter: controls with id -1 are found by index (the "PenWidth" label is item 12,
// kPenWidthLabelItem), so a row put in before them shifts those constants in Resource.h.
const DLGTEMPLATE kDialogs[] = {
    {IDD_TARNHOLD_DIALOG, kGameDialogStyle, WS_EX_APPWINDOW, 0, 0, 415, 375, "Tarnhold 1.0 by Velmar", "MS Sans Serif", 8,
     kGameDialogItems, static_cast<int>(std::size(kGameDialogItems))},
    {IDD_ABOUTBOX, kAboutDialogStyle, 0, 0, 0, 235, 55, "Info über Tarnhold", "MS Sans Serif", 8,
     kAboutDialogItems, static_cast<int>(std::size(kAboutDialogItems))},
};

// Only the program icon has a separate small picture; the two player marks pass nullptr for it.
// Template items with SS_ICON refer to these rows by id.
const ICONRESOURCE kIcons[] = {
    {IDR_MAINFRAME, kIconProgram32, kIconProgram16},
    {IDI_GREEN_RING, kIconGreenRing32, nullptr},
    {IDI_BLUE_CROSS, kIconBlueCross32, nullptr},
};

// The ampersand makes the letter after it the access key, here the "o" of "Info". The four player
// ids run in the order of the list's entries, from 103 for entry 0, the person, to 106 for entry
// 3.
const STRINGRESOURCE kStrings[] = {
    {IDS_ABOUTBOX, "Inf&o über Tarnhold..."},
    {IDS_PLAYER_PERSON, "Person"},
    {IDS_PLAYER_EASY, "Computer, easy"},
    {IDS_PLAYER_MEDIUM, "Computer, medium"},
    {IDS_PLAYER_HARD, "Computer, hard"},
};

// Each pointer is followed by the count of its own array, so the pairs must stay together.
// std::size refuses a bare pointer, which keeps the counts honest if a table's type changes.
const RESOURCETABLE kResources = {
    kDialogs, static_cast<int>(std::size(kDialogs)),
    kIcons, static_cast<int>(std::size(kIcons)),
    kStrings, static_cast<int>(std::size(kStrings)),
};

// The version is spelled out here as text and again as numbers in kVersion; nothing ties the two
// together, so change both at once.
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

// File version first, then product version. The language id packs a sublanguage above ten bits of
// primary language: 0x0407 is 1 * 1024 + 7.
const VersionInfo kVersion = {{1, 0, 0, 1}, {1, 0, 0, 1}, 0x0407, 1200,
                              kVersionStrings, static_cast<int>(std::size(kVersionStrings))};

} // namespace

// The tables are private to this file, and this reference is how other code reaches them. They
// have static storage, so the pointers inside stay valid until the program ends.
const RESOURCETABLE& GetGameResources()
{
    return kResources;
}

// Version data is handed out on its own, as it is not part of the table GetGameResources returns.
const VersionInfo& GetVersionInfo()
{
    return kVersion;
}
