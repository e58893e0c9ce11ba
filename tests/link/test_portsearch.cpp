// The greeting probe, the port search and the port the user picked, against
// simulated units on pseudo-terminals.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include "configimage.h"
#include "portclaim.h"
#include "portprobe.h"
#include "portname.h"
#include "portsearch.h"
#include "settings.h"
#include "simfixture.h"
#include "unittransfer.h"
#include "missingdevice.h"

namespace {

// Gives a unit that opens normally but never greets, so a probe on it has to run out its wait
// before the search can move on.
SIMFAULTS Silent()
{
    SIMFAULTS faults;
    faults.noGreeting = true;
    return faults;
}

// Records the ports in the order the search reports them, so a test can check both the order and
// where the search stopped.
class CRecordingSearch : public CPortSearchObserver {
public:
    void Trying(const SERIALPORT& port) override { tried << port.device; }
    bool CancelRequested() override { return cancel; }
    QStringList tried;
    // Atomic because the cancel test sets it from a second thread while the search polls it
    // through CancelRequested().
    std::atomic<bool> cancel{false};
};

TEST(PortSearch, SkipsSilentBusyAndMissingPortsInOrderAndFindsTheGreetingUnit)
{
    CSimulatedUnit silent({1}, Silent());
    CSimulatedUnit busy({1});
    CSimulatedUnit unit({1});
    CSimulatedUnit later({1});
    const CSerialLink holder(busy.Port(), SimulatedUnitTiming());
    ASSERT_TRUE(holder.IsOpen());
    const SERIALPORT missing{QStringLiteral("Com4"), MissingDevice()};

    CRecordingSearch observer;
    const SEARCHRESULT result =
        SearchUnit({silent.Port(), busy.Port(), missing, unit.Port(), later.Port()}, observer, SimulatedUnitTiming());

    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.found->device, unit.Path());
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(observer.tried, QStringList({silent.Path(), busy.Path(), missing.device, unit.Path()}));
    ASSERT_EQ(result.failed.size(), 3u);
    EXPECT_EQ(result.failed[0].reason, QStringLiteral("An der Schnittstelle %1 meldet sich kein Gerät.").arg(silent.Path()));
    // The holder's lock file names it, here this very test.
    EXPECT_EQ(result.failed[1].reason,
              QStringLiteral("Die Schnittstelle %1 wird von einem anderen Programm benutzt (Prozess %2, %3).")
                  .arg(busy.Path())
                  .arg(QCoreApplication::applicationPid())
                  .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    EXPECT_EQ(result.failed[2].reason,
              QStringLiteral("Die Schnittstelle Com4 (%1) ist nicht vorhanden.").arg(missing.device));
    EXPECT_EQ(SearchResultText(result), QStringLiteral("Gerät gefunden an %1").arg(unit.Path()));
    // The user sees devices, never the Com name the settings give one.
    EXPECT_EQ(SearchPortName(missing), missing.device);
    // The probe only listened: the unit saw one session and nothing written.
    EXPECT_EQ(unit.unit.counters.pairsReceived.load(), 0);
    EXPECT_EQ(later.unit.counters.sessions.load(), 0);
}

TEST(PortSearch, NothingFoundListsEveryPortTriedWithItsReason)
{
    CSimulatedUnit silent({1}, Silent());
    const SERIALPORT missing{MissingDevice(), MissingDevice()};
    CRecordingSearch observer;
    const SEARCHRESULT result = SearchUnit({missing, silent.Port()}, observer, SimulatedUnitTiming());
    EXPECT_FALSE(result.found);
    EXPECT_EQ(SearchResultText(result), QStringLiteral("Kein Gerät gefunden. Versucht:\n"
                                                       "Die Schnittstelle %1 ist nicht vorhanden.\n"
                                                       "An der Schnittstelle %2 meldet sich kein Gerät.")
                                            .arg(missing.device, silent.Path()));
    // In one line, every port tried by its device.
    EXPECT_EQ(SearchResultLine(result), QStringLiteral("Kein Gerät gefunden an %1, %2.").arg(missing.device, silent.Path()));
    EXPECT_EQ(SearchResultText(SearchUnit({}, observer, SimulatedUnitTiming())),
              QStringLiteral("Kein Gerät gefunden: Es ist keine serielle Schnittstelle bekannt."));
}

TEST(PortSearch, CancelEndsWithinTheProbeUnderWay)
{
    // A long pause after opening, far beyond what the cancel may take.
    LINKTIMING timing = SimulatedUnitTiming();
    timing.openPause = 5000;
    CSimulatedUnit first({1}, Silent());
    CSimulatedUnit second({1}, Silent());
    CSimulatedUnit third({1});
    CRecordingSearch observer;
    QElapsedTimer timer;
    timer.start();
    // The thread refers to the local observer, so it has to be joined before the test returns. No
    // ASSERT may stand between here and the join: leaving with the thread still joinable would
    // terminate the program.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        observer.cancel = true;
    });
    const SEARCHRESULT result = SearchUnit({first.Port(), second.Port(), third.Port()}, observer, timing);
    // Taken before the join, so that only the search is measured.
    const qint64 elapsed = timer.elapsed();
    canceller.join();
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(observer.tried, QStringList({first.Path()}));
    // The limit lies between the two outcomes: the cancel comes after about 200 ms, while a pause
    // left to run out would take at least 5000 ms.
    EXPECT_LT(elapsed, 2000);  // the probe under way was cut short
    EXPECT_EQ(SearchResultText(result), QStringLiteral("Die Suche wurde abgebrochen."));
}

// Duplicates are recognised by the device a path leads to, not by its spelling. The first entry
// for a device stays, in the spelling it came with.
TEST(PortSearch, CandidatesAreTheChosenPortThenComSettingsThenTheSystemsEachOnce)
{
    CSimulatedUnit unit({1});
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("by-id-link"));
    ASSERT_TRUE(QFile::link(unit.Path(), link));
    WriteTextSetting("Com2", QStringLiteral("/dev/tolvarin-adapter"));
    WriteTextSetting("Com5", unit.Path());  // the same device as the chosen one, through a link

    const std::vector<SERIALPORT> candidates = SearchCandidates(PortChoiceFromText(link));
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].device, link);
    EXPECT_EQ(candidates[1].name, QStringLiteral("Com2"));
    EXPECT_EQ(candidates[1].device, QStringLiteral("/dev/tolvarin-adapter"));
    const std::vector<PORTINFO> system = SystemPorts();
    // Only an upper bound, since the machine's own ports vary and those already listed are left
    // out. The 2 stands for the chosen link and Com2; Com5 adds nothing.
    EXPECT_LE(candidates.size(), 2 + system.size());
    for (std::size_t i = 2; i < candidates.size(); ++i)
        EXPECT_NE(candidates[i].device, unit.Path());

    // "COM 3" with no text setting is /dev/ttyS2; a choice of no port adds nothing.
    EXPECT_EQ(SearchCandidates(PortChoiceFromText(QStringLiteral("COM 3")))[0].device, QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(SearchCandidates(PortChoiceFromText(QString()))[0].name, QStringLiteral("Com2"));
    // Settings outlive the test. A Com2 left here would break the next test, which expects Com2 to
    // be /dev/ttyS1.
    RemoveSetting("Com2");
    RemoveSetting("Com5");
}

// PORT holds a typed path and takes precedence over the number in COMPORT. Choosing a numbered
// port removes PORT, so that the number counts again.
TEST(PortChoice, StoresWhatTheTransfersThenUse)
{
    WriteSetting(COMPORT, 3);
    StorePortChoice(PortChoiceFromText(QStringLiteral(" /dev/ttyUSB7 ")));
    EXPECT_EQ(ReadTextSetting(PORT).value_or(QString()), QStringLiteral("/dev/ttyUSB7"));
    EXPECT_EQ(PortFromSettings().device, QStringLiteral("/dev/ttyUSB7"));
    // Starts at a value other than the expected 3, so a read that leaves the variable untouched
    // fails the check.
    std::int32_t comPort = -7;
    ReadSetting(COMPORT, comPort);
    EXPECT_EQ(comPort, 3) << "COMPORT stays for programs that only know it";

    StorePortChoice(PortChoiceFromText(QStringLiteral("COM 2")));
    EXPECT_FALSE(ReadTextSetting(PORT));
    EXPECT_EQ(PortFromSettings().name, QStringLiteral("Com2"));
    EXPECT_EQ(PortFromSettings().device, QStringLiteral("/dev/ttyS1"));

    // A typed pseudo-terminal path is the port the transfers open (the
    // settings dialog's test runs a whole read on it).
    CSimulatedUnit unit({1});
    StorePortChoice(PortChoiceFromText(unit.Path()));
    EXPECT_EQ(PortFromSettings().device, unit.Path());
    EXPECT_TRUE(ProbeGreeting(PortFromSettings(), SimulatedUnitTiming()).greeted);
    RemoveSetting(PORT);
    RemoveSetting(COMPORT);
}

// The stored number counts from 0: "5" gives Com6 on /dev/ttyS5. Values outside 0 to 5 and text
// that is no number fall back to Com1. As "0" gives Com1 too, only the "5" row shows that a valid
// number is really used.
TEST(PortChoice, StoredNumberThatNamesNoPortCountsAsMissing)
{
    const struct {
        const char* stored;
        const char* name;
        const char* device;
    } cases[] = {
        {"-1", "Com1", "/dev/ttyS0"}, {"6", "Com1", "/dev/ttyS0"},    {"99", "Com1", "/dev/ttyS0"},
        {"x", "Com1", "/dev/ttyS0"},  {"5", "Com6", "/dev/ttyS5"},    {"0", "Com1", "/dev/ttyS0"},
    };
    for (const auto& c : cases) {
        // Written as text, so that "x" can be stored as well. PORT must be unset here, or it would
        // hide the number.
        WriteTextSetting(COMPORT, QString::fromLatin1(c.stored));
        const SERIALPORT port = PortFromSettings();
        EXPECT_EQ(PortDisplayName(port), QStringLiteral("%1 (%2)").arg(QLatin1String(c.name), QLatin1String(c.device)))
            << c.stored;
    }
    RemoveSetting(COMPORT);
}

TEST(PortChoice, PresenceMarksMissingAndNonSerialPaths)
{
    CSimulatedUnit unit({1});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain"));
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_EQ(CheckPortPresence(unit.Path()), PortPresence::Present);
    EXPECT_EQ(CheckPortPresence(MissingDevice()), PortPresence::Missing);
    EXPECT_EQ(CheckPortPresence(file), PortPresence::NotSerial);
    EXPECT_EQ(CheckPortPresence(dir.path()), PortPresence::NotSerial);
    EXPECT_EQ(CheckPortPresence(QStringLiteral("/dev/null")), PortPresence::NotSerial);
    // A name without a slash is the device in /dev: here the program's own terminal.
    EXPECT_EQ(CheckPortPresence(QStringLiteral("tty")), PortPresence::NotSerial);
    EXPECT_EQ(CheckPortPresence(QStringLiteral("null")), PortPresence::NotSerial);

    // Stored all the same; a transfer on it fails with the reason the transfers give.
    StorePortChoice(PortChoiceFromText(file));
    CConfigImage image;
    CRecordingObserver observer;
    TRANSFEROPTIONS options;
    options.timing = SimulatedUnitTiming();
    EXPECT_FALSE(ReadFromUnit(image, observer, options));
    EXPECT_TRUE(observer.message.endsWith(Msg(MSG_INCOMPLETE))) << observer.message.toStdString();
    EXPECT_TRUE(observer.message.contains(file)) << observer.message.toStdString();
    RemoveSetting(PORT);
}

// The window runs each transfer on a thread of its own: a port that one of
// them holds is refused to the others, while the holder opens it as often as
// it needs; let go, it is free again.
TEST(PortClaim, AnotherThreadIsRefusedTheHolderIsNot)
{
    CSimulatedUnit unit(SampleImage());
    const auto elsewhere = [&] {
        PROBERESULT probe;
        PortAccess access = PortAccess::Unusable;
        std::thread([&] {
            probe = ProbeGreeting(unit.Port(), SimulatedUnitTiming());
            access = CheckPortAccess(unit.Path());
        }).join();
        return std::make_pair(probe, access);
    };
    {
        const CPortClaim claim(unit.Port());
        ASSERT_TRUE(claim.Held());
        EXPECT_TRUE(ProbeGreeting(unit.Port(), SimulatedUnitTiming()).greeted);
        const auto [probe, access] = elsewhere();
        EXPECT_FALSE(probe.greeted);
        EXPECT_EQ(probe.reason, QStringLiteral("Die Schnittstelle %1 ist belegt: Eine andere Übertragung oder Serie dieses "
                                               "Programms benutzt sie (Prozess %2, %3).")
                                    .arg(unit.Path())
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(QCoreApplication::applicationName()));
        EXPECT_EQ(access, PortAccess::Busy);
    }
    const auto [probe, access] = elsewhere();
    EXPECT_TRUE(probe.greeted) << probe.reason.toStdString();
    EXPECT_EQ(access, PortAccess::Free);
}

}  // namespace
