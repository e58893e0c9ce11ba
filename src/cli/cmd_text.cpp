// Commands on the text form: export, import.
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "cliio.h"
#include "configfile.h"
#include "commands.h"
#include "configtext.h"
#include "modeltranslation.h"

const char* const UsageExport =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli export DATEI [-o TEXT [--force]] [--with-pin]\n"
    "Schreibt die Konfiguration als Text (UTF-8, eine Zeile je Parameter) nach TEXT\n"
    "oder auf die Standardausgabe. Die PIN steht nur mit --with-pin darin.\n"
    "Ein vorhandener TEXT wird nur mit --force ersetzt.");
const char* const UsageImport =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli import TEXT [--base DATEI] -o AUSGABE [--force]\n"
    "Wendet den Text (vollständig oder nur einige Zeilen) auf DATEI an, ohne --base auf\n"
    "eine neue Konfiguration, und speichert das Ergebnis als AUSGABE. TEXT \"-\" liest die\n"
    "Standardeingabe; ein Text über 1 MB wird abgelehnt. Bei einem Fehler wird nichts\n"
    "geschrieben. Eine vorhandene AUSGABE wird nur mit --force ersetzt, auch die Basisdatei\n"
    "selbst; ist sie länger als 1277 Bytes, gingen die Bytes dahinter dabei verloren.");

namespace {

// A pipe or standard input is read as well as a file, never more than a text form may hold.
bool ReadText(const QString& path, QByteArray& text)
{
    QFile file;
    int error = 0;
    if (path == QStringLiteral("-") ? !file.open(stdin, QIODevice::ReadOnly) : !OpenForReading(file, path, error)) {
        Err(QCoreApplication::translate("Cli", "%1: Die Datei kann nicht gelesen werden (%2).")
                .arg(path, error != 0 ? qt_error_string(error) : file.errorString()));
        return false;
    }
    if (const FileResult read = ReadConfigText(file, text); !read.ok) {
        Err(QCoreApplication::translate("Cli", "%1: %2 Es wurde nichts geschrieben.").arg(path, read.message));
        return false;
    }
    return true;
}

}  // namespace

int RunExport(const QStringList& given)
{
    QStringList args = given;
    QString out;
    bool toFile = false;
    if (!TakeOption(args, QStringLiteral("-o"), out, toFile))
        return UsageError(QCoreApplication::translate("Cli", "-o erwartet eine Datei"), UsageExport);
    const bool withPin = TakeFlag(args, QStringLiteral("--with-pin"));
    const bool force = TakeFlag(args, QStringLiteral("--force"));
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')))
        return UsageError(QCoreApplication::translate("Cli", "export erwartet genau eine Datei"), UsageExport);
    if (toFile && !MayWriteOutput(out, force))
        return EXIT_FAILED;
    const auto image = LoadOrReport(args.first());
    if (!image)
        return EXIT_FAILED;
    const std::string text = ExportConfigText(*image, withPin);
    if (!toFile) {
        OutBytes(text.data(), text.size());
        return EXIT_OK;  // whether it arrived is checked with every command's output
    }
    if (const FileResult saved = SaveTextFile(out, text); !saved.ok) {
        Err(QStringLiteral("%1: %2").arg(out, saved.message));
        return EXIT_FAILED;
    }
    return EXIT_OK;
}

int RunImport(const QStringList& given)
{
    QStringList args = given;
    QString base, out;
    bool hasBase = false, hasOut = false;
    if (!TakeOption(args, QStringLiteral("--base"), base, hasBase) || !TakeOption(args, QStringLiteral("-o"), out, hasOut))
        return UsageError(QCoreApplication::translate("Cli", "--base und -o erwarten eine Datei"), UsageImport);
    const bool force = TakeFlag(args, QStringLiteral("--force"));
    if (!hasOut)
        return UsageError(QCoreApplication::translate("Cli", "import erwartet -o AUSGABE"), UsageImport);
    if (args.size() != 1 || (args.first().startsWith(QLatin1Char('-')) && args.first() != QStringLiteral("-")))
        return UsageError(QCoreApplication::translate("Cli", "import erwartet genau eine Textdatei"), UsageImport);
    // Onto its own base, a longer base would lose its tail: said as set says it, before the general refusal.
    if (hasBase && IsSameFile(out, base) && !MayCutConfigFile(out, force))
        return EXIT_FAILED;
    if (!MayWriteOutput(out, force))
        return EXIT_FAILED;
    std::unique_ptr<CConfigImage> image = hasBase ? LoadOrReport(base) : std::make_unique<CConfigImage>();
    if (!image)
        return EXIT_FAILED;
    QByteArray text;
    if (!ReadText(args.first(), text))
        return EXIT_FAILED;
    const ConfigTextImport result =
        ImportConfigText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), image->data);
    if (!result.ok()) {
        Err(QCoreApplication::translate("Cli", "%1: %2; nichts geschrieben.")
                .arg(args.first(), Printable(ConfigTextErrorText(*result.error))));
        return EXIT_FAILED;
    }
    image->data = result.data;
    return SaveOrReport(out, *image) ? EXIT_OK : EXIT_FAILED;
}
