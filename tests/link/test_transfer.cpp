#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "linktrace.h"
#include "simfixture.h"
#include "unittransfer.h"
#include "missingdevice.h"

namespace {

// One row of the four case tables below. simTiming has a default, so a row names it only when the
// unit's pauses matter.
struct TransferCase {
    const char* name;
    SIMFAULTS faults;
    const char* message;  // the final message expected
    SIMTIMING simTiming = ShortSimTiming();
};

std::string CaseName(const ::testing::TestParamInfo<TransferCase>& info) { return info.param.name; }

TEST(Transfer, WriteSendsEveryByteOnceInOrderThenActivates)
{
    const auto image = SampleImage();
    CSimulatedUnit sim(std::vector<std::uint8_t>(image.size()));
    CRecordingObserver observer;
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    EXPECT_TRUE(link.WriteConfig(image.data(), unsigned(image.size()), observer));
    EXPECT_EQ(observer.message, Msg(MSG_WRITE_OK));
    EXPECT_EQ(observer.finished, 1);
    // A write closes its link at the end; the cancelled write further down leaves it closed too.
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(sim.unit.LastWrite(), image);
    EXPECT_EQ(sim.unit.Image(), image);
    EXPECT_EQ(PhasesWithoutWaits(observer.statuses),
              (QStringList{Msg(STATUS_STARTING), Msg(STATUS_WRITING), Msg(STATUS_ACTIVATING)}));
    EXPECT_EQ(observer.ranges, (std::vector<std::pair<int, int>>{{0, int(image.size())}, {0, 64}}));
    // Initial 0, then one position per pair, then the activation's progress up to 64.
    ASSERT_GT(observer.positions.size(), image.size() + 2);
    // Entry 0 is the initial 0, so offset 5 is looked up in entry 6. The size check above leaves
    // at least two entries for the activation.
    for (std::size_t i = 0; i < image.size(); ++i)
        EXPECT_EQ(observer.positions[i + 1], int(i));
    EXPECT_EQ(observer.positions.back(), 64);
}

class WriteRecovers : public ::testing::TestWithParam<TransferCase> {};

// Whatever the unit objected to, it ends up with every byte exactly once.
TEST_P(WriteRecovers, UnitReceivesEachByteOnce)
{
    const auto image = SampleImage();
    CSimulatedUnit sim(std::vector<std::uint8_t>(image.size()), GetParam().faults, GetParam().simTiming);
    CRecordingObserver observer;
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    EXPECT_TRUE(link.WriteConfig(image.data(), unsigned(image.size()), observer)) << observer.message.toStdString();
    EXPECT_EQ(sim.unit.LastWrite(), image);
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, WriteRecovers,
    ::testing::Values(
        TransferCase{"syntaxErrorOnPair", Faults([](SIMFAULTS& f) { f.syntaxErrorAt = 5; }), MSG_WRITE_OK},
        TransferCase{"syntaxErrorOnOpen", Faults([](SIMFAULTS& f) { f.commandSyntaxErrors = 2; }), MSG_WRITE_OK},
        TransferCase{"alteredEcho", Faults([](SIMFAULTS& f) { f.wrongEchoAt = 5; }), MSG_WRITE_OK},
        TransferCase{"oneByteReply", Faults([](SIMFAULTS& f) {
                         // Here the data byte equals the CR that ends a pair, so a one-byte reply
                         // could pass for a terminator; only the place in the pair tells the two
                         // apart.
                         f.wrongEchoAt = 3;  // the CR byte
                         f.wrongEcho = SIMFAULTS::WrongEcho::OneByte;
                     }),
                     MSG_WRITE_OK},
        TransferCase{"echoBehindOtherBytes", Faults([](SIMFAULTS& f) {
                         f.wrongEchoAt = 0;
                         f.wrongEcho = SIMFAULTS::WrongEcho::Prefixed;
                     }),
                     MSG_WRITE_OK}),
    CaseName);

class WriteFails : public ::testing::TestWithParam<TransferCase> {};

TEST_P(WriteFails, WithItsMessage)
{
    const auto image = SampleImage();
    CSimulatedUnit sim(std::vector<std::uint8_t>(image.size()), GetParam().faults, GetParam().simTiming);
    CRecordingObserver observer;
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    EXPECT_FALSE(link.WriteConfig(image.data(), unsigned(image.size()), observer));
    const QString silent = GetParam().faults.noGreeting ? Msg(MSG_NO_GREETING).arg(sim.Path()) : QString();
    EXPECT_EQ(observer.message, WithCause(silent, GetParam().message));
    EXPECT_EQ(observer.finished, 1);
}

// The rows go by how far the write gets: no greeting, no confirmation of the open command, a
// break-off at 3, and last an activation whose answer lacks its CR. The first two share
// MSG_OPEN_WRITE, as in neither of them the sending of data begins.
INSTANTIATE_TEST_SUITE_P(
    Transfer, WriteFails,
    ::testing::Values(
        TransferCase{"noGreeting", Faults([](SIMFAULTS& f) { f.noGreeting = true; }), MSG_OPEN_WRITE},
        TransferCase{"endlessSyntaxErrors", Faults([](SIMFAULTS& f) { f.commandSyntaxErrors = -1; }), MSG_OPEN_WRITE},
        TransferCase{"openTimeout", Faults([](SIMFAULTS& f) { f.openTimeoutAt = 3; }), MSG_OPEN_TIMEOUT},
        TransferCase{"silence", Faults([](SIMFAULTS& f) { f.silenceAfter = 3; }), MSG_CONNECTION},
        TransferCase{"activationWithoutCr", Faults([](SIMFAULTS& f) { f.activationWithoutCr = true; }),
                     MSG_ACTIVATION_TIMEOUT}),
    CaseName);

class ReadSucceeds : public ::testing::TestWithParam<TransferCase> {};

TEST_P(ReadSucceeds, StoresTheImage)
{
    const auto image = SampleImage();
    CSimulatedUnit sim(image, GetParam().faults, GetParam().simTiming);
    CRecordingObserver observer;
    // An offset the read never stored would keep this filler instead of the unit's byte.
    std::vector<std::uint8_t> data(image.size(), 0x55);
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    EXPECT_TRUE(link.ReadConfig(data.data(), unsigned(data.size()), observer));
    EXPECT_EQ(observer.message, Msg(MSG_READ_OK));
    EXPECT_EQ(observer.finished, 1);
    EXPECT_EQ(data, image);
    EXPECT_EQ(PhasesWithoutWaits(observer.statuses), (QStringList{Msg(STATUS_STARTING), Msg(STATUS_READING)}));
    // Read progress ends at the byte count, whereas a write reports offsets, so its last data
    // position is one less than the size.
    EXPECT_EQ(observer.positions.back(), int(image.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, ReadSucceeds,
    ::testing::Values(
        // The unit's "ok\r" and the first pair come in one burst; byte 3 is a CR.
        TransferCase{"clean", SIMFAULTS{}, MSG_READ_OK},
        // After the fifth byte: the pair sent again lands at offset 4.
        TransferCase{"verifyErrorAfterFifthByte", Faults([](SIMFAULTS& f) { f.readVerifyErrorAt = 4; }), MSG_READ_OK},
        TransferCase{"syntaxError", Faults([](SIMFAULTS& f) { f.readSyntaxErrorAt = 4; }), MSG_READ_OK},
        TransferCase{"packetTimeout", Faults([](SIMFAULTS& f) { f.packetTimeoutAt = 4; }), MSG_READ_OK},
        // "ok\rpacket timeout\r" in one burst: the token's "t\r" is no data pair,
        // which the following verify error of the first byte would not forgive.
        TransferCase{"packetTimeoutBehindTheConfirmation", Faults([](SIMFAULTS& f) {
                         f.packetTimeoutAt = 0;
                         f.readVerifyErrorAt = 0;
                     }),
                     MSG_READ_OK},
        // A program that reads late gets "packet timeout\r" and the pair the unit
        // sent after its pause in one burst: the pair still counts.
        TransferCase{"packetTimeoutAndThePairInOneBurst", Faults([](SIMFAULTS& f) { f.packetTimeoutAt = 4; }),
                     MSG_READ_OK, [] {
                         // The lambda is called on the spot to change one field of the short
                         // timing; with no gap, the timeout text and the next pair follow each
                         // other without a pause.
                         SIMTIMING timing = ShortSimTiming();
                         timing.packetTimeoutGap = 0;
                         return timing;
                     }()},
        TransferCase{"extraPairGetsClose", Faults([](SIMFAULTS& f) { f.extraPair = true; }), MSG_READ_OK}),
    CaseName);

class ReadFails : public ::testing::TestWithParam<TransferCase> {};

TEST_P(ReadFails, WithItsMessage)
{
    const auto image = SampleImage();
    CSimulatedUnit sim(image, GetParam().faults, GetParam().simTiming);
    CRecordingObserver observer;
    std::vector<std::uint8_t> data(image.size());
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    EXPECT_FALSE(link.ReadConfig(data.data(), unsigned(data.size()), observer));
    const QString silent = GetParam().faults.noGreeting ? Msg(MSG_NO_GREETING).arg(sim.Path()) : QString();
    EXPECT_EQ(observer.message, WithCause(silent, GetParam().message));
    EXPECT_EQ(observer.finished, 1);
}

// A read ends with the same message for a unit that never greeted and for one that fell silent
// after 10; the added no-greeting text is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Transfer, ReadFails,
    ::testing::Values(TransferCase{"noGreeting", Faults([](SIMFAULTS& f) { f.noGreeting = true; }), MSG_INCOMPLETE},
                      TransferCase{"silence", Faults([](SIMFAULTS& f) { f.silenceAfter = 10; }), MSG_INCOMPLETE}),
    CaseName);

// For ReadFromUnit and WriteToUnit, which open the port themselves. They get the device path
// rather than the display name, and the same timing as the links built by hand, to suit the
// simulator.
TRANSFEROPTIONS OptionsFor(const CSimulatedUnit& sim)
{
    TRANSFEROPTIONS options;
    options.port = sim.Port().device;
    options.timing = SimulatedUnitTiming();
    return options;
}

TEST(Transfer, FailedOrCancelledReadLeavesTheImageAsItWas)
{
    CConfigImage image;
    std::vector<std::uint8_t> unitImage(image.data.size(), 0x31);
    for (const bool cancel : {false, true}) {
        SIMFAULTS faults;
        // -1 switches the silence off, so in the second round the cancel at 5 is what ends the
        // read.
        faults.silenceAfter = cancel ? -1 : 10;
        CSimulatedUnit sim(unitImage, faults);
        // Taken anew in each round because image lives across both. ReadFromUnit may change it
        // only after a complete read: neither the bytes before the silence nor those before the
        // cancel may show.
        const std::vector<std::uint8_t> before = image.data;
        CRecordingObserver observer;
        observer.cancelAt = cancel ? 5 : -1;
        EXPECT_FALSE(ReadFromUnit(image, observer, OptionsFor(sim)));
        EXPECT_EQ(observer.message, Msg(cancel ? MSG_CANCELLED : MSG_INCOMPLETE));
        EXPECT_EQ(image.data, before);
    }
}

TEST(Transfer, CancelledWriteStopsBetweenBursts)
{
    const auto image = SampleImage();
    CSimulatedUnit sim(std::vector<std::uint8_t>(image.size()));
    CRecordingObserver observer;
    observer.cancelAt = 5;
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    EXPECT_FALSE(link.WriteConfig(image.data(), unsigned(image.size()), observer));
    EXPECT_EQ(observer.message, Msg(MSG_CANCELLED));
    EXPECT_EQ(observer.finished, 1);
    EXPECT_FALSE(link.IsOpen());
    // Offsets 0 to 5 make six pairs, so the limit of 7 leaves room for one more; a write that
    // ignored the cancel would go on to the full image size.
    EXPECT_LE(sim.unit.counters.pairsReceived.load(), 7);
}

TEST(Transfer, WriteToUnitStampsDateAndTimeWhateverTheOutcome)
{
    SIMFAULTS faults;
    faults.noGreeting = true;
    CSimulatedUnit sim({}, faults);
    CConfigImage image;
    CRecordingObserver observer;
    EXPECT_FALSE(WriteToUnit(image, observer, OptionsFor(sim)));
    // Unlike a failed read, a failed write does change the caller's image: fields 42 and 43 are
    // stamped even though the unit never greeted. The clock decides the values, so only their
    // shape is checked.
    std::string date, time;
    image.GetValueText(42, date);
    image.GetValueText(43, time);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(QString::fromStdString(date)).hasMatch()) << date;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(QString::fromStdString(time)).hasMatch()) << time;
}

// The cause first, then the program's own message.
TEST(Transfer, PortThatCannotBeOpenedAddsTheReasonLine)
{
    TRANSFEROPTIONS options;
    options.port = MissingDevice();
    options.timing = SimulatedUnitTiming();
    CConfigImage image;
    const std::vector<std::uint8_t> before = image.data;
    CRecordingObserver observer;
    EXPECT_FALSE(ReadFromUnit(image, observer, options));
    EXPECT_EQ(observer.message, WithCause(QStringLiteral("Die Schnittstelle %1 ist nicht vorhanden.").arg(options.port), MSG_INCOMPLETE));
    EXPECT_EQ(image.data, before);
}

// The PIN (offsets 22 to 26, here the digits 1 to 5) never shows in the trace.
TEST(Transfer, TraceMasksThePin)
{
    const auto image = SampleImage();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trace.log"));
    {
        CSimulatedUnit sim(image);
        // The order matters: the links hold a pointer to the trace and must be gone before it, and
        // the block ends before the file is read so that the trace object is destroyed by then.
        CLinkTrace trace(path);
        CRecordingObserver observer;
        std::vector<std::uint8_t> data(image.size());
        {
            // The inner block ends the first link before the second takes the same port, since a
            // port still held by another link is refused as in use.
            CSerialLink link(sim.Port(), SimulatedUnitTiming(), &trace);
            ASSERT_TRUE(link.ReadConfig(data.data(), unsigned(data.size()), observer));
        }
        CSerialLink link(sim.Port(), SimulatedUnitTiming(), &trace);
        ASSERT_TRUE(link.WriteConfig(image.data(), unsigned(image.size()), observer));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The digits are stored as the values 01 to 05, not as characters. The pattern finds any such
    // byte in front of a CR, so the sample must not use these values at other offsets.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(<<|>>) .*\\b0[1-5] 0d"))));
    // Each digit appears masked four times: received and echoed, sent and echoed back.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("(<<|>>) \\*\\* 0d"))), 4 * 5);
    EXPECT_TRUE(text.contains(QStringLiteral(">> 6f 70 65 6e 5f 72 65 61 64 0d  |open_read.|")));
}

// A disk that holds the trace's writes up (loaded, full, a network share)
// costs the trace time, never the transfer: the unit waits for no one. The
// trace's first write blocks until the test lets it go, after the transfer.
TEST(Transfer, ATraceHeldUpByItsDiskDoesNotHoldUpTheTransfer)
{
    const auto image = SampleImage();
    CSimulatedUnit sim(image);
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool heldUpTheTransfer = false;
    QByteArray written;
    {
        CLinkTrace trace([&](const QByteArray& lines) {
            std::unique_lock lock(mutex);
            // Far longer than the transfer on any machine: only a transfer
            // that waits for its trace lets this run out.
            if (written.isEmpty() && !changed.wait_for(lock, std::chrono::seconds(20), [&] { return released; }))
                heldUpTheTransfer = true;
            written += lines;
        });
        CRecordingObserver observer;
        std::vector<std::uint8_t> data(image.size());
        {
            CSerialLink link(sim.Port(), SimulatedUnitTiming(), &trace);
            EXPECT_TRUE(link.ReadConfig(data.data(), unsigned(data.size()), observer)) << observer.message.toStdString();
        }
        EXPECT_EQ(data, image);
        {
            const std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
        EXPECT_TRUE(trace.WriteError().isEmpty());
    }
    EXPECT_FALSE(heldUpTheTransfer);
    // Nothing lost on the way, up to the last line.
    EXPECT_TRUE(written.contains("-- Die Daten wurden erfolgreich gelesen!\n"));
    EXPECT_TRUE(written.endsWith("-- Schnittstelle geschlossen\n")) << written.right(200).toStdString();
}

// A wrong echo of a PIN digit is hidden as well, whatever its value and
// wherever it stands in the reply; the unit's own words stay readable.
class TraceMasksWrongPinEcho : public ::testing::TestWithParam<SIMFAULTS::WrongEcho> {};

// With the PIN at offsets 22 to 26, offset 23 is its second digit. The write has to recover from
// the bad echo, so the trace also covers the exchange about the error.
TEST_P(TraceMasksWrongPinEcho, WhateverTheEcho)
{
    const auto image = SampleImage();
    SIMFAULTS faults;
    faults.wrongEchoAt = 23;  // the digit 2; altered it reads 3
    faults.wrongEcho = GetParam();
    CSimulatedUnit sim(std::vector<std::uint8_t>(image.size()), faults);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trace.log"));
    {
        CLinkTrace trace(path);
        CRecordingObserver observer;
        CSerialLink link(sim.Port(), SimulatedUnitTiming(), &trace);
        EXPECT_TRUE(link.WriteConfig(image.data(), unsigned(image.size()), observer)) << observer.message.toStdString();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // No byte 01 to 05 anywhere in a line of bytes, in hex or as text.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(<<|>>) ([0-9a-f*]{2} )*0[1-5] ")))) << text.toStdString();
    // The unit's confirmation of "verify error\r", read while the digit is in flight, stays readable.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // -1 stands for not found. The loop stops at the first match, and the two ASSERTs keep the
    // indexing below within the list.
    qsizetype verify = -1;
    for (qsizetype i = 0; i < lines.size() && verify < 0; ++i)
        if (lines.at(i).endsWith(QStringLiteral(">> 76 65 72 69 66 79 20 65 72 72 6f 72 0d  |verify error.|")))
            verify = i;
    ASSERT_GE(verify, 0) << text.toStdString();
    ASSERT_LT(verify + 1, lines.size());
    EXPECT_TRUE(lines.at(verify + 1).endsWith(QStringLiteral("<< 6f 6b 0d  |ok.|"))) << lines.at(verify + 1).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Transfer, TraceMasksWrongPinEcho,
                         ::testing::Values(SIMFAULTS::WrongEcho::Altered, SIMFAULTS::WrongEcho::OneByte,
                                           SIMFAULTS::WrongEcho::Prefixed));

}  // namespace
