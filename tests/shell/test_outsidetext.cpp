// Text from outside the program (file names, paths, table cells, the unit's
// data) is shown as it is in every message box and label: taken for markup it
// would show bold and large, and an <img> in it would load the file it names,
// /dev/zero until memory runs out.
#include "shellfixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <functional>

#include "comparedlg.h"
#include "configtext.h"
#include "imagediff.h"
#include "helpwindow.h"
#include "link/simfixture.h"
#include "mainframe.h"
#include "missingdevice.h"
#include "progressdlg.h"
#include "seriesdlg.h"
#include "settings.h"
#include "setupdlg.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"

namespace {

// Markup as a table cell or a path brings it; a file's own name holds no
// slash, and a text field of the unit only so many characters.
const QString MARKUP = QStringLiteral("<b>x</b><img src=/dev/zero>");
const QString NAME_MARKUP = QStringLiteral("<b>x<img src=zero>");
// Eight characters, short enough for the unit's date stamp that the compare case below writes it
// into. It is Latin-1 throughout, so each character becomes one byte there.
const QString SHORT_MARKUP = QStringLiteral("<b>x</b>");

// Text as a widget would show it.
struct SHOWNTEXT {
    QString text;
    // Decides how text is read: the same string is harmless as PlainText and laid out as markup as
    // RichText. With AutoText, Qt chooses by looking at the text.
    Qt::TextFormat format;
};

// Copies the text out of the label, so the result stays usable after the dialog that owns the
// label is gone. Many cases below return it from a local dialog.
SHOWNTEXT Of(const QLabel* label) { return {label->text(), label->textFormat()}; }

// Whether input shows as written: as plain text, or escaped inside markup.
bool ShowsAsWritten(const SHOWNTEXT& shown, const QString& input)
{
    // AutoText counts as markup just when Qt itself would take it for markup. A message that
    // merely holds a lone "<" can therefore still pass as plain text.
    const bool markup = shown.format == Qt::RichText || (shown.format == Qt::AutoText && Qt::mightBeRichText(shown.text));
    if (!markup)
        return shown.text.contains(input);
    // This check has to come before setHtml: by the time a document is built, the raw input is
    // known not to be in the text, so its <img> is never resolved.
    if (shown.text.contains(input))
        return false;  // the input's own markup, which is never laid out here
    // Laying the text out undoes the escaping. For example "&lt;b&gt;x&lt;/b&gt;" does not contain
    // "<b>x</b>" as it stands, but its plain text does, so it passes. Input that was dropped or
    // escaped twice does not come back and fails.
    QTextDocument document;
    document.setHtml(shown.text);
    return document.toPlainText().contains(input);
}

// Gives the places below a default configuration, paths that spell markup, and the logged boxes in
// the same form as labels. All places run within one test, so they share one frame and one set of
// settings; what one place leaves behind is there for the next, apart from what the loop clears.
class OutsideTextTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        base.LoadDefaults();
    }
    // A path in the test's folder whose folders spell MARKUP, then name.
    QString MarkupPath(const QString& name, bool createFolders = true) const
    {
        // MARKUP holds three slashes, so this makes four nested folders: "<b>x<", "b><img src=",
        // "dev" and "zero>". Joined again in the path they read as the full markup.
        const QString folder = FilePath(MARKUP);
        // With createFolders false the path is only spelled out, for places that need a folder
        // that does not exist.
        if (createFolders) {
            EXPECT_TRUE(QDir().mkpath(folder));
        }
        return folder + QLatin1Char('/') + name;
    }
    std::unique_ptr<CSeriesDlg> NewSeriesDlg(const QString& port) const
    {
        TRANSFEROPTIONS transfer;
        transfer.port = port;
        // The timing of the simulated unit replaces the default of the options, also where no unit
        // answers.
        transfer.timing = SimulatedUnitTiming();
        return std::make_unique<CSeriesDlg>(base, transfer);
    }
    std::vector<SHOWNTEXT> Boxes() const
    {
        // Returns everything logged since the loop last cleared the log, so a place that raises
        // several boxes has each of them checked.
        std::vector<SHOWNTEXT> boxes;
        for (const MessageLog::Entry& entry : log.shown)
            boxes.push_back({entry.text, entry.format});
        return boxes;
    }

    CConfigImage base;
};

// A place of the program, run with input, and what it showed.
struct PLACE {
    const char* name;
    // A reference, so it must name one of the constants above. A temporary would be gone once the
    // list is built, before the loop reads it.
    const QString& input;
    // Runs in the loop, after the log is cleared, and not while the list is being built.
    std::function<std::vector<SHOWNTEXT>()> show;
};

}  // namespace

TEST_F(OutsideTextTest, EveryMessageBoxAndLabelShowsItAsWritten)
{
    const std::vector<PLACE> places = {
        {"open error", NAME_MARKUP,
         [this] {
             // No such file is written beforehand, so opening fails and the box has a name to
             // report. The input has no slash and stays a single file name.
             frame->OpenDocumentFile(FilePath(NAME_MARKUP + QStringLiteral("-fehlt.tvc")));
             return Boxes();
         }},
        {"save error", NAME_MARKUP,
         [this] {
             // A folder where the file would go.
             const QString folder = FilePath(NAME_MARKUP + QStringLiteral("-ordner.tvc"));
             EXPECT_TRUE(QDir().mkpath(folder));
             saveAnswers = {folder};
             EXPECT_FALSE(frame->OnFileSave());
             return Boxes();
         }},
        {"save changes question", NAME_MARKUP,
         [this] {
             const QString path = WriteFile(NAME_MARKUP + QStringLiteral(".tvc"), DefaultImage());
             EXPECT_TRUE(frame->OpenDocumentFile(path));
             // The edit makes the document differ from its file, so that OnFileNew has something
             // to ask about. The Cancel answer then makes it return false.
             page->edit->setText(QStringLiteral("7"));
             log.answers = {QMessageBox::Cancel};
             EXPECT_FALSE(frame->OnFileNew());
             return Boxes();
         }},
        {"transfer result", MARKUP,
         [this] {
             // The folders exist and only the last part of the path is missing, so the transfer
             // fails on a port whose path holds the markup.
             frame->SetTransferOptions(SimulatedTransfer(MarkupPath(QStringLiteral("kein-geraet"))));
             frame->OnReadConfig();
             return Boxes();
         }},
        {"series table path and missing table", MARKUP,
         [this] {
             auto dialog = NewSeriesDlg(MissingDevice("tolvarin-markup-path"));
             EXPECT_FALSE(dialog->LoadTable(MarkupPath(QStringLiteral("fehlt.csv"))));
             // Two labels are returned, and each one that holds the path is checked by itself.
             return std::vector<SHOWNTEXT>{Of(dialog->TablePath()), Of(dialog->TableMessage())};
         }},
        {"series table header", MARKUP,
         [this] {
             auto dialog = NewSeriesDlg(MissingDevice("tolvarin-markup-header"));
             // The markup stands as a column heading beside "Gerät", where the table expects
             // something it knows, such as the ID 29 used in the next cases. The load is refused
             // and the message is read.
             EXPECT_FALSE(dialog->LoadTable(WriteFile(QStringLiteral("kopf.csv"), "Gerät;" + MARKUP.toUtf8() + "\nA;B\n")));
             return std::vector<SHOWNTEXT>{Of(dialog->TableMessage())};
         }},
        {"series kept IDs", MARKUP,
         [this] {
             auto dialog = NewSeriesDlg(MissingDevice("tolvarin-markup-keep"));
             EXPECT_TRUE(dialog->LoadTable(WriteFile(QStringLiteral("behalten.csv"), "29\nA\n")));
             dialog->KeepEdit()->setText(MARKUP);
             EXPECT_FALSE(dialog->StartRun(false));
             return Boxes();
         }},
        {"series row label (the table's first cell) in the step line", MARKUP,
         [this] {
             auto dialog = NewSeriesDlg(MissingDevice("tolvarin-markup-step"));
             EXPECT_TRUE(dialog->LoadTable(WriteFile(QStringLiteral("zeile.csv"), "Gerät;29\n" + MARKUP.toUtf8() + ";H1\n")));
             EXPECT_TRUE(dialog->StartRun(false));
             EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->StepLine()->text().contains(MARKUP); }, 60000));
             // The line is copied before the cancel, which may change it. The run is then waited
             // for, so that the dialog is not destroyed while it is still going.
             std::vector<SHOWNTEXT> shown{Of(dialog->StepLine())};
             dialog->CancelButton()->click();
             EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->IsRunning(); }, 60000));
             return shown;
         }},
        {"series row's message in its tooltip", MARKUP,
         [this] {
             CSimulatedUnit unit(base.data);
             const QString folder = MarkupPath(QStringLiteral("sicherungen"));
             EXPECT_TRUE(QDir().mkpath(folder));
             WriteTextSetting(BACKUPFOLDER, folder);
             // Nothing exists at this path yet, so the row stays in the Waiting state until the
             // link below is made.
             const QString port = FilePath(QStringLiteral("tolvarin-markup-tooltip"));
             auto dialog = NewSeriesDlg(port);
             EXPECT_TRUE(dialog->LoadTable(WriteFile(QStringLiteral("sicherung.csv"), "29\nA\n")));
             EXPECT_TRUE(dialog->StartRun(false));
             QTableWidgetItem* state = dialog->Grid()->item(0, CSeriesDlg::StateColumn);
             const QString waiting = CSeriesDlg::StateText(SeriesRowState::Waiting);
             EXPECT_TRUE(QTest::qWaitFor([&] { return state->text() == waiting; }, 60000));
             // The folder becomes a file after the run checked it: the row's backup fails, naming it.
             EXPECT_TRUE(QDir(folder).removeRecursively());
             // MarkupPath joins the same parts, so this file takes exactly the place of the folder
             // just removed.
             WriteFile(MARKUP + QStringLiteral("/sicherungen"), "x");
             // Linking the port to the unit lets the waiting row go on. It has to come after the
             // swap, or the backup could still succeed.
             EXPECT_TRUE(QFile::link(unit.Path(), port));
             EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->IsRunning(); }, 120000));
             EXPECT_EQ(state->text(), CSeriesDlg::StateText(SeriesRowState::Failed));
             std::vector<SHOWNTEXT> shown = Boxes();
             shown.push_back({state->toolTip(), Qt::AutoText});  // a tooltip is markup where Qt takes it for some
             return shown;
         }},
        {"series log that cannot be written", MARKUP,
         [this] {
             auto dialog = NewSeriesDlg(MissingDevice("tolvarin-markup-log"));
             EXPECT_TRUE(dialog->LoadTable(WriteFile(QStringLiteral("protokoll.csv"), "29\nA\n")));
             // The folder "fehlt" is not created, so the log has nowhere to go. The run starts all
             // the same, and the failure is looked for in both the boxes and the step line once it
             // has ended.
             dialog->LogEdit()->setText(MarkupPath(QStringLiteral("fehlt/log.csv"), false));
             EXPECT_TRUE(dialog->StartRun(false));
             EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->IsRunning(); }, 60000));
             std::vector<SHOWNTEXT> shown = Boxes();
             shown.push_back(Of(dialog->StepLine()));
             return shown;
         }},
        {"compare with the unit's stamps", SHORT_MARKUP,
         [this] {
             CConfigImage unit;
             unit.data = base.data;
             const QByteArray stamp = SHORT_MARKUP.toLatin1();
             // Overwrites the first eight bytes of the date field in a copy of the defaults, so
             // the stamp is the only difference between the two images.
             std::copy(stamp.begin(), stamp.end(), unit.data.begin() + ConfigTextParam(STAMP_DATE_PARAM)->offset);
             CCompareDlg dialog(base, unit, QStringLiteral("Gerät"), true);
             return std::vector<SHOWNTEXT>{Of(dialog.UnitStamps())};
         }},
        {"transfer status line", MARKUP,
         [this] {
             CProgressDlg dialog(frame.get());
             dialog.SetStatus(MARKUP);
             QCoreApplication::processEvents();
             return std::vector<SHOWNTEXT>{Of(dialog.StatusLine())};
         }},
        {"port in the setup dialog", MARKUP,
         [this] {
             CSetupDlg dialog;
             dialog.PortList()->setEditText(MarkupPath(QStringLiteral("port")));
             return std::vector<SHOWNTEXT>{Of(dialog.PortDevice())};
         }},
        {"port found by the search", MARKUP,
         [this] {
             CSimulatedUnit unit({1});
             const QString port = MarkupPath(QStringLiteral("port"));
             // The link gives the simulated unit a port path that holds the markup, so a
             // successful search has to name it in its status.
             EXPECT_TRUE(QFile::link(unit.Path(), port));
             CSetupDlg dialog;
             dialog.SetSearchTiming(SimulatedUnitTiming());
             dialog.PortList()->setEditText(port);
             dialog.SearchButton()->click();
             EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.Searching(); }, 60000));
             return std::vector<SHOWNTEXT>{Of(dialog.SearchStatus())};
         }},
        {"manual not found", MARKUP,
         [this] {
             // The folder is only named, not created, so no manual can be found there and the box
             // has to say where it looked.
             ShowManual(frame.get(), QStringLiteral("dialog-setup"), MarkupPath(QStringLiteral("bin"), false));
             return Boxes();
         }},
    };
    for (const PLACE& place : places) {
        SCOPED_TRACE(place.name);
        log.shown.clear();
        log.answers.clear();
        const std::vector<SHOWNTEXT> shown = place.show();
        int holding = 0;
        for (const SHOWNTEXT& s : shown) {
            // Looks for the input both raw and escaped, so a text that is wrongly raw is caught
            // here and judged below, while unrelated texts are passed over.
            if (!s.text.contains(place.input) && !s.text.contains(place.input.toHtmlEscaped()))
                continue;
            ++holding;
            EXPECT_TRUE(ShowsAsWritten(s, place.input)) << s.text.toStdString();
        }
        // Without this a place that showed nothing, or left the input out, would pass unnoticed.
        EXPECT_GT(holding, 0) << "nothing shown holds the input";
        // Section 0 of MARKUP up to its first slash is "<b>x<", the topmost of the nested folders.
        // Removing it takes the whole tree along, so the next place starts without it.
        QDir(FilePath(MARKUP.section(QLatin1Char('/'), 0, 0))).removeRecursively();
    }
}
