// Dialogs built from a template of the resource table, run modally.
#pragma once

#include "platform/DataExchange.h"
#include "platform/Wnd.h"

// A static text of the dialog (by its place in the template) labels a control (by id):
// assistive technology names the control with the text and relates the two.
void AfxLinkLabel(CWnd* dialog, int labelItem, int controlId);
// What assistive technology calls a control that has no id, by its place in the template.
void AfxSetItemAccessibleName(CWnd* dialog, int item, const char* name);
// Tells assistive technology, and nothing on the screen, what an action in the dialog did,
// as a notification: a screen reader speaks it wherever the keyboard is, and its focus
// stays on the control under the keyboard.
void AfxAnnounce(CWnd* dialog, const char* text);
// A key (a virtual key, with FCONTROL and FSHIFT as held) that sends the dialog a command
// wherever its keyboard is, unless the control there takes that key itself (an editable
// text box keeps Ctrl+Z for its own undo).
void AfxAddAccelerator(CWnd* dialog, UINT held, int key, UINT command);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Makes the window from the template, sends it one WM_SIZE, runs OnInitDialog, shows
    // it centred (over its parent, else on the screen) and runs it until EndDialog; the
    // window is destroyed before it returns. -1 if there is no such template.
    virtual int DoModal();
    // Ends a running dialog with a result for DoModal.
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};
