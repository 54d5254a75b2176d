// What the desktop is told of a window, read from its style bits.
#include "platform/Messages.h"
#include "platform/WindowStyle.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the style bits given to AfxWindowHints, the hints expected back, and a
// name that is printed when a check fails.
struct StyleCase {
    const char* what;
    DWORD style;
    DWORD exStyle;
    WindowHints hints;
};

constexpr WindowKind kNormal = WindowKind::Normal;
constexpr WindowKind kDialog = WindowKind::Dialog;
// The bits most rows share. None of them asks for a caption, a box or a frame, so a row's hints
// come from what it adds.
constexpr DWORD kPopup = WS_POPUP | WS_VISIBLE | DS_SETFONT;

// Fields: kind, caption, system menu, sizing border, minimize, maximize, modal frame, task-bar button.
const StyleCase kCases[] = {
    {"the main dialog", 0x90CF0040, WS_EX_APPWINDOW, {kNormal, true, true, true, true, true, false, true}},
    {"the About box", 0x80C800C0, 0, {kDialog, true, true, false, false, false, true, false}},
    {"a modal frame with its own task-bar button", kPopup | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_APPWINDOW,
     {kNormal, true, true, false, false, false, true, true}},
    {"a resizable window without boxes", kPopup | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0,
     {kNormal, true, true, true, false, false, false, false}},
    {"boxes need a system menu", kPopup | WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0,
     {kNormal, true, false, false, false, false, false, false}},
    {"half a caption is none", kPopup | WS_BORDER | WS_SYSMENU, 0, {kNormal, false, true, false, false, false, false, false}},
    {"a bare pop-up", WS_POPUP, 0, {kNormal, false, false, false, false, false, false, false}},
    {"only a minimize box", kPopup | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
     {kNormal, true, true, false, true, false, false, false}},
};

} // namespace

TEST(WindowStyle, HintsFollowTheStyleBits)
{
    for (const StyleCase& test : kCases) {
        const WindowHints hints = AfxWindowHints(test.style, test.exStyle);
        // A modal frame alone makes the kind Dialog. With WS_EX_APPWINDOW beside it the window
        // stays Normal, though modalFrame is still reported.
        EXPECT_EQ(hints.kind, test.hints.kind) << test.what;
        // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and both must be set. A test for any
        // common bit would take a plain border for a caption.
        EXPECT_EQ(hints.caption, test.hints.caption) << test.what;
        EXPECT_EQ(hints.systemMenu, test.hints.systemMenu) << test.what;
        EXPECT_EQ(hints.sizingBorder, test.hints.sizingBorder) << test.what;
        // The minimize and maximize hints also depend on WS_SYSMENU: the row with both box bits
        // but no system menu expects neither.
        EXPECT_EQ(hints.minimizeBox, test.hints.minimizeBox) << test.what;
        EXPECT_EQ(hints.maximizeBox, test.hints.maximizeBox) << test.what;
        EXPECT_EQ(hints.modalFrame, test.hints.modalFrame) << test.what;
        // Expected only in the rows that pass WS_EX_APPWINDOW; an ordinary caption and system menu
        // do not bring a button.
        EXPECT_EQ(hints.taskbarButton, test.hints.taskbarButton) << test.what;
    }
}
