// Commands on configuration files: new, show, get, set, diff.
#include <memory>
#include <vector>

#include "cliio.h"
#include "commands.h"
#include "configfile.h"
#include "imagediff.h"
#include "paraminput.h"
#include "settings.h"
#include "valuetext.h"

const char* const UsageNew =
    "Aufruf: tolvarin-cli new DATEI [--force]\n"
    "Schreibt eine neue Konfiguration mit den Vorgabewerten nach DATEI.\n"
    "Eine vorhandene Datei wird nur mit --force ersetzt.";
const char* const UsageShow =
    "Aufruf: tolvarin-cli show DATEI\n"
    "Listet jeden Parameter wie der Ausdruck: ADRESSE<TAB>BESCHREIBUNG<TAB>WERT.";
const char* const UsageGet =
    "Aufruf: tolvarin-cli get DATEI ID\n"
    "Gibt den Wert eines Parameters als Text aus.";
const char* const UsageSet =
    "Aufruf: tolvarin-cli set DATEI ID=WERT [ID=WERT ...] [--force]\n"
    "Ändert Parameter und speichert die Datei. Zahlen und Bitfelder: dezimal oder 0x-hex;\n"
    "Hex-Parameter: Hexziffern; Rufnummern: Ziffern; Texte: a-z A-Z 0-9 Leerzeichen : / .\n"
    "Ist eine Zuweisung ungültig, bleibt die Datei unverändert. Eine Datei, die nicht genau\n"
    "1277 Bytes lang ist, wird nur mit --force geändert (und dabei auf 1277 Bytes gekürzt).";
const char* const UsageDiff =
    "Aufruf: tolvarin-cli diff DATEI1 DATEI2\n"
    "Listet abweichende Parameter (ID ADRESSE BESCHREIBUNG: WERT1 -> WERT2) und danach\n"
    "abweichende Bytes außerhalb der Parameter. Exit-Status 0: gleich, 1: verschieden.";

namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s ? s : ""); }

QString ValueText(const CConfigImage& image, std::int32_t id)
{
    std::string text;
    image.GetValueText(id, text);
    return QString::fromStdString(Latin1ToUtf8(text));
}

// A parameter the user may address: in the table, neither filler nor "Magic".
const PARAMDEF* UserParam(const QString& idText)
{
    bool ok = false;
    const int id = idText.toInt(&ok);
    if (!ok)
        return nullptr;
    const int index = CConfigImage::FindParam(id);
    if (index < 0 || !IsReportedParam(ParamTable[index]))
        return nullptr;
    return &ParamTable[index];
}

QString Describe(const PARAMDEF& row)
{
    return QStringLiteral("Parameter %1 (%2)").arg(row.id).arg(Utf8(row.description));
}

// Checks one value against what the parameter accepts and stores it; returns
// the reason when it is refused.
std::optional<QString> Assign(CConfigImage& image, const PARAMDEF& row, const QString& value)
{
    if (row.kind == PT_TEXT || row.kind == PT_DIGITS || row.kind == PT_HEX) {
        QString entry = value;
        if (row.kind == PT_HEX && entry.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
            entry = entry.mid(2);
        const std::string text = entry.toStdString();
        if (!IsValidParamInput(row.id, text) || (row.kind == PT_HEX && text.empty())) {
            if (row.kind == PT_TEXT)
                return QStringLiteral("erwartet bis zu %1 Zeichen aus a-z, A-Z, 0-9, Leerzeichen, \":\", \"/\", \".\"").arg(row.size);
            if (row.kind == PT_DIGITS)
                return QStringLiteral("erwartet bis zu %1 Ziffern").arg(row.size);
            return QStringLiteral("erwartet höchstens %1 Hexziffern").arg(2 * row.size);
        }
        image.SetValueText(row.id, text);
        return std::nullopt;
    }
    const int bits = IsBitKind(row.kind) ? row.size : 8 * row.size;
    const qint64 max = (qint64{1} << bits) - 1;
    qint64 number = 0;
    if (!ParseNumber(value, number) || number < 0 || number > max)
        return QStringLiteral("erwartet eine ganze Zahl von 0 bis %1").arg(max);
    image.SetValue(row.id, static_cast<std::int32_t>(number));
    return std::nullopt;
}

}  // namespace

int RunNew(const QStringList& args)
{
    const bool force = args.contains(QStringLiteral("--force"));
    QStringList files = args;
    files.removeAll(QStringLiteral("--force"));
    if (files.size() != 1 || files.first().startsWith(QLatin1Char('-')))
        return UsageError(QStringLiteral("new erwartet genau eine Datei"), UsageNew);
    const QString path = files.first();
    const FileKind kind = StatFile(path).kind;
    if (kind != FileKind::Missing && kind != FileKind::Regular) {
        Err(QStringLiteral("%1: %2").arg(path, NotRegularReason(path, kind)));
        return EXIT_FAILED;
    }
    if (kind != FileKind::Missing && !force) {
        Err(QStringLiteral("%1: Die Datei existiert bereits (mit --force ersetzen).").arg(path));
        return EXIT_FAILED;
    }
    if (InstallationDefaultPin().empty())
        Err(QStringLiteral("Warnung: keine gültige Installations-PIN (Einstellung %1, fünf Ziffern); die PIN bleibt leer.")
                .arg(QString::fromLatin1(DEFAULTPIN)));
    const CConfigImage image;
    return SaveOrReport(path, image) ? EXIT_OK : EXIT_FAILED;
}

int RunShow(const QStringList& args)
{
    if (args.size() != 1)
        return UsageError(QStringLiteral("show erwartet genau eine Datei"), UsageShow);
    const auto image = LoadOrReport(args.first());
    if (!image)
        return EXIT_FAILED;
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row))
            continue;
        Out(QStringLiteral("%1\t%2\t%3")
                .arg(row.offset)
                .arg(Utf8(row.description), Printable(QString::fromStdString(ReportValueText(*image, row.id)))));
    }
    return EXIT_OK;
}

int RunGet(const QStringList& args)
{
    if (args.size() != 2)
        return UsageError(QStringLiteral("get erwartet eine Datei und eine ID"), UsageGet);
    const PARAMDEF* row = UserParam(args.at(1));
    if (!row) {
        Err(QStringLiteral("tolvarin-cli: \"%1\" ist keine Parameter-ID").arg(args.at(1)));
        return EXIT_FAILED;
    }
    const auto image = LoadOrReport(args.first());
    if (!image)
        return EXIT_FAILED;
    Out(Printable(ValueText(*image, row->id)));
    return EXIT_OK;
}

int RunSet(const QStringList& args)
{
    QStringList rest = args;
    const bool force = rest.removeAll(QStringLiteral("--force")) > 0;
    if (rest.size() < 2)
        return UsageError(QStringLiteral("set erwartet eine Datei und mindestens eine Zuweisung ID=WERT"), UsageSet);
    const QString path = rest.first();
    // Saving writes exactly one image: whatever else the file holds would go.
    const FileStatus status = StatFile(path);
    if (status.kind == FileKind::Regular && status.size > ConfigImageSize && !force) {
        Err(QStringLiteral("%1: Die Datei ist %2 Bytes lang, eine Konfiguration genau %3. Beim Speichern gingen die "
                           "Bytes dahinter verloren; mit --force wird sie trotzdem geändert.")
                .arg(path)
                .arg(status.size)
                .arg(ConfigImageSize));
        return EXIT_FAILED;
    }
    const auto image = LoadOrReport(path);
    if (!image)
        return EXIT_FAILED;
    for (const QString& assignment : rest.mid(1)) {
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return UsageError(QStringLiteral("\"%1\" ist keine Zuweisung ID=WERT").arg(assignment), UsageSet);
        const QString idText = assignment.left(eq);
        const PARAMDEF* row = UserParam(idText);
        if (!row) {
            Err(QStringLiteral("tolvarin-cli: \"%1\" ist keine änderbare Parameter-ID; die Datei bleibt unverändert.").arg(idText));
            return EXIT_FAILED;
        }
        if (const auto refusal = Assign(*image, *row, assignment.mid(eq + 1))) {
            Err(QStringLiteral("tolvarin-cli: %1: %2; die Datei bleibt unverändert.").arg(Describe(*row), *refusal));
            return EXIT_FAILED;
        }
    }
    return SaveOrReport(path, *image) ? EXIT_OK : EXIT_FAILED;
}

int RunDiff(const QStringList& args)
{
    if (args.size() != 2)
        return UsageError(QStringLiteral("diff erwartet zwei Dateien"), UsageDiff);
    const auto a = LoadOrReport(args.at(0));
    if (!a)
        return EXIT_FAILED;
    const auto b = LoadOrReport(args.at(1));
    if (!b)
        return EXIT_FAILED;
    const ImageDifferences differences = DiffImages(*a, *b);
    for (const ParamDifference& d : differences.params)
        Out(QStringLiteral("%1 %2 %3: %4 -> %5")
                .arg(d.row->id)
                .arg(d.row->offset)
                .arg(Utf8(d.row->description), Printable(QString::fromStdString(d.before)),
                     Printable(QString::fromStdString(d.after))));
    for (const ByteDifference& d : differences.bytes)
        Out(QStringLiteral("Byte 0x%1: %2 -> %3")
                .arg(d.offset, 3, 16, QLatin1Char('0'))
                .arg(d.before, 2, 16, QLatin1Char('0'))
                .arg(d.after, 2, 16, QLatin1Char('0')));
    return differences.empty() ? EXIT_OK : EXIT_FAILED;
}
