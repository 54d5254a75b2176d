#include "platform/qt/Accessibility.h"

#include "platform/ReadingOrder.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/FocusAreaWidget.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/WndState.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

// A dialog's controls in the order a reader meets them.
class CDialogAccessible : public QAccessibleWidget {
public:
    explicit CDialogAccessible(CDialogWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Controls().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QWidget*> controls = Controls();
        return index >= 0 && index < static_cast<int>(controls.size())
                   ? QAccessible::queryAccessibleInterface(controls[static_cast<size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QWidget*> controls = Controls();
        const auto found = std::find(controls.begin(), controls.end(), child != nullptr ? child->object() : nullptr);
        return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
    }

private:
    std::vector<QWidget*> Controls() const
    {
        std::vector<QWidget*> widgets;
        std::vector<ReadingItem> items;
        for (const QPointer<QWidget>& control : static_cast<CDialogWidget*>(widget())->Owner()->GetState().items) {
            if (control == nullptr)
                continue;
            widgets.push_back(control);
            items.push_back({FromQRect(control->geometry()), (control->focusPolicy() & Qt::TabFocus) != 0});
        }
        std::vector<QWidget*> ordered;
        for (const int index : AfxReadingOrder(items))
            ordered.push_back(widgets[static_cast<size_t>(index)]);
        return ordered;
    }
};

// A read-only edit box: its text can be read, not changed.
class CReadOnlyEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CReadOnlyEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = false;
        state.readOnly = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Text() : QAccessibleWidget::text(kind);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return startOffset < 0 || endOffset < startOffset ? QString() : Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QString Text() const { return static_cast<QLineEdit*>(widget())->text(); }
};

// The one item of a focus area: what it has selected, focused while the area has the focus.
// It keeps the text it was made with; the area's next text is a new item.
class CFocusItemAccessible : public QAccessibleInterface {
public:
    explicit CFocusItemAccessible(CFocusAreaWidget* area)
        : m_area(area), m_name(area->FocusItem()), m_description(area->FocusItemDescription())
    {
    }

    bool isValid() const override { return m_area != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_area != nullptr ? m_area->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_area.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? m_name : kind == QAccessible::Description ? m_description : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return m_area != nullptr ? QRect(m_area->mapToGlobal(QPoint(0, 0)), m_area->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = m_area != nullptr && m_area->hasFocus();
        state.invisible = m_area == nullptr || !m_area->isVisible();
        return state;
    }

private:
    QPointer<CFocusAreaWidget> m_area;
    QString m_name;
    QString m_description;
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
    if (auto* group = dynamic_cast<CGroupBoxWidget*>(object))
        return new QAccessibleWidget(group, QAccessible::Grouping);
    if (auto* edit = qobject_cast<QLineEdit*>(object); edit != nullptr && edit->isReadOnly())
        return new CReadOnlyEditAccessible(edit);
    return nullptr;
}

} // namespace

void AfxInstallAccessibility()
{
    QAccessible::installFactory(&Describe);
}

void AfxRenewFocusItem(QWidget* area)
{
    if (area == nullptr)
        return;
    if (auto* described = dynamic_cast<CFocusAreaAccessible*>(QAccessible::queryAccessibleInterface(area)))
        described->RenewItem();
}

void AfxDescribeAnew(QWidget* widget)
{
    if (widget == nullptr || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
