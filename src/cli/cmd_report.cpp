// The printed report of a configuration, as a PDF.
#include <QFileInfo>
#include <cstring>

#include "cliio.h"
#include "commands.h"
#include "configimage.h"
#include "configreport.h"
#include "settings.h"

const char* const UsageReport =
    "Aufruf: tolvarin-cli report DATEI --pdf AUSGABE.pdf [--margins L,R,O,U] [--paper A4|Letter]\n"
    "Schreibt den Ausdruck der Konfiguration (Adresse, Beschreibung, Wert) als PDF.\n"
    "--margins: Seitenränder links, rechts, oben, unten in mm (Vorgabe: die Einstellungen).\n"
    "--paper: Papierformat, Vorgabe A4. Eine vorhandene AUSGABE wird nur bei Erfolg ersetzt.";

bool CommandNeedsGui(const char* name) { return name && std::strcmp(name, "report") == 0; }

namespace {

bool ParseMargins(const QString& text, PrintMargins& margins)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    std::int32_t values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int v = parts[i].trimmed().toInt(&ok);
        if (!ok || v < 0 || v > 1000)
            return false;
        values[i] = v;
    }
    margins = {values[0], values[1], values[2], values[3]};
    return true;
}

}  // namespace

int RunReport(const QStringList& args)
{
    QString input;
    QString output;
    PrintMargins margins = ReadPrintMargins();
    QPageSize paper(QPageSize::A4);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QStringLiteral("--pdf")) {
            if (!hasValue)
                return UsageError(QStringLiteral("--pdf braucht einen Dateinamen"), UsageReport);
            output = args[++i];
        } else if (a == QStringLiteral("--margins")) {
            if (!hasValue || !ParseMargins(args[i + 1], margins))
                return UsageError(QStringLiteral("--margins erwartet vier ganze Zahlen L,R,O,U (mm, 0 bis 1000)"),
                                  UsageReport);
            ++i;
        } else if (a == QStringLiteral("--paper")) {
            const QString name = hasValue ? args[++i].toLower() : QString();
            if (name == QStringLiteral("a4"))
                paper = QPageSize(QPageSize::A4);
            else if (name == QStringLiteral("letter"))
                paper = QPageSize(QPageSize::Letter);
            else
                return UsageError(QStringLiteral("--paper erwartet A4 oder Letter"), UsageReport);
        } else if (a.startsWith(QStringLiteral("--")) || !input.isEmpty()) {
            return UsageError(QStringLiteral("unerwartetes Argument \"%1\"").arg(a), UsageReport);
        } else {
            input = a;
        }
    }
    if (input.isEmpty() || output.isEmpty())
        return UsageError(QStringLiteral("DATEI und --pdf AUSGABE.pdf werden gebraucht"), UsageReport);

    const auto image = LoadOrReport(input);
    if (!image)
        return EXIT_FAILED;
    const PdfResult result = RenderReportToPdf(*image, output, paper, margins);
    if (!result.ok) {
        Err(QStringLiteral("%1: %2").arg(output, result.message));
        return EXIT_FAILED;
    }
    Out(QStringLiteral("%1: %2 Seiten").arg(output).arg(result.pages));
    return EXIT_OK;
}
