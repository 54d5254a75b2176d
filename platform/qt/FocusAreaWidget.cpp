#include "platform/qt/FocusAreaWidget.h"

#include "platform/qt/QtConvert.h"

#include <QAccessible>
#include <QKeyEvent>

CFocusAreaWidget::CFocusAreaWidget(CWnd* dialog, int id, QWidget* parent) : QWidget(parent), m_pDialog(dialog), m_nId(id)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

CFocusAreaWidget::~CFocusAreaWidget() = default;

void CFocusAreaWidget::SetFocusItem(const QString& text)
{
    if (text == m_focusItem)
        return;
    m_focusItem = text;
    AnnounceItem(QAccessible::NameChanged);
}

void CFocusAreaWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ? 0 : FromQtKey(event->key());
    if (key == 0) {
        event->ignore(); // Escape, Tab and the rest are the dialog's
        return;
    }
    Notify(NM_KEYDOWN, static_cast<UINT>(key));
}

void CFocusAreaWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Notify(NM_SETFOCUS);
    // The area itself was announced as focused; what a listener wants is its item.
    AnnounceItem(QAccessible::Focus);
}

void CFocusAreaWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Notify(NM_KILLFOCUS);
}

void CFocusAreaWidget::Notify(int code, UINT key)
{
    NMKEY notification{{m_nId, code}, key, 0};
    m_pDialog->SendMessage(WM_NOTIFY, static_cast<WPARAM>(m_nId), reinterpret_cast<LPARAM>(&notification.hdr));
}

void CFocusAreaWidget::AnnounceItem(int accessibleEvent)
{
    if (!QAccessible::isActive() || (accessibleEvent == QAccessible::Focus && !hasFocus()))
        return;
    QAccessibleEvent event(this, static_cast<QAccessible::Event>(accessibleEvent));
    event.setChild(0);
    QAccessible::updateAccessibility(&event);
}
