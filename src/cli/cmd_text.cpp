// Commands on the text form: export, import.
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "cliio.h"
#include "configfile.h"
#include "commands.h"
#include "configtext.h"
#include "modeltranslation.h"

// Converts a configuration to its text form and back for the command line. Both commands check
// their arguments and whether the output may be written before they load anything, so a refused
// overwrite costs no work. Export goes from file to image to text, then to a file or standard
// output. Import starts from a loaded or a new image, reads the text, applies it and saves only if
// that gave no error. A failure on the way is reported through Err and ends in EXIT_FAILED.
const char* const UsageExport =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli export DATEI [-o TEXT [--force]] [--with-pin]\n"
    "Schreibt die Konfiguration als Text (UTF-8, eine Zeile je Parameter) nach TEXT\n"
    "oder auf die Standardausgabe. Die PIN steht nur mit --with-pin darin.\n"
    "Ein vorhandener TEXT wird nur mit --force ersetzt.");
// The 1 MB and the 1277 bytes are typed into this text by hand, so a change of either limit has to
// be repeated here.
const char* const UsageImport =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli import TEXT [--base DATEI] -o AUSGABE [--force]\n"
    "Wendet den Text (vollständig oder nur einige Zeilen) auf DATEI an, ohne --base auf\n"
    "eine neue Konfiguration, und speichert das Ergebnis als AUSGABE. TEXT \"-\" liest die\n"
    "Standardeingabe; ein Text über 1 MB wird abgelehnt. Bei einem Fehler wird nichts\n"
    "geschrieben. Eine vorhandene AUSGABE wird nur mit --force ersetzt, auch die Basisdatei\n"
    "selbst; ist sie länger als 1277 Bytes, gingen die Bytes dahinter dabei verloren.");

// QT_TRANSLATE_NOOP only marks the texts for translation, because this table is built before main
// can install a translator. The extern declaration in commands.h gives the const table external
// linkage; without that include it would be local to this file.
const CliOptions OptionsExport = {
    {"-o", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "TEXT"), QT_TRANSLATE_NOOP("Cli", "in diese Datei statt auf die Standardausgabe")},
    {"--with-pin", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "die PIN mit ausgeben")},
    {"--force", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "einen vorhandenen TEXT ersetzen")},
};
const CliOptions OptionsImport = {
    {"--base", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "DATEI"), QT_TRANSLATE_NOOP("Cli", "die Konfiguration, auf die der Text angewendet wird")},
    {"-o", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "AUSGABE"), QT_TRANSLATE_NOOP("Cli", "die Datei, in die das Ergebnis geschrieben wird")},
    {"--force", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "eine vorhandene AUSGABE ersetzen")},
};

namespace {

// A pipe or standard input is read as well as a file, never more than a text form may hold.
bool ReadText(const QString& path, QByteArray& text)
{
    QFile file;
    // Stays 0 for standard input, and the message below then takes its reason from the QFile
    // instead.
    int error = 0;
    // Both branches are negated, so true means that opening failed. A file really named "-" has to
    // be given as "./-".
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

int RunExport(const CliArgs& args)
{
    // IsSet decides between file and standard output, not an empty value, so an empty name after
    // -o is not taken for standard output.
    const QString out = args.Value("-o");
    const bool toFile = args.IsSet("-o");
    const bool withPin = args.IsSet("--with-pin");
    const bool force = args.IsSet("--force");
    if (args.Positional().size() != 1)
        return UsageError(QCoreApplication::translate("Cli", "export erwartet genau eine Datei"), UsageExport);
    if (toFile && !MayWriteOutput(out, force))
        return EXIT_FAILED;
    const auto image = LoadOrReport(args.Positional().first());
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

int RunImport(const CliArgs& args)
{
    const QString base = args.Value("--base");
    const QString out = args.Value("-o");
    const bool hasBase = args.IsSet("--base");
    const bool force = args.IsSet("--force");
    if (!args.IsSet("-o"))
        return UsageError(QCoreApplication::translate("Cli", "import erwartet -o AUSGABE"), UsageImport);
    if (args.Positional().size() != 1)
        return UsageError(QCoreApplication::translate("Cli", "import erwartet genau eine Textdatei"), UsageImport);
    const QString input = args.Positional().first();
    // Onto its own base, a longer base would lose its tail: said as set says it, before the general refusal.
    if (hasBase && IsSameFile(out, base) && !MayCutConfigFile(out, force))
        return EXIT_FAILED;
    if (!MayWriteOutput(out, force))
        return EXIT_FAILED;
    // Parameters the text does not mention keep the value they have in this starting image. Only
    // LoadOrReport can yield null here, and it has then told the user why.
    std::unique_ptr<CConfigImage> image = hasBase ? LoadOrReport(base) : std::make_unique<CConfigImage>();
    if (!image)
        return EXIT_FAILED;
    QByteArray text;
    // Read after the base has loaded, so a bad base fails before standard input is consumed.
    if (!ReadText(input, text))
        return EXIT_FAILED;
    // The view points into text, which must stay alive and unchanged during the call. The explicit
    // length keeps a zero byte in the input from ending the text early.
    const ConfigTextImport result =
        ImportConfigText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), image->data);
    if (!result.ok()) {
        Err(input + QStringLiteral(": ") +
            ReasonThen(Printable(ConfigTextErrorText(*result.error)), QCoreApplication::translate("Cli", "nichts geschrieben")));
        return EXIT_FAILED;
    }
    // Reached only without an error. The base file itself stays as it was unless -o names it.
    image->data = result.data;
    return SaveOrReport(out, *image) ? EXIT_OK : EXIT_FAILED;
}
