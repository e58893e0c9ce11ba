// The settings store is the registry key of the program under the current
// user, its numbers 32-bit values as the older program reads them.
#include <gtest/gtest.h>

#include <QSettings>

#include <windows.h>

#include "recentfiles.h"
#include "settings.h"
#include "shellregistration.h"

namespace {

// Checks what the settings, the recent file list and the document registration leave in the
// registry, reading it back mainly through the Windows API and not through the code under test.
// RawValue fetches a value with its type and size, RawText fetches a string, and both turn a
// failed read into a recognisable result. The tests work on the real keys of the current user, so
// they remove what they wrote, and the renewal test also clears its keys before each case.
const wchar_t SETTINGS_KEY[] = L"Software\\Arvenic\\TOLVARIN";

// The value's type and its first four bytes, as the registry holds it.
struct RAWVALUE {
    // These defaults are also the answer for a value that cannot be read, so REG_NONE stands for a
    // missing value in the checks.
    DWORD type = REG_NONE;
    DWORD size = 0;
    std::uint32_t number = 0;
};

// Any type is let through, so that a test can compare the type itself. The size goes in as the
// room in the buffer and comes back as the bytes stored, 4 for a DWORD. A value over 256 bytes
// fails the call and counts as missing.
RAWVALUE RawValue(const wchar_t* key, const wchar_t* name)
{
    RAWVALUE raw;
    BYTE data[256] = {};
    raw.size = sizeof data;
    if (::RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY, &raw.type, data, &raw.size) != ERROR_SUCCESS)
        return {};
    // The buffer starts zeroed, so a value shorter than four bytes is filled up with zeros.
    std::memcpy(&raw.number, data, sizeof raw.number);
    return raw;
}

// A null name reads the default value of the key. A missing value or one of another type, such as
// a DWORD, gives "<missing>", which keeps it apart from a string that exists but is empty.
std::wstring RawText(const wchar_t* key, const wchar_t* name)
{
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    if (::RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
        return L"<missing>";
    return data;
}

TEST(RegistrySettings, NumbersAreDwordsUnderTheProgramsKeyBothWays)
{
    // Zero has to be stored like any other number, and -1 has to keep its bits: it is expected as
    // 4294967295.
    for (const std::int32_t value : {0, 5, -1, 100}) {
        WriteSetting(LEFTMARGIN, value);
        const RAWVALUE raw = RawValue(SETTINGS_KEY, L"LEFTMARGIN");
        EXPECT_EQ(raw.type, DWORD(REG_DWORD)) << value;
        EXPECT_EQ(raw.size, 4u) << value;
        EXPECT_EQ(raw.number, std::uint32_t(value)) << value;
    }
    // A value the older program wrote reads as the number it is.
    HKEY key = nullptr;
    // The call opens the key if it exists and creates it otherwise, so this part does not depend
    // on what the loop left.
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, SETTINGS_KEY, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
    const DWORD stored = 42;
    ASSERT_EQ(::RegSetValueExW(key, L"LEFTMARGIN", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stored), sizeof stored),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
    std::int32_t read = DEFAULT_LEFTMARGIN;
    ReadSetting(LEFTMARGIN, read);
    EXPECT_EQ(read, 42);
    // The removal cleans up and is tested at once: RawValue finds nothing and returns its REG_NONE
    // default.
    RemoveSetting(LEFTMARGIN);
    EXPECT_EQ(RawValue(SETTINGS_KEY, L"LEFTMARGIN").type, DWORD(REG_NONE));
}

TEST(RegistrySettings, RecentFilesLiveInTheFrameworksProfileSection)
{
    CRecentFileList recent;
    // The path is expected with its forward slashes, exactly as added, unlike the program path in
    // the shell commands, which turns into backslashes.
    recent.Add(QStringLiteral("C:/Gebäude Süd/Zentrale.tvc"));
    EXPECT_EQ(RawText(L"Software\\Arvenic\\TOLVARIN\\tolvarin\\Recent File List", L"File1"),
              std::wstring(L"C:/Gebäude Süd/Zentrale.tvc"));
    recent.Remove(QStringLiteral("C:/Gebäude Süd/Zentrale.tvc"));
}

TEST(ShellRegistration, TvcIsATolvarinDocumentOpenedAndPrintedByTheProgram)
{
    const QString program = QStringLiteral("C:/Programme/Tolvarin/tolvarin.exe");
    RegisterDocumentType(program);
    // The quotes keep a program path with blanks together as one argument. The icon number and the
    // switches follow after the closing quote.
    const std::wstring exe = L"\"C:\\Programme\\Tolvarin\\tolvarin.exe\"";
    EXPECT_EQ(RawText(L"Software\\Classes\\.tvc", nullptr), std::wstring(L"Tolvarin.Document"));
    // Only the presence of NullFile counts, and its text is empty. An absent value would read as
    // "<missing>" and fail.
    EXPECT_EQ(RawText(L"Software\\Classes\\.tvc\\ShellNew", L"NullFile"), std::wstring());
    EXPECT_EQ(RawText(L"Software\\Classes\\Tolvarin.Document", nullptr), std::wstring(L"Tvc Document"));
    EXPECT_EQ(RawText(L"Software\\Classes\\Tolvarin.Document\\DefaultIcon", nullptr), exe + L",1");
    EXPECT_EQ(RawText(L"Software\\Classes\\Tolvarin.Document\\shell\\open\\command", nullptr), exe + L" \"%1\"");
    EXPECT_EQ(RawText(L"Software\\Classes\\Tolvarin.Document\\shell\\print\\command", nullptr), exe + L" /p \"%1\"");
    EXPECT_EQ(RawText(L"Software\\Classes\\Tolvarin.Document\\shell\\printto\\command", nullptr),
              exe + L" /pt \"%1\" \"%2\" \"%3\" \"%4\"");
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\Tolvarin.Document");
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\.tvc");
}

TEST(ShellRegistration, RenewedOnlyFromTheCurrentUsersInstallation)
{
    const wchar_t uninstall[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tolvarin";
    // An installation in another folder does not count. The last case differs from the installed
    // folder in letter case and slashes and must still be recognised.
    const struct {
        const wchar_t* installed;  // nullptr: not installed for this user (the ZIP, or for all users)
        const char* program;
        bool registered;
    } cases[] = {
        {nullptr, "C:/Tolvarin/tolvarin.exe", false},
        {L"C:\\Users\\Ana\\AppData\\Local\\Programs\\Tolvarin", "C:/Tolvarin/tolvarin.exe", false},
        {L"C:\\Users\\Ana\\AppData\\Local\\Programs\\Tolvarin", "c:/users/ana/appdata/local/programs/tolvarin/tolvarin.exe", true},
    };
    // Each case starts without the document keys and the uninstall entry, so the outcome comes
    // from this one call and not from an earlier case or test.
    for (const auto& c : cases) {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\Tolvarin.Document");
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\.tvc");
        ::RegDeleteTreeW(HKEY_CURRENT_USER, uninstall);
        if (c.installed) {
            // The size is in bytes and includes the closing null: a folder of 4 characters gives
            // (4 + 1) * 2 = 10.
            ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, uninstall, L"InstallLocation", REG_SZ, c.installed,
                                        DWORD((wcslen(c.installed) + 1) * sizeof(wchar_t))),
                      ERROR_SUCCESS);
        }
        RenewDocumentRegistration(QString::fromLatin1(c.program));
        EXPECT_EQ(RawText(L"Software\\Classes\\.tvc", nullptr) == L"Tolvarin.Document", c.registered) << c.program;
    }
    ::RegDeleteTreeW(HKEY_CURRENT_USER, uninstall);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\Tolvarin.Document");
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\.tvc");
}

}  // namespace
