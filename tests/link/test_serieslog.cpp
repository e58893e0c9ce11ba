// The series log as a run finds it before its first entry: the rows done, and
// a last line cut short, which never counts and never swallows the next entry.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "seriesrun.h"
#include "testfiles.h"

namespace {

const QByteArray LogHeader = "\xef\xbb\xbfZeile;Gerät;Beginn;Ende;Ergebnis;Meldung;Sicherung;SHA-256\r\n";

// A whole entry as a run writes it.
QByteArray Entry(int row, const QByteArray& label)
{
    return QByteArray::number(row) + ';' + label + ";2026-12-16 00:10:32;2026-12-16 00:11:07;ok;Gut.;/b/" + QByteArray::number(row)
           + ".tvc;" + QByteArray(64, 'a') + "\r\n";
}

std::vector<int> Rows(const SERIESLOG& log)
{
    std::vector<int> rows;
    for (const auto& [row, done] : log.done)
        rows.push_back(row);
    return rows;
}

}  // namespace

TEST(SeriesLog, ALastLineCutShortCountsAsNothingAndTheNextEntryStartsBelowIt)
{
    const QByteArray whole = LogHeader + Entry(1, "A") + Entry(2, "B");
    const struct {
        const char* name;
        QByteArray text;
        std::vector<int> done;
        bool cutShort;
        QByteArray mend;
        bool empty;
    } cases[] = {
        {"new", "", {}, false, "", true},
        {"only the byte-order mark", "\xef\xbb\xbf", {}, false, "", true},
        {"whole", whole, {1, 2}, false, "", false},
        {"cut in a cell", LogHeader + Entry(1, "A") + "2;B;2026-12-16 00:10:32;2026-12-16 00:11:07;ok;Gu", {1}, true, ";\r\n", false},
        {"cut just before its line end", whole.chopped(2), {1}, true, ";\r\n", false},
        {"cut between CR and LF", whole.chopped(1), {1, 2}, false, "\n", false},
        {"cut in a quoted label holding a line end", LogHeader + Entry(1, "A") + "2;\"Haus\r\nOst", {1}, true, "\";\r\n", false},
        {"cut in the header", LogHeader.left(12), {}, true, ";\r\n", true},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.log.csv"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWholeFile(path, c.text);
        SERIESLOG log;
        ASSERT_TRUE(ReadSeriesLog(path, log).ok);
        EXPECT_EQ(Rows(log), c.done);
        EXPECT_EQ(log.cutShort, c.cutShort);
        EXPECT_EQ(log.mend, c.mend);
        EXPECT_EQ(log.empty, c.empty);

        // What a run appends next is read as it was written, and the cut line still counts as nothing.
        WriteWholeFile(path, c.text + log.mend + Entry(9, "Neu"));
        ASSERT_TRUE(ReadSeriesLog(path, log).ok);
        std::vector<int> done = c.done;
        done.push_back(9);
        EXPECT_EQ(Rows(log), done);
        EXPECT_EQ(log.done[9].label, QStringLiteral("Neu"));
        EXPECT_FALSE(log.cutShort);
        EXPECT_TRUE(log.mend.isEmpty());
    }
}

TEST(SeriesLog, LabelsWrittenAsTextReadBackAsTheyWere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.log.csv"));
    // As written now, and bare, as before labels were kept from spreadsheets' formulas.
    WriteWholeFile(path, LogHeader + Entry(1, "\"'=1+1\"") + Entry(2, "-B") + Entry(3, "\"''@x\"") + Entry(4, "'Haus"));
    SERIESLOG log;
    ASSERT_TRUE(ReadSeriesLog(path, log).ok);
    EXPECT_EQ(log.done[1].label, QStringLiteral("=1+1"));
    EXPECT_EQ(log.done[2].label, QStringLiteral("-B"));
    EXPECT_EQ(log.done[3].label, QStringLiteral("'@x"));
    EXPECT_EQ(log.done[4].label, QStringLiteral("'Haus"));
    EXPECT_EQ(log.done[1].sha256, QString(64, QLatin1Char('a')));

    ASSERT_TRUE(ReadSeriesLog(dir.filePath(QStringLiteral("fehlt.csv")), log).ok);
    EXPECT_TRUE(log.done.empty());
    EXPECT_TRUE(log.empty);
}
