#pragma once

#include <QString>

// The program's version record, filled in by the build.
struct VERSIONRECORD {
    const char* productName;
    const char* fileVersion;
    const char* privateBuild;
    const char* legalCopyright;
    const char* companyName;
};

const VERSIONRECORD& ProgramVersionRecord();

// "ProductName, FileVersion"; a missing entry counts as empty, the separator stays.
QString GetVersionText();
// "PrivateBuild"
QString GetBuildText();
// "LegalCopyright, CompanyName"
QString GetCopyrightText();
