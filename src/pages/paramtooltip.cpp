/*
 * Composes the tool tip and accessible name of a bound control from its binding and its row in the
 * parameter table. ParamToolTip looks the row up once and passes it with the binding to helpers
 * that each return one line of text. What the control accepts and how its default reads depend on
 * the binding's kind, while the address line depends on the row alone.
 */
#include "paramtooltip.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

#include "configimage.h"
#include "modeltranslation.h"
#include "parambinding.h"
#include "paraminput.h"
#include "valuetext.h"

namespace {

// The tool tips' own words, under one scope of the catalogue.
struct Text {
    // Gives the free functions below a static tr(), which they lack outside a QObject class.
    Q_DECLARE_TR_FUNCTIONS(ParamToolTip)
};

// Long lists (the 32 levels) show their ends only.
QString ChoicesText(const QStringList& items)
{
    // Six items are still listed in full; 32 become the first, the last and the count.
    constexpr qsizetype Shown = 6;
    if (items.size() <= Shown)
        return items.join(QStringLiteral(", "));
    return Text::tr("%1 … %2 (%3 Stufen)").arg(items.first(), items.last()).arg(items.size());
}

// A stored value with the legend's word for it, where the legend has one.
QString StoredValueText(const PARAMDEF& row, std::int32_t value)
{
    if (const auto word = FindLegendText(row.legend, value))
        return QStringLiteral("%1 (%2)").arg(value).arg(ValueWordText(*word));
    return QString::number(value);
}

// Combo boxes, check boxes and numbers without a range are answered in the switch; the other kinds
// leave it and share the input rule's text.
QString AcceptsText(const PARAMBINDING& b, const PARAMDEF& row)
{
    switch (b.kind) {
    case BindKind::ComboBox: return Text::tr("Auswahl: %1").arg(ChoicesText(ChoiceItemList(b.id)));
    case BindKind::CheckBox:
        return Text::tr("Angekreuzt: %1, sonst: %2")
            .arg(StoredValueText(row, b.checkedValue), StoredValueText(row, b.uncheckedValue));
    case BindKind::InvertedCheckBox:
        // The inverted box has fixed values: ticked stands for 0, unticked for 1.
        return Text::tr("Angekreuzt: %1, sonst: %2").arg(StoredValueText(row, 0), StoredValueText(row, 1));
    case BindKind::NumberField:
        if (!row.range.set)
            return Text::tr("Ganze Zahl; gespeichert werden die unteren 8 Bit (0 bis 255)");
        break;
    case BindKind::TextField: break;
    }
    return TranslatedText(ParamInputRuleText(row.id));
}

// The table's default in the form the control shows it.
QString DefaultText(const PARAMBINDING& b, const PARAMDEF& row)
{
    // Loaded on the first call and kept for later ones, so a page full of tool tips loads the
    // defaults once.
    static const std::unique_ptr<CConfigImage> defaults = [] {
        auto image = std::make_unique<CConfigImage>();
        image->LoadDefaults();
        return image;
    }();
    std::int32_t value = 0;
    defaults->GetValue(b.id, value);
    switch (b.kind) {
    case BindKind::ComboBox: {
        const QStringList items = ChoiceItemList(b.id);
        // The stored value is the position in the list: with three choices, 2 shows the third and
        // 5 shows the bare number.
        return value >= 0 && value < items.size() ? items[value] : QString::number(value);
    }
    case BindKind::CheckBox:
    case BindKind::InvertedCheckBox: return StoredValueText(row, value);
    case BindKind::NumberField: return QString::number(value);
    case BindKind::TextField: break;
    }
    const QString text = ShownValueText(*defaults, b.id);
    return text.isEmpty() ? Text::tr("(leer)") : text;
}

// For whole bytes the size counts bytes: offset 26 with size 4 reads as bytes 26 to 29 (0x01a).
QString AddressText(const PARAMDEF& row)
{
    const QString hex = QStringLiteral("0x%1").arg(row.offset, 3, 16, QLatin1Char('0'));
    if (!IsBitKind(row.kind)) {
        if (row.size == 1)
            return Text::tr("Byte %1 (%2)").arg(row.offset).arg(hex);
        return Text::tr("Byte %1 bis %2 (%3)").arg(row.offset).arg(row.offset + row.size - 1).arg(hex);
    }
    // For bit kinds the size counts bits, and the kind's distance from PT_BIT0 is the first one:
    // distance 4 with size 3 gives bits 4 to 6. The bit kinds must therefore stay consecutive.
    const int first = row.kind - PT_BIT0;
    if (row.size == 1)
        return Text::tr("Byte %1 (%2), Bit %3").arg(row.offset).arg(hex).arg(first);
    return Text::tr("Byte %1 (%2), Bits %3 bis %4").arg(row.offset).arg(hex).arg(first).arg(first + row.size - 1);
}

}  // namespace

QString ParamToolTip(const PARAMBINDING& b)
{
    // An id that is not in the table gives an empty tool tip.
    const int index = CConfigImage::FindParam(b.id);
    if (index < 0)
        return {};
    const PARAMDEF& row = ParamTable[index];
    QStringList lines;
    lines << ParamDescriptionText(row);
    lines << Text::tr("Parameter %1").arg(b.id);
    lines << AcceptsText(b, row);
    lines << Text::tr("Standard: %1").arg(DefaultText(b, row));
    lines << AddressText(row);
    return lines.join(QLatin1Char('\n'));
}

QString StoreOnlyToolTipLine(std::int32_t id) { return Text::tr("Wird auch in Parameter %1 geschrieben").arg(id); }

QString ParamAccessibleName(std::int32_t id)
{
    const int index = CConfigImage::FindParam(id);
    return index < 0 ? QString() : ParamDescriptionText(ParamTable[index]);
}
