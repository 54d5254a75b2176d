/*
 * Chooses the accessible interface for a control by its type: edit boxes first, then group boxes,
 * with the rest passed on to DescribeDropDownList. The edit box's interface stores no text of its
 * own; its queries and changes go through Edit() to the live QLineEdit. A client gets at the text
 * through interface_cast, which offers editing only while the box is not read-only.
 */
#include "platform/qt/ControlAccessible.h"

#include "platform/qt/DropDownListAccessible.h"
#include "platform/qt/GroupBoxWidget.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// An edit box, read as it stands: its text interface reports the whole text as one run
// of attributes (Qt's reports empty runs, and a screen reader then drops the last
// character: "20" read as "2"). A read-only box can be read, not changed.
class CEditAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit CEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The pointer travels as void*, and each base class sits at its own address in the object,
        // so it must be cast to the exact interface asked for.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(kind);
    }

    // Text.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        // A line edit has one selection at most, so an index other than 0, like an empty
        // selection, gives the range 0 to 0.
        const bool any = index == 0 && Edit()->hasSelectedText();
        *startOffset = any ? Edit()->selectionStart() : 0;
        *endOffset = any ? Edit()->selectionEnd() : 0;
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // Qt takes a start and a length: offsets 2 to 5 become start 2, length 3.
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // A negative start or a reversed range gives an empty string; an end past the text is cut
        // by mid(), so 0 to 9 of "20" gives "20".
        return startOffset < 0 || endOffset < startOffset ? QString()
                                                          : Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // Editing, for boxes that are not read-only.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    // Inserting replaces an empty range and deleting puts in an empty text, so both share the
    // read-only check in replaceText.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Checked here too, since a client may have taken the interface before the box became
        // read-only, and setText() itself works on a read-only box.
        if (Edit()->isReadOnly())
            return;
        QString now = Edit()->text();
        // Replacing 1 to 2 of "20" with "5" sets "25". The whole text is set anew, which also
        // drops the selection and moves the cursor to the end.
        Edit()->setText(now.replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

} // namespace

QAccessibleInterface* DescribeControl(QObject* object)
{
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new CEditAccessible(edit);
    // A frame drawn around controls, which it holds in reading order: a named grouping.
    if (auto* group = dynamic_cast<CGroupBoxWidget*>(object))
        return new QAccessibleWidget(group, QAccessible::Grouping);
    return DescribeDropDownList(object);
}
