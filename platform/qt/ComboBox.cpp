/*
 * Works the QComboBox behind a window object, found afresh through ListOf on each call, with
 * CB_ERR as the answer when there is none. Changes made here block the list's signals, so they are
 * not taken for a user's choice.
 */
#include "platform/ComboBox.h"

#include "platform/qt/WndState.h"
#include "platform/qt/QtConvert.h"

#include <QComboBox>

namespace {

QComboBox* ListOf(const CWnd& wnd)
{
    return qobject_cast<QComboBox*>(wnd.GetState().widget.data());
}

} // namespace

int CComboBox::AddString(const char* text)
{
    QComboBox* list = ListOf(*this);
    if (list == nullptr)
        return CB_ERR;
    const QSignalBlocker quiet(list); // the first entry becomes the chosen one, which is the program's doing
    list->addItem(FromUtf8(text));
    return list->count() - 1;
}

int CComboBox::SetCurSel(int index)
{
    QComboBox* list = ListOf(*this);
    if (list == nullptr || index < -1 || index >= list->count())
        return CB_ERR;
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
    // Clearing the choice with -1 succeeds, yet still answers CB_ERR.
    return index == -1 ? CB_ERR : index;
}

int CComboBox::GetCurSel() const
{
    const QComboBox* list = ListOf(*this);
    return list == nullptr || list->currentIndex() < 0 ? CB_ERR : list->currentIndex();
}
