// The port field of the settings dialog and its "Gerät suchen".
#include "shellfixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include "link/simfixture.h"
#include "portsearch.h"
#include "settings.h"
#include "setupdlg.h"

namespace {

// A simulated unit with this fault can be opened as a port but sends no greeting, which is how the
// search tells a unit from a port with nothing useful behind it.
SIMFAULTS Silent()
{
    SIMFAULTS faults;
    faults.noGreeting = true;
    return faults;
}

// Lets the window run until the search is over; false when it does not end.
bool WaitForSearch(const CSetupDlg& dialog, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    // The events have to be run here, since the search reports back to the dialog through them;
    // merely sleeping would never see it end. The short sleep keeps the loop from taking a whole
    // processor.
    while (dialog.Searching() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    // Delivers what was still queued when the search ended, so that the texts and the choice are
    // up to date for the checks.
    QCoreApplication::processEvents();
    return !dialog.Searching();
}

}  // namespace

TEST_F(ShellTest, PortListHoldsTheComEntriesThenTheSystemsPorts)
{
    CSetupDlg dialog;
    const std::vector<PORTINFO> system = SystemPorts();
    QComboBox* list = dialog.PortList();
    ASSERT_EQ(list->count(), 6 + int(system.size()));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(list->itemText(i), QStringLiteral("COM %1").arg(i + 1));
    for (std::size_t i = 0; i < system.size(); ++i) {
        // The entry shows a label, while the device path is kept as its data. System ports start
        // at index 6, behind the COM entries.
        EXPECT_EQ(list->itemText(6 + int(i)), PortInfoLabel(system[i]));
        EXPECT_EQ(list->itemData(6 + int(i)).toString(), system[i].device);
    }
    EXPECT_EQ(list->currentText(), QStringLiteral("COM 1"));

    // Opening the list reads the system's ports again and keeps the choice.
    list->setCurrentIndex(3);
    list->showPopup();
    list->hidePopup();
    // The ports are asked for again instead of using the count from above, since the popup has
    // read them anew as well.
    EXPECT_EQ(list->count(), 6 + int(SystemPorts().size()));
    EXPECT_EQ(list->currentText(), QStringLiteral("COM 4"));
    dialog.accept();
    // A value no choice can give, so a setting that was never written shows up. COM 4 is stored as
    // 3, counted from zero.
    std::int32_t port = -7;
    ReadSetting(COMPORT, port);
    EXPECT_EQ(port, 3);
    EXPECT_FALSE(ReadTextSetting(PORT));
}

TEST_F(ShellTest, TypedPortSurvivesOkAndReopeningAndTheTransferUsesIt)
{
    const std::vector<std::uint8_t> image = SampleImage();
    CSimulatedUnit unit(image);
    {
        CSetupDlg dialog;
        // The blanks around the path have to be dropped: the label here and the stored setting
        // below both hold the bare path.
        dialog.PortList()->setEditText(QStringLiteral("  %1 ").arg(unit.Path()));
        EXPECT_EQ(dialog.PortDevice()->text(), QStringLiteral("(%1)").arg(unit.Path()));
        dialog.accept();
        EXPECT_TRUE(log.shown.empty());
    }
    EXPECT_EQ(ReadTextSetting(PORT).value_or(QString()), unit.Path());
    {
        CSetupDlg dialog;
        EXPECT_EQ(dialog.PortList()->currentText(), unit.Path());
        EXPECT_EQ(dialog.PortChoice().device, unit.Path());
        dialog.PortList()->showPopup();  // the refresh keeps it too
        dialog.PortList()->hidePopup();
        EXPECT_EQ(dialog.PortList()->currentText(), unit.Path());
    }
    // The transfers open the port of the settings (a short image keeps this quick).
    CSerialLink link(PortFromSettings(), SimulatedUnitTiming());
    // As large as the unit's image, since its size is also the number of bytes asked for.
    std::vector<std::uint8_t> read(image.size());
    CRecordingObserver observer;
    EXPECT_TRUE(link.ReadConfig(read.data(), unsigned(read.size()), observer)) << observer.message.toStdString();
    EXPECT_EQ(read, image);

    // Choosing "COM 2" again hands the port back to COMPORT.
    {
        CSetupDlg dialog;
        dialog.PortList()->setCurrentIndex(1);
        dialog.accept();
    }
    // A stored PORT text would stand for a typed path, so choosing a COM entry has to remove it
    // and not just write the number.
    EXPECT_FALSE(ReadTextSetting(PORT));
    EXPECT_EQ(PortFromSettings().name, QStringLiteral("Com2"));
}

TEST_F(ShellTest, MissingOrStrangePortIsMarkedAndKept)
{
    // The note about the missing port belongs to what is displayed only. After OK the setting
    // still has to hold the bare path, without " – nicht vorhanden".
    const QString gone = QStringLiteral("/dev/serial/by-id/usb-tolvarin-gone");
    WriteTextSetting(PORT, gone);
    {
        CSetupDlg dialog;
        EXPECT_EQ(dialog.PortList()->currentText(), gone + QStringLiteral(" – nicht vorhanden"));
        EXPECT_EQ(dialog.PortDevice()->text(), QStringLiteral("(%1 – nicht vorhanden)").arg(gone));
        dialog.accept();
    }
    EXPECT_EQ(ReadTextSetting(PORT).value_or(QString()), gone) << "not silently replaced";

    CSetupDlg dialog;
    // This one exists but is an ordinary file, so it gets a different note from a missing port. It
    // is kept on OK just the same.
    WriteFile(QStringLiteral("plain"), "x");
    dialog.PortList()->setEditText(FilePath(QStringLiteral("plain")));
    EXPECT_TRUE(dialog.PortDevice()->text().endsWith(QStringLiteral(" – keine serielle Schnittstelle)")))
        << dialog.PortDevice()->text().toStdString();
    dialog.accept();
    EXPECT_EQ(ReadTextSetting(PORT).value_or(QString()), FilePath(QStringLiteral("plain")));
}

TEST_F(ShellTest, SearchFindsTheGreetingUnitWithoutBlockingAndSelectsIt)
{
    CSimulatedUnit silent({1}, Silent());
    CSimulatedUnit unit({1});
    // Puts the greeting unit behind COM 2, while the silent one is typed into the field. The
    // search has to get past the silent port, and then select the list entry and not the bare
    // path.
    WriteTextSetting("Com2", unit.Path());
    CSetupDlg dialog;
    dialog.SetSearchTiming(SimulatedUnitTiming());
    dialog.PortList()->setEditText(silent.Path());
    dialog.SearchButton()->click();
    // Read right after the click, before any events are run: the search must be under way already
    // and the button must have become the one that cancels it.
    EXPECT_TRUE(dialog.Searching()) << "the search runs beside the window";
    EXPECT_EQ(dialog.SearchButton()->text(), QStringLiteral("&Suche abbrechen"));
    ASSERT_TRUE(WaitForSearch(dialog));
    EXPECT_EQ(dialog.SearchStatus()->text(), QStringLiteral("Gerät gefunden an %1").arg(unit.Path()));
    EXPECT_EQ(dialog.PortList()->currentText(), QStringLiteral("COM 2"));
    EXPECT_EQ(dialog.SearchButton()->text(), QStringLiteral("Gerät &suchen"));
    EXPECT_TRUE(log.shown.empty());
    dialog.reject();
    // Closed without OK, so the port that was found must not have reached the settings.
    EXPECT_FALSE(ReadTextSetting(PORT));
}

TEST_F(ShellTest, SearchWithoutAnswerSaysWhatWasTriedAndCancelEndsAtOnce)
{
    CSimulatedUnit silent({1}, Silent());
    {
        CSetupDlg dialog;
        dialog.SetSearchTiming(SimulatedUnitTiming());
        dialog.PortList()->setEditText(silent.Path());
        dialog.SearchButton()->click();
        // Longer than the default wait, since no port answers and the search has to give up on
        // each one in turn.
        ASSERT_TRUE(WaitForSearch(dialog, 30000));
        ASSERT_EQ(log.shown.size(), 1u);
        EXPECT_TRUE(log.shown[0].text.startsWith(QStringLiteral("Kein Gerät gefunden. Versucht:\n")));
        EXPECT_TRUE(log.shown[0].text.contains(QStringLiteral("An der Schnittstelle %1 meldet sich kein Gerät.").arg(silent.Path())));
        EXPECT_EQ(dialog.PortList()->currentText(), silent.Path()) << "the choice stays";
        // A complete line, not the list's heading cut off before its list.
        const QString status = dialog.SearchStatus()->text();
        EXPECT_TRUE(status.startsWith(QStringLiteral("Kein Gerät gefunden an %1").arg(silent.Path()))) << status.toStdString();
        EXPECT_TRUE(status.endsWith(QLatin1Char('.'))) << status.toStdString();
    }
    // Cleared so that the check after the cancel sees only what the second search shows.
    log.shown.clear();
    CSetupDlg dialog;
    LINKTIMING longPause = SimulatedUnitTiming();
    // Much longer than the 1500 ms allowed below: a cancel that sat out the pause would still need
    // about 4900 ms after the 100 ms sleep.
    longPause.openPause = 5000;  // far beyond what the cancel may take
    dialog.SetSearchTiming(longPause);
    dialog.PortList()->setEditText(silent.Path());
    dialog.SearchButton()->click();
    // Gives the search time to get going, so that the cancel meets it at work and not before it
    // has begun.
    QThread::msleep(100);
    QElapsedTimer timer;
    timer.start();
    // The same button, now with its second meaning: it cancels the running search.
    dialog.SearchButton()->click();
    ASSERT_TRUE(WaitForSearch(dialog));
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_EQ(dialog.SearchStatus()->text(), QStringLiteral("Die Suche wurde abgebrochen."));
    // A cancelled search leaves only its status line; the box listing what was tried is for one
    // that ran to its end.
    EXPECT_TRUE(log.shown.empty());

    // Closing the dialog during a search ends it too.
    dialog.SearchButton()->click();
    EXPECT_TRUE(dialog.Searching());
    dialog.reject();
    // No events are run in between, so reject itself has to have ended the search by the time it
    // returns.
    EXPECT_FALSE(dialog.Searching());
}
