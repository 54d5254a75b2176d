// How the number boxes read their text: a signed decimal number between blanks, else 0.
#include "platform/Wnd.h"

#include <gtest/gtest.h>

#include <climits>

TEST(NumberText, ReadsASignedDecimalOrNothing)
{
    // The value is checked on failure too: text that does not read must give 0.
    struct Case {
        const char* text;
        int value;
        bool ok;
    };
    // Blanks may surround the number but not follow its sign. The two int limits read exactly, and
    // one step past either is refused rather than wrapped or clamped.
    const Case cases[] = {
        {"6", 6, true},          {"+6", 6, true},          {"+0", 0, true},        {"-6", -6, true},
        {" 42 ", 42, true},      {"\t+7\n", 7, true},      {"2147483647", INT_MAX, true},
        {"-2147483648", INT_MIN, true},
        {"+", 0, false},         {"-", 0, false},          {"+-6", 0, false},      {"-+6", 0, false},
        {"++6", 0, false},       {"+ 6", 0, false},        {"", 0, false},         {"   ", 0, false},
        {"12abc", 0, false},     {"6 6", 0, false},        {"2147483648", 0, false},
        {"-2147483649", 0, false}, {"99999999999", 0, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so a call that never writes it fails the
        // case.
        bool ok = !c.ok;
        EXPECT_EQ(AfxParseInt(c.text, &ok), c.value) << '"' << c.text << '"';
        EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
    }
}
