#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

#include "settings.h"

namespace {

bool NamesEnglish(const QString& name)
{
    // "en", "en_GB", "en_US.UTF-8", "en@shaw": the language before any territory or codeset.
    if (!name.startsWith(QLatin1String("en")))
        return false;
    return name.size() == 2 || name.at(2) == QLatin1Char('_') || name.at(2) == QLatin1Char('.') ||
           name.at(2) == QLatin1Char('@');
}

bool InstallCatalogue(const QString& name, const QString& directory)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, directory) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

UiLanguage DesktopLanguage()
{
    const QString languages = qEnvironmentVariable("LANGUAGE");
    if (!languages.isEmpty())
        return NamesEnglish(languages.section(QLatin1Char(':'), 0, 0)) ? UiLanguage::English : UiLanguage::German;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return NamesEnglish(value) ? UiLanguage::English : UiLanguage::German;
    }
    return UiLanguage::German;
}

LanguageChoice ReadLanguageChoice()
{
    const std::optional<QString> stored = ReadTextSetting(LANGUAGE_SETTING);
    const QString choice = stored ? stored->trimmed() : QString();
    if (choice == QLatin1String(LANGUAGE_GERMAN))
        return LanguageChoice::German;
    if (choice == QLatin1String(LANGUAGE_ENGLISH))
        return LanguageChoice::English;
    return LanguageChoice::Automatic;
}

void WriteLanguageChoice(LanguageChoice choice)
{
    const char* value = choice == LanguageChoice::German    ? LANGUAGE_GERMAN
                        : choice == LanguageChoice::English ? LANGUAGE_ENGLISH
                                                            : LANGUAGE_AUTOMATIC;
    WriteTextSetting(LANGUAGE_SETTING, QString::fromLatin1(value));
}

UiLanguage ChosenLanguage()
{
    switch (ReadLanguageChoice()) {
    case LanguageChoice::German:
        return UiLanguage::German;
    case LanguageChoice::English:
        return UiLanguage::English;
    case LanguageChoice::Automatic:
        break;
    }
    return DesktopLanguage();
}

void InstallLanguage(UiLanguage language, bool withQtTexts)
{
    // The source texts are German: German needs no catalogue of the program's own.
    if (language == UiLanguage::English)
        InstallCatalogue(QStringLiteral("tolvarin_en"), QStringLiteral(":/i18n"));
    if (!withQtTexts)
        return;
    // Qt's own texts are English without a catalogue.
    if (language == UiLanguage::English) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase_de", "qt_de"})
        InstallCatalogue(QString::fromLatin1(catalogue), directory);
}
