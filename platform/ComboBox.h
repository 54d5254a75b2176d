// The combo box class: a drop-down list of texts with one of them chosen. A choice the
// user makes tells the dialog with WM_COMMAND and CBN_SELCHANGE; the program's own calls
// tell nobody.
#pragma once

#include "platform/Wnd.h"

class CComboBox : public CWnd {
public:
    // Adds a text at the end of the list; its index, or CB_ERR without a list.
    int AddString(const char* text);
    // Chooses the entry at `index`; -1 chooses none. Its index, or CB_ERR out of range.
    int SetCurSel(int index);
    // The chosen entry's index, or CB_ERR for none.
    int GetCurSel() const;
};
