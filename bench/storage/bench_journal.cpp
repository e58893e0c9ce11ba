// The journal's cost per write: one record appended under the lock and
// synced, as every write to a unit does before it reports; and reading a
// journal of many records back, as history and the window's list do.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "journal.h"

namespace {

JOURNALRECORD Record(int number)
{
    JOURNALRECORD record = NewJournalRecord(QStringLiteral("write"), QStringLiteral("1.0"));
    record.station = QStringLiteral("Haus %1").arg(number);
    record.port = QStringLiteral("/dev/ttyUSB0");
    record.before = QString(64, QLatin1Char('a'));
    record.written = QString(64, QLatin1Char('b'));
    record.backup = QStringLiteral("/home/installer/.local/share/Arvenic/TOLVARIN/backups/2026-12-15_14-03-22_Haus 7.tvc");
    record.verify = QStringLiteral("same");
    record.outcome = JournalOutcome::Written;
    record.message = QStringLiteral("Die Daten wurden erfolgreich geschrieben und geprüft!\n\nDas Gerät hat genau die gesendeten Daten gespeichert.");
    return record;
}

// Where the disk syncs for real: the working folder's file system (a tmpfs /tmp would flatter it).
void BM_AppendAndSync(benchmark::State& state)
{
    QTemporaryDir dir(QStringLiteral("bench-journal-XXXXXX"));
    int number = 0;
    for (auto _ : state) {
        const FileResult kept = AppendJournal(dir.path(), Record(number++));
        if (!kept.ok)
            state.SkipWithError(kept.message.toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendAndSync)->Unit(benchmark::kMillisecond);

void BM_ReadJournal(benchmark::State& state)
{
    QTemporaryDir dir(QStringLiteral("bench-journal-XXXXXX"));
    QFile file(dir.filePath(QLatin1String(JOURNAL_FILE)));
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < state.range(0); ++i)
        file.write(JournalLine(Record(i)));
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadJournal(dir.path()).records.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadJournal)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
