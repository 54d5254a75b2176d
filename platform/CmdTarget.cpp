/*
 * Finds the handler for a message by searching an object's table and then each base table in turn,
 * comparing message, control id and notification code.
 */
#include "platform/CmdTarget.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

bool CCmdTarget::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    UINT id = message == WM_COMMAND ? LOWORD(wParam) : 0;
    int code = message == WM_COMMAND ? HIWORD(wParam) : 0;
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        // Without a header there is no id or code to compare, so no table is searched.
        if (header == nullptr)
            return false;
        id = static_cast<UINT>(header->idFrom);
        code = header->code;
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry) {
            // The first match ends the search, so a derived class's entry hides its base's; the
            // message counts as taken whatever the handler answers.
            if (entry->nMessage == message && entry->nID == id && entry->nCode == code) {
                const LRESULT answer = entry->pfn(*this, wParam, lParam);
                if (result != nullptr)
                    *result = answer;
                return true;
            }
        }
    }
    return false;
}
