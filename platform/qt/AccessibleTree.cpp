#include "platform/qt/AccessibleTree.h"

#include "platform/ReadingOrder.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/WndState.h"

#include <QAccessible>
#include <QPointer>

#include <algorithm>

namespace {

// The dialog's controls in template order; none for a widget that is no dialog.
std::vector<QWidget*> DialogControls(QWidget* window)
{
    auto* dialog = dynamic_cast<CDialogWidget*>(window);
    std::vector<QWidget*> controls;
    if (dialog != nullptr)
        for (const QPointer<QWidget>& control : dialog->Owner()->GetState().items)
            if (control != nullptr)
                controls.push_back(control);
    return controls;
}

std::vector<QWidget*> InReadingOrder(const std::vector<QWidget*>& controls)
{
    std::vector<ReadingItem> items;
    for (const QWidget* control : controls)
        items.push_back({FromQRect(control->geometry()), (control->focusPolicy() & Qt::TabFocus) != 0});
    std::vector<QWidget*> ordered;
    for (const int index : AfxReadingOrder(items))
        ordered.push_back(controls[static_cast<size_t>(index)]);
    return ordered;
}

// The group box that holds `control` among the dialog's `controls`.
QWidget* GroupAmong(const std::vector<QWidget*>& controls, const QWidget* control)
{
    QWidget* around = nullptr;
    const QPoint centre = control->geometry().center();
    const auto area = [](const QWidget* widget) { return widget->width() * widget->height(); };
    for (QWidget* group : controls)
        if (group != control && dynamic_cast<CGroupBoxWidget*>(group) != nullptr && group->geometry().contains(centre) &&
            (around == nullptr || area(group) < area(around)))
            around = group;
    return around;
}

} // namespace

QWidget* GroupAround(QWidget* control)
{
    return control != nullptr ? GroupAmong(DialogControls(control->parentWidget()), control) : nullptr;
}

std::vector<QWidget*> ControlsWithin(QWidget* container)
{
    const bool isDialog = dynamic_cast<CDialogWidget*>(container) != nullptr;
    const std::vector<QWidget*> controls = DialogControls(isDialog ? container : container->parentWidget());
    std::vector<QWidget*> within;
    for (QWidget* control : InReadingOrder(controls))
        if (GroupAmong(controls, control) == (isDialog ? nullptr : container))
            within.push_back(control);
    return within;
}

QAccessibleInterface* ControlChild(const std::vector<QWidget*>& controls, int index)
{
    return index >= 0 && index < static_cast<int>(controls.size())
               ? QAccessible::queryAccessibleInterface(controls[static_cast<size_t>(index)])
               : nullptr;
}

int ControlIndex(const std::vector<QWidget*>& controls, const QAccessibleInterface* child)
{
    const auto found = std::find(controls.begin(), controls.end(), child != nullptr ? child->object() : nullptr);
    return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
}
