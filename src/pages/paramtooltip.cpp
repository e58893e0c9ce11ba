#include "paramtooltip.h"

#include <QCoreApplication>
#include <QStringList>

#include "bindingpage.h"
#include "configimage.h"
#include "modeltranslation.h"
#include "paraminput.h"
#include "valuetext.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ParamToolTip", text); }

// Long lists (the 32 levels) show their ends only.
QString ChoicesText(const QStringList& items)
{
    constexpr qsizetype Shown = 6;
    if (items.size() <= Shown)
        return items.join(QStringLiteral(", "));
    return Tr("%1 … %2 (%3 Stufen)").arg(items.first(), items.last()).arg(items.size());
}

// A stored value with the legend's word for it, where the legend has one.
QString StoredValueText(const PARAMDEF& row, std::int32_t value)
{
    if (const auto word = FindLegendText(row.legend, value))
        return QStringLiteral("%1 (%2)").arg(value).arg(ValueWordText(*word));
    return QString::number(value);
}

QString AcceptsText(const PARAMBINDING& b, const PARAMDEF& row)
{
    switch (b.kind) {
    case BindKind::ComboBox: return Tr("Auswahl: %1").arg(ChoicesText(ChoiceItemList(b.id)));
    case BindKind::CheckBox:
        return Tr("Angekreuzt: %1, sonst: %2")
            .arg(StoredValueText(row, b.checkedValue), StoredValueText(row, b.uncheckedValue));
    case BindKind::InvertedCheckBox:
        return Tr("Angekreuzt: %1, sonst: %2").arg(StoredValueText(row, 0), StoredValueText(row, 1));
    case BindKind::NumberField:
        if (b.ranged)
            return Tr("Ganze Zahl von %1 bis %2").arg(b.low).arg(b.high);
        return Tr("Ganze Zahl; gespeichert werden die unteren 8 Bit (0 bis 255)");
    case BindKind::TextField: break;
    }
    const int limit = ParamTextLimit(row.id);
    switch (row.kind) {
    case PT_DIGITS: return Tr("Ziffern 0-9, höchstens %1").arg(limit);
    case PT_HEX: return Tr("Hexadezimalzahl mit höchstens %1 Stellen (0-9, a-f)").arg(limit);
    default: return Tr("Text aus a-z, A-Z, 0-9, Leerzeichen, : / . mit höchstens %1 Zeichen").arg(limit);
    }
}

QString DefaultText(std::int32_t id)
{
    static const CConfigImage defaults = [] {
        CConfigImage image;
        image.LoadDefaults();
        return image;
    }();
    const QString text = ShownValueText(defaults, id);
    return text.trimmed().isEmpty() ? Tr("(leer)") : QStringLiteral("\u201c%1\u201d").arg(text);
}

QString AddressText(const PARAMDEF& row)
{
    const QString hex = QStringLiteral("0x%1").arg(row.offset, 3, 16, QLatin1Char('0'));
    if (!IsBitKind(row.kind)) {
        if (row.size == 1)
            return Tr("Byte %1 (%2)").arg(row.offset).arg(hex);
        return Tr("Byte %1 bis %2 (%3)").arg(row.offset).arg(row.offset + row.size - 1).arg(hex);
    }
    const int first = row.kind - PT_BIT0;
    if (row.size == 1)
        return Tr("Byte %1 (%2), Bit %3").arg(row.offset).arg(hex).arg(first);
    return Tr("Byte %1 (%2), Bits %3 bis %4").arg(row.offset).arg(hex).arg(first).arg(first + row.size - 1);
}

}  // namespace

QString ParamToolTip(const PARAMBINDING& b)
{
    const int index = CConfigImage::FindParam(b.id);
    if (index < 0)
        return {};
    const PARAMDEF& row = ParamTable[index];
    QStringList lines;
    lines << ParamDescriptionText(row);
    lines << Tr("Parameter %1").arg(b.id);
    lines << AcceptsText(b, row);
    lines << Tr("Standard: %1").arg(DefaultText(b.id));
    lines << AddressText(row);
    return lines.join(QLatin1Char('\n'));
}

QString StoreOnlyToolTipLine(std::int32_t id) { return Tr("Wird auch in Parameter %1 geschrieben").arg(id); }

QString ParamAccessibleName(std::int32_t id)
{
    const int index = CConfigImage::FindParam(id);
    return index < 0 ? QString() : ParamDescriptionText(ParamTable[index]);
}
