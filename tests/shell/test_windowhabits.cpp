// Habits users bring from other programs: the toolbar, the keys that change
// the page, the file name a save proposes, windows that fit a small screen,
// and Enter that confirms a dialog.
#include "shellfixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QtTest/QTest>

#include "aboutdlg.h"
#include "backupstore.h"
#include "comparedlg.h"
#include "link/simfixture.h"
#include "missingdevice.h"
#include "mainframe.h"
#include "printstatusdlg.h"
#include "progressdlg.h"
#include "settings.h"
#include "setupdlg.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "windowfit.h"

namespace {

constexpr std::int32_t StationParam = 29;

// Each test opens the window with the pages it needs.
class HabitsTest : public FrameTest {
protected:
    HabitsTest() : FrameTest(RealPages, false) {}
    QToolBar* ToolBar() const { return frame->findChild<QToolBar*>(QStringLiteral("ToolBar")); }
};

}  // namespace

TEST_F(HabitsTest, ToolbarHoldsTheFrequentCommandsAndRemembersWhetherItIsShown)
{
    OpenFrame(CTestPage::Factory());
    frame->show();
    QToolBar* bar = ToolBar();
    ASSERT_NE(bar, nullptr);
    QList<int> ids;
    for (QAction* a : bar->actions()) {
        ids.append(a->isSeparator() ? 0 : a->data().toInt());
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << a->data().toInt();
            EXPECT_EQ(a, frame->ActionById(a->data().toInt())) << "the menu's own command";
        }
    }
    EXPECT_EQ(ids, QList<int>({ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_READ_CONFIG, ID_WRITE_CONFIG, 0,
                               ID_FILE_PRINT, 0, ID_EDIT_FIND}));
    EXPECT_EQ(frame->Action("fileSave")->toolTip(), QStringLiteral("Speichern (Strg+S)"));
    EXPECT_EQ(frame->Action("writeConfig")->toolTip(), QStringLiteral("Konfiguration schreiben (Strg+Umschalt+W)"));
    EXPECT_EQ(frame->Action("editFind")->toolTip(), QStringLiteral("Suchen (Strg+F)"));

    // Shown by default, without writing the default.
    QAction* item = frame->Action("viewToolBar");
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(ReadTextSetting(TOOLBAR));

    item->trigger();
    EXPECT_FALSE(bar->isVisible());
    frame->close();  // closing hides the bar too: that is no choice of the user's
    frame.reset();
    OpenFrame(CTestPage::Factory());
    frame->show();
    EXPECT_FALSE(frame->Action("viewToolBar")->isChecked());
    EXPECT_FALSE(ToolBar()->isVisible());
    frame->Action("viewToolBar")->trigger();
    EXPECT_TRUE(ToolBar()->isVisible());
    std::int32_t stored = -1;
    ReadSetting(TOOLBAR, stored);
    EXPECT_EQ(stored, 1);
}

// An installed program icon "tolvarin" in the desktop's theme: a theme looks a
// name it lacks up again without its last "-part", so read and write must not
// ask it for "tolvarin-…" names, or both show the program icon.
TEST_F(HabitsTest, ReadAndWriteKeepTheirOwnIconsBesideAnInstalledProgramIcon)
{
    const QString themes = FilePath(QStringLiteral("icons"));
    ASSERT_TRUE(QDir().mkpath(themes + QStringLiteral("/habits-theme/48x48/apps")));
    WriteFile(QStringLiteral("icons/habits-theme/index.theme"),
              "[Icon Theme]\nName=habits-theme\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    QImage programIcon(48, 48, QImage::Format_ARGB32);
    programIcon.fill(Qt::magenta);
    ASSERT_TRUE(programIcon.save(themes + QStringLiteral("/habits-theme/48x48/apps/tolvarin.png")));
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes});
    QIcon::setThemeName(QStringLiteral("habits-theme"));
    ASSERT_FALSE(QIcon::fromTheme(QStringLiteral("tolvarin-read-unit")).isNull()) << "the theme's fallback works";
    OpenFrame(CTestPage::Factory());
    const auto image = [&](const char* name) { return frame->Action(name)->icon().pixmap(24, 24).toImage(); };
    const QImage program = QIcon::fromTheme(QStringLiteral("tolvarin")).pixmap(24, 24).toImage();
    EXPECT_NE(image("readConfig"), image("writeConfig"));
    EXPECT_NE(image("readConfig"), program);
    EXPECT_NE(image("writeConfig"), program);
    QIcon::setThemeSearchPaths(oldPaths);
    QIcon::setThemeName(oldTheme);
}

namespace {

// The containers from the outermost to the one that holds control, each with
// the page to show.
std::vector<std::pair<CSubPropertySheet*, QWidget*>> PathTo(QWidget* control, CSubPropertySheet* root)
{
    std::vector<std::pair<CSubPropertySheet*, QWidget*>> path;
    for (QWidget* w = control; w && w != root; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* sheet = stack ? qobject_cast<CSubPropertySheet*>(stack->parentWidget()) : nullptr;
        if (sheet && sheet->indexOf(w) >= 0)
            path.insert(path.begin(), {sheet, w});
    }
    return path;
}

}  // namespace

// Every control that takes the focus, a combo box included, passes the four
// keys to the innermost container around it.
TEST_F(HabitsTest, PageKeysChangeThePageFromEveryControl)
{
    OpenFrame();
    frame->show();
    QApplication::setActiveWindow(frame.get());
    CSubPropertySheet* pages = frame->View()->PageContainer();
    pages->EnsureAllControls();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
        const char* name;
    };
    const Key keys[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 1, "Strg+Bild ab"},
        {Qt::Key_PageUp, Qt::ControlModifier, -1, "Strg+Bild auf"},
        {Qt::Key_Tab, Qt::ControlModifier, 1, "Strg+Tab"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1, "Strg+Umschalt+Tab"},
    };
    int controls = 0, combos = 0;
    for (QWidget* control : pages->findChildren<QWidget*>()) {
        const bool kind = qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control) ||
                          qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSpinBox*>(control);
        if (!kind || control->focusPolicy() == Qt::NoFocus || qobject_cast<QTabBar*>(control->parentWidget()) ||
            qobject_cast<QComboBox*>(control->parentWidget()) || qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue;
        const auto path = PathTo(control, pages);
        ASSERT_FALSE(path.empty());
        CSubPropertySheet* sheet = path.back().first;
        for (const Key& k : keys) {
            for (const auto& [container, page] : path)
                container->setCurrentWidget(page);
            control->setFocus(Qt::OtherFocusReason);
            if (QApplication::focusWidget() != control)
                break;  // disabled as the page stands
            const int before = sheet->currentIndex();
            QTest::keyClick(control, k.key, k.modifiers);
            EXPECT_EQ(sheet->currentIndex(), (before + k.step + sheet->count()) % sheet->count())
                << k.name << " in " << control->metaObject()->className() << " "
                << control->objectName().toStdString() << " on " << sheet->tabText(before).toStdString();
        }
        ++controls;
        combos += qobject_cast<QComboBox*>(control) != nullptr;
    }
    EXPECT_GT(controls, 150);
    EXPECT_GT(combos, 20);
    EXPECT_FALSE(doc.IsModified()) << "changing the page changes no value";
}

TEST_F(HabitsTest, SaveAsAfterAReadProposesTheStationNameMadeSafe)
{
    OpenFrame(CTestPage::Factory());
    QStringList proposed;
    SetFileDialogHandler({{}, [&proposed](const QString& suggestion) {
                              proposed.append(suggestion);
                              return QString();
                          }, {}, {}});
    struct Case {
        const char* station;
        const char* name;
    };
    const Case cases[] = {
        {"Tor 7/A:B", "Tor 7_A_B.tvc"},
        {" ..Pforte?", "Pforte_.tvc"},
        {"", "Unbenannt.tvc"},  // nothing to name it by: as for any new configuration
    };
    for (const Case& c : cases) {
        CConfigImage unit;
        unit.SetValueText(StationParam, c.station);
        CSimulatedUnit sim(unit.data);
        TRANSFEROPTIONS options;
        options.port = sim.Path();
        options.timing = SimulatedUnitTiming();
        frame->SetTransferOptions(options);
        frame->OnReadConfig();
        proposed.clear();
        frame->OnFileSaveAs();
        EXPECT_EQ(proposed, QStringList({QString::fromUtf8(c.name)})) << c.station;
        EXPECT_EQ(FileNameSafe(QString::fromUtf8(c.station)) + QStringLiteral(".tvc"),
                  QString::fromUtf8(c.name).replace(QStringLiteral("Unbenannt"), QString()))
            << "the backups' way of making the name safe";
    }

    // With a file open, the name goes into its folder; after a save, New or
    // Open the file's own name is proposed again.
    const QString opened = WriteFile(QStringLiteral("alt.tvc"), DefaultImage());
    log.answers = {QMessageBox::No};  // the last read is not kept
    ASSERT_TRUE(frame->OpenDocumentFile(opened));
    CConfigImage unit;
    unit.SetValueText(StationParam, "Haus 7");
    CSimulatedUnit sim(unit.data);
    TRANSFEROPTIONS options;
    options.port = sim.Path();
    options.timing = SimulatedUnitTiming();
    frame->SetTransferOptions(options);
    frame->OnReadConfig();
    proposed.clear();
    frame->OnFileSaveAs();
    EXPECT_EQ(proposed, QStringList({FilePath(QStringLiteral("Haus 7.tvc"))}));
    log.answers = {QMessageBox::No};
    ASSERT_TRUE(frame->OnFileNew());
    proposed.clear();
    frame->OnFileSaveAs();
    EXPECT_EQ(proposed, QStringList({QStringLiteral("Unbenannt.tvc")}));
    ASSERT_TRUE(frame->OpenDocumentFile(opened));
    proposed.clear();
    frame->OnFileSaveAs();
    EXPECT_EQ(proposed, QStringList({QFileInfo(opened).absoluteFilePath()}));
}

namespace {

// What a window needs at least, and what it opens with.
void ExpectFits(QWidget* window, const std::string& name)
{
    const QSize room(SMALLEST_SCREEN.width() - WINDOW_FRAME_WIDTH, SMALLEST_SCREEN.height() - WINDOW_FRAME_HEIGHT);
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(least.width(), room.width()) << name;
    EXPECT_LE(least.height(), room.height()) << name;
    // Fitted to the small screen, the window is no smaller than it may be.
    const QSize fitted = FittedSize(window->size().expandedTo(window->sizeHint()), QRect(QPoint(), SMALLEST_SCREEN));
    EXPECT_LE(fitted.width(), room.width()) << name;
    EXPECT_LE(fitted.height(), room.height()) << name;
    EXPECT_TRUE(fitted.expandedTo(least) == fitted) << name;

    // As it opens on the screen at hand (under Xvfb at 1280×1024 with
    // QT_SCALE_FACTOR=2 the small screen itself): within its free area.
    window->show();
    QApplication::processEvents();
    const QRect free = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().width(), free.width()) << name;
    EXPECT_LE(window->frameGeometry().height(), free.height()) << name;
    // scripts/small-screen keeps what the screen showed.
    if (const QString folder = qEnvironmentVariable("TOLVARIN_SCREENSHOT_DIR"); !folder.isEmpty()) {
        window->move(free.topLeft());
        QTest::qWait(300);
        window->screen()->grabWindow(0).save(QStringLiteral("%1/%2.png").arg(folder, QString::fromStdString(name)));
    }
    window->hide();
}

}  // namespace

TEST_F(HabitsTest, MainWindowAndDialogsFitTheSmallestScreen)
{
    ForEachLanguage([&](const char* language) {
        const auto named = [language](const char* name) { return std::string(language) + "-" + name; };
        OpenFrame();
        ExpectFits(frame.get(), named("Hauptfenster"));
        CSetupDlg setup;
        ExpectFits(&setup, named("Setup"));
        CAboutDlg about;
        ExpectFits(&about, named("Info"));
        CProgressDlg progress;
        ExpectFits(&progress, named("Uebertragung"));
        CPrintStatusDlg status;
        ExpectFits(&status, named("Drucken"));
        CConfigImage other;
        for (std::size_t i = 0; i < other.data.size(); i += 3)
            other.data[i] ^= 0x5A;
        CCompareDlg compare(doc, other, QStringLiteral("sehr langer Name einer anderen Konfiguration.tvc"));
        ExpectFits(&compare, named("Vergleich"));

        // The pages scroll where the window is lower than they are.
        frame->show();
        frame->resize(SMALLEST_SCREEN.width() - WINDOW_FRAME_WIDTH, SMALLEST_SCREEN.height() - WINDOW_FRAME_HEIGHT);
        QApplication::processEvents();
        EXPECT_LE(frame->frameGeometry().height(), SMALLEST_SCREEN.height());
        EXPECT_TRUE(frame->statusBar()->isVisible());
        EXPECT_LE(frame->statusBar()->geometry().bottom(), frame->height());
        frame.reset();
    });
    EXPECT_EQ(FittedSize(QSize(760, 600), QRect(0, 0, 640, 512)), QSize(624, 464));
    EXPECT_EQ(FittedSize(QSize(300, 200), QRect(0, 0, 640, 512)), QSize(300, 200));
}

// Enter confirms: in the settings it presses OK from every field, a typed
// device path in the port field included, and never starts the search.
TEST_F(HabitsTest, EnterInTheSettingsPressesOkFromEveryField)
{
    const QString device = MissingDevice("enter-ok");
    CSetupDlg probe;
    probe.show();
    const QList<QLineEdit*> fields = probe.findChildren<QLineEdit*>();
    probe.reject();
    ASSERT_GE(fields.size(), 6);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        RemoveSetting(PORT);
        CSetupDlg dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QLineEdit* field = dialog.findChildren<QLineEdit*>().at(i);
        field->setFocus(Qt::OtherFocusReason);
        const bool portField = field->parentWidget() == dialog.PortList();
        if (portField) {
            field->clear();
            QTest::keyClicks(field, device);
        }
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(dialog.Searching()) << i;
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << i << " " << field->objectName().toStdString();
        EXPECT_FALSE(dialog.isVisible()) << i;
        if (portField) {
            EXPECT_EQ(ReadTextSetting(PORT).value_or(QString()), device);
        }
    }
}

// In every dialog the default button is the one that confirms (or closes a
// window that only shows something); no button that starts a long action or
// a further dialog is ever the default.
TEST_F(HabitsTest, EveryDialogsDefaultButtonConfirms)
{
    CConfigImage other;
    other.data[100] ^= 1;
    CSetupDlg setup;
    CAboutDlg about;
    CCompareDlg compare(doc, other, QStringLiteral("b.tvc"));
    CProgressDlg progress;
    CPrintStatusDlg status;
    struct Case {
        QDialog* dialog;
        const char* name;
        QString defaultText;  // empty: none
    };
    const Case cases[] = {
        {&setup, "Setup", QStringLiteral("OK")},
        {&about, "Info", QStringLiteral("OK")},
        {&compare, "Vergleich", compare.findChild<QDialogButtonBox*>()->buttons().value(0)->text()},
        {&progress, "Übertragung", QString()},
        {&status, "Drucken", QString()},
    };
    for (const Case& c : cases) {
        c.dialog->show();
        QApplication::processEvents();
        QStringList defaults, autoDefaults;
        for (QPushButton* button : c.dialog->findChildren<QPushButton*>()) {
            if (button->isDefault())
                defaults.append(button->text());
            const auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
            if (button->autoDefault() && !box)
                autoDefaults.append(button->text());
        }
        EXPECT_EQ(defaults, c.defaultText.isEmpty() ? QStringList() : QStringList({c.defaultText})) << c.name;
        EXPECT_EQ(autoDefaults, QStringList()) << c.name << ": Enter on these would start them";
        c.dialog->hide();
    }
    EXPECT_FALSE(setup.SearchButton()->autoDefault());
}

// A question whose answers are not yes and no names them on its buttons.
TEST_F(HabitsTest, QuestionsWithOtherAnswersThanYesAndNoNameThemOnTheirButtons)
{
    OpenFrame(CTestPage::Factory());
    log.answers = {QMessageBox::Cancel};
    frame->OnFileCompare();
    CTestPage::last->edit->setText(QStringLiteral("9"));
    log.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(frame->OnFileNew());
    ASSERT_EQ(log.shown.size(), 2U);
    EXPECT_EQ(log.shown[0].buttonTexts, QStringList({QStringLiteral("Abbrechen"), QStringLiteral("Mit &Datei…"),
                                                     QStringLiteral("Mit &Gerät")}));
    EXPECT_FALSE(log.shown[0].text.contains(QStringLiteral("Ja:")));
    EXPECT_EQ(log.shown[1].buttonTexts, QStringList({QStringLiteral("&Speichern"), QStringLiteral("&Verwerfen"),
                                                     QStringLiteral("Abbrechen")}));
}

// As the command line: the share done in whole percent, and in the data
// phases the bytes of the image; the activation counts steps, not bytes.
TEST_F(HabitsTest, ProgressWindowShowsPercentAndBytes)
{
    CProgressDlg dialog;
    const struct {
        int high, position;
        const char* shown;
    } cases[] = {{1277, 0, "0 %  ·  0 von 1277 Bytes"},
                 {1277, 640, "50 %  ·  640 von 1277 Bytes"},
                 {1277, 1277, "100 %  ·  1277 von 1277 Bytes"},
                 {64, 16, "25 %"}};
    for (const auto& c : cases) {
        dialog.SetRange(0, c.high);
        dialog.SetPos(c.position);
        QApplication::processEvents();
        EXPECT_EQ(dialog.Amount()->text(), QString::fromUtf8(c.shown)) << c.high << " " << c.position;
    }
}

// An idle window polls nothing: no repeating timer of its own runs (the lock
// indicators follow the keys by events).
TEST_F(HabitsTest, AnIdleWindowRunsNoRepeatingTimer)
{
    OpenFrame();
    frame->show();
    QApplication::processEvents();
    for (const QTimer* timer : frame->findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive() && !timer->isSingleShot())
            << timer->objectName().toStdString() << " every " << timer->interval() << " ms";
}
