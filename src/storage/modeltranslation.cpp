#include "modeltranslation.h"

#include <QCoreApplication>

#include "choiceitems.h"
#include "imagediff.h"
#include "language.h"
#include "paraminput.h"
#include "printable.h"

namespace {
// The scopes the model marks its descriptions and value words with.
constexpr const char* ParamScope = "ParamTable";
constexpr const char* ValueScope = "ValueText";
}  // namespace

QString ParamDescriptionText(const PARAMDEF& row)
{
    return row.description ? QCoreApplication::translate(ParamScope, row.description) : QString();
}

// A lookup without a match returns the source text, which is how numbers and untranslated words
// come through unchanged.
QString ValueWordText(const std::string& word) { return QCoreApplication::translate(ValueScope, word.c_str()); }

QStringList ChoiceItemList(std::int32_t id)
{
    QStringList items;
    for (const std::string& item : ChoiceItems(id))
        items.append(ValueWordText(item));
    return items;
}

QString ValueTextOf(const PARAMDEF& row, const std::string& text)
{
    switch (row.kind) {
    // A text or number the user wrote is no word of the program's.
    case PT_TEXT: return Printable(QString::fromStdString(text));
    case PT_DIGITS:
    case PT_HEX: return QString::fromStdString(text);
    default: return ValueWordText(text);
    }
}

namespace {

QString WithoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    return text;
}

// The value a text names in the user's language or in English (what an
// English run printed), as the text form matches its German names: blanks do
// not count.
std::optional<std::uint32_t> TranslatedChoice(std::int32_t id, const QString& text)
{
    const QString wanted = WithoutBlanks(text);
    for (const ConfigTextChoice& choice : ConfigTextChoices(id))
        if (WithoutBlanks(ValueWordText(choice.text)) == wanted)
            return choice.value;
    for (const ConfigTextChoice& choice : ConfigTextChoices(id))
        if (WithoutBlanks(EnglishText(ValueScope, choice.text.c_str())) == wanted)
            return choice.value;
    return std::nullopt;
}

// A value against the rule the parameter's field on its page follows, in that rule's words.
QString InputRuleRefusal(std::int32_t id)
{
    return QCoreApplication::translate("Cli", "erwartet: %1").arg(TranslatedText(ParamInputRuleText(id)));
}

}  // namespace

std::optional<QString> SetValueFromText(CConfigImage& image, const PARAMDEF& row, const QString& value)
{
    if (row.kind == PT_HEX) {
        const std::optional<std::uint32_t> number = ParseHexFieldText(row.id, value.toStdString());
        if (!number)
            return InputRuleRefusal(row.id);
        image.SetValue(row.id, static_cast<std::int32_t>(*number));
        return std::nullopt;
    }
    if (row.kind == PT_TEXT || row.kind == PT_DIGITS) {
        const std::string text = value.toStdString();
        if (!IsValidParamInput(row.id, text))
            return InputRuleRefusal(row.id);
        image.SetValueText(row.id, text);
        return std::nullopt;
    }
    // Numbers are spelled as in the text form, so that a value import takes is one set takes.
    NumberFieldValue number = ParseNumberFieldText(row.id, value.toStdString());
    if (number.outcome == NumberFieldValue::Unknown) {
        if (const std::optional<std::uint32_t> named = TranslatedChoice(row.id, value)) {
            number.outcome = NumberFieldValue::Ok;
            number.value = *named;
        }
    }
    if (number.refusal)
        return TranslatedText(*number.refusal);
    if (number.outcome != NumberFieldValue::Ok) {
        QString reason = QCoreApplication::translate("Cli", "erwartet eine ganze Zahl von 0 bis %1").arg(number.max);
        QStringList names;
        for (const ConfigTextChoice& choice : ConfigTextChoices(row.id)) {
            const QString name = QStringLiteral("\"%1\"").arg(ValueWordText(choice.text));
            if (!names.contains(name))
                names.append(name);
        }
        if (!names.isEmpty())
            reason += QCoreApplication::translate("Cli", " oder einen dieser Texte: ") + names.join(QStringLiteral(", "));
        return reason;
    }
    image.SetValue(row.id, static_cast<std::int32_t>(number.value));
    return std::nullopt;
}

QString ShownValueText(const CConfigImage& image, std::int32_t id)
{
    const int index = CConfigImage::FindParam(id);
    if (index < 0)
        return {};
    // Taken before the general path, because ConfigTextValue below would be asked for the PIN
    // itself.
    if (id == PinParamId)
        return QString::fromStdString(DiffValueText(image, id));
    return ValueTextOf(ParamTable[index], ConfigTextValue(image, id));
}

QString TranslatedText(const ModelText& text)
{
    // The template is looked up with its placeholders still in it, since that is the form the
    // catalogue knows. The UTF-8 bytes stay in a local variable because the string_view passed on
    // only points into them.
    const QByteArray format = QCoreApplication::translate(text.scope, text.format).toUtf8();
    return QString::fromStdString(FillPlaceholders(std::string_view(format.constData(), format.size()), text.args));
}

QString ConfigTextErrorText(const ConfigTextError& error)
{
    ModelText message = ConfigTextErrorMessage(error);
    // Arguments are filled in untranslated, so the reason must be translated beforehand. This
    // relies on ConfigTextErrorMessage putting the reason last and on args not being empty.
    message.args.back() = TranslatedText(error.reason).toStdString();
    return TranslatedText(message);
}

QStringList DifferenceLines(const ImageDifferences& differences)
{
    // The same words as verify and the compare window, in the user's language.
    QStringList lines;
    for (const ParamDifference& d : differences.params)
        lines << QStringLiteral("%1 %2 %3: %4 -> %5")
                     .arg(d.row->id)
                     .arg(d.row->offset)
                     .arg(ParamDescriptionText(*d.row), Printable(ValueTextOf(*d.row, d.before)),
                          Printable(ValueTextOf(*d.row, d.after)));
    for (const ByteDifference& d : differences.bytes)
        lines << QStringLiteral("Byte 0x%1: %2 -> %3")
                     .arg(d.offset, 3, 16, QLatin1Char('0'))
                     .arg(d.before, 2, 16, QLatin1Char('0'))
                     .arg(d.after, 2, 16, QLatin1Char('0'));
    return lines;
}
