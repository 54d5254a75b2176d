/*
 * Plays a user's input into Qt and reads back what the windows show, for callers who name windows
 * by CWnd and controls by id. A call that takes a window first finds the widget behind it through
 * TestAccess; where there is none, input is dropped and queries give an empty, zero or false
 * answer. The focus, activation, move and resize calls run the event loop before they return, so
 * their effects can be checked at once. Pictures end in ToBitmap, accessibility queries in
 * Describe.
 */
#include "platform/automation/Automation.h"

#include "platform/Bitmap.h"
#include "platform/Resources.h"
#include "platform/qt/DevicePixels.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/TestAccess.h"
#include "platform/qt/QtConvert.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <utility>


namespace {

QWidget* WidgetOf(CWnd* window)
{
    return TestAccess::WidgetOf(window);
}

QWidget* ControlOf(CWnd* dialog, int id)
{
    return TestAccess::ControlOf(dialog, id);
}

// Where a control lies in its window's client area, whatever holds it there, in the
// window's device pixels.
CRect ClientRectOf(const QWidget* control)
{
    // A missing control gives an empty rectangle here, so callers can hand on whatever the lookup
    // found without a check of their own.
    if (control == nullptr)
        return CRect();
    // mapTo adds up the offsets of all the holders between control and window, such as a group
    // box; the sum becomes device pixels once, at the end.
    const QRect logical(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    return FromQRect(ToDeviceRect(logical, control));
}

// Where a window's keys go: its open pop-up (a dropped list, a menu) if any, as on a
// desktop, else its focused control, else the window itself.
QWidget* KeyboardHolder(QWidget* top)
{
    // The pop-up is the application's, not looked up under `top`: while one is open it takes the
    // keys whichever window was named.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    return top->focusWidget() != nullptr ? top->focusWidget() : top;
}

// A person reaches another control only once an open pop-up is closed: the click or key
// that leaves it closes it.
void ClosePopups()
{
    // Pop-ups stack, a submenu over its menu, and Qt reports only the topmost, so this goes on
    // until none is left.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

void AfxSimulateMouse(CWnd* window, UINT message, CPoint point)
{
    QWidget* top = WidgetOf(window);
    if (top == nullptr)
        return;
    // The middle of the device pixel, as a pointer on it reaches Qt.
    const QPointF at = LogicalPointOf(QPoint(point.x, point.y), top);
    // childAt finds the innermost child; a point on no child belongs to the window itself.
    QWidget* target = top->childAt(at.toPoint());
    if (target == nullptr)
        target = top;
    // These defaults describe a plain move, which is what WM_MOUSEMOVE and any message not listed
    // below become.
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons held = Qt::NoButton;
    switch (message) {
    // As Qt reports it, the held buttons include the one just pressed but no longer the one just
    // released.
    case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::LeftButton, held = Qt::LeftButton; break;
    case WM_LBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::LeftButton; break;
    case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::RightButton, held = Qt::RightButton; break;
    case WM_RBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::RightButton; break;
    default: break;
    }
    // A press on the window closes an open pop-up first, as on a desktop.
    if (type == QEvent::MouseButtonPress)
        ClosePopups();
    // The receiver reads the point in its own coordinates, so the window's point is mapped to it;
    // the global position comes from the same point, which keeps the two in step.
    const QPointF local = target->mapFrom(top, at);
    QMouseEvent event(type, local, top->mapToGlobal(at), button, held, Qt::NoModifier);
    // As from the window system: only then does a press give its control the keyboard.
    // (sendEvent would clear the mark; Qt's own test tools hand such events over this way.)
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

void AfxSimulateKey(CWnd* window, int key, int chord)
{
    QWidget* top = WidgetOf(window);
    if (top == nullptr)
        return;
    QWidget* target = KeyboardHolder(top);
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const std::pair<int, Qt::KeyboardModifier> held[] = {{kChordAlt, Qt::AltModifier}, {kChordShift, Qt::ShiftModifier},
                                                         {kChordCtrl, Qt::ControlModifier}, {kChordMeta, Qt::MetaModifier}};
    // The chord is a set of bits: kChordShift with kChordCtrl is 6, which matches 2 and 4 and so
    // holds Shift and Ctrl, but neither Alt (1) nor Meta (8).
    for (const auto& [flag, modifier] : held)
        if (chord & flag)
            modifiers |= modifier;
    // QTest delivers the key as the keyboard would: window shortcuts first, then the focus.
    // The arrow keys' codes are those of printable characters too ("%&'("): keys win.
    const bool arrow = key >= VK_LEFT && key <= VK_DOWN;
    // Codes 0x21 to 0x7E are sent as characters, so 0x41 types "A". The arrows, the space (0x20)
    // and everything outside that range go through ToQtKey as keys.
    if (key >= 0x21 && key < 0x7F && !arrow)
        QTest::keyClick(target, static_cast<char>(key), modifiers);
    else
        QTest::keyClick(target, ToQtKey(key), modifiers);
}

void AfxSetFocus(CWnd* dialog, int controlId)
{
    ClosePopups();
    if (QWidget* control = ControlOf(dialog, controlId)) {
        // A user tabs in the active window; the window system activates it first.
        control->window()->activateWindow();
        // The reason matters: a line edit selects all its text when focus comes by Tab, which a
        // plain setFocus would not do.
        control->setFocus(Qt::TabFocusReason);
    }
    AfxProcessEvents();
}

void AfxActivateWindow(CWnd* window)
{
    if (QWidget* top = WidgetOf(window))
        top->activateWindow();
    AfxProcessEvents();
}

void AfxSimulateTyping(CWnd* dialog, int controlId, const std::string& text)
{
    QWidget* control = ControlOf(dialog, controlId);
    if (control == nullptr)
        return;
    ClosePopups();
    control->setFocus(Qt::TabFocusReason);
    // Only a line edit is selected explicitly; another kind of control gets the keys as it stands.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    // With no character to replace the selection, a Backspace deletes it, so empty text clears a
    // line edit.
    if (text.empty()) {
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(control, &erase);
    }
    // One press for each UTF-16 unit, with no release and key code 0: a control sees only the
    // text. An "é", two bytes in UTF-8, is one press. The events go straight to the control, and
    // posted work they cause waits for the next AfxProcessEvents.
    for (const QChar character : QString::fromUtf8(text.c_str())) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(control, &press);
    }
}

void AfxSimulateResize(CWnd* window, int width, int height)
{
    // The size reaches Qt unconverted, in its logical units, unlike the device pixels
    // AfxSimulateMouse takes.
    if (QWidget* top = WidgetOf(window))
        top->resize(width, height);
    AfxProcessEvents();
}

void AfxSimulateMove(CWnd* window, int x, int y)
{
    // For a top-level window Qt places the corner of the frame, so AfxGetClientScreenRect may
    // report a point further in.
    if (QWidget* top = WidgetOf(window))
        top->move(x, y);
    AfxProcessEvents();
}

void AfxProcessEvents()
{
    // Handles what is pending and returns; it does not wait for timers that are due later.
    QApplication::processEvents();
}

namespace {

bool ToBitmap(const QPixmap& pixmap, CBitmap& picture)
{
    const QImage image = pixmap.toImage().convertToFormat(kScreenFormat);
    // The order of the tests matters: a failed grab leaves a null image, which stops before
    // `picture` is touched, and bits are set only in a bitmap that was created.
    return !image.isNull() && picture.CreateCompatibleBitmap(nullptr, image.width(), image.height()) &&
           picture.SetBitmapBits(static_cast<DWORD>(image.sizeInBytes()), image.constBits());
}

} // namespace

bool AfxGrabWindow(CWnd* window, CBitmap& picture)
{
    QWidget* top = WidgetOf(window);
    if (top == nullptr || top->width() < 1 || top->height() < 1)
        return false;
    return ToBitmap(top->grab(), picture);
}

bool AfxGrabScreen(CWnd* window, CBitmap& picture)
{
    QWidget* top = WidgetOf(window);
    // A window that has never been created natively has no handle, and so no screen to read from.
    if (top == nullptr || top->width() < 1 || top->height() < 1 || top->windowHandle() == nullptr)
        return false;
    // Pending paints run first, or the picture would show the state before them.
    QApplication::processEvents();
    // With no display the screen is the window's backing store, which Qt's grab of it
    // cuts to the logical size at other scales than 1: it is read whole.
    QPaintDevice* store = top->backingStore() != nullptr ? top->backingStore()->paintDevice() : nullptr;
    // The device type is tested because the cast to QImage below is valid only for an image store.
    if (QGuiApplication::platformName() == "offscreen" && store != nullptr && store->devType() == QInternal::Image) {
        const QRect client = ToDeviceRect(top->rect(), top);
        return ToBitmap(QPixmap::fromImage(static_cast<QImage*>(store)->copy(client)), picture);
    }
    QScreen* screen = top->windowHandle()->screen();
    return screen != nullptr && ToBitmap(screen->grabWindow(top->winId(), 0, 0, top->width(), top->height()), picture);
}

void AfxRunWhenModal(std::function<void(CWnd* dialog)> action)
{
    // Remembers the dialog already running, so that only another one, such as a dialog opened over
    // it, sets off the action. A QPointer turns null if that dialog is destroyed, so a new one at
    // the same address is not taken for it.
    QPointer<CDialogWidget> before = CDialogWidget::Running();
    // The application owns the timer, which therefore outlives this call.
    auto* timer = new QTimer(QApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, before, action] {
        CDialogWidget* modal = CDialogWidget::Running();
        // A dialog can be running before it is shown; the action waits until it is visible.
        if (modal == nullptr || modal == before || !modal->isVisible())
            return;
        // Stopped before the action runs: the action may run an event loop of its own, in which
        // the timer would fire again and repeat it. deleteLater, because the timer is still
        // delivering its signal.
        timer->stop();
        timer->deleteLater();
        action(modal->Owner());
    });
    // Looks every 5 ms for as long as it takes; there is no time limit.
    timer->start(5);
}

CRect AfxGetControlRect(CWnd* dialog, int id)
{
    return ClientRectOf(ControlOf(dialog, id));
}

CRect AfxGetItemRect(CWnd* dialog, int index)
{
    if (dialog == nullptr || index < 0 || index >= static_cast<int>(TestAccess::ItemsOf(*dialog).size()))
        return CRect();
    // An item whose widget is gone is a null pointer here and gives an empty rectangle.
    return ClientRectOf(TestAccess::ItemsOf(*dialog)[static_cast<size_t>(index)]);
}

CRect AfxGetClientScreenRect(CWnd* window)
{
    QWidget* top = WidgetOf(window);
    return top != nullptr ? FromQRect(QRect(top->mapToGlobal(QPoint(0, 0)), top->size())) : CRect();
}

bool AfxIsOwnedBy(CWnd* window, CWnd* owner)
{
    QWidget* top = WidgetOf(window);
    // The parent is tested for null first, or a window without a parent would count as owned by a
    // null owner.
    return top != nullptr && top->parentWidget() != nullptr && top->parentWidget() == WidgetOf(owner);
}

int AfxGetFontPixelSize(CWnd* dialog, int id)
{
    QWidget* control = ControlOf(dialog, id);
    // Qt answers -1 for a font whose size was set in points.
    return control != nullptr ? control->font().pixelSize() : 0;
}

int AfxGetFocusId(CWnd* dialog)
{
    QWidget* top = WidgetOf(dialog);
    if (top == nullptr)
        return 0;
    // Only the control itself counts: focus on a widget inside a control matches no entry and
    // gives 0. The window's focus widget is remembered even while the window is not active.
    for (const auto& [id, control] : TestAccess::ControlsOf(*dialog))
        if (control != nullptr && control == top->focusWidget())
            return id;
    return 0;
}

bool AfxIsWindowVisible(CWnd* window)
{
    QWidget* top = WidgetOf(window);
    return top != nullptr && top->isVisible();
}

bool AfxIsPopupOpen()
{
    return QApplication::activePopupWidget() != nullptr;
}

bool AfxIsMenuOpen(CWnd* window)
{
    QWidget* top = WidgetOf(window);
    if (top == nullptr)
        return false;
    // The search goes through all descendants, so a menu held by a control of the window counts
    // too.
    for (const QMenu* menu : top->findChildren<QMenu*>())
        if (menu->isVisible())
            return true;
    return false;
}

// A menu is a window of its own with its geometry in global coordinates, hence the mapping back
// into `window`. With several open, the first one found is reported.
CRect AfxGetOpenMenuRect(CWnd* window)
{
    QWidget* top = WidgetOf(window);
    if (top != nullptr)
        for (const QMenu* menu : top->findChildren<QMenu*>())
            if (menu->isVisible())
                return FromQRect(ToDeviceRect(QRect(top->mapFromGlobal(menu->geometry().topLeft()), menu->size()), top));
    return CRect();
}

void AfxCloseMenus(CWnd* window)
{
    // Hides menus only; an open dropped list stays.
    if (QWidget* top = WidgetOf(window))
        for (QMenu* menu : top->findChildren<QMenu*>())
            menu->hide();
}

namespace {

// Copies an object and, by recursion, everything below it, so the result stays usable after the Qt
// objects change or go.
AccessibleObject Describe(QAccessibleInterface* object)
{
    AccessibleObject seen;
    // A null or invalid object yields the struct's defaults: no role or name, not showing, yet
    // enabled.
    if (object == nullptr || !object->isValid())
        return seen;
    seen.role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(object->role());
    seen.name = object->text(QAccessible::Name).toStdString();
    seen.description = object->text(QAccessible::Description).toStdString();
    const QAccessible::State state = object->state();
    seen.focusable = state.focusable;
    seen.enabled = !state.disabled;
    seen.focused = state.focused;
    seen.showing = !state.invisible;
    seen.editable = state.editable;
    seen.readOnly = state.readOnly;
    std::vector<std::string> offered;
    if (object->textInterface() != nullptr)
        offered.push_back("text");
    if (object->editableTextInterface() != nullptr)
        offered.push_back("editable text");
    if (object->valueInterface() != nullptr)
        offered.push_back("value");
    // An action interface without any action names offers nothing and is left out.
    if (QAccessibleActionInterface* actions = object->actionInterface(); actions != nullptr && !actions->actionNames().isEmpty())
        offered.push_back("action " + actions->actionNames().join(QStringLiteral(" ")).toStdString());
    // The comma goes before each entry but the first: "text" and "value" become "text, value".
    for (const std::string& one : offered)
        seen.interfaces += (seen.interfaces.empty() ? "" : ", ") + one;
    const auto labels = object->relations(QAccessible::Label);
    if (!labels.isEmpty())
        seen.labelledBy = labels.front().first->text(QAccessible::Name).toStdString();
    // This is the parent the object itself names, not the one the walk came from, so a caller can
    // compare the two.
    if (QAccessibleInterface* parent = object->parent())
        seen.parentName = parent->text(QAccessible::Name).toStdString();
    // A null child still adds a default entry, so the list is as long as the object's child count.
    for (int k = 0; k < object->childCount(); ++k)
        seen.children.push_back(Describe(object->child(k)));
    return seen;
}

} // namespace

std::vector<AccessibleObject> AfxAccessibleChildren(CWnd* window)
{
    return Describe(QAccessible::queryAccessibleInterface(WidgetOf(window))).children;
}

AccessibleObject AfxAccessibleFocus(CWnd* window)
{
    QWidget* top = WidgetOf(window);
    QAccessibleInterface* focused = top != nullptr ? QAccessible::queryAccessibleInterface(KeyboardHolder(top)) : nullptr;
    // Goes one step further in where the focused object names a focused part, such as the item of
    // a focus area.
    if (focused != nullptr && focused->focusChild() != nullptr)
        focused = focused->focusChild();
    return Describe(focused);
}

void AfxEditThroughAccessibility(CWnd* dialog, int controlId, const std::string& text)
{
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(ControlOf(dialog, controlId));
    if (object == nullptr)
        return;
    const QString written = FromUtf8(text.c_str());
    if (QAccessibleEditableTextInterface* editable = object->editableTextInterface()) {
        // Without a text interface the length is unknown and taken as 0, so the text is inserted
        // at the start instead of replacing what is there.
        const int length = object->textInterface() != nullptr ? object->textInterface()->characterCount() : 0;
        editable->replaceText(0, length, written);
    }
    if (QAccessibleValueInterface* value = object->valueInterface())
        value->setCurrentValue(written);
    object->setText(QAccessible::Value, written);
    AfxProcessEvents();
}

void AfxSetLineDrawing(LineDrawing way)
{
    // HeldBack is what remains, so a value added to LineDrawing would draw that way until it is
    // listed here.
    TestAccess::SetLineWay(way == LineDrawing::Stroker ? LineWay::Stroker : way == LineDrawing::AtOnce ? LineWay::AtOnce : LineWay::HeldBack);
}

CRect AfxGetTemplateItemRect(int templateId, int index)
{
    const DLGTEMPLATE* dialog = AfxFindDialogTemplate(templateId);
    if (dialog == nullptr || index < 0 || index >= dialog->itemCount)
        return CRect();
    const DLGITEMTEMPLATE& item = dialog->items[index];
    // The size is converted by itself and added to the converted corner, so rounding cannot make
    // equal widths differ with their position.
    const int left = DialogUnitsToPixelsX(item.x), top = DialogUnitsToPixelsY(item.y);
    return CRect(left, top, left + DialogUnitsToPixelsX(item.cx), top + DialogUnitsToPixelsY(item.cy));
}
