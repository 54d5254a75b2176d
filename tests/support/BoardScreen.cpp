#include "tests/support/BoardScreen.h"

namespace {

// Large enough for the boards the tests set up, with the board where the dialog shows it.
constexpr int kScreenWidth = 1200, kScreenHeight = 900;

} // namespace

CBoardScreen::CBoardScreen(CBoard& board, CRecordingWnd& owner)
    : m_board(board), m_owner(owner), m_screen(kScreenWidth, kScreenHeight)
{
    m_board.Paint(&m_screen.dc);
    m_owner.invalidations.clear();
}

void CBoardScreen::Update()
{
    const CRect all(0, 0, kScreenWidth, kScreenHeight);
    for (const Invalidation& invalidation : m_owner.invalidations) {
        const CRect part = invalidation.whole ? all : invalidation.rect;
        const int saved = m_screen.dc.SaveDC();
        m_screen.dc.IntersectClipRect(&part);
        m_board.Paint(&m_screen.dc);
        m_screen.dc.RestoreDC(saved);
    }
    m_owner.invalidations.clear();
}

std::string CBoardScreen::AgainstFullPaint()
{
    Update();
    CTestScreen full(kScreenWidth, kScreenHeight);
    m_board.Paint(&full.dc);
    m_owner.invalidations.clear();
    // The board draws nowhere else; a margin shows anything that strays.
    CRect compared = m_board.GetBoardRect();
    compared.InflateRect(8, 8);
    compared.IntersectRect(compared, CRect(0, 0, kScreenWidth, kScreenHeight));
    for (int y = compared.top; y < compared.bottom; ++y)
        for (int x = compared.left; x < compared.right; ++x)
            if (m_screen.dc.GetPixel(x, y) != full.dc.GetPixel(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return "";
}
