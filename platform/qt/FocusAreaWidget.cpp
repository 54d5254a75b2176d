/*
 * Keeps the focus item's two texts and raises accessibility events that name child 0, the item,
 * instead of the widget itself.
 */
#include "platform/qt/FocusAreaWidget.h"

#include "platform/qt/Accessibility.h"

#include <QAccessible>
#include <QPointer>

CFocusAreaWidget::CFocusAreaWidget(int id, QWidget* parent) : QWidget(parent), m_nId(id)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CFocusAreaWidget::SetFocusItem(const QString& text, const QString& description)
{
    m_focusItem = text;
    m_focusItemDescription = description;
    RenewFocusItem(this);
    // While the area has the focus, new text goes out as a focus event; otherwise only as a
    // changed name.
    Announce(hasFocus() ? QAccessible::Focus : QAccessible::NameChanged);
}

void CFocusAreaWidget::AnnounceFocusedItem()
{
    // Qt tells of the area's own focus once the focus change is done; the item follows it.
    QMetaObject::invokeMethod(this, [area = QPointer<CFocusAreaWidget>(this)] {
        // By the time the queued call runs, the focus may have moved on, and then nothing is
        // announced.
        if (area != nullptr && area->hasFocus())
            area->Announce(QAccessible::Focus);
    }, Qt::QueuedConnection);
}

void CFocusAreaWidget::Announce(int accessibleEvent)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, static_cast<QAccessible::Event>(accessibleEvent));
    event.setChild(0);
    QAccessible::updateAccessibility(&event);
}
