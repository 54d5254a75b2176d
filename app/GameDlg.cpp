/*
 * Ties the board, the panel's controls, the computer's turn and the hint together. Input comes in
 * through the message map; a claim, take back or redo changes m_board first, and AfterClaims then
 * refreshes the scores, speaks the text and passes the change on. Changed drops any hint in
 * progress and starts, pauses, resumes or closes the computer's move. Lines chosen on other
 * threads return as posted messages with a ticket, so the board is touched on the window's thread
 * alone.
 */
#include "app/GameDlg.h"

#include "app/AboutDlg.h"
#include "app/BoardPosition.h"
#include "app/BoardSpeech.h"
#include "app/res/Resource.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"

#include <iterator>
#include <random>
#include <vector>

namespace {

// The computer's choice arrives as this message; its line shows under this timer. The
// hint's choice arrives as the other.
constexpr UINT WM_COMPUTER_CHOSE = WM_APP + 1;
constexpr UINT WM_HINT_CHOSE = WM_APP + 2;
constexpr UINT_PTR kComputerLineTimer = 1;

// Each player's list, in its order: each entry's text and the computer's level, if the computer plays.
struct PlayerEntry {
    // A string resource's id; the text itself is loaded when the lists are filled.
    int text;
    std::optional<Level> computer;
};
// An entry's place here is also its place in the player lists: OnInitDialog adds the texts in this
// order, and OnPlayerChange uses the selection as an index. Reordering one without the other would
// give a player the wrong level.
constexpr PlayerEntry kPlayerEntries[] = {{IDS_PLAYER_PERSON, std::nullopt},
                                          {IDS_PLAYER_EASY, Level::Easy},
                                          {IDS_PLAYER_MEDIUM, Level::Medium},
                                          {IDS_PLAYER_HARD, Level::Hard}};

// The score boxes' font, from the dialog's design.
constexpr int kScorePoints = 20;
constexpr const char* kScoreFace = "Tahoma";
// The first game: 20 x 20 boxes of 20 x 20 layout pixels, drawn with a pen 2 wide, green first.
constexpr int kFirstColumns = 20, kFirstRows = 20;
constexpr int kFirstCellWidth = 20, kFirstCellHeight = 20;
constexpr int kFirstPenWidth = 2;
constexpr int kFirstStartPlayer = 1;

// random_device yields an unsigned int per draw, so two draws fill the upper and the lower 32
// bits.
uint64_t NewGameSeed()
{
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

} // namespace

BEGIN_MESSAGE_MAP(CGameDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_MOUSEMOVE()
    ON_COMMAND(IDOK, &CGameDlg::OnEnterWithoutButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
    ON_MESSAGE(WM_DPICHANGED, &CGameDlg::OnDpiChanged)
    ON_BN_CLICKED(IDC_APPLY, &CGameDlg::OnApply)
    ON_BN_CLICKED(IDC_START_NEW_GAME, &CGameDlg::OnStartNewGame)
    ON_NOTIFY(NM_SETFOCUS, IDC_BOARD, &CGameDlg::OnBoardSetFocus)
    ON_NOTIFY(NM_KILLFOCUS, IDC_BOARD, &CGameDlg::OnBoardKillFocus)
    ON_NOTIFY(NM_KEYDOWN, IDC_BOARD, &CGameDlg::OnBoardKeyDown)
    ON_CBN_SELCHANGE(IDC_GREEN_PLAYER, &CGameDlg::OnGreenPlayerChange)
    ON_CBN_SELCHANGE(IDC_BLUE_PLAYER, &CGameDlg::OnBluePlayerChange)
    ON_BN_CLICKED(IDC_TAKE_BACK, &CGameDlg::OnTakeBack)
    ON_COMMAND(ID_EDIT_UNDO, &CGameDlg::OnTakeBack)
    ON_COMMAND(ID_EDIT_REDO, &CGameDlg::OnRedo)
    ON_MESSAGE(WM_COMPUTER_CHOSE, &CGameDlg::OnComputerChose)
    ON_MESSAGE(WM_HINT_CHOSE, &CGameDlg::OnHintChose)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CGameDlg::CGameDlg(CWnd* parent)
    : CDialog(IDD_TARNHOLD_DIALOG, parent), m_turn(this, m_board, WM_COMPUTER_CHOSE, kComputerLineTimer),
      m_hint(this, WM_HINT_CHOSE), m_nGameSeed(NewGameSeed())
{
    // Without an application object the icon is loaded directly, so the dialog does not depend on
    // one.
    m_hIcon = AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : AfxLoadIcon(IDR_MAINFRAME);
}

void CGameDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCORE2, m_editScore2);
    DDX_Control(pDX, IDC_SCORE1, m_editScore1);
    DDX_Control(pDX, IDC_GREEN_PLAYER, m_comboGreenPlayer);
    DDX_Control(pDX, IDC_BLUE_PLAYER, m_comboBluePlayer);
    DDX_Control(pDX, IDC_TAKE_BACK, m_buttonTakeBack);
    DDX_Control(pDX, IDC_BOARD, m_boardArea);
}

BOOL CGameDlg::OnInitDialog()
{
    // Must come first: it runs the data exchange that attaches the score boxes, lists and button
    // used below.
    CDialog::OnInitDialog();

    // FALSE asks for this window's own copy of the system menu, which may be edited; TRUE would
    // reset it. If the About text cannot be loaded, the menu stays as it was.
    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        std::string about;
        AfxLoadString(IDS_ABOUTBOX, about);
        if (!about.empty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about.c_str());
        }
    }
    // The large icon, then the small one.
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    m_editScore1.SetPointFont(kScorePoints, kScoreFace);
    m_editScore2.SetPointFont(kScorePoints, kScoreFace);
    // What a listener hears of the panel: the edit boxes by their labels, the score boxes
    // and the marks beside them by their players.
    AfxLinkLabel(this, kColumnsLabelItem, IDC_COLUMNS);
    AfxLinkLabel(this, kRowsLabelItem, IDC_ROWS);
    AfxLinkLabel(this, kPenWidthLabelItem, IDC_PEN_WIDTH);
    m_editScore1.SetAccessibleName(DescribeScoreBox(1).c_str());
    m_editScore2.SetAccessibleName(DescribeScoreBox(2).c_str());
    AfxSetItemAccessibleName(this, kGreenIconItem, DescribeMark(1).c_str());
    AfxSetItemAccessibleName(this, kBlueCrossItem, DescribeMark(2).c_str());
    // Both lists are filled from one table, so an index means the same for either player.
    for (const int player : {1, 2}) {
        for (const PlayerEntry& entry : kPlayerEntries) {
            std::string text;
            AfxLoadString(static_cast<UINT>(entry.text), text);
            PlayerList(player).AddString(text.c_str());
        }
        // Entry 0 is a person, so nobody is played by the computer until a list is changed.
        PlayerList(player).SetCurSel(0);
    }
    // Take back and claim again, from the board and every control but a text box being typed in.
    AfxAddAccelerator(this, FCONTROL, 'Z', ID_EDIT_UNDO);
    AfxAddAccelerator(this, FCONTROL | FSHIFT, 'Z', ID_EDIT_REDO);
    AfxAddAccelerator(this, FCONTROL, 'Y', ID_EDIT_REDO);
    // The board has to be set up before the calls that follow, which read its rectangle, settings,
    // scores and history.
    m_board.Setup(this, kFirstColumns, kFirstRows, kFirstCellWidth, kFirstCellHeight, kBoardOriginX, kBoardOriginY,
                  kFirstPenWidth, kFirstStartPlayer);
    PlaceBoardArea();
    UpdateControls();
    UpdateTakeBack();
    // The board's item is named before the board first takes the focus.
    SayOnBoard(DescribeCursor(m_board));
    return TRUE;
}

void CGameDlg::OnDestroy()
{
    // The choosing threads post to this window, so they are ended while it still exists.
    Changed(Change::Closing);
}

void CGameDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/)
{
    // Windows uses the low four bits of a system command itself, so they are masked off before
    // comparing.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        // The game waits while the About box is open: the computer moves once it closes.
        Changed(Change::AboutOpens);
        CAboutDlg about;
        about.DoModal();
        Changed(Change::AboutCloses);
    } else {
        Default();
    }
}

void CGameDlg::OnPaint()
{
    CPaintDC dc(this);
    if (IsIconic()) {
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        // The added 1 rounds an odd gap up: a client area 37 wide with an icon 32 wide gives x =
        // 3.
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    } else {
        m_board.Paint(&dc);
        Default();
    }
}

HICON CGameDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

void CGameDlg::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    m_board.HoverAt(point.x, point.y);
    Default();
}

// The click's own point is not needed: the line claimed is the one the board has picked, which
// OnMouseMove keeps up to date through HoverAt.
void CGameDlg::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    const ClaimResult claim = m_board.ClaimHovered();
    // A listener on the board hears a claim made with the mouse too. A click writes the
    // scores whether it claimed or not.
    if (claim.Claimed())
        AfterClaims(DescribeClaim(m_board, claim), Heard::OnBoard);
    else
        UpdateScores();
    Default();
}

void CGameDlg::OnSize(UINT nType, int /*cx*/, int /*cy*/)
{
    Default();
    // The board is fitted first, because PlaceBoardArea takes its rectangle from the result. Each
    // size message other than a minimize then counts as a restore, which does nothing to a move
    // already in progress.
    m_board.FitToWindow();
    PlaceBoardArea();
    // The computer's move waits while the window is minimized, and goes on when it is not.
    Changed(nType == SIZE_MINIMIZED ? Change::Minimized : Change::Restored);
}

LRESULT CGameDlg::OnDpiChanged(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    m_board.FitToWindow();
    PlaceBoardArea();
    // This drops a pending hint and leaves the computer's move running.
    Changed(Change::Window);
    return 0;
}

void CGameDlg::OnApply()
{
    // Taken before the panel is applied, so the announcement compares what the board held with
    // what it holds now, not with what was typed.
    const BoardSettings before = BoardSettings::Of(m_board);
    ApplyPanel();
    AfxAnnounce(this, DescribeApply(before, BoardSettings::Of(m_board)).c_str());
    // The computer chooses again: the rules it chose by may have changed.
    Changed(Change::Game);
}

// Shared by Apply and a new game, so both take the pen, cell and scoring settings from the panel.
// The layout is refitted only after all three are in.
void CGameDlg::ApplyPanel()
{
    // TRUE reads the number as signed, so -3 arrives as -3; text that is not a number gives 0.
    m_board.SetPenWidth(static_cast<int>(GetDlgItemInt(IDC_PEN_WIDTH, nullptr, TRUE)));
    m_board.SetSameSize(IsDlgButtonChecked(IDC_SAME_SIZE) != BST_UNCHECKED);
    m_board.SetAutoScore(IsDlgButtonChecked(IDC_AUTOSCORE) != BST_UNCHECKED);
    m_board.FitToWindow();
    PlaceBoardArea();
}

void CGameDlg::OnStartNewGame()
{
    const int columns = static_cast<int>(GetDlgItemInt(IDC_COLUMNS, nullptr, TRUE));
    const int rows = static_cast<int>(GetDlgItemInt(IDC_ROWS, nullptr, TRUE));
    const int startPlayer = IsDlgButtonChecked(IDC_GREEN_STARTS) != BST_UNCHECKED ? 1 : 2;
    // A refused size returns false and leaves the game going. The panel's other settings are
    // applied all the same, and the announcement says why no game began.
    const bool started = m_board.NewGame(columns, rows, startPlayer);
    // The seed lasts as long as the game, so a refused size must not change it.
    if (started)
        m_nGameSeed = NewGameSeed();
    ApplyPanel();
    // The score boxes show the game now on the board, not the one before it.
    UpdateScores();
    SayOnBoard(DescribeCursor(m_board));
    AfxAnnounce(this, DescribeNewGame(m_board, started).c_str());
    Changed(Change::Game);
    UpdateTakeBack();
}

void CGameDlg::OnBoardSetFocus(NMHDR* /*header*/, LRESULT* /*result*/)
{
    // The mark does more than show the focus: HeardWhereTheKeyboardIs reads it to decide how a
    // message is spoken, so both focus handlers must keep it in step.
    m_board.ShowFocusMark(true);
    SayOnBoard(DescribeCursor(m_board));
}

void CGameDlg::OnBoardKillFocus(NMHDR* /*header*/, LRESULT* /*result*/)
{
    m_board.ShowFocusMark(false);
}

void CGameDlg::OnBoardKeyDown(NMHDR* header, LRESULT* /*result*/)
{
    // NMKEY begins with its NMHDR, so the header of a key notification can be cast back to the
    // whole.
    const UINT key = reinterpret_cast<NMKEY*>(header)->nVKey;
    if (key == VK_SPACE || key == VK_RETURN) {
        // While the computer is to move it holds the selection, so the key gets the reason for an
        // answer and no claim is tried.
        if (m_board.IsSelectionHeld()) {
            SayOnBoard(DescribeComputerToMove(m_board));
            return;
        }
        const ClaimResult claim = m_board.ClaimHovered();
        if (claim.Claimed())
            AfterClaims(DescribeClaim(m_board, claim), Heard::OnBoard);
        else
            SayOnBoard(DescribeNoClaim(m_board));
        return;
    }
    if (key == 'H') {
        AskForHint();
        return;
    }
    if (key == 'O') {
        // Unlike the hint, the survey runs at once on the window's thread, over a copy of the
        // game.
        SayOnBoard(DescribeOverview(m_board, SurveyPosition(PositionOf(m_board))));
        return;
    }
    const int dx = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
    const int dy = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
    // Kept for comparison: if the dot is the same after the step, the edge is told instead of a
    // line.
    const BoardDot before = m_board.GetCursorDot();
    m_board.MoveCursor(dx, dy);
    SayOnBoard(m_board.GetCursorDot() == before ? DescribeEdge(m_board) : DescribeCursor(m_board));
}

void CGameDlg::OnPlayerChange(int player)
{
    const int entry = PlayerList(player).GetCurSel();
    // Picking the entry already in force must not restart a move in progress. A list without a
    // selection gives a negative index, which is turned away too.
    if (entry == m_nPlayerEntry[player] || entry < 0 || entry >= static_cast<int>(std::size(kPlayerEntries)))
        return;
    m_nPlayerEntry[player] = entry;
    // The level is set before Changed, which asks whether the computer is now to move. Take back
    // is updated as well, because it depends on which claims belong to a person.
    m_turn.SetLevel(player, kPlayerEntries[entry].computer);
    AfxAnnounce(this, DescribePlayerChoice(player, PlayerList(player).GetWindowText()).c_str());
    Changed(Change::Game);
    UpdateTakeBack();
}

CComboBox& CGameDlg::PlayerList(int player)
{
    return player == 1 ? m_comboGreenPlayer : m_comboBluePlayer;
}

// Counts back from the latest claim, at index 0, to the last one by a person, so that a person
// moves again. If the latest three are computer, computer, person, the answer is 3. It is 0 when
// no claim belongs to a person, even if the computer has made some.
int CGameDlg::ClaimsToTakeBack() const
{
    for (int k = 0; k < m_board.GetClaimCount(); ++k)
        if (!m_turn.IsComputer(m_board.GetClaimPlayer(k)))
            return k + 1;
    return 0;
}

// The counterpart of ClaimsToTakeBack: the next claim, whoever made it, and the computer's claims
// that directly follow. Person, computer, computer, person gives 3, stopping before the person's
// second claim.
int CGameDlg::ClaimsToRedo() const
{
    const int count = m_board.GetTakenBackCount();
    int claims = count > 0 ? 1 : 0;
    while (claims < count && m_turn.IsComputer(m_board.GetTakenBackPlayer(claims)))
        ++claims;
    return claims;
}

void CGameDlg::OnTakeBack()
{
    StepThroughHistory(ClaimsToTakeBack(), &CBoard::TakeBack, &DescribeTakeBack, DescribeNothingToTakeBack());
}

void CGameDlg::OnRedo()
{
    StepThroughHistory(ClaimsToRedo(), &CBoard::Redo, &DescribeRedo, DescribeNothingToRedo());
}

// Take back and redo share this path and differ in the board's step, the words for the result and
// the words for an empty history. The count comes from the matching function above, so it stays
// within the history.
void CGameDlg::StepThroughHistory(int count, ClaimResult (CBoard::*step)(), HistoryWords describe, const std::string& nothing)
{
    const Heard heard = HeardWhereTheKeyboardIs();
    if (count == 0) {
        Say(nothing, heard);
        return;
    }
    // The results are collected because the sentence is made once, after the last step, when the
    // board already shows the final turn and scores.
    std::vector<ClaimResult> claims;
    for (int k = 0; k < count; ++k)
        claims.push_back((m_board.*step)());
    AfterClaims(WithTurnIfAnnounced(describe(m_board, claims), heard), heard);
}

LRESULT CGameDlg::OnComputerChose(WPARAM ticket, LPARAM /*lParam*/)
{
    m_turn.OnChosen(ticket);
    return 0;
}

void CGameDlg::AskForHint()
{
    if (m_turn.IsToMove() || m_board.IsGameOver()) {
        // An earlier hint may still be on its way; dropping it keeps its line from arriving after
        // the refusal.
        m_hint.Drop();
        SayOnBoard(DescribeNoHint(m_board));
        return;
    }
    m_hint.Ask(m_board, m_nGameSeed);
}

LRESULT CGameDlg::OnHintChose(WPARAM ticket, LPARAM /*lParam*/)
{
    LineAdvice advice;
    const int line = m_hint.TakeAnswer(ticket, m_board, advice);
    // The request was dropped or replaced after this message was posted, so the cursor stays where
    // it is.
    if (line == -1)
        return 0;
    // Nothing is claimed: the cursor crosses the line as if stepped there, and the player decides
    // whether to claim it.
    m_board.MoveCursorAcross(line);
    SayOnBoard(DescribeHint(m_board, line, advice));
    return 0;
}

void CGameDlg::OnTimer(UINT_PTR id)
{
    // Stays unclaimed unless the turn's timer claims the shown line. If that timer ends without a
    // claim, the turn is told of the game again so that it can start over.
    ClaimResult claim;
    if (!m_turn.OnTimer(id, claim))
        return;
    if (claim.Claimed())
        AfterClaims(DescribeComputerClaim(m_board, claim), Heard::Announced);
    else
        Changed(Change::Game);
}

// Call this once the board holds the result. The scores and the words come before Changed, because
// Changed may set the computer on its next move.
void CGameDlg::AfterClaims(const std::string& said, Heard heard)
{
    UpdateScores();
    Say(said, heard);
    Changed(Change::Game);
    UpdateTakeBack();
}

void CGameDlg::Changed(Change change)
{
    // A hint lands only on the game and the window it was asked for.
    m_hint.Drop();
    switch (change) {
    case Change::Game:
        // The seed is the same throughout a game, so a move dropped and started again on an
        // unchanged board comes to the same line.
        m_turn.GameChanged(m_nGameSeed);
        break;
    case Change::AboutOpens:
        m_turn.Pause(CComputerTurn::kAboutBox);
        break;
    case Change::AboutCloses:
        // Ends this reason alone; a window that is still minimized keeps the computer waiting.
        m_turn.Resume(CComputerTurn::kAboutBox);
        break;
    case Change::Minimized:
        m_turn.Pause(CComputerTurn::kMinimized);
        break;
    case Change::Restored:
        m_turn.Resume(CComputerTurn::kMinimized);
        break;
    case Change::Closing:
        m_turn.Close();
        break;
    case Change::Window:
        break;
    }
}

// The answer depends on who plays each colour as well as on the claims, so this must follow a
// change to either.
void CGameDlg::UpdateTakeBack()
{
    m_buttonTakeBack.EnableWindow(ClaimsToTakeBack() > 0);
}

CGameDlg::Heard CGameDlg::HeardWhereTheKeyboardIs() const
{
    return m_board.IsFocusMarkShown() ? Heard::OnBoard : Heard::Announced;
}

void CGameDlg::Say(const std::string& said, Heard heard)
{
    if (heard == Heard::OnBoard)
        SayOnBoard(said);
    else
        AfxAnnounce(this, said.c_str());
}

std::string CGameDlg::WithTurnIfAnnounced(const std::string& said, Heard heard) const
{
    // The board's item tells the turn beside what it says; an announcement tells it itself.
    return heard == Heard::Announced ? said + " " + DescribeTurn(m_board) : said;
}

// Fills the panel from the board, the opposite way to ApplyPanel, and overwrites whatever the
// fields hold. An unchecked green start means that blue starts.
void CGameDlg::UpdateControls()
{
    SetDlgItemInt(IDC_COLUMNS, static_cast<UINT>(m_board.GetColumns()), TRUE);
    SetDlgItemInt(IDC_ROWS, static_cast<UINT>(m_board.GetRows()), TRUE);
    CheckDlgButton(IDC_GREEN_STARTS, m_board.GetStartPlayer() == 1 ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemInt(IDC_PEN_WIDTH, static_cast<UINT>(m_board.GetPenWidth()), TRUE);
    CheckDlgButton(IDC_SAME_SIZE, m_board.GetSameSize() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_AUTOSCORE, m_board.GetAutoScore() ? BST_CHECKED : BST_UNCHECKED);
    UpdateScores();
}

// Also renews the board's description, which holds the turn, so it is needed after a change of
// mover even when no box was won.
void CGameDlg::UpdateScores()
{
    int player1 = 0;
    int player2 = 0;
    m_board.GetScores(player1, player2);
    SetDlgItemInt(IDC_SCORE1, static_cast<UINT>(player1), TRUE);
    SetDlgItemInt(IDC_SCORE2, static_cast<UINT>(player2), TRUE);
    m_boardArea.SetAccessibleDescription(DescribeTurn(m_board).c_str());
}

// The turn is worked out at the call and given beside the text, so the board must already be in
// the state being told.
void CGameDlg::SayOnBoard(const std::string& said)
{
    m_boardArea.SetAccessibleFocusItem(said.c_str(), DescribeTurn(m_board).c_str());
}

// The control covers just the board's rectangle and its name tells the size in boxes, so this is
// repeated after each refit.
void CGameDlg::PlaceBoardArea()
{
    const CRect board = m_board.GetBoardRect();
    m_boardArea.MoveWindow(&board);
    m_boardArea.SetAccessibleName(DescribeBoard(m_board).c_str());
}
