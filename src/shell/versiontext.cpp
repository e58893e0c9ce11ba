/*
 * Builds the version texts from the record that ProgramVersionRecord() returns, joining two
 * entries through Joined() or converting one alone.
 */
#include "versionrecord.h"

namespace {

QString Joined(const char* first, const char* second)
{
    return QString::fromUtf8(first ? first : "") + QStringLiteral(", ") + QString::fromUtf8(second ? second : "");
}

}  // namespace

QString GetVersionText()
{
    const VERSIONRECORD& r = ProgramVersionRecord();
    return Joined(r.productName, r.fileVersion);
}

// A null entry gives a null QString, which counts as empty.
QString GetBuildText() { return QString::fromUtf8(ProgramVersionRecord().privateBuild); }

QString GetCopyrightText()
{
    const VERSIONRECORD& r = ProgramVersionRecord();
    return Joined(r.legalCopyright, r.companyName);
}
