// Commands that talk to the unit: read, write, verify.
#include <unistd.h>

#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstdio>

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

const char* const UsageRead =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli read DATEI [--port PORT] [--trace PROTOKOLL] [--fast] [--force]\n"
    "Liest die Konfiguration aus dem Gerät und speichert sie nach DATEI, nur wenn das Lesen\n"
    "vollständig gelang (sonst bleibt DATEI unverändert). Eine vorhandene DATEI wird nur mit\n"
    "--force ersetzt; das wird vor dem Lesen geprüft.\n"
    "PORT: COM1 … COM6, ein Gerätepfad (/dev/ttyUSB0) oder auto (das Gerät suchen wie \"Gerät suchen\");\n"
    "ohne --port der in den Einstellungen gewählte Anschluß (PORT, sonst COMPORT).\n"
    "--trace hängt jedes gesendete und empfangene Byte an PROTOKOLL an (die PIN als **);\n"
    "PROTOKOLL muss eine gewöhnliche Datei sein oder neu angelegt werden können.\n"
    "--fast: schnelle Übertragung (experimentell); bei jeder Störung weiter mit normaler Geschwindigkeit.\n"
    "Strg+C bricht die Übertragung ab. Exit-Status 0 nur bei Erfolg.");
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
    "PORT: COM1 … COM6, ein Gerätepfad (/dev/ttyUSB0) oder auto (das Gerät suchen wie \"Gerät suchen\");\n"
    "ohne --port der in den Einstellungen gewählte Anschluß (PORT, sonst COMPORT).\n"
    "--trace hängt jedes gesendete und empfangene Byte an PROTOKOLL an (die PIN als **);\n"
    "PROTOKOLL muss eine gewöhnliche Datei sein oder neu angelegt werden können.\n"
    "--fast: schnelle Übertragung (experimentell); bei jeder Störung weiter mit normaler Geschwindigkeit.\n"
    "Strg+C bricht die Übertragung ab. Exit-Status 0 nur, wenn jeder Schritt gelang.");
const char* const UsageVerify =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli verify DATEI [--port PORT] [--trace PROTOKOLL] [--fast] [--exact]\n"
    "Liest die Konfiguration aus dem Gerät und vergleicht sie mit DATEI, ohne zu schreiben:\n"
    "jeder abweichende Parameter mit beiden Werten, dann abweichende Bytes außerhalb der Parameter;\n"
    "zuletzt Datum und Uhrzeit, die das Gerät vom Schreiben gespeichert hat.\n"
    "Diese beiden (Parameter 42 und 43) setzt jedes Schreiben; sie werden nur mit --exact verglichen,\n"
    "das jedes Byte vergleicht. --trace wie bei read.\n"
    "Exit-Status 0 bei Gleichheit, 1 bei Abweichungen oder wenn das Lesen misslang.");

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int)
{
    g_interrupted = 1;
}

// Progress on stderr when it is a terminal; the final message as it stands.
class CConsoleObserver : public CTransferObserver {
public:
    CConsoleObserver() : m_bar(isatty(STDERR_FILENO) != 0) {}

    void SetStatus(const QString& text) override
    {
        m_status = text;
        Draw(true);
    }
    void SetRange(int low, int high) override
    {
        m_low = low;
        m_high = high;
        Draw(true);
    }
    void SetPosition(int position) override
    {
        m_position = position;
        Draw(false);
    }
    void Finished(bool success, const QString& message) override
    {
        if (m_bar)
            std::fputs("\r\033[K", stderr);
        QString text = message;
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        (success ? Out : Err)(text);
    }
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
        m_drawn = -1;
    }

private:
    void Draw(bool always)
    {
        if (!m_bar)
            return;
        const int span = m_high > m_low ? m_high - m_low : 1;
        const int percent = std::clamp((m_position - m_low) * 100 / span, 0, 100);
        if (!always && percent == m_drawn)
            return;
        m_drawn = percent;
        constexpr int width = 30;
        const int filled = percent * width / 100;
        const QByteArray line = QStringLiteral("\r[%1%2] %3 %  %4")
                                    .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('-')))
                                    .arg(percent, 3)
                                    .arg(m_status)
                                    .toUtf8();
        std::fputs(line.constData(), stderr);
        std::fputs("\033[K", stderr);
        std::fflush(stderr);
    }

    bool m_bar;
    QString m_status;
    int m_low = 0;
    int m_high = 0;
    int m_position = 0;
    int m_drawn = -1;
};

// FILE [--port PORT] [--trace FILE] [--fast], and the safeguards' switches when safe
// is given (starting from the settings); false on a usage error.
bool ParseTransferArgs(const QStringList& args, QString& file, TRANSFEROPTIONS& options, SAFEWRITEOPTIONS* safe = nullptr)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (safe && (arg == QStringLiteral("--backup") || arg.startsWith(QStringLiteral("--backup=")))) {
            safe->backup = true;
            if (arg.contains(QLatin1Char('='))) {
                safe->backupFolder = arg.section(QLatin1Char('='), 1);
                if (safe->backupFolder.isEmpty())
                    return false;
            }
        } else if (safe && arg == QStringLiteral("--no-backup")) {
            safe->backup = false;
        } else if (safe && (arg == QStringLiteral("--verify") || arg == QStringLiteral("--no-verify"))) {
            safe->verify = arg == QStringLiteral("--verify");
        } else if (arg == QStringLiteral("--fast")) {
            options.fast = true;
        } else if (arg == QStringLiteral("--port") || arg == QStringLiteral("--trace")) {
            if (i + 1 == args.size() || args.at(i + 1).isEmpty())
                return false;
            (arg == QStringLiteral("--port") ? options.port : options.traceFile) = args.at(++i);
        } else if (arg.startsWith(QLatin1Char('-')) || !file.isEmpty()) {
            return false;
        } else {
            file = arg;
        }
    }
    return !file.isEmpty();
}

// The port search of --port auto, with the port being tried on a terminal.
class CConsoleSearchObserver : public CPortSearchObserver {
public:
    void Trying(const SERIALPORT& port) override
    {
        if (!isatty(STDERR_FILENO))
            return;
        const QByteArray line = (QStringLiteral("\r") + LinkText(STATUS_SEARCHING).arg(PortDisplayName(port))).toUtf8();
        std::fputs(line.constData(), stderr);
        std::fputs("\033[K", stderr);
        std::fflush(stderr);
    }
    bool CancelRequested() override { return g_interrupted != 0; }
};

}  // namespace

bool ResolveAutoPort(TRANSFEROPTIONS& options)
{
    if (options.port.compare(QStringLiteral("auto"), Qt::CaseInsensitive) != 0)
        return true;
    CConsoleSearchObserver observer;
    const SEARCHRESULT result = SearchUnit(SearchCandidates(ReadPortChoice()), observer, options.timing);
    if (isatty(STDERR_FILENO))
        std::fputs("\r\033[K", stderr);
    Err(SearchResultText(result));
    if (!result.found)
        return false;
    options.port = result.found->device;
    return true;
}

bool OpenTraceOrReport(TRANSFEROPTIONS& options, const char* command)
{
    const QString path = options.traceFile.isEmpty() ? CLinkTrace::PathFromEnvironment() : options.traceFile;
    if (path.isEmpty())
        return true;
    auto trace = std::make_shared<CLinkTrace>(path);
    if (trace->IsOpen())
        trace->Note(QStringLiteral("tolvarin-cli %1").arg(QLatin1String(command)));
    const QString reason = trace->IsOpen() ? trace->WriteError() : trace->OpenFailure();
    if (!reason.isEmpty()) {
        Err(QCoreApplication::translate("Cli", "%1: Das Protokoll kann nicht geschrieben werden. %2").arg(path, reason));
        return false;
    }
    options.traceFile = path;
    options.trace = std::move(trace);
    return true;
}

void ReportTraceTrouble(const TRANSFEROPTIONS& options)
{
    if (options.trace && !options.trace->WriteError().isEmpty())
        Err(QCoreApplication::translate("Cli", "%1: Das Protokoll ist unvollständig. %2").arg(options.traceFile, options.trace->WriteError()));
}

CInterruptScope::CInterruptScope() : m_previous(std::signal(SIGINT, OnInterrupt)) { g_interrupted = 0; }
CInterruptScope::~CInterruptScope() { std::signal(SIGINT, m_previous); }

bool Interrupted() { return g_interrupted != 0; }
void ClearInterrupt() { g_interrupted = 0; }

int RunRead(const QStringList& args)
{
    QString file;
    TRANSFEROPTIONS options;
    QStringList rest = args;
    const bool force = TakeFlag(rest, QStringLiteral("--force"));
    if (!ParseTransferArgs(rest, file, options))
        return UsageError(QCoreApplication::translate("Cli", "read erwartet eine Datei und wahlweise --port PORT, --trace DATEI, --fast und --force"),
                          UsageRead);
    // The transfer takes half a minute: find out first whether its result may and could be kept.
    if (!MayWriteOutput(file, force))
        return EXIT_FAILED;
    if (const FileResult writable = CheckConfigFileWritable(file); !writable.ok) {
        Err(QStringLiteral("%1: %2").arg(file, writable.message));
        return EXIT_FAILED;
    }
    if (!OpenTraceOrReport(options, "read"))
        return EXIT_FAILED;
    CConfigImage image;
    CConsoleObserver observer;
    const CInterruptScope interrupt;
    const bool complete = ResolveAutoPort(options) && ReadFromUnit(image, observer, options);
    ReportTraceTrouble(options);
    if (!complete)
        return EXIT_FAILED;
    return SaveOrReport(file, image) ? EXIT_OK : EXIT_FAILED;
}

int RunWrite(const QStringList& args)
{
    QString file;
    TRANSFEROPTIONS options;
    SAFEWRITEOPTIONS safe = SafeWriteFromSettings();
    QStringList rest = args;
    const bool force = rest.removeAll(QStringLiteral("--force")) > 0;
    if (!ParseTransferArgs(rest, file, options, &safe))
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
        return EXIT_FAILED;
    }
    if (!OpenTraceOrReport(options, "write"))
        return EXIT_FAILED;
    CConsoleObserver observer;
    const CInterruptScope interrupt;
    if (!ResolveAutoPort(options))
        return EXIT_FAILED;
    const SAFEWRITERESULT result = WriteToUnitSafely(*image, observer, options, safe);
    if (!result.backupPath.isEmpty())
        Err(QCoreApplication::translate("Cli", "Sicherung: %1").arg(Printable(result.backupPath)));
    ReportTraceTrouble(options);
    return result.success ? EXIT_OK : EXIT_FAILED;
}

int RunVerify(const QStringList& args)
{
    QString file;
    TRANSFEROPTIONS options;
    QStringList rest = args;
    const bool exact = TakeFlag(rest, QStringLiteral("--exact"));
    if (!ParseTransferArgs(rest, file, options))
        return UsageError(QCoreApplication::translate("Cli", "verify erwartet eine Datei und wahlweise --port PORT, --trace DATEI, --fast und --exact"), UsageVerify);
    const auto image = LoadOrReport(file);
    if (!image)
        return EXIT_FAILED;
    if (!OpenTraceOrReport(options, "verify"))
        return EXIT_FAILED;
    CConsoleObserver observer;
    const CInterruptScope interrupt;
    const bool same = ResolveAutoPort(options) && VerifyUnit(*image, file, observer, options, exact);
    ReportTraceTrouble(options);
    return same ? EXIT_OK : EXIT_FAILED;
}
