#include "platform/qt/DropDownListAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

#include <vector>

namespace {

// The drop-down box a list belongs to: its list sits in a pop-up frame the box holds.
QComboBox* BoxOfList(const QAbstractItemView* view)
{
    for (QWidget* holder = view->parentWidget(); holder != nullptr; holder = holder->parentWidget())
        if (auto* box = qobject_cast<QComboBox*>(holder))
            return box->view() == view ? box : nullptr;
    return nullptr;
}

bool IsDropped(const QAbstractItemView* view)
{
    return view != nullptr && view->isVisible();
}

// One entry of the list, by its row.
class CDropDownEntryAccessible : public QAccessibleInterface {
public:
    CDropDownEntryAccessible(QAbstractItemView* view, int row) : m_view(view), m_nRow(row) {}

    bool isValid() const override
    {
        return m_view != nullptr && m_nRow < m_view->model()->rowCount(m_view->rootIndex());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view != nullptr ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? Index().data(Qt::DisplayRole).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QRect rect() const override
    {
        if (!IsDropped(m_view) || !isValid())
            return QRect();
        const QRect inView = m_view->visualRect(Index());
        return QRect(m_view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = m_view->currentIndex() == Index();
        state.selectable = true;
        state.focusable = true;
        state.invisible = !IsDropped(m_view);
        state.selected = m_view->selectionModel() != nullptr && m_view->selectionModel()->isSelected(Index());
        state.focused = current && IsDropped(m_view) && m_view->hasFocus();
        return state;
    }

private:
    QModelIndex Index() const { return m_view->model()->index(m_nRow, 0, m_view->rootIndex()); }

    QPointer<QAbstractItemView> m_view;
    int m_nRow;
};

// The list: a child a row, each a lasting object, named as the group holding the box.
class CDropDownListAccessible : public QAccessibleWidget {
public:
    explicit CDropDownListAccessible(QAbstractItemView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~CDropDownListAccessible() override
    {
        for (const QAccessible::Id id : m_entryIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Held by its box, not by the pop-up frame it is shown in.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(BoxOfList(View())); }
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QComboBox* box = BoxOfList(View());
        QAccessibleInterface* group = box != nullptr ? QAccessible::queryAccessibleInterface(box->parentWidget()) : nullptr;
        return group != nullptr ? group->text(QAccessible::Name) : QString();
    }
    // Closed, it has not the keyboard, even where Qt leaves the focus on it a moment longer.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = state.focused && IsDropped(View());
        return state;
    }
    int childCount() const override { return View()->model()->rowCount(View()->rootIndex()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (static_cast<int>(m_entryIds.size()) <= index)
            m_entryIds.push_back(QAccessible::registerAccessibleInterface(
                new CDropDownEntryAccessible(View(), static_cast<int>(m_entryIds.size()))));
        return QAccessible::accessibleInterface(m_entryIds[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (size_t k = 0; k < m_entryIds.size(); ++k)
            if (child != nullptr && QAccessible::accessibleInterface(m_entryIds[k]) == child)
                return static_cast<int>(k);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!IsDropped(View()))
            return nullptr;
        const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return IsDropped(View()) && View()->hasFocus() && View()->currentIndex().isValid() ? child(View()->currentIndex().row())
                                                                                           : nullptr;
    }

private:
    QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(widget()); }

    mutable std::vector<QAccessible::Id> m_entryIds;
};

// When the dropped list takes the keyboard, Qt announces the list's current entry and then
// the list itself, so a reader that follows focus events reads the list's name, not the
// entry the keyboard is on. Once the list's own announcement is out, the entry is
// announced again; the arrows announce each entry they move to themselves.
class CEntryFocusFollower : public QObject {
public:
    explicit CEntryFocusFollower(QAbstractItemView* view) : QObject(view), m_view(view) { view->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, &CEntryFocusFollower::AnnounceCurrentEntry, Qt::QueuedConnection);
        return false;
    }

private:
    void AnnounceCurrentEntry() const
    {
        if (!QAccessible::isActive() || !IsDropped(m_view) || !m_view->hasFocus() || !m_view->currentIndex().isValid())
            return;
        QAccessibleEvent focus(m_view, QAccessible::Focus);
        focus.setChild(m_view->currentIndex().row());
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView* m_view;
};

} // namespace

void FollowFocusIntoDroppedList(QComboBox* box)
{
    new CEntryFocusFollower(box->view());
}

QAccessibleInterface* DescribeDropDownList(QObject* object)
{
    auto* view = qobject_cast<QAbstractItemView*>(object);
    return view != nullptr && BoxOfList(view) != nullptr ? new CDropDownListAccessible(view) : nullptr;
}
