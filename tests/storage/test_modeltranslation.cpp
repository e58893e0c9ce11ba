// The model's texts in the user's language: descriptions, value words and
// messages go through the translation under the scopes the English catalogue
// has, what the user wrote never does, and without a translation every text
// is the model's German.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTranslator>

#include <random>

#include "configtext.h"
#include "imagecheck.h"
#include "imagevalues.h"
#include "modeltranslation.h"
#include "paraminput.h"
#include "translationtesting.h"
#include "valuetext.h"

namespace {

// Numbers, hex and levels read the same in every language.
bool HasWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]{2,}"));
    QString rest = text;
    rest.remove(QRegularExpression(QStringLiteral("\\bdB\\b")));
    return word.match(rest).hasMatch() && !QRegularExpression(QStringLiteral("^[0-9a-fA-F]+$")).match(rest).hasMatch();
}

void ExpectCatalogueHasAllAsked(const CMarkingTranslator& translator)
{
    const auto catalogue = EnglishCatalogue();
    ASSERT_FALSE(catalogue.empty());
    for (const auto& [scope, source] : translator.asked) {
        if (!HasWords(source))
            continue;
        EXPECT_TRUE(catalogue.count({scope, source})) << scope.toStdString() << ": " << source.toStdString();
    }
}

const char* const BadLines[] = {
    "29 Stationsname = \"abc",
    "29 = \"zu lang fuer elf\"",
    "16 = 300",
    "16 = irgendwas",
    "17 PIN = 123456",
    "146 = xyz",
    "9999 = 1",
    "2 Falscher Name = ja",
    "2 = ja\n2 = nein",
    "[anderes]",
    "[reserviert]\n0010 = 01",
    "[reserviert]\n0020 = 01",
};

ConfigTextError ImportError(const std::string& text)
{
    CConfigImage image;
    const ConfigTextImport result = ImportConfigText(text, image.data);
    EXPECT_FALSE(result.ok()) << text;
    return result.error.value_or(ConfigTextError{});
}

// Neither signature nor filler bytes of a configuration.
struct ForeignImage : CConfigImage {
    ForeignImage()
    {
        data[0] ^= 0xff;
        data[57] ^= 0x01;
    }
};

TEST(ModelTranslation, ShownValuesTranslateTheProgramsWordsOnly)
{
    CMarkingTranslator translator;
    CConfigImage image;
    image.LoadDefaults();
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row) || row.kind == PT_TEXT || row.kind == PT_DIGITS || row.kind == PT_HEX ||
            row.id == PinParamId)
            continue;
        const int values = IsBitKind(row.kind) ? 1 << row.size : 256;
        for (std::int32_t v = 0; v < values; ++v) {
            image.SetValue(row.id, v);
            const QString shown = ShownValueText(image, row.id);
            if (HasWords(shown)) {
                EXPECT_TRUE(shown.startsWith(TranslatedMark)) << row.id << " " << v << ": " << shown.toStdString();
            }
        }
    }
    // A text the user wrote stays as written, even when it is one of the program's words.
    image.SetValueText(29, "EIN");
    EXPECT_EQ(ShownValueText(image, 29), QStringLiteral("\"EIN\""));
    image.SetValueText(62, "0815");
    EXPECT_EQ(ShownValueText(image, 62), QStringLiteral("0815"));
    // The same for the raw value texts of a difference.
    const PARAMDEF& stationName = ParamTable[CConfigImage::FindParam(29)];
    const PARAMDEF& autoAnswer = ParamTable[CConfigImage::FindParam(2)];
    EXPECT_EQ(ValueTextOf(stationName, "ja"), QStringLiteral("ja"));
    EXPECT_EQ(ValueTextOf(autoAnswer, "ja"), TranslatedMark + QStringLiteral("ja"));
    ExpectCatalogueHasAllAsked(translator);
}

TEST(ModelTranslation, DescriptionsAndMessagesGoThroughTheCatalogue)
{
    CMarkingTranslator translator;
    for (const PARAMDEF& row : ParamTable) {
        if (IsReportedParam(row)) {
            EXPECT_TRUE(ParamDescriptionText(row).startsWith(TranslatedMark)) << row.id;
        }
    }
    for (const char* line : BadLines) {
        const ConfigTextError error = ImportError(line);
        const QString message = ConfigTextErrorText(error);
        EXPECT_TRUE(message.startsWith(TranslatedMark)) << line;
        EXPECT_TRUE(message.endsWith(TranslatedText(error.reason))) << line;
        EXPECT_TRUE(error.reason.German().empty() || TranslatedText(error.reason).startsWith(TranslatedMark)) << line;
    }
    const std::vector<ModelText> doubts = ConfigurationDoubtTexts(ForeignImage(), 1000);
    ASSERT_EQ(doubts.size(), 3u);
    for (const ModelText& doubt : doubts)
        EXPECT_TRUE(TranslatedText(doubt).startsWith(TranslatedMark)) << doubt.German();
    EXPECT_TRUE(QCoreApplication::translate(ImageCheckScope, MSG_NOT_A_CONFIGURATION).startsWith(TranslatedMark));
    ExpectCatalogueHasAllAsked(translator);
}

// The line as the user wrote it is filled in after the translation, in one
// pass: a "%2" of the user's stays as it is.
TEST(ModelTranslation, TheUsersLineStaysAsWritten)
{
    CMarkingTranslator translator;
    const ConfigTextError error = ImportError("29 = \"%3%1");
    EXPECT_EQ(ConfigTextErrorText(error).toStdString(),
              (TranslatedMark + QStringLiteral("Zeile 1 (29 = \"%3%1): ") + TranslatedMark
               + QStringLiteral("das schließende \" fehlt"))
                  .toStdString());
}

TEST(ModelTranslation, WithoutTranslationEveryTextIsTheModelsGerman)
{
    for (const char* line : BadLines) {
        const ConfigTextError error = ImportError(line);
        EXPECT_EQ(ConfigTextErrorText(error).toStdString(), FormatConfigTextError(error));
    }
    const std::vector<ModelText> doubts = ConfigurationDoubtTexts(ForeignImage(), 1000);
    const std::vector<std::string> german = ConfigurationDoubts(ForeignImage(), 1000);
    ASSERT_EQ(doubts.size(), german.size());
    for (std::size_t i = 0; i < doubts.size(); ++i)
        EXPECT_EQ(TranslatedText(doubts[i]).toStdString(), german[i]);
    CConfigImage image;
    image.LoadDefaults();
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row))
            continue;
        EXPECT_EQ(ParamDescriptionText(row).toStdString(), row.description);
        if (row.id != PinParamId) {
            EXPECT_EQ(ShownValueText(image, row.id).toStdString(), ConfigTextValue(image, row.id)) << row.id;
        }
    }
}


// A configuration of chance that set can write: every number, bit field, hex
// byte and reserved bit at random, texts and call numbers of random length
// from what the pages let through.
std::vector<std::uint8_t> SettableImageOfChance(std::mt19937& random)
{
    CConfigImage image;
    for (std::uint8_t& byte : image.data)
        byte = static_cast<std::uint8_t>(random());
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row) || (row.kind != PT_TEXT && row.kind != PT_DIGITS))
            continue;
        std::string text(random() % static_cast<unsigned>(row.size + 1), ' ');
        for (char& c : text) {
            do
                c = static_cast<char>(0x20 + random() % 0x5f);
            while (!IsParamInputChar(row.kind, static_cast<unsigned char>(c)));
        }
        image.SetValueText(row.id, text);
    }
    KeepWithinRanges(image);
    return image.data;
}

// What show and get print for a parameter, in German and in English, set
// takes back without changing a byte: over every parameter of images of
// chance (the PIN aside, which both show as stars).
TEST(ModelTranslation, WhatShowAndGetPrintSetTakesBackUnchanged)
{
    const unsigned seed = 20270103;
    std::mt19937 random(seed);
    std::vector<std::vector<std::uint8_t>> images(200);
    for (std::vector<std::uint8_t>& bytes : images)
        bytes = SettableImageOfChance(random);
    CConfigImage vollduplex;  // the reported case: DSP REG 0 high 9a, "vollduplex" 2
    vollduplex.SetValue(140, 0x9a);
    images.push_back(vollduplex.data);

    for (const bool english : {false, true}) {
        QTranslator catalogue;
        if (english) {
            ASSERT_TRUE(catalogue.load(QStringLiteral("tolvarin_en"), QStringLiteral(":/i18n")));
            QCoreApplication::installTranslator(&catalogue);
            ASSERT_EQ(ValueWordText("nein"), QStringLiteral("no"));
        }
        for (std::size_t n = 0; n < images.size(); ++n) {
            CConfigImage image;
            image.data = images[n];
            for (const PARAMDEF& row : ParamTable) {
                if (!IsReportedParam(row) || row.id == PinParamId)
                    continue;
                const std::string got = ReportValueText(image, row.id);
                for (const QString& printed : {QString::fromStdString(got), ValueTextOf(row, got)}) {
                    CConfigImage copy;
                    copy.data = image.data;
                    const std::optional<QString> refusal = SetValueFromText(copy, row, printed);
                    EXPECT_FALSE(refusal) << "seed " << seed << ", image " << n << ", id " << row.id << ", english "
                                          << english << ": \"" << printed.toStdString() << "\": "
                                          << refusal.value_or(QString()).toStdString();
                    EXPECT_EQ(copy.data, image.data) << "seed " << seed << ", image " << n << ", id " << row.id
                                                     << ", english " << english << ": \"" << printed.toStdString() << "\"";
                }
            }
        }
        if (english)
            QCoreApplication::removeTranslator(&catalogue);
    }
    EXPECT_EQ(ReportValueText(vollduplex, 143), "2");
}

}  // namespace
