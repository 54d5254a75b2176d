// Fuzz target: the panel's number reading. Any text reads as a number that prints back
// to itself, or as 0 with the failure reported.
#include "platform/Wnd.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool ok = false;
    const int value = AfxParseInt(text, &ok);
    if (!ok && value != 0)
        std::abort();
    if (ok) {
        bool again = false;
        if (AfxParseInt(std::to_string(value), &again) != value || !again)
            std::abort();
        // Only blanks, one sign and digits read as a number.
        for (const char c : text)
            if (!(c == ' ' || (c >= '\t' && c <= '\r') || c == '+' || c == '-' || (c >= '0' && c <= '9')))
                std::abort();
    }
    return 0;
}
