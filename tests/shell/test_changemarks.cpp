// Marks on changed values: the marked controls are exactly those of the
// parameters that differ from the chosen reference, tabs holding them show it,
// and a control's reset and restore are one undo step each.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <random>
#include <set>

#include "changemarker.h"
#include "imagevalues.h"
#include "mainframe.h"
#include "modeltranslation.h"
#include "paramindex.h"
#include "shellfixture.h"
#include "tolvarindoc.h"

namespace {

class ChangeMarksTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        doc.OnNewDocument();
        view = std::make_unique<CTolvarinView>(doc);
        view->OnInitialUpdate();
        view->show();
        // The tests reach the controls of every page.
        view->PageContainer()->EnsureAllControls();
    }
    void TearDown() override
    {
        view.reset();
        ShellTest::TearDown();
    }
    // Gives the parameter another value the pages can show.
    void Change(std::int32_t id)
    {
        const PARAMDEF& row = ParamTable[CConfigImage::FindParam(id)];
        std::int32_t value = 0;
        doc.GetValue(id, value);
        const int items = static_cast<int>(ChoiceItemList(id).size());
        if (row.kind == PT_TEXT)
            doc.SetValueText(id, "Zq");
        else if (row.kind == PT_DIGITS)
            doc.SetValueText(id, "97");
        else if (items > 0)
            doc.SetValue(id, (value + 1) % items);
        else if (value == 192 || value == 194)
            doc.SetValue(id, value == 192 ? 194 : 192);
        else if (IsBitKind(row.kind))
            doc.SetValue(id, value == 0 ? 1 : 0);
        else
            doc.SetValue(id, value % 200 + 1);
    }
    std::set<QWidget*> ControlsOf(const std::set<std::int32_t>& ids) const
    {
        std::set<QWidget*> controls;
        for (std::int32_t id : ids)
            for (const PARAMPLACE& place : view->ParamIndex().Places(id))
                controls.insert(place.control);
        return controls;
    }
    std::set<QWidget*> Marked() const
    {
        const std::vector<QWidget*> marked = view->ChangeMarker().MarkedControls();
        return {marked.begin(), marked.end()};
    }
    // Every tab shows a mark exactly while it holds a marked control.
    void ExpectTabMarks() const
    {
        QList<QTabWidget*> sheets = view->PageContainer()->findChildren<QTabWidget*>();
        sheets.push_back(view->PageContainer());
        for (QTabWidget* sheet : sheets)
            for (int i = 0; i < sheet->count(); ++i) {
                const std::set<QWidget*> marked = Marked();
                const bool holds = std::any_of(marked.begin(), marked.end(),
                                               [&](QWidget* c) { return sheet->widget(i)->isAncestorOf(c); });
                EXPECT_EQ(!sheet->tabIcon(i).isNull(), holds) << sheet->tabText(i).toStdString();
            }
    }

    CTolvarinDoc doc;
    std::unique_ptr<CTolvarinView> view;
};

// Picks up to count distinct ids, leaving out those in besides and the range from DspReg2High to
// RoomAcoustics, both ends included.
std::set<std::int32_t> RandomParams(const CParamIndex& index, std::mt19937& random, std::size_t count,
                                    const std::set<std::int32_t>& besides = {})
{
    std::vector<std::int32_t> pool;
    for (std::int32_t id : index.Ids())
        // The DSP bytes share bits with named controls; a case of its own covers them.
        if ((id < ParamId::DspReg2High || id > ParamId::RoomAcoustics) && !besides.count(id))
            pool.push_back(id);
    std::shuffle(pool.begin(), pool.end(), random);
    // Without the minimum, a pool smaller than count would grow and be padded with zeros as ids.
    pool.resize(std::min(count, pool.size()));
    return {pool.begin(), pool.end()};
}

TEST_F(ChangeMarksTest, MarkedControlsAreExactlyTheDifferingParametersForBothReferences)
{
    // The fixed seed makes a failing run repeatable with the same standard library; std::shuffle
    // may order the ids differently in another.
    std::mt19937 random(20);
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        doc.LoadDefaults();
        // What was read from the unit: set A away from the defaults.
        const std::set<std::int32_t> read = RandomParams(view->ParamIndex(), random, 1 + random() % 12);
        for (std::int32_t id : read)
            Change(id);
        // This has to stand between the two rounds of changes: earlier, set A would also differ
        // from the last state; later, set B would no longer differ from it.
        doc.NoteReadFromUnit();
        // Then the user's own changes B.
        const std::set<std::int32_t> edited = RandomParams(view->ParamIndex(), random, 1 + random() % 12, read);
        for (std::int32_t id : edited)
            Change(id);
        // Change writes to the document, not to the controls, so the pages are brought up to date
        // before the marks are checked.
        view->UpdatePages(false);

        view->SetChangeHighlight(true, ChangeReference::Defaults);
        std::set<std::int32_t> both = read;
        both.insert(edited.begin(), edited.end());
        EXPECT_EQ(view->ChangedParams(), both);
        EXPECT_EQ(Marked(), ControlsOf(both));
        ExpectTabMarks();

        view->SetChangeHighlight(true, ChangeReference::LastState);
        EXPECT_EQ(view->ChangedParams(), edited);
        EXPECT_EQ(Marked(), ControlsOf(edited));
        ExpectTabMarks();

        view->SetChangeHighlight(false, ChangeReference::LastState);
        EXPECT_TRUE(Marked().empty());
        EXPECT_TRUE(view->findChildren<QWidget*>(QStringLiteral("changeMark")).isEmpty());
        ExpectTabMarks();
    }
}

// A wedge sits in the gap before its control and never covers a label (its colon).
TEST_F(ChangeMarksTest, WedgesLeaveTheLabelsFree)
{
    CChangeMarker marker(view->ParamIndex());
    const std::vector<std::int32_t> ids = view->ParamIndex().Ids();
    marker.Mark({ids.begin(), ids.end()});
    int checked = 0;
    for (const PARAMPLACE& place : view->ParamIndex().ShownPlaces()) {
        view->ParamIndex().Show(place);
        QApplication::processEvents();
        for (QWidget* wedge : place.control->parentWidget()->findChildren<QWidget*>(QStringLiteral("changeMark"),
                                                                                    Qt::FindDirectChildrenOnly)) {
            if (!wedge->isVisible())
                continue;
            EXPECT_GE(wedge->width(), 3);
            for (QLabel* label : wedge->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                if (label->isVisible()) {
                    EXPECT_FALSE(wedge->geometry().intersects(label->geometry()))
                        << place.PlaceText().toStdString() << ": " << label->text().toStdString();
                    ++checked;
                }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ChangeMarksTest, ANamedDspBitMarksItsByteToo)
{
    view->SetChangeHighlight(true, ChangeReference::Defaults);
    auto* duplex = view->findChild<QCheckBox*>(QStringLiteral("fullDuplexCheck"));
    duplex->click();
    ASSERT_TRUE(view->StoreEdits());
    // One click counts twice, for the named bit and for the register byte that contains it.
    EXPECT_EQ(view->ChangedParams(), (std::set<std::int32_t>{ParamId::DspReg0High, ParamId::FullDuplex}));
    EXPECT_EQ(Marked(), ControlsOf({ParamId::DspReg0High, ParamId::FullDuplex}));
}

// Every click and keystroke moves the marks and the count at once, as the
// title's "*" does; nothing is stored for it, and a value the field would
// refuse leaves the mark as the stored value has it.
TEST_F(ChangeMarksTest, MarksFollowEveryEditBeforeItIsStored)
{
    std::vector<std::pair<bool, int>> counts;
    QObject::connect(view.get(), &CTolvarinView::ChangedCountChanged, [&](bool shown, int count) { counts.push_back({shown, count}); });
    view->SetChangeHighlight(true, ChangeReference::Defaults);
    ASSERT_TRUE(Marked().empty());
    const int steps = doc.UndoStack().count();
    auto* duplex = view->findChild<QCheckBox*>(QStringLiteral("fullDuplexCheck"));
    duplex->click();
    EXPECT_TRUE(doc.HasEdits());
    EXPECT_EQ(Marked(), ControlsOf({ParamId::DspReg0High, ParamId::FullDuplex}));
    EXPECT_EQ(counts.back(), std::make_pair(true, 2));
    duplex->click();
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(counts.back(), std::make_pair(true, 0));

    auto* station = view->findChild<QLineEdit*>(QStringLiteral("stationNameEdit"));
    const QString was = station->text();
    station->setText(QStringLiteral("NEU"));
    EXPECT_EQ(Marked(), ControlsOf({ParamId::StationName}));
    ExpectTabMarks();
    station->setText(was);
    EXPECT_TRUE(Marked().empty());

    auto* timer = qobject_cast<QLineEdit*>(view->ParamIndex().Find(ParamId::RelayTimer)->control);
    ASSERT_NE(timer, nullptr);
    timer->setText(QStringLiteral("x"));
    EXPECT_TRUE(Marked().empty()) << "a refused value is no change";
    EXPECT_EQ(doc.UndoStack().count(), steps) << "marking stores nothing";
}

TEST_F(ChangeMarksTest, ResetAndRestoreAreOneUndoStepEach)
{
    // Three distinct texts are in play: the default, the last state GELESEN and the current
    // GEAENDERT, so a reset cannot be mistaken for a restore.
    doc.SetValueText(ParamId::StationName, "GELESEN");
    doc.NoteReadFromUnit();
    doc.SetValueText(ParamId::StationName, "GEAENDERT");
    doc.AcceptImage();
    view->UpdatePages(false);
    auto* station = view->findChild<QLineEdit*>(QStringLiteral("stationNameEdit"));
    QUndoStack& steps = doc.UndoStack();

    // Steps are counted from here, so whatever the setup left on the stack does not matter.
    const int before = steps.index();
    ASSERT_TRUE(view->ResetToDefault(station));
    CConfigImage defaults;
    defaults.LoadDefaults();
    EXPECT_EQ(TextOf(doc, ParamId::StationName), TextOf(defaults, ParamId::StationName));
    EXPECT_EQ(station->text().toStdString(), TextOf(doc, ParamId::StationName));
    EXPECT_EQ(steps.index(), before + 1);
    steps.undo();
    // The text comes back padded with spaces to eleven characters: nine letters and two spaces
    // here, seven and four for GELESEN.
    EXPECT_EQ(TextOf(doc, ParamId::StationName), "GEAENDERT  ");

    ASSERT_TRUE(view->RestorePrevious(station));
    EXPECT_EQ(TextOf(doc, ParamId::StationName), "GELESEN    ");
    EXPECT_EQ(station->text(), QStringLiteral("GELESEN    "));
    // The undo above moved the index back to its starting value, so the restore again ends one
    // step above it.
    EXPECT_EQ(steps.index(), before + 1);
    steps.undo();
    EXPECT_EQ(TextOf(doc, ParamId::StationName), "GEAENDERT  ");

    // A control writing two parameters resets both in one step.
    auto* channel = view->ParamIndex().Find(ParamId::Alarm2ChannelDuringConnection)->control;
    // Both start away from their default of 3, so the reset has to change each of them.
    doc.SetValue(ParamId::Alarm2ChannelDuringConnection, 0);
    doc.SetValue(ParamId::Alarm2AltChannelDuringConnection, 0);
    doc.AcceptImage();
    view->UpdatePages(false);
    const int twoBefore = steps.index();
    ASSERT_TRUE(view->ResetToDefault(channel));
    EXPECT_EQ(ValueOf(doc, ParamId::Alarm2ChannelDuringConnection), 3);
    EXPECT_EQ(ValueOf(doc, ParamId::Alarm2AltChannelDuringConnection), 3);
    EXPECT_EQ(steps.index(), twoBefore + 1);
    EXPECT_EQ(qobject_cast<QComboBox*>(channel)->currentIndex(), 3);
}

// Off by default; the choice and its reference are remembered; the status
// bar counts the differing values while the marks are on.
TEST_F(ShellTest, HighlightIsOffByDefaultAndRemembered)
{
    {
        CTolvarinDoc doc;
        doc.OnNewDocument();
        CMainFrame frame(doc);
        QAction* highlight = frame.Action("viewHighlightChanges");
        auto* count = frame.findChild<QLabel*>(QStringLiteral("ChangedCount"));
        ASSERT_NE(count, nullptr);
        EXPECT_FALSE(highlight->isChecked());
        EXPECT_TRUE(frame.Action("viewCompareDefaults")->isChecked());
        EXPECT_TRUE(count->isHidden());
        EXPECT_FALSE(frame.View()->ChangeHighlight());

        doc.SetValueText(ParamId::StationName, "ANDERS");
        doc.SetValue(ParamId::RelayTimer, 7);
        frame.View()->UpdatePages(false);
        highlight->trigger();
        EXPECT_FALSE(count->isHidden());
        EXPECT_EQ(count->text(), QStringLiteral("Geänderte Werte: 2"));
        frame.Action("viewCompareLast")->trigger();
        EXPECT_EQ(count->text(), QStringLiteral("Geänderte Werte: 2"));  // New: the last state is the defaults
        doc.NoteReadFromUnit();
        EXPECT_EQ(count->text(), QStringLiteral("Geänderte Werte: 0"));
    }
    CTolvarinDoc doc;
    doc.OnNewDocument();
    CMainFrame frame(doc);
    EXPECT_TRUE(frame.Action("viewHighlightChanges")->isChecked());
    EXPECT_TRUE(frame.Action("viewCompareLast")->isChecked());
    EXPECT_TRUE(frame.View()->ChangeHighlight());
}

}  // namespace

// The pages not built yet hold the image's values and nothing else: the count
// of changed values, the stored image and the index see every page, and the
// controls a reader needs are created when it needs them.
class LazyPagesTest : public ShellTest {};

TEST_F(LazyPagesTest, ReadersSeeEveryPageBeforeItIsBuilt)
{
    CTolvarinDoc doc;
    doc.OnNewDocument();
    doc.SetValue(ParamId::Visca1Camera, 2);
    CTolvarinView view(doc);
    view.OnInitialUpdate();
    view.show();
    CSubPropertySheet* pages = view.PageContainer();
    CSubPropertyPage* ptz = pages->Page(7);
    CSubPropertyPage* relais = pages->Page(3);
    ASSERT_FALSE(ptz->HasControls());
    ASSERT_FALSE(relais->HasControls());

    // An edit on the page shown, stored with the others not built.
    auto* name = view.findChild<QLineEdit*>(QStringLiteral("stationNameEdit"));
    name->setText(QStringLiteral("Tor"));
    std::vector<int> counts;
    QObject::connect(&view, &CTolvarinView::ChangedCountChanged, [&](bool, int count) { counts.push_back(count); });
    view.SetChangeHighlight(true, ChangeReference::Defaults);
    EXPECT_EQ(view.ChangedParams(), (std::set<std::int32_t>{ParamId::StationName, ParamId::Visca1Camera}));
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back(), 2);
    // The mark on the PTZ control needed it.
    ASSERT_TRUE(ptz->HasControls());
    auto* visca1 = ptz->findChild<QComboBox*>(QStringLiteral("visca1CameraCombo"));
    EXPECT_TRUE(CChangeMarker::IsMarked(visca1));
    EXPECT_EQ(visca1->currentIndex(), 2);
    ASSERT_TRUE(view.UpdatePages(true));
    EXPECT_EQ(QString::fromStdString(TextOf(doc, ParamId::StationName)).trimmed(), QStringLiteral("Tor"));
    EXPECT_EQ(ValueOf(doc, ParamId::Visca1Camera), 2);
    view.SetChangeHighlight(false, ChangeReference::Defaults);

    // A fresh view: the index (search, table of all parameters) covers every
    // page, and showing a parameter shows its page with the control focused.
    CTolvarinView fresh(doc);
    fresh.OnInitialUpdate();
    fresh.show();
    QApplication::setActiveWindow(&fresh);
    ASSERT_FALSE(fresh.PageContainer()->Page(3)->HasControls());
    EXPECT_EQ(fresh.ParamIndex().Ids(), view.ParamIndex().Ids());
    ASSERT_TRUE(fresh.ShowParam(ParamId::Relay1TextOn));
    EXPECT_EQ(fresh.ShownPageCaption(), QStringLiteral("Relais"));
    EXPECT_EQ(QApplication::focusWidget(), fresh.findChild<QLineEdit*>(QStringLiteral("relay1OnTextEdit")));
}
