// Commands that talk to the unit: read, write, verify.
#include <unistd.h>

#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>

#include "cliio.h"
#include "commands.h"
#include "configfile.h"
#include "configimage.h"
#include "imagecheck.h"
#include "linkmessages.h"
#include "linktrace.h"
#include "modeltranslation.h"
#include "portsearch.h"
#include "safewrite.h"
#include "transfercli.h"
#include "unittransfer.h"
#include "valuetext.h"

// Reads the configuration from the unit, writes it there or compares it with a file. Each command
// first settles what can fail without the unit, such as arguments, files and the trace, then
// installs the signal handlers, turns "auto" into a device and runs the transfer. TRANSFEROPTIONS
// carries port, speed and trace through these steps. The handlers only set a shared flag, which
// the observers pass on when the port search or the transfer asks whether to cancel.
const char* const UsageRead =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli read DATEI [--port PORT] [--trace PROTOKOLL] [--fast] [--force]\n"
    "Liest die Konfiguration aus dem Gerät und speichert sie nach DATEI, nur wenn das Lesen\n"
    "vollständig gelang (sonst bleibt DATEI unverändert). Eine vorhandene DATEI wird nur mit\n"
    "--force ersetzt; das wird vor dem Lesen geprüft.\n"
    "PORT: COM1 … COM6, ein Gerätepfad (/dev/ttyUSB0; ein Name ohne / meint das Gerät in /dev) oder auto\n"
    "(das Gerät suchen wie \"Gerät suchen\"); ohne --port der in den Einstellungen gewählte Anschluß\n"
    "(PORT, sonst COMPORT). Eine Schnittstelle, die gerade eine andere Übertragung oder Serie dieses\n"
    "Programms benutzt, wird abgelehnt.\n"
    "--trace hängt jedes gesendete und empfangene Byte an PROTOKOLL an (die PIN als **);\n"
    "PROTOKOLL muss eine gewöhnliche Datei sein oder neu angelegt werden können.\n"
    "--fast: schnelle Übertragung (experimentell); bei jeder Störung weiter mit normaler Geschwindigkeit.\n"
    "Strg+C, SIGTERM und SIGHUP brechen die Übertragung ab. Exit-Status 0 nur bei Erfolg.");
const char* const UsageWrite =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli write DATEI [--port PORT] [--trace PROTOKOLL] [--fast] [--force] [--backup[=ORDNER]]\n"
    "                              [--no-backup] [--verify] [--no-verify]\n"
    "Schreibt die Konfiguration aus DATEI in das Gerät, mit dem aktuellen Datum und der Uhrzeit\n"
    "in den Parametern 42 und 43; DATEI selbst bleibt unverändert.\n"
    "Sieht DATEI nicht wie eine Konfiguration aus (Größe, Kennung am Anfang, Füllbytes),\n"
    "wird nichts gesendet, außer mit --force.\n"
    "--backup liest vorher die Konfiguration des Geräts und sichert sie nach ORDNER (ohne ORDNER:\n"
    "die Einstellung BACKUPFOLDER); misslingt die Sicherung, wird nichts geschrieben. Der Pfad der\n"
    "Sicherung steht auf stderr. --verify liest die Konfiguration nach dem Neustart des Geräts\n"
    "zurück und vergleicht sie mit den gesendeten Daten. Ohne diese Schalter entscheiden die\n"
    "Einstellungen BACKUPBEFOREWRITE und VERIFYAFTERWRITE.\n"
    "PORT: COM1 … COM6, ein Gerätepfad (/dev/ttyUSB0; ein Name ohne / meint das Gerät in /dev) oder auto\n"
    "(das Gerät suchen wie \"Gerät suchen\"); ohne --port der in den Einstellungen gewählte Anschluß\n"
    "(PORT, sonst COMPORT). Eine Schnittstelle, die gerade eine andere Übertragung oder Serie dieses\n"
    "Programms benutzt, wird abgelehnt.\n"
    "--trace hängt jedes gesendete und empfangene Byte an PROTOKOLL an (die PIN als **);\n"
    "PROTOKOLL muss eine gewöhnliche Datei sein oder neu angelegt werden können.\n"
    "--fast: schnelle Übertragung (experimentell); bei jeder Störung weiter mit normaler Geschwindigkeit.\n"
    "Strg+C, SIGTERM und SIGHUP brechen die Übertragung ab; hat das Gerät die Konfiguration schon\n"
    "vollständig erhalten, übernimmt es sie trotzdem, und das Programm wartet noch auf seine Bestätigung.\n"
    "Exit-Status 0 nur, wenn jeder Schritt gelang.");
const char* const UsageVerify =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli verify DATEI [--port PORT] [--trace PROTOKOLL] [--fast] [--exact] [--format text|json]\n"
    "Liest die Konfiguration aus dem Gerät und vergleicht sie mit DATEI, ohne zu schreiben:\n"
    "jeder abweichende Parameter mit beiden Werten, dann abweichende Bytes außerhalb der Parameter;\n"
    "zuletzt Datum und Uhrzeit, die das Gerät vom Schreiben gespeichert hat.\n"
    "Diese beiden (Parameter 42 und 43) setzt jedes Schreiben; sie werden nur mit --exact verglichen,\n"
    "das jedes Byte vergleicht. --trace wie bei read.\n"
    "--format json: der Vergleich als ein Objekt auf der Standardausgabe (misslingt das Lesen, nur die\n"
    "Meldung auf stderr).\n"
    "Exit-Status 0 bei Gleichheit, 1 bei Abweichungen oder wenn das Lesen misslang.");

// Puts the three shared options before the command's own. It runs during static initialization for
// the tables below, so it must not rely on globals of other source files.
CliOptions TransferCommandOptions(std::initializer_list<CliOption> own)
{
    CliOptions options = {
        {"--port", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "PORT"), QT_TRANSLATE_NOOP("Cli", "COM1 … COM6, ein Gerätepfad oder auto")},
        {"--trace", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "PROTOKOLL"), QT_TRANSLATE_NOOP("Cli", "jedes Byte an PROTOKOLL anhängen")},
        {"--fast", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "schnelle Übertragung (experimentell)")},
    };
    options.insert(options.end(), own);
    return options;
}

// Only copies what was given. "auto" is still a plain word here until ResolveAutoPort replaces it,
// and the trace file is not opened before OpenTraceOrReport.
void ReadTransferOptions(const CliArgs& args, TRANSFEROPTIONS& options)
{
    options.fast = args.IsSet("--fast");
    options.port = args.Value("--port");
    options.traceFile = args.Value("--trace");
}

const CliOptions OptionsRead = TransferCommandOptions({
    {"--force", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "eine vorhandene DATEI ersetzen")},
});
// A switch and its opposite may both be given; RunWrite lets the last one count.
const CliOptions OptionsWrite = TransferCommandOptions({
    {"--force", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "auch schreiben, was nicht wie eine Konfiguration aussieht")},
    {"--backup", CliValue::Optional, QT_TRANSLATE_NOOP("Cli", "ORDNER"), QT_TRANSLATE_NOOP("Cli", "vorher die Konfiguration des Geräts sichern")},
    {"--no-backup", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "nicht sichern")},
    {"--verify", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "danach zurücklesen und vergleichen")},
    {"--no-verify", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "nicht zurücklesen")},
});
const CliOptions OptionsVerify = TransferCommandOptions({
    {"--exact", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "auch Datum und Uhrzeit vergleichen")},
    {"--format", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "FORMAT"), QT_TRANSLATE_NOOP("Cli", "text (Vorgabe) oder json")},
});


namespace {

// volatile sig_atomic_t is the type a signal handler may portably write. The handler, both
// observers and Interrupted() share this one flag.
volatile std::sig_atomic_t g_interrupted = 0;

// Does nothing but set the flag, because Qt and stdio calls are not allowed in a signal handler.
// All signals mean the same here, so the number is ignored.
void OnInterrupt(int)
{
    g_interrupted = 1;
}

// Progress on stderr when it is a terminal; the final message as it stands.
class CConsoleObserver : public CTransferObserver {
public:
    // holdResult: the final message is kept (message()) instead of printed.
    explicit CConsoleObserver(bool holdResult = false) : m_bar(!Quiet() && isatty(STDERR_FILENO) != 0), m_hold(holdResult) {}

    // Empty until Finished has run. RunVerify relies on this to tell a transfer that left a
    // message from a port search that failed before it.
    const QString& Message() const { return m_message; }

    void SetStatus(const QString& text) override
    {
        m_status = text;
        Draw(true);
    }
    // The old position is kept, so the bar may show it against the new range until the next
    // SetPosition; the clamp in Draw holds the result within 0 to 100.
    void SetRange(int low, int high) override
    {
        m_low = low;
        m_high = high;
        Draw(true);
    }
    // Redraws only when the whole percentage changes. With a range of 0 to 1000, positions 500 to
    // 509 all give 50 and are drawn once.
    void SetPosition(int position) override
    {
        m_position = position;
        Draw(false);
    }
    void Finished(bool success, const QString& message) override
    {
        // Goes back to the start of the line and erases the bar, so the message does not end up
        // behind it. Without a bar these control codes would only litter a redirected stderr.
        if (m_bar)
            std::fputs("\r\033[K", stderr);
        QString text = message;
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        // Stored before the hold test, so Message() works in both modes.
        m_message = text;
        if (m_hold)
            return;
        (success ? Success : Err)(text);
    }
    // Reading does not reset the flag, so a cancel holds for every later step that asks, until
    // CancelDeclined, ClearInterrupt or a new CInterruptScope clears it.
    bool CancelRequested() override { return g_interrupted != 0; }
    // Ctrl+C after the write's "close": said at once, since the command goes
    // on waiting for the unit. The interrupt is used up; another one stops
    // what may follow (the verify).
    void CancelDeclined(const QString& text) override
    {
        g_interrupted = 0;
        if (m_bar)
            std::fputs("\r\033[K", stderr);
        Err(text);
        // The bar was just erased. No percentage equals -1, so the next SetPosition draws it again
        // even if the value has not changed.
        m_drawn = -1;
    }

private:
    void Draw(bool always)
    {
        if (!m_bar)
            return;
        // An empty or not yet set range counts as 1, which avoids a division by zero.
        const int span = m_high > m_low ? m_high - m_low : 1;
        // With a range of 100 to 300, position 150 gives 50 * 100 / 200 = 25 percent; of the 30
        // places, 25 * 30 / 100 = 7 are then filled and 23 stay dashes.
        const int percent = std::clamp((m_position - m_low) * 100 / span, 0, 100);
        if (!always && percent == m_drawn)
            return;
        m_drawn = percent;
        constexpr int width = 30;
        const int filled = percent * width / 100;
        // The status goes in last, so a percent sign with a digit in it cannot be taken for a
        // placeholder by a later arg(). The width of 3 keeps the text behind the number from
        // shifting between 9, 10 and 100.
        const QByteArray line = QStringLiteral("\r[%1%2] %3 %  %4")
                                    .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('-')))
                                    .arg(percent, 3)
                                    .arg(m_status)
                                    .toUtf8();
        std::fputs(line.constData(), stderr);
        // Erases what a longer earlier line left to the right.
        std::fputs("\033[K", stderr);
        std::fflush(stderr);
    }

    // Decided once at construction: no bar under --quiet or when stderr is not a terminal.
    bool m_bar;
    bool m_hold;
    QString m_message;
    QString m_status;
    int m_low = 0;
    int m_high = 0;
    int m_position = 0;
    // The percentage last drawn, or -1 if the next call has to draw in any case.
    int m_drawn = -1;
};

// FILE and the options every transfer takes; false when there is not exactly one file.
bool TransferArgs(const CliArgs& args, QString& file, TRANSFEROPTIONS& options)
{
    if (args.Positional().size() != 1)
        return false;
    file = args.Positional().first();
    ReadTransferOptions(args, options);
    return true;
}

// The port search of --port auto, with the port being tried on a terminal.
class CConsoleSearchObserver : public CPortSearchObserver {
public:
    // Each port overwrites the one before on the same line; ResolveAutoPort erases the last one
    // after the search.
    void Trying(const SERIALPORT& port) override
    {
        if (Quiet() || !isatty(STDERR_FILENO))
            return;
        const QByteArray line = (QStringLiteral("\r") + LinkText(STATUS_SEARCHING).arg(SearchPortName(port))).toUtf8();
        std::fputs(line.constData(), stderr);
        std::fputs("\033[K", stderr);
        std::fflush(stderr);
    }
    bool CancelRequested() override { return g_interrupted != 0; }
};

}  // namespace

// A port other than "auto", compared without regard to case, passes unchanged, and so does an
// empty one. Call it inside a CInterruptScope: the search can then be cancelled, and the scope's
// constructor cannot wipe out an interrupt that came during the search.
bool ResolveAutoPort(TRANSFEROPTIONS& options)
{
    if (options.port.compare(QStringLiteral("auto"), Qt::CaseInsensitive) != 0)
        return true;
    CConsoleSearchObserver observer;
    const SEARCHRESULT result = SearchUnit(SearchCandidates(ReadPortChoice()), observer, options.timing);
    if (!Quiet() && isatty(STDERR_FILENO))
        std::fputs("\r\033[K", stderr);
    if (!result.found) {
        Err(SearchResultText(result));
        return false;
    }
    // The port found is only a note and is dropped under --quiet, while a failed search is always
    // reported. Both go through Err, which keeps standard output free for the result, such as the
    // JSON of verify.
    if (!Quiet())
        Err(SearchResultText(result));
    options.port = result.found->device;
    return true;
}

// The --trace option wins over the path from the environment; with neither, the command runs
// without a trace and this still succeeds. Called before the port is used, so a trace that cannot
// be written stops the command while the unit is still untouched.
bool OpenTraceOrReport(TRANSFEROPTIONS& options, const char* command)
{
    const QString path = options.traceFile.isEmpty() ? CLinkTrace::PathFromEnvironment() : options.traceFile;
    if (path.isEmpty())
        return true;
    auto trace = std::make_shared<CLinkTrace>(path);
    // Writing the heading at once also tests the file: a failure shows up in WriteError() just
    // below, not in the middle of a transfer.
    if (trace->IsOpen())
        trace->Note(QStringLiteral("tolvarin-cli %1").arg(QLatin1String(command)));
    const QString reason = trace->IsOpen() ? trace->WriteError() : trace->OpenFailure();
    if (!reason.isEmpty()) {
        Err(QCoreApplication::translate("Cli", "%1: Das Protokoll kann nicht geschrieben werden. %2").arg(path, reason));
        return false;
    }
    // Stored back because the path may have come from the environment, and ReportTraceTrouble
    // names the file from here.
    options.traceFile = path;
    options.trace = std::move(trace);
    return true;
}

// Called after the transfer, when write errors during it are known. It only informs; the exit
// status stays that of the transfer.
void ReportTraceTrouble(const TRANSFEROPTIONS& options)
{
    if (options.trace && !options.trace->WriteError().isEmpty())
        Err(QCoreApplication::translate("Cli", "%1: Das Protokoll ist unvollständig. %2").arg(options.traceFile, options.trace->WriteError()));
}

namespace {
#ifdef SIGHUP
// m_previous needs a slot for each signal in this list, so a longer list may need a larger array
// in CInterruptScope.
constexpr int InterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};
#else
// Windows has no hang-up signal.
constexpr int InterruptSignals[] = {SIGINT, SIGTERM};
#endif
}  // namespace

// The flag is cleared before the first handler is installed, so a signal that arrives while the
// others are being set still counts.
CInterruptScope::CInterruptScope() : m_previous{}
{
    g_interrupted = 0;
    for (std::size_t i = 0; i < std::size(InterruptSignals); ++i) {
        // signal() tells the old handler only by setting a new one, so an ignored signal has to be
        // changed first and then put back.
        m_previous[i] = std::signal(InterruptSignals[i], OnInterrupt);
        // What was ignored stays so: nohup is asked not to stop at a hang-up.
        if (m_previous[i] == SIG_IGN)
            std::signal(InterruptSignals[i], SIG_IGN);
    }
}

// Puts back what the constructor found, including SIG_IGN. The flag is left alone, so
// Interrupted() still gives the right answer after the scope has ended.
CInterruptScope::~CInterruptScope()
{
    for (std::size_t i = 0; i < std::size(InterruptSignals); ++i)
        std::signal(InterruptSignals[i], m_previous[i]);
}

bool Interrupted() { return g_interrupted != 0; }
void ClearInterrupt() { g_interrupted = 0; }

int RunRead(const CliArgs& args)
{
    QString file;
    TRANSFEROPTIONS options;
    const bool force = args.IsSet("--force");
    if (!TransferArgs(args, file, options))
        return UsageError(QCoreApplication::translate("Cli", "read erwartet eine Datei und wahlweise --port PORT, --trace DATEI, --fast und --force"),
                          UsageRead);
    // The transfer takes half a minute: find out first whether its result may and could be kept.
    if (!MayWriteOutput(file, force))
        return EXIT_FAILED;
    // The check above asks whether the file may be replaced, this one whether it can be written at
    // all.
    if (const FileResult writable = CheckConfigFileWritable(file); !writable.ok) {
        Err(FileMessage(file, writable));
        return EXIT_FAILED;
    }
    if (!OpenTraceOrReport(options, "read"))
        return EXIT_FAILED;
    CConfigImage image;
    CConsoleObserver observer;
    // Lives until the function returns, so Ctrl+C while the file is being saved only sets the flag
    // and does not end the program halfway through.
    const CInterruptScope interrupt;
    // If the port search fails, the read is not tried. After a failed read the image may be
    // incomplete, so it is dropped and the file is not touched.
    const bool complete = ResolveAutoPort(options) && ReadFromUnit(image, observer, options);
    ReportTraceTrouble(options);
    if (!complete)
        return EXIT_FAILED;
    return SaveOrReport(file, image) ? EXIT_OK : EXIT_FAILED;
}

int RunWrite(const CliArgs& args)
{
    QString file;
    TRANSFEROPTIONS options;
    // The settings give the starting values; the switches below change only what they name.
    SAFEWRITEOPTIONS safe = SafeWriteFromSettings();
    const bool force = args.IsSet("--force");
    // Of a switch and its opposite, the last one given counts.
    if (const char* backup = args.Last({"--backup", "--no-backup"}))
        safe.backup = backup == std::string_view("--backup");
    // The folder from the settings is the fallback for a --backup without one. After a later
    // --no-backup the folder no longer matters and is not read.
    if (safe.backup && args.IsSet("--backup"))
        safe.backupFolder = args.Value("--backup", safe.backupFolder);
    if (const char* verify = args.Last({"--verify", "--no-verify"}))
        safe.verify = verify == std::string_view("--verify");
    if (!TransferArgs(args, file, options))
        return UsageError(QCoreApplication::translate("Cli", "write erwartet eine Datei und wahlweise --port PORT, --trace DATEI, --fast, --force, "
                                         "--backup[=ORDNER], --no-backup, --verify und --no-verify"),
                          UsageWrite);
    const auto image = LoadOrReport(file);
    if (!image)
        return EXIT_FAILED;
    // Whatever reaches the unit becomes its configuration: refuse before the port opens.
    const std::vector<ModelText> doubts = ConfigurationDoubtTexts(*image, QFileInfo(file).size());
    if (!doubts.empty() && !force) {
        Err(QStringLiteral("%1: %2").arg(file, QCoreApplication::translate(ImageCheckScope, MSG_NOT_A_CONFIGURATION)));
        for (const ModelText& doubt : doubts)
            Err(QStringLiteral("  ") + TranslatedText(doubt));
        Err(QCoreApplication::translate("Cli", "Es wurde nichts gesendet; mit --force trotzdem schreiben."));
        // The refusal goes into the journal although no port was opened. A text that comes back
        // says the entry was lost; it is shown, but the command fails either way.
        if (const QString lost = JournalRefusedWrite(*image, options, safe, QCoreApplication::translate(ImageCheckScope, MSG_NOT_A_CONFIGURATION));
            !lost.isEmpty())
            Err(lost);
        return EXIT_FAILED;
    }
    if (!OpenTraceOrReport(options, "write"))
        return EXIT_FAILED;
    CConsoleObserver observer;
    const CInterruptScope interrupt;
    if (!ResolveAutoPort(options))
        return EXIT_FAILED;
    const SAFEWRITERESULT result = WriteToUnitSafely(*image, observer, options, safe);
    // Printed whether or not the write succeeded, since after a failure the user may need the
    // backup most.
    if (!result.backupPath.isEmpty())
        Err(QCoreApplication::translate("Cli", "Sicherung: %1").arg(Printable(result.backupPath)));
    ReportTraceTrouble(options);
    return result.success ? EXIT_OK : EXIT_FAILED;
}

int RunVerify(const CliArgs& args)
{
    QString file;
    TRANSFEROPTIONS options;
    const bool exact = args.IsSet("--exact");
    const QString format = args.Value("--format", QStringLiteral("text"));
    // Tested before the file is loaded or the port opened, so a mistyped format does not cost a
    // whole transfer.
    if (format != QLatin1String("text") && format != QLatin1String("json"))
        return CommandUsageError("verify", QCoreApplication::translate("Cli", "--format erwartet text oder json"), UsageVerify);
    const bool json = format == QLatin1String("json");
    if (!TransferArgs(args, file, options))
        return UsageError(QCoreApplication::translate("Cli", "verify erwartet eine Datei und wahlweise --port PORT, --trace DATEI, --fast und --exact"), UsageVerify);
    const auto image = LoadOrReport(file);
    if (!image)
        return EXIT_FAILED;
    if (!OpenTraceOrReport(options, "verify"))
        return EXIT_FAILED;
    // The comparison is the report asked for, so it goes to stdout; only a read that failed is an error.
    CConsoleObserver observer(true);
    const CInterruptScope interrupt;
    // Tells the two kinds of "not same" apart: with a value the unit was read and differs, without
    // one no comparison took place.
    std::optional<CConfigImage> unit;
    const bool same = ResolveAutoPort(options) && VerifyUnit(*image, file, observer, options, exact, &unit);
    // Equal or different, the held message is the result here. Only the last branch, where nothing
    // was read from the unit, treats it as an error.
    if (!json && unit) {
        (same ? Success : Out)(observer.Message());
    } else if (json && unit) {
        CJsonObject document;
        document.String("file", file).Bool("exact", exact);
        // Follows the same exact switch that VerifyUnit was given, so the JSON leaves out the two
        // stamps in the same case as the comparison behind the exit status.
        AddDifferencesJson(document, exact ? DiffImages(*image, *unit) : DiffImagesWithoutStamps(*image, *unit),
                           DifferenceSides{"file", "unit"});
        const auto stamp = [&](std::int32_t id) { return QString::fromStdString(TextFieldText(*unit, id)).trimmed(); };
        const QString date = stamp(STAMP_DATE_PARAM);
        const QString time = stamp(STAMP_TIME_PARAM);
        document.String("stored_date", date).String("stored_time", time);
        // For scripts, beside the unit's own text; null where the unit holds no valid date and time.
        const QString day = IsoStamp(*unit, STAMP_DATE_PARAM);
        const QString clock = IsoStamp(*unit, STAMP_TIME_PARAM);
        // Both halves must be valid: "2026-12-16" and "00:16" become "2026-12-16T00:16", while one
        // missing half makes the whole value null.
        document.Add("stored_at", !day.isEmpty() && !clock.isEmpty() ? JsonString(day + QLatin1Char('T') + clock) : QStringLiteral("null"));
        Out(document.Document());
    } else if (!observer.Message().isEmpty()) {
        // The message is empty when the port search failed, which ResolveAutoPort has already
        // reported; the test avoids an empty line after it.
        Err(observer.Message());
    }
    ReportTraceTrouble(options);
    return same ? EXIT_OK : EXIT_FAILED;
}
