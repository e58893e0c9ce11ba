// The series programming window: the table as a grid, a bad table refused
// before anything starts, a run against simulated units, and stopping it.
#include "shellfixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "link/simfixture.h"
#include "mainframe.h"
#include "missingdevice.h"
#include "seriesdlg.h"
#include "settings.h"
#include "tolvarindoc.h"

namespace {

// Bounds for a whole run on the simulated timing that hold on a loaded machine.
constexpr int RunBoundMs = 120000;

// Puts the raw image into a CConfigImage to use its own decoding, then cuts the blanks at the end,
// so "H1" followed by padding gives "H1". A value of nothing but blanks gives an empty string.
std::string ValueText(const std::vector<std::uint8_t>& data, std::int32_t id)
{
    CConfigImage image;
    image.data = data;
    std::string text;
    image.GetValueText(id, text);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Defaults apart from values 29 and 30, so two units built here differ in nothing but their
// station name and alarm text.
std::vector<std::uint8_t> UnitImage(const std::string& station, const std::string& alarmText)
{
    CConfigImage image;
    image.LoadDefaults();
    image.SetValueText(29, station);
    image.SetValueText(30, alarmText);
    return image.data;
}

// Each test gets a default configuration as the base of its series and a backup folder inside the
// test's own folder, so the backups of a run do not land in the user's default place.
class SeriesDlgTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        base.LoadDefaults();
        QDir(dir.path()).mkpath(QStringLiteral("backups"));
        WriteTextSetting(BACKUPFOLDER, FilePath(QStringLiteral("backups")));
    }
    // The port does not have to exist yet: several tests hand over a path where no unit answers,
    // or where one is linked in later. The timing is the one meant for simulated units.
    std::unique_ptr<CSeriesDlg> NewDialog(const QString& port)
    {
        TRANSFEROPTIONS transfer;
        transfer.port = port;
        transfer.timing = SimulatedUnitTiming();
        return std::make_unique<CSeriesDlg>(base, transfer);
    }
    // A cell without an item, for which the table returns null, reads as an empty string. A
    // comparison therefore does not tell a missing cell from an empty one.
    static QStringList Column(const CSeriesDlg& dialog, int column)
    {
        QStringList texts;
        for (int r = 0; r < dialog.Grid()->rowCount(); ++r)
            texts << (dialog.Grid()->item(r, column) ? dialog.Grid()->item(r, column)->text() : QString());
        return texts;
    }
    // Runs the event loop while it waits, so the window and its run go on. It returns as soon as
    // the condition holds and gives false after RunBoundMs, so a slow machine costs time, not the
    // result.
    static bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, RunBoundMs); }
    // The state cell is used without a null check, so ask for a row only once a table that has it
    // is loaded.
    static bool RowShows(const CSeriesDlg& dialog, int row, const QString& state)
    {
        return dialog.Grid()->item(row, CSeriesDlg::StateColumn)->text() == state;
    }

    CConfigImage base;
};

}  // namespace

TEST_F(SeriesDlgTest, MenuItemOpensOnTheDocument)
{
    CTolvarinDoc doc;
    CMainFrame frame(doc, CTestPage::Factory());
    doc.OnNewDocument();
    QAction* item = frame.Action("seriesProgramming");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Ser&ienprogrammierung…"));
    // The mnemonic is no other item's in the Datei menu.
    QMenu* file = frame.menuBar()->actions().first()->menu();
    // The first menu of the bar is taken as Datei; the check that it holds the item confirms that.
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->actions().contains(item));
    for (QAction* other : file->actions()) {
        // Hidden items are passed over, since their letter cannot clash with one on the screen.
        // Mnemonics ignore case, hence the insensitive search for "&i".
        if (other != item && other->isVisible()) {
            EXPECT_FALSE(other->text().contains(QStringLiteral("&i"), Qt::CaseInsensitive)) << other->text().toStdString();
        }
    }
}

TEST_F(SeriesDlgTest, ShowsTheTableWithAStateColumnAndTheLogBesideIt)
{
    // Covers a quoted field, an empty last field and CRLF line ends. The quotes must be gone in
    // the grid, where "EG" appears as EG.
    const QString table = WriteFile(QStringLiteral("haus.csv"), "Gerät;29;2\r\nErdgeschoss;\"EG\";ja\r\nDach;OG;\r\n");
    auto dialog = NewDialog(MissingDevice("tolvarin-series-show"));
    EXPECT_FALSE(dialog->StartButton()->isEnabled());
    ASSERT_TRUE(dialog->LoadTable(table));
    EXPECT_EQ(dialog->Grid()->rowCount(), 2);
    EXPECT_EQ(Column(*dialog, CSeriesDlg::LabelColumn), (QStringList{QStringLiteral("Erdgeschoss"), QStringLiteral("Dach")}));
    // Columns 2 and 3 of the grid hold the second and third field of the file, here those headed
    // 29 and 2.
    EXPECT_EQ(Column(*dialog, 2), (QStringList{QStringLiteral("EG"), QStringLiteral("OG")}));
    EXPECT_EQ(Column(*dialog, 3), (QStringList{QStringLiteral("ja"), QString()}));
    EXPECT_EQ(dialog->Grid()->horizontalHeaderItem(2)->text(), QStringLiteral("29"));
    EXPECT_EQ(Column(*dialog, CSeriesDlg::StateColumn), (QStringList{QString(), QString()}));
    // isHidden rather than isVisible, because the dialog is not shown here and its children would
    // count as not visible in any case.
    EXPECT_TRUE(dialog->TableMessage()->isHidden());
    // The log's name comes from the table's: haus.csv gives haus.log.csv in the same folder.
    EXPECT_EQ(QDir::fromNativeSeparators(dialog->LogEdit()->text()), FilePath(QStringLiteral("haus.log.csv")));
    // A loaded table is enough to enable the start; the missing device matters only once a run
    // waits for it.
    EXPECT_TRUE(dialog->StartButton()->isEnabled());
    EXPECT_TRUE(dialog->ResumeButton()->isEnabled());
    EXPECT_FALSE(dialog->CancelButton()->isEnabled());
}

TEST_F(SeriesDlgTest, ABadTableShowsWhereAndWhyAndNothingCanStart)
{
    struct BadCase {
        const char* name;
        QString path;
        QString message;  // exact, or the end of it for a file the system names
        bool exact;
    };
    const QString good = WriteFile(QStringLiteral("gut.csv"), "29\nA\n");
    const std::vector<BadCase> cases = {
        {"bad value", WriteFile(QStringLiteral("wert.csv"), "Gerät;29\nA;Haus am Markt 17\n"),
         QStringLiteral("Zeile 2, Spalte „29“: Text zu lang (höchstens 11 Zeichen)"), true},
        {"huge file", WriteFile(QStringLiteral("gross.csv"), "29\n" + QByteArray(int(SERIES_MAX_BYTES), 'X')),
         QStringLiteral("Die Tabelle ist zu groß: höchstens 1 MB und 10.000 Zeilen."), true},
        {"missing file", FilePath(QStringLiteral("fehlt.csv")), QStringLiteral(" wurde nicht gefunden."), false},
    };
    auto dialog = NewDialog(MissingDevice("tolvarin-series-bad"));
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading a good table first proves that the empty grid and grey buttons below come from
        // the bad one and not from a window that was still empty.
        ASSERT_TRUE(dialog->LoadTable(good));  // what a bad table replaces
        EXPECT_FALSE(dialog->LoadTable(c.path));
        EXPECT_FALSE(dialog->TableMessage()->isHidden());
        if (c.exact) {
            EXPECT_EQ(dialog->TableMessage()->text(), c.message);
        } else {
            // Only the end is compared, since the message begins with the path of the file.
            EXPECT_TRUE(dialog->TableMessage()->text().endsWith(c.message)) << dialog->TableMessage()->text().toStdString();
        }
        EXPECT_EQ(dialog->Grid()->rowCount(), 0);
        EXPECT_FALSE(dialog->StartButton()->isEnabled());
        EXPECT_FALSE(dialog->ResumeButton()->isEnabled());
        // Called directly, the start must refuse too and not rely on the grey button.
        EXPECT_FALSE(dialog->StartRun(false));
    }
    // The reason stands beside the table, so no message box comes on top.
    EXPECT_TRUE(log.shown.empty());
}

// Two units, one after the other at one path, as a person plugs them: told
// apart by the unplugging, or by "Nächstes Gerät"; each keeps its own alarm text.
TEST_F(SeriesDlgTest, RunsTwoUnitsToOkAndLogsThem)
{
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "Nächstes Gerät" : "unplugged");
        // Both passes share one fixture, so the boxes of the first must not count in the second.
        log.shown.clear();
        CSimulatedUnit first(UnitImage("Alt 1", "Eins"));
        CSimulatedUnit second(UnitImage("Alt 2", "Zwei"));
        ASSERT_FALSE(first.Path().isEmpty());
        ASSERT_FALSE(second.Path().isEmpty());
        // The port is a link that points to one unit and then to the other, which is how plugging
        // is played here. The flag becomes 0 or 1 in the name and keeps the two passes apart.
        const QString port = FilePath(QStringLiteral("tolvarin-series-%1-%2").arg(QCoreApplication::applicationPid()).arg(confirm));
        ASSERT_TRUE(QFile::link(first.Path(), port));
        const QString name = QStringLiteral("serie-%1").arg(confirm);
        const QString table = WriteFile(name + QStringLiteral(".csv"), "Gerät;29\nHaus 1;H1\nHaus 2;H2\n");
        auto dialog = NewDialog(port);
        ASSERT_TRUE(dialog->LoadTable(table));
        // Value 30 is to stay as each unit has it. Without this the alarm texts "Eins" and "Zwei"
        // checked below would not be expected to survive the write.
        dialog->KeepEdit()->setText(QStringLiteral("30"));
        dialog->ConfirmNextRadio()->setChecked(confirm);
        dialog->show();

        ASSERT_TRUE(dialog->StartRun(false));
        EXPECT_FALSE(dialog->StartButton()->isEnabled());
        EXPECT_TRUE(dialog->CancelButton()->isEnabled());
        EXPECT_FALSE(dialog->NextButton()->isEnabled());
        ASSERT_TRUE(WaitFor([&] { return RowShows(*dialog, 0, QStringLiteral("ok")); }))
            << dialog->StepLine()->text().toStdString();
        if (confirm) {
            // Row 1 can read ok before the window is ready for the next unit, and a click on a
            // disabled button would be lost.
            ASSERT_TRUE(WaitFor([&] { return dialog->NextButton()->isEnabled(); }));
            // The units are exchanged before the click, so that the window finds the second one
            // when it looks.
            QFile::remove(port);
            ASSERT_TRUE(QFile::link(second.Path(), port));
            dialog->NextButton()->click();
        } else {
            // Unplugged; the next one only once the window waits for it.
            QFile::remove(port);
            // Linked in too early, the second unit could take the place of the first without the
            // window noticing the unplugging that tells them apart.
            ASSERT_TRUE(WaitFor([&] { return RowShows(*dialog, 1, QStringLiteral("wartet")); }));
            ASSERT_TRUE(QFile::link(second.Path(), port));
        }
        ASSERT_TRUE(WaitFor([&] { return !dialog->IsRunning(); }));

        EXPECT_EQ(Column(*dialog, CSeriesDlg::StateColumn), (QStringList{QStringLiteral("ok"), QStringLiteral("ok")}));
        // Read from the units themselves, so an "ok" in the grid is backed by what was really
        // stored.
        EXPECT_EQ(ValueText(first.unit.Image(), 29), "H1");
        EXPECT_EQ(ValueText(second.unit.Image(), 29), "H2");
        EXPECT_EQ(ValueText(first.unit.Image(), 30), "Eins");
        EXPECT_EQ(ValueText(second.unit.Image(), 30), "Zwei");
        ASSERT_EQ(log.shown.size(), 1u);
        EXPECT_EQ(log.shown[0].kind, MessageKind::Information);
        EXPECT_EQ(log.shown[0].text, QStringLiteral("Serie beendet: 2 von 2 Zeilen ok, 0 mit Fehler."));
        EXPECT_EQ(dialog->StepLine()->text(), log.shown[0].text);
        const QList<QByteArray> lines = ReadFile(FilePath(name + QStringLiteral(".log.csv"))).split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[1].startsWith("1;Haus 1;")) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains(";ok;"));
        EXPECT_TRUE(lines[2].startsWith("2;Haus 2;")) << lines[2].toStdString();
        EXPECT_TRUE(lines[2].contains(";ok;"));
        // After the end the buttons are back as before the start, ready for another run.
        EXPECT_TRUE(dialog->StartButton()->isEnabled());
        EXPECT_FALSE(dialog->NextButton()->isEnabled());
        QFile::remove(port);
    }
}

// "Nächstes Gerät" pressed with the unit just written still attached: the
// window says so and the row waits again, instead of staying at "liest".
TEST_F(SeriesDlgTest, NextWithTheUnitJustWrittenSaysSo)
{
    CSimulatedUnit unit(UnitImage("Alt 1", "Eins"));
    ASSERT_FALSE(unit.Path().isEmpty());
    const QString table = WriteFile(QStringLiteral("serie-gleich.csv"), "Gerät;29\nHaus 1;H1\nHaus 2;H2\n");
    // The unit's own path is used without a link, so it stays attached through the whole test.
    auto dialog = NewDialog(unit.Path());
    ASSERT_TRUE(dialog->LoadTable(table));
    dialog->ConfirmNextRadio()->setChecked(true);
    dialog->show();
    ASSERT_TRUE(dialog->StartRun(false));
    // Both conditions are needed: the row may show ok a moment before the button can be pressed.
    ASSERT_TRUE(WaitFor([&] { return RowShows(*dialog, 0, QStringLiteral("ok")) && dialog->NextButton()->isEnabled(); }));
    dialog->NextButton()->click();
    const QString said = QStringLiteral("Dieses Gerät wurde bereits mit Zeile 1 beschrieben. Bitte das nächste Gerät anschließen.");
    // The button coming back is the sign that the window has looked at the unit and turned it
    // down; the text is read after that.
    ASSERT_TRUE(WaitFor([&] { return dialog->NextButton()->isEnabled(); })) << dialog->StepLine()->text().toStdString();
    EXPECT_EQ(dialog->StepLine()->text(), said);
    // Index 1 is the second row: it was not used up by the wrong unit and can still take the next
    // one.
    EXPECT_TRUE(RowShows(*dialog, 1, QStringLiteral("wartet")));
    // No second unit will come, so the run has to be ended by hand.
    dialog->CancelButton()->click();
    ASSERT_TRUE(WaitFor([&] { return !dialog->IsRunning(); }));
}

// Abbrechen while the window waits for a unit ends the run at once; closing
// the window asks, then goes once the run has ended.
TEST_F(SeriesDlgTest, AbbrechenAndClosingEndTheRun)
{
    const QString table = WriteFile(QStringLiteral("halt.csv"), "29\nA\nB\n");
    // With no device at the path, the first row stays at "wartet", which gives a steady point for
    // cancelling.
    auto dialog = NewDialog(MissingDevice("tolvarin-series-cancel"));
    ASSERT_TRUE(dialog->LoadTable(table));
    dialog->show();

    ASSERT_TRUE(dialog->StartRun(false));
    ASSERT_TRUE(WaitFor([&] { return RowShows(*dialog, 0, QStringLiteral("wartet")); }));
    dialog->CancelButton()->click();
    ASSERT_TRUE(WaitFor([&] { return !dialog->IsRunning(); }));
    // The waiting row loses its state again, since nothing was done for it.
    EXPECT_EQ(Column(*dialog, CSeriesDlg::StateColumn), (QStringList{QString(), QString()}));
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(log.shown[0].text, QStringLiteral("Serie abgebrochen: 0 von 2 Zeilen ok, 0 mit Fehler."));
    EXPECT_TRUE(dialog->isVisible());

    log.shown.clear();
    // Used in this order: the first attempt to close is declined, the second confirmed.
    log.answers = {QMessageBox::No, QMessageBox::Yes};
    ASSERT_TRUE(dialog->StartRun(false));
    ASSERT_TRUE(WaitFor([&] { return RowShows(*dialog, 0, QStringLiteral("wartet")); }));
    dialog->reject();  // Esc or Schließen, answered No: the run goes on
    // Gives the event loop time to act, so a run that wrongly stopped after the No would show in
    // the next checks.
    QTest::qWait(50);
    EXPECT_TRUE(dialog->IsRunning());
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();  // answered Yes
    // Still open right after the Yes: the window first lets the run finish and then closes by
    // itself, which the wait below covers.
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(WaitFor([&] { return !dialog->isVisible(); }));
    EXPECT_FALSE(dialog->IsRunning());
    ASSERT_EQ(log.shown.size(), 2u);  // the two questions, no end message
    EXPECT_EQ(log.shown[0].kind, MessageKind::Question);
}

// A log whose last line was cut short is told beside the table, where it
// stays while the run goes on; that line's row is not taken as done.
TEST_F(SeriesDlgTest, ALogLineCutShortIsToldBesideTheTable)
{
    const QString table = WriteFile(QStringLiteral("kurz.csv"), "29\nA\nB\n");
    // The row for A is complete and says ok; all it lacks is the line end. Just that must keep it
    // from counting as done. The literals are joined before the plus adds 64 characters as the
    // checksum.
    WriteFile(QStringLiteral("kurz.log.csv"), "\xef\xbb\xbfZeile;Gerät;Beginn;Ende;Ergebnis;Meldung;Sicherung;SHA-256\r\n"
                                              "1;A;2026-12-16 00:10:32;2026-12-16 00:11:07;ok;Gut.;/b/1.tvc;"
                                              + QByteArray(64, 'a'));
    auto dialog = NewDialog(MissingDevice("tolvarin-series-cut"));
    ASSERT_TRUE(dialog->LoadTable(table));
    dialog->show();
    // true resumes from the existing log. Had the cut line been accepted, row A would be skipped
    // and the wait below would not see it at "wartet".
    ASSERT_TRUE(dialog->StartRun(true));
    ASSERT_TRUE(WaitFor([&] { return RowShows(*dialog, 0, QStringLiteral("wartet")); }));
    EXPECT_FALSE(dialog->TableMessage()->isHidden());
    EXPECT_EQ(dialog->TableMessage()->text().toStdString(),
              QStringLiteral("Warnung: Die letzte Zeile des Protokolls %1 ist unvollständig (ohne Zeilenende) und wird nicht berücksichtigt.")
                  .arg(FilePath(QStringLiteral("kurz.log.csv")))
                  .toStdString());
    dialog->CancelButton()->click();
    ASSERT_TRUE(WaitFor([&] { return !dialog->IsRunning(); }));
    // The warning outlasts the run, so it can still be read after the cancel.
    EXPECT_FALSE(dialog->TableMessage()->isHidden());
}

// "Erfassen…" reads two units into a new table and shows it; "Nur prüfen"
// then finds both units equal to their rows. The units refuse any write and
// none was asked for.
TEST_F(SeriesDlgTest, CapturesUnitsAndChecksThemWithoutAWrite)
{
    // A write attempted by mistake would be refused and show up as an error, and the counters at
    // the end show that none was even opened.
    SIMFAULTS refuse;
    refuse.refuseWrite = true;
    CSimulatedUnit first(UnitImage("Tor 1", "Eins"), refuse);
    CSimulatedUnit second(UnitImage("Tor 2", "Zwei"), refuse);
    ASSERT_FALSE(first.Path().isEmpty());
    ASSERT_FALSE(second.Path().isEmpty());
    const QString port = FilePath(QStringLiteral("tolvarin-series-record-%1").arg(QCoreApplication::applicationPid()));
    const QString table = FilePath(QStringLiteral("erfasst.csv"));
    auto dialog = NewDialog(port);
    dialog->show();
    // One unit after the other, each once the window waits for the next one.
    const auto serve = [&] {
        for (CSimulatedUnit* unit : {&first, &second}) {
            ASSERT_TRUE(WaitFor([&] { return dialog->StepLine()->text().startsWith(QStringLiteral("Warten auf das nächste Gerät")); }))
                << dialog->StepLine()->text().toStdString();
            ASSERT_TRUE(QFile::link(unit->Path(), port));
            // After the last unit of a check the run may end without asking for it to be
            // unplugged, so a finished run is accepted as well.
            ASSERT_TRUE(WaitFor([&] { return dialog->StepLine()->text().contains(QStringLiteral("abziehen")) || !dialog->IsRunning(); }))
                << dialog->StepLine()->text().toStdString();
            // Taking the link away plays the unplugging the window has just asked for; without it
            // the next wait would not be met.
            QFile::remove(port);
        }
    };

    ASSERT_TRUE(dialog->StartCapture(table));
    EXPECT_FALSE(dialog->CaptureButton()->isEnabled());
    serve();
    ASSERT_TRUE(WaitFor([&] { return dialog->Grid()->rowCount() == 2; }));
    // A capture has no fixed number of units, so it goes on waiting after the second one and the
    // user ends it with Abbrechen.
    ASSERT_TRUE(WaitFor([&] { return dialog->StepLine()->text().startsWith(QStringLiteral("Warten auf das nächste Gerät (2 erfasst)")); }));
    dialog->CancelButton()->click();
    ASSERT_TRUE(WaitFor([&] { return !dialog->IsRunning(); }));
    ASSERT_EQ(log.shown.size(), 1u);
    // Here the cancel is the normal end, so the box is an information, unlike the warning after a
    // cancelled series.
    EXPECT_EQ(log.shown[0].kind, MessageKind::Information) << log.shown[0].text.toStdString();
    // The captured table is loaded: station name and alarm text per unit.
    EXPECT_EQ(Column(*dialog, CSeriesDlg::LabelColumn), (QStringList{QStringLiteral("Tor 1"), QStringLiteral("Tor 2")}));
    EXPECT_TRUE(dialog->StartButton()->isEnabled());

    log.shown.clear();
    dialog->CheckOnlyCheck()->setChecked(true);
    // A check keeps no log, so there is nothing to resume from and no log name to choose.
    EXPECT_FALSE(dialog->ResumeButton()->isEnabled());
    EXPECT_FALSE(dialog->LogEdit()->isEnabled());
    ASSERT_TRUE(dialog->StartRun(false));
    serve();
    ASSERT_TRUE(WaitFor([&] { return !dialog->IsRunning(); }));
    EXPECT_EQ(Column(*dialog, CSeriesDlg::StateColumn), (QStringList{QStringLiteral("stimmt überein"), QStringLiteral("stimmt überein")}));
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].kind, MessageKind::Information) << log.shown[0].text.toStdString();
    // The refusal alone would not prove this: the count shows that the check did not even try to
    // write.
    EXPECT_EQ(first.unit.counters.writesOpened, 0);
    EXPECT_EQ(second.unit.counters.writesOpened, 0);
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("erfasst.log.csv"))));
}
