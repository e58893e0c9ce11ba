/*
 * Lists the serial ports the system reports, with a word for whether this user can open each one
 * now. RunPorts settles the format and refuses stray arguments before it touches a port, then
 * walks SystemPorts() once and asks CheckPortAccess about each device. The text and tsv forms go
 * out line by line during that walk; json gathers one object per port and prints a single document
 * after it. The access column is a fixed key for tsv and json, and a translated text otherwise.
 */
#include "cliio.h"
#include "commands.h"
#include "portsearch.h"

const char* const UsagePorts =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli ports [--format text|tsv|json]\n"
    "Listet die seriellen Schnittstellen, die das System meldet, nach einer Kopfzeile eine je Zeile,\n"
    "durch Tabulatoren getrennt: Gerät, Beschreibung, Hersteller, Seriennummer und ob dieser Benutzer\n"
    "sie jetzt öffnen kann (frei, belegt, keine Berechtigung). Jede wird dazu kurz geöffnet; gesendet\n"
    "wird nichts. tsv und json nennen den Zugriff in jeder Sprache mit free, busy, denied, missing\n"
    "oder unusable. Exit-Status 0, auch wenn es keine gibt.");

const CliOptions OptionsPorts = {
    {"--format", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "FORMAT"), QT_TRANSLATE_NOOP("Cli", "text (Vorgabe), tsv oder json")},
};

namespace {

// A field must not break the line's columns.
QString Field(QString text)
{
    // One blank per tab or line break: "a\tb" prints as "a b", so a device's description cannot
    // shift the columns after it.
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

// For scripts: the same in every language.
QString AccessKey(PortAccess access)
{
    // No default label, so a compiler that warns about unhandled enumerators points here when
    // PortAccess grows. Until then a new value comes out as "unusable".
    switch (access) {
    case PortAccess::Free: return QStringLiteral("free");
    case PortAccess::Busy: return QStringLiteral("busy");
    case PortAccess::Forbidden: return QStringLiteral("denied");
    case PortAccess::Missing: return QStringLiteral("missing");
    case PortAccess::Unusable: break;
    }
    return QStringLiteral("unusable");
}

}  // namespace

int RunPorts(const CliArgs& args)
{
    const QString format = args.Value("--format", QStringLiteral("text"));
    // The comparison is case-sensitive: "TSV" is refused, not taken as tsv.
    if (!QStringList{QStringLiteral("text"), QStringLiteral("tsv"), QStringLiteral("json")}.contains(format))
        return CommandUsageError("ports", QCoreApplication::translate("Cli", "--format erwartet text, tsv oder json"), UsagePorts);
    if (!args.Positional().isEmpty())
        return UsageError(QCoreApplication::translate("Cli", "ports erwartet keine Argumente"), UsagePorts);
    QList<CJsonObject> ports;
    if (format == QLatin1String("text"))
        Out(QCoreApplication::translate("Cli", "Gerät\tBeschreibung\tHersteller\tSeriennummer\tZugriff"));
    else if (format == QLatin1String("tsv"))
        Out(QStringLiteral("device\tdescription\tmanufacturer\tserial\taccess"));
    for (const PORTINFO& port : SystemPorts()) {
        const PortAccess access = CheckPortAccess(port.device);
        // json takes the fields as they are; the blanks put in by Field() matter just where tabs
        // separate columns.
        if (format == QLatin1String("json")) {
            ports.append(CJsonObject()
                             .String("device", port.device)
                             .String("description", port.description)
                             .String("manufacturer", port.manufacturer)
                             .String("serial", port.serialNumber)
                             .String("access", AccessKey(access)));
            continue;
        }
        const QString state = format == QLatin1String("tsv") ? AccessKey(access) : PortAccessText(access);
        Out(QStringList{Field(port.device), Field(port.description), Field(port.manufacturer), Field(port.serialNumber), state}
                .join(QLatin1Char('\t')));
    }
    // Without ports the array is still added, empty, while text and tsv then consist of their
    // header line.
    if (format == QLatin1String("json"))
        Out(CJsonObject().Array("ports", ports).Document());
    return EXIT_OK;
}
