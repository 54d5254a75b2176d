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

// Sets up a position from the words after "position"; the reason it cannot, or "". A
// refused position leaves none, so no move is ever chosen for a game it was not asked of.
std::string SetUp(const std::vector<std::string>& words, std::unique_ptr<CPosition>& position)
{
    position.reset();
    if (words.size() < 5)
        return "position needs COLUMNS ROWS RULES MOVER";
    const auto columns = Number(words[1], EngineLimits::kMinBoxes, EngineLimits::kMaxBoxes);
    const auto rows = Number(words[2], EngineLimits::kMinBoxes, EngineLimits::kMaxBoxes);
    if (!columns || !rows)
        return "columns and rows each go from " + std::to_string(EngineLimits::kMinBoxes) + " to " +
               std::to_string(EngineLimits::kMaxBoxes);
    if (words[3] != "autoscore" && words[3] != "standard")
        return "the rules are autoscore or standard";
    if (words[4] != "green" && words[4] != "blue")
        return "the mover is green or blue";
    auto made = std::make_unique<CPosition>(static_cast<int>(*columns), static_cast<int>(*rows),
                                            words[3] == "autoscore" ? Rules::AutoScore : Rules::Standard,
                                            words[4] == "green" ? 1 : 2);
    for (size_t k = 5; k < words.size(); ++k) {
        const int line = ParseLine(*made, words[k]);
        if (line < 0 || made->IsBorder(line))
            return "not an inner line of the board: " + words[k];
        if (!made->SetClaimed(line))
            return "listed twice: " + words[k];
    }
    position = std::move(made);
    return "";
}

// The answer to "go": "move ..." or "error ...".
std::string Go(const std::vector<std::string>& words, const CPosition* position)
{
    if (words.size() < 2 || words.size() > 3)
        return "error go needs a level and may take a seed";
    Level level = Level::Easy;
    if (words[1] == "medium")
        level = Level::Medium;
    else if (words[1] == "hard")
        level = Level::Hard;
    else if (words[1] != "easy")
        return "error the level is easy, medium or hard";
    uint64_t seed = 0;
    if (words.size() == 3) {
        const auto [end, error] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), seed);
        if (error != std::errc() || end != words[2].data() + words[2].size())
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
    std::string text;
    while (std::getline(std::cin, text)) {
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        if (words[0] == "quit")
            break;
        if (words[0] == "position") {
            const std::string failure = SetUp(words, position);
            if (!failure.empty())
                std::cout << "error " << failure << '\n' << std::flush;
        } else if (words[0] == "go") {
            std::cout << Go(words, position.get()) << '\n' << std::flush;
        } else {
            std::cout << "error unknown command: " << words[0] << '\n' << std::flush;
        }
    }
    return 0;
}
