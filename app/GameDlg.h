// The main dialog: the control panel on the left, the board on the right. Its handlers
// pass the mouse, keyboard, size and paint events to the board, carry the panel to and
// from it, and tell assistive technology what the board says.
#pragma once

#include "app/ComputerTurn.h"
#include "app/Hint.h"
#include "app/ScoreEdit.h"
#include "board/Board.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CGameDlg : public CDialog {
public:
    explicit CGameDlg(CWnd* parent = nullptr);

    const CBoard& GetBoard() const { return m_board; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDestroy();

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HICON OnQueryDragIcon();
    void OnMouseMove(UINT nFlags, CPoint point);
    // Enter with no button to press: the dialog stays open.
    void OnEnterWithoutButton() {}
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    // The window moved to a screen of another scale, or the desktop's scale changed.
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    // "Apply": pen width, square cells and AutoScore into the board, then fit it to the
    // window; a listener hears what changed.
    void OnApply();
    // Apply's work, said to no one: also the second half of "Start new game".
    void ApplyPanel();
    // "Start new game" with the panel's size and start player, then Apply.
    void OnStartNewGame();
    // The board's focus area: arrows move the keyboard cursor, Space and Enter claim the
    // selected line as a click on it does, H asks for a hint and O for an overview.
    void OnBoardSetFocus(NMHDR* header, LRESULT* result);
    void OnBoardKillFocus(NMHDR* header, LRESULT* result);
    void OnBoardKeyDown(NMHDR* header, LRESULT* result);
    // Who plays a colour: the computer takes over at once when it is that colour's move, a
    // person at once too (the computer's move in progress is dropped). A listener hears the
    // choice (a screen reader may say nothing of a closed list's new entry).
    void OnGreenPlayerChange() { OnPlayerChange(1); }
    void OnBluePlayerChange() { OnPlayerChange(2); }
    void OnPlayerChange(int player);
    // "Take back" and Ctrl+Z: the last claim taken back with all it did; against the
    // computer, every claim back to and including the person's last, so that the person is
    // to move again (the computer's move in progress is dropped, and it moves again only
    // once the person has claimed). Ctrl+Shift+Z and Ctrl+Y claim again what one take
    // back took, until a new claim is made.
    void OnTakeBack();
    void OnRedo();
    // Takes `count` claims back, or claims them again, by the board's `step`, and says what
    // they were in `describe`'s words (or `nothing` where there were none).
    using HistoryWords = std::string (*)(const CBoard&, const std::vector<ClaimResult>&);
    void StepThroughHistory(int count, ClaimResult (CBoard::*step)(), HistoryWords describe, const std::string& nothing);
    // The computer's line has come (wParam: its ticket): the turn shows it, then claims it
    // at its timer, and the dialog shows and says what the claim did.
    LRESULT OnComputerChose(WPARAM ticket, LPARAM);
    // H on the board: the line "Computer, hard" would play for the mover is chosen off the
    // window's thread; when it comes (OnHintChose), the cursor steps across it as the arrow
    // keys would and a listener hears what it does. Nothing while the computer is to move.
    void AskForHint();
    LRESULT OnHintChose(WPARAM ticket, LPARAM);
    void OnTimer(UINT_PTR id);
    // Where a listener hears what the dialog says: on the board's item, or announced.
    enum class Heard { OnBoard, Announced };
    // After every claim, take back or redo, whoever made it: the scores, what a listener
    // hears, the computer's turn and the hint (Changed), and whether there is anything to
    // take back, in that order.
    void AfterClaims(const std::string& said, Heard heard);
    // What happened, told in one place to the hint (what was asked before is dropped) and
    // to the computer's turn: the game or the turn changed (a claim, a new game, Apply, a
    // list's choice: the turn goes on from the game as it is now), the window changed (a
    // new scale), the About box opened or closed, the window was minimized or restored,
    // or it closes.
    enum class Change { Game, Window, AboutOpens, AboutCloses, Minimized, Restored, Closing };
    void Changed(Change change);
    // "Take back" is enabled exactly while there is something to take back.
    void UpdateTakeBack();
    // How many claims take back and redo would take back or claim again now.
    int ClaimsToTakeBack() const;
    int ClaimsToRedo() const;
    // On the board while it has the keyboard, else announced.
    Heard HeardWhereTheKeyboardIs() const;
    void Say(const std::string& said, Heard heard);
    std::string WithTurnIfAnnounced(const std::string& said, Heard heard) const;
    CComboBox& PlayerList(int player);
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
    CComboBox m_comboGreenPlayer;
    CComboBox m_comboBluePlayer;
    CWnd m_buttonTakeBack;
    CWnd m_boardArea;
    CBoard m_board;
    CComputerTurn m_turn;     // the computer's moves, whole
    CHint m_hint;             // the hint H asks for
    int m_nPlayerEntry[3] = {0, 0, 0}; // by player: the entry of its list in force, 0 a person
    uint64_t m_nGameSeed = 0; // the computer's choices in this game follow from it
    HICON m_hIcon;
};
