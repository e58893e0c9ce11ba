// The desktop program's guards: a strange image needs the user's word before
// it goes to the unit, and every window answers each Alt+letter once.
#include "shellfixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

#include <functional>

#include "aboutdlg.h"
#include "comparedlg.h"
#include "paramtabledlg.h"
#include "seriesdlg.h"
#include "link/simfixture.h"
#include "mainframe.h"
#include "printstatusdlg.h"
#include "progressdlg.h"
#include "setupdlg.h"
#include "shortcuts.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"

namespace {

class WriteCheckTest : public FrameTest {
protected:
    void UseUnit(const CSimulatedUnit& sim)
    {
        TRANSFEROPTIONS options;
        options.port = sim.Path();
        options.timing = SimulatedUnitTiming();
        frame->SetTransferOptions(options);
    }
};

const QString Question = QStringLiteral("Die Daten sehen nicht wie eine Tolvarin-Konfiguration aus. Trotzdem schreiben?");

}  // namespace

TEST_F(WriteCheckTest, AStrangeImageIsSentOnlyAfterYes)
{
    QByteArray foreign = DefaultImage();
    foreign[0] = 'J';  // a file of another kind, opened by mistake
    foreign[161] = 0x21;
    ASSERT_TRUE(frame->OpenDocumentFile(WriteFile(QStringLiteral("fremd.tvc"), foreign)));
    const std::vector<std::uint8_t> unitBefore(CConfigImage().data);
    CSimulatedUnit sim(unitBefore);
    UseUnit(sim);

    // Nein (also the default button): nothing sent, nothing stamped.
    const auto opened = doc.data;
    log.answers = {QMessageBox::No};
    frame->OnWriteConfig();
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, Question);
    EXPECT_EQ(log.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(sim.unit.counters.sessions.load(), 0);
    EXPECT_EQ(sim.unit.Image(), unitBefore);
    EXPECT_EQ(doc.data, opened);

    // Ja: the image goes as it is.
    log.shown.clear();
    log.answers = {QMessageBox::Yes};
    frame->OnWriteConfig();
    EXPECT_EQ(log.Texts(), QStringList({Question, QString::fromUtf8(MSG_WRITE_OK)}));
    EXPECT_EQ(sim.unit.Image(), doc.data);
    EXPECT_EQ(sim.unit.Image()[0], 'J');
}

// New, edited, read from the unit: what the program makes goes without a question.
TEST_F(WriteCheckTest, TheProgramsOwnConfigurationsAreWrittenWithoutAsking)
{
    std::vector<std::uint8_t> unitImage = CConfigImage().data;
    unitImage[CTestPage::Byte] = 0x33;
    CSimulatedUnit sim(unitImage);
    UseUnit(sim);
    frame->OnReadConfig();
    ASSERT_EQ(log.Texts(), QStringList({QString::fromUtf8(MSG_READ_OK)}));
    CTestPage::last->edit->setText(QStringLiteral("200"));

    log.shown.clear();
    frame->OnWriteConfig();
    EXPECT_EQ(log.Texts(), QStringList({QString::fromUtf8(MSG_WRITE_OK)}));
    EXPECT_EQ(sim.unit.Image()[CTestPage::Byte], 200);
}

namespace {

// The letter after a single '&', lower-case; none for "&&" or no mark.
QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Who answers which Alt+letter in the window as it is shown now: the menu bar,
// and every visible button, buddy label, group box and tab of the window.
QMap<QChar, QStringList> MnemonicOwners(QWidget* window)
{
    QMap<QChar, QStringList> owners;
    auto note = [&owners](const QString& text, const QString& who) {
        if (const QChar key = Mnemonic(text); !key.isNull())
            owners[key].append(who + QStringLiteral(" \"") + text + QLatin1Char('"'));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions())
                if (a->isVisible())
                    note(a->text(), QStringLiteral("Menü"));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            note(button->text(), QString::fromLatin1(w->metaObject()->className()));
        } else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            note(label->text(), QStringLiteral("QLabel"));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            note(group->title(), QStringLiteral("QGroupBox"));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(tabs->tabText(i), QStringLiteral("Reiter"));
        }
    }
    return owners;
}

// Calls check once as the window opens, then with each tab of each tab widget
// in front (its outer tabs brought forward too).
void ForEachTabShown(QWidget* window, const std::function<void(const QString&)>& check)
{
    check(QStringLiteral("beim Öffnen"));
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            for (QWidget* w = tabs; w && w != window; w = w->parentWidget()) {
                auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
                auto* outer = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
                if (outer && outer->indexOf(w) >= 0)
                    outer->setCurrentWidget(w);
            }
            tabs->setCurrentIndex(i);
            check(tabs->tabText(i));
        }
    }
}

void ExpectUniqueMnemonics(QWidget* window, const char* name)
{
    window->show();
    QApplication::processEvents();
    ForEachTabShown(window, [&](const QString& state) {
        const auto owners = MnemonicOwners(window);
        for (auto it = owners.begin(); it != owners.end(); ++it)
            EXPECT_EQ(it.value().size(), 1) << name << ", " << state.toStdString() << ": Alt+"
                                            << QString(it.key()).toStdString() << " für "
                                            << it.value().join(QStringLiteral(", ")).toStdString();
    });
    window->hide();
}

void ExpectUniqueMenuMnemonics(QMenuBar* bar)
{
    for (QAction* top : bar->actions()) {
        if (!top->menu())
            continue;
        QMap<QChar, QStringList> owners;
        for (QAction* a : top->menu()->actions())
            if (a->isVisible() && !Mnemonic(a->text()).isNull())
                owners[Mnemonic(a->text())].append(a->text());
        for (auto it = owners.begin(); it != owners.end(); ++it)
            EXPECT_EQ(it.value().size(), 1) << top->text().toStdString() << ": "
                                            << it.value().join(QStringLiteral(", ")).toStdString();
    }
}

// Where Alt+letter takes the keyboard to a field: a label naming it as its
// buddy, or the title of the group box whose first field it is.
bool ReachableByMnemonic(QWidget* field, QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == field && label->isVisibleTo(window) && !Mnemonic(label->text()).isNull())
            return true;
    for (QWidget* w = field->parentWidget(); w && w != window; w = w->parentWidget()) {
        auto* group = qobject_cast<QGroupBox*>(w);
        if (!group || Mnemonic(group->title()).isNull())
            continue;
        for (QWidget* first : group->findChildren<QWidget*>())
            if (first->focusPolicy() & Qt::TabFocus)
                return first == field || first->isAncestorOf(field);
    }
    return false;
}

// Every labelled control answers an Alt+letter: buttons and check boxes by
// their own text, fields by their label or group. Exempt: the buttons Enter
// and Esc press (OK, Abbrechen), as everywhere on the desktop, and a field
// that only shows a count (disabled).
void ExpectEveryControlReachable(QWidget* window, const char* name)
{
    window->show();
    QApplication::processEvents();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (qobject_cast<QTabBar*>(w->parentWidget()))
                continue;
            if (auto* box = qobject_cast<QDialogButtonBox*>(w->parentWidget())) {
                const auto role = box->buttonRole(button);
                if (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole)
                    continue;
            }
            static const QStringList enterAndEsc{QStringLiteral("OK"), QStringLiteral("Abbrechen"), QStringLiteral("Cancel")};
            if (button->text().isEmpty() || enterAndEsc.contains(button->text()))
                continue;
            EXPECT_FALSE(Mnemonic(button->text()).isNull()) << name << ": " << button->text().toStdString();
            continue;
        }
        QWidget* field = w;
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
            field = w->parentWidget();  // an editable list's own line
        if (!field->isEnabled())
            continue;
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field) || qobject_cast<QAbstractSpinBox*>(field)) {
            EXPECT_TRUE(ReachableByMnemonic(field, window))
                << name << ": " << field->metaObject()->className() << " " << field->objectName().toStdString()
                << " " << field->accessibleName().toStdString();
        }
    }
    window->hide();
}

// Calls check with every dialog of the program, each built afresh.
void ForEachDialog(const std::function<void(QWidget*, const char*)>& check)
{
    CTolvarinDoc doc;
    doc.OnNewDocument();
    CConfigImage other;
    other.data[100] ^= 1;
    CSetupDlg setup;
    check(&setup, "Setup");
    CAboutDlg about;
    check(&about, "Info");
    CProgressDlg progress;
    check(&progress, "Übertragung");
    CPrintStatusDlg status;
    check(&status, "Drucken");
    CCompareDlg compare(doc, other, QStringLiteral("b.tvc"));
    check(&compare, "Vergleich");
    CSeriesDlg series(doc, TRANSFEROPTIONS{});
    check(&series, "Serie");
    CMainFrame frame(doc);
    check(frame.OnViewAllParams(), "Alle Parameter");
}

}  // namespace

// Alt+letter reaches every control of every dialog, once per letter, in both languages.
TEST_F(ShellTest, EveryDialogsControlsAnswerAnAltLetter)
{
    ForEachLanguage([](const char*) {
        ForEachDialog([](QWidget* dialog, const char* name) {
            ExpectEveryControlReachable(dialog, name);
            ExpectUniqueMnemonics(dialog, name);
        });
    });
}

TEST_F(ShellTest, EveryWindowAnswersEachMnemonicOnce)
{
    CTolvarinDoc doc;
    CMainFrame frame(doc);  // the real pages
    doc.OnNewDocument();
    frame.View()->OnInitialUpdate();
    ExpectUniqueMnemonics(&frame, "Hauptfenster");
    ExpectUniqueMenuMnemonics(frame.menuBar());
    // The file menu keeps Alt+D whichever page is in front.
    ForEachTabShown(&frame, [&](const QString& state) {
        EXPECT_EQ(MnemonicOwners(&frame).value(QLatin1Char('d')), QStringList({"Menü \"&Datei\""}))
            << state.toStdString();
    });
}

// In both languages: every menu answers each letter once, each key belongs to
// one command, and the menus name the keys their commands have.
TEST_F(ShellTest, MenusAndKeysAreUnambiguousInBothLanguages)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("tolvarin_en"), QStringLiteral(":/i18n")));
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Deutsch");
        if (inEnglish) {
            ASSERT_TRUE(QCoreApplication::installTranslator(&english));
        }
        {
            CTolvarinDoc doc;
            CMainFrame frame(doc);  // the real pages
            ExpectUniqueMenuMnemonics(frame.menuBar());
            QMap<QKeySequence, QStringList> owners;
            for (QAction* action : frame.findChildren<QAction*>()) {
                const QString name = action->text().isEmpty() ? action->objectName() : action->text();
                for (const QKeySequence& key : action->shortcuts())
                    owners[key].append(name);
                const QString shown = action->text().section(QLatin1Char('\t'), 1);
                if (!shown.isEmpty()) {
                    EXPECT_EQ(shown, ShortcutText(action->shortcuts())) << name.toStdString();
                }
            }
            for (auto it = owners.begin(); it != owners.end(); ++it)
                EXPECT_EQ(it.value().size(), 1) << it.key().toString().toStdString() << ": "
                                                << it.value().join(QStringLiteral(", ")).toStdString();
            EXPECT_GE(owners.size(), 14);
        }
        QCoreApplication::removeTranslator(&english);
    }
    // The transfers' keys are no standard key of the platform, so no habit
    // from elsewhere reads or writes the unit by chance.
    for (int standard = QKeySequence::HelpContents; standard <= QKeySequence::Cancel; ++standard)
        for (const QKeySequence& key : QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(standard))) {
            EXPECT_NE(key, READ_UNIT_KEYS) << standard;
            EXPECT_NE(key, WRITE_UNIT_KEYS) << standard;
        }
}
