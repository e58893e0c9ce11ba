// The pages in the user's language: without a translation they show exactly
// the German they always showed; with one, every text they show and every
// refusal they report goes through it, under a scope the English catalogue has.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTranslator>

#include <algorithm>
#include <optional>
#include <vector>

#include "configimage.h"
#include "configurationpages.h"
#include "pagetesting.h"
#include "translationtesting.h"
#include "testpaths.h"

namespace {

void AddTabTexts(const QTabWidget& tabs, QStringList& texts)
{
    for (int i = 0; i < tabs.count(); ++i)
        texts << tabs.tabText(i);
}

// Every text the pages show, in widget order: tab captions, labels, button
// and box texts, group titles, combo items. Edit fields hold the user's data.
QStringList ShownTexts(const CSubPropertySheet& sheet)
{
    QStringList texts;
    AddTabTexts(sheet, texts);
    for (const QWidget* w : sheet.findChildren<const QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (!button->text().isEmpty())
                texts << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            texts << group->title();
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            AddTabTexts(*tabs, texts);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
    }
    return texts;
}

// Level items are numbers with their unit, the same in every language.
bool IsLevel(const QString& text)
{
    static const QRegularExpression level(QStringLiteral("^[-+ ]*\\d+ dB$"));
    return level.match(text).hasMatch();
}

// pagetexts_de.txt holds what the pages showed before they could be translated.
TEST(PagesLanguage, WithoutTranslationTheTextsAreTheGermanOnes)
{
    QFile expected(SourceDir() + QStringLiteral("/tests/pages/pagetexts_de.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly | QIODevice::Text));
    PagesFixture f;
    const std::string shown = (ShownTexts(f.sheet).join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown, expected.readAll().toStdString());
}

TEST(PagesLanguage, EveryTextGoesThroughTheTranslationAndTheCatalogueHasIt)
{
    CMarkingTranslator translator;
    PagesFixture f;
    for (const QString& text : ShownTexts(f.sheet))
        EXPECT_TRUE(text.startsWith(TranslatedMark) || IsLevel(text)) << text.toStdString();

    // The refusals, with their values filled in after the translation.
    f.Field("pinConfirmEdit")->setText(QStringLiteral("1"));
    const QString pinRefusal = f.Refusal();
    EXPECT_TRUE(pinRefusal.startsWith(TranslatedMark)) << pinRefusal.toStdString();
    f.Field("pinConfirmEdit")->setText(f.Field("pinEdit")->text());
    f.Field("input1DivisorEdit")->setText(QStringLiteral("x"));
    const QString numberRefusal = f.Refusal();
    EXPECT_TRUE(numberRefusal.startsWith(TranslatedMark)) << numberRefusal.toStdString();
    f.Field("input1DivisorEdit")->setText(QStringLiteral("256"));
    EXPECT_EQ(f.Refusal(), TranslatedMark + QStringLiteral("Geben Sie bitte eine ganze Zahl zwischen 1 und 255 ein."));

    const auto catalogue = EnglishCatalogue();
    ASSERT_FALSE(catalogue.empty());
    for (const auto& [scope, source] : translator.asked) {
        // Qt's own texts come with Qt's own catalogue.
        if (IsLevel(source) || scope.startsWith(QLatin1Char('Q')))
            continue;
        EXPECT_TRUE(catalogue.count({scope, source})) << scope.toStdString() << ": " << source.toStdString();
    }
}

// The English catalogue the program ships, installed for one test.
struct CEnglish : QTranslator {
    CEnglish()
    {
        loaded = load(QStringLiteral("tolvarin_en"), QStringLiteral(":/i18n")) && QCoreApplication::installTranslator(this);
    }
    ~CEnglish() override { QCoreApplication::removeTranslator(this); }
    bool loaded = false;
};

// Only some pages are built at the start, yet the page area has from the
// start, in both languages, the size it has with every page built: the
// window's layout never changes as pages are built.
TEST(PagesLanguage, PageAreaHasItsFullSizeBeforeThePagesAreBuilt)
{
    for (const bool inEnglish : {false, true}) {
        std::optional<CEnglish> english;
        if (inEnglish) {
            ASSERT_TRUE(english.emplace().loaded);
        }
        CConfigImage image;
        image.LoadDefaults();
        CSubPropertySheet sheet;
        AddConfigurationPages(sheet, &image);
        int deferred = 0;
        for (int i = 0; i < sheet.count(); ++i)
            deferred += sheet.Page(i)->HasControls() ? 0 : 1;
        EXPECT_EQ(deferred, 6);
        const QSize hint = sheet.sizeHint();
        const QSize minimum = sheet.minimumSizeHint();
        sheet.EnsureAllControls();
        EXPECT_EQ(sheet.sizeHint(), hint) << inEnglish;
        EXPECT_EQ(sheet.minimumSizeHint(), minimum) << inEnglish;
    }
}

// With the catalogue the program ships, the pages show its English only.
TEST(PagesLanguage, InEnglishEveryTextIsFromTheCatalogue)
{
    const CEnglish english;
    ASSERT_TRUE(english.loaded);
    // A translation with placeholders stands for each text it can become.
    // One expression each: all of them in one would outgrow what an expression may hold.
    std::vector<QRegularExpression> translations;
    for (const auto& entry : EnglishCatalogue()) {
        QStringList pieces = entry.second.split(QRegularExpression(QStringLiteral("%\\d")));
        for (QString& piece : pieces)
            piece = QRegularExpression::escape(piece);
        translations.emplace_back(QStringLiteral("^%1$").arg(pieces.join(QStringLiteral(".+"))));
    }
    const auto translated = [&](const QString& text) {
        return std::any_of(translations.begin(), translations.end(),
                           [&](const QRegularExpression& translation) { return translation.match(text).hasMatch(); });
    };
    PagesFixture f;
    const QStringList texts = ShownTexts(f.sheet);
    for (const QString& text : texts)
        EXPECT_TRUE(IsLevel(text) || translated(text)) << text.toStdString();
    EXPECT_EQ(texts.mid(0, 8).join(QLatin1Char('|')),
              QStringLiteral("System|A/D Converter|Audio|Relays|Video|Alarm|Buttons|PTZ"));
}

// The tool tips speak the user's language too, numbers and the unit's data as they are.
TEST(PagesLanguage, ToolTipsInEnglish)
{
    const CEnglish english;
    ASSERT_TRUE(english.loaded);
    PagesFixture f;
    EXPECT_EQ(f.Field("stationNameEdit")->toolTip().toStdString(),
              QStringLiteral("Station name\nParameter 29\nText of a-z, A-Z, 0-9, blank, : / . with at most 11 "
                             "characters\nDefault: \"TOLVARIN\"\nBytes 131 to 141 (0x083)")
                  .toStdString());
    EXPECT_EQ(f.Field("relayTimerEdit")->toolTip().toStdString(),
              QStringLiteral("Relay timer (in 100 ms)\nParameter 15\nWhole number; the lower 8 bits are stored (0 "
                             "to 255)\nDefault: 20\nByte 20 (0x014)")
                  .toStdString());
    EXPECT_EQ(f.Field("stationNameEdit")->accessibleName(), QStringLiteral("Station name"));
}

}  // namespace
