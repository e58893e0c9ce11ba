// Writes with a backup before and a read back after, against the simulated unit
// with the link tests' short waits (whole images: about 15 s per transfer).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "backupstore.h"
#include "imagediff.h"
#include "imagevalues.h"
#include "safewrite.h"
#include "simfixture.h"

namespace {

constexpr int StationOffset = 131;

QByteArray Bytes(const std::vector<std::uint8_t>& data)
{
    return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
}

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TRANSFEROPTIONS Options(const CSimulatedUnit& sim)
{
    TRANSFEROPTIONS options;
    options.port = sim.Path();
    options.timing = SimulatedUnitTiming();
    return options;
}

QString BackupNote(const QString& path) { return Msg(MSG_BACKUP_NOTE).arg(QDir::toNativeSeparators(path)); }

// Cancels once the status line shows the phase and the bar has moved past position.
class CPhaseCanceller : public CRecordingObserver {
public:
    // The phase counts only once `after` has shown (null: from the start): a
    // busy machine can hold up a greeting and show a phase early.
    CPhaseCanceller(const char* phase, int position, const char* after = nullptr)
        : m_phase(Msg(phase)), m_after(after ? Msg(after) : QString()), m_position(position), m_afterSeen(!after)
    {
    }
    void SetStatus(const QString& text) override
    {
        CRecordingObserver::SetStatus(text);
        m_afterSeen = m_afterSeen || text == m_after;
        m_inPhase = m_afterSeen && text == m_phase;
        if (m_inPhase && m_position < 0)
            cancel = true;
    }
    void SetPosition(int position) override
    {
        CRecordingObserver::SetPosition(position);
        if (m_inPhase && m_position >= 0 && position >= m_position)
            cancel = true;
    }

private:
    QString m_phase;
    QString m_after;
    int m_position;
    bool m_afterSeen;
    bool m_inPhase = false;
};

TEST(SafeWrite, BackupThenWriteThenVerifyAcrossARestart)
{
    const auto before = Configuration("Haus 7");
    SIMFAULTS faults;
    faults.restartSilenceMs = 1000;
    CSimulatedUnit sim(before, faults);
    QTemporaryDir folder;
    CConfigImage image;
    image.data = Configuration("Neu");
    CRecordingObserver observer;

    const SAFEWRITERESULT result = WriteToUnitSafely(image, observer, Options(sim), {true, folder.path(), true, {}, {}, {}, {}, {}});
    EXPECT_TRUE(result.success) << result.message.toStdString();
    EXPECT_FALSE(result.verifyFailed);
    EXPECT_EQ(observer.finished, 1);
    EXPECT_EQ(observer.message, result.message);
    EXPECT_EQ(result.message, Msg(MSG_WRITE_VERIFIED) + QStringLiteral("\n\n") + BackupNote(result.backupPath));
    // The backup is the unit's image from before the write, under the station's name.
    EXPECT_EQ(ListBackups(folder.path()), QStringList{result.backupPath});
    EXPECT_TRUE(result.backupPath.endsWith(QStringLiteral("_Haus 7.tvc"))) << result.backupPath.toStdString();
    EXPECT_EQ(Contents(result.backupPath), Bytes(before));
    // The unit holds exactly what was sent, stamps included.
    EXPECT_EQ(sim.unit.Image(), image.data);
    EXPECT_EQ(sim.unit.counters.writesClosed.load(), 1);
    // One progress window: each phase under its name, the bar restarting per
    // phase, and a wait for the restarting unit between activation and verify.
    // A busy machine may hold up a greeting elsewhere too, which the program
    // then waits for as well; such a wait is not a phase.
    EXPECT_TRUE(WaitedAfter(observer.statuses, STATUS_ACTIVATING)) << observer.statuses.join(u'|').toStdString();
    EXPECT_EQ(PhasesWithoutWaits(observer.statuses),
              (QStringList{Msg(STATUS_BACKUP), Msg(STATUS_STARTING), Msg(STATUS_WRITING), Msg(STATUS_ACTIVATING),
                           Msg(STATUS_VERIFYING)}));
    // The unit stayed silent for a while, so it took several openings to get the read back.
    EXPECT_GE(sim.unit.counters.sessions.load(), 5);
}

TEST(SafeWrite, FailedBackupReadWritesNothing)
{
    const auto before = Configuration("Haus 7");
    SIMFAULTS faults;
    faults.silenceAfter = 5;
    CSimulatedUnit sim(before, faults);
    QTemporaryDir folder;
    CConfigImage image;
    CRecordingObserver observer;

    const SAFEWRITERESULT result = WriteToUnitSafely(image, observer, Options(sim), {true, folder.path(), true, {}, {}, {}, {}, {}});
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.backupPath.isEmpty());
    EXPECT_TRUE(result.message.startsWith(Msg(MSG_BACKUP_FAILED).arg(QString())));
    EXPECT_TRUE(result.message.contains(QStringLiteral("Kommunikationsfehler! (Daten nicht komplett)")));
    EXPECT_EQ(observer.finished, 1);
    EXPECT_EQ(sim.unit.counters.pairsReceived.load(), 0);
    EXPECT_EQ(sim.unit.counters.writesClosed.load(), 0);
    EXPECT_EQ(sim.unit.Image(), before);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(SafeWrite, UnusableBackupFolderFailsBeforeThePortIsOpened)
{
    CSimulatedUnit sim(Configuration("Haus 7"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& folder : {dir.filePath(QStringLiteral("fehlt")), file.fileName()}) {
        CConfigImage image;
        CRecordingObserver observer;
        const SAFEWRITERESULT result = WriteToUnitSafely(image, observer, Options(sim), {true, folder, false, {}, {}, {}, {}, {}});
        EXPECT_FALSE(result.success);
        EXPECT_TRUE(result.message.startsWith(Msg(MSG_BACKUP_FAILED).arg(QString()))) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(folder))) << result.message.toStdString();
        EXPECT_EQ(observer.finished, 1);
    }
    EXPECT_EQ(sim.unit.counters.sessions.load(), 0);
}

TEST(SafeWrite, VerifyNamesAByteTheUnitStoredWrong)
{
    SIMFAULTS faults;
    faults.storeWrongAt = StationOffset;  // echoed right, stored as 'O'
    CSimulatedUnit sim(Configuration("Alt"), faults);
    CConfigImage image;
    image.data = Configuration("Neu");
    CRecordingObserver observer;

    const SAFEWRITERESULT result = WriteToUnitSafely(image, observer, Options(sim), {false, QString(), true, {}, {}, {}, {}, {}});
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.verifyFailed);
    EXPECT_TRUE(result.backupPath.isEmpty());
    EXPECT_EQ(result.message, Msg(MSG_VERIFY_DIFFERENT) + QStringLiteral("\nStationsname: erwartet \"Neu        \", "
                                                                         "im Gerät \"Oeu        \""));
}

TEST(SafeWrite, VerifyCommandListsParametersAndOtherBytesButNotTheWritesStamps)
{
    auto unit = Configuration("Haus 7");
    unit[StationOffset - 1] = 0x5a;  // a filler byte outside every parameter
    CConfigImage stamped;
    stamped.data = unit;
    stamped.SetValueText(STAMP_DATE_PARAM, "15.12.2026");
    stamped.SetValueText(STAMP_TIME_PARAM, "14:03");
    CSimulatedUnit sim(stamped.data);
    CConfigImage expected;
    expected.data = Configuration("Haus 8");
    CRecordingObserver observer;
    const QString stamps = QStringLiteral("Im Gerät gespeichert am 15.12.2026 um 14:03");

    // Exact: every byte, the stamps of the unit's last write too.
    EXPECT_FALSE(VerifyUnit(expected, QStringLiteral("soll.tvc"), observer, Options(sim), true));
    EXPECT_EQ(observer.message, Msg(MSG_UNIT_DIFFERENT).arg(QStringLiteral("soll.tvc"))
                                    + QStringLiteral("\nStationsname: erwartet \"Haus 8     \", im Gerät \"Haus 7     \"")
                                    + QStringLiteral("\nKonfiguration - Datum: erwartet \"XX.XX.XXXX\", im Gerät \"15.12.2026\"")
                                    + QStringLiteral("\nKonfiguration - Zeit: erwartet \"XX:XX\", im Gerät \"14:03\"")
                                    + QStringLiteral("\nByte 0x082: erwartet 0x%1, im Gerät 0x5a")
                                          .arg(expected.data[StationOffset - 1], 2, 16, QLatin1Char('0'))
                                    + QStringLiteral("\n\n") + stamps);
    EXPECT_EQ(sim.unit.counters.pairsReceived.load(), 0);

    // The file a write came from differs from the unit in the stamps alone.
    expected.data = unit;
    EXPECT_TRUE(VerifyUnit(expected, QStringLiteral("soll.tvc"), observer, Options(sim)));
    EXPECT_EQ(observer.message, Msg(MSG_UNIT_EQUAL).arg(QStringLiteral("soll.tvc")) + QLatin1Char('\n') + stamps);
}

// The unit's bytes go into the messages escaped: an ESC or BEL in a text or a
// stamp neither steers the terminal nor sounds, a zero byte hides nothing.
TEST(SafeWrite, VerifyAndTheVerifyAfterAWriteEscapeTheUnitsControlBytes)
{
    const auto station = [](char c) { return std::string("\x1b") + c + std::string("\a\0Z", 3); };
    CConfigImage stored;
    stored.data = Configuration(station('O'));
    stored.SetValueText(STAMP_TIME_PARAM, std::string("1\a:\x1b" "3", 5));
    SIMFAULTS faults;
    faults.storeWrongAt = StationOffset + 1;  // the N, stored as 'O'
    CSimulatedUnit sim(stored.data, faults);
    CConfigImage image;
    image.data = Configuration(station('N'));
    const QString stations = QStringLiteral("\nStationsname: erwartet \"\\x1bN\\x07\\x00Z      \", im Gerät \"\\x1bO\\x07\\x00Z      \"");
    CRecordingObserver observer;

    EXPECT_FALSE(VerifyUnit(image, QStringLiteral("soll.tvc"), observer, Options(sim), false));
    EXPECT_EQ(observer.message.toStdString(), (Msg(MSG_UNIT_DIFFERENT).arg(QStringLiteral("soll.tvc")) + stations
                                               + QStringLiteral("\n\nIm Gerät gespeichert am XX.XX.XXXX um 1\\x07:\\x1b3"))
                                                  .toStdString());

    const SAFEWRITERESULT result = WriteToUnitSafely(image, observer, Options(sim), {false, QString(), true, {}, {}, {}, {}, {}});
    EXPECT_TRUE(result.verifyFailed);
    EXPECT_EQ(result.message.toStdString(), (Msg(MSG_VERIFY_DIFFERENT) + stations).toStdString());
}

struct SafeWriteCancelCase {
    const char* name;
    const char* phase;
    int position;  // -1: as soon as the phase shows
    const char* after;  // the phase counts only after this one (null: any time)
    bool backup;   // taken before the cancel
    bool written;  // the unit got the new image
    const char* message;
};

class SafeWriteCancel : public ::testing::TestWithParam<SafeWriteCancelCase> {};

TEST_P(SafeWriteCancel, LeavesTheBackupAndSaysWhereItIs)
{
    const SafeWriteCancelCase& c = GetParam();
    const auto before = Configuration("Haus 7");
    SIMFAULTS faults;
    faults.restartSilenceMs = 1000;
    CSimulatedUnit sim(before, faults);
    QTemporaryDir folder;
    CConfigImage image;
    image.data = Configuration("Neu");
    CPhaseCanceller observer(c.phase, c.position, c.after);

    const SAFEWRITERESULT result = WriteToUnitSafely(image, observer, Options(sim), {true, folder.path(), true, {}, {}, {}, {}, {}});
    EXPECT_FALSE(result.success);
    EXPECT_EQ(observer.finished, 1);
    EXPECT_EQ(result.backupPath.isEmpty(), !c.backup);
    EXPECT_EQ(ListBackups(folder.path()).size(), c.backup ? 1 : 0);
    QString expected = QString::fromUtf8(c.message);
    if (c.backup) {
        EXPECT_EQ(Contents(result.backupPath), Bytes(before));
        expected += QStringLiteral("\n\n") + BackupNote(result.backupPath);
    }
    EXPECT_EQ(result.message, expected);
    EXPECT_EQ(sim.unit.Image(), c.written ? image.data : before);
}

INSTANTIATE_TEST_SUITE_P(
    SafeWrite, SafeWriteCancel,
    ::testing::Values(SafeWriteCancelCase{"backup", STATUS_BACKUP, 10, nullptr, false, false, "Die Sicherung ist fehlgeschlagen, deshalb "
                                 "wurde nichts in das Gerät geschrieben.\n\nDie Übertragung wurde abgebrochen."},
                      SafeWriteCancelCase{"write", STATUS_WRITING, 10, nullptr, true, false, "Die Übertragung wurde abgebrochen."},
                      SafeWriteCancelCase{"waitForRestart", STATUS_WAITING, -1, STATUS_ACTIVATING, true, true,
                                 "Die Daten wurden geschrieben, konnten aber nicht geprüft werden.\n\n"
                                 "Die Übertragung wurde abgebrochen."}),
    [](const ::testing::TestParamInfo<SafeWriteCancelCase>& info) { return std::string(info.param.name); });

}  // namespace
