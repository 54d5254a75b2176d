// Message tables: each class has a static table of {message or command id, handler} and a
// link to its base class's table. WindowProc walks the chain from the most derived class;
// a message no table takes goes to the default handling.
//
//   BEGIN_MESSAGE_MAP(CGameDlg, CDialog)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(IDC_APPLY, &CGameDlg::OnApply)
//   END_MESSAGE_MAP()
#pragma once

#include "platform/Messages.h"
#include "platform/WinTypes.h"

class CCmdTarget;

// One row of a message table. OnWndMsg takes a row only when message, id and code are all equal,
// so a field that a message does not use must hold the 0 that OnWndMsg compares with.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nID;  // the control's id for WM_COMMAND and WM_NOTIFY entries, else 0
    // WM_COMMAND rows are compared by it too: ON_CBN_SELCHANGE stores CBN_SELCHANGE here, while
    // ON_COMMAND stores 0.
    int nCode; // the notification for WM_NOTIFY entries, else 0
    LRESULT (*pfn)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);
};

struct AFX_MSGMAP {
    // Null ends the chain, as in CCmdTarget's own table. A function is stored rather than a map's
    // address, so each table is set up when it is first asked for, whatever the order of static
    // initialisation.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries; // ends with an entry whose pfn is null
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Offers a message to this object's tables, most derived first; false if none takes it.
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    static const AFX_MSGMAP* GetThisMessageMap();

protected:
    // The virtual call picks the most derived table to start from; the static function of the same
    // content lets a derived table name its base's table without an object.
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
};

// Unpacks a message's parameters for a handler of a given shape.
template <class Handler>
struct AfxMsgCracker;

// The general template has no body, so a handler whose shape has no specialisation fails to
// compile. The cast to C is unchecked: it relies on the row coming from a table in the target's
// own class chain.
template <class C>
struct AfxMsgCracker<void (C::*)()> {
    template <auto F>
    static LRESULT Call(CCmdTarget& target, WPARAM, LPARAM)
    {
        (static_cast<C&>(target).*F)();
        return 0;
    }
};

// The coordinates are taken as signed 16-bit halves, so a point left of or above the window stays
// negative: a low half of 0xFFFF gives x = -1.
template <class C>
struct AfxMsgCracker<void (C::*)(UINT, CPoint)> {
    template <auto F>
    static LRESULT Call(CCmdTarget& target, WPARAM wParam, LPARAM lParam)
    {
        (static_cast<C&>(target).*F)(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    }
};

// Sizes are unsigned halves, unlike the mouse coordinates: lParam 0x00C80140 gives a width of 320
// and a height of 200.
template <class C>
struct AfxMsgCracker<void (C::*)(UINT, int, int)> {
    template <auto F>
    static LRESULT Call(CCmdTarget& target, WPARAM wParam, LPARAM lParam)
    {
        (static_cast<C&>(target).*F)(static_cast<UINT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)),
                                     HIWORD(static_cast<std::uintptr_t>(lParam)));
        return 0;
    }
};

template <class C>
struct AfxMsgCracker<void (C::*)(UINT, LPARAM)> {
    template <auto F>
    static LRESULT Call(CCmdTarget& target, WPARAM wParam, LPARAM lParam)
    {
        (static_cast<C&>(target).*F)(static_cast<UINT>(wParam), lParam);
        return 0;
    }
};

template <class C>
struct AfxMsgCracker<void (C::*)(NMHDR*, LRESULT*)> {
    template <auto F>
    static LRESULT Call(CCmdTarget& target, WPARAM, LPARAM lParam)
    {
        // A handler that leaves its result alone answers 0.
        LRESULT result = 0;
        (static_cast<C&>(target).*F)(reinterpret_cast<NMHDR*>(lParam), &result);
        return result;
    }
};

template <class C>
struct AfxMsgCracker<void (C::*)(UINT_PTR)> {
    template <auto F>
    static LRESULT Call(CCmdTarget& target, WPARAM wParam, LPARAM)
    {
        (static_cast<C&>(target).*F)(static_cast<UINT_PTR>(wParam));
        return 0;
    }
};

template <class C>
struct AfxMsgCracker<LRESULT (C::*)(WPARAM, LPARAM)> {
    template <auto F>
    static LRESULT Call(CCmdTarget& target, WPARAM wParam, LPARAM lParam)
    {
        // The handler's own answer goes back to the sender, where the void shapes answer 0.
        return (static_cast<C&>(target).*F)(wParam, lParam);
    }
};

template <class C>
struct AfxMsgCracker<HICON (C::*)()> {
    template <auto F>
    static LRESULT Call(CCmdTarget& target, WPARAM, LPARAM)
    {
        return reinterpret_cast<LRESULT>((static_cast<C&>(target).*F)());
    }
};

// Turns a member function into a plain function that fits a row's pfn. The handler is a template
// argument, so its type picks the cracker at compile time and the row needs no further data.
template <auto F>
LRESULT AfxDispatch(CCmdTarget& target, WPARAM wParam, LPARAM lParam)
{
    return AfxMsgCracker<decltype(F)>::template Call<F>(target, wParam, lParam);
}

// Leaves the class in its protected section, so members declared after it need their own access
// label.
#define DECLARE_MESSAGE_MAP()                                         \
public:                                                               \
    static const AFX_MSGMAP* GetThisMessageMap();                     \
                                                                      \
protected:                                                            \
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

// Opens a function and an array that END_MESSAGE_MAP closes, so only rows may stand between the
// two. The rows are written inside a member of the class and may therefore name its private and
// protected handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                   \
    {                                                                 \
        using ThisClass [[maybe_unused]] = theClass;                  \
        using TheBaseClass = baseClass;                               \
        static const AFX_MSGMAP_ENTRY entries[] = {

// The row with a null pfn stops OnWndMsg's loop over the entries.
#define END_MESSAGE_MAP()                                             \
            {0, 0, 0, nullptr}};                                         \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                  \
    }

#define ON_WM_PAINT() {WM_PAINT, 0, 0, &AfxDispatch<&ThisClass::OnPaint>},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, &AfxDispatch<&ThisClass::OnSize>},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, &AfxDispatch<&ThisClass::OnMouseMove>},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, &AfxDispatch<&ThisClass::OnLButtonDown>},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, &AfxDispatch<&ThisClass::OnSysCommand>},
#define ON_WM_QUERYDRAGICON() {WM_QUERYDRAGICON, 0, 0, &AfxDispatch<&ThisClass::OnQueryDragIcon>},
// The row's id stays 0, so one handler gets every timer of the window and tells them apart by the
// id in wParam.
#define ON_WM_TIMER() {WM_TIMER, 0, 0, &AfxDispatch<&ThisClass::OnTimer>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, &AfxDispatch<&ThisClass::OnDestroy>},
#define ON_MESSAGE(message, memberFxn) {message, 0, 0, &AfxDispatch<memberFxn>},
#define ON_CBN_SELCHANGE(id, memberFxn) {WM_COMMAND, static_cast<UINT>(id), CBN_SELCHANGE, &AfxDispatch<memberFxn>},
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, static_cast<UINT>(id), 0, &AfxDispatch<memberFxn>},
// A click's code, BN_CLICKED, is 0, which is why a plain command row matches it.
#define ON_BN_CLICKED(id, memberFxn) ON_COMMAND(id, memberFxn)
// The macro takes the code before the id, the reverse of their order in the row.
#define ON_NOTIFY(code, id, memberFxn) {WM_NOTIFY, static_cast<UINT>(id), code, &AfxDispatch<memberFxn>},
