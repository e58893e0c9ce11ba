/*
 * Decides between German and English and installs the translations for it. ChosenLanguage takes
 * the stored choice and, when that is automatic, asks DesktopLanguage, which reads the
 * environment. InstallLanguage then loads the catalogues for the language it is given. EnglishText
 * works apart from this, with a translator of its own that is not installed.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

#include "settings.h"

namespace {

// The program's language a locale name asks for: "en", "en_GB", "de_AT.UTF-8",
// "en@shaw" (the language before any territory or codeset); none for another
// language, or for C and POSIX.
std::optional<UiLanguage> NamedLanguage(const QString& name)
{
    // Cuts at each separator in turn: "de_AT.UTF-8" becomes "de", and "C.UTF-8" becomes "C", which
    // matches neither language.
    const QString language = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (language == QLatin1String("en"))
        return UiLanguage::English;
    if (language == QLatin1String("de"))
        return UiLanguage::German;
    return std::nullopt;
}

bool InstallCatalogue(const QString& name, const QString& directory)
{
    // The application object owns the translator, which must stay alive as long as it is
    // installed. One that fails to load or install is deleted at once.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, directory) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

UiLanguage DesktopLanguage()
{
    // LANGUAGE is a list of preferences ("fr:en"): the first the program has
    // counts; with none of them, the untranslated texts, as gettext does.
    const QString languages = qEnvironmentVariable("LANGUAGE");
    // When LANGUAGE is set it decides alone, and the variables below are not read: "fr:en" gives
    // English, "fr:it" gives German.
    if (!languages.isEmpty()) {
        for (const QString& entry : languages.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            if (const std::optional<UiLanguage> language = NamedLanguage(entry))
                return *language;
        }
        return UiLanguage::German;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        // The first variable that is not empty settles it, even if it names another language: with
        // LC_ALL=fr_FR and LANG=en_US the answer is German.
        if (!value.isEmpty())
            return NamedLanguage(value).value_or(UiLanguage::German);
    }
    return UiLanguage::German;
}

LanguageChoice ReadLanguageChoice()
{
    const std::optional<QString> stored = ReadTextSetting(LANGUAGE_SETTING);
    // A missing setting becomes an empty text, which like any unknown word ends as Automatic.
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

QString EnglishText(const char* context, const char* source)
{
    // Loaded at the first call and kept until the program ends. A failed load is kept too, as a
    // null pointer, so it is not tried again.
    static const auto* english = [] {
        auto* translator = new QTranslator;
        if (!translator->load(QStringLiteral("tolvarin_en"), QStringLiteral(":/i18n"))) {
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    const QString text = english ? english->translate(context, source) : QString();
    // An empty translation means that the catalogue lacks the text; the source text is then
    // returned in its place.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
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
        // Sets how a default QLocale writes numbers and dates, so that they match the language of
        // the texts.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    // The default locale is set to German even if no Qt catalogue is found below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The result is ignored: a catalogue that is not there is passed over, and Qt's own texts that
    // no catalogue covers stay English.
    for (const char* catalogue : {"qtbase_de", "qt_de"})
        InstallCatalogue(QString::fromLatin1(catalogue), directory);
}
