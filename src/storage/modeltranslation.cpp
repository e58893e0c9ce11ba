/*
 * Puts the model's German texts into the user's language at the moment they are shown. Fixed words
 * and descriptions are looked up by their source text within a scope, while text the user entered
 * bypasses the lookup. Messages are translated as templates first and get their values afterwards.
 */
#include "modeltranslation.h"

#include <QCoreApplication>

#include "choiceitems.h"
#include "imagediff.h"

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
    // Without this distinction a station name that happens to equal a choice item would be
    // translated on screen.
    switch (row.kind) {
    // A text or number the user wrote is no word of the program's.
    case PT_TEXT:
    case PT_DIGITS:
    case PT_HEX: return QString::fromStdString(text);
    default: return ValueWordText(text);
    }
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
