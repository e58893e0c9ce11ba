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

#include "configfile.h"
#include "language.h"
#include "linktiming.h"
#include "safefile.h"
#include "settings.h"
#include "simchannel.h"
#include "simreplay.h"
#include "tolvarinversion.h"

namespace {

CFdChannel* g_channel = nullptr;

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
        if (lstat(path.c_str(), &status) == 0 && readlink(path.c_str(), existing, sizeof existing) < 0) {
            error = path + ": ist schon vorhanden und keine symbolische Verknüpfung";
            return false;
        }
        // Made beside it and renamed over it: the path never names nothing or something half made.
        const std::string temporary = path + ".tolvarin-sim-" + std::to_string(getpid());
        ::unlink(temporary.c_str());
        if (symlink(target.c_str(), temporary.c_str()) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvarin-sim"));
    InstallLanguage(ChosenLanguage(), false);
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("Sim", "diese Hilfe ausgeben"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QCoreApplication::translate("Sim", "die Version ausgeben"));
    const auto number = QStringLiteral("N");
    const QCommandLineOption port(QStringLiteral("port"), QCoreApplication::translate("Sim", "serielle Schnittstelle statt Pseudo-Terminal"), QCoreApplication::translate("Sim", "GERÄT"));
    const QCommandLineOption listen(QStringLiteral("listen"), QCoreApplication::translate("Sim", "über TCP an RECHNER:PORT statt an einem Pseudo-Terminal (eine IPv6-Adresse in eckigen Klammern, PORT 0: ein freier)"), QCoreApplication::translate("Sim", "RECHNER:PORT"));
    const QCommandLineOption link(QStringLiteral("link"), QCoreApplication::translate("Sim", "solange das Gerät läuft, eine symbolische Verknüpfung PFAD auf sein Terminal"), QCoreApplication::translate("Sim", "PFAD"));
    const QCommandLineOption image(QStringLiteral("image"), QCoreApplication::translate("Sim", "Konfiguration des Geräts (Vorgabe: neue Konfiguration)"), QCoreApplication::translate("Sim", "DATEI"));
    const QCommandLineOption save(QStringLiteral("save"), QCoreApplication::translate("Sim", "jede empfangene Konfiguration hierhin schreiben"), QCoreApplication::translate("Sim", "DATEI"));
    const QCommandLineOption paced(QStringLiteral("paced"), QCoreApplication::translate("Sim", "jedes Zeichen so langsam wie bei 4800 Baud"));
    const QCommandLineOption noGreeting(QStringLiteral("no-greeting"), QCoreApplication::translate("Sim", "kein \"ok\" nach dem Öffnen"));
    const QCommandLineOption commandSyntax(QStringLiteral("command-syntax-errors"), QCoreApplication::translate("Sim", "die nächsten N Befehle mit \"syntax error\" beantworten (-1: alle)"), number);
    const QCommandLineOption syntaxAt(QStringLiteral("syntax-error-at"), QCoreApplication::translate("Sim", "Schreiben: Byte N mit \"syntax error\" beantworten"), number);
    const QCommandLineOption wrongEchoAt(QStringLiteral("wrong-echo-at"), QCoreApplication::translate("Sim", "Schreiben: Byte N falsch zurücksenden"), number);
    const QCommandLineOption openTimeoutAt(QStringLiteral("open-timeout-at"), QCoreApplication::translate("Sim", "Schreiben: Byte N mit \"open timeout\" beantworten"), number);
    const QCommandLineOption noCr(QStringLiteral("activation-without-cr"), QCoreApplication::translate("Sim", "Aktivierung: Fortschritt ohne CR, nie \"ok\""));
    const QCommandLineOption storeWrongAt(QStringLiteral("store-wrong-at"), QCoreApplication::translate("Sim", "Schreiben: Byte N richtig zurücksenden, aber falsch speichern"), number);
    const QCommandLineOption restartSilence(QStringLiteral("restart-silence"), QCoreApplication::translate("Sim", "nach dem Aktivieren N Sekunden lang neu starten (keine Begrüßung, keine Antwort)"), number);
    const QCommandLineOption verifyAt(QStringLiteral("read-verify-error-at"), QCoreApplication::translate("Sim", "Lesen: nach Byte N \"verify error\""), number);
    const QCommandLineOption readSyntaxAt(QStringLiteral("read-syntax-error-at"), QCoreApplication::translate("Sim", "Lesen: nach Byte N \"syntax error\""), number);
    const QCommandLineOption packetAt(QStringLiteral("packet-timeout-at"), QCoreApplication::translate("Sim", "Lesen: vor Byte N \"packet timeout\""), number);
    const QCommandLineOption extraPair(QStringLiteral("extra-pair"), QCoreApplication::translate("Sim", "Lesen: ein Byte mehr als die Konfiguration senden"));
    const QCommandLineOption silence(QStringLiteral("silence-after"), QCoreApplication::translate("Sim", "nach N Bytes nicht mehr antworten"), number);
    const QCommandLineOption deaf(QStringLiteral("deaf-after-echo"), QCoreApplication::translate("Sim", "Schreiben: nach jedem Echo MS Millisekunden lang ankommende Zeichen verwerfen"), QStringLiteral("MS"));
    const QCommandLineOption lateEchoAt(QStringLiteral("late-echo-at"), QCoreApplication::translate("Sim", "Schreiben: das Echo von Byte N verspätet senden (um --late-echo-ms)"), number);
    const QCommandLineOption lateEchoMs(QStringLiteral("late-echo-ms"), QCoreApplication::translate("Sim", "Verspätung des Echos von --late-echo-at in Millisekunden (Vorgabe 100)"), QStringLiteral("MS"));
    const QCommandLineOption pairDelay(QStringLiteral("pair-delay"), QCoreApplication::translate("Sim", "jedes Datenpaar (Echo beim Schreiben, Paar beim Lesen) MS Millisekunden später senden"), QStringLiteral("MS"));
    const QCommandLineOption holdSession(QStringLiteral("hold-session"), QCoreApplication::translate("Sim", "das Schließen während Lesen/Schreiben nicht bemerken: erst die Sitzungszeit beendet die Sitzung"));
    const QCommandLineOption holdOk(QStringLiteral("hold-ok"), QCoreApplication::translate("Sim", "Aktivierung: das abschließende \"ok\" MS Millisekunden später (mit CR als Lebenszeichen)"), QStringLiteral("MS"));
    const QCommandLineOption replay(QStringLiteral("replay"), QCoreApplication::translate("Sim", "die Seite des Geräts aus einem Protokoll (--trace) wiedergeben, mit seinen Antworten und Pausen"), QCoreApplication::translate("Sim", "PROTOKOLL"));
    const QCommandLineOption refuseWrite(QStringLiteral("refuse-write"), QCoreApplication::translate("Sim", "jedes \"open_write\" mit \"syntax error\" beantworten und melden"));
    const QList<QCommandLineOption> options{help, version, port, listen, link, image, save, paced, noGreeting, commandSyntax,
                                            syntaxAt, wrongEchoAt, openTimeoutAt, noCr, storeWrongAt, restartSilence,
                                            verifyAt, readSyntaxAt, packetAt, extraPair, silence, deaf, lateEchoAt,
                                            lateEchoMs, pairDelay, holdSession, holdOk, replay, refuseWrite};
    parser.addOptions(options);
    if (!parser.parse(QCoreApplication::arguments())) {
        const QString more = QCoreApplication::translate("Sim", "Mehr mit: tolvarin-sim --help");
        std::fprintf(stderr, "tolvarin-sim: %s\n%s\n", qPrintable(ParseError(parser, options, QCoreApplication::arguments())),
                     qPrintable(more));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(HelpText(options).toUtf8().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("tolvarin-sim %s\n", TOLVARIN_VERSION);
        return 0;
    }

    auto intOption = [&](const QCommandLineOption& option, int& target) {
        if (!parser.isSet(option))
            return true;
        bool ok = false;
        target = parser.value(option).toInt(&ok);
        if (!ok)
            std::fprintf(stderr, "tolvarin-sim: %s\n",
                         qPrintable(QCoreApplication::translate("Sim", "--%1 erwartet eine Zahl").arg(option.names().first())));
        return ok;
    };
    SIMFAULTS faults;
    faults.noGreeting = parser.isSet(noGreeting);
    faults.activationWithoutCr = parser.isSet(noCr);
    faults.extraPair = parser.isSet(extraPair);
    faults.holdSession = parser.isSet(holdSession);
    faults.refuseWrite = parser.isSet(refuseWrite);
    faults.lateEchoMs = 100;
    if (!intOption(commandSyntax, faults.commandSyntaxErrors) || !intOption(syntaxAt, faults.syntaxErrorAt)
        || !intOption(wrongEchoAt, faults.wrongEchoAt) || !intOption(openTimeoutAt, faults.openTimeoutAt)
        || !intOption(verifyAt, faults.readVerifyErrorAt) || !intOption(readSyntaxAt, faults.readSyntaxErrorAt)
        || !intOption(packetAt, faults.packetTimeoutAt) || !intOption(silence, faults.silenceAfter)
        || !intOption(storeWrongAt, faults.storeWrongAt)
        || !intOption(deaf, faults.deafAfterEcho) || !intOption(lateEchoAt, faults.lateEchoAt)
        || !intOption(lateEchoMs, faults.lateEchoMs) || !intOption(pairDelay, faults.pairDelayMs)
        || !intOption(holdOk, faults.holdOkMs))
        return 2;
    int restartSeconds = 0;
    if (!intOption(restartSilence, restartSeconds))
        return 2;
    faults.restartSilenceMs = restartSeconds * 1000;

    ApplyInstallationDefaultPin();
    CConfigImage config;
    if (parser.isSet(image)) {
        const FileResult loaded = LoadConfigFile(parser.value(image), config);
        if (!loaded.ok) {
            std::fprintf(stderr, "tolvarin-sim: %s: %s\n", qPrintable(parser.value(image)), qPrintable(loaded.message));
            return 1;
        }
    }

    std::vector<REPLAYEVENT> replayed;
    if (parser.isSet(replay)) {
        std::ifstream trace(NativeFromPath(parser.value(replay)).toStdString(), std::ios::binary);
        std::string problem;
        if (!trace)
            problem = std::strerror(errno);
        else if (!ParseTrace(trace, replayed, problem))
            problem = problem.empty() ? std::string("unlesbar") : problem;
        if (!problem.empty()) {
            std::fprintf(stderr, "tolvarin-sim: %s: %s\n", qPrintable(parser.value(replay)), problem.c_str());
            return 1;
        }
    }

    std::string error;
    std::unique_ptr<CFdChannel> channel;
    if (parser.isSet(listen)) {
        const QString where = parser.value(listen);
        const qsizetype colon = where.lastIndexOf(QLatin1Char(':'));
        QString host = where.left(colon);
        if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
            host = host.mid(1, host.size() - 2);
        bool ok = false;
        const int number = where.mid(colon + 1).toInt(&ok);
        if (colon <= 0 || !ok || number < 0 || number > 65535) {
            std::fprintf(stderr, "tolvarin-sim: %s\n",
                         qPrintable(QCoreApplication::translate("Sim", "--listen erwartet RECHNER:PORT")));
            return 2;
        }
        channel = CFdChannel::OpenListener(host.toStdString(), number, error);
    } else {
        channel = parser.isSet(port) ? CFdChannel::OpenDevice(parser.value(port).toStdString(), error)
                                     : CFdChannel::OpenPseudoTerminal(error);
    }
    if (!channel) {
        std::fprintf(stderr, "tolvarin-sim: %s\n", error.c_str());
        return 1;
    }
    channel->SetPaced(parser.isSet(paced));
    CLinkAtPath linkAtPath;
    if (parser.isSet(link) && !linkAtPath.Make(parser.value(link).toStdString(), channel->Path(), error)) {
        std::fprintf(stderr, "tolvarin-sim: %s\n", error.c_str());
        return 1;
    }
    g_channel = channel.get();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("%s\n", channel->Path().c_str());
    std::fflush(stdout);

    if (parser.isSet(replay)) {
        CTraceReplay player(std::move(replayed));
        player.onLog = Log;
        player.Run(*channel);
        g_channel = nullptr;
        return 0;
    }

    CSimUnit unit(config.data, faults, SimulatedTimingRequested() ? ShortSimTiming() : SIMTIMING{});
    unit.onLog = Log;
    const QString savePath = parser.value(save);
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
    unit.Run(*channel);
    g_channel = nullptr;
    return 0;
}
