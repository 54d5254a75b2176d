#include "platform/qt/ControlAccessible.h"

#include "platform/qt/AccessibleTree.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/GroupBoxWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A control's text as it is read: the ampersand that marks a mnemonic is not said.
QString ReadAloud(const QString& text)
{
    QString read;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == QLatin1Char('&') && k + 1 < text.size())
            ++k;
        read += text[k];
    }
    return read;
}

// A group box: a named grouping of the controls inside it.
class CGroupAccessible : public CControlAccessible {
public:
    explicit CGroupAccessible(CGroupBoxWidget* group) : CControlAccessible(group, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(ControlsWithin(widget()).size()); }
    QAccessibleInterface* child(int index) const override { return ControlChild(ControlsWithin(widget()), index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return ControlIndex(ControlsWithin(widget()), child);
    }
};

// A push button or a check box: pressed or toggled by a reader's action as by a click.
class CButtonAccessible : public CControlAccessible {
public:
    explicit CButtonAccessible(QAbstractButton* button)
        : CControlAccessible(button, button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Button()->accessibleName().isEmpty())
            return ReadAloud(Button()->text());
        if (kind == QAccessible::Accelerator) {
            auto* push = qobject_cast<QPushButton*>(Button());
            return push != nullptr && push->isDefault() ? QStringLiteral("Enter") : Mnemonic();
        }
        return CControlAccessible::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = CControlAccessible::state();
        state.checkable = Button()->isCheckable();
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        auto* push = qobject_cast<QPushButton*>(Button());
        state.defaultButton = push != nullptr && push->isDefault();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (Button()->isEnabled())
            names << Click();
        return names + CControlAccessible::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == Click() && Button()->isEnabled())
            Button()->click();
        else
            CControlAccessible::doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return actionName == Click() ? QStringList(Mnemonic()) : CControlAccessible::keyBindingsForAction(actionName);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
    // A check box is toggled, a push button pressed; either is a click.
    const QString& Click() const
    {
        return Button()->isCheckable() ? QAccessibleActionInterface::toggleAction()
                                       : QAccessibleActionInterface::pressAction();
    }
    QString Mnemonic() const { return QKeySequence::mnemonic(Button()->text()).toString(); }
};

// A static text or icon: read, never changed; a text names the control it is the label of.
class CLabelAccessible : public CControlAccessible {
public:
    explicit CLabelAccessible(QLabel* label)
        : CControlAccessible(label, label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Label()->accessibleName().isEmpty())
            return Label()->buddy() != nullptr ? ReadAloud(Label()->text()) : Label()->text();
        return CControlAccessible::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = CControlAccessible::state();
        state.readOnly = true;
        return state;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = CControlAccessible::relations(match);
        if ((match & QAccessible::Labelled) != 0 && Label()->buddy() != nullptr)
            related.append({QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
        return related;
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

// An edit box, read as it stands: its text interface reports the whole text as one run
// of attributes (Qt's reports empty runs, and a screen reader then drops the last
// character: "20" read as "2"). A read-only box can be read, not changed.
class CEditAccessible : public CControlAccessible,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit CEditAccessible(QLineEdit* edit) : CControlAccessible(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return CControlAccessible::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = CControlAccessible::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Edit()->text() : CControlAccessible::text(kind);
    }

    // Text.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        const bool any = index == 0 && Edit()->hasSelectedText();
        *startOffset = any ? Edit()->selectionStart() : 0;
        *endOffset = any ? Edit()->selectionEnd() : 0;
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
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
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (Edit()->isReadOnly())
            return;
        QString now = Edit()->text();
        Edit()->setText(now.replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

} // namespace

QAccessibleInterface* CControlAccessible::parent() const
{
    QWidget* group = GroupAround(widget());
    return group != nullptr ? QAccessible::queryAccessibleInterface(group) : QAccessibleWidget::parent();
}

QAccessibleInterface* DescribeControl(QObject* object)
{
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new CEditAccessible(edit);
    auto* control = qobject_cast<QWidget*>(object);
    if (control == nullptr || dynamic_cast<CDialogWidget*>(control->parentWidget()) == nullptr)
        return nullptr;
    if (auto* group = dynamic_cast<CGroupBoxWidget*>(control))
        return new CGroupAccessible(group);
    if (qobject_cast<QPushButton*>(control) != nullptr || qobject_cast<QCheckBox*>(control) != nullptr)
        return new CButtonAccessible(static_cast<QAbstractButton*>(control));
    if (auto* label = qobject_cast<QLabel*>(control))
        return new CLabelAccessible(label);
    return nullptr;
}
