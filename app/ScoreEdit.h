// A read-only edit box that shows one score in a large font of its own.
#pragma once

#include "platform/Edit.h"
#include "platform/Font.h"

class CScoreEdit : public CEdit {
public:
    // Makes the box's font: `pointSize` points of `face`, and shows the text in it at once.
    void SetPointFont(int pointSize, const char* face);

    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
};
