// tarnhold-engine: the computer player on standard input, for scripts, analysis and tests.
//
//   position COLUMNS ROWS autoscore|standard green|blue [x1,y1-x2,y2 ...]
//   go easy|medium|hard [SEED]      answered "move x1,y1-x2,y2"
//   quit
// Anything else, or a command that cannot be done, is answered "error REASON"; the
// program then reads on. The end of the input ends it too.
#include "engine/Player.h"
#include "engine/Position.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// A whole word as a number within [low, high].
std::optional<long long> Number(const std::string& word, long long low, long long high)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// "x1,y1-x2,y2" as a line of the position, or -1.
int ParseLine(const CPosition& position, const std::string& word)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    char comma1 = 0, dash = 0, comma2 = 0, extra = 0;
    std::istringstream in(word);
    in >> x1 >> comma1 >> y1 >> dash >> x2 >> comma2 >> y2;
    if (!in || comma1 != ',' || dash != '-' || comma2 != ',' || (in >> extra))
        return -1;
    return position.LineBetween(x1, y1, x2, y2);
}

// The input a word at a time: no line, however long, is held whole, and of a word no more
// than its first kLongestWord characters (a longer one can be no number, line or name).
class CWords {
public:
    static constexpr size_t kLongestWord = 64;

    explicit CWords(std::istream& in) : m_buffer(*in.rdbuf()) {}
    // The next word of this line; false once the line (or the input) has ended.
    bool Next(std::string& word)
    {
        word.clear();
        int c = m_buffer.sgetc();
        while (c == ' ' || c == '\t' || c == '\r')
            c = m_buffer.snextc();
        if (c == '\n' || c == std::char_traits<char>::eof())
            return false;
        for (; c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != std::char_traits<char>::eof(); c = m_buffer.snextc())
            if (word.size() <= kLongestWord)
                word.push_back(static_cast<char>(c));
        return true;
    }
    // Passes over what is left of this line; false when no line follows.
    bool EndLine()
    {
        int c = m_buffer.sgetc();
        while (c != '\n' && c != std::char_traits<char>::eof())
            c = m_buffer.snextc();
        return c != std::char_traits<char>::eof() && m_buffer.snextc() != std::char_traits<char>::eof();
    }

private:
    std::streambuf& m_buffer;
};

// Sets up a position from the words after "position"; the reason it cannot, or "". A
// refused position leaves none, so no move is ever chosen for a game it was not asked of.
// The lines are claimed as they are read, so the memory taken is the position's.
std::string SetUp(CWords& input, std::unique_ptr<CPosition>& position)
{
    position.reset();
    std::string words[4];
    for (std::string& word : words)
        if (!input.Next(word))
            return "position needs COLUMNS ROWS RULES MOVER";
    const auto columns = Number(words[0], EngineLimits::kMinBoxes, EngineLimits::kMaxBoxes);
    const auto rows = Number(words[1], EngineLimits::kMinBoxes, EngineLimits::kMaxBoxes);
    if (!columns || !rows)
        return "columns and rows each go from " + std::to_string(EngineLimits::kMinBoxes) + " to " +
               std::to_string(EngineLimits::kMaxBoxes);
    if (words[2] != "autoscore" && words[2] != "standard")
        return "the rules are autoscore or standard";
    if (words[3] != "green" && words[3] != "blue")
        return "the mover is green or blue";
    auto made = std::make_unique<CPosition>(static_cast<int>(*columns), static_cast<int>(*rows),
                                            words[2] == "autoscore" ? Rules::AutoScore : Rules::Standard,
                                            words[3] == "green" ? 1 : 2);
    for (std::string word; input.Next(word);) {
        const int line = ParseLine(*made, word);
        if (line < 0 || made->IsBorder(line))
            return "not an inner line of the board: " + word;
        if (!made->SetClaimed(line))
            return "listed twice: " + word;
    }
    position = std::move(made);
    return "";
}

// The answer to "go" and the words after it: "move ..." or "error ...".
std::string Go(CWords& input, const CPosition* position)
{
    std::vector<std::string> words;
    for (std::string word; words.size() < 2 && input.Next(word);)
        words.push_back(word);
    if (std::string extra; words.empty() || input.Next(extra))
        return "error go needs a level and may take a seed";
    Level level = Level::Easy;
    if (words[0] == "medium")
        level = Level::Medium;
    else if (words[0] == "hard")
        level = Level::Hard;
    else if (words[0] != "easy")
        return "error the level is easy, medium or hard";
    uint64_t seed = 0;
    if (words.size() == 2) {
        const auto [end, error] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), seed);
        if (error != std::errc() || end != words[1].data() + words[1].size())
            return "error the seed is a whole number from 0 to 18446744073709551615";
    }
    if (position == nullptr)
        return "error no position";
    const int line = ChooseLine(*position, level, seed);
    if (line < 0)
        return "error no free line";
    return "move " + LineText(*position, line);
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    std::unique_ptr<CPosition> position;
    CWords input(std::cin);
    for (bool more = true; more; more = input.EndLine()) {
        std::string command;
        if (!input.Next(command))
            continue;
        if (command == "quit")
            break;
        if (command == "position") {
            const std::string failure = SetUp(input, position);
            if (!failure.empty())
                std::cout << "error " << failure << '\n' << std::flush;
        } else if (command == "go") {
            std::cout << Go(input, position.get()) << '\n' << std::flush;
        } else {
            std::cout << "error unknown command: " << command << '\n' << std::flush;
        }
    }
    return 0;
}
