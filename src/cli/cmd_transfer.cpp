// Commands that talk to the unit: read, write.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "cliio.h"
#include "commands.h"
#include "configimage.h"
#include "unittransfer.h"

const char* const UsageRead =
    "Aufruf: tolvarin-cli read DATEI [--port PORT] [--trace PROTOKOLL] [--fast]\n"
    "Liest die Konfiguration aus dem Gerät und speichert sie nach DATEI, nur wenn das Lesen\n"
    "vollständig gelang (sonst bleibt DATEI unverändert).\n"
    "PORT: COM1 … COM6 oder ein Gerätepfad (/dev/ttyUSB0); ohne --port die Einstellung COMPORT.\n"
    "--trace hängt jedes gesendete und empfangene Byte an PROTOKOLL an (die PIN als **).\n"
    "--fast: schnelle Übertragung (experimentell); bei jeder Störung weiter mit normaler Geschwindigkeit.\n"
    "Strg+C bricht die Übertragung ab. Exit-Status 0 nur bei Erfolg.";
const char* const UsageWrite =
    "Aufruf: tolvarin-cli write DATEI [--port PORT] [--trace PROTOKOLL] [--fast]\n"
    "Schreibt die Konfiguration aus DATEI in das Gerät, mit dem aktuellen Datum und der Uhrzeit\n"
    "in den Parametern 42 und 43; DATEI selbst bleibt unverändert.\n"
    "PORT: COM1 … COM6 oder ein Gerätepfad (/dev/ttyUSB0); ohne --port die Einstellung COMPORT.\n"
    "--trace hängt jedes gesendete und empfangene Byte an PROTOKOLL an (die PIN als **).\n"
    "--fast: schnelle Übertragung (experimentell); bei jeder Störung weiter mit normaler Geschwindigkeit.\n"
    "Strg+C bricht die Übertragung ab. Exit-Status 0 nur bei Erfolg.";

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

// FILE [--port PORT] [--trace FILE] [--fast]; false after a usage error went out.
bool ParseTransferArgs(const QStringList& args, QString& file, TRANSFEROPTIONS& options)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QStringLiteral("--fast")) {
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

// Ctrl+C asks the transfer to stop between two bursts instead of killing it.
class CInterruptScope {
public:
    CInterruptScope() : m_previous(std::signal(SIGINT, OnInterrupt)) { g_interrupted = 0; }
    ~CInterruptScope() { std::signal(SIGINT, m_previous); }
    CInterruptScope(const CInterruptScope&) = delete;
    CInterruptScope& operator=(const CInterruptScope&) = delete;

private:
    void (*m_previous)(int);
};

}  // namespace

int RunRead(const QStringList& args)
{
    QString file;
    TRANSFEROPTIONS options;
    if (!ParseTransferArgs(args, file, options))
        return UsageError(QStringLiteral("read erwartet eine Datei und wahlweise --port PORT, --trace DATEI und --fast"), UsageRead);
    CConfigImage image;
    CConsoleObserver observer;
    const CInterruptScope interrupt;
    if (!ReadFromUnit(image, observer, options))
        return EXIT_FAILED;
    return SaveOrReport(file, image) ? EXIT_OK : EXIT_FAILED;
}

int RunWrite(const QStringList& args)
{
    QString file;
    TRANSFEROPTIONS options;
    if (!ParseTransferArgs(args, file, options))
        return UsageError(QStringLiteral("write erwartet eine Datei und wahlweise --port PORT, --trace DATEI und --fast"), UsageWrite);
    const auto image = LoadOrReport(file);
    if (!image)
        return EXIT_FAILED;
    CConsoleObserver observer;
    const CInterruptScope interrupt;
    return WriteToUnit(*image, observer, options) ? EXIT_OK : EXIT_FAILED;
}
