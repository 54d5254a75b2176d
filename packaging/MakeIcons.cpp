// Writes the program icon into a hicolor icon tree for installation:
// make-icons <folder> <application id> -> <folder>/<N>x<N>/apps/<id>.png
#include "app/res/Resource.h"
#include "app/res/Resources.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    // The count includes the program's own name, so exactly two arguments are needed; anything
    // else ends with 2 before a file is touched.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <application id>\n", argv[0]);
        return 2;
    }
    // The table has to be set before AfxSaveIconPng is asked for IDR_MAINFRAME.
    AfxSetResourceTable(&GetGameResources());
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string folder = std::string(argv[1]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + argv[2] + ".png";
        // The first failure ends the run with 1; sizes already written stay on disk.
        if (!AfxSaveIconPng(IDR_MAINFRAME, size, path.c_str())) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
