// Private to the platform: the control of a "FOCUSAREA" template item, an area of the
// dialog's own drawing that takes the keyboard focus. It draws nothing and lets the mouse
// through to the dialog; it tells the dialog of its focus and of the arrow keys, Space and
// Enter with WM_NOTIFY (other keys go on to the dialog). To assistive technology it is one
// object with one item, the focus item: what the area has selected, read as the focused
// object while the area has the focus.
#pragma once

#include "platform/Wnd.h"

#include <QWidget>

class CFocusAreaWidget : public QWidget {
public:
    CFocusAreaWidget(CWnd* dialog, int id, QWidget* parent);
    ~CFocusAreaWidget() override;

    const QString& FocusItem() const { return m_focusItem; }
    // Changes the focus item's text and tells assistive technology of it.
    void SetFocusItem(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Notify(int code, UINT key = 0);
    // Tells assistive technology that the focus item changed in the way given.
    void AnnounceItem(int accessibleEvent);

    CWnd* m_pDialog;
    int m_nId;
    QString m_focusItem;
};
