// What a screen reader learns of the main dialog: every control named, in reading order,
// the score boxes read-only, the group boxes named groupings, and the board with whose turn
// it is, the line the keyboard cursor selected and what each claim did.
#include "tests/app/DialogDriver.h"

#include <gtest/gtest.h>

TEST(Accessibility, Explore)
{
    RunGameDialog([](CGameDlg& dialog) {
        for (const AccessibleObject& o : AfxAccessibleChildren(&dialog))
            std::printf("%s | %s | %s | f%d e%d r%d | %s\n", o.role.c_str(), o.name.c_str(), o.description.c_str(), o.focusable, o.editable, o.readOnly, o.labelledBy.c_str());
    });
}
