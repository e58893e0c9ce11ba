// Whether an image looks like a configuration before it goes to the unit.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "imagecheck.h"
#include "valuetext.h"

namespace {

// Every doubt ends in a line break, so an empty list gives "" and a failed comparison prints all
// the messages at once.
std::string Joined(const std::vector<std::string>& doubts)
{
    std::string all;
    for (const std::string& d : doubts)
        all += d + "\n";
    return all;
}

}  // namespace

// Every value the pages or the command line can store, at both ends of each
// field, and every parameter's default: none may touch the signature or a filler.
TEST(ImageCheck, WhatTheProgramMakesAlwaysPasses)
{
    // The PIN has to be set before the image is constructed, because a new image takes it over as
    // its default. Both an empty and a filled PIN must pass.
    for (const char* pin : {"", "12345"}) {
        SetInstallationDefaultPin(pin);
        CConfigImage image;
        EXPECT_EQ(Joined(ConfigurationDoubts(image, ConfigImageSize)), "") << pin;
        // The value -1 sets every bit of a numeric field and 0 clears them, so a write that spills
        // into a neighbouring filler bit shows up in one of the two passes.
        for (std::int32_t extreme : {-1, 0}) {
            for (const PARAMDEF& row : ParamTable) {
                if (!IsReportedParam(row))
                    continue;
                image.SetValue(row.id, extreme);
                image.SetValueText(row.id, extreme ? std::string(64, '\xff') : std::string(64, '9'));
                EXPECT_EQ(Joined(ConfigurationDoubts(image)), "") << "id " << row.id;
                // Back to the default before the next row, so that a doubt can be blamed on the id
                // printed with it.
                image.LoadDefault(row.id);
            }
        }
        image.data[27] = 0xaa;  // reserved bytes are the unit's business
        EXPECT_EQ(Joined(ConfigurationDoubts(image)), "");
    }
    // The default PIN outlives the test, so it is cleared again for the tests that follow.
    SetInstallationDefaultPin("");
}

TEST(ImageCheck, EachDeviationIsNamed)
{
    // One deviation from a default image: the bytes to overwrite, the file size to claim (nullopt
    // leaves the size unchecked) and the exact doubts in their order.
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::uint8_t>> bytes;  // offset, new value
        std::optional<std::int64_t> fileSize;
        std::vector<std::string> doubts;
    };
    // The address in a message is where the filler field starts, not the changed byte: byte 161 is
    // reported as 160, byte 1276 as 1275. Two deviating fillers share one message with a count and
    // the first address. 0x18 has bit 5 clear, which is enough to make byte 17 deviate.
    const std::vector<Case> cases = {
        {"longer file", {}, 100000, {"Die Datei ist 100000 Bytes groß, eine Konfiguration hat 1277 Bytes."}},
        {"shorter file", {}, 1276, {"Die Datei ist 1276 Bytes groß, eine Konfiguration hat 1277 Bytes."}},
        {"signature's last byte", {{15, 0x0f}}, 1277, {"Die Kennung in den ersten 16 Bytes fehlt."}},
        {"signature's first byte", {{0, 0x01}}, std::nullopt, {"Die Kennung in den ersten 16 Bytes fehlt."}},
        {"framing before a text", {{161, 0x21}}, std::nullopt,
         {"Die Füllbytes an Adresse 160 weichen von ihren festen Werten ab."}},
        {"last byte of the image", {{1276, 0x41}}, std::nullopt,
         {"Die Füllbytes an Adresse 1275 weichen von ihren festen Werten ab."}},
        {"the one filler bit (byte 17, bit 5)", {{17, 0x18}}, std::nullopt,
         {"Die Füllbytes an Adresse 17 weichen von ihren festen Werten ab."}},
        {"filler behind a call number and the last byte", {{759, 0x00}, {1276, 0x00}}, std::nullopt,
         {"Füllbytes weichen an 2 Stellen von ihren festen Werten ab (zuerst an Adresse 759)."}},
        {"all at once", {{3, 0}, {759, 0}}, 5,
         {"Die Datei ist 5 Bytes groß, eine Konfiguration hat 1277 Bytes.", "Die Kennung in den ersten 16 Bytes fehlt.",
          "Die Füllbytes an Adresse 759 weichen von ihren festen Werten ab."}},
    };
    for (const Case& c : cases) {
        CConfigImage image;
        for (const auto& [offset, value] : c.bytes)
            image.data[static_cast<std::size_t>(offset)] = value;
        EXPECT_EQ(ConfigurationDoubts(image, c.fileSize), c.doubts) << c.what;
    }
}

TEST(ImageCheck, RandomBytesAreNoConfiguration)
{
    // The fixed seed gives the same 20 images on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int run = 0; run < 20; ++run) {
        CConfigImage image;
        for (std::uint8_t& byte : image.data)
            byte = static_cast<std::uint8_t>(random());
        // The wrong size adds the first doubt, which puts the signature at index 1 and the fillers
        // at index 2.
        const std::vector<std::string> doubts = ConfigurationDoubts(image, 100000);
        ASSERT_EQ(doubts.size(), 3u) << run;
        EXPECT_EQ(doubts[1], "Die Kennung in den ersten 16 Bytes fehlt.");
        // The count differs from image to image, so just the start of the plural message is
        // compared.
        EXPECT_EQ(doubts[2].rfind("Füllbytes weichen an ", 0), 0u) << doubts[2];
    }
}
