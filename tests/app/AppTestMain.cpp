// The widget tests run in one application with the windowing system up (offscreen).
#include "app/GameApp.h"
#include "platform/WinApp.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // no display needed, unless one is asked for
    CGameApp app; // registers the program's resources and takes the help command
    AfxWinInit(argc, argv);
    const int result = RUN_ALL_TESTS();
    AfxWinTerm();
    return result;
}
