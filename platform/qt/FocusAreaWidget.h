// Private to the platform: the control of a "FOCUSAREA" template item, an area of the
// dialog's own drawing that takes the keyboard focus. It draws nothing and lets the mouse
// through to the dialog; its dialog's window turns its focus and its keys into messages.
// To assistive technology it is one object with one item, the focus item: what the area
// has selected, read as the focused object while the area has the focus.
#pragma once

#include <QWidget>

class CFocusAreaWidget : public QWidget {
public:
    CFocusAreaWidget(int id, QWidget* parent);

    int Id() const { return m_nId; }
    const QString& FocusItem() const { return m_focusItem; }
    const QString& FocusItemDescription() const { return m_focusItemDescription; }
    // Changes the focus item's text (its name, and a description a reader gives after it)
    // and tells assistive technology of it.
    void SetFocusItem(const QString& text, const QString& description);
    // Tells assistive technology that the item has the focus, after it was told that the
    // area has: what a listener wants to hear is the item.
    void AnnounceFocusedItem();

private:
    void Announce(int accessibleEvent);

    int m_nId;
    QString m_focusItem;
    QString m_focusItemDescription;
};
