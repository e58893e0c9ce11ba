// Every way a value comes in takes and refuses a ranged parameter's numbers
// alike: the pages, tolvarin-cli set, import and a series table; and set
// names a field's rule in the words of the field's tool tip.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <optional>

#include "clirunner.h"
#include "modeltranslation.h"
#include "valuetext.h"
#include "pagetesting.h"

namespace {

// What a way in made of one entry: the stored number, or the refusal.
struct OUTCOME {
    // Empty means the entry was refused. Comparing two of these therefore covers both cases: equal
    // when both ways refused, or when both stored the same number.
    std::optional<std::int32_t> stored;
    QString refusal;
};

// Collects pointers into ParamTable, not copies, for the rows whose range is marked as set.
std::vector<const PARAMDEF*> RangedParams()
{
    std::vector<const PARAMDEF*> rows;
    for (const PARAMDEF& row : ParamTable)
        if (row.range.set)
            rows.push_back(&row);
    return rows;
}

// The field bound to id on any page or sub-page.
QLineEdit* FieldOf(const PagesFixture& f, std::int32_t id)
{
    // The main sheet's pages come first, then those of the alarm and taster sub-sheets. A page
    // that is no CBindingPage enters the list as null and is passed over in the search below.
    std::vector<CBindingPage*> pages;
    for (int i = 0; i < f.sheet.count(); ++i)
        pages.push_back(qobject_cast<CBindingPage*>(f.sheet.Page(i)));
    for (CSubPropertySheet* inner : {f.alarm->Sheet(), f.taster->Sheet()})
        for (int i = 0; i < inner->count(); ++i)
            pages.push_back(qobject_cast<CBindingPage*>(inner->Page(i)));
    for (CBindingPage* page : pages)
        for (const PARAMBINDING& b : page ? page->Bindings() : std::vector<PARAMBINDING>{})
            if (b.id == id && !b.storeOnly)
                return qobject_cast<QLineEdit*>(b.control);
    // A null result means no binding but a store-only one carries the id. The first match ends the
    // search, so a control that is not a line edit gives null as well.
    return nullptr;
}

// Runs one entry through each way in, always from a fresh configuration, so that no outcome
// depends on the entry before. The file names are fixed and shared by all entries of a test, so
// each helper has to remove or overwrite what the previous call left.
class RangesTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Types the entry into the field and lets UpdatePages(true) take it into the image. On refusal
    // the last message shown is the outcome; without a message the refusal stays empty, and the
    // calling test stops on that.
    OUTCOME ThroughPage(std::int32_t id, const QString& entry)
    {
        PagesFixture f;
        QLineEdit* field = FieldOf(f, id);
        if (!field) {
            ADD_FAILURE() << "no field edits parameter " << id;
            return {};
        }
        field->setText(entry);
        if (f.sheet.UpdatePages(true))
            return {f.Value(id), {}};
        return {std::nullopt, f.messages.shown.empty() ? QString() : f.messages.shown.back().text};
    }

    // The CLI's outcome: on success the value in the file it wrote.
    OUTCOME Written(const CliResult& r, const QString& file, std::int32_t id) const
    {
        // The exit code is judged before the file is read, so a file left by an earlier entry is
        // never taken for this one's result. The refusal is all of the error output, hence the
        // test looks for the page's sentence inside it.
        if (r.exitCode != 0)
            return {std::nullopt, r.err};
        CConfigImage image;
        const QByteArray bytes = ReadWholeFile(file);
        // EXPECT does not stop the function, so the copy below limits itself to the image size; a
        // longer file would otherwise be written past the end of the image.
        EXPECT_EQ(bytes.size(), ConfigImageSize) << r.err.toStdString();
        std::copy(bytes.begin(), bytes.begin() + std::min<qsizetype>(bytes.size(), ConfigImageSize),
                  image.data.begin());
        return {ValueOf(image, id), {}};
    }

    OUTCOME ThroughSet(std::int32_t id, const QString& entry)
    {
        const QString file = Path(QStringLiteral("set.tvc"));
        QFile::remove(file);
        EXPECT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
        return Written(RunCli({QStringLiteral("set"), file, QStringLiteral("%1=%2").arg(id).arg(entry)}), file, id);
    }

    // Import creates the file itself from a single line such as "13 = 256". The output name is the
    // same for each entry, which is why --force is passed.
    OUTCOME ThroughImport(std::int32_t id, const QString& entry)
    {
        const QString text = Path(QStringLiteral("import.txt")), file = Path(QStringLiteral("import.tvc"));
        WriteWholeFile(text, QStringLiteral("%1 = %2\n").arg(id).arg(entry).toUtf8());
        return Written(RunCli({QStringLiteral("import"), text, QStringLiteral("-o"), file, QStringLiteral("--force")}),
                       file, id);
    }

    // The table has one column headed by the parameter's number and one row, u1, whose name is
    // also that of the file read back. The entry is quoted so that it stays one cell.
    OUTCOME ThroughSeries(std::int32_t id, const QString& entry)
    {
        const QString base = Path(QStringLiteral("base.tvc")), table = Path(QStringLiteral("series.csv"));
        const QString out = Path(QStringLiteral("series"));
        QDir(out).removeRecursively();
        QFile::remove(base);
        EXPECT_EQ(RunCli({QStringLiteral("new"), base}).exitCode, 0);
        WriteWholeFile(table, QStringLiteral("Gerät;%1\nu1;\"%2\"\n").arg(id).arg(entry).toUtf8());
        return Written(RunCli({QStringLiteral("series"), base, table, QStringLiteral("--dry-run"), out}),
                       QDir(out).filePath(QStringLiteral("u1.tvc")), id);
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(RangesTest, EveryWayInTakesAndRefusesWhatThePageDoes)
{
    const std::vector<const PARAMDEF*> ranged = RangedParams();
    // Without a ranged row the loop would check nothing and still pass.
    ASSERT_FALSE(ranged.empty());
    for (const PARAMDEF* row : ranged) {
        // Both limits and their outer neighbours, then a sign and a non-number. A range of 1 to
        // 255 gives 0, 1, 255, 256, -1, +7 and x.
        const QStringList entries = {QString::number(row->range.low - 1), QString::number(row->range.low),
                                     QString::number(row->range.high), QString::number(row->range.high + 1),
                                     QStringLiteral("-1"), QStringLiteral("+7"), QStringLiteral("x")};
        for (const QString& entry : entries) {
            SCOPED_TRACE(QStringLiteral("%1=%2").arg(row->id).arg(entry).toStdString());
            const OUTCOME page = ThroughPage(row->id, entry);
            ASSERT_TRUE(page.stored || !page.refusal.isEmpty());
            const std::pair<const char*, OUTCOME> others[] = {{"set", ThroughSet(row->id, entry)},
                                                              {"import", ThroughImport(row->id, entry)},
                                                              {"series", ThroughSeries(row->id, entry)}};
            for (const auto& [way, outcome] : others) {
                SCOPED_TRACE(way);
                EXPECT_EQ(outcome.stored, page.stored) << outcome.refusal.toStdString();
                if (!page.stored) {
                    EXPECT_TRUE(outcome.refusal.contains(page.refusal))
                        << outcome.refusal.toStdString() << " lacks " << page.refusal.toStdString();
                    // The page's sentence may be followed by more text, but not with a semicolon
                    // straight after its full stop.
                    EXPECT_FALSE(outcome.refusal.contains(QStringLiteral(".;"))) << outcome.refusal.toStdString();
                }
            }
        }
    }
}

TEST(InputRules, SetRefusesInTheWordsOfTheFieldsToolTip)
{
    PagesFixture f;
    int checked = 0;
    for (const PARAMDEF& row : ParamTable) {
        // These kinds are limited by characters and length instead of a number range, so the test
        // above does not reach them.
        if (!IsReportedParam(row) || (row.kind != PT_TEXT && row.kind != PT_DIGITS && row.kind != PT_HEX))
            continue;
        QLineEdit* field = FieldOf(f, row.id);
        if (!field)
            continue;
        SCOPED_TRACE(row.id);
        CConfigImage image;
        // Nine is a valid character for text, digits and hex alike, so only the length can be
        // refused. Twice the size plus one is too long even for hex with its two digits per byte:
        // size 1 allows 2 characters and gets 3.
        const std::optional<QString> refusal = SetValueFromText(image, row, QString(row.size * 2 + 1, QLatin1Char('9')));
        ASSERT_TRUE(refusal);
        // The rule is what follows the first ": ". It must equal a whole line of the tool tip, not
        // just occur in one.
        const QString rule = refusal->mid(refusal->indexOf(QLatin1String(": ")) + 2);
        EXPECT_TRUE(field->toolTip().split(QLatin1Char('\n')).contains(rule))
            << refusal->toStdString() << " / " << field->toolTip().toStdString();
        ++checked;
    }
    // Rows without a field are skipped, so this keeps the test from passing with hardly any row
    // compared.
    EXPECT_GT(checked, 20);
}
