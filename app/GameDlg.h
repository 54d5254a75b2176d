// The main dialog: the control panel on the left, the board on the right. Its handlers
// pass the mouse, keyboard, size and paint events to the board, carry the panel to and
// from it, and tell assistive technology what the board says.
#pragma once

#include "app/ScoreEdit.h"
#include "board/Board.h"
#include "platform/Dialog.h"

#include <string>

class CGameDlg : public CDialog {
public:
    explicit CGameDlg(CWnd* parent = nullptr);

    const CBoard& GetBoard() const { return m_board; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HICON OnQueryDragIcon();
    void OnMouseMove(UINT nFlags, CPoint point);
    // Enter with no button to press: the dialog stays open.
    void OnEnterWithoutButton() {}
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    // "Apply": pen width, square cells and AutoScore into the board, then fit it to the
    // window; a listener hears what changed.
    void OnApply();
    // Apply's work, said to no one: also the second half of "Start new game".
    void ApplyPanel();
    // "Start new game" with the panel's size and start player, then Apply.
    void OnStartNewGame();
    // The board's focus area: arrows move the keyboard cursor, Space and Enter claim the
    // selected line as a click on it does.
    void OnBoardSetFocus(NMHDR* header, LRESULT* result);
    void OnBoardKillFocus(NMHDR* header, LRESULT* result);
    void OnBoardKeyDown(NMHDR* header, LRESULT* result);
    // Every panel control from the board, then the scores.
    void UpdateControls();
    // The scores into the score boxes, and whose turn it is and the scores to a listener.
    void UpdateScores();
    // The board's focus area onto the board's rectangle, named for the game on it.
    void PlaceBoardArea();
    // What the board's focus area says next, with whose turn it is and the scores after it.
    void SayOnBoard(const std::string& said);

    DECLARE_MESSAGE_MAP()

private:
    CScoreEdit m_editScore2;
    CScoreEdit m_editScore1;
    CWnd m_boardArea;
    HICON m_hIcon;
    CBoard m_board;
};
