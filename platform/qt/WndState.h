// Private to the platform: what stands behind a window object (CWnd and the classes built
// on it): its widget, the paint it is in, the message it handles, a dialog's controls.
#pragma once

#include "platform/Menu.h"
#include "platform/Wnd.h"

#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

struct CWnd::State {
    QPointer<QWidget> widget;          // the window or control behind the object, if any
    QPainter* paintPainter = nullptr;  // lent to CPaintDC for one WM_PAINT
    QRegion paintRegion;               // what that paint brings up to date
    UINT message = 0;                  // the message being handled, for Default()
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::unique_ptr<CMenu> systemMenu;
    std::map<int, QPointer<QWidget>> controls;                 // a dialog's controls by id
    std::vector<QPointer<QWidget>> items;                      // and all of them in template order
    mutable std::map<int, std::unique_ptr<CWnd>> itemWrappers; // what GetDlgItem hands out
    HICON icons[2] = {nullptr, nullptr};                       // small, big
    std::map<UINT_PTR, QPointer<QTimer>> timers;               // by id; they go with the window

    QWidget* Control(int id) const
    {
        const auto found = controls.find(id);
        return found == controls.end() ? nullptr : found->second.data();
    }
};
