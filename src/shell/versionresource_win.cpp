#include "versionrecord.h"

#include <string>
#include <vector>

#include <windows.h>

namespace {

// The German, Unicode string section of the version resource.
const wchar_t STRING_SECTION[] = L"\\StringFileInfo\\040704b0\\";

// The entry as UTF-8; empty when the block has no such entry.
std::string Entry(std::vector<char>& block, const wchar_t* name)
{
    if (block.empty())
        return {};
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(STRING_SECTION) + name;
    if (!::VerQueryValueW(block.data(), path.c_str(), &value, &length) || !value || length == 0)
        return {};
    // length counts the terminating zero.
    const auto* text = static_cast<const wchar_t*>(value);
    return QString::fromWCharArray(text, int(wcsnlen(text, length))).toStdString();
}

// The version block of the program's own file; empty when it cannot be read.
std::vector<char> OwnVersionBlock()
{
    std::wstring file(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, file.data(), DWORD(file.size()));
        if (length == 0)
            return {};
        if (length < file.size()) {
            file.resize(length);
            break;
        }
        file.resize(file.size() * 2);
    }
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &handle);
    std::vector<char> block(size);
    if (size == 0 || handle != 0 || !::GetFileVersionInfoW(file.c_str(), 0, size, block.data()))
        return {};
    return block;
}

struct RESOURCETEXTS {
    std::string productName, fileVersion, privateBuild, legalCopyright, companyName;
};

}  // namespace

const VERSIONRECORD& ProgramVersionRecord()
{
    static const RESOURCETEXTS texts = [] {
        std::vector<char> block = OwnVersionBlock();
        return RESOURCETEXTS{Entry(block, L"ProductName"), Entry(block, L"FileVersion"), Entry(block, L"PrivateBuild"),
                             Entry(block, L"LegalCopyright"), Entry(block, L"CompanyName")};
    }();
    static const VERSIONRECORD record{texts.productName.c_str(), texts.fileVersion.c_str(), texts.privateBuild.c_str(),
                                      texts.legalCopyright.c_str(), texts.companyName.c_str()};
    return record;
}
