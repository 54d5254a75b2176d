// Windows: the client rectangle, invalidation, message routing and the dialog-item calls.
// A CWnd with no window behind it measures 0 x 0 and invalidates nothing; tests derive
// from it to give the board an owner window that records what it is asked.
#pragma once

#include "platform/CmdTarget.h"
#include "platform/WinTypes.h"

#include <memory>
#include <string>

class CFont;
class CMenu;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // A window's client coordinates count the screen's own pixels (device pixels): the
    // client rectangle, mouse positions, invalidation, the paint surface and the places of
    // controls. The screen's pixels per pixel of the desktop's layout: 1.25 at a desktop
    // scaled to 125%, 1 without a window.
    virtual double GetDeviceScale() const;
    // The client area from (0, 0); empty while the window is minimized or does not exist.
    virtual void GetClientRect(CRect* rect) const;
    // Schedules a repaint of a rectangle of the client area (null: all of it); `erase`
    // repaints the window's background under it first.
    virtual void InvalidateRect(const CRect* rect, BOOL erase = TRUE);

    bool HasWindow() const;
    // Delivers a message to this window at once: its tables first, then default handling.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Queues a message for the window and returns at once: the window's thread delivers
    // it later, as it does the window's events. May be called from any thread while the
    // window exists (a thread that posts must be done before WM_DESTROY's handler
    // returns); a message still queued when the window goes is dropped. FALSE without a window.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends WM_TIMER with `id` every `elapse` milliseconds until KillTimer; setting a
    // running id again starts it anew. The id, or 0 without a window.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse);
    BOOL KillTimer(UINT_PTR id);

    BOOL IsIconic() const;
    std::string GetWindowText() const;
    void SetWindowText(const char* text);
    // Whether the window takes input; a disabled control shows so and is passed by Tab.
    void EnableWindow(BOOL enable);
    HICON SetIcon(HICON icon, BOOL bigIcon);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    // The window's own copy of the system menu; null for a window without one.
    CMenu* GetSystemMenu(BOOL revert);
    // Places a control in its dialog's client area.
    void MoveWindow(const CRect* rect);

    // What assistive technology reads for this window or control; it is told of changes.
    void SetAccessibleName(const char* name);
    void SetAccessibleDescription(const char* description);
    // A focus area's focus item: what the area has selected, read as the focused object
    // while the area has the focus. Other windows have none.
    void SetAccessibleFocusItem(const char* text, const char* description = "");

    // Controls of a dialog, by id. A missing control reads as empty and unchecked.
    CWnd* GetDlgItem(int id) const;
    // Signed decimal; leading and trailing blanks are skipped; empty, non-numeric or
    // out-of-range text reads as 0 with *translated FALSE.
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const char* text);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;

    // Platform-private state of the window behind this object.
    struct State;
    State& GetState() const { return *m_pState; }

protected:
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being handled now.
    LRESULT Default();

private:
    std::unique_ptr<State> m_pState;
};

// Reads a number as dialog boxes read their text (see CWnd::GetDlgItemInt).
int AfxParseInt(const std::string& text, bool* ok);

int GetSystemMetrics(int index);
