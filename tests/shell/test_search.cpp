// The search above the pages: what a query finds first in both languages,
// every parameter's id leading to its controls, and the keys of the bar.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

#include "controlflash.h"
#include "mainframe.h"
#include "modeltranslation.h"
#include "paramindex.h"
#include "paramsearch.h"
#include "searchbar.h"
#include "shellfixture.h"
#include "tolvarindoc.h"

namespace {

class SearchTest : public FrameTest {
protected:
    SearchTest() : FrameTest(RealPages, false) {}
    void TearDown() override
    {
        frame.reset();
        if (english) {
            QCoreApplication::removeTranslator(english.get());
            english.reset();
        }
        FrameTest::TearDown();
    }
    // The main window with the real pages, shown and active; image: the
    // document's values instead of the defaults.
    void Start(bool inEnglish, const std::function<void(CConfigImage&)>& image = {})
    {
        if (inEnglish) {
            english = std::make_unique<QTranslator>();
            ASSERT_TRUE(english->load(QStringLiteral("tolvarin_en"), QStringLiteral(":/i18n")));
            ASSERT_TRUE(QCoreApplication::installTranslator(english.get()));
        }
        OpenFrame();
        if (image) {
            image(doc);
            frame->View()->OnInitialUpdate();
        }
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    CSearchBar& Bar() const { return *frame->SearchBar(); }
    QTreeWidget& Hits() const { return *Bar().Hits(); }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    // Ctrl+F, then the query typed into the field.
    void Search(const QString& query) const
    {
        Press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(Bar().isVisible());
        ASSERT_EQ(QApplication::focusWidget(), Bar().Field());
        for (const QChar c : query) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(Bar().Field(), c.toLatin1());
                continue;
            }
            QTest::sendKeyEvent(QTest::Press, Bar().Field(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, Bar().Field(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    std::int32_t HitId(int row) const { return Hits().topLevelItem(row)->text(2).toInt(); }
    std::vector<std::int32_t> HitIds() const
    {
        std::vector<std::int32_t> ids;
        for (int row = 0; row < Hits().topLevelItemCount(); ++row)
            ids.push_back(HitId(row));
        return ids;
    }
    static bool HasFocus(const QWidget* control)
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }

    std::unique_ptr<QTranslator> english;
};

// What a technician types, in both languages, and the hits it must bring first.
TEST_F(SearchTest, QueriesFindTheirHitsFirst)
{
    const struct {
        const char* query;
        std::vector<std::int32_t> first;
        bool onlyThese;
    } german[] = {
        {"lautspr", {ParamId::SpeakerOffOnIncomingCall, ParamId::SpeakerVolume, ParamId::Alarm1Loudspeaker}, false},
        {"alarm 2 text", {ParamId::Alarm2AlarmText, ParamId::Alarm2OtherText}, true},
        // A number stands for itself, not for a part of 13 or 30.
        {"relais 3", {ParamId::Relay3TextOn, ParamId::Relay3TextOff, ParamId::Relay3PowerOn}, true},
        {"LAUTSTARKE", {ParamId::SpeakerVolume}, true},
        {"unterdrückung rx", {ParamId::RxSuppression}, true},
        // A value and a place; the primary's box writes the alternative's channel too.
        {"kamera2 alarm 2", {ParamId::Alarm2ChannelDuringConnection, ParamId::Alarm2AltChannelDuringConnection,
                             ParamId::Alarm2ChannelWithoutConnection, ParamId::Alarm2AltChannelWithoutConnection}, true},
        {"kamera3 alarm 2", {}, true},
        {"normaler raum", {ParamId::RoomAcoustics}, true},
        // One typo is forgiven.
        {"Stationsnahme", {ParamId::StationName}, false},
        // An id comes first, before anything whose value or text holds it.
        {"20", {ParamId::SpeakerVolume}, false},
        {"15", {ParamId::RelayTimer}, false},
        // The PIN's digits are never searched, as they are never shown.
        {"24680", {}, true},
        {"gibt es nicht", {}, true},
    };
    const struct {
        const char* query;
        std::vector<std::int32_t> first;
        bool onlyThese;
    } english[] = {
        {"Loudspeaker", {ParamId::SpeakerOffOnIncomingCall, ParamId::SpeakerVolume, ParamId::Alarm1Loudspeaker}, false},
        {"alarm 2 text", {ParamId::Alarm2AlarmText, ParamId::Alarm2OtherText}, true},
        {"relay 3", {ParamId::Relay3TextOn, ParamId::Relay3TextOff, ParamId::Relay3PowerOn}, true},
        {"loudspeaker alarm 2", {ParamId::Alarm2Loudspeaker, ParamId::Alarm2AltLoudspeaker}, true},
        // "Relays" is the page's name alone.
        {"RELAYS timer", {ParamId::RelayTimer}, true},
        {"relay timr", {ParamId::RelayTimer}, false},
        // The text form's German name, as series tables use it.
        {"Relaistimer", {ParamId::RelayTimer}, true},
    };
    const auto withPin = [](CConfigImage& image) {
        image.SetValue(ParamId::UsePin, 1);
        image.SetValueText(ParamId::Pin, "24680");
    };
    for (const bool inEnglish : {false, true}) {
        Start(inEnglish, withPin);
        const auto check = [this](const char* query, const std::vector<std::int32_t>& first, bool onlyThese) {
            SCOPED_TRACE(query);
            Search(QString::fromUtf8(query));
            const std::vector<std::int32_t> ids = HitIds();
            if (onlyThese)
                EXPECT_EQ(ids, first);
            else
                EXPECT_EQ(std::vector<std::int32_t>(ids.begin(), ids.begin() + std::min(ids.size(), first.size())), first);
            EXPECT_EQ(Bar().findChild<QWidget*>(QStringLiteral("SearchNothingFound"))->isVisible(), ids.empty());
            Press(Qt::Key_Escape);
        };
        if (inEnglish)
            for (const auto& c : english)
                check(c.query, c.first, c.onlyThese);
        else
            for (const auto& c : german)
                check(c.query, c.first, c.onlyThese);
        TearDown();
        ShellTest::SetUp();
    }
}

// The PIN row shows what the window shows elsewhere, and the place and the
// description in the program's language.
TEST_F(SearchTest, AHitShowsDescriptionPlaceIdAndValue)
{
    Start(true, [](CConfigImage& image) {
        image.SetValue(ParamId::UsePin, 1);
        image.SetValueText(ParamId::Pin, "24680");
        image.SetValue(ParamId::Alarm2Loudspeaker, 1);
    });
    Search(QStringLiteral("17"));
    const QTreeWidgetItem* pin = Hits().topLevelItem(0);
    EXPECT_EQ(pin->text(0), QStringLiteral("PIN"));
    EXPECT_EQ(pin->text(2), QStringLiteral("17"));
    EXPECT_EQ(pin->text(3), ShownValueText(doc, ParamId::Pin));
    EXPECT_FALSE(pin->text(3).contains(QStringLiteral("2468")));
    Press(Qt::Key_Escape);
    Search(QString::number(ParamId::Alarm2Loudspeaker));
    EXPECT_EQ(Hits().topLevelItem(0)->text(0), QStringLiteral("Alarm 2 loudspeaker on"));
    EXPECT_EQ(Hits().topLevelItem(0)->text(1), QStringLiteral("Alarm \u203a Alarm 2"));
    EXPECT_EQ(Hits().topLevelItem(0)->text(3), QStringLiteral("yes"));
}

// Every parameter: its id lists each place that shows it, and Enter on each
// hit brings that control to the front with the keyboard focus, flashed.
// The image unlocks every control (PIN in use, every number dialled), since
// a locked control cannot take the focus.
TEST_F(SearchTest, EveryIdLeadsToEachOfItsControls)
{
    Start(false, [](CConfigImage& image) {
        image.SetValue(ParamId::UsePin, 1);
        image.SetValueText(ParamId::Pin, "13579");
        for (std::int32_t id : {ParamId::Alarm1DialNumber, ParamId::Alarm1AltDialNumber, ParamId::Alarm2DialNumber,
                                ParamId::Alarm2AltDialNumber, ParamId::Alarm3DialNumber, ParamId::Alarm3AltDialNumber,
                                ParamId::Button1DialNumber, ParamId::Button1AltDialNumber, ParamId::Button2DialNumber,
                                ParamId::Button2AltDialNumber})
            image.SetValue(id, 1);
    });
    const CParamIndex& index = frame->View()->ParamIndex();
    ASSERT_GT(index.Ids().size(), 140u);
    for (const std::int32_t id : index.Ids()) {
        SCOPED_TRACE(id);
        // The places a hit may lead to: those that show the parameter, else
        // the control that writes it.
        std::vector<QWidget*> expected;
        for (const PARAMPLACE& place : index.Places(id))
            if (!place.storeOnly || index.Places(id).front().storeOnly)
                expected.push_back(place.control);
        Search(QString::number(id));
        std::vector<int> rows;
        for (int row = 0; row < Hits().topLevelItemCount(); ++row)
            if (HitId(row) == id)
                rows.push_back(row);
        ASSERT_EQ(rows.size(), expected.size());
        EXPECT_EQ(rows.front(), 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0)
                Search(QString::number(id));
            for (int step = 0; step < rows[i]; ++step)
                Press(Qt::Key_Down);
            Press(Qt::Key_Return);
            EXPECT_FALSE(Bar().isVisible());
            EXPECT_TRUE(expected[i]->isVisible());
            EXPECT_TRUE(HasFocus(expected[i])) << (QApplication::focusWidget()
                                                       ? QApplication::focusWidget()->objectName().toStdString()
                                                       : std::string("none"));
            EXPECT_NE(ControlFlash(expected[i]), nullptr);
        }
    }
    EXPECT_TRUE(log.shown.empty());
}

// Up and Down move in the hits while the field keeps the focus; a click
// opens a hit; Escape closes and the focus goes back; the flash goes by.
TEST_F(SearchTest, KeysMoveOpenAndCloseAndTheFocusGoesBack)
{
    Start(false);
    QWidget* before = frame->View()->ParamIndex().Find(ParamId::StationName)->control;
    frame->View()->ShowParam(ParamId::StationName);
    ASSERT_TRUE(HasFocus(before));

    Search(QStringLiteral("lautspr"));
    ASSERT_GE(Hits().topLevelItemCount(), 3);
    EXPECT_EQ(Hits().currentIndex().row(), 0);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(Hits().currentIndex().row(), 2);
    Press(Qt::Key_Up);
    EXPECT_EQ(Hits().currentIndex().row(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Bar().Field());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Bar().isVisible());
    EXPECT_TRUE(HasFocus(before));

    // Back with the query kept and selected; a click opens the second hit.
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Bar().Field()->selectedText(), QStringLiteral("lautspr"));
    const PARAMPLACE* volume = frame->View()->ParamIndex().Find(ParamId::SpeakerVolume);
    ASSERT_EQ(HitId(1), ParamId::SpeakerVolume);
    QTest::mouseClick(Hits().viewport(), Qt::LeftButton, {}, Hits().visualItemRect(Hits().topLevelItem(1)).center());
    EXPECT_TRUE(HasFocus(volume->control));
    EXPECT_NE(ControlFlash(volume->control), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(ControlFlash(volume->control) == nullptr, 30000);

    // A locked control is shown and flashed; the focus stays on its page.
    Search(QStringLiteral("17"));
    Press(Qt::Key_Return);
    const PARAMPLACE* pin = frame->View()->ParamIndex().Find(ParamId::Pin);
    ASSERT_FALSE(pin->control->isEnabled());
    EXPECT_TRUE(pin->control->isVisible());
    EXPECT_NE(ControlFlash(pin->control), nullptr);
    EXPECT_TRUE(pin->page->isAncestorOf(QApplication::focusWidget()));
}

// The search stores the page's edits first, as the other commands do; a page
// that refuses keeps the focus on its field and the search stays closed.
TEST_F(ShellTest, TheSearchStoresThePagesEditsFirst)
{
    CTolvarinDoc doc;
    CMainFrame frame(doc, CTestPage::Factory());
    doc.OnNewDocument();
    frame.View()->OnInitialUpdate();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CTestPage* page = CTestPage::last;
    frame.View()->PageContainer()->setCurrentWidget(page);
    page->edit->setFocus();
    page->edit->setText(QStringLiteral("77"));
    page->refuse = true;
    frame.OnEditFind();
    EXPECT_FALSE(frame.SearchBar()->isVisible());
    EXPECT_EQ(log.Texts(), QStringList({QStringLiteral("Seite lehnt ab.")}));
    EXPECT_EQ(QApplication::focusWidget(), page->edit);

    page->refuse = false;
    frame.OnEditFind();
    EXPECT_TRUE(frame.SearchBar()->isVisible());
    EXPECT_EQ(doc.data[CTestPage::Byte], 77);
    EXPECT_FALSE(doc.HasEdits());
}

TEST(SearchFolding, CaseAndAccentsAreIgnored)
{
    EXPECT_EQ(FoldForSearch(QStringLiteral("Straße ÉTÉ Lautstärke Ärger")), QStringLiteral("strasse ete lautstarke arger"));
}

}  // namespace
