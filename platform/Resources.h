// The program's resources as data: dialog templates in dialog units, icons as pictures in
// XPM form (16 colours), and strings. The program hands its table to the platform once,
// at start-up, before any window is made.
#pragma once

#include "platform/WinTypes.h"

#include <string>

struct DLGITEMTEMPLATE {
    const char* className; // "EDIT", "BUTTON", "STATIC", "COMBOBOX" or "FOCUSAREA"; the style picks the kind within
    int id;                // -1 for controls the program never addresses
    const char* text;      // UTF-8
    int iconId;            // the icon of an SS_ICON static, else 0
    int x, y, cx, cy;      // dialog units; a combo box's height is its dropped list's, the box
                           // itself is as tall as its font needs
    DWORD style;
};

struct DLGTEMPLATE {
    int id;
    DWORD style;
    DWORD exStyle;
    int x, y, cx, cy;      // dialog units; cx and cy give the client area
    const char* caption;   // UTF-8
    const char* fontFace;
    int pointSize;
    const DLGITEMTEMPLATE* items; // template order: tab order, and the first lies on top
    int itemCount;
};

struct ICONRESOURCE {
    int id;
    const char* const* large; // 32 x 32
    const char* const* small; // 16 x 16, or null: the large picture scaled
};

struct STRINGRESOURCE {
    UINT id;
    const char* text; // UTF-8
};

struct RESOURCETABLE {
    const DLGTEMPLATE* dialogs;
    int dialogCount;
    const ICONRESOURCE* icons;
    int iconCount;
    const STRINGRESOURCE* strings;
    int stringCount;
};

void AfxSetResourceTable(const RESOURCETABLE* table);
const DLGTEMPLATE* AfxFindDialogTemplate(int id);
// The icon with this id, made once and kept for the whole run; null if there is none.
HICON AfxLoadIcon(int id);
// The string with this id into `text`; FALSE, and `text` empty, if there is none.
BOOL AfxLoadString(UINT id, std::string& text);
// Writes icon `id` as a size x size PNG, scaled by whole pixels from the picture whose size
// divides `size` (16 or 32), so the 16-colour artwork stays crisp. FALSE if none divides it.
BOOL AfxSaveIconPng(int id, int size, const char* path);
