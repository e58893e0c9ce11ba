/*
 * Checks what the program looks like and does as it starts. Most window tests use a fixture that
 * starts the whole application with no arguments and then inspects its main frame through menus,
 * named actions and child widgets. The command line is tested twice: first as a pure parser, by a
 * table of arguments and expected results, and then through InitInstance, for starts that end
 * without a running program. Expected texts are the German ones the user sees, so a changed
 * caption or prompt has to be changed here as well.
 */
#include "shellfixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>

#include "aboutdlg.h"
#include "mainframe.h"
#include "subpropertysheet.h"
#include "settings.h"
#include "tolvarinapp.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "versionrecord.h"

namespace {

// Starts the application afresh for each test. The frame pointer is borrowed from app and must not
// be deleted here or used once app is gone.
class StartupTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        app = std::make_unique<CTolvarinApp>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null frame after a failed start.
        ASSERT_TRUE(app->InitInstance({}));
        frame = app->MainFrame();
    }
    std::unique_ptr<CTolvarinApp> app;
    CMainFrame* frame = nullptr;
};

// Lists a menu as the user would read it: hidden actions are left out and a separator becomes "-".
// The texts keep their "&" and the shortcut after the tab, so both are compared as well.
QStringList VisibleItems(QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions()) {
        if (a->isVisible())
            items.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return items;
}

}  // namespace

TEST_F(StartupTest, NewDocumentWindowWithTitleTabsAndStatusBar)
{
    // The "[*]" is Qt's placeholder for the modified mark. windowTitle returns it unreplaced
    // whether or not the document is changed, which is why the modified state is checked
    // separately.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Unbenannt[*] - tolvarin"));
    EXPECT_FALSE(frame->isWindowModified());
    // The lambda is called on the spot to build a default image, and the new document has to equal
    // it in every byte.
    EXPECT_EQ(app->Document()->data, [] { CConfigImage i; i.LoadDefaults(); return i.data; }());

    QTabWidget* tabs = frame->View()->PageContainer();
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions.append(tabs->tabText(i));
    EXPECT_EQ(captions, QStringList({"System", "A/D Wandler", "Audio", "Relais", "Video", "Alarm", "Taster", "PTZ"}));
    EXPECT_EQ(tabs->currentIndex(), 0);

    auto* pane = frame->statusBar()->findChild<QLabel*>(QStringLiteral("MessagePane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), QStringLiteral("Bereit"));
}

TEST_F(StartupTest, MenuBarAndFileMenuAsTheUserKnowsThem)
{
    QStringList top;
    for (QAction* a : frame->menuBar()->actions())
        top.append(a->text());
    EXPECT_EQ(top, QStringList({"&Datei", "&Bearbeiten", "&Einstellungen", "&Ansicht", "&?"}));
    // Position 2 holds a plain action, so its menu is null. The checks below therefore go from
    // menu 1 to menu 3.
    EXPECT_EQ(frame->menuBar()->actions()[2]->menu(), nullptr) << "Einstellungen is an item, not a menu";
    EXPECT_TRUE(frame->menuBar()->actions()[2]->isEnabled());

    EXPECT_EQ(VisibleItems(frame->menuBar()->actions()[0]->menu()),
              QStringList({"&Neu\tStrg+N", "Ö&ffnen...\tStrg+O", "S&peichern\tStrg+S", "Speichern &unter...\tStrg+Umschalt+S",
                           "E&xportieren...", "I&mportieren...", "&Vergleichen mit...", "-",
                           "Konfiguration &lesen\tStrg+Umschalt+R", "Konfiguration &schreiben\tStrg+Umschalt+W",
                           "Sicherung &zurückschreiben…", "Ser&ienprogrammierung…", "Ve&rlauf…", "-", "&Drucken...\tStrg+P",
                           "Sei&tenansicht", "Drucker&einrichtung...", "-", "Letzte Datei", "-", "&Beenden\tStrg+Q"}));
    EXPECT_EQ(VisibleItems(frame->menuBar()->actions()[1]->menu()),
              QStringList({"&Rückgängig\tStrg+Z", "&Wiederholen\tStrg+Y", "-", "&Suchen…\tStrg+F"}));
    EXPECT_EQ(VisibleItems(frame->menuBar()->actions()[3]->menu()),
              QStringList({"&Symbolleiste", "S&tatusleiste", "-", "&Geänderte Werte hervorheben", "&Vergleichen mit", "-",
                           "&Alle Parameter"}));
    EXPECT_EQ(VisibleItems(frame->menuBar()->actions()[4]->menu()), QStringList({"&Handbuch\tF1", "Inf&o über tolvarin..."}));
    EXPECT_FALSE(frame->Action("recentPlaceholder")->isEnabled());
}

// Tests, the toolbar and the bars' own menu find a command by its name: each
// item of every menu (submenus too) has one of its own.
TEST_F(StartupTest, EveryMenuCommandIsFoundByItsOwnName)
{
    QList<QMenu*> menus;
    for (QAction* top : frame->menuBar()->actions())
        if (top->menu())
            menus.append(top->menu());
    QSet<QString> names;
    int commands = 0;
    // The list grows while it is walked, as submenus are appended and visited later. An index
    // stays valid when append moves the storage, where an iterator would not. The inner loop is
    // unaffected, since actions() returns its own list.
    for (int i = 0; i < menus.size(); ++i) {
        for (QAction* action : menus[i]->actions()) {
            // An entry that opens a submenu is no command itself, so it is neither counted nor
            // required to have a name.
            if (action->menu()) {
                menus.append(action->menu());
                continue;
            }
            if (action->isSeparator())
                continue;
            ++commands;
            const QString name = action->objectName();
            ASSERT_FALSE(name.isEmpty()) << action->text().toStdString();
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
            names.insert(name);
            // Looking the name up must give this very action, not merely some action: a second one
            // of the same name elsewhere in the frame could otherwise be returned.
            EXPECT_EQ(frame->Action(qPrintable(name)), action) << name.toStdString();
        }
    }
    // Guards the loop itself, which would pass without checking anything if the walk found no
    // commands.
    EXPECT_GT(commands, 25);
    EXPECT_EQ(frame->Action("no such command"), nullptr);
}

TEST_F(StartupTest, PromptsAndShortcuts)
{
    struct Item {
        const char* name;
        const char* prompt;
        QKeySequence keys;
    };
    // An empty prompt means the action has no status tip, and empty braces mean it has no
    // shortcut. Both are compared, so adding either to a command needs its row changed.
    const Item items[] = {
        {"fileNew", "Erstellt ein neues Dokument.", QKeySequence(QStringLiteral("Ctrl+N"))},
        {"fileOpen", "Öffnet ein bestehendes Dokument.", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"fileSave", "Speichert das aktive Dokument.", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"fileSaveAs", "Speichert das aktive Dokument unter neuem Namen.", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {"readConfig", "", QKeySequence(QStringLiteral("Ctrl+Shift+R"))},
        {"writeConfig", "", QKeySequence(QStringLiteral("Ctrl+Shift+W"))},
        {"filePrint", "Druckt das aktive Dokument.", QKeySequence(QStringLiteral("Ctrl+P"))},
        {"filePrintPreview", "Zeigt ganze Seiten an.", {}},
        {"filePrintSetup", "Ändert den Drucker und die Druckoptionen.", {}},
        {"recentPlaceholder", "Öffnet dieses Dokument.", {}},
        {"appExit", "Verläßt die Anwendung; fragt, ob Dokumente gespeichert werden sollen.", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"viewToolBar", "Blendet die Symbolleiste ein oder aus.", {}},
        {"viewStatusBar", "Blendet die Statusleiste ein oder aus.", {}},
        {"appAbout", "Zeigt Programm-Informationen, Versionsnummer und Copyright an.", {}},
        {"helpManual", "Öffnet das Handbuch an der Stelle, an der Sie arbeiten.", QKeySequence(Qt::Key_F1)},
        {"fileExport", "Schreibt das aktive Dokument als lesbaren Text.", {}},
        {"fileImport", "Übernimmt die Werte eines Textes (vollständig oder Vorlage) in das aktive Dokument.", {}},
        {"fileCompare", "Vergleicht das aktive Dokument mit einer Datei, einem Text oder dem Gerät.", {}},
        {"editUndo", "Nichts rückgängig zu machen.", QKeySequence(QStringLiteral("Ctrl+Z"))},
        {"editRedo", "Nichts zu wiederholen.", QKeySequence(QStringLiteral("Ctrl+Y"))},
        {"editFind", "Sucht einen Parameter nach Beschreibung, Ort, Wert oder Nummer.", QKeySequence(QStringLiteral("Ctrl+F"))},
    };
    for (const Item& item : items) {
        QAction* action = frame->Action(item.name);
        // Stops the test at a missing command, because the next lines use the pointer.
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->statusTip(), QString::fromUtf8(item.prompt)) << item.name;
        EXPECT_EQ(action->shortcut(), item.keys) << item.name;
    }
}

TEST_F(StartupTest, StatusBarToggleKeepsTheIndicators)
{
    QAction* toggle = frame->Action("viewStatusBar");
    // A child widget counts as visible only while its window is shown, so without this the status
    // bar would look hidden from the start.
    frame->show();
    ASSERT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(frame->statusBar()->isVisible());
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(frame->statusBar()->isVisible());
    // Looked up after hiding and showing again, so the indicators must have survived both.
    for (const char* name : {"UF", "NUM", "RF"})
        EXPECT_NE(frame->statusBar()->findChild<QLabel*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST(VersionTexts, FromTheVersionRecord)
{
    EXPECT_EQ(GetVersionText(), QStringLiteral("Tolvarin Konfiguration, 1, 0, 0, 1"));
    EXPECT_EQ(GetBuildText(), QString());
    EXPECT_TRUE(GetCopyrightText().endsWith(QStringLiteral(", Arvenic")));
    // The about box takes its version from the project, as the record does.
    CAboutDlg about;
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Tolvarin, Version 1.0"))) << texts.join('|').toStdString();
}

TEST(ProgramIcon, ShippedInEverySize)
{
    for (int size : {16, 32, 48, 64, 128, 256})
        EXPECT_EQ(QPixmap(QStringLiteral(":/tolvarin/icons/tolvarin-%1.png").arg(size)).width(), size);
}

TEST(CommandLine, SwitchesAndFiles)
{
    // The unknown option comes last and has a default, so rows that expect none can leave it out.
    struct Case {
        QStringList args;
        COMMANDLINEINFO::Action action;
        QString file;
        QString printer;
        QString unknown = {};
    };
    // The first parameter becomes the file and the second the printer, whatever the action: "-"
    // and "x" give file "-" and printer "x". In the "/pt" row "drv" and "port" show up in none of
    // the compared fields. Help wins even when it follows "/p". An unknown option is reported
    // without its value, "-x=1" as "-x", and does not stop the file after it from being opened.
    const Case cases[] = {
        {{}, COMMANDLINEINFO::FileNew, {}, {}},
        {{"a.tvc"}, COMMANDLINEINFO::FileOpen, "a.tvc", {}},
        {{"/p", "a.tvc"}, COMMANDLINEINFO::FilePrint, "a.tvc", {}},
        {{"-p", "a.tvc"}, COMMANDLINEINFO::FilePrint, "a.tvc", {}},
        {{"/pt", "a.tvc", "Laser", "drv", "port"}, COMMANDLINEINFO::FilePrintTo, "a.tvc", "Laser"},
        {{"-P", "a.tvc"}, COMMANDLINEINFO::FileOpen, "a.tvc", {}, "-P"},  // "p" is compared exactly
        {{"/tmp/a.tvc"}, COMMANDLINEINFO::FileOpen, "/tmp/a.tvc", {}},
        {{"/p", "/tmp/a.tvc"}, COMMANDLINEINFO::FilePrint, "/tmp/a.tvc", {}},
        {{"/unregister"}, COMMANDLINEINFO::AppUnregister, {}, {}},
        {{"-UNREGSERVER"}, COMMANDLINEINFO::AppUnregister, {}, {}},
        {{"--help", "a.tvc"}, COMMANDLINEINFO::AppHelp, "a.tvc", {}},
        {{"/p", "a.tvc", "-h"}, COMMANDLINEINFO::AppHelp, "a.tvc", {}},
        {{"-v"}, COMMANDLINEINFO::AppVersion, {}, {}},
        {{"--", "-p"}, COMMANDLINEINFO::FileOpen, "-p", {}},  // after "--" only parameters
        {{"-", "x"}, COMMANDLINEINFO::FileOpen, "-", "x"},
        {{"--bogus", "a.tvc"}, COMMANDLINEINFO::FileOpen, "a.tvc", {}, "--bogus"},
        {{"-x=1"}, COMMANDLINEINFO::FileNew, {}, {}, "-x"},
        {{"/bogus"}, COMMANDLINEINFO::FileOpen, "/bogus", {}},  // a path, as "/" starts every absolute one
        {{"-style", "fusion", "a.tvc"}, COMMANDLINEINFO::FileOpen, "fusion", "a.tvc"},  // Qt's own, taken before
        {{"-Embedding"}, COMMANDLINEINFO::FileNew, {}, {}},
        {{"--", "--bogus"}, COMMANDLINEINFO::FileOpen, "--bogus", {}},
    };
    for (const Case& c : cases) {
        const COMMANDLINEINFO info = ParseCommandLine(c.args);
        EXPECT_EQ(info.action, c.action) << c.args.join(' ').toStdString();
        EXPECT_EQ(info.fileName, c.file) << c.args.join(' ').toStdString();
        EXPECT_EQ(info.printerName, c.printer) << c.args.join(' ').toStdString();
        EXPECT_EQ(info.unknownOption, c.unknown) << c.args.join(' ').toStdString();
    }
}

TEST_F(ShellTest, UnregisterRemovesTheSettingsAndSaysSo)
{
    // Stores a value other than 0, so that the 0 read at the end shows the setting is gone: port
    // would otherwise come back as 3.
    WriteSetting(COMPORT, 3);
    CTolvarinApp app;
    // The mixed case shows that this switch, unlike "p", is matched without regard to case. False
    // means there is nothing to run, not that something failed, so the exit code has to tell the
    // two apart.
    EXPECT_FALSE(app.InitInstance({QStringLiteral("/Unregister")}));
    EXPECT_EQ(app.ExitCode(), 0);
    EXPECT_EQ(app.MainFrame(), nullptr);
    // Must hold before the next line indexes the log.
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, QString::fromUtf8(UNREGISTER_DONE));
    std::int32_t port = 0;
    ReadSetting(COMPORT, port);
    EXPECT_EQ(port, 0);
}

TEST_F(ShellTest, UnopenableFileOnTheCommandLineEndsTheProgram)
{
    CTolvarinApp app;
    EXPECT_FALSE(app.InitInstance({FilePath(QStringLiteral("fehlt.tvc"))}));
    // InitInstance returns false here just as it does after unregistering, but the exit code is 1
    // instead of 0, so a calling script can see the failure.
    EXPECT_EQ(app.ExitCode(), 1);
    EXPECT_EQ(log.Texts(), QStringList({QDir::toNativeSeparators(FilePath(QStringLiteral("fehlt.tvc"))) + QStringLiteral(" wurde nicht gefunden.")}));
}
