// Drives real windows as a person would, with real Qt events delivered through Qt's own
// routing (the control under the pointer, the focused control): for the widget tests and
// the soak, which cannot see Qt themselves.
#pragma once

#include "platform/Messages.h"

#include <functional>
#include <string>
#include <vector>

class CBitmap;
class CWnd;

// A mouse event at a client point of a top-level window: WM_MOUSEMOVE, WM_LBUTTONDOWN,
// WM_LBUTTONUP, WM_RBUTTONDOWN or WM_RBUTTONUP. It goes to the control under the point
// unless that control lets the mouse through.
void AfxSimulateMouse(CWnd* window, UINT message, CPoint point);
// Keys held with another: any of these together.
enum KeyChord { kChordNone = 0, kChordAlt = 1, kChordShift = 2, kChordCtrl = 4, kChordMeta = 8 };
// A key pressed and released at the focused control of the window, or of its open pop-up
// list or menu: a VK_ code or a printable character (the arrow keys' codes mean the keys),
// with the chord's keys held.
void AfxSimulateKey(CWnd* window, int key, int chord = kChordNone);
// Gives a control of the dialog the keyboard focus, as Tab would.
void AfxSetFocus(CWnd* dialog, int controlId);
// Makes the window the active one, as a window manager does when the user picks it or a
// dialog of it closes.
void AfxActivateWindow(CWnd* window);
// Focuses a control, selects its text and types `text` over it.
void AfxSimulateTyping(CWnd* dialog, int controlId, const std::string& text);
void AfxSimulateResize(CWnd* window, int width, int height);
// Moves the window's top-left corner to a point of the desktop, as a person drags it,
// perhaps onto another screen.
void AfxSimulateMove(CWnd* window, int x, int y);
void AfxProcessEvents();
// How lines are drawn: the program's way, or one of the two ways its pixels are tested against.
enum class LineDrawing {
    HeldBack,  // lines along an axis are rectangles, held back (the program's way)
    AtOnce,    // the same rectangles, each written as it comes
    Stroker,   // every line through the stroker; exact for bands the picture's edge does not cut
};
void AfxSetLineDrawing(LineDrawing way);
// The window's picture as a paint of all of it gives (its paint runs).
bool AfxGrabWindow(CWnd* window, CBitmap& picture);
// What the screen shows of the window's client area now, once pending paints are done:
// the pixels the window system holds, which partial repaints brought up to date.
bool AfxGrabScreen(CWnd* window, CBitmap& picture);
// Runs `action` once a dialog that is not running yet runs modally, from its message loop.
void AfxRunWhenModal(std::function<void(CWnd* dialog)> action);
// Where a dialog's control lies in its client area, in pixels: by id, or by its place in
// the template (for controls without an id). Empty if there is no such control.
CRect AfxGetControlRect(CWnd* dialog, int id);
CRect AfxGetItemRect(CWnd* dialog, int index);
// Where an item of a dialog template asks to be, in client pixels at scale 1: its template
// units converted.
CRect AfxGetTemplateItemRect(int templateId, int index);
// The window's client area in screen pixels.
CRect AfxGetClientScreenRect(CWnd* window);
// True when the desktop knows `window` as a window of `owner`'s (kept above it, closed with it).
bool AfxIsOwnedBy(CWnd* window, CWnd* owner);
// The pixel size of the font a dialog's control draws its text in; 0 without the control.
int AfxGetFontPixelSize(CWnd* dialog, int id);
// The id of the dialog's focused control, or 0.
int AfxGetFocusId(CWnd* dialog);
bool AfxIsWindowVisible(CWnd* window);
// True while a pop-up menu of the window is open.
bool AfxIsMenuOpen(CWnd* window);
// True while any pop-up (a menu, a dropped list) has the keyboard; a list chosen from
// closes a moment later, after its entry blinks.
bool AfxIsPopupOpen();
// Where the open menu of the window lies, in its client pixels; empty when none is open.
CRect AfxGetOpenMenuRect(CWnd* window);
void AfxCloseMenus(CWnd* window);

// An object as assistive technology sees it, as a screen reader reads it.
struct AccessibleObject {
    std::string role; // Qt's name of the role: "EditableText", "Grouping", "Canvas", ...
    std::string name;
    std::string description;
    bool focusable = false;
    bool enabled = true; // takes input: not "disabled" for a reader
    bool focused = false;
    bool showing = false; // not hidden, as a reader's "showing" and "visible"
    bool editable = false;
    bool readOnly = false;
    std::string labelledBy; // the name of the object that labels it, if any
    // What a reader may do with it beyond reading its name: "text", "editable text",
    // "value" and "action" with the actions' names ("action Press"), in that order, by commas.
    std::string interfaces;
    std::string parentName; // the name of the object it names as its parent
    std::vector<AccessibleObject> children; // in the order a screen reader reads them
};
// The window's accessible children, in the order a screen reader reads them.
std::vector<AccessibleObject> AfxAccessibleChildren(CWnd* window);
// What a screen reader takes as focused in the window: the focused control (or that of its
// open pop-up), or the item it has focused within it.
AccessibleObject AfxAccessibleFocus(CWnd* window);
// Writes `text` into a control of the dialog every way assistive technology offers: the
// editable text interface (replacing the whole text), the value interface and the value
// text. What the control then holds is the dialog's to check.
void AfxEditThroughAccessibility(CWnd* dialog, int controlId, const std::string& text);
