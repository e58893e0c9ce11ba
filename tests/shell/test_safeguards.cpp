// The write's safeguards in the desktop program: their settings, restoring a
// backup, and the offer to restore after a failed verify.
#include "shellfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QStatusBar>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include "backupstore.h"
#include "comparedlg.h"
#include "imagevalues.h"
#include "journaldlg.h"
#include "link/simfixture.h"
#include "linkmessages.h"
#include "mainframe.h"
#include "progressdlg.h"
#include "safewrite.h"
#include "settings.h"
#include "setupdlg.h"
#include "tolvarindoc.h"

namespace {

// The two constants cover bytes 544 to 558; byte 559 (544 + 15) is the first one left alone.
constexpr int StampOffset = 544;  // date and time, 15 bytes
constexpr int StampSize = 15;

// Takes its image by value, so the caller's copy keeps its stamps. Both sides of a comparison must
// go through it, and the image must hold at least 559 bytes, as the length is not checked.
std::vector<std::uint8_t> WithoutStamps(std::vector<std::uint8_t> data)
{
    std::fill(data.begin() + StampOffset, data.begin() + StampOffset + StampSize, 0);
    return data;
}

// Replaces the folder dialog of the restore command with a handler: a test fills backupAnswer
// before it triggers the command and reads afterwards in askedFolder which folder was offered.
class SafeguardTest : public FrameTest {
protected:
    void SetUp() override
    {
        // Gone before the window reads the settings.
        QFile::remove(SystemSettingsPath());
        FrameTest::SetUp();
        // The handler keeps the address of this fixture, so TearDown has to take it out again
        // before the object goes.
        SetBackupDialogHandler([this](const QString& folder) {
            askedFolder = folder;
            return backupAnswer;
        });
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        SetBackupDialogHandler({});
        // Removed at the end as well, so that a system-wide switch set by one test does not reach
        // the next.
        QFile::remove(SystemSettingsPath());
    }
    static QString SystemSettingsPath()
    {
        // Uses XDG_CONFIG_DIRS as a single folder. A list joined by colons, which the variable may
        // hold elsewhere, would not give a usable path.
        return qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/Arvenic/TOLVARIN.conf");
    }
    // The user's own file: the store's keys include the system-wide ones.
    static QStringList UserKeys()
    {
        // Opened by file name, QSettings has no fallback to other files, so a key listed here was
        // really written for the user.
        return QSettings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Arvenic/TOLVARIN.conf"),
                         QSettings::IniFormat)
            .allKeys();
    }

    QString askedFolder;
    QString backupAnswer;
};

// Answers the look before a write whenever it is shown, and keeps what it said.
struct LookAnswer {
    // The write blocks in the dialog's own event loop, so the answer has to come from a timer that
    // fires inside that loop. Create the object before the write starts and keep it alive until
    // the write returns; its end stops the polling.
    explicit LookAnswer(bool write)
    {
        timer.setInterval(1);
        // write is captured by value because the constructor's parameter is gone when the first
        // tick comes.
        QObject::connect(&timer, &QTimer::timeout, [this, write] {
            auto* look = qobject_cast<CCompareDlg*>(QApplication::activeModalWidget());
            // Skips the tick while no compare window is in front or its headline is not shown yet;
            // the next one tries again a millisecond later.
            if (!look || !look->Headline()->isVisible())
                return;
            // One entry is added per answered window, so the size of the list also tells how often
            // the look came.
            headlines.append(look->Headline()->text());
            for (int row = 0; row < look->Table()->rowCount(); ++row)
                rows.append(look->Table()->item(row, 1)->text());
            write ? look->accept() : look->reject();
        });
        timer.start();
    }
    QTimer timer;
    QStringList headlines;
    QStringList rows;  // the descriptions listed
};

}  // namespace

TEST_F(SafeguardTest, SettingsGroupIsOffByDefaultAndStoresOnlyWhatChanged)
{
    {
        CSetupDlg dialog;
        EXPECT_EQ(dialog.BackupCheck()->text(), QStringLiteral("Vor dem Schreiben s&ichern"));
        EXPECT_EQ(dialog.VerifyCheck()->text(), QStringLiteral("Nach dem Schreiben &prüfen"));
        EXPECT_FALSE(dialog.BackupCheck()->isChecked());
        EXPECT_FALSE(dialog.VerifyCheck()->isChecked());
        EXPECT_EQ(dialog.BackupFolderEdit()->text(), QDir::toNativeSeparators(DefaultBackupFolder()));
        // OK with nothing changed must not write the defaults into the user's file. Stored there,
        // they would hide a system-wide setting made later, which the next part of the test
        // depends on.
        dialog.accept();
    }
    EXPECT_FALSE(UserKeys().contains(QString::fromLatin1(BACKUPBEFOREWRITE)));
    EXPECT_FALSE(UserKeys().contains(QString::fromLatin1(BACKUPFOLDER)));

    // An installation switches both on for everyone; a user's OK elsewhere keeps that.
    {
        // The block matters: QSettings writes its pending changes to the file when it is
        // destroyed, so they are there before the next dialog reads them.
        QSettings system(SystemSettingsPath(), QSettings::IniFormat);
        system.setValue(QString::fromLatin1(BACKUPBEFOREWRITE), 1);
        system.setValue(QString::fromLatin1(VERIFYAFTERWRITE), 1);
    }
    {
        CSetupDlg dialog;
        EXPECT_TRUE(dialog.BackupCheck()->isChecked());
        EXPECT_TRUE(dialog.VerifyCheck()->isChecked());
        // Changes an unrelated field. The dialog shows verify as on, but that 1 comes from the
        // system-wide file and was not touched, so no user key may appear for it.
        dialog.LeftEdit()->setText(QStringLiteral("25"));
        dialog.accept();
    }
    EXPECT_FALSE(UserKeys().contains(QString::fromLatin1(VERIFYAFTERWRITE)));
    {
        CSetupDlg dialog;
        // Now the user differs from the system-wide 1, so this choice has to be stored and win
        // over it.
        dialog.VerifyCheck()->setChecked(false);
        dialog.BackupFolderEdit()->setText(dir.path());
        dialog.accept();
    }
    // The result mixes both levels: backup is still on from the system-wide file, while verify and
    // the folder follow what the user just entered.
    const SAFEWRITEOPTIONS safe = SafeWriteFromSettings();
    EXPECT_TRUE(safe.backup);
    EXPECT_FALSE(safe.verify);
    EXPECT_EQ(safe.backupFolder, dir.path());
}

TEST_F(SafeguardTest, RestoreAsksWithStationAndDateThenWritesTheBackup)
{
    // The unit starts with another station than the backup, so the image check at the end can pass
    // only if the restore really wrote to it.
    CSimulatedUnit sim(Configuration("Falsch"));
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    WriteTextSetting(BACKUPFOLDER, dir.path());
    const auto saved = Configuration("Haus 7");
    // The question is expected to show the moment given in this file name, 2026-12-15_14-03-22, as
    // 15.12.2026 14:03:22. The size is passed along because an image may contain zero bytes, where
    // a plain C string would end.
    backupAnswer = WriteFile(QStringLiteral("2026-12-15_14-03-22_Haus 7.tvc"),
                             QByteArray(reinterpret_cast<const char*>(saved.data()), qsizetype(saved.size())));
    const auto document = doc.data;
    // Answers the restore question; the second box merely reports the success.
    log.answers = {QMessageBox::Yes};

    frame->Action("restoreBackup")->trigger();
    EXPECT_EQ(askedFolder, dir.path());
    ASSERT_EQ(log.shown.size(), 2u);
    EXPECT_EQ(log.shown[0].kind, MessageKind::Question);
    EXPECT_TRUE(log.shown[0].text.contains(QStringLiteral("Station: Haus 7\nGesichert am: 15.12.2026 14:03:22")))
        << log.shown[0].text.toStdString();
    EXPECT_EQ(log.shown[1].text, Msg(MSG_WRITE_OK));
    // The date and time are left out, so the unit may differ from the backup in those 15 bytes and
    // nowhere else.
    EXPECT_EQ(WithoutStamps(sim.unit.Image()), WithoutStamps(saved));
    EXPECT_EQ(doc.data, document);  // the open configuration is not the backup
}

TEST_F(SafeguardTest, FailedVerifyOffersTheBackupJustTaken)
{
    SIMFAULTS faults;
    // Makes the unit store something other than what was sent, so the read after the write finds a
    // difference. The message checked below names it as Stationsname.
    faults.storeWrongAt = 131;
    const auto before = Configuration("Haus 7");
    CSimulatedUnit sim(before, faults);
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    WriteSetting(BACKUPBEFOREWRITE, 1);
    WriteSetting(VERIFYAFTERWRITE, 1);
    WriteTextSetting(BACKUPFOLDER, dir.path());
    log.answers = {QMessageBox::No};

    // With the backup on, the unit is read first and the look comes up. Without this answer the
    // write would wait in that window.
    const LookAnswer look(true);
    frame->OnWriteConfig();
    EXPECT_EQ(look.headlines.size(), 1);
    // A single box: the failed verify and the offer are one question, and no success message comes
    // before it.
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].kind, MessageKind::Question);
    EXPECT_EQ(log.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    const QStringList backups = ListBackups(dir.path());
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(log.shown[0].text.startsWith(Msg(MSG_VERIFY_DIFFERENT) + QStringLiteral("\nStationsname: ")));
    EXPECT_TRUE(log.shown[0].text.contains(QDir::toNativeSeparators(backups.first())));
    EXPECT_TRUE(log.shown[0].text.endsWith(QStringLiteral("Soll diese Sicherung jetzt in das Gerät zurückgeschrieben werden?")));
    // Compared with the stamps included, because the backup is read before the write changes
    // anything in the unit.
    EXPECT_EQ(ReadFile(backups.first()), QByteArray(reinterpret_cast<const char*>(before.data()), qsizetype(before.size())));
}

// Once "close" has gone out the unit takes the data: the progress window's
// "Abbrechen" goes grey, and neither it nor Esc stops the write any more.
TEST_F(SafeguardTest, CancelButtonGoesGreyOnceTheUnitHasTheData)
{
    SIMFAULTS faults;
    faults.holdOkMs = 300;  // time to press it during the activation
    CSimulatedUnit sim(Configuration("Alt"), faults);
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    struct Sample {
        QString status;
        bool enabled;
    };
    std::vector<Sample> samples;
    bool pressed = false;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = frame->findChild<CProgressDlg*>();
        if (!dialog || !dialog->isVisible())
            return;
        const QString status = dialog->StatusLine()->text();
        // Status and button state are taken in the same tick and before the click below, so each
        // pair belongs together.
        samples.push_back({status, dialog->CancelButton()->isEnabled()});
        if (status == Msg(STATUS_ACTIVATING) && !pressed) {
            // Set before the click, so that later ticks during the activation do not press again.
            pressed = true;
            dialog->CancelButton()->click();
            dialog->reject();  // Esc
        }
    });
    timer.start();
    frame->OnWriteConfig();
    timer.stop();
    // Without this a run too quick for the timer would pass although nobody had pressed anything.
    ASSERT_TRUE(pressed);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, Msg(MSG_WRITE_OK));
    EXPECT_EQ(sim.unit.counters.activations.load(), 1);
    bool enabledWhileWriting = false;
    for (const Sample& sample : samples) {
        enabledWhileWriting = enabledWhileWriting || (sample.status == Msg(STATUS_WRITING) && sample.enabled);
        if (sample.status == Msg(STATUS_ACTIVATING)) {
            EXPECT_FALSE(sample.enabled);
        }
    }
    // The counterpart to the loop: a button that was grey all the time would pass the check on the
    // activation alone.
    EXPECT_TRUE(enabledWhileWriting);
}

// While the port opens and the unit does not greet, the window already says
// what happens; it never shows a placeholder.
TEST_F(SafeguardTest, TheTransferWindowSaysItStartsFromItsFirstMoment)
{
    SIMFAULTS faults;
    // The silent unit keeps the transfer in its opening phase, which gives the timer time to see
    // the first text.
    faults.noGreeting = true;
    CSimulatedUnit sim(Configuration("Alt"), faults);
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    QStringList statuses;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = frame->findChild<CProgressDlg*>();
        // Each text is kept once, in the order seen, so the first entry is what the window said
        // when it was first found visible.
        if (dialog && dialog->isVisible() && !statuses.contains(dialog->StatusLine()->text()))
            statuses.append(dialog->StatusLine()->text());
    });
    timer.start();
    frame->OnReadConfig();
    timer.stop();
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.first(), Msg(STATUS_STARTING)) << statuses.join(QLatin1Char('|')).toStdString();
}

// Before "close" the button cancels, as Esc does.
TEST_F(SafeguardTest, CancelButtonStopsTheWriteBeforeTheUnitHasTheData)
{
    const auto before = Configuration("Alt");
    CSimulatedUnit sim(before);
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = frame->findChild<CProgressDlg*>();
        // Waits for the writing status, so the cancel falls after the transfer has begun but
        // before the data is handed over with "close".
        if (dialog && dialog->isVisible() && dialog->StatusLine()->text() == Msg(STATUS_WRITING))
            dialog->CancelButton()->click();
    });
    timer.start();
    frame->OnWriteConfig();
    timer.stop();
    // The user's own cancel: no box to click away, the status bar says it.
    EXPECT_TRUE(log.shown.empty());
    EXPECT_EQ(frame->statusBar()->currentMessage(), Msg(MSG_CANCELLED));
    EXPECT_EQ(sim.unit.counters.writesClosed.load(), 0);
    // Compared with the stamps included: a cancelled write may not even change the date.
    EXPECT_EQ(sim.unit.Image(), before);
}

// "Datei › Verlauf…" lists the window's write with its station as plain
// text, narrows the list by a search, and compares the write's backup with
// the document in the compare window.
TEST_F(SafeguardTest, HistoryListsTheWritesAndComparesABackup)
{
    CSimulatedUnit sim(Configuration("Vorher"));
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    WriteSetting(BACKUPBEFOREWRITE, 1);
    WriteTextSetting(BACKUPFOLDER, dir.path());
    WriteTextSetting(JOURNALFOLDER, dir.filePath(QStringLiteral("verlauf")));
    // The markup in the name shows whether the list treats it as text; rendered as rich text, the
    // tags would vanish.
    doc.SetValueText(29, "<b>Haus</b>");
    // The value was set directly in the document, so the pages are filled again before the write.
    frame->View()->OnInitialUpdate();
    log.answers = {QMessageBox::Ok};
    {
        // The block ends the polling before the history opens. Left running, it could also answer
        // the compare window opened from there, which has the same class.
        const LookAnswer look(true);
        frame->OnWriteConfig();
    }
    ASSERT_EQ(ListBackups(dir.path()).size(), 1);

    bool checked = false;
    // Queued beforehand because the command below blocks in the dialog; the event loop of that
    // dialog then runs it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CJournalDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTableWidget* table = dialog->Table();
        ASSERT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("<b>Haus</b>"));
        EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("window"));
        EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("geschrieben"));
        dialog->SearchEdit()->setText(QStringLiteral("kein solcher Text"));
        EXPECT_TRUE(table->isRowHidden(0));
        EXPECT_FALSE(dialog->CompareButton()->isEnabled());
        // Capitals find "<b>Haus</b>", so the search ignores case.
        dialog->SearchEdit()->setText(QStringLiteral("HAUS"));
        EXPECT_FALSE(table->isRowHidden(0));
        table->selectRow(0);
        EXPECT_EQ(dialog->SelectedBackup(), ListBackups(dir.path()).first());
        dialog->CompareButton()->click();
        // A failed ASSERT leaves just this lambda, not the test, so the flag tells the test that
        // the checks ran to here.
        checked = true;
        // The comparison may already have closed the history; if not, it is closed here so that
        // the command returns.
        if (dialog->isVisible())
            dialog->reject();
    });
    frame->Action("fileJournal")->trigger();
    EXPECT_TRUE(checked);
    const QList<CCompareDlg*> compares = frame->findChildren<CCompareDlg*>();
    ASSERT_EQ(compares.size(), 1);
    EXPECT_GT(compares.first()->Table()->rowCount(), 0) << "the backup held another station";
    // Taken back so that later tests do not find this journal folder in the settings.
    RemoveSetting(JOURNALFOLDER);
}

// Where the unit is read anyway (a backup) or the setting asks for it, the
// write first shows what changes in the unit and sends only on "Schreiben";
// "Abbrechen" sends nothing and needs no message. Without either, no look.
TEST_F(SafeguardTest, ALookBeforeWritingShowsWhatChangesAndAsks)
{
    // The look is expected as soon as one of the two switches is on, and not when both are off.
    const struct {
        bool backup, preview, looks;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "backup " << c.backup << ", preview " << c.preview);
        for (const bool write : {false, true}) {
            const auto before = Configuration("Alt");
            // A new unit for each pass, so its counters start from zero and an earlier write does
            // not affect the comparison.
            CSimulatedUnit sim(before);
            frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
            WriteSetting(BACKUPBEFOREWRITE, c.backup ? 1 : 0);
            WriteSetting(PREVIEWBEFOREWRITE, c.preview ? 1 : 0);
            WriteTextSetting(BACKUPFOLDER, dir.path());
            log.shown.clear();
            const LookAnswer look(write);
            frame->OnWriteConfig();
            if (!c.looks) {
                EXPECT_TRUE(look.headlines.isEmpty());
                EXPECT_EQ(log.Texts(), QStringList({Msg(MSG_WRITE_OK)}));
                // The one session is the write itself; a look would have needed the unit to be
                // read as well.
                EXPECT_EQ(sim.unit.counters.sessions.load(), 1) << "no read for a look";
                continue;
            }
            // One value although the write also renews the date and time: the stamps are not
            // counted as a change.
            EXPECT_EQ(look.headlines, QStringList({QStringLiteral("1 Wert ändert sich im Gerät:")}));
            EXPECT_EQ(look.rows, QStringList({QStringLiteral("Stationsname")}));
            if (write) {
                // Compared without the stamps, so that a new date alone does not pass for a
                // written configuration.
                EXPECT_NE(WithoutStamps(sim.unit.Image()), WithoutStamps(before));
                ASSERT_EQ(log.shown.size(), 1U);
                EXPECT_TRUE(log.shown[0].text.startsWith(Msg(MSG_WRITE_OK)));
            } else {
                EXPECT_EQ(sim.unit.Image(), before);
                EXPECT_EQ(sim.unit.counters.writesClosed.load(), 0);
                EXPECT_TRUE(log.shown.empty()) << "the user's own answer needs no message";
            }
        }
    }
}
