#pragma once

#include <QString>

#include "settings.h"

// The language of the program's texts: German, its own language, or English.
enum class UiLanguage { German, English };

// The values of LANGUAGE_SETTING; "automatic" follows the desktop's language.
inline constexpr const char* LANGUAGE_AUTOMATIC = "automatic";
inline constexpr const char* LANGUAGE_GERMAN = "de";
inline constexpr const char* LANGUAGE_ENGLISH = "en";

// The first entry of the list in LANGUAGE that names German or English
// (German when it names neither); without LANGUAGE, English when the first of
// LC_ALL, LC_MESSAGES and LANG that is set names English; German otherwise,
// also for C and POSIX.
UiLanguage DesktopLanguage();

// The setting as the settings dialog offers it.
enum class LanguageChoice { Automatic, German, English };
LanguageChoice ReadLanguageChoice();
void WriteLanguageChoice(LanguageChoice choice);

// What the setting asks for, the desktop's language when it leaves the choice open.
UiLanguage ChosenLanguage();

// Installs the program's texts in the language on the running application.
// withQtTexts: Qt's own texts (standard buttons and dialogs) and the number
// formats of its widgets follow too; only the desktop program shows them.
void InstallLanguage(UiLanguage language, bool withQtTexts);

// A text of the program in English, whatever language is installed: for
// reading back what was printed in English. The source text when the English
// catalogue lacks it.
QString EnglishText(const char* context, const char* source);
