// Dialog data exchange: what a dialog's DoDataExchange gets, and the binding of controls.
#pragma once

class CWnd;

class CDataExchange {
public:
    explicit CDataExchange(CWnd* dialog) : m_pDlgWnd(dialog) {}
    CWnd* m_pDlgWnd;
};

// Binds a control of the dialog to an object of the program's own, once.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

