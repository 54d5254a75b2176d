// Fuzz target: a board driven by arbitrary numbers. The input sets the board's size, cell
// size, pen width and window, then runs hovers, presses, new games, pen widths, AutoScore
// switches, resizes and paints; the rules' invariants must hold after every step.
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardTestAccess.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_offset >= m_size; }
    std::uint8_t Byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }
    int Int()
    {
        std::uint32_t value = 0;
        for (int k = 0; k < 4; ++k)
            value = (value << 8) | Byte();
        int result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }
    // Small numbers most of the time, any int now and then.
    int Number() { return (Byte() & 7) == 0 ? Int() : static_cast<int>(Byte() % 48) - 8; }
    // Window and mouse pixels: mostly on a screen, any int now and then.
    int Pixel() { return (Byte() & 7) == 0 ? Int() : Byte() * 8; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

void Check(const CBoard& board, CGameHistory& history)
{
    const std::string broken = BoardTestAccess::IsRegular(board) ? CheckInvariants(board) : CheckScores(board);
    if (!broken.empty() || !history.Check(board).empty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    CRecordingWnd owner;
    owner.client = CRect(0, 0, input.Pixel(), input.Pixel());
    CBoard board;
    BoardGeometry g;
    g.columns = input.Number();
    g.rows = input.Number();
    g.cellWidth = input.Number();
    g.cellHeight = input.Number();
    g.penWidth = input.Number();
    g.startPlayer = input.Number();
    SetUpBoard(board, owner, g);
    CTestScreen screen(64, 64);
    CGameHistory history;
    for (int step = 0; step < 200 && !input.Empty(); ++step) {
        switch (input.Byte() % 8) {
        case 0: board.HoverAt(input.Pixel(), input.Pixel()); break;
        case 1: board.ClaimHovered(); break;
        case 2:
            board.NewGame(input.Number(), input.Number(), input.Number());
            history.Forget(); // a refused size keeps the game, a new one starts its own history
            break;
        case 3: board.SetPenWidth(input.Number()); break;
        case 4: board.SetAutoScore(!board.GetAutoScore()); break;
        case 5: board.SetSameSize(!board.GetSameSize()); break;
        case 6: owner.client = CRect(0, 0, input.Pixel(), input.Pixel()); board.FitToWindow(); break;
        default: board.Paint(&screen.dc); break;
        }
        owner.invalidations.clear();
        Check(board, history);
    }
    return 0;
}
