// The write's safeguards in the desktop program: their settings, restoring a
// backup, and the offer to restore after a failed verify.
#include "shellfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "backupstore.h"
#include "imagevalues.h"
#include "link/simfixture.h"
#include "linkmessages.h"
#include "mainframe.h"
#include "progressdlg.h"
#include "safewrite.h"
#include "settings.h"
#include "setupdlg.h"
#include "tolvarindoc.h"

namespace {

constexpr int StampOffset = 544;  // date and time, 15 bytes
constexpr int StampSize = 15;

std::vector<std::uint8_t> WithoutStamps(std::vector<std::uint8_t> data)
{
    std::fill(data.begin() + StampOffset, data.begin() + StampOffset + StampSize, 0);
    return data;
}

class SafeguardTest : public FrameTest {
protected:
    void SetUp() override
    {
        // Gone before the window reads the settings.
        QFile::remove(SystemSettingsPath());
        FrameTest::SetUp();
        SetBackupDialogHandler([this](const QString& folder) {
            askedFolder = folder;
            return backupAnswer;
        });
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        SetBackupDialogHandler({});
        QFile::remove(SystemSettingsPath());
    }
    static QString SystemSettingsPath()
    {
        return qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/Arvenic/TOLVARIN.conf");
    }
    // The user's own file: the store's keys include the system-wide ones.
    static QStringList UserKeys()
    {
        return QSettings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Arvenic/TOLVARIN.conf"),
                         QSettings::IniFormat)
            .allKeys();
    }

    QString askedFolder;
    QString backupAnswer;
};

}  // namespace

TEST_F(SafeguardTest, SettingsGroupIsOffByDefaultAndStoresOnlyWhatChanged)
{
    {
        CSetupDlg dialog;
        EXPECT_EQ(dialog.BackupCheck()->text(), QStringLiteral("Vor dem Schreiben sichern"));
        EXPECT_EQ(dialog.VerifyCheck()->text(), QStringLiteral("Nach dem Schreiben prüfen"));
        EXPECT_FALSE(dialog.BackupCheck()->isChecked());
        EXPECT_FALSE(dialog.VerifyCheck()->isChecked());
        EXPECT_EQ(dialog.BackupFolderEdit()->text(), QDir::toNativeSeparators(DefaultBackupFolder()));
        dialog.accept();
    }
    EXPECT_FALSE(UserKeys().contains(QString::fromLatin1(BACKUPBEFOREWRITE)));
    EXPECT_FALSE(UserKeys().contains(QString::fromLatin1(BACKUPFOLDER)));

    // An installation switches both on for everyone; a user's OK elsewhere keeps that.
    {
        QSettings system(SystemSettingsPath(), QSettings::IniFormat);
        system.setValue(QString::fromLatin1(BACKUPBEFOREWRITE), 1);
        system.setValue(QString::fromLatin1(VERIFYAFTERWRITE), 1);
    }
    {
        CSetupDlg dialog;
        EXPECT_TRUE(dialog.BackupCheck()->isChecked());
        EXPECT_TRUE(dialog.VerifyCheck()->isChecked());
        dialog.LeftEdit()->setText(QStringLiteral("25"));
        dialog.accept();
    }
    EXPECT_FALSE(UserKeys().contains(QString::fromLatin1(VERIFYAFTERWRITE)));
    {
        CSetupDlg dialog;
        dialog.VerifyCheck()->setChecked(false);
        dialog.BackupFolderEdit()->setText(dir.path());
        dialog.accept();
    }
    const SAFEWRITEOPTIONS safe = SafeWriteFromSettings();
    EXPECT_TRUE(safe.backup);
    EXPECT_FALSE(safe.verify);
    EXPECT_EQ(safe.backupFolder, dir.path());
}

TEST_F(SafeguardTest, RestoreAsksWithStationAndDateThenWritesTheBackup)
{
    CSimulatedUnit sim(Configuration("Falsch"));
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    WriteTextSetting(BACKUPFOLDER, dir.path());
    const auto saved = Configuration("Haus 7");
    backupAnswer = WriteFile(QStringLiteral("2026-12-15_14-03-22_Haus 7.tvc"),
                             QByteArray(reinterpret_cast<const char*>(saved.data()), qsizetype(saved.size())));
    const auto document = doc.data;
    log.answers = {QMessageBox::Yes};

    frame->ActionById(ID_RESTORE_BACKUP)->trigger();
    EXPECT_EQ(askedFolder, dir.path());
    ASSERT_EQ(log.shown.size(), 2u);
    EXPECT_EQ(log.shown[0].kind, MessageKind::Question);
    EXPECT_TRUE(log.shown[0].text.contains(QStringLiteral("Station: Haus 7\nGesichert am: 15.12.2026 14:03:22")))
        << log.shown[0].text.toStdString();
    EXPECT_EQ(log.shown[1].text, Msg(MSG_WRITE_OK));
    EXPECT_EQ(WithoutStamps(sim.unit.Image()), WithoutStamps(saved));
    EXPECT_EQ(doc.data, document);  // the open configuration is not the backup
}

TEST_F(SafeguardTest, FailedVerifyOffersTheBackupJustTaken)
{
    SIMFAULTS faults;
    faults.storeWrongAt = 131;
    const auto before = Configuration("Haus 7");
    CSimulatedUnit sim(before, faults);
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    WriteSetting(BACKUPBEFOREWRITE, 1);
    WriteSetting(VERIFYAFTERWRITE, 1);
    WriteTextSetting(BACKUPFOLDER, dir.path());
    log.answers = {QMessageBox::No};

    frame->OnWriteConfig();
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].kind, MessageKind::Question);
    EXPECT_EQ(log.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    const QStringList backups = ListBackups(dir.path());
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(log.shown[0].text.startsWith(Msg(MSG_VERIFY_DIFFERENT) + QStringLiteral("\nStationsname: ")));
    EXPECT_TRUE(log.shown[0].text.contains(QDir::toNativeSeparators(backups.first())));
    EXPECT_TRUE(log.shown[0].text.endsWith(QStringLiteral("Soll diese Sicherung jetzt in das Gerät zurückgeschrieben werden?")));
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
        samples.push_back({status, dialog->CancelButton()->isEnabled()});
        if (status == Msg(STATUS_ACTIVATING) && !pressed) {
            pressed = true;
            dialog->CancelButton()->click();
            dialog->reject();  // Esc
        }
    });
    timer.start();
    frame->OnWriteConfig();
    timer.stop();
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
    EXPECT_TRUE(enabledWhileWriting);
}

// While the port opens and the unit does not greet, the window already says
// what happens; it never shows a placeholder.
TEST_F(SafeguardTest, TheTransferWindowSaysItStartsFromItsFirstMoment)
{
    SIMFAULTS faults;
    faults.noGreeting = true;
    CSimulatedUnit sim(Configuration("Alt"), faults);
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    QStringList statuses;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = frame->findChild<CProgressDlg*>();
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
        if (dialog && dialog->isVisible() && dialog->StatusLine()->text() == Msg(STATUS_WRITING))
            dialog->CancelButton()->click();
    });
    timer.start();
    frame->OnWriteConfig();
    timer.stop();
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, Msg(MSG_CANCELLED));
    EXPECT_EQ(sim.unit.counters.writesClosed.load(), 0);
    EXPECT_EQ(sim.unit.Image(), before);
}
