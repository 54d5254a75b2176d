// The program's entry, as the framework provides it: the application object does the rest.
#include "platform/WinApp.h"

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
