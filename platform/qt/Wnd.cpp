// Message routing and the window operations, forwarded to the widget behind the object.
#include "platform/Wnd.h"

#include "platform/WinApp.h"
#include "platform/qt/DevicePixels.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/FocusAreaWidget.h"
#include "platform/qt/FontImpl.h"
#include "platform/qt/MenuImpl.h"
#include "platform/qt/WndState.h"
#include "platform/qt/QtConvert.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <climits>

// The state exists from the start, so methods test only its widget, which is null until one is
// attached and again once Qt has deleted it.
CWnd::CWnd() : m_pState(std::make_unique<State>()) {}

CWnd::~CWnd() = default;

double CWnd::GetDeviceScale() const
{
    return DeviceScaleOf(m_pState->widget);
}

void CWnd::GetClientRect(CRect* rect) const
{
    if (rect == nullptr)
        return;
    // In device pixels, and empty both without a widget and while minimized, so callers must cope
    // with a width and height of zero.
    QWidget* widget = m_pState->widget;
    *rect = (widget == nullptr || widget->isMinimized()) ? CRect() : FromQRect(ToDeviceRect(widget->rect(), widget));
}

void CWnd::InvalidateRect(const CRect* rect, BOOL /*erase*/)
{
    // Qt paints every update over the window's background into a buffer of its own,
    // so an update that does not erase shows no flicker either.
    QWidget* widget = m_pState->widget;
    if (widget == nullptr)
        return;
    // A null rectangle means the whole widget, an empty one nothing at all.
    if (rect == nullptr)
        widget->update();
    else if (!rect->IsRectEmpty())
        widget->update(LogicalCover(ToQRect(*rect), widget));
}

bool CWnd::HasWindow() const
{
    return m_pState->widget != nullptr;
}

// Runs the message at once and returns its result. Handlers may send further messages, so the
// outer message is put back afterwards; otherwise a Default() called after a nested send would act
// on the inner one. The object must outlive the call, since the restore writes to its state.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    State& state = *m_pState;
    const UINT savedMessage = state.message;
    const WPARAM savedW = state.wParam;
    const LPARAM savedL = state.lParam;
    state.message = message;
    state.wParam = wParam;
    state.lParam = lParam;
    const LRESULT result = WindowProc(message, wParam, lParam);
    state.message = savedMessage;
    state.wParam = savedW;
    state.lParam = savedL;
    return result;
}

// Returns before the message is handled, so whatever the parameters point to must still be valid
// on delivery. The queued call is tied to the widget but uses this object, which must therefore
// last as long as the widget.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* widget = m_pState->widget;
    if (widget == nullptr)
        return FALSE;
    // Queued to the widget's thread; Qt drops what is queued for a widget that is deleted.
    QMetaObject::invokeMethod(widget, [this, message, wParam, lParam] { SendMessage(message, wParam, lParam); },
                              Qt::QueuedConnection);
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse)
{
    QWidget* widget = m_pState->widget;
    if (widget == nullptr)
        return 0;
    QPointer<QTimer>& timer = m_pState->timers[id];
    // Null for a new id and for a timer that went with its widget. A live timer is only restarted
    // with the new interval, since connecting it again would deliver each timeout twice.
    if (timer == nullptr) {
        timer = new QTimer(widget);
        SendTimerOnTimeout(timer, this, id);
    }
    // QTimer takes an int: 3000000000 would turn negative, so it is capped at 2147483647.
    timer->start(static_cast<int>(std::min<UINT>(elapse, INT_MAX)));
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    const auto found = m_pState->timers.find(id);
    if (found == m_pState->timers.end())
        return FALSE;
    // The pointer may already be null if the widget took the timer with it; deleting null does
    // nothing.
    delete found->second.data();
    m_pState->timers.erase(found);
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // A true return means a handler took the message, and its answer is in result.
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    // Commands no window takes go on to the application object.
    if (message == WM_COMMAND && AfxGetApp() != nullptr && AfxGetApp()->OnWndMsg(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

// Lets a handler add the default treatment to its own. It goes straight to DefWindowProc, as
// WindowProc would call the same handler again.
LRESULT CWnd::Default()
{
    return DefWindowProc(m_pState->message, m_pState->wParam, m_pState->lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* widget = m_pState->widget;
    switch (message) {
    case WM_SETFONT: {
        const CFont* font = reinterpret_cast<const CFont*>(wParam);
        if (widget != nullptr && font != nullptr && font->IsCreated()) {
            widget->setFont(font->GetImpl().font);
            if (LOWORD(static_cast<std::uintptr_t>(lParam)) != 0)
                widget->update();
        }
        return 0;
    }
    case WM_SETICON: {
        const int which = wParam == ICON_BIG ? 1 : 0;
        HICON previous = m_pState->icons[which];
        // Kept even without a widget. The previous handle is returned, which is how SetIcon gets
        // its result.
        m_pState->icons[which] = reinterpret_cast<HICON>(lParam);
        // setWindowIcon replaces the whole icon, so both sizes are passed each time; ToQIcon skips
        // a null one.
        if (widget != nullptr)
            widget->setWindowIcon(ToQIcon({m_pState->icons[0], m_pState->icons[1]}));
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_SYSCOMMAND:
        if (widget == nullptr)
            return 0;
        // Win32 reserves the low four bits of a system command, so 0xF012 is treated as 0xF010.
        switch (static_cast<UINT>(wParam) & 0xFFF0) {
        case SC_MOVE:
            // The window manager moves the window with the pointer until it is clicked.
            if (QWindow* window = widget->windowHandle())
                window->startSystemMove();
            break;
        case SC_SIZE:
            if (QWindow* window = widget->windowHandle())
                window->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
            break;
        case SC_MINIMIZE:
            widget->showMinimized();
            break;
        case SC_MAXIMIZE:
            widget->showMaximized();
            break;
        case SC_RESTORE:
            widget->showNormal();
            break;
        case SC_CLOSE:
            // Sent as a message so that the window's own handler decides. If none takes it, it
            // ends in the default case below and nothing closes.
            SendMessage(WM_CLOSE);
            break;
        case SC_KEYMENU:
            if (CMenu* menu = GetSystemMenu(FALSE); menu != nullptr && menu->GetImpl().menu != nullptr)
                menu->GetImpl().menu->popup(widget->mapToGlobal(QPoint(0, 0)));
            break;
        default:
            break;
        }
        return 0;
    case WM_RBUTTONUP:
        // The click arrives in device pixels of the widget, while Qt places the popup in logical
        // screen coordinates, hence the two conversions.
        if (CMenu* menu = GetSystemMenu(FALSE); menu != nullptr && menu->GetImpl().menu != nullptr && widget != nullptr)
            menu->GetImpl().menu->popup(widget->mapToGlobal(
                LogicalPointOf(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), widget)).toPoint());
        return 0;
    default:
        return 0;
    }
}

BOOL CWnd::IsIconic() const
{
    return m_pState->widget != nullptr && m_pState->widget->isMinimized() ? TRUE : FALSE;
}

// Gives a control's content or label, and the title for other widgets. The control types must be
// tried first, because the title call would work on them too but not return what they show.
std::string CWnd::GetWindowText() const
{
    QWidget* widget = m_pState->widget;
    if (widget == nullptr)
        return "";
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentText().toStdString();
    return widget->windowTitle().toStdString();
}

void CWnd::EnableWindow(BOOL enable)
{
    if (QWidget* widget = m_pState->widget)
        widget->setEnabled(enable != FALSE);
}

void CWnd::SetWindowText(const char* text)
{
    QWidget* widget = m_pState->widget;
    if (widget == nullptr)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(FromUtf8(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(FromUtf8(text));
    else
        widget->setWindowTitle(FromUtf8(text));
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    // The redraw flag travels in the low word, where the WM_SETFONT case looks for it.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), MAKELPARAM(redraw ? 1 : 0, 0));
}

// The state keeps ownership of the menu; the result is null for a window that has none.
CMenu* CWnd::GetSystemMenu(BOOL /*revert*/)
{
    return m_pState->systemMenu.get();
}

void CWnd::MoveWindow(const CRect* rect)
{
    // The rectangle comes in device pixels and setGeometry wants logical ones.
    if (m_pState->widget != nullptr && rect != nullptr)
        m_pState->widget->setGeometry(ToLogicalRect(ToQRect(*rect), m_pState->widget));
}

void CWnd::SetAccessibleName(const char* name)
{
    // Setting a name notifies assistive software, so an unchanged one is not set again.
    if (QWidget* widget = m_pState->widget; widget != nullptr && widget->accessibleName() != FromUtf8(name))
        widget->setAccessibleName(FromUtf8(name));
}

void CWnd::SetAccessibleDescription(const char* description)
{
    if (QWidget* widget = m_pState->widget; widget != nullptr && widget->accessibleDescription() != FromUtf8(description))
        widget->setAccessibleDescription(FromUtf8(description));
}

void CWnd::SetAccessibleFocusItem(const char* text, const char* description)
{
    if (auto* area = dynamic_cast<CFocusAreaWidget*>(m_pState->widget.data()))
        area->SetFocusItem(FromUtf8(text), FromUtf8(description));
}

// Wraps a control in a CWnd on first request and returns the same object from then on. The
// dialog's state owns the wrapper, so callers must not delete it or keep it beyond the dialog.
CWnd* CWnd::GetDlgItem(int id) const
{
    QWidget* control = m_pState->Control(id);
    if (control == nullptr)
        return nullptr;
    std::unique_ptr<CWnd>& wrapper = m_pState->itemWrappers[id];
    if (wrapper == nullptr) {
        wrapper = std::make_unique<CWnd>();
        wrapper->GetState().widget = control;
    }
    return wrapper.get();
}

// Reads a whole decimal int with optional blanks around it and one sign: " -12 " gives -12, while
// "1 2" and "12a" fail. Failure returns 0, so only ok tells it from a real zero.
int AfxParseInt(const std::string& text, bool* ok)
{
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == '-' || text[begin] == '+'))
        negative = text[begin++] == '-';
    long long value = 0;
    // Nothing left after blanks and sign, as in "" or "-", is a failure.
    bool digits = begin < end;
    for (size_t k = begin; k < end && digits; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(text[k])))
            digits = false;
        else if ((value = value * 10 + (text[k] - '0')) > 1LL + INT_MAX)
            digits = false;
    }
    if (negative)
        value = -value;
    const bool good = digits && value >= INT_MIN && value <= INT_MAX;
    if (ok != nullptr)
        *ok = good;
    return good ? static_cast<int>(value) : 0;
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    bool ok = false;
    const int value = AfxParseInt(GetDlgItemText(id), &ok);
    const bool good = ok && (isSigned || value >= 0);
    if (translated != nullptr)
        *translated = good ? TRUE : FALSE;
    // A signed -5 comes back as 4294967291, and the caller casts it to int to get -5 again.
    return good ? static_cast<UINT>(value) : 0;
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    // The same bits read two ways: 4294967295 is written as "-1" when signed.
    const std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    SetDlgItemText(id, text.c_str());
}

std::string CWnd::GetDlgItemText(int id) const
{
    const CWnd* item = GetDlgItem(id);
    return item != nullptr ? item->GetWindowText() : "";
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (auto* box = qobject_cast<QAbstractButton*>(m_pState->Control(id)))
        box->setChecked(check != BST_UNCHECKED);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    auto* box = qobject_cast<QAbstractButton*>(m_pState->Control(id));
    // A missing control, or one that is not a button, counts as unchecked.
    return box != nullptr && box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

int GetSystemMetrics(int index)
{
    // Only the icon size is answered; other indexes give 0.
    return (index == SM_CXICON || index == SM_CYICON) ? 32 : 0;
}
