/*
 * Builds a score box's font and shows the text in it.
 */
#include "app/ScoreEdit.h"

BEGIN_MESSAGE_MAP(CScoreEdit, CEdit)
END_MESSAGE_MAP()

void CScoreEdit::SetPointFont(int pointSize, const char* face)
{
    // CreatePointFont counts in tenths of a point: 24 points go in as 240.
    m_font.CreatePointFont(pointSize * 10, face);
    SetFont(&m_font, TRUE);
}
