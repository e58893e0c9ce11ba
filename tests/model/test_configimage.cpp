/*
 * Pins down the byte layout of CConfigImage and the rules of its accessors by writing parameters
 * through their ids and then reading raw bytes at fixed offsets, or by planting bytes and reading
 * the parameters. The default PIN is state shared by the whole process and is taken over when an
 * image is constructed, so it must be set before the image is created. The fixture therefore sets
 * it before each of its tests and clears it afterwards. ParseHex is tested alone and needs no
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configimage.h"
#include "imagevalues.h"

namespace {

// Copies the range without a check: offset + count must not go past the end of data.
std::vector<std::uint8_t> Bytes(const CConfigImage& image, int offset, int count)
{
    return {image.data.begin() + offset, image.data.begin() + offset + count};
}

// Sentinels that show whether an accessor left its output alone.
std::string Text(const CConfigImage& image, int id) { return TextOf(image, id, "unchanged"); }
std::int32_t Value(const CConfigImage& image, int id) { return ValueOf(image, id, -7); }

class ConfigImageTest : public ::testing::Test {
protected:
    void SetUp() override { SetInstallationDefaultPin("12345"); }
    void TearDown() override { SetInstallationDefaultPin(""); }
};

}  // namespace

TEST_F(ConfigImageTest, NewImageHoldsTheDefaults)
{
    CConfigImage image;
    ASSERT_EQ(image.size, 1277);
    ASSERT_EQ(image.data.size(), 1277u);
    const std::vector<std::uint8_t> magic = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    EXPECT_EQ(Bytes(image, 0, 16), magic);
    EXPECT_EQ(image.data[16], 0x18);  // bits 3 and 4 set, reserved bits 5-7 clear
    EXPECT_EQ(image.data[17], 0x38);
    // The PIN is stored as digit values, not as characters: '1' becomes 1, not 0x31.
    EXPECT_EQ(Bytes(image, 22, 5), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Bytes(image, 27, 5), std::vector<std::uint8_t>(5, 0));
    EXPECT_EQ(Bytes(image, 1149, 35), std::vector<std::uint8_t>(35, 0));
    // The first of these bytes directly follows a number of 20 digits: 739 + 20 = 759. The others
    // follow at steps of 32.
    for (int filler : {759, 791, 823, 855, 887, 919, 951, 983, 1015, 1047})
        EXPECT_EQ(image.data[static_cast<std::size_t>(filler)], 0x40) << filler;
    EXPECT_EQ(Bytes(image, 160, 3), (std::vector<std::uint8_t>{0x88, 0x20, 0xc2}));
    EXPECT_EQ(Bytes(image, 1275, 2), (std::vector<std::uint8_t>{0xff, 0x40}));

    EXPECT_EQ(Text(image, 15), "20");
    EXPECT_EQ(Text(image, 13), "01");
    EXPECT_EQ(Text(image, 140), "e0");
    // The text of a bit field need not be its number: 2 in this field of two bits reads "ja".
    EXPECT_EQ(Value(image, 145), 2);
    EXPECT_EQ(Text(image, 145), "ja");
    EXPECT_EQ(Text(image, 4), "nein");
    EXPECT_EQ(Text(image, 17), "12345");
}

TEST_F(ConfigImageTest, WithoutInstallationPinThePinIsEmpty)
{
    // A PIN must be exactly five digits. The empty one comes first and drops the fixture's PIN;
    // the others are too short, too long or not all digits, and leave none set. The new image then
    // holds 0x40 in all five places.
    for (const char* pin : {"", "1234", "123456", "12a45"}) {
        EXPECT_FALSE(SetInstallationDefaultPin(pin)) << pin;
        CConfigImage image;
        EXPECT_EQ(Bytes(image, 22, 5), std::vector<std::uint8_t>(5, 0x40)) << pin;
        EXPECT_EQ(Text(image, 17), "");
    }
}

TEST_F(ConfigImageTest, LoadDefaultsRestoresDescribedBytesOnly)
{
    CConfigImage image;
    // 0xa5 is 10100101 in binary, so the three reserved top bits of byte 16 hold 101. Loading must
    // merge the default into the byte: 0xa0 | 0x18 gives 0xb8.
    for (auto& b : image.data)
        b = 0xa5;
    image.LoadDefaults();
    EXPECT_EQ(image.data[27], 0xa5);               // reserved byte kept
    EXPECT_EQ(image.data[16] & 0xe0, 0xa5 & 0xe0); // reserved bits kept
    EXPECT_EQ(Text(image, 29), "TOLVARIN   ");
    image.SetValueText(29, "X");
    image.LoadDefault(29);
    EXPECT_EQ(Text(image, 29), "TOLVARIN   ");
}

TEST_F(ConfigImageTest, TextCodec)
{
    CConfigImage image;
    // The field takes bytes 131 to 141. Shorter texts are filled up with blanks, which reading
    // returns, and longer ones are cut to 11 characters.
    image.SetValueText(29, "AB");
    EXPECT_EQ(Bytes(image, 131, 11), (std::vector<std::uint8_t>{'A', 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(Text(image, 29), "AB         ");
    image.SetValueText(29, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Text(image, 29), "ABCDEFGHIJK");
    EXPECT_EQ(image.data[142], 0xff);  // the frame byte behind the field is untouched
    image.data[133] = 0;
    EXPECT_EQ(Text(image, 29), "AB");  // cut at a zero byte
}

TEST_F(ConfigImageTest, HexCodec)
{
    struct Case { const char* text; std::uint8_t stored; };
    // Characters that are no hex digits are skipped and the low byte is kept: "1A2B" stores 0x2b.
    // Empty text stores 0.
    for (const Case& c : {Case{"1A2B", 0x2b}, Case{"x5", 0x05}, Case{"", 0x00}, Case{"ff", 0xff}}) {
        CConfigImage image;
        image.SetValueText(136, c.text);
        EXPECT_EQ(image.data[32], c.stored) << c.text;
    }
    CConfigImage image;
    image.SetValue(136, 6);
    EXPECT_EQ(Text(image, 136), "06");
}

TEST_F(ConfigImageTest, DigitCodec)
{
    CConfigImage image;
    image.SetValueText(62, "0309");
    // Digits are stored as their values and 0x40 marks an unused place, so a leading zero stays
    // distinct from the padding.
    std::vector<std::uint8_t> expected = {0, 3, 0, 9};
    expected.resize(20, 0x40);
    EXPECT_EQ(Bytes(image, 739, 20), expected);
    EXPECT_EQ(Text(image, 62), "0309");
    image.SetValueText(62, "123456789012345678901");
    EXPECT_EQ(Text(image, 62), "12345678901234567890");
    EXPECT_EQ(image.data[759], 0x40);  // filler behind the number untouched
    image.data[739] = 7;
    image.data[740] = 9;
    // Reading stops at the first 0x40, so the 5 behind it does not show up.
    image.data[741] = 0x40;
    image.data[742] = 5;
    EXPECT_EQ(Text(image, 62), "79");
}

TEST_F(ConfigImageTest, KindsIgnoreTheOtherAccessors)
{
    CConfigImage image;
    const std::vector<std::uint8_t> before = image.data;
    // A setter of the wrong kind is ignored without any report. Reading is wider: GetValueText
    // also serves numbers and bit fields.
    image.SetValueText(13, "99");   // decimal
    image.SetValueText(2, "1");     // bit field
    image.SetValue(29, 0x41);       // text
    image.SetValue(62, 1);          // digits
    EXPECT_EQ(image.data, before);
    EXPECT_EQ(Value(image, 29), -7);
    EXPECT_EQ(Value(image, 62), -7);
}

TEST_F(ConfigImageTest, UnknownIdChangesNothing)
{
    CConfigImage image;
    const std::vector<std::uint8_t> before = image.data;
    for (int id : {18, 21, 159, -5}) {
        image.SetValue(id, 1);
        image.SetValueText(id, "1");
        image.LoadDefault(id);
        EXPECT_EQ(Value(image, id), -7);
        EXPECT_EQ(Text(image, id), "unchanged");
    }
    EXPECT_EQ(image.data, before);
}

TEST_F(ConfigImageTest, OverlappingViewsShareTheirBits)
{
    CConfigImage image;
    // Only the low byte of 0x1ff fits into the field, so byte 38 becomes 0xff.
    image.SetValue(140, 0x1ff);
    EXPECT_EQ(image.data[38], 0xff);
    EXPECT_EQ(image.data[39], 0x10);  // the dropped high byte does not spill over
    EXPECT_EQ(Value(image, 145), 3);
    EXPECT_EQ(Text(image, 143), "ja");

    image.SetValue(138, 0x00);
    EXPECT_EQ(Value(image, 142), 0);
    image.SetValue(142, 1);
    EXPECT_EQ(Value(image, 138), 0x40);
    // 5 is 101 in binary, and its low two bits are 01. They land in bits 4 and 5 of byte 38,
    // turning 0xff into 0xdf while the other bits stay.
    image.SetValue(145, 0x5);  // cut to two bits
    EXPECT_EQ(Value(image, 145), 1);
    EXPECT_EQ(image.data[38], 0xdf);
}

TEST(ParseHex, SkipsNonDigitsAndKeepsTheLastEight)
{
    struct Case { const char* text; std::uint32_t value; };
    // With nine digits the first drops out: "123456789" gives 0x23456789. The cast compares the
    // result as unsigned bits, so eight F digits count as 0xffffffff.
    for (const Case& c : {Case{"0x1F", 0x1f}, Case{"", 0}, Case{"zz", 0}, Case{"a-B c", 0xabc},
                          Case{"123456789", 0x23456789}, Case{"FFFFFFFF", 0xffffffff}})
        EXPECT_EQ(static_cast<std::uint32_t>(ParseHex(c.text)), c.value) << c.text;
}
