// Menus on QMenu.
#include "platform/Menu.h"

#include "platform/qt/DialogWidget.h"
#include "platform/qt/MenuImpl.h"
#include "platform/qt/QtConvert.h"

#include <QAction>

CMenu::CMenu() : m_pImpl(std::make_unique<Impl>()) {}
CMenu::~CMenu() = default;

BOOL CMenu::AppendMenu(UINT flags, UINT id, const char* text)
{
    QMenu* menu = m_pImpl->menu;
    if (menu == nullptr)
        return FALSE;
    if (flags & MF_SEPARATOR) {
        menu->addSeparator();
        return TRUE;
    }
    QAction* action = menu->addAction(FromUtf8(text));
    // GetMenuItemID and GetMenuState read the id back from here; a separator has returned earlier
    // and carries none.
    action->setData(id);
    SendSysCommandOnTrigger(action, m_pImpl->owner, id);
    return TRUE;
}

int CMenu::GetMenuItemCount() const
{
    // Separators count too. With the QMenu gone the count is 0, so the range checks and the loop
    // below reject every position before the null pointer is used.
    return m_pImpl->menu ? static_cast<int>(m_pImpl->menu->actions().size()) : 0;
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return 0;
    const QAction* action = m_pImpl->menu->actions().at(position);
    return action->isSeparator() ? 0 : action->data().toUInt();
}

std::string CMenu::GetMenuString(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return "";
    return m_pImpl->menu->actions().at(position)->text().toStdString();
}

// With MF_BYPOSITION `id` is a position; otherwise the first item carrying that id decides.
// Separators are passed over in a search by id, because their empty data reads as 0 and would
// match id 0.
UINT CMenu::GetMenuState(UINT id, UINT flags) const
{
    const int count = GetMenuItemCount();
    for (int position = 0; position < count; ++position) {
        const QAction* action = m_pImpl->menu->actions().at(position);
        const bool match = (flags & MF_BYPOSITION) ? position == static_cast<int>(id)
                                                   : !action->isSeparator() && action->data().toUInt() == id;
        if (match)
            return action->isSeparator() ? MF_SEPARATOR : action->isEnabled() ? MF_ENABLED : MF_GRAYED;
    }
    // No match sets every bit, so compare with this value before testing single flags.
    return static_cast<UINT>(-1);
}
