// The fast transfer setting: its check box in "Setup" and its way into the
// transfers of the main window.
#include "shellfixture.h"

#include <QCheckBox>
#include <QGroupBox>

#include "link/simfixture.h"
#include "mainframe.h"
#include "settings.h"
#include "setupdlg.h"
#include "tolvarindoc.h"

TEST_F(ShellTest, SetupKeepsTheFastTransferCheckBox)
{
    std::int32_t fast = 77;
    {
        CSetupDlg dialog;
        QCheckBox* box = dialog.FastTransferBox();
        EXPECT_EQ(box->text(), QStringLiteral("Schnelle Ü&bertragung (experimentell)"));
        ASSERT_TRUE(qobject_cast<QGroupBox*>(box->parentWidget()));
        EXPECT_EQ(qobject_cast<QGroupBox*>(box->parentWidget())->title(), QStringLiteral("Übertragung"));
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        dialog.reject();
        ReadSetting(FASTTRANSFER, fast);
        EXPECT_EQ(fast, 77) << "cancel stores nothing";
    }
    for (const bool on : {true, false}) {
        CSetupDlg dialog;
        dialog.FastTransferBox()->setChecked(on);
        dialog.accept();
        ReadSetting(FASTTRANSFER, fast);
        EXPECT_EQ(fast, on ? 1 : 0);
        EXPECT_EQ(CSetupDlg().FastTransferBox()->isChecked(), on);
    }
}

// A unit that falls silent in the data phase makes fast mode give up, which
// the trace notes: so the note shows whether the setting reached the link.
TEST_F(ShellTest, MainWindowTransfersFollowTheFastTransferSetting)
{
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "fast" : "standard");
        CTolvarinDoc doc;
        CMainFrame frame(doc, CTestPage::Factory());
        doc.OnNewDocument();
        frame.View()->OnInitialUpdate();
        SIMFAULTS faults;
        faults.silenceAfter = 5;
        CSimulatedUnit sim(doc.data, faults);
        TRANSFEROPTIONS options;
        options.port = sim.Path();
        options.timing = SimulatedUnitTiming();
        options.traceFile = FilePath(on ? QStringLiteral("fast.log") : QStringLiteral("standard.log"));
        frame.SetTransferOptions(options);
        WriteSetting(FASTTRANSFER, on ? 1 : 0);
        log.shown.clear();

        frame.OnWriteConfig();
        EXPECT_EQ(log.Texts(), QStringList({"Kommunikationsfehler!\n\nBitte überprüfen Sie die Verbindung und starten "
                                            "Sie die gewünschte Aktion erneut!\n"}));
        EXPECT_EQ(QString::fromUtf8(ReadFile(options.traceFile)).contains(QStringLiteral("Schnelle Übertragung beendet")), on);
    }
}
