#include "platform/qt/DialogWidget.h"

#include "platform/qt/DevicePixels.h"
#include "platform/qt/FocusAreaWidget.h"
#include "platform/qt/WndState.h"
#include "platform/qt/QtConvert.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QShortcut>
#include <QTimer>

#include <cmath>
#include <vector>

CDialogWidget::CDialogWidget(CWnd* owner, QWidget* parent) : QDialog(parent), m_pOwner(owner)
{
    setMouseTracking(true); // hovering needs moves without a button held
    // The system menu's key and the help key work whichever control has the focus.
    auto* keyMenu = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(keyMenu, &QShortcut::activated, this, [this] { m_pOwner->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' '); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { m_pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0); });
}

bool CDialogWidget::event(QEvent* event)
{
    // A window moved to a screen of another scale is laid out anew, as a resize does.
    if (event->type() == QEvent::ScreenChangeInternal)
        ReportSize();
    return QDialog::event(event);
}

void CDialogWidget::paintEvent(QPaintEvent* event)
{
    // The scale can change with no event of its own (the desktop's setting): the program
    // lays out for the scale it paints at.
    const double scale = DeviceScaleOf(this);
    if (scale != m_dLastScale)
        ReportSize();
    QPainter painter(this);
    // The program paints in device pixels: the painter's scale is undone.
    if (scale != 1.0)
        painter.setWorldTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale));
    CWnd::State& state = m_pOwner->GetState();
    state.paintPainter = &painter;
    state.paintRegion = DeviceCover(event->region(), this);
    m_pOwner->SendMessage(WM_PAINT);
    state.paintPainter = nullptr;
    state.paintRegion = QRegion();
}

void CDialogWidget::SendMouse(UINT message, QMouseEvent* event)
{
    const QPoint device = PointerDevicePixel(this, event->position());
    m_pOwner->SendMessage(message, ToKeyState(event->buttons(), event->modifiers()), MAKELPARAM(device.x(), device.y()));
}

void CDialogWidget::mouseMoveEvent(QMouseEvent* event)
{
    SendMouse(WM_MOUSEMOVE, event);
}

void CDialogWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONDOWN, event);
    else if (event->button() == Qt::RightButton)
        SendMouse(WM_RBUTTONDOWN, event);
}

void CDialogWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONUP, event);
    else if (event->button() == Qt::RightButton)
        SendMouse(WM_RBUTTONUP, event);
}

bool CDialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* area = dynamic_cast<CFocusAreaWidget*>(watched);
    if (area == nullptr)
        return QDialog::eventFilter(watched, event);
    NMKEY notification{{area->Id(), 0}, 0, 0};
    switch (event->type()) {
    case QEvent::FocusIn:
        notification.hdr.code = NM_SETFOCUS;
        break;
    case QEvent::FocusOut:
        notification.hdr.code = NM_KILLFOCUS;
        break;
    case QEvent::KeyPress: {
        // The arrows, Space, Enter and the letters are the area's; Escape, Tab and the rest
        // go on to the dialog, as do keys held with Ctrl, Alt or Meta.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const int virtualKey = FromQtKey(key->key());
        const bool areas = virtualKey == VK_LEFT || virtualKey == VK_UP || virtualKey == VK_RIGHT ||
                           virtualKey == VK_DOWN || virtualKey == VK_SPACE || virtualKey == VK_RETURN ||
                           (virtualKey >= 'A' && virtualKey <= 'Z');
        if (chord || !areas)
            return false;
        notification.nVKey = static_cast<UINT>(virtualKey);
        notification.hdr.code = NM_KEYDOWN;
        break;
    }
    default:
        return false;
    }
    m_pOwner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(area->Id()), reinterpret_cast<LPARAM>(&notification.hdr));
    if (event->type() == QEvent::FocusIn)
        area->AnnounceFocusedItem();
    return event->type() == QEvent::KeyPress;
}

void CDialogWidget::ReportSize()
{
    const double scale = DeviceScaleOf(this);
    if (scale != m_dLastScale) {
        const bool first = m_dLastScale == 0.0;
        m_dLastScale = scale;
        if (!first)
            m_pOwner->SendMessage(WM_DPICHANGED, 0, 0);
    }
    const bool minimized = isMinimized();
    const QSize device = ToDeviceRect(rect(), this).size();
    if (device == m_lastSize && minimized == m_bLastMinimized)
        return;
    m_lastSize = device;
    m_bLastMinimized = minimized;
    const UINT type = minimized ? SIZE_MINIMIZED : isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    const QSize client = minimized ? QSize(0, 0) : device;
    m_pOwner->SendMessage(WM_SIZE, type, MAKELPARAM(client.width(), client.height()));
}

namespace {

std::vector<CDialogWidget*> g_running; // dialogs whose loops run, innermost last

} // namespace

int CDialogWidget::RunModal()
{
    g_running.push_back(this);
    int result = 0;
    if (parentWidget() != nullptr) {
        setWindowModality(Qt::WindowModal);
        result = exec();
    } else {
        QEventLoop loop;
        connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
        show();
        loop.exec(QEventLoop::DialogExec);
        result = this->result();
    }
    g_running.pop_back();
    return result;
}

CDialogWidget* CDialogWidget::Running()
{
    return g_running.empty() ? nullptr : g_running.back();
}

void CDialogWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ReportSize();
}

void CDialogWidget::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        ReportSize();
    else if (event->type() == QEvent::ActivationChange && isActiveWindow())
        HandActivationToModal();
}

void CDialogWidget::HandActivationToModal()
{
    // Qt keeps the owner's input blocked, but window managers still give it the keyboard
    // when it is clicked or picked from the task bar: the dialog takes it back at once.
    for (auto running = g_running.rbegin(); running != g_running.rend(); ++running) {
        CDialogWidget* dialog = *running;
        if (dialog == this || !dialog->isVisible())
            continue;
        for (QWidget* owner = dialog->parentWidget(); owner != nullptr; owner = owner->parentWidget()) {
            if (owner == this) {
                QMetaObject::invokeMethod(dialog, [dialog] {
                    dialog->raise();
                    dialog->activateWindow();
                }, Qt::QueuedConnection);
                return;
            }
        }
    }
}

void CDialogWidget::closeEvent(QCloseEvent* event)
{
    // The close box is a system command; whether the window goes is the program's answer.
    event->ignore();
    m_pOwner->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CDialogWidget::accept()
{
    m_pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void CDialogWidget::reject()
{
    m_pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void SendCommandOnClick(QAbstractButton* button, CWnd* window, int id)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [window, id] { window->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); });
}

void SendSysCommandOnTrigger(QAction* action, CWnd* window, UINT command)
{
    QObject::connect(action, &QAction::triggered, action, [window, command] {
        if (window != nullptr)
            window->SendMessage(WM_SYSCOMMAND, command, 0);
    });
}

void SendCommandOnChoice(QComboBox* list, CWnd* window, int id)
{
    QObject::connect(list, &QComboBox::activated, list,
                     [window, id] { window->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0); });
}

void SendTimerOnTimeout(QTimer* timer, CWnd* window, UINT_PTR id)
{
    QObject::connect(timer, &QTimer::timeout, timer, [window, id] { window->SendMessage(WM_TIMER, id, 0); });
}
