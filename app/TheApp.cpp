// The one application object of the program.
#include "app/GameApp.h"

CGameApp theApp;
