// Fonts and menus on QFont and QMenu.
#include "platform/Controls.h"

#include "platform/qt/DialogWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/WndState.h"

#include <QAction>

QFont AfxMakeFont(const QString& face, int pixelSize)
{
    // The program names Windows faces; Debian ships DejaVu, whose condensed cut keeps
    // the panel's texts within their dialog-unit widths.
    QFont font(face);
    if (face == "MS Sans Serif" || face == "MS Shell Dlg") {
        font.setFamily("DejaVu Sans");
        font.setStretch(QFont::SemiCondensed);
    } else if (face == "Tahoma") {
        font.setFamily("DejaVu Sans");
    }
    font.setStyleHint(QFont::SansSerif);
    // A font needs a pixel size above 0, and AfxPointsToPixels gives 0 for very small sizes: 7
    // tenths make 672 / 720.
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

// An inch has 720 tenths of a point and 96 pixels. The division drops the fraction: 90 tenths give
// 12 pixels, 80 give 10.
int AfxPointsToPixels(int tenthsOfPoint)
{
    return 96 * tenthsOfPoint / 720;
}

CFont::CFont() : m_pImpl(std::make_unique<Impl>()) {}
CFont::~CFont() = default;

BOOL CFont::CreatePointFont(int tenths, const char* face, CDC* /*dc*/)
{
    m_pImpl->font = AfxMakeFont(FromUtf8(face), AfxPointsToPixels(tenths));
    m_pImpl->created = true;
    return TRUE;
}

// Only the created mark is cleared; the QFont stays until the next CreatePointFont replaces it.
// FALSE means there was no font to release.
BOOL CFont::DeleteObject()
{
    const BOOL had = m_pImpl->created ? TRUE : FALSE;
    m_pImpl->created = false;
    return had;
}

bool CFont::IsCreated() const { return m_pImpl->created; }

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
    // The id travels with the action, and GetMenuItemID and GetMenuState read it back from there.
    action->setData(id);
    AfxSendSysCommandOnTrigger(action, m_pImpl->owner, id);
    return TRUE;
}

int CMenu::GetMenuItemCount() const
{
    return m_pImpl->menu ? static_cast<int>(m_pImpl->menu->actions().size()) : 0;
}

// 0 stands both for a separator and for a position outside the menu.
UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return 0;
    const QAction* action = m_pImpl->menu->actions().at(position);
    return action->isSeparator() ? 0 : action->data().toUInt();
}

// The text comes back as it was added, with its & mark and any tab and shortcut text.
std::string CMenu::GetMenuString(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return "";
    return m_pImpl->menu->actions().at(position)->text().toStdString();
}

// `id` is a position with MF_BYPOSITION, else a command id. Separators are passed over in a search
// by id, because they carry no data and would read as id 0. With no match the answer has all bits
// set, which differs from MF_ENABLED.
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
    return static_cast<UINT>(-1);
}
