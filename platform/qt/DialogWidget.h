// Private to the platform: the Qt window of a dialog. This is the one place where Qt's
// events and signals become the program's window messages.
#pragma once

#include "platform/Wnd.h"

#include <QDialog>

class CDialogWidget : public QDialog {
public:
    CDialogWidget(CWnd* owner, QWidget* parent);

    CWnd* Owner() const { return m_pOwner; }
    // Sends WM_DPICHANGED when the screen's scale differs from the last one sent, then
    // WM_SIZE when the client size in device pixels or the minimized state does.
    void ReportSize();
    // Shows the window and runs it until it ends; returns its result. A window with an
    // owner disables it meanwhile; one without stays an ordinary window, modal to nothing.
    int RunModal();
    // The dialog whose loop runs now (the innermost), or null.
    static CDialogWidget* Running();

    // The focus areas' focus changes and keys become WM_NOTIFY.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    void accept() override;
    void reject() override;

private:
    // A mouse message with the pointer's device pixel.
    void SendMouse(UINT message, QMouseEvent* event);
    // While a dialog this window owns runs modally, this window never keeps the
    // activation: it goes back to that dialog, raised, so its keys reach it.
    void HandActivationToModal();

    CWnd* m_pOwner;
    QSize m_lastSize{-1, -1};    // device pixels
    double m_dLastScale = 0.0;   // none sent yet
    bool m_bLastMinimized = false;
};

class QAbstractButton;
class QAction;
class QComboBox;
class QTimer;

// Qt's signals become messages here too, as its events do above:
// A click on the button sends `window` WM_COMMAND with the control's id and BN_CLICKED.
void SendCommandOnClick(QAbstractButton* button, CWnd* window, int id);
// Choosing the menu entry sends `window` WM_SYSCOMMAND with the entry's command.
void SendSysCommandOnTrigger(QAction* action, CWnd* window, UINT command);
// A user's choice in the list (the mouse, the arrow keys, the wheel, the same entry too)
// sends `window` WM_COMMAND with the control's id and CBN_SELCHANGE.
void SendCommandOnChoice(QComboBox* list, CWnd* window, int id);
// Each time the timer runs out it sends `window` WM_TIMER with the timer's id.
void SendTimerOnTimeout(QTimer* timer, CWnd* window, UINT_PTR id);
