// Menus: the system menu's entries and their states.
#pragma once

#include "platform/WinTypes.h"

#include <memory>
#include <string>

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // MF_SEPARATOR, or MF_STRING with a command id and a text ('&' marks the mnemonic).
    BOOL AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);
    int GetMenuItemCount() const;
    // The command id at a position; 0 for a separator.
    UINT GetMenuItemID(int position) const;
    std::string GetMenuString(int position) const;
    // MF_ENABLED, MF_GRAYED or MF_SEPARATOR for the entry with command `id` (MF_BYCOMMAND)
    // or at position `id` (MF_BYPOSITION); -1 if there is none.
    UINT GetMenuState(UINT id, UINT flags) const;

    struct Impl;
    Impl& GetImpl() const { return *m_pImpl; }

private:
    std::unique_ptr<Impl> m_pImpl;
};
