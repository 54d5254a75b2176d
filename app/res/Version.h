// The version resource: 1.0.0.1, with one string block for German (Germany).
#pragma once

struct VersionString {
    const char* key;
    const char* value;
};

struct VersionInfo {
    int fileVersion[4];
    int productVersion[4];
    unsigned language;  // 0x0407, German (Germany)
    unsigned codePage;  // 1200, Unicode
    const VersionString* strings;
    int stringCount;
};

const VersionInfo& GetVersionInfo();
