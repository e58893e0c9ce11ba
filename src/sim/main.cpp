// tolvarin-sim: stands in for the unit on a pseudo-terminal or a serial port.
#include <QCommandLineParser>
#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "configfile.h"
#include "language.h"
#include "linktiming.h"
#include "safefile.h"
#include "settings.h"
#include "simchannel.h"
#include "simreplay.h"
#include "tolvarinversion.h"

namespace {

// The channel for OnSignal(), which gets no pointer of its own; it is null before the channel is
// open and again after Run() returns, and the handler then does nothing.
CFdChannel* g_channel = nullptr;

// SIGINT and SIGTERM do not end the process directly: Stop() ends the channel's waits, so that
// Run() can return and the destructors remove the link and close the terminal. It amounts to one
// write() to a pipe, a call permitted in a signal handler.
void OnSignal(int)
{
    if (g_channel)
        g_channel->Stop();
}

void Log(const std::string& line)
{
    std::fprintf(stderr, "tolvarin-sim: %s\n", line.c_str());
}

// A symbolic link at path to the unit's terminal for as long as the unit
// runs, so that a test can unplug one unit and plug another at one path. A
// link left behind by an ended simulator is replaced; anything else stays.
class CLinkAtPath {
public:
    bool Make(const std::string& path, const std::string& target, std::string& error)
    {
        char existing[4096];
        struct stat status {};
        // lstat() looks at the link itself, so a dangling link is also found, and readlink() fails
        // on anything but a symbolic link: together they detect an existing file or directory that
        // must not be replaced.
        if (lstat(path.c_str(), &status) == 0 && readlink(path.c_str(), existing, sizeof existing) < 0) {
            error = path + ": ist schon vorhanden und keine symbolische Verknüpfung";
            return false;
        }
        // Made beside it and renamed over it: the path never names nothing or something half made.
        const std::string temporary = path + ".tolvarin-sim-" + std::to_string(getpid());
        ::unlink(temporary.c_str());
        // The process id keeps two simulators from using the same temporary name, and the same
        // directory keeps rename() within one file system, where it replaces an old link in a
        // single step.
        if (symlink(target.c_str(), temporary.c_str()) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
            // The text is made before unlink(), which can change errno.
            error = path + ": " + std::strerror(errno);
            ::unlink(temporary.c_str());
            return false;
        }
        m_path = path;
        m_target = target;
        return true;
    }
    ~CLinkAtPath()
    {
        if (m_path.empty())
            return;
        // Only while it still leads to this unit: another simulator may have taken the path over.
        char target[4096];
        // readlink() writes no terminating zero, so the returned length bounds the text. A link
        // that is gone gives -1, and nothing is removed.
        const ssize_t length = readlink(m_path.c_str(), target, sizeof target - 1);
        if (length >= 0 && std::string(target, static_cast<std::size_t>(length)) == m_target)
            ::unlink(m_path.c_str());
    }

private:
    std::string m_path;
    std::string m_target;
};

// Qt's own usage texts are English; these are the program's.
QString HelpText(const QList<QCommandLineOption>& options)
{
    QString text = QCoreApplication::translate("Sim", 
        "Aufruf: tolvarin-sim [OPTIONEN]\n"
        "Simuliert das Tolvarin-Gerät an einem Pseudo-Terminal (der Pfad steht in der ersten Ausgabezeile)\n"
        "oder an einer seriellen Schnittstelle. Byte-Positionen zählen ab 0.\n"
        "\n"
        "Optionen:\n");
    for (const QCommandLineOption& option : options) {
        QStringList names;
        for (const QString& name : option.names())
            names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        QString synopsis = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            synopsis += QLatin1Char(' ') + option.valueName();
        text += QStringLiteral("  %1  %2\n").arg(synopsis, -30).arg(option.description());
    }
    return text;
}

QString ParseError(const QCommandLineParser& parser, const QList<QCommandLineOption>& options,
                   const QStringList& arguments)
{
    if (!parser.unknownOptionNames().isEmpty())
        return QCoreApplication::translate("Sim", "unbekannte Option \"%1\"").arg(parser.unknownOptionNames().first());
    // The parser's other complaints: an option that needs a value stands
    // last without one, or one that takes none was given a value.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        for (const QCommandLineOption& option : options) {
            if (!option.names().contains(name))
                continue;
            if (!option.valueName().isEmpty() && !argument.contains(QLatin1Char('=')) && i + 1 == arguments.size())
                return QCoreApplication::translate("Sim", "nach \"%1\" fehlt der Wert").arg(argument);
            if (option.valueName().isEmpty() && argument.contains(QLatin1Char('=')))
                return QCoreApplication::translate("Sim", "\"%1\" nimmt keinen Wert").arg(argument.section(QLatin1Char('='), 0, 0));
        }
    }
    return QCoreApplication::translate("Sim", "falscher Aufruf");
}

// The simulator's options in the order --help lists them. A value name of
// digits alone ("N", "MS") reads alike in every language.
struct SimOptionRow {
    const char* name;
    const char* help;       // QT_TRANSLATE_NOOP("Sim", ...)
    const char* valueName;  // null for a switch
    const char* shortName = nullptr;
};

const SimOptionRow SimOptionRows[] = {
    {"help", QT_TRANSLATE_NOOP("Sim", "diese Hilfe ausgeben"), nullptr, "h"},
    {"version", QT_TRANSLATE_NOOP("Sim", "die Version ausgeben"), nullptr, "v"},
    {"port", QT_TRANSLATE_NOOP("Sim", "serielle Schnittstelle statt Pseudo-Terminal"), QT_TRANSLATE_NOOP("Sim", "GERÄT")},
    {"listen", QT_TRANSLATE_NOOP("Sim", "über TCP an RECHNER:PORT statt an einem Pseudo-Terminal (eine IPv6-Adresse in eckigen Klammern, PORT 0: ein freier)"), QT_TRANSLATE_NOOP("Sim", "RECHNER:PORT")},
    {"link", QT_TRANSLATE_NOOP("Sim", "solange das Gerät läuft, eine symbolische Verknüpfung PFAD auf sein Terminal"), QT_TRANSLATE_NOOP("Sim", "PFAD")},
    {"image", QT_TRANSLATE_NOOP("Sim", "Konfiguration des Geräts (Vorgabe: neue Konfiguration)"), QT_TRANSLATE_NOOP("Sim", "DATEI")},
    {"save", QT_TRANSLATE_NOOP("Sim", "jede empfangene Konfiguration hierhin schreiben"), QT_TRANSLATE_NOOP("Sim", "DATEI")},
    {"paced", QT_TRANSLATE_NOOP("Sim", "jedes Zeichen so langsam wie bei 4800 Baud"), nullptr},
    {"no-greeting", QT_TRANSLATE_NOOP("Sim", "kein \"ok\" nach dem Öffnen"), nullptr},
    {"command-syntax-errors", QT_TRANSLATE_NOOP("Sim", "die nächsten N Befehle mit \"syntax error\" beantworten (-1: alle)"), "N"},
    {"syntax-error-at", QT_TRANSLATE_NOOP("Sim", "Schreiben: Byte N mit \"syntax error\" beantworten"), "N"},
    {"wrong-echo-at", QT_TRANSLATE_NOOP("Sim", "Schreiben: Byte N falsch zurücksenden"), "N"},
    {"open-timeout-at", QT_TRANSLATE_NOOP("Sim", "Schreiben: Byte N mit \"open timeout\" beantworten"), "N"},
    {"activation-without-cr", QT_TRANSLATE_NOOP("Sim", "Aktivierung: Fortschritt ohne CR, nie \"ok\""), nullptr},
    {"store-wrong-at", QT_TRANSLATE_NOOP("Sim", "Schreiben: Byte N richtig zurücksenden, aber falsch speichern"), "N"},
    {"restart-silence", QT_TRANSLATE_NOOP("Sim", "nach dem Aktivieren N Sekunden lang neu starten (keine Begrüßung, keine Antwort)"), "N"},
    {"read-verify-error-at", QT_TRANSLATE_NOOP("Sim", "Lesen: nach Byte N \"verify error\""), "N"},
    {"read-syntax-error-at", QT_TRANSLATE_NOOP("Sim", "Lesen: nach Byte N \"syntax error\""), "N"},
    {"packet-timeout-at", QT_TRANSLATE_NOOP("Sim", "Lesen: vor Byte N \"packet timeout\""), "N"},
    {"extra-pair", QT_TRANSLATE_NOOP("Sim", "Lesen: ein Byte mehr als die Konfiguration senden"), nullptr},
    {"silence-after", QT_TRANSLATE_NOOP("Sim", "nach N Bytes nicht mehr antworten"), "N"},
    {"deaf-after-echo", QT_TRANSLATE_NOOP("Sim", "Schreiben: nach jedem Echo MS Millisekunden lang ankommende Zeichen verwerfen"), "MS"},
    {"late-echo-at", QT_TRANSLATE_NOOP("Sim", "Schreiben: das Echo von Byte N verspätet senden (um --late-echo-ms)"), "N"},
    {"late-echo-ms", QT_TRANSLATE_NOOP("Sim", "Verspätung des Echos von --late-echo-at in Millisekunden (Vorgabe 100)"), "MS"},
    {"pair-delay", QT_TRANSLATE_NOOP("Sim", "jedes Datenpaar (Echo beim Schreiben, Paar beim Lesen) MS Millisekunden später senden"), "MS"},
    {"hold-session", QT_TRANSLATE_NOOP("Sim", "das Schließen während Lesen/Schreiben nicht bemerken: erst die Sitzungszeit beendet die Sitzung"), nullptr},
    {"hold-ok", QT_TRANSLATE_NOOP("Sim", "Aktivierung: das abschließende \"ok\" MS Millisekunden später (mit CR als Lebenszeichen)"), "MS"},
    {"replay", QT_TRANSLATE_NOOP("Sim", "die Seite des Geräts aus einem Protokoll (--trace) wiedergeben, mit seinen Antworten und Pausen"), QT_TRANSLATE_NOOP("Sim", "PROTOKOLL")},
    {"refuse-write", QT_TRANSLATE_NOOP("Sim", "jedes \"open_write\" mit \"syntax error\" beantworten und melden"), nullptr},
};

QList<QCommandLineOption> SimCommandLineOptions()
{
    QList<QCommandLineOption> options;
    for (const SimOptionRow& row : SimOptionRows) {
        QStringList names{QLatin1String(row.name)};
        if (row.shortName)
            names.prepend(QLatin1String(row.shortName));
        const QString help = QCoreApplication::translate("Sim", row.help);
        options.append(row.valueName ? QCommandLineOption(names, help, QCoreApplication::translate("Sim", row.valueName))
                                     : QCommandLineOption(names, help));
    }
    return options;
}

// The faults that are switches, and those that take a number, the latter in
// the order in which a mistake in them is told (only the first is).
const struct {
    const char* name;
    bool SIMFAULTS::*fault;
} SimSwitchFaults[] = {
    {"no-greeting", &SIMFAULTS::noGreeting},   {"activation-without-cr", &SIMFAULTS::activationWithoutCr},
    {"extra-pair", &SIMFAULTS::extraPair},     {"hold-session", &SIMFAULTS::holdSession},
    {"refuse-write", &SIMFAULTS::refuseWrite},
};

const struct {
    const char* name;
    int SIMFAULTS::*fault;
} SimNumberFaults[] = {
    {"command-syntax-errors", &SIMFAULTS::commandSyntaxErrors}, {"syntax-error-at", &SIMFAULTS::syntaxErrorAt},
    {"wrong-echo-at", &SIMFAULTS::wrongEchoAt},                 {"open-timeout-at", &SIMFAULTS::openTimeoutAt},
    {"read-verify-error-at", &SIMFAULTS::readVerifyErrorAt},    {"read-syntax-error-at", &SIMFAULTS::readSyntaxErrorAt},
    {"packet-timeout-at", &SIMFAULTS::packetTimeoutAt},         {"silence-after", &SIMFAULTS::silenceAfter},
    {"store-wrong-at", &SIMFAULTS::storeWrongAt},               {"deaf-after-echo", &SIMFAULTS::deafAfterEcho},
    {"late-echo-at", &SIMFAULTS::lateEchoAt},                   {"late-echo-ms", &SIMFAULTS::lateEchoMs},
    {"pair-delay", &SIMFAULTS::pairDelayMs},                    {"hold-ok", &SIMFAULTS::holdOkMs},
};

// An option's number into target when it is given; false after the mistake was told.
bool ReadSimNumber(const QCommandLineParser& parser, const char* name, int& target)
{
    if (!parser.isSet(QLatin1String(name)))
        return true;
    bool ok = false;
    target = parser.value(QLatin1String(name)).toInt(&ok);
    if (!ok)
        std::fprintf(stderr, "tolvarin-sim: %s\n", qPrintable(QCoreApplication::translate("Sim", "--%1 erwartet eine Zahl").arg(QLatin1String(name))));
    return ok;
}

// False after a number that is none was told.
bool ReadSimFaults(const QCommandLineParser& parser, SIMFAULTS& faults)
{
    for (const auto& row : SimSwitchFaults)
        faults.*row.fault = parser.isSet(QLatin1String(row.name));
    faults.lateEchoMs = 100;
    for (const auto& row : SimNumberFaults)
        if (!ReadSimNumber(parser, row.name, faults.*row.fault))
            return false;
    int restartSeconds = 0;
    if (!ReadSimNumber(parser, "restart-silence", restartSeconds))
        return false;
    faults.restartSilenceMs = restartSeconds * 1000;
    return true;
}

// What the command line asks of the simulated unit; a missing option has no value.
struct SimCall {
    SIMFAULTS faults;
    std::optional<QString> port, listen, link, image, replay;
    QString save;  // empty: what the unit receives is not saved
    bool paced = false;
};

std::optional<QString> SimValue(const QCommandLineParser& parser, const char* name)
{
    if (!parser.isSet(QLatin1String(name)))
        return std::nullopt;
    return parser.value(QLatin1String(name));
}

// Reads the command line into call; an exit status when the program ends
// there (--help, --version, a mistake), none when the unit is to run.
std::optional<int> ReadSimCall(SimCall& call)
{
    const QList<QCommandLineOption> options = SimCommandLineOptions();
    QCommandLineParser parser;
    parser.addOptions(options);
    if (!parser.parse(QCoreApplication::arguments())) {
        const QString more = QCoreApplication::translate("Sim", "Mehr mit: tolvarin-sim --help");
        std::fprintf(stderr, "tolvarin-sim: %s\n%s\n", qPrintable(ParseError(parser, options, QCoreApplication::arguments())),
                     qPrintable(more));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(HelpText(options).toUtf8().constData(), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("tolvarin-sim %s\n", TOLVARIN_VERSION);
        return 0;
    }
    if (!ReadSimFaults(parser, call.faults))
        return 2;
    call.port = SimValue(parser, "port");
    call.listen = SimValue(parser, "listen");
    call.link = SimValue(parser, "link");
    call.image = SimValue(parser, "image");
    call.replay = SimValue(parser, "replay");
    call.save = parser.value(QStringLiteral("save"));
    call.paced = parser.isSet(QStringLiteral("paced"));
    return std::nullopt;
}

// The unit's configuration from --image, else a new one; false after the reason was told.
bool LoadSimImage(const SimCall& call, CConfigImage& config)
{
    if (!call.image)
        return true;
    const FileResult loaded = LoadConfigFile(*call.image, config);
    if (!loaded.ok)
        std::fprintf(stderr, "tolvarin-sim: %s: %s\n", qPrintable(*call.image), qPrintable(loaded.message));
    return loaded.ok;
}

// The trace that --replay plays; false after the reason was told.
bool LoadSimReplay(const SimCall& call, std::vector<REPLAYEVENT>& replayed)
{
    if (!call.replay)
        return true;
    std::ifstream trace(NativeFromPath(*call.replay).toStdString(), std::ios::binary);
    std::string problem;
    if (!trace)
        problem = std::strerror(errno);
    else if (!ParseTrace(trace, replayed, problem))
        problem = problem.empty() ? std::string("unlesbar") : problem;
    if (!problem.empty())
        std::fprintf(stderr, "tolvarin-sim: %s: %s\n", qPrintable(*call.replay), problem.c_str());
    return problem.empty();
}

// The channel the unit answers on: TCP, a serial port or a pseudo-terminal.
// Null after the reason was told, with the exit status in status.
std::unique_ptr<CFdChannel> OpenSimChannel(const SimCall& call, int& status)
{
    std::string error;
    std::unique_ptr<CFdChannel> channel;
    status = 1;
    if (call.listen) {
        const QString& where = *call.listen;
        const qsizetype colon = where.lastIndexOf(QLatin1Char(':'));
        QString host = where.left(colon);
        if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
            host = host.mid(1, host.size() - 2);
        bool ok = false;
        const int number = where.mid(colon + 1).toInt(&ok);
        if (colon <= 0 || !ok || number < 0 || number > 65535) {
            std::fprintf(stderr, "tolvarin-sim: %s\n", qPrintable(QCoreApplication::translate("Sim", "--listen erwartet RECHNER:PORT")));
            status = 2;
            return nullptr;
        }
        channel = CFdChannel::OpenListener(host.toStdString(), number, error);
    } else {
        channel = call.port ? CFdChannel::OpenDevice(call.port->toStdString(), error) : CFdChannel::OpenPseudoTerminal(error);
    }
    if (!channel)
        std::fprintf(stderr, "tolvarin-sim: %s\n", error.c_str());
    return channel;
}

// Makes the channel known: the link of --link, its path as the first line of
// output, and Ctrl+C and SIGTERM end it. False after the reason was told.
bool AnnounceSimChannel(CFdChannel& channel, const SimCall& call, CLinkAtPath& linkAtPath)
{
    channel.SetPaced(call.paced);
    std::string error;
    if (call.link && !linkAtPath.Make(call.link->toStdString(), channel.Path(), error)) {
        std::fprintf(stderr, "tolvarin-sim: %s\n", error.c_str());
        return false;
    }
    g_channel = &channel;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("%s\n", channel.Path().c_str());
    std::fflush(stdout);
    return true;
}

// The unit with its faults, until the channel ends; each configuration it
// receives whole goes to --save.
void ServeSimUnit(CFdChannel& channel, const CConfigImage& config, const SimCall& call)
{
    CSimUnit unit(config.data, call.faults, SimulatedTimingRequested() ? ShortSimTiming() : SIMTIMING{});
    unit.onLog = Log;
    const QString& savePath = call.save;
    unit.onWriteClosed = [&](const std::vector<std::uint8_t>& received) {
        if (savePath.isEmpty())
            return;
        if (received.size() != config.data.size()) {
            Log("unvollständig empfangen, nicht gespeichert");
            return;
        }
        CConfigImage written;
        written.data = received;
        const FileResult saved = SaveConfigFile(savePath, written);
        Log(saved.ok ? "gespeichert: " + savePath.toStdString() : saved.message.toStdString());
    };
    unit.Run(channel);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvarin-sim"));
    InstallLanguage(ChosenLanguage(), false);
    SimCall call;
    if (const std::optional<int> ended = ReadSimCall(call))
        return *ended;

    ApplyInstallationDefaultPin();
    CConfigImage config;
    std::vector<REPLAYEVENT> replayed;
    if (!LoadSimImage(call, config) || !LoadSimReplay(call, replayed))
        return 1;
    int status = 1;
    const std::unique_ptr<CFdChannel> channel = OpenSimChannel(call, status);
    if (!channel)
        return status;
    CLinkAtPath linkAtPath;
    if (!AnnounceSimChannel(*channel, call, linkAtPath))
        return 1;
    if (call.replay) {
        CTraceReplay player(std::move(replayed));
        player.onLog = Log;
        player.Run(*channel);
    } else {
        ServeSimUnit(*channel, config, call);
    }
    g_channel = nullptr;
    return 0;
}
