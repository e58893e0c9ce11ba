// The PDF report command, loaded by tolvarin-cli only when it is asked for:
// laying out text needs Qt Gui, whose libraries would otherwise slow the
// start of every other command.
#include <QGuiApplication>

#include "cliio.h"
#include "configimage.h"
#include "configreport.h"
#include "reportmodule.h"
#include "settings.h"

namespace {

// Reads four comma-separated whole numbers, blanks around them allowed: "10, 10,15,20" gives 10,
// 10, 15 and 20. The values are collected locally first, so margins stays unchanged when false is
// returned.
bool ParseMargins(const QString& text, PrintMargins& margins)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // split keeps empty parts: "10,10,15," passes this count and fails at toInt instead.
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
    // The order is that of the option, L,R,O,U, and has to match the order of the members in
    // PrintMargins.
    margins = {values[0], values[1], values[2], values[3]};
    return true;
}

// Checks all arguments first, then the output path, and only then loads and renders, so a usage
// error or a refused output costs no work.
int RunReportPdf(const CliArgs& args, const char* usage)
{
    // Starting values; --margins replaces all four together.
    PrintMargins margins = ReadPrintMargins();
    QPageSize paper(QPageSize::A4);
    const bool force = args.IsSet("--force");
    const QString output = args.Value("--pdf");
    if (args.IsSet("--margins") && !ParseMargins(args.Value("--margins"), margins))
        return UsageError(QCoreApplication::translate("Cli", "--margins erwartet vier ganze Zahlen L,R,O,U (mm, 0 bis 1000)"), usage);
    if (args.IsSet("--paper")) {
        const QString name = args.Value("--paper").toLower();
        if (name == QStringLiteral("a4"))
            paper = QPageSize(QPageSize::A4);
        else if (name == QStringLiteral("letter"))
            paper = QPageSize(QPageSize::Letter);
        else
            return UsageError(QCoreApplication::translate("Cli", "--paper erwartet A4 oder Letter"), usage);
    }
    if (args.Positional().size() > 1)
        return UsageError(QCoreApplication::translate("Cli", "unerwartetes Argument \"%1\"").arg(args.Positional().at(1)), usage);
    // value(0) gives an empty string when there is no positional argument, so an absent and an
    // empty name share one check.
    const QString input = args.Positional().value(0);
    if (input.isEmpty() || output.isEmpty())
        return UsageError(QCoreApplication::translate("Cli", "DATEI und --pdf AUSGABE.pdf werden gebraucht"), usage);
    if (!MayWriteOutput(output, force))
        return EXIT_FAILED;

    const auto image = LoadOrReport(input);
    if (!image)
        return EXIT_FAILED;
    const PdfResult result = RenderReportToPdf(*image, output, paper, margins);
    if (!result.ok) {
        // Both values go into one arg call, so a "%2" inside the path is not taken for the place
        // of the message.
        Err(QStringLiteral("%1: %2").arg(output, result.message));
        return EXIT_FAILED;
    }
    Success(QCoreApplication::translate("Cli", "%1: %2 Seiten").arg(output).arg(result.pages));
    return EXIT_OK;
}
}  // namespace

extern "C" {

// Looked up by name, so it needs C linkage and the exact spelling in reportmodule.h.
// QGuiApplication keeps a reference to argc, hence the pointer: the caller's variable must outlive
// the application.
REPORT_MODULE_EXPORT QCoreApplication* TolvarinReportCreateApplication(int* argc, char** argv)
{
    // Has to precede the constructor, which picks the platform plugin. A value already set, such
    // as "xcb", is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(*argc, argv);
}

// args must not be null. Every result, usage errors included, passes through FinishOutput.
REPORT_MODULE_EXPORT int TolvarinReportRun(const CliArgs* args, const char* usage)
{
    // The module keeps its own record of failed output and its own --quiet.
    SetQuiet(args->IsSet("--quiet"));
    return FinishOutput(RunReportPdf(*args, usage));
}

}  // extern "C"
