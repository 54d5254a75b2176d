// The icon pictures, in XPM form.
#pragma once

extern const char* const kIconProgram32[];
extern const char* const kIconProgram16[];
extern const char* const kIconGreenRing32[];
extern const char* const kIconBlueCross32[];
