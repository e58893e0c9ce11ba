/*
 * Checks how the interface language is chosen: from the locale variables, from a stored setting
 * that takes precedence over them, and through the settings dialog that writes this setting.
 * Environment and settings file are shared by all tests in the process, so LocaleEnvironment
 * restores the variables when it goes out of scope, and the tests that store a choice delete the
 * settings file before and after. The expected texts are German because no translator is installed
 * here.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>

#include <optional>

#include "language.h"
#include "settings.h"
#include "setupdlg.h"

namespace {

// Sets the locale variables for one case and puts the test's own back afterwards.
class LocaleEnvironment {
public:
    LocaleEnvironment()
    {
        // An optional keeps a variable that is unset apart from one that is set but empty, so that
        // each is put back exactly as it was.
        for (const char* name : Names)
            m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                                      : std::nullopt);
    }
    ~LocaleEnvironment()
    {
        for (const auto& [name, value] : m_saved)
            value ? qputenv(name, *value) : qunsetenv(name);
    }
    // A null pointer unsets the variable, an empty string sets it to nothing. All four are written
    // each time, so nothing remains from the case before.
    void Set(const char* language, const char* all, const char* messages, const char* lang)
    {
        const char* values[] = {language, all, messages, lang};
        for (int i = 0; i < 4; ++i)
            values[i] ? qputenv(Names[i], values[i]) : qunsetenv(Names[i]);
    }

private:
    // The order has to match the parameters of Set, which pairs names and values by index.
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

void ClearSettings()
{
    // main points XDG_CONFIG_HOME to a temporary folder, so this deletes only the test's own file.
    // If there is none, remove returns false, which does not matter here.
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Arvenic/TOLVARIN.conf"));
}

}  // namespace

TEST(Language, DesktopLanguageFollowsTheFirstLanguageThatIsSet)
{
    constexpr auto de = UiLanguage::German;
    constexpr auto en = UiLanguage::English;
    struct Case {
        const char *language, *all, *messages, *lang;
        UiLanguage expected;
    };
    // A LANGUAGE list that is not empty decides alone: fr gives German even with LANG at
    // en_US.UTF-8. Otherwise LC_ALL comes before LC_MESSAGES and that before LANG, and empty
    // values count as unset. With LC_ALL at C.UTF-8 the result is German although LANG is English.
    // Empty entries in a list are skipped, so ::en gives English.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, de},
        {nullptr, nullptr, nullptr, "C.UTF-8", de},
        {nullptr, nullptr, nullptr, "POSIX", de},
        {nullptr, nullptr, nullptr, "C", de},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", de},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", en},
        {nullptr, nullptr, nullptr, "en", en},
        {nullptr, nullptr, nullptr, "en@shaw", en},
        // Only the language counts, not a name that starts alike.
        {nullptr, nullptr, nullptr, "eno_XX", de},
        {"", "", "", "en_GB.UTF-8", en},
        {nullptr, nullptr, "en_GB.UTF-8", "de_DE.UTF-8", en},
        {nullptr, "de_AT.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8", de},
        {nullptr, "C.UTF-8", nullptr, "en_GB.UTF-8", de},
        {"en_GB:de", nullptr, nullptr, "de_DE.UTF-8", en},
        {"de:en", "en_US.UTF-8", nullptr, nullptr, de},
        {"fr", nullptr, nullptr, "en_US.UTF-8", de},
        // A list: the first language the program has counts.
        {"fr:en", nullptr, nullptr, "de_DE.UTF-8", en},
        {"fr_FR:en_GB:de", nullptr, nullptr, nullptr, en},
        {"fr:de_CH:en", nullptr, nullptr, "en_US.UTF-8", de},
        {"::en", nullptr, nullptr, nullptr, en},
        {"fr:it", nullptr, nullptr, "en_US.UTF-8", de},
    };
    LocaleEnvironment environment;
    for (const Case& c : cases) {
        environment.Set(c.language, c.all, c.messages, c.lang);
        // On failure a dash stands for an unset variable, which keeps it apart from an empty one.
        EXPECT_EQ(DesktopLanguage(), c.expected)
            << (c.language ? c.language : "-") << ' ' << (c.all ? c.all : "-") << ' '
            << (c.messages ? c.messages : "-") << ' ' << (c.lang ? c.lang : "-");
    }
}

TEST(Language, SettingChoosesOverTheDesktop)
{
    LocaleEnvironment environment;
    environment.Set(nullptr, nullptr, nullptr, "en_US.UTF-8");
    ClearSettings();
    EXPECT_EQ(ChosenLanguage(), UiLanguage::English);
    struct Case {
        const char* stored;
        UiLanguage expected;
    };
    // The desktop is English here, so only a stored de can change the result, with or without
    // spaces around it. Unknown and empty values leave the choice to the desktop. en has to come
    // last, because the check after the loop relies on it still being stored.
    for (const Case& c : {Case{"de", UiLanguage::German}, Case{" de ", UiLanguage::German},
                          Case{"automatic", UiLanguage::English}, Case{"fr", UiLanguage::English},
                          Case{"", UiLanguage::English}, Case{"en", UiLanguage::English}}) {
        WriteTextSetting(LANGUAGE_SETTING, QString::fromLatin1(c.stored));
        EXPECT_EQ(ChosenLanguage(), c.expected) << c.stored;
    }
    // With an English desktop a stored en proves nothing, so the desktop turns German to show that
    // the setting wins.
    environment.Set(nullptr, nullptr, nullptr, "de_DE.UTF-8");
    EXPECT_EQ(ChosenLanguage(), UiLanguage::English);
    ClearSettings();
    EXPECT_EQ(ChosenLanguage(), UiLanguage::German);
}

TEST(Language, SettingsDialogStoresOnlyAChangedChoice)
{
    ClearSettings();
    {
        // Each dialog has its own block, so it is gone before the stored value is checked and the
        // next one starts from the settings.
        CSetupDlg untouched;
        EXPECT_EQ(untouched.LanguageList()->currentText(), QStringLiteral("Automatisch"));
        untouched.accept();
    }
    // Accepting without a change must leave the setting absent, not write the shown choice.
    EXPECT_FALSE(ReadTextSetting(LANGUAGE_SETTING).has_value());
    {
        CSetupDlg dialog;
        dialog.LanguageList()->setCurrentText(QStringLiteral("English"));
        dialog.accept();
    }
    EXPECT_EQ(ReadTextSetting(LANGUAGE_SETTING), QStringLiteral("en"));
    {
        CSetupDlg dialog;
        EXPECT_EQ(dialog.LanguageList()->currentText(), QStringLiteral("English"));
        // Going back from English is a change too, so it is stored as automatic rather than by
        // removing the value.
        dialog.LanguageList()->setCurrentText(QStringLiteral("Automatisch"));
        dialog.accept();
    }
    EXPECT_EQ(ReadTextSetting(LANGUAGE_SETTING), QStringLiteral("automatic"));
    EXPECT_EQ(ReadLanguageChoice(), LanguageChoice::Automatic);
    ClearSettings();
}
