#include "platform/qt/AccessibleTree.h"

#include "platform/ReadingOrder.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/WndState.h"

#include <QPointer>

namespace {

// The dialog's controls, in reading order; none for a widget that is no dialog.
std::vector<QWidget*> ControlsInReadingOrder(QWidget* window)
{
    auto* dialog = dynamic_cast<CDialogWidget*>(window);
    if (dialog == nullptr)
        return {};
    std::vector<QWidget*> widgets;
    std::vector<ReadingItem> items;
    for (const QPointer<QWidget>& control : dialog->Owner()->GetState().items) {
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

QWidget* AfxGroupAround(QWidget* control)
{
    return control != nullptr ? GroupAmong(ControlsInReadingOrder(control->parentWidget()), control) : nullptr;
}

std::vector<QWidget*> AfxControlsWithin(QWidget* container)
{
    const bool isDialog = dynamic_cast<CDialogWidget*>(container) != nullptr;
    const std::vector<QWidget*> controls = ControlsInReadingOrder(isDialog ? container : container->parentWidget());
    std::vector<QWidget*> within;
    for (QWidget* control : controls)
        if (GroupAmong(controls, control) == (isDialog ? nullptr : container))
            within.push_back(control);
    return within;
}
