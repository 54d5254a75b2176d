// All of the program's resources, as one table for the windowing layer.
#pragma once

#include "platform/Resources.h"

const RESOURCETABLE& GetGameResources();
