// Private to the platform: what stands behind a menu object.
#pragma once

#include "platform/Menu.h"
#include "platform/Wnd.h"

#include <QMenu>
#include <QPointer>

struct CMenu::Impl {
    QPointer<QMenu> menu;
    CWnd* owner = nullptr; // receives WM_SYSCOMMAND with an item's id
};
