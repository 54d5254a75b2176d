/*
 * Builds a window's system menu from its style hints and keeps its entries in step with the
 * window. Which entries exist is settled once, at creation; which are enabled is worked out from
 * the window's state each time the popup is about to show. The command id read back from each
 * action's data ties the two together.
 */
#include "platform/qt/SystemMenu.h"

#include "platform/Messages.h"
#include "platform/Wnd.h"
#include "platform/qt/MenuImpl.h"
#include "platform/qt/WndState.h"

#include <QAction>
#include <QWidget>

namespace {

// Whether a system command applies to a window in this state, as the title bar's buttons do.
bool Allowed(UINT command, Qt::WindowStates state)
{
    // A maximized window that is minimized keeps its maximized flag for its restore.
    const bool minimized = state & Qt::WindowMinimized;
    // A window maximized and then minimized has both flags but counts as minimized here: Restore,
    // Move and Maximize are enabled, Size and Minimize are not.
    const bool maximized = !minimized && (state & Qt::WindowMaximized);
    switch (command) {
    case SC_RESTORE: return minimized || maximized;
    case SC_MOVE: return !maximized;
    case SC_SIZE: return !maximized && !minimized;
    case SC_MINIMIZE: return !minimized;
    case SC_MAXIMIZE: return !maximized;
    default: return true;
    }
}

} // namespace

std::unique_ptr<CMenu> MakeSystemMenu(QWidget* window, CWnd* owner, const WindowHints& hints)
{
    auto menu = std::make_unique<CMenu>();
    QMenu* popup = new QMenu(window);
    menu->GetImpl().menu = popup;
    menu->GetImpl().owner = owner;
    const bool resizable = hints.sizingBorder;
    if (resizable || hints.minimizeBox)
        menu->AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    menu->AppendMenu(MF_STRING, SC_MOVE, "&Move");
    if (resizable)
        menu->AppendMenu(MF_STRING, SC_SIZE, "&Size");
    if (hints.minimizeBox)
        menu->AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    if (resizable && hints.maximizeBox)
        menu->AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    // With the popup as context, the connection ends when the popup does.
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, window] {
        for (QAction* action : popup->actions())
            if (!action->isSeparator())
                action->setEnabled(Allowed(action->data().toUInt(), window->windowState()));
    });
    return menu;
}
