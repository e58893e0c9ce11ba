#include "cliio.h"
#include "commands.h"
#include "portsearch.h"

const char* const UsagePorts =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli ports\n"
    "Listet die seriellen Schnittstellen, die das System meldet, eine je Zeile, durch Tabulatoren\n"
    "getrennt: Gerät, Beschreibung, Hersteller, Seriennummer und ob dieser Benutzer sie jetzt\n"
    "öffnen kann (frei, belegt, keine Berechtigung). Jede wird dazu kurz geöffnet; gesendet wird\n"
    "nichts. Exit-Status 0, auch wenn es keine gibt.");

namespace {

// A field must not break the line's columns.
QString Field(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

}  // namespace

int RunPorts(const QStringList& args)
{
    if (!args.isEmpty())
        return UsageError(QCoreApplication::translate("Cli", "ports erwartet keine Argumente"), UsagePorts);
    for (const PORTINFO& port : SystemPorts()) {
        const QStringList fields{Field(port.device), Field(port.description), Field(port.manufacturer),
                                 Field(port.serialNumber), PortAccessText(CheckPortAccess(port.device))};
        Out(fields.join(QLatin1Char('\t')));
    }
    return EXIT_OK;
}
