// Commands on configuration files: new, show, get, set, diff.
#include <QDate>
#include <QTime>

#include <algorithm>
#include <memory>
#include <vector>

#include "cliio.h"
#include "commands.h"
#include "configfile.h"
#include "configtext.h"
#include "imagediff.h"
#include "modeltranslation.h"
#include "settings.h"
#include "valuetext.h"

// The adjoining literals form one string that is only marked for translation here; UsageError and
// CommandUsageError translate it when they print it. The German text is the lookup key, so any
// change to it, even a blank, loses the existing translations until they are updated.
const char* const UsageNew =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli new DATEI [--force]\n"
    "Schreibt eine neue Konfiguration mit den Vorgabewerten nach DATEI.\n"
    "Eine vorhandene Datei wird nur mit --force ersetzt.");
const char* const UsageShow =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli show DATEI [--format text|tsv|json]\n"
    "Listet jeden Parameter wie der Ausdruck, eine Zeile je Parameter:\n"
    "ID<TAB>ADRESSE<TAB>BESCHREIBUNG<TAB>WERT; Steuerzeichen im Wert als \\xHH.\n"
    "--format tsv: eine Kopfzeile, dann id, offset, description, kind, raw, value je Zeile,\n"
    "durch Tabulatoren getrennt; in den Feldern der Backslash als \\\\, Steuerzeichen als \\xHH.\n"
    "raw ist der gespeicherte Wert: eine Zahl, bei Texten und Rufnummern die Bytes als\n"
    "Hexziffern. Die PIN erscheint nur als *****, ihr raw bleibt leer.\n"
    "--format json: ein Objekt mit \"format\": 1 und der Liste \"parameters\"; raw sind dort immer\n"
    "die Bytes des Feldes als Hexziffern (bei der PIN null), value ist bei Zahlen eine Zahl.\n"
    "tsv und json sind in jeder Sprache gleich; die Tabelle folgt der Sprache.");
const char* const UsageGet =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli get DATEI ID [--raw] [--format text|json]\n"
    "Gibt den Wert eines Parameters so aus, wie show, der Ausdruck und die Textform ihn zeigen (bei\n"
    "Feldern mit Werttexten der Text, etwa \"normaler Raum\"); set nimmt genau diesen Text wieder an.\n"
    "Ein Wert, den kein Werttext nennt, erscheint als Zahl. Die PIN erscheint wie bei show nur als\n"
    "Sterne.\n"
    "--raw: der Wert ohne Werttexte, wie frühere Versionen von get ihn ausgeben (Zahlen mit\n"
    "mindestens zwei Ziffern, Hex-Parameter als Hexziffern, Bitfelder als ja/nein, die PIN als Ziffern).\n"
    "--format json: der Parameter als Objekt mit denselben Feldern wie bei show.");
const char* const UsageSet =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli set DATEI ID=WERT [ID=WERT ...] [--force]\n"
    "Ändert Parameter und speichert die Datei. Zahlen und Bitfelder: dezimal oder 0x-hex,\n"
    "bei Feldern mit Werttexten auch der Text, wie show ihn zeigt, ohne Rücksicht auf Leerzeichen\n"
    "(2=ja, 12=\"ext. Kamera2\", 19=stumm);\n"
    "Hex-Parameter: Hexziffern; Rufnummern: Ziffern; Texte: a-z A-Z 0-9 Leerzeichen : / .\n"
    "Ist eine Zuweisung ungültig, bleibt die Datei unverändert. Eine Datei, die nicht genau\n"
    "1277 Bytes lang ist, wird nur mit --force geändert (und dabei auf 1277 Bytes gekürzt).");
const char* const UsageDiff =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli diff DATEI1 DATEI2 [--format text|json]\n"
    "Listet abweichende Parameter (ID ADRESSE BESCHREIBUNG: WERT1 -> WERT2) und danach\n"
    "abweichende Bytes außerhalb der Parameter; --format json als ein Objekt.\n"
    "Exit-Status 0: gleich, 1: verschieden,\n"
    "2: eine Datei fehlt oder kann nicht gelesen werden, die Ausgabe kann nicht geschrieben\n"
    "werden (oder der Aufruf ist falsch).");

// The run functions ask for these options by the same spelling. A name changed here but not in its
// IsSet or Value call still compiles, and the option then silently counts as not given.
const CliOptions OptionsNew = {
    {"--force", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "eine vorhandene Datei ersetzen")},
};
// The parser only makes sure that a value is there; which words are accepted is decided by
// FormatOption.
const CliOptions OptionsShow = {
    {"--format", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "FORMAT"), QT_TRANSLATE_NOOP("Cli", "text (Vorgabe), tsv oder json")},
};
const CliOptions OptionsGet = {
    {"--raw", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "der Wert ohne Werttexte")},
    {"--format", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "FORMAT"), QT_TRANSLATE_NOOP("Cli", "text (Vorgabe) oder json")},
};
const CliOptions OptionsSet = {
    {"--force", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "auch eine Datei ändern, die nicht 1277 Bytes lang ist")},
};
const CliOptions OptionsDiff = {
    {"--format", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "FORMAT"), QT_TRANSLATE_NOOP("Cli", "text (Vorgabe) oder json")},
};

namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s ? s : ""); }

QString ValueText(const CConfigImage& image, std::int32_t id)
{
    std::string text;
    image.GetValueText(id, text);
    // The image's text is Latin-1 while fromStdString expects UTF-8, so it is converted in
    // between; otherwise a byte such as 0xFC (ü) would be an invalid sequence.
    return QString::fromStdString(Latin1ToUtf8(text));
}

// The value as show, get and the report list it, which set reads back as the
// same value.
QString ShownValue(const CConfigImage& image, const PARAMDEF& row)
{
    // The PIN takes its own path, so that show, and get without --raw, list it masked.
    return QString::fromStdString(row.id == PinParamId ? ListedPinText(image) : ReportValueText(image, row.id));
}

// A parameter the user may address: in the table, neither filler nor "Magic".
const PARAMDEF* UserParam(const QString& idText)
{
    bool ok = false;
    // Decimal only: "0x10" is no ID, although set accepts 0x for values.
    const int id = idText.toInt(&ok);
    if (!ok)
        return nullptr;
    const int index = CConfigImage::FindParam(id);
    // Not a number, not in the table and not reported all give the same null; the caller words the
    // message. A hit points into ParamTable and is not owned by the caller.
    if (index < 0 || !IsReportedParam(ParamTable[index]))
        return nullptr;
    return &ParamTable[index];
}

QString Describe(const PARAMDEF& row)
{
    return QCoreApplication::translate("Cli", "Parameter %1 (%2)").arg(row.id).arg(ParamDescriptionText(row));
}

QString KindName(std::int32_t kind)
{
    // These names go into tsv and JSON and are the same in each language, so they are not
    // translated. Bit fields are named by their first bit: PT_BIT0 + 3 gives "bit3". A new kind
    // needs its own case, or it would be written as a bit field with a meaningless number.
    switch (kind) {
    case PT_TEXT: return QStringLiteral("text");
    case PT_DECIMAL: return QStringLiteral("decimal");
    case PT_HEX: return QStringLiteral("hex");
    case PT_DIGITS: return QStringLiteral("digits");
    default: return QStringLiteral("bit%1").arg(kind - PT_BIT0);
    }
}

// The bytes a parameter occupies in the image.
QByteArray FieldBytes(const CConfigImage& image, const PARAMDEF& row)
{
    // For bit fields row.size counts bits, not bytes, and the start bit is added before rounding
    // up: bit 6 with size 3 gives (6 + 3 + 7) / 8 = 2 bytes, bit 0 with size 1 gives 1.
    const int count = IsBitKind(row.kind) ? (row.kind - PT_BIT0 + row.size + 7) / 8 : row.size;
    const auto* bytes = reinterpret_cast<const char*>(image.data.data() + row.offset);
    // The count is cut at the end of the image, so a field that reaches past it yields fewer
    // bytes. This needs an offset of at most ConfigImageSize, as clamp requires an upper bound not
    // below the lower one. QByteArray copies, so the result may outlive the image.
    return QByteArray(bytes, std::clamp(count, 0, ConfigImageSize - row.offset));
}

// Hex and bit fields count as numbers too, not just decimal ones.
bool IsNumberField(const PARAMDEF& row) { return row.kind != PT_TEXT && row.kind != PT_DIGITS; }

// tsv's raw: numbers as such, texts and call numbers as their bytes, which
// hold more than the value text (bytes after a NUL, fillers); empty for the
// PIN, which show never reveals.
QString TsvRaw(const CConfigImage& image, const PARAMDEF& row)
{
    // Asked before the kind, so that neither the bytes nor a number of the PIN can get out below.
    if (row.id == PinParamId)
        return {};
    if (!IsNumberField(row))
        return QString::fromLatin1(FieldBytes(image, row).toHex());
    std::int32_t value = 0;
    image.GetValue(row.id, value);
    // Without the cast a field holding 0xFFFFFFFF would be listed as -1 instead of 4294967295.
    return QString::number(static_cast<std::uint32_t>(value));
}

// One parameter as show and get write it in JSON: raw always the field's
// bytes in hex, value a number where the field holds one, text as show lists
// it. The PIN's raw is null and its value the stars unless revealed.
CJsonObject ParamJson(const CConfigImage& image, const PARAMDEF& row, const QString& text, bool revealPin)
{
    CJsonObject json;
    json.Number("id", row.id).Number("offset", row.offset).String("description", Utf8(row.description));
    json.String("kind", KindName(row.kind));
    const bool hidden = row.id == PinParamId && !revealPin;
    json.Add("raw", hidden ? QStringLiteral("null") : JsonString(QString::fromLatin1(FieldBytes(image, row).toHex())));
    if (IsNumberField(row)) {
        std::int32_t value = 0;
        image.GetValue(row.id, value);
        json.Number("value", static_cast<std::uint32_t>(value));
    } else {
        const QString stored = row.kind == PT_TEXT ? QString::fromStdString(TextFieldText(image, row.id)) : ValueText(image, row.id);
        json.String("value", hidden ? text : stored);
    }
    json.String("text", text);
    // The stamps a write sets, also in ISO 8601; null for every other parameter.
    const QString iso = IsoStamp(image, row.id);
    return json.Add("iso", iso.isEmpty() ? QStringLiteral("null") : JsonString(iso));
}

QString ShowLine(const CConfigImage& image, const PARAMDEF& row, const QString& format)
{
    // The text form translates this value's words, tsv keeps them as they are. Description and
    // value are filled in by one arg call with two arguments, so a "%4" inside the description is
    // not taken for a placeholder.
    const QString value = ShownValue(image, row);
    // For people: the description and the value's words in their language.
    if (format == QLatin1String("text"))
        return QStringLiteral("%1\t%2\t%3\t%4")
            .arg(row.id)
            .arg(row.offset)
            .arg(ParamDescriptionText(row), Printable(ValueTextOf(row, value.toStdString())));
    // The order of these six fields must match the header line RunShow prints. Description and
    // value are escaped because a tab in them would shift the columns.
    return QStringList{QString::number(row.id), QString::number(row.offset), TsvField(Utf8(row.description)),
                       KindName(row.kind), TsvRaw(image, row), TsvField(value)}
        .join(QLatin1Char('\t'));
}

}  // namespace

// text or the given others; false after a usage error went out.
bool FormatOption(const CliArgs& args, const char* command, const QStringList& formats, QString& format,
                  const char* usage, int& status)
{
    // formats names only what a command takes besides text, which is accepted everywhere and is
    // the default.
    format = args.Value("--format", QStringLiteral("text"));
    if (format == QLatin1String("text") || formats.contains(format))
        return true;
    // The message is chosen by the number of extra formats alone: two means tsv and json, anything
    // else just json. A command with another set needs a message of its own.
    const QString message = formats.size() == 2
                                ? QCoreApplication::translate("Cli", "--format erwartet text, tsv oder json")
                                : QCoreApplication::translate("Cli", "--format erwartet text oder json");
    status = CommandUsageError(command, message, usage);
    return false;
}

QString IsoStamp(const CConfigImage& image, std::int32_t id)
{
    const QString text = QString::fromStdString(TextFieldText(image, id)).trimmed();
    if (id == STAMP_DATE_PARAM) {
        const QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
        return date.isValid() ? date.toString(Qt::ISODate) : QString();
    }
    if (id == STAMP_TIME_PARAM) {
        const QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
        return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
    }
    return {};
}

// diff's and verify's differences in JSON. sides names the two sides besides
// "before" and "after", which documents of format 1 always carry.
void AddDifferencesJson(CJsonObject& json, const ImageDifferences& differences, std::optional<DifferenceSides> sides)
{
    QList<CJsonObject> params;
    for (const ParamDifference& d : differences.params) {
        CJsonObject param;
        param.Number("id", d.row->id).Number("offset", d.row->offset).String("description", Utf8(d.row->description));
        param.String("before", QString::fromStdString(d.before)).String("after", QString::fromStdString(d.after));
        if (sides)
            param.String(sides->before, QString::fromStdString(d.before)).String(sides->after, QString::fromStdString(d.after));
        params.append(param);
    }
    QList<CJsonObject> bytes;
    for (const ByteDifference& d : differences.bytes) {
        CJsonObject byte;
        byte.Number("offset", d.offset).Number("before", d.before).Number("after", d.after);
        if (sides)
            byte.Number(sides->before, d.before).Number(sides->after, d.after);
        bytes.append(byte);
    }
    json.Bool("equal", differences.None()).Array("parameters", params).Array("bytes", bytes);
}

int RunNew(const CliArgs& args)
{
    const bool force = args.IsSet("--force");
    const QStringList& files = args.Positional();
    if (files.size() != 1)
        return UsageError(QCoreApplication::translate("Cli", "new erwartet genau eine Datei"), UsageNew);
    const QString path = files.first();
    // Asked before the PIN is looked at, so a refused call prints just its refusal and no warning.
    if (!MayWriteOutput(path, force))
        return EXIT_FAILED;
    // Only a warning: the file is still written and the exit status depends on the save alone.
    if (InstallationDefaultPin().empty())
        Err(QCoreApplication::translate("Cli", "Warnung: keine gültige Installations-PIN (Einstellung %1, fünf Ziffern); die PIN bleibt leer.")
                .arg(QString::fromLatin1(DEFAULTPIN)));
    // A freshly constructed image already holds the default values, so nothing has to be filled
    // in.
    const CConfigImage image;
    return SaveOrReport(path, image) ? EXIT_OK : EXIT_FAILED;
}

int RunShow(const CliArgs& args)
{
    QString format;
    int status = EXIT_OK;
    // Options and argument count are checked before the file is opened, so a wrong call gives the
    // usage status even if the file is missing too.
    if (!FormatOption(args, "show", {QStringLiteral("tsv"), QStringLiteral("json")}, format, UsageShow, status))
        return status;
    if (args.Positional().size() != 1)
        return UsageError(QCoreApplication::translate("Cli", "show erwartet genau eine Datei"), UsageShow);
    const auto image = LoadOrReport(args.Positional().first());
    if (!image)
        return EXIT_FAILED;
    if (format == QLatin1String("json")) {
        // JSON needs all rows before the document can be written, while text and tsv go out row by
        // row below. Both loops follow the table's order and skip rows that are not reported.
        QList<CJsonObject> params;
        for (const PARAMDEF& row : ParamTable) {
            if (IsReportedParam(row))
                params.append(ParamJson(*image, row, ShownValue(*image, row), false));
        }
        Out(CJsonObject().Array("parameters", params).Document());
        return EXIT_OK;
    }
    // Only tsv has a header; the text form starts directly with the first parameter.
    if (format == QLatin1String("tsv"))
        Out(QStringLiteral("id\toffset\tdescription\tkind\traw\tvalue"));
    for (const PARAMDEF& row : ParamTable) {
        if (IsReportedParam(row))
            Out(ShowLine(*image, row, format));
    }
    return EXIT_OK;
}

int RunGet(const CliArgs& args)
{
    const bool raw = args.IsSet("--raw");
    QString format;
    int status = EXIT_OK;
    if (!FormatOption(args, "get", {QStringLiteral("json")}, format, UsageGet, status))
        return status;
    const QStringList& given = args.Positional();
    if (given.size() != 2)
        return UsageError(QCoreApplication::translate("Cli", "get erwartet eine Datei und eine ID"), UsageGet);
    const PARAMDEF* row = UserParam(given.at(1));
    if (!row) {
        Err(QCoreApplication::translate("Cli", "tolvarin-cli: \"%1\" ist keine Parameter-ID").arg(given.at(1)));
        return EXIT_FAILED;
    }
    const auto image = LoadOrReport(given.first());
    if (!image)
        return EXIT_FAILED;
    const QString text = raw ? ValueText(*image, row->id) : ShownValue(*image, *row);
    if (format == QLatin1String("json"))
        Out(ParamJson(*image, *row, text, raw).Document());
    else if (raw)
        Out(Printable(text));
    else
        // In the words show prints in the user's language, which set takes back.
        Out(ValueTextOf(*row, text.toStdString()));
    return EXIT_OK;
}

int RunSet(const CliArgs& args)
{
    const bool force = args.IsSet("--force");
    const QStringList& rest = args.Positional();
    if (rest.size() < 2)
        return UsageError(QCoreApplication::translate("Cli", "set erwartet eine Datei und mindestens eine Zuweisung ID=WERT"), UsageSet);
    const QString path = rest.first();
    // Saving writes exactly one image: whatever else the file holds would go.
    if (!MayCutConfigFile(path, force))
        return EXIT_FAILED;
    const auto image = LoadOrReport(path);
    if (!image)
        return EXIT_FAILED;
    for (const QString& assignment : rest.mid(1)) {
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return UsageError(QCoreApplication::translate("Cli", "\"%1\" ist keine Zuweisung ID=WERT").arg(assignment), UsageSet);
        const QString idText = assignment.left(eq);
        const PARAMDEF* row = UserParam(idText);
        if (!row) {
            Err(QCoreApplication::translate("Cli", "tolvarin-cli: \"%1\" ist keine änderbare Parameter-ID; die Datei bleibt unverändert.").arg(idText));
            return EXIT_FAILED;
        }
        if (const auto refusal = SetValueFromText(*image, *row, assignment.mid(eq + 1))) {
            Err(QStringLiteral("tolvarin-cli: %1: ").arg(Describe(*row)) +
                ReasonThen(*refusal, QCoreApplication::translate("Cli", "die Datei bleibt unverändert")));
            return EXIT_FAILED;
        }
    }
    return SaveOrReport(path, *image) ? EXIT_OK : EXIT_FAILED;
}

int RunDiff(const CliArgs& args)
{
    QString format;
    int status = EXIT_OK;
    if (!FormatOption(args, "diff", {QStringLiteral("json")}, format, UsageDiff, status))
        return status;
    const QStringList& files = args.Positional();
    if (files.size() != 2)
        return UsageError(QCoreApplication::translate("Cli", "diff erwartet zwei Dateien"), UsageDiff);
    // Both files are checked, so that one run names every file at fault.
    const auto a = LoadOrReport(files.at(0));
    const auto b = LoadOrReport(files.at(1));
    if (!a || !b)
        return EXIT_TROUBLE;
    const ImageDifferences differences = DiffImages(*a, *b);
    if (format == QLatin1String("json")) {
        CJsonObject json;
        json.String("before", files.at(0)).String("after", files.at(1));
        AddDifferencesJson(json, differences);
        Out(json.Document());
        return FinishOutput(differences.None() ? EXIT_OK : EXIT_FAILED, EXIT_TROUBLE);
    }
    for (const QString& line : DifferenceLines(differences))
        Out(line);
    // A difference that could not be written out is trouble, not a verdict.
    return FinishOutput(differences.None() ? EXIT_OK : EXIT_FAILED, EXIT_TROUBLE);
}
