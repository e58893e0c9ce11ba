/*
 * Checks the parameter table as a map of the image: its ids, the bytes and bits each row covers,
 * the gaps between them and the texts attached to the rows. The layout tests mark what every row
 * occupies and then look for overlaps and unclaimed bytes. The later tests go through the lookup
 * by id and compare names, descriptions, legends and choice lists. A row that is added, moved or
 * resized has to be matched by the fixed counts and runs here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "configimage.h"
#include "paramtable.h"

namespace {

// For a bit kind, the distance from PT_BIT0 is the first bit and size counts bits, so the sum is
// rounded up to whole bytes: first bit 5 with 3 bits gives (5 + 3 + 7) / 8 = 1. For other kinds
// size already counts bytes.
int BytesOf(const PARAMDEF& row)
{
    return IsBitKind(row.kind) ? ((row.kind - PT_BIT0) + row.size + 7) / 8 : row.size;
}

}  // namespace

TEST(ParamTable, RowsIdsAndImageSize)
{
    // Filler rows all carry id 0, so they are counted and kept out of the uniqueness check.
    int fillers = 0;
    std::set<int> ids;
    for (const PARAMDEF& row : ParamTable) {
        if (row.id == 0) {
            ++fillers;
            continue;
        }
        EXPECT_TRUE(ids.insert(row.id).second) << "duplicate id " << row.id;
    }
    EXPECT_EQ(fillers, 56);
    // The ids run from 1 to 158 with 18 and 21 left out, which makes 156.
    EXPECT_EQ(ids.size(), 156u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 158);
    EXPECT_EQ(ids.count(18), 0u);
    EXPECT_EQ(ids.count(21), 0u);
    const PARAMDEF& last = ParamTable[ParamTableRows - 1];
    EXPECT_EQ(last.offset + last.size, ConfigImageSize);
}

TEST(ParamTable, OffsetsAscendAndOnlyTheDspBytesAreDescribedTwice)
{
    // Whole-byte rows are counted per byte and bit rows per bit, so that an overlap between the
    // two sorts can be told from bit fields sharing a byte.
    std::vector<int> coveringWholeByte(ConfigImageSize, 0);
    std::vector<int> bitOwners(ConfigImageSize * 8, 0);
    for (int i = 0; i < ParamTableRows; ++i) {
        const PARAMDEF& row = ParamTable[i];
        if (i > 0) {
            // Equal offsets are allowed because several bit fields can lie in one byte.
            EXPECT_GE(row.offset, ParamTable[i - 1].offset) << "row " << i + 1;
        }
        if (IsBitKind(row.kind)) {
            EXPECT_LE((row.kind - PT_BIT0) + row.size, 8) << "bit field crosses a byte, row " << i + 1;
            // Bits are numbered through the whole image: byte 17, bit 5 is 17 * 8 + 5 = 141.
            for (int b = 0; b < row.size; ++b)
                ++bitOwners[static_cast<std::size_t>(row.offset * 8 + (row.kind - PT_BIT0) + b)];
        } else {
            for (int b = 0; b < BytesOf(row); ++b)
                ++coveringWholeByte[static_cast<std::size_t>(row.offset + b)];
        }
    }
    for (int offset = 0; offset < ConfigImageSize; ++offset) {
        int bitsTwice = 0;
        for (int b = 0; b < 8; ++b) {
            // A whole-byte row owns all eight bits of its byte, so its count is added to each of
            // them.
            const int owners = bitOwners[static_cast<std::size_t>(offset * 8 + b)] + coveringWholeByte[static_cast<std::size_t>(offset)];
            bitsTwice += owners > 1;
        }
        EXPECT_LE(coveringWholeByte[static_cast<std::size_t>(offset)], 1) << offset;
        // At these two bytes the double description is required, not just tolerated. Even there at
        // most one whole-byte row may cover the byte.
        if (offset == 36 || offset == 38) {
            EXPECT_GT(bitsTwice, 0) << offset;
        } else {
            EXPECT_EQ(bitsTwice, 0) << "byte described twice: " << offset;
        }
    }
}

TEST(ParamTable, ReservedRunsAreTheDocumentedOnes)
{
    std::vector<bool> described(ConfigImageSize, false);
    for (const PARAMDEF& row : ParamTable)
        for (int b = 0; b < BytesOf(row); ++b)
            described[static_cast<std::size_t>(row.offset + b)] = true;
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < ConfigImageSize; ++i) {
        if (described[static_cast<std::size_t>(i)])
            continue;
        // Both ends of a run are inclusive. Byte 28 after {27, 27} makes {27, 28}; a byte that
        // does not follow directly starts a new run.
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
    }
    const std::vector<std::pair<int, int>> expected = {
        {27, 31}, {42, 47}, {58, 63}, {69, 95}, {106, 127}, {144, 159}, {175, 191}, {207, 223},
        {239, 255}, {271, 287}, {303, 319}, {335, 351}, {367, 383}, {399, 415}, {431, 447}, {463, 479},
        {495, 511}, {527, 543}, {561, 607}, {626, 639}, {658, 671}, {690, 703}, {722, 735}, {760, 767},
        {792, 799}, {824, 831}, {856, 863}, {888, 895}, {920, 927}, {952, 959}, {984, 991}, {1016, 1023},
        {1048, 1055}, {1149, 1183}};
    EXPECT_EQ(runs, expected);
    int reserved = 0;
    for (auto [from, to] : runs)
        reserved += to - from + 1;
    EXPECT_EQ(reserved, 504);
}

TEST(ParamTable, LookUpById)
{
    // The result is a row index, not an offset, and -1 stands for an unknown id. Kind and size of
    // an unknown id are both 0.
    EXPECT_EQ(CConfigImage::FindParam(0), 11);  // the first filler row
    EXPECT_EQ(CConfigImage::FindParam(1), 0);
    for (int id : {18, 21, 159, -1, 100000})
        EXPECT_EQ(CConfigImage::FindParam(id), -1) << id;
    EXPECT_EQ(CConfigImage::GetParamKind(29), PT_TEXT);
    EXPECT_EQ(CConfigImage::GetParamSize(29), 11);
    EXPECT_EQ(CConfigImage::GetParamKind(18), 0);
    EXPECT_EQ(CConfigImage::GetParamSize(18), 0);
}

// The compile-time check ties each name to its row's place; these cases tie a
// few names to what their rows describe, so a name given to the wrong row shows.
TEST(ParamTable, NamesNameTheirRows)
{
    const struct {
        std::int32_t id;
        const char* description;
    } cases[] = {
        {ParamId::StationName, "Stationsname"},
        {ParamId::Pin, "PIN"},
        {ParamId::RelayTimer, "Relaistimer (in 100 ms)"},
        {ParamId::FullDuplex, "vollduplex"},
        {ParamId::Alarm2AltNumber, "Alarm 2 (alternativ) Rufnummer"},
        {ParamId::Button2Loudspeaker, "Taster 2 Lautsprecher ein"},
        {ParamId::Button1InfoLine2Row3, "Taster 1 Infoline 2"},
        {ParamId::ConfigurationTime, "Konfiguration - Zeit"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ParamTable[CConfigImage::FindParam(c.id)].description, c.description) << c.id;
    // Three rows share the description "Taster 1 Infoline 2", so the offset is needed to tell
    // which one the name means.
    EXPECT_EQ(ParamTable[CConfigImage::FindParam(ParamId::Button1InfoLine2Row3)].offset, 1123);
}

// A page's list and the printed legend describe the same values, entry for entry.
TEST(ParamTable, ChoiceListsMatchTheirLegends)
{
    int lists = 0;
    for (const PARAMDEF& row : ParamTable) {
        if (!row.choices.items)
            continue;
        ++lists;
        SCOPED_TRACE(row.id);
        ASSERT_NE(row.legend, nullptr);
        const std::string legend = row.legend;
        std::int32_t entries = 0;
        // Each pass starts at the beginning or just behind a semicolon. In "00=keine
        // Zuordnung;01=int. Kamera" the second entry starts at 19 and "01" is read as 1. The
        // values must count up from 0 without a gap, as the position in a list is the value.
        for (std::size_t at = 0; at != std::string::npos; at = legend.find(';', at + 1)) {
            const std::size_t from = at == 0 ? 0 : at + 1;
            EXPECT_EQ(std::stoi(legend.substr(from, legend.find('=', from) - from)), entries);
            ++entries;
        }
        EXPECT_EQ(entries, row.choices.count);
    }
    // Without this count the test would also pass if no row had a choice list.
    EXPECT_EQ(lists, 30);
}
