// The command-line engine: each command a line, each answer a line, bad input answered
// "error" and a reason while the program reads on.
#include "engine/Position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the engine prints for the input, and its exit status.
std::string RunEngine(const std::string& input, int* status = nullptr)
{
    char path[] = "/tmp/tarnhold-engine-input-XXXXXX";
    const int file = mkstemp(path);
    EXPECT_NE(file, -1);
    EXPECT_EQ(write(file, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(file);
    FILE* output = popen((std::string(TARNHOLD_ENGINE) + " < " + path).c_str(), "r");
    std::string said;
    char buffer[4096];
    for (size_t got; output != nullptr && (got = fread(buffer, 1, sizeof buffer, output)) > 0;)
        said.append(buffer, got);
    const int exit = output != nullptr ? pclose(output) : -1;
    if (status != nullptr)
        *status = exit;
    unlink(path);
    return said;
}

// What the engine prints for the input, and the most memory it held (kilobytes) once it has
// printed `last`: read from the system while it still runs, for its own program alone.
std::string RunEngineMeasured(const std::string& input, const std::string& last, long& peakKilobytes)
{
    int toEngine[2], fromEngine[2];
    EXPECT_EQ(pipe(toEngine), 0);
    EXPECT_EQ(pipe(fromEngine), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(toEngine[0], 0);
        dup2(fromEngine[1], 1);
        close(toEngine[1]);
        close(fromEngine[0]);
        execl(TARNHOLD_ENGINE, TARNHOLD_ENGINE, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toEngine[0]);
    close(fromEngine[1]);
    // Its answers are a few short lines, so it never waits on them while it reads.
    for (size_t sent = 0; sent < input.size();) {
        const ssize_t wrote = write(toEngine[1], input.data() + sent, input.size() - sent);
        if (wrote <= 0)
            break;
        sent += static_cast<size_t>(wrote);
    }
    std::string said;
    char buffer[4096];
    for (ssize_t got; said.find(last) == std::string::npos && (got = read(fromEngine[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(got));
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    peakKilobytes = -1;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            peakKilobytes = std::stol(line.substr(6));
    close(toEngine[1]);
    close(fromEngine[0]);
    waitpid(child, nullptr, 0);
    return said;
}

} // namespace

// Lines of any length are read a word at a time: a 100 MB line of lines, one of junk, and a
// word of 50 MB take the engine no more memory than a short game does (the position itself).
TEST(EngineCommands, ReadsLinesOfAnyLengthInTheMemoryOfThePosition)
{
    long shortPeak = 0, longPeak = 0;
    EXPECT_EQ(RunEngineMeasured("position 1000 1000 standard green 1,1-2,1\ngo easy 1\n", "\n", shortPeak).rfind("move ", 0), 0u);
    std::string input = "position 1000 1000 standard green";
    for (int y = 1; y < 1000 && input.size() < 100'000'000; ++y)
        for (int x = 0; x < 1000; ++x)
            input += " " + std::to_string(x) + "," + std::to_string(y) + "-" + std::to_string(x + 1) + "," + std::to_string(y);
    input += "\ngo easy 1\nposition 5 5 standard green" + std::string(20'000'000, ' ') + std::string(50'000'000, '9') + "\n";
    for (int k = 0; k < 2'000'000; ++k)
        input += "x ";
    input += "\nposition 2 2 autoscore green 1,0-1,1 0,1-1,1 1,1-2,1\ngo easy\n";
    const std::string said = RunEngineMeasured(input, "move 1,1-1,2\n", longPeak);
    EXPECT_EQ(said.rfind("move ", 0), 0u) << said.substr(0, 200);
    EXPECT_NE(said.find("\nerror not an inner line of the board: 999"), std::string::npos);
    EXPECT_NE(said.find("\nerror unknown command: x\nmove 1,1-1,2\n"), std::string::npos);
    EXPECT_LT(longPeak, shortPeak + 16 * 1024) << "kilobytes held for 200 MB of input, against " << shortPeak << " for a short game";
}

TEST(EngineCommands, AnswersEveryCommandBadInputIncluded)
{
    const struct {
        const char* input;
        const char* answer;
    } cases[] = {
        // A 2 x 2 game with three of its four inner lines claimed: the last one is the move.
        {"position 2 2 autoscore green 1,0-1,1 0,1-1,1 1,1-2,1\ngo easy\n", "move 1,1-1,2\n"},
        {"position 2 2 standard blue 1,1-1,0 1,1-0,1 1,1-2,1\ngo hard 12\n", "move 1,1-1,2\n"},
        {"go medium\n", "error no position\n"},
        {"position 2 2 autoscore green 1,0-1,1 0,1-1,1 1,1-2,1 1,1-1,2\ngo hard\n", "error no free line\n"},
        {"position 1 2 autoscore green\n", "error columns and rows each go from 2 to 1000\n"},
        {"position 2 1001 autoscore green\n", "error columns and rows each go from 2 to 1000\n"},
        {"position 2x 2 autoscore green\n", "error columns and rows each go from 2 to 1000\n"},
        {"position 2 2 sometimes green\n", "error the rules are autoscore or standard\n"},
        {"position 2 2 standard red\n", "error the mover is green or blue\n"},
        {"position 2 2\n", "error position needs COLUMNS ROWS RULES MOVER\n"},
        {"position 3 3 standard green 0,0-1,0\n", "error not an inner line of the board: 0,0-1,0\n"},
        {"position 3 3 standard green 1,1-2,2\n", "error not an inner line of the board: 1,1-2,2\n"},
        {"position 3 3 standard green 1,1-2,1,\n", "error not an inner line of the board: 1,1-2,1,\n"},
        {"position 3 3 standard green 1,1-2,1 2,1-1,1\n", "error listed twice: 2,1-1,1\n"},
        {"position 3 3 standard green 1,1-2,1 x\ngo easy\n", "error not an inner line of the board: x\nerror no position\n"},
        // A refused position drops the one before it: no move for an earlier game.
        {"position 2 2 autoscore green\nposition 2 2 autoscore green 0,0-0,1\ngo easy\n",
         "error not an inner line of the board: 0,0-0,1\nerror no position\n"},
        {"position 2 2 autoscore green\nposition 2 1 autoscore green\ngo easy\n",
         "error columns and rows each go from 2 to 1000\nerror no position\n"},
        {"go hard 1 2\n", "error go needs a level and may take a seed\n"},
        {"position 2 2 autoscore green\ngo expert\n", "error the level is easy, medium or hard\n"},
        {"position 2 2 autoscore green\ngo easy -1\n", "error the seed is a whole number from 0 to 18446744073709551615\n"},
        {"position 2 2 autoscore green\ngo easy 7x\n", "error the seed is a whole number from 0 to 18446744073709551615\n"},
        {"position 2 2 autoscore green\ngo easy 0x10\n", "error the seed is a whole number from 0 to 18446744073709551615\n"},
        {"position 2 2 autoscore green\ngo easy 18446744073709551616\n",
         "error the seed is a whole number from 0 to 18446744073709551615\n"},
        {"hello\n\n   \nquit\ngo easy\n", "error unknown command: hello\n"},
        // Tabs and carriage returns part words too, and the last line needs no line end.
        {"position\t2 2 autoscore green\t1,0-1,1 0,1-1,1\t1,1-2,1\r\n\tgo easy\r\ngo easy 4 5", "move 1,1-1,2\nerror go needs a level and may take a seed\n"},
    };
    for (const auto& c : cases) {
        int status = -1;
        EXPECT_EQ(RunEngine(c.input, &status), c.answer) << c.input;
        EXPECT_EQ(status, 0) << c.input;
    }
    // A word longer than any number, line or name is refused as what it cannot be, shown
    // by its beginning.
    EXPECT_EQ(RunEngine("position 2 2 autoscore green 1,0-1,1" + std::string(100000, '0') + "\ngo easy\n"),
              "error not an inner line of the board: 1,0-1,1" + std::string(58, '0') + "\nerror no position\n");
}

// A game of every size the engine takes, answered with free inner lines, to the end.
TEST(EngineCommands, PlaysWholeGamesAtTheLimits)
{
    for (const char* size : {"2 2", "2 3"}) {
        for (const char* level : {"easy", "medium", "hard"}) {
            std::string claimed;
            for (int move = 0; move < 20; ++move) {
                const std::string said = RunEngine(std::string("position ") + size + " standard green" + claimed + "\ngo " + level + "\n");
                if (said == "error no free line\n")
                    break;
                ASSERT_EQ(said.rfind("move ", 0), 0u) << said;
                claimed += " " + said.substr(5, said.size() - 6);
            }
            EXPECT_EQ(RunEngine(std::string("position ") + size + " standard green" + claimed + "\ngo easy\n"), "error no free line\n")
                << size << " " << level;
        }
    }
    const std::string large = RunEngine("position 1000 1000 autoscore blue 500,500-501,500\ngo hard 3\ngo easy\n");
    EXPECT_EQ(std::count(large.begin(), large.end(), '\n'), 2) << large;
    EXPECT_EQ(large.rfind("move ", 0), 0u) << large;
}

// Scattered positions with many boxes of three sides (every inner line claimed but 26, at
// random, without the rules), 8 x 8 and 1000 x 1000, both rule sets: every level answers
// with one of the free lines.
TEST(EngineCommands, AnswersScatteredPositionsWithAFreeLine)
{
    std::mt19937 random(26);
    for (const int n : {8, 1000})
        for (const char* rules : {"autoscore", "standard"}) {
            SCOPED_TRACE(std::to_string(n) + " " + rules);
            const CPosition board(n, n, Rules::Standard, 1);
            std::vector<int> lines = board.FreeLines();
            std::shuffle(lines.begin(), lines.end(), random);
            std::string input = "position " + std::to_string(n) + " " + std::to_string(n) + " " + rules + " green";
            for (size_t k = 26; k < lines.size(); ++k)
                input += " " + LineText(board, lines[k]);
            input += "\ngo easy 3\ngo medium 3\ngo hard 3\n";
            std::istringstream said(RunEngine(input));
            int answers = 0;
            for (std::string answer; std::getline(said, answer); ++answers) {
                ASSERT_EQ(answer.rfind("move ", 0), 0u) << answer;
                const auto free = std::find_if(lines.begin(), lines.begin() + 26,
                                               [&](int line) { return LineText(board, line) == answer.substr(5); });
                EXPECT_NE(free, lines.begin() + 26) << answer << " is not free";
            }
            EXPECT_EQ(answers, 3);
        }
}
