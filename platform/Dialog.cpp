// Dialogs: the window and its controls are made from the template; dialog units become
// pixels with the base units of an 8-point "MS Sans Serif" at 96 dpi (6 x 13 pixels).
#include "platform/Dialog.h"

#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/WndState.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cstring>
#include <vector>

namespace {

// Four horizontal units make one base width and eight vertical units one base height: 180 x 80
// units become 270 x 130 pixels.
int DialogUnitsToPixelsX(int units) { return MulDiv(units, 6, 4); }
int DialogUnitsToPixelsY(int units) { return MulDiv(units, 13, 8); }

// Makes one control as a child of `parent`, with its place, focus and mouse behaviour. A class
// name other than EDIT or BUTTON gives a label.
QWidget* MakeControl(const DLGITEMTEMPLATE& item, QWidget* parent, CWnd* dialog)
{
    QWidget* control = nullptr;
    const QString text = FromUtf8(item.text);
    bool takesMouse = true;
    if (std::strcmp(item.className, "EDIT") == 0) {
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly((item.style & ES_READONLY) != 0);
        edit->setFrame((item.style & WS_BORDER) != 0);
        control = edit;
    } else if (std::strcmp(item.className, "BUTTON") == 0) {
        const DWORD type = item.style & BS_TYPEMASK;
        QAbstractButton* button = nullptr;
        // A group box leaves `button` null, so it gets no click connection below.
        if (type == BS_GROUPBOX) {
            control = new QGroupBox(text, parent);
            takesMouse = false;
        } else if (type == BS_AUTOCHECKBOX) {
            button = new QCheckBox(text, parent);
        } else {
            auto* push = new QPushButton(text, parent);
            push->setAutoDefault(true);
            push->setDefault(type == BS_DEFPUSHBUTTON);
            button = push;
        }
        if (button != nullptr) {
            const int id = item.id;
            // The click arrives as the WM_COMMAND that ON_BN_CLICKED rows match. The button is
            // also the connection's context, so the connection ends with it; `dialog` is a bare
            // pointer and must outlive the window, which DoModal ensures by deleting the window
            // first.
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [dialog, id] { dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); });
            control = button;
        }
    } else {
        auto* label = new QLabel(parent);
        if ((item.style & SS_TYPEMASK) == SS_ICON) {
            if (HICON icon = AfxLoadIcon(item.iconId); icon != nullptr && !icon->images.isEmpty())
                label->setPixmap(QPixmap::fromImage(icon->images.front()));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            // Without this Qt would guess the format and could read a text with tags as rich text.
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
        }
        control = label;
        takesMouse = false;
    }
    // Our faces run a little wider than the one the units were measured in: a text that
    // would be cut off takes the width it needs.
    int width = DialogUnitsToPixelsX(item.cx);
    // Only check boxes and labels with a text may grow, and none shrinks. Icons, edit fields, push
    // buttons and group boxes keep the template's width.
    if (qobject_cast<QCheckBox*>(control) != nullptr || (qobject_cast<QLabel*>(control) != nullptr && !text.isEmpty()))
        width = std::max(width, control->sizeHint().width());
    control->setGeometry(DialogUnitsToPixelsX(item.x), DialogUnitsToPixelsY(item.y), width, DialogUnitsToPixelsY(item.cy));
    control->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
    // Static texts, icons and frames let the mouse through to the dialog; the controls
    // that take it keep their moves to themselves.
    control->setAttribute(takesMouse ? Qt::WA_NoMousePropagation : Qt::WA_TransparentForMouseEvents);
    return control;
}

// Fills the window's system menu. The QMenu is a child of the window, so it cannot outlast it.
void AddSystemMenu(CWnd::State& state, QWidget* window, CWnd* dialog)
{
    state.systemMenu = std::make_unique<CMenu>();
    // Menu and owner come before the first AppendMenu, which adds nothing without a menu and hands
    // the owner to each command's trigger.
    state.systemMenu->GetImpl().menu = new QMenu(window);
    state.systemMenu->GetImpl().owner = dialog;
    CMenu& menu = *state.systemMenu;
    menu.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    menu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    menu.AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

// Sets up the window and its controls from the template and returns the first control with
// WS_TABSTOP, or null when there is none.
QWidget* BuildWindow(const DLGTEMPLATE& tmpl, CDialogWidget* window, CWnd* dialog)
{
    CWnd::State& state = dialog->GetState();
    // CustomizeWindowHint turns off Qt's default title bar buttons, so only those the style asks
    // for appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tmpl.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (tmpl.style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(FromUtf8(tmpl.caption));
    // The font is set before the controls are made: they inherit it, and MakeControl measures
    // their texts with it.
    window->setFont(AfxMakeFont(FromUtf8(tmpl.fontFace), MulDiv(tmpl.pointSize, 96, 72)));
    const QSize client(DialogUnitsToPixelsX(tmpl.cx), DialogUnitsToPixelsY(tmpl.cy));
    window->resize(client);
    if (!(tmpl.style & WS_THICKFRAME))
        window->setFixedSize(client);
    if (tmpl.style & WS_SYSMENU)
        AddSystemMenu(state, window, dialog);

    std::vector<QWidget*> controls;
    QWidget* previousTabStop = nullptr;
    QWidget* firstTabStop = nullptr;
    for (int k = 0; k < tmpl.itemCount; ++k) {
        const DLGITEMTEMPLATE& item = tmpl.items[k];
        QWidget* control = MakeControl(item, window, dialog);
        controls.push_back(control);
        // Controls with id -1 cannot be looked up later. If two share another id, the later one is
        // found.
        if (item.id != -1)
            state.controls[item.id] = control;
        if (item.style & WS_TABSTOP) {
            // Each tab stop is linked to the one before it, so the Tab key follows the template's
            // order.
            if (previousTabStop != nullptr)
                QWidget::setTabOrder(previousTabStop, control);
            else
                firstTabStop = control;
            previousTabStop = control;
        }
    }
    // The first control of the template lies on top.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control)
        (*control)->raise();
    return firstTabStop;
}

// Centres the window over its parent or, without one, over the usable part of the main screen.
// With neither it stays where it is. On an area of 1920 x 1040 at the origin the centre is (959,
// 519), so a 400 x 300 window moves to (759, 369).
void Centre(QWidget* window, QWidget* parent)
{
    QRect area;
    if (parent != nullptr)
        area = parent->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    // A control that already has a window is left alone, so DoDataExchange may run many times
    // while the dialog is open.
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

// Runs the dialog until EndDialog and returns the result given there. It returns -1, with no
// window made, when the template is unknown, there is no QApplication or this dialog is already
// open.
int CDialog::DoModal()
{
    const DLGTEMPLATE* tmpl = AfxFindDialogTemplate(static_cast<int>(m_nIDTemplate));
    if (tmpl == nullptr || QApplication::instance() == nullptr || HasWindow())
        return -1;
    // The given parent comes first, then the main window, unless this dialog is itself the main
    // window.
    QWidget* parent = nullptr;
    if (m_pParentWnd != nullptr)
        parent = m_pParentWnd->GetState().widget;
    else if (CWnd* main = AfxGetMainWnd(); main != nullptr && main != this)
        parent = main->GetState().widget;

    auto* window = new CDialogWidget(this, parent);
    State& state = GetState();
    // Set before the size report and OnInitDialog, so that handlers run by either already find the
    // dialog's window.
    state.widget = window;
    QWidget* firstTabStop = BuildWindow(*tmpl, window, this);
    // It comes after BuildWindow, when the size is settled, but before OnInitDialog, so a size
    // handler must cope with a dialog that is not yet initialised.
    window->ReportSize(); // the one size change a dialog gets before it is initialised
    // FALSE from OnInitDialog keeps the focus where the dialog itself put it.
    if (OnInitDialog() && firstTabStop != nullptr)
        firstTabStop->setFocus();
    // Placed only now, so that a size changed in OnInitDialog counts.
    Centre(window, parent);
    const int result = window->exec();

    // The window goes before the object: controls bound to the program's objects lose their window.
    state.itemWrappers.clear();
    // The state belongs to the dialog object and outlives this window, so its pointers to controls
    // are dropped before the window deletes them; a later DoModal starts empty.
    state.controls.clear();
    state.systemMenu.reset();
    delete window;
    return result;
}

// Ends the exec() in DoModal; without a window nothing happens. The window is deleted only after
// exec() returns, so the handler that called this can still use its controls.
void CDialog::EndDialog(int result)
{
    if (auto* window = qobject_cast<QDialog*>(GetState().widget.data()))
        window->done(result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

// The TRUE lets DoModal put the focus on the first tab stop.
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

// Unlike OnOK, this skips UpdateData, so cancelling starts no exchange.
void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// Binds nothing here; a dialog with controls of its own overrides it and calls DDX_Control for
// each.
void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

// Closing the window is turned into the Cancel command, so it takes the same path through the
// message tables as a Cancel button, and a derived class's IDCANCEL row gets both.
LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
        return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return CWnd::DefWindowProc(message, wParam, lParam);
}
