// Export, import, comparison and undo in the main window, on the real pages.
#include "shellfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include <sys/stat.h>

#include "comparedlg.h"
#include "configtext.h"
#include "imagevalues.h"
#include "link/simfixture.h"
#include "mainframe.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"

namespace {

class TextCommandsTest : public FrameTest {
protected:
    TextCommandsTest() : FrameTest(RealPages) {}
    // Opens a file holding the defaults changed by the given edits.
    void OpenWith(const std::function<void(CConfigImage&)>& edit, const char* name = "a.tvc")
    {
        CConfigImage image;
        edit(image);
        // Writes the raw image, 1277 bytes with indices 0 to 1276, which is the form
        // OpenDocumentFile reads back.
        const QString path = WriteFile(QString::fromLatin1(name),
                                       QByteArray(reinterpret_cast<const char*>(image.data.data()), 1277));
        ASSERT_TRUE(frame->OpenDocumentFile(path));
    }
    CSubPropertySheet* Sheet() const { return frame->View()->PageContainer(); }
    CSubPropertyPage* PageNamed(const QString& caption) const
    {
        // Captions are compared exactly, and a caption no tab has gives null. Control uses the
        // result unchecked, so its page argument has to be an existing caption.
        for (int i = 0; i < Sheet()->count(); ++i)
            if (Sheet()->Page(i)->Caption() == caption)
                return Sheet()->Page(i);
        return nullptr;
    }
    template <class T>
    T* Control(const char* page, const char* name) const
    {
        CSubPropertyPage* shown = PageNamed(QString::fromUtf8(page));
        // A page may not have built its controls before it is first shown. Without this call
        // findChild would return null for pages the test has not visited.
        shown->EnsureControls();
        return shown->findChild<T*>(QString::fromLatin1(name));
    }
    // The status tip names the step that undo would take back, so it shows both that a step exists
    // and what it is called.
    QString UndoPrompt() const { return frame->Action("editUndo")->statusTip(); }
};

}  // namespace

TEST_F(TextCommandsTest, DefaultIsOneStepThatUndoAndRedoMove)
{
    // Value 19 is set to 0 because its default is 8. With the default in the file, the button
    // would have nothing to change.
    OpenWith([](CConfigImage& i) { i.SetValue(19, 0); });
    auto* microphone = Control<QComboBox>("Audio", "microphoneSensitivityCombo");
    EXPECT_EQ(microphone->currentIndex(), 0);
    EXPECT_FALSE(frame->Action("editUndo")->isEnabled());

    Control<QPushButton>("Audio", "defaultButton")->click();
    EXPECT_EQ(ValueOf(doc, 19), 8);
    EXPECT_EQ(UndoPrompt(), QStringLiteral("Rückgängig: Default auf Seite Audio"));
    // The button stores its result in the document at once, so no edit is left waiting on the
    // page.
    EXPECT_FALSE(doc.HasEdits());

    frame->OnEditUndo();
    EXPECT_EQ(ValueOf(doc, 19), 0);
    EXPECT_EQ(microphone->currentIndex(), 0);
    // Undo has returned to the state that was opened, so the window no longer counts as modified.
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_EQ(frame->Action("editRedo")->statusTip(), QStringLiteral("Wiederholen: Default auf Seite Audio"));
    frame->OnEditRedo();
    EXPECT_EQ(ValueOf(doc, 19), 8);
    EXPECT_EQ(microphone->currentIndex(), 8);

    // Undo after a save is a change again.
    saveAnswers << FilePath(QStringLiteral("b.tvc"));
    // Saving makes the redone state, with value 19 at 8, the unmodified one. The undo that follows
    // moves away from it, although it leads back to what the first file held.
    ASSERT_TRUE(frame->OnFileSaveAs());
    EXPECT_FALSE(frame->isWindowModified());
    frame->OnEditUndo();
    EXPECT_TRUE(frame->isWindowModified());
}

TEST_F(TextCommandsTest, LeavingAPageWithEditsStoresThemAsOneStep)
{
    auto* name = Control<QLineEdit>("System", "stationNameEdit");
    name->setText(QStringLiteral("Pforte"));
    EXPECT_TRUE(doc.HasEdits());
    // The prompt already announces the typing as a step while the undo stack does not hold it yet.
    // It reads the same once the page is left.
    EXPECT_EQ(UndoPrompt(), QStringLiteral("Rückgängig: Änderung auf Seite System"));
    Sheet()->setCurrentWidget(PageNamed(QStringLiteral("Audio")));
    EXPECT_FALSE(doc.HasEdits());
    // The document keeps the name padded with blanks to 11 characters: "Pforte" has 6 and gets 5
    // more, "TOLVARIN" has 8 and gets 3. The field's text is trimmed before it is compared for the
    // same reason.
    EXPECT_EQ(TextOf(doc, 29), "Pforte     ");
    EXPECT_EQ(doc.UndoStack().count(), 1);
    EXPECT_EQ(UndoPrompt(), QStringLiteral("Rückgängig: Änderung auf Seite System"));

    frame->OnEditUndo();
    EXPECT_EQ(TextOf(doc, 29), "TOLVARIN   ");
    EXPECT_EQ(name->text().trimmed(), QStringLiteral("TOLVARIN"));
    frame->OnEditRedo();
    EXPECT_EQ(name->text().trimmed(), QStringLiteral("Pforte"));

    // Undo with edits on the page takes them back first, and they can be redone.
    name->setText(QStringLiteral("Tor"));
    // The typed "Tor" was never stored by leaving the page. That redo brings it back shows that
    // undo first made a step of it and then took that step back.
    frame->OnEditUndo();
    EXPECT_EQ(name->text().trimmed(), QStringLiteral("Pforte"));
    frame->OnEditRedo();
    EXPECT_EQ(name->text().trimmed(), QStringLiteral("Tor"));
}

// Changing pages records what the pages hold as a step but refuses nothing:
// a half-typed PIN confirmation or a bad divisor waits for the store before
// save, write or print, which still refuses it.
TEST_F(TextCommandsTest, LeavingAPageRecordsItsStepWithoutRefusing)
{
    Control<QLineEdit>("System", "pinConfirmEdit")->setText(QStringLiteral("9"));
    Sheet()->setCurrentWidget(PageNamed(QStringLiteral("A/D Wandler")));
    EXPECT_EQ(Sheet()->currentWidget(), PageNamed(QStringLiteral("A/D Wandler")));
    Control<QLineEdit>("A/D Wandler", "input1DivisorEdit")->setText(QStringLiteral("7"));
    Control<QLineEdit>("A/D Wandler", "input2DivisorEdit")->setText(QStringLiteral("0"));
    Sheet()->setCurrentWidget(PageNamed(QStringLiteral("Audio")));
    EXPECT_EQ(Sheet()->currentWidget(), PageNamed(QStringLiteral("Audio")));
    Sheet()->setCurrentWidget(PageNamed(QStringLiteral("Relais")));
    EXPECT_EQ(Sheet()->currentWidget(), PageNamed(QStringLiteral("Relais")));
    EXPECT_TRUE(log.shown.empty()) << log.Texts().join(QLatin1Char('|')).toStdString();
    // The refused values are still on their pages, so the document goes on reporting edits after
    // three page changes.
    EXPECT_TRUE(doc.HasEdits());

    // The checks stay before saving: the first refusing page says so, and no file is written.
    saveAnswers << FilePath(QStringLiteral("c.tvc"));
    EXPECT_FALSE(frame->OnFileSaveAs());
    // Two pages hold something to refuse, but checking stops at the first one. System comes before
    // A/D Wandler in the tab order, so the message is about the password.
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_TRUE(log.shown[0].text.startsWith(QStringLiteral("Das Paßwort und die Paßwortbestätigung")));
    EXPECT_FALSE(QFileInfo::exists(FilePath(QStringLiteral("c.tvc"))));
}

// "Default" resets its page whatever a field of it holds, without a message.
TEST_F(TextCommandsTest, DefaultResetsABadValueWithoutRefusingIt)
{
    // The file's 5 differs from both the typed 0 and the default 1, so the final 1 can only come
    // from the reset.
    OpenWith([](CConfigImage& i) { i.SetValue(13, 5); });
    Sheet()->setCurrentWidget(PageNamed(QStringLiteral("A/D Wandler")));
    auto* divisor = Control<QLineEdit>("A/D Wandler", "input1DivisorEdit");
    divisor->setText(QStringLiteral("0"));
    Control<QPushButton>("A/D Wandler", "defaultButton")->click();
    EXPECT_TRUE(log.shown.empty()) << log.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(divisor->text(), QStringLiteral("1"));
    EXPECT_EQ(ValueOf(doc, 13), 1);
    EXPECT_EQ(UndoPrompt(), QStringLiteral("Rückgängig: Default auf Seite A/D Wandler"));
}

TEST_F(TextCommandsTest, StrgZInAFieldUndoesItsTypingNotTheDocument)
{
    frame->show();
    // Key events need a focused field, and focus needs an active window. Ctrl+Z belongs to both
    // the field and the Undo command, so the test has to run with the real focus to show which of
    // them gets it.
    QApplication::setActiveWindow(frame.get());
    Control<QPushButton>("System", "defaultButton")->click();  // a step that must survive
    // The first page and one that gets its controls later.
    for (const auto& [page, field] : {std::pair{"System", "stationNameEdit"}, std::pair{"Relais", "relay1OnTextEdit"}}) {
        Sheet()->setCurrentWidget(PageNamed(QString::fromUtf8(page)));
        auto* name = Control<QLineEdit>(page, field);
        name->setFocus();
        // Selects the old text so that the typing replaces it and the field holds exactly "Tor".
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Tor"));
        // Takes the index, not the count: an undo moves the index back but keeps the step for
        // redo, so the count would not reveal it.
        const int steps = doc.UndoStack().index();
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_NE(name->text(), QStringLiteral("Tor")) << page;
        EXPECT_EQ(doc.UndoStack().index(), steps) << page;
        // Once the typing is stored, the keys move the document's steps.
        QTest::keyClicks(name, QStringLiteral("x"));
        // Turns the typed "x" into a step. The index is read only after this, so the next Ctrl+Z
        // must lower it by exactly one.
        ASSERT_TRUE(frame->View()->StoreEdits());
        const int stored = doc.UndoStack().index();
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(doc.UndoStack().index(), stored - 1) << page;
    }
}

TEST_F(TextCommandsTest, ImportAppliesATemplateAsOneStepAndAFaultLeavesTheDocument)
{
    // A template may name just some of the values. The two given here are on different pages, yet
    // one undo takes both back.
    const QString good = WriteFile(QStringLiteral("vorlage.txt"),
                                   "# Haus\n19 Mikrofon Empfindlichkeit = +30 dB\n29 Stationsname = \"Haus 7\"\n");
    ASSERT_TRUE(frame->ImportTextFile(good));
    // The text "+30 dB" stands for the stored value 0, the combo box's first entry.
    EXPECT_EQ(ValueOf(doc, 19), 0);
    EXPECT_EQ(Control<QComboBox>("Audio", "microphoneSensitivityCombo")->currentIndex(), 0);
    EXPECT_EQ(Control<QLineEdit>("System", "stationNameEdit")->text().trimmed(), QStringLiteral("Haus 7"));
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_EQ(UndoPrompt(), QStringLiteral("Rückgängig: Importieren von vorlage.txt"));
    frame->OnEditUndo();
    EXPECT_EQ(ValueOf(doc, 19), 8);

    const std::vector<std::uint8_t> before = doc.data;
    const int steps = doc.UndoStack().count();
    // The first line is good and only the second is faulty. The name staying "TOLVARIN" shows that
    // nothing is applied until the whole text has been accepted.
    const QString bad = WriteFile(QStringLiteral("kaputt.txt"), "29 Stationsname = \"Tor\"\n19 Mikrofon Empfindlichkeit = laut\n");
    // Queues the file name that the import command would otherwise ask the user for.
    textAnswers << bad;
    frame->OnFileImport();
    EXPECT_EQ(log.Texts().value(0),
              QStringLiteral("kaputt.txt kann nicht übernommen werden:\n"
                             "Zeile 2 (19 Mikrofon Empfindlichkeit = laut): unbekannter Wert"));
    EXPECT_EQ(doc.data, before);
    EXPECT_EQ(Control<QLineEdit>("System", "stationNameEdit")->text().trimmed(), QStringLiteral("TOLVARIN"));
    EXPECT_EQ(doc.UndoStack().count(), steps);
}

TEST_F(TextCommandsTest, ImportFromAPipeFailsAtOnce)
{
    const QString fifo = FilePath(QStringLiteral("vorlage.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const std::vector<std::uint8_t> before = doc.data;
    EXPECT_FALSE(frame->ImportTextFile(fifo));  // without a writer, a blocking read would hold the window
    // The message has two parts: the full path in native form, then the reason, which gives the
    // bare file name and the kind of file found.
    EXPECT_EQ(log.Texts(), QStringList({QStringLiteral("Die Datei %1 kann nicht gelesen werden.\n"
                                                       "Fehler beim Öffnen des Dokuments. vorlage.txt ist keine "
                                                       "gewöhnliche Datei, sondern eine benannte Pipe (FIFO).")
                                            .arg(QDir::toNativeSeparators(fifo))}));
    EXPECT_EQ(doc.data, before);
}

TEST_F(TextCommandsTest, ExportWritesTheTextFormWithThePinOnlyWhenAsked)
{
    doc.SetValueText(17, "24680");
    // The PIN was set in the document behind the pages' back, so the pages are brought in line
    // with it before the export.
    frame->View()->UpdatePages(false);
    // The name is given without an extension and the file is found as "ohne.txt", so the command
    // adds ".txt". A name that already has it, like "mit.txt", is kept.
    textAnswers << FilePath(QStringLiteral("ohne"));
    // Answers the question whether the PIN goes into the text. No must give the same text as
    // ExportConfigText called with false.
    log.answers = {QMessageBox::No};
    frame->OnFileExport();
    EXPECT_EQ(ReadFile(FilePath(QStringLiteral("ohne.txt"))).toStdString(), ExportConfigText(doc, false));
    textAnswers << FilePath(QStringLiteral("mit.txt"));
    log.answers = {QMessageBox::Yes};
    frame->OnFileExport();
    EXPECT_TRUE(ReadFile(FilePath(QStringLiteral("mit.txt"))).contains("\n17 PIN = 24680\n"));
}

TEST_F(TextCommandsTest, ReadFromTheUnitIsOneStep)
{
    std::vector<std::uint8_t> unitImage = doc.data;
    // Changes one byte, the first of the station name, so the image read from the unit is sure to
    // differ from the document.
    unitImage[131] = 'X';
    CSimulatedUnit sim(unitImage);
    TRANSFEROPTIONS options;
    // The transfer runs over the simulated unit's own port, so sim has to outlive the read. The
    // timing is the one meant for the simulation.
    options.port = sim.Path();
    options.timing = SimulatedUnitTiming();
    frame->SetTransferOptions(options);
    const std::vector<std::uint8_t> before = doc.data;
    frame->OnReadConfig();
    ASSERT_EQ(doc.data, unitImage);
    EXPECT_EQ(UndoPrompt(), QStringLiteral("Rückgängig: Konfiguration lesen"));
    frame->OnEditUndo();
    EXPECT_EQ(doc.data, before);
    frame->OnEditRedo();
    EXPECT_EQ(doc.data, unitImage);
}

TEST_F(TextCommandsTest, CompareListsTheDifferencesAndShowsTheirControls)
{
    OpenWith([](CConfigImage& i) { i.SetValueText(62, "0301"); });
    CConfigImage other;
    other.data = doc.data;
    other.SetValue(19, 0);
    other.SetValueText(29, "Pforte");
    other.SetValue(57, 4);  // on the Alarm 1 sub-page
    // Flips the lowest bit of the image's last byte, which turns 40 into 41 in the last row. A
    // difference that belongs to no parameter is still listed.
    other.data[1276] ^= 0x01;  // a reserved byte
    std::unique_ptr<CCompareDlg> dialog(frame->NewCompareDlg(other, QStringLiteral("b.tvc")));
    // The unique_ptr owns the dialog. If it also deleted itself on closing, it would be freed
    // twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    QTableWidget* table = dialog->Table();
    QStringList heads;
    for (int c = 0; c < table->columnCount(); ++c)
        heads << table->horizontalHeaderItem(c)->text();
    EXPECT_EQ(heads, QStringList({"Adresse", "Beschreibung", "Dieses Dokument", "b.tvc"}));
    QList<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        rows << cells;
    }
    // One row per difference, ordered by address. Values appear as the user knows them: 8 and 0 as
    // "+  6 dB" and "+30 dB", and the station name in quotes without its padding.
    EXPECT_EQ(rows, (QList<QStringList>{{"40", "Mikrofon Empfindlichkeit", "+  6 dB", "+30 dB"},
                                        {"131", "Stationsname", "\"TOLVARIN\"", "\"Pforte\""},
                                        {"737", "Alarm 1 Videokanal ohne Verbindung", "ext. Kamera1", "ext. Kamera3"},
                                        {"1276", "reservierte Bits", "40", "41"}}))
        << rows.size();
    // The dialog is never shown, so isVisible would be false for everything in it. isHidden still
    // tells whether this widget was hidden on purpose.
    EXPECT_TRUE(dialog->EmptyText()->isHidden());

    // Sends the table's signal directly instead of clicking. Row 2 is the alarm channel, whose
    // control is on a sub-page, so both the outer tab and the inner page have to change. Row 0
    // then leads back to a plain tab.
    emit table->itemDoubleClicked(table->item(2, 1));
    EXPECT_EQ(Sheet()->ActivePage()->Caption(), QStringLiteral("Alarm"));
    EXPECT_EQ(frame->View()->ShownPageCaption(), QStringLiteral("Alarm 1"));
    emit table->itemDoubleClicked(table->item(0, 1));
    EXPECT_EQ(Sheet()->ActivePage()->Caption(), QStringLiteral("Audio"));

    // With no difference the dialog shows its text in place of the table, not an empty table.
    CConfigImage same;
    same.data = doc.data;
    std::unique_ptr<CCompareDlg> equal(frame->NewCompareDlg(same, QStringLiteral("c.tvc")));
    equal->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(equal->EmptyText()->isHidden());
    EXPECT_EQ(equal->EmptyText()->text(), QString::fromUtf8(COMPARE_EQUAL_TEXT));
    EXPECT_TRUE(equal->Table()->isHidden());
}

TEST_F(TextCommandsTest, CompareWithTheUnitLeavesOutTheWritesStampsAndShowsThem)
{
    OpenWith([](CConfigImage&) {});
    CConfigImage unit;
    unit.data = doc.data;
    // Values 42 and 43 are the date and time of the configuration. They are the only difference at
    // first, so the comparison with the unit must come out as equal.
    unit.SetValueText(42, "15.12.2026");
    unit.SetValueText(43, "14:03");
    const auto descriptions = [](CCompareDlg& dialog) {
        QStringList column;
        for (int r = 0; r < dialog.Table()->rowCount(); ++r)
            column << dialog.Table()->item(r, 1)->text();
        return column;
    };
    // The last argument marks the other image as coming from the unit. It leaves the two stamps
    // out of the rows and shows them in a line of their own.
    std::unique_ptr<CCompareDlg> fromUnit(frame->NewCompareDlg(unit, QStringLiteral("Gerät"), true));
    fromUnit->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(fromUnit->EmptyText()->isHidden());
    EXPECT_FALSE(fromUnit->UnitStamps()->isHidden());
    EXPECT_EQ(fromUnit->UnitStamps()->text(), QStringLiteral("Im Gerät gespeichert am 15.12.2026 um 14:03"));

    // Adds a real difference beside the stamps: the station name is listed, and the stamps still
    // are not.
    unit.SetValueText(29, "Pforte");
    std::unique_ptr<CCompareDlg> changed(frame->NewCompareDlg(unit, QStringLiteral("Gerät"), true));
    changed->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(descriptions(*changed), QStringList({QStringLiteral("Stationsname")}));

    // A file is compared byte for byte: the same image as a .tvc shows its stamps.
    std::unique_ptr<CCompareDlg> fromFile(frame->NewCompareDlg(unit, QStringLiteral("g.tvc")));
    fromFile->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(descriptions(*fromFile), QStringList({QStringLiteral("Stationsname"), QStringLiteral("Konfiguration - Datum"),
                                                    QStringLiteral("Konfiguration - Zeit")}));
    EXPECT_TRUE(fromFile->UnitStamps()->isHidden());
}
