// What a window's style bits ask of the desktop: its kind, its frame and its buttons.
// One helper reads them, so every window made from a template looks as its style says.
#pragma once

#include "platform/WinTypes.h"

// How the window sits among the desktop's windows.
enum class WindowKind {
    Normal, // an ordinary top-level window, with its own task-bar entry
    Dialog, // a dialog of the window that owns it: kept above it, no task-bar entry of its own
};

struct WindowHints {
    WindowKind kind;
    bool caption;       // a title bar
    bool systemMenu;    // the window menu and the close box
    bool sizingBorder;  // the user can resize it; otherwise its size is fixed
    bool minimizeBox;
    bool maximizeBox;
    bool modalFrame;    // the frame of a dialog
    bool taskbarButton; // its own task-bar button, even when it has an owner

    bool operator==(const WindowHints&) const = default;
};

// A window with a modal frame and no task-bar button of its own is a dialog of its
// owner; every other window is a normal one. Minimize and maximize boxes exist only
// beside a system menu, as the title bar puts them there.
WindowHints AfxWindowHints(DWORD style, DWORD exStyle);
