// What every drawing object shares: it exists between its creation and its release.
#pragma once

#include "platform/WinTypes.h"

class CGdiObject {
public:
    // Releases the object; FALSE if there was none.
    BOOL DeleteObject()
    {
        const BOOL had = m_bCreated ? TRUE : FALSE;
        m_bCreated = false;
        return had;
    }
    bool IsCreated() const { return m_bCreated; }

protected:
    void MarkCreated() { m_bCreated = true; }

private:
    bool m_bCreated = false;
};
