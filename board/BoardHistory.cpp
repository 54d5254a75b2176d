// Taking claims back and claiming them again. A claim's record holds all it changed, so
// taking it back restores the game exactly as it was, whatever the window did since (a
// relayout, a new pen, AutoScore switched with Apply); claimed again, it is played under
// the rule it was first made by.
#include "board/Board.h"

ClaimResult CBoard::TakeBack()
{
    ClaimResult result;
    if (m_claims.empty())
        return result;
    ClaimRecord record = std::move(m_claims.back());
    m_claims.pop_back();
    m_pLines[record.line].owner = 0;
    for (const int line : record.lines)
        m_pLines[line].owner = 0;
    for (const int box : record.boxes)
        m_grid.At(box).owner = 0;
    result.line = record.line;
    result.owner = record.player;
    for (int player = 1; player <= 2; ++player) {
        result.boxesWon[player] = m_nScores[player - 1] - record.scores[player - 1];
        m_nScores[player - 1] = record.scores[player - 1];
    }
    m_nCurrentPlayer = record.player;
    // The drawing claims the border again, which notes its boxes: the boxes to look at
    // are set back after it.
    RedrawGame();
    m_pendingBoxes.Clear();
    for (const int box : record.pending)
        m_pendingBoxes.Add(box);
    m_takenBack.push_back(std::move(record));
    return result;
}

ClaimResult CBoard::Redo()
{
    if (m_takenBack.empty())
        return ClaimResult();
    const ClaimRecord record = std::move(m_takenBack.back());
    m_takenBack.pop_back();
    const bool autoScore = m_bAutoScore;
    m_bAutoScore = record.autoScore;
    const ClaimResult result = Claim(record.line);
    m_bAutoScore = autoScore;
    return result;
}

int CBoard::GetClaimPlayer(int fromLast) const
{
    if (fromLast < 0 || fromLast >= static_cast<int>(m_claims.size()))
        return 0;
    return m_claims[m_claims.size() - 1 - static_cast<size_t>(fromLast)].player;
}

int CBoard::GetTakenBackPlayer(int fromLast) const
{
    if (fromLast < 0 || fromLast >= static_cast<int>(m_takenBack.size()))
        return 0;
    return m_takenBack[m_takenBack.size() - 1 - static_cast<size_t>(fromLast)].player;
}

void CBoard::ForgetHistory()
{
    m_claims.clear();
    m_takenBack.clear();
}
