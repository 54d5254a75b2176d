// Dialogs: the window and its controls are made from the template; dialog units become
// pixels with the base units of an 8-point "MS Sans Serif" at 96 dpi (6 x 13 pixels).
#include "platform/Dialog.h"

#include "platform/ReadingOrder.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "platform/WindowStyle.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/CheckBoxWidget.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/DropDownListAccessible.h"
#include "platform/qt/FocusAreaWidget.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/PictureImpl.h"
#include "platform/qt/WndState.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SystemMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <cstring>
#include <utility>
#include <vector>

namespace {

QWidget* MakeButton(const DLGITEMTEMPLATE& item, QWidget* parent, CWnd* dialog)
{
    const QString text = FromUtf8(item.text);
    QAbstractButton* button = nullptr;
    switch (item.style & BS_TYPEMASK) {
    case BS_GROUPBOX: {
        auto* group = new CGroupBoxWidget(text, parent);
        group->setAccessibleName(text);
        return group;
    }
    case BS_AUTOCHECKBOX:
        button = new CCheckBoxWidget(text, parent);
        break;
    default: {
        auto* push = new QPushButton(text, parent);
        push->setAutoDefault(true);
        push->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        button = push;
        break;
    }
    }
    SendCommandOnClick(button, dialog, item.id);
    return button;
}

QWidget* MakeStatic(const DLGITEMTEMPLATE& item, QWidget* parent)
{
    auto* label = new QLabel(parent);
    if ((item.style & SS_TYPEMASK) == SS_ICON) {
        if (HICON icon = AfxLoadIcon(item.iconId); icon != nullptr && !icon->images.isEmpty())
            label->setPixmap(QPixmap::fromImage(icon->images.front()));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(FromUtf8(item.text));
    }
    return label;
}

// Where a control goes, in pixels. An icon control takes its icon's own size. Our faces
// run a little wider than the one the units were measured in: a text that would be cut
// off takes the width it needs, every other control keeps its template width.
QRect ControlGeometry(const DLGITEMTEMPLATE& item, QWidget* control)
{
    QRect geometry(DialogUnitsToPixelsX(item.x), DialogUnitsToPixelsY(item.y), DialogUnitsToPixelsX(item.cx),
                   DialogUnitsToPixelsY(item.cy));
    auto* label = qobject_cast<QLabel*>(control);
    if (qobject_cast<QComboBox*>(control) != nullptr)
        geometry.setHeight(control->sizeHint().height());
    else if (label != nullptr && !label->pixmap().isNull())
        geometry.setSize(label->pixmap().size());
    else if (qobject_cast<QCheckBox*>(control) != nullptr || (label != nullptr && !label->text().isEmpty()))
        geometry.setWidth(std::max(geometry.width(), control->sizeHint().width()));
    return geometry;
}

QWidget* MakeControl(const DLGITEMTEMPLATE& item, QWidget* parent, CWnd* dialog)
{
    QWidget* control = nullptr;
    if (std::strcmp(item.className, "FOCUSAREA") == 0) {
        control = new CFocusAreaWidget(item.id, parent);
        control->setAccessibleName(FromUtf8(item.text));
        control->installEventFilter(parent); // the window turns its focus and keys into messages
    } else if (std::strcmp(item.className, "EDIT") == 0) {
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly((item.style & ES_READONLY) != 0);
        edit->setFrame((item.style & WS_BORDER) != 0);
        control = edit;
    } else if (std::strcmp(item.className, "BUTTON") == 0) {
        control = MakeButton(item, parent, dialog);
    } else if (std::strcmp(item.className, "COMBOBOX") == 0) {
        auto* list = new QComboBox(parent);
        SendCommandOnChoice(list, dialog, item.id);
        FollowFocusIntoDroppedList(list);
        control = list;
    } else {
        control = MakeStatic(item, parent);
    }
    control->setGeometry(ControlGeometry(item, control));
    control->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
    // Static texts, icons and frames let the mouse through to the dialog; the controls
    // that take it keep their moves to themselves. A frame holds controls, so it takes the
    // mouse and hands it on (moves too), which lets its controls take theirs.
    const bool takesMouse = qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QAbstractButton*>(control) != nullptr ||
                            qobject_cast<QComboBox*>(control) != nullptr;
    if (dynamic_cast<CGroupBoxWidget*>(control) != nullptr)
        control->setMouseTracking(true);
    else
        control->setAttribute(takesMouse ? Qt::WA_NoMousePropagation : Qt::WA_TransparentForMouseEvents);
    DescribeAnew(control);
    return control;
}

// The group box drawn around a control: the smallest one holding the control's centre.
QWidget* GroupAround(const std::vector<QWidget*>& controls, const QWidget* control)
{
    QWidget* around = nullptr;
    const QPoint centre = control->geometry().center();
    const auto area = [](const QWidget* widget) { return widget->width() * widget->height(); };
    for (QWidget* group : controls)
        if (group != control && dynamic_cast<CGroupBoxWidget*>(group) != nullptr && group->geometry().contains(centre) &&
            (around == nullptr || area(group) < area(around)))
            around = group;
    return around;
}

// Each control goes inside the group box drawn around it, keeping its place in the dialog,
// so a reader meets it inside its group as Qt describes it. They go in reading order, the
// order in which a group then lists them.
void NestInGroups(const std::vector<QWidget*>& controls)
{
    std::vector<ReadingItem> items;
    for (const QWidget* control : controls)
        items.push_back({FromQRect(control->geometry()), (control->focusPolicy() & Qt::TabFocus) != 0});
    std::vector<std::pair<QWidget*, QWidget*>> nesting; // control, group: found before any moves
    for (const int index : AfxReadingOrder(items)) {
        QWidget* control = controls[static_cast<size_t>(index)];
        if (QWidget* group = GroupAround(controls, control))
            nesting.emplace_back(control, group);
    }
    for (const auto& [control, group] : nesting) {
        const QPoint place = control->pos() - group->pos();
        control->setParent(group);
        control->move(place);
        control->show();
        DescribeAnew(control);
    }
}

QWidget* BuildWindow(const DLGTEMPLATE& tmpl, const WindowHints& hints, CDialogWidget* window, CWnd* dialog)
{
    CWnd::State& state = dialog->GetState();
    window->setWindowFlags(ToQtWindowFlags(hints));
    window->setWindowTitle(FromUtf8(tmpl.caption));
    // A template's point size rounds to pixels (8 points: 11), where CreatePointFont truncates.
    window->setFont(MakeFont(FromUtf8(tmpl.fontFace), MulDiv(tmpl.pointSize, 96, 72)));
    const QSize client(DialogUnitsToPixelsX(tmpl.cx), DialogUnitsToPixelsY(tmpl.cy));
    window->resize(client);
    if (!hints.sizingBorder)
        window->setFixedSize(client);
    if (hints.systemMenu)
        state.systemMenu = MakeSystemMenu(window, dialog, hints);

    std::vector<QWidget*> controls;
    for (int k = 0; k < tmpl.itemCount; ++k) {
        const DLGITEMTEMPLATE& item = tmpl.items[k];
        QWidget* control = MakeControl(item, window, dialog);
        controls.push_back(control);
        state.items.push_back(control);
        if (item.id != -1)
            state.controls[item.id] = control;
    }
    // The first control of the template lies on top.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control)
        (*control)->raise();
    NestInGroups(controls);
    QWidget* previousTabStop = nullptr;
    QWidget* firstTabStop = nullptr;
    for (int k = 0; k < tmpl.itemCount; ++k) {
        if ((tmpl.items[k].style & WS_TABSTOP) == 0)
            continue;
        QWidget* control = controls[static_cast<size_t>(k)];
        if (previousTabStop != nullptr)
            QWidget::setTabOrder(previousTabStop, control);
        else
            firstTabStop = control;
        previousTabStop = control;
    }
    return firstTabStop;
}

// Centres the window's client area on its owner's, or on the screen's work area; with
// frames alike on both, the frames are centred on each other too.
void Centre(QWidget* window, QWidget* owner)
{
    QRect area;
    if (owner != nullptr)
        area = owner->geometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        window->setGeometry(QRect(area.center() - QPoint(window->width() / 2, window->height() / 2), window->size()));
}

} // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    if (pDX == nullptr || pDX->m_pDlgWnd == nullptr || control.HasWindow())
        return;
    control.GetState().widget = pDX->m_pDlgWnd->GetState().Control(id);
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    const DLGTEMPLATE* tmpl = AfxFindDialogTemplate(static_cast<int>(m_nIDTemplate));
    if (tmpl == nullptr || QApplication::instance() == nullptr || HasWindow())
        return -1;
    // A dialog run without a parent is owned by the application's main window; a window
    // with a task-bar button of its own is owned by nobody.
    const WindowHints hints = AfxWindowHints(tmpl->style, tmpl->exStyle);
    CWnd* ownerWnd = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    QWidget* owner = ownerWnd != nullptr && ownerWnd != this && !hints.taskbarButton ? ownerWnd->GetState().widget : nullptr;

    auto* window = new CDialogWidget(this, owner);
    State& state = GetState();
    state.widget = window;
    QWidget* firstTabStop = BuildWindow(*tmpl, hints, window, this);
    DescribeAnew(window);
    window->ReportSize(); // the one size change a dialog gets before it is initialised
    if (OnInitDialog() && firstTabStop != nullptr)
        firstTabStop->setFocus();
    Centre(window, owner);
    const int result = window->RunModal();

    // The window goes before the object: controls bound to the program's objects lose their window.
    SendMessage(WM_DESTROY);
    state.timers.clear();
    state.itemWrappers.clear();
    state.controls.clear();
    state.items.clear();
    state.systemMenu.reset();
    delete window;
    return result;
}

void AfxAddAccelerator(CWnd* dialog, UINT held, int key, UINT command)
{
    QWidget* window = dialog != nullptr ? dialog->GetState().widget.data() : nullptr;
    if (window == nullptr)
        return;
    auto* accelerator = new QShortcut(QKeySequence(QKeyCombination(ToQtModifiers(held), ToQtKey(key))), window);
    QObject::connect(accelerator, &QShortcut::activated, window,
                     [dialog, command] { dialog->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0); });
}

void AfxLinkLabel(CWnd* dialog, int labelItem, int controlId)
{
    if (dialog == nullptr || labelItem < 0 || labelItem >= static_cast<int>(dialog->GetState().items.size()))
        return;
    if (auto* label = qobject_cast<QLabel*>(dialog->GetState().items[static_cast<size_t>(labelItem)].data()))
        label->setBuddy(dialog->GetState().Control(controlId));
}

void AfxSetItemAccessibleName(CWnd* dialog, int item, const char* name)
{
    if (dialog != nullptr && item >= 0 && item < static_cast<int>(dialog->GetState().items.size()))
        if (QWidget* control = dialog->GetState().items[static_cast<size_t>(item)])
            control->setAccessibleName(FromUtf8(name));
}

void CDialog::EndDialog(int result)
{
    if (auto* window = qobject_cast<QDialog*>(GetState().widget.data()))
        window->done(result);
}

BOOL CDialog::UpdateData(BOOL /*saveAndValidate*/)
{
    // Controls are only ever bound, never read back: both directions exchange the same.
    CDataExchange exchange(this);
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
        return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return CWnd::DefWindowProc(message, wParam, lParam);
}
