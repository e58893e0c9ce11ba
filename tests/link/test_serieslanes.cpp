// A series on several ports at once, and the next unit at one port told from
// the one just written however quickly the two were swapped; simulated units
// served by threads of the test, each swap made by the unit's own control.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <set>

#include "seriesrun.h"
#include "simfixture.h"
#include "testfiles.h"

namespace {

using namespace std::chrono_literals;

// Bound for a whole run that holds on a loaded machine; a run that hangs fails on it.
constexpr auto RunBound = 150s;

std::vector<std::uint8_t> UnitImage(const std::string& station)
{
    CConfigImage image;
    image.LoadDefaults();
    image.SetValueText(29, station);
    return image.data;
}

std::string Station(const std::vector<std::uint8_t>& data)
{
    CConfigImage image;
    image.data = data;
    std::string text;
    image.GetValueText(29, text);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// What a run reports; read by the test while the run goes on.
class CLaneRecorder : public CSeriesObserver {
public:
    void Lane(std::size_t, const QString& port) override { m_port = port; }
    void Step(const QString& text) override
    {
        const std::lock_guard lock(m_mutex);
        steps.push_back({m_port, text});
        m_changed.notify_all();
    }
    void RowLogged(std::size_t, const SERIESLOGENTRY& entry) override
    {
        {
            const std::lock_guard lock(m_mutex);
            logged.push_back(entry);
            m_changed.notify_all();
        }
        if (onLogged)
            onLogged(entry);
    }
    bool CancelRequested() override { return cancel; }
    bool TakeUnitNow() override { return take.exchange(false); }

    // Until condition holds (under the lock); false after the bound.
    bool WaitUntil(const std::function<bool()>& condition)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, RunBound, condition);
    }
    int StepsWith(const QString& text) const
    {
        int count = 0;
        for (const auto& [port, step] : steps)
            count += step.contains(text) ? 1 : 0;
        return count;
    }

    std::vector<std::pair<QString, QString>> steps;
    std::vector<SERIESLOGENTRY> logged;
    std::function<void(const SERIESLOGENTRY&)> onLogged;  // on the lane's thread
    std::atomic<bool> cancel{false};
    std::atomic<bool> take{false};

private:
    QString m_port;  // only touched under the run's lock
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

class SeriesLanesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_base.LoadDefaults();
        options.transfer.timing = SimulatedUnitTiming();
        options.backupFolder = m_dir.filePath(QStringLiteral("backups"));
        ASSERT_TRUE(QDir().mkpath(options.backupFolder));
        options.logPath = m_dir.filePath(QStringLiteral("t.log.csv"));
    }
    void Table(int rows)
    {
        std::string csv = "Gerät;29\n";
        for (int n = 1; n <= rows; ++n)
            csv += "Haus " + std::to_string(n) + ";Tor " + std::to_string(n) + "\n";
        SeriesTableLoad load = LoadSeriesTable(csv, m_base);
        ASSERT_TRUE(load.ok());
        m_table = std::move(load.table);
    }
    // Two rows on one port with a unit "alt" at it, probed every probeMs; the run started.
    CSimulatedUnit& StartOnOneUnit(int probeMs, SIMFAULTS faults = {})
    {
        Table(2);
        m_unit = std::make_unique<CSimulatedUnit>(UnitImage("alt"), faults);
        options.transfer.port = m_unit->Path();
        options.probeIntervalMs = probeMs;
        Start();
        return *m_unit;
    }
    // The run on a thread of its own, as the command line and the window have it.
    void Start() { m_run = std::async(std::launch::async, [this] { return RunSeries(m_base, m_table, options, observer); }); }
    SERIESSUMMARY Finish()
    {
        if (m_run.wait_for(RunBound) != std::future_status::ready) {
            ADD_FAILURE() << "the run did not end";
            observer.cancel = true;
        }
        return m_run.get();
    }
    std::map<int, SERIESDONE> LoggedOk() const
    {
        SERIESLOG log;
        EXPECT_TRUE(ReadSeriesLog(options.logPath, log).ok);
        return log.done;
    }

    SERIESOPTIONS options;
    CLaneRecorder observer;
    QTemporaryDir m_dir;
    CConfigImage m_base;
    SeriesTable m_table;
    std::unique_ptr<CSimulatedUnit> m_unit;
    std::future<SERIESSUMMARY> m_run;  // ends before the unit goes
};

const QString Unplug = QString::fromUtf8("Bitte das Gerät abziehen und das nächste anschließen.");
const QString Looking = QString::fromUtf8("Ein Gerät meldet sich weiter");
const QString WaitingGone = QString::fromUtf8("Warten, bis das Gerät abgezogen ist oder sich ein anderes Gerät meldet.");

// The next unit is plugged in this long after the one just written left, at
// the same port, with the program probing once a second as at the unit's timing.
class SwapTest : public SeriesLanesTest, public ::testing::WithParamInterface<int> {};

TEST_P(SwapTest, TheNextUnitIsServedHoweverQuicklyItWasSwapped)
{
    CSimulatedUnit& unit = StartOnOneUnit(1000);
    ASSERT_TRUE(observer.WaitUntil([&] { return observer.logged.size() == 1 && observer.StepsWith(Unplug) == 1; }));
    unit.unit.Swap(UnitImage("neu"), GetParam());
    const SERIESSUMMARY summary = Finish();
    EXPECT_TRUE(summary.Success()) << summary.message.toStdString();
    EXPECT_EQ(unit.unit.counters.writesClosed.load(), 2) << unit.LogText();
    EXPECT_EQ(Station(unit.unit.Image()), "Tor 2");
    EXPECT_EQ(LoggedOk().size(), 2u);
    EXPECT_GE(observer.StepsWith(WaitingGone), 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, SwapTest, ::testing::Values(300, 1000, 3000, 10000),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

// A unit left plugged in is looked at again and again, less and less often,
// and never written twice.
TEST_F(SeriesLanesTest, AUnitLeftPluggedInIsNeverWrittenTwice)
{
    CSimulatedUnit& unit = StartOnOneUnit(200);
    ASSERT_TRUE(observer.WaitUntil([&] { return observer.StepsWith(Looking) >= 3; }));
    observer.cancel = true;
    const SERIESSUMMARY summary = Finish();
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(summary.ok, 1);
    EXPECT_EQ(unit.unit.counters.writesClosed.load(), 1);
}

// Without a verify the unit is not seen back from its restart; a slow restart
// is no swap, and the next unit after it is served.
TEST_F(SeriesLanesTest, AUnitThatRestartsSlowlyIsNoNextUnit)
{
    SIMFAULTS faults;
    faults.restartSilenceMs = 3000;
    options.verify = false;
    CSimulatedUnit& unit = StartOnOneUnit(200, faults);
    ASSERT_TRUE(observer.WaitUntil([&] { return observer.StepsWith(Looking) >= 2; }));
    EXPECT_EQ(unit.unit.counters.writesClosed.load(), 1);
    unit.unit.Swap(UnitImage("neu"), 300);
    const SERIESSUMMARY summary = Finish();
    EXPECT_TRUE(summary.Success()) << summary.message.toStdString();
    EXPECT_EQ(unit.unit.counters.writesClosed.load(), 2);
    EXPECT_EQ(Station(unit.unit.Image()), "Tor 2");
}

// The person says the unit at the port is the next: it is served at once,
// long before the next look would have found it.
TEST_F(SeriesLanesTest, TakingTheUnitAtThePortServesItAtOnce)
{
    CSimulatedUnit& unit = StartOnOneUnit(5000);
    ASSERT_TRUE(observer.WaitUntil([&] { return observer.StepsWith(WaitingGone) == 1; }));
    unit.unit.Swap(UnitImage("neu"), 100);
    std::this_thread::sleep_for(300ms);
    observer.take = true;
    const SERIESSUMMARY summary = Finish();
    EXPECT_TRUE(summary.Success()) << summary.message.toStdString();
    EXPECT_EQ(observer.StepsWith(Looking), 0);
    EXPECT_EQ(Station(unit.unit.Image()), "Tor 2");
}

// Two ports, one lane each: every row once, no unit twice, each row's port in
// the log; a failure in one lane leaves the other going on.
TEST_F(SeriesLanesTest, TwoLanesShareTheTableAndAFailureStaysInItsLane)
{
    Table(5);
    SIMFAULTS failing;
    failing.storeWrongAt = 5;  // its first write does not verify
    CSimulatedUnit a(UnitImage("a0"));
    CSimulatedUnit b(UnitImage("b0"), failing);
    options.ports = {a.Path(), b.Path()};
    std::atomic<int> swaps{0};
    // Each unit served is swapped for a fresh one, as the person at the bench would.
    observer.onLogged = [&](const SERIESLOGENTRY& entry) {
        CSimulatedUnit& unit = entry.port == a.Path() ? a : b;
        unit.unit.Swap(UnitImage("frisch " + std::to_string(++swaps)), 1000);
    };
    Start();
    const SERIESSUMMARY summary = Finish();
    EXPECT_EQ(summary.ok, 4) << summary.message.toStdString();
    EXPECT_EQ(summary.failed, 1);
    ASSERT_EQ(observer.logged.size(), 5u);
    std::set<int> rows;
    std::set<QString> ports;
    for (const SERIESLOGENTRY& entry : observer.logged) {
        EXPECT_TRUE(rows.insert(entry.row).second) << entry.row;
        ports.insert(entry.port);
        if (entry.result == SeriesResult::Failed) {
            EXPECT_EQ(entry.port, b.Path());
        }
    }
    EXPECT_EQ(ports, (std::set<QString>{a.Path(), b.Path()}));
    EXPECT_EQ(a.unit.counters.writesClosed.load() + b.unit.counters.writesClosed.load(), 5);
    // The log as a resume reads it: the four rows ok, each with its port.
    const std::map<int, SERIESDONE> done = LoggedOk();
    EXPECT_EQ(done.size(), 4u);
    const QByteArray log = ReadWholeFile(options.logPath);
    EXPECT_EQ(log.count("\r\n"), 6);
    // Each row ends with its port; counted there, as /dev/pts/2 is also part
    // of /dev/pts/21 and a message may name its port.
    const auto endingWith = [&log](const QString& port) { return log.count(";" + port.toUtf8() + "\r\n"); };
    EXPECT_EQ(endingWith(a.Path()) + endingWith(b.Path()), 5) << log.toStdString();
}

// A cancel ends every lane, each at its next safe point; a port named twice is refused before the log is touched.
TEST_F(SeriesLanesTest, ACancelEndsEveryLane)
{
    Table(4);
    CSimulatedUnit a(UnitImage("a0"));
    CSimulatedUnit b(UnitImage("b0"));
    options.ports = {a.Path(), b.Path()};
    Start();
    ASSERT_TRUE(observer.WaitUntil([&] { return observer.StepsWith(Unplug) >= 2; }));
    observer.cancel = true;
    const SERIESSUMMARY summary = Finish();
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(summary.ok, 2);
    EXPECT_EQ(LoggedOk().size(), 2u);

    CLaneRecorder again;
    SERIESOPTIONS twice = options;
    twice.ports = {a.Path(), a.Path()};
    twice.logPath = m_dir.filePath(QStringLiteral("zweimal.log.csv"));
    const SERIESSUMMARY refused = RunSeries(m_base, m_table, twice, again);
    EXPECT_TRUE(refused.stopped);
    EXPECT_FALSE(QFile::exists(twice.logPath));
}

}  // namespace
