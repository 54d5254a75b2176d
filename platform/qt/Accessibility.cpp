#include "platform/qt/Accessibility.h"

#include "platform/Dialog.h"

#include "platform/qt/AccessibleTree.h"
#include "platform/qt/ControlAccessible.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/FocusAreaWidget.h"
#include "platform/qt/WndState.h"
#include "platform/qt/QtConvert.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace {

// Something a window says through an object of its own: an item with a fixed name and
// description, held by the window, with no children. What it says next is a new item.
class CSpokenItemAccessible : public QAccessibleInterface {
public:
    CSpokenItemAccessible(QWidget* holder, const QString& name, const QString& description)
        : m_holder(holder), m_name(name), m_description(description)
    {
    }

    bool isValid() const override { return m_holder != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_holder != nullptr ? m_holder->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_holder.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? m_name : kind == QAccessible::Description ? m_description : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

protected:
    QWidget* Holder() const { return m_holder.data(); }

private:
    QPointer<QWidget> m_holder;
    QString m_name;
    QString m_description;
};

// What a dialog last said of an action: a notification, which a screen reader speaks when
// it shows, leaving its focus on the control under the keyboard. A point at the dialog's
// corner, so it stands in front of no control; never focusable.
class CNotificationAccessible : public CSpokenItemAccessible {
public:
    CNotificationAccessible(QWidget* dialog, const QString& text) : CSpokenItemAccessible(dialog, text, QString()) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QRect rect() const override
    {
        return Holder() != nullptr ? QRect(Holder()->mapToGlobal(QPoint(0, 0)), QSize(1, 1)) : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = Holder() == nullptr || !Holder()->isVisible();
        return state;
    }
};

// A dialog's controls in the order a reader meets them, then what it last announced.
class CDialogAccessible : public QAccessibleWidget {
public:
    explicit CDialogAccessible(CDialogWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}
    ~CDialogAccessible() override
    {
        if (m_announcementId != 0)
            QAccessible::deleteAccessibleInterface(m_announcementId);
    }

    int childCount() const override { return static_cast<int>(Controls().size()) + (m_announcementId != 0 ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QWidget*> controls = Controls();
        if (index == static_cast<int>(controls.size()) && m_announcementId != 0)
            return QAccessible::accessibleInterface(m_announcementId);
        return ControlChild(controls, index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QWidget*> controls = Controls();
        if (child != nullptr && m_announcementId != 0 && child == QAccessible::accessibleInterface(m_announcementId))
            return static_cast<int>(controls.size());
        return ControlIndex(controls, child);
    }
    // A new notification each time, told as showing: a screen reader speaks a notification
    // as it shows, not a change of one already there.
    void Announce(const QString& text)
    {
        const QAccessible::Id previous = m_announcementId;
        m_announcementId = QAccessible::registerAccessibleInterface(new CNotificationAccessible(widget(), text));
        if (QAccessible::isActive()) {
            QAccessibleEvent event(QAccessible::accessibleInterface(m_announcementId), QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }
        // The one before stays until now, so the reader finds the dialog unchanged around it.
        if (previous != 0)
            QAccessible::deleteAccessibleInterface(previous);
    }

private:
    QAccessible::Id m_announcementId = 0;

    std::vector<QWidget*> Controls() const { return DialogControls(widget()); }
};

// The one item of a focus area: what it has selected, over the whole area, focused while
// the area has the focus.
class CFocusItemAccessible : public CSpokenItemAccessible {
public:
    explicit CFocusItemAccessible(CFocusAreaWidget* area)
        : CSpokenItemAccessible(area, area->FocusItem(), area->FocusItemDescription())
    {
    }

    QRect rect() const override
    {
        return Holder() != nullptr ? QRect(Holder()->mapToGlobal(QPoint(0, 0)), Holder()->size()) : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = Holder() != nullptr && Holder()->hasFocus();
        state.invisible = Holder() == nullptr || !Holder()->isVisible();
        return state;
    }
};

// A focus area with its item. A screen reader speaks an object that takes the focus, but
// not every change of the one it is on: so each new text of the item is told as a move of
// the focus between two item objects taken in turn, the one left behind still alive, so
// the reader finds the area and the dialog unchanged around it and speaks the item alone.
class CFocusAreaAccessible : public QAccessibleWidget {
public:
    explicit CFocusAreaAccessible(CFocusAreaWidget* area) : QAccessibleWidget(area, QAccessible::Canvas) {}
    ~CFocusAreaAccessible() override
    {
        for (const QAccessible::Id id : m_itemIds)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index != 0)
            return nullptr;
        QAccessible::Id& id = m_itemIds[m_nCurrent];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new CFocusItemAccessible(static_cast<CFocusAreaWidget*>(widget())));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child == this->child(0) ? 0 : -1;
    }
    QAccessibleInterface* focusChild() const override { return widget()->hasFocus() ? child(0) : nullptr; }
    // The item's next text belongs to the other object.
    void RenewItem()
    {
        m_nCurrent = 1 - m_nCurrent;
        QAccessible::Id& id = m_itemIds[m_nCurrent];
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
        id = 0;
    }

private:
    mutable QAccessible::Id m_itemIds[2] = {0, 0};
    int m_nCurrent = 0;
};

QAccessibleInterface* Describe(const QString& /*className*/, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    if (auto* dialog = dynamic_cast<CDialogWidget*>(object))
        return new CDialogAccessible(dialog);
    if (auto* area = dynamic_cast<CFocusAreaWidget*>(object))
        return new CFocusAreaAccessible(area);
    return DescribeControl(object);
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(&Describe);
}

void AfxAnnounce(CWnd* dialog, const char* text)
{
    QWidget* window = dialog != nullptr ? dialog->GetState().widget.data() : nullptr;
    if (auto* described = dynamic_cast<CDialogAccessible*>(QAccessible::queryAccessibleInterface(window)))
        described->Announce(FromUtf8(text));
}

void RenewFocusItem(QWidget* area)
{
    if (area == nullptr)
        return;
    if (auto* described = dynamic_cast<CFocusAreaAccessible*>(QAccessible::queryAccessibleInterface(area)))
        described->RenewItem();
}

void DescribeAnew(QWidget* widget)
{
    if (widget == nullptr || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
