// The English catalogue in use: every window built in English shows no
// German text, and messages come out in the language that is installed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "aboutdlg.h"
#include "comparedlg.h"
#include "configfile.h"
#include "linkmessages.h"
#include "mainframe.h"
#include "portprobe.h"
#include "portsearch.h"
#include "printstatusdlg.h"
#include "progressdlg.h"
#include "seriesdlg.h"
#include "setupdlg.h"
#include "tolvarinapp.h"
#include "unitcommands.h"
#include "versionrecord.h"
#include "testpaths.h"

namespace {

// Walks the program's windows twice, first with German texts and then with the English catalogue,
// and flattens each walk into a list of places and texts. CollectWindows builds the windows,
// Collect recurses through a window's child widgets and passes actions to AddActions, and Add
// drops blank texts. One test pairs the two lists by place and reports a text that stayed the same
// unless LanguageNeutral accepts it. The other calls the same message functions before and after
// InstallEnglish. German has to be collected first, because the switch is undone only in TearDown.
struct ShownText {
    QString where;
    QString text;
};
using ShownTexts = std::vector<ShownText>;

void Add(ShownTexts& out, const QString& where, const QString& text)
{
    if (!text.trimmed().isEmpty())
        out.push_back({where, text});
}

// Separators are skipped after the index has moved on, so they use up a number: for Open, a
// separator and Exit the places end in "action 0" and "action 2".
void AddActions(ShownTexts& out, const QString& where, const QList<QAction*>& actions)
{
    int index = 0;
    for (const QAction* action : actions) {
        const QString name = where + QStringLiteral("/action ") + QString::number(index++);
        if (action->isSeparator())
            continue;
        Add(out, name, action->text());
        Add(out, name + QStringLiteral(" status"), action->statusTip());
        // An action without a tooltip of its own answers with one made from its text. Taking out
        // the ampersand and cutting at the tab rebuilds that default, "&Open\tCtrl+O" giving
        // "Open", and an equal tooltip is not listed a second time.
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0))
            Add(out, name + QStringLiteral(" tooltip"), action->toolTip());
    }
}

// Every text a widget and its children show, in creation order, so that the
// same window built in two languages gives the same list of places.
void Collect(const QWidget* widget, const QString& where, ShownTexts& out)
{
    // The place grows with each level: a QLabel that is the first child widget of a QDialog under
    // "setup" gets "setup/QDialog[0]/QLabel". It holds no shown text, since a place that changed
    // with the language could not be paired.
    const QString here = where + QLatin1Char('/') + QString::fromLatin1(widget->metaObject()->className());
    if (widget->isWindow())
        Add(out, here + QStringLiteral(" title"), widget->windowTitle());
    Add(out, here + QStringLiteral(" tooltip"), widget->toolTip());
    Add(out, here + QStringLiteral(" status"), widget->statusTip());
    Add(out, here + QStringLiteral(" whatsthis"), widget->whatsThis());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        Add(out, here, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        Add(out, here, button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        Add(out, here, group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        Add(out, here + QStringLiteral(" placeholder"), edit->placeholderText());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            Add(out, here + QStringLiteral(" item ") + QString::number(i), combo->itemText(i));
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            Add(out, here + QStringLiteral(" tab ") + QString::number(i), tabs->tabText(i));
            Add(out, here + QStringLiteral(" tab tooltip ") + QString::number(i), tabs->tabToolTip(i));
        }
    }
    // Only the column headers are read here, not the cells. A model without header texts answers
    // with the section numbers 1, 2 and so on, which LanguageNeutral accepts because they contain
    // no letter.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            Add(out, here + QStringLiteral(" header ") + QString::number(c), model->headerData(c, Qt::Horizontal).toString());
    }
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        Add(out, here + QStringLiteral(" menu"), menu->title());
        AddActions(out, here, menu->actions());
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
        AddActions(out, here, bar->actions());
    // The index advances only for child widgets. Layouts, actions and other plain objects among
    // the children do not shift the numbers.
    int index = 0;
    for (const QObject* child : widget->children()) {
        if (const auto* w = qobject_cast<const QWidget*>(child))
            Collect(w, here + QLatin1Char('[') + QString::number(index++) + QLatin1Char(']'), out);
    }
}

// The program's windows as a user meets them, each with something to show.
ShownTexts CollectWindows()
{
    // The windows are built inside the call, so their texts are fetched under the translators
    // installed at that moment. Windows kept from an earlier call could still hold the other
    // language.
    ShownTexts out;
    CTolvarinApp app;
    EXPECT_TRUE(app.InitInstance({}));
    // Without a main frame the walk goes on with the dialogs, and the "main" places are simply
    // absent from the list.
    if (CMainFrame* frame = app.MainFrame()) {
        Collect(frame, QStringLiteral("main"), out);
        frame->close();
    }
    CSetupDlg setup;
    Collect(&setup, QStringLiteral("setup"), out);
    CAboutDlg about;
    Collect(&about, QStringLiteral("about"), out);

    // Two images with the same defaults give the comparison nothing to report. The dialog is
    // therefore built twice, so that the texts for equal and for differing data are both walked.
    CConfigImage mine, other;
    mine.LoadDefaults();
    other.LoadDefaults();
    // The caption goes through tr as well. A plain literal would put German into the English
    // window and fail the test for a text the dialog did not choose.
    CCompareDlg equal(mine, other, CUnitCommands::tr("Gerät"));
    Collect(&equal, QStringLiteral("compare equal"), out);
    // Flipping one bit changes the byte whatever the default is: 0x40 becomes 0x41, and 0x41 would
    // become 0x40.
    other.data[0] ^= 0x01;
    CCompareDlg different(mine, other, CUnitCommands::tr("Gerät"));
    Collect(&different, QStringLiteral("compare different"), out);

    CPrintStatusDlg printing;
    printing.Begin();
    Collect(&printing, QStringLiteral("print status"), out);
    printing.End();
    CProgressDlg progress;
    progress.SetStatus(LinkText(STATUS_READING));
    // Pending events run before the walk, so a change the dialog has queued is already in the
    // texts that are read.
    QCoreApplication::processEvents();
    Collect(&progress, QStringLiteral("progress"), out);
    CSeriesDlg series(mine, TRANSFEROPTIONS{});
    Collect(&series, QStringLiteral("series"), out);
    return out;
}

// Sources the catalogue keeps as they are: the translator found them right in English.
std::set<QString> KeptAsTheyAre()
{
    // The set holds texts without their scope, so a text kept in one scope is accepted in every
    // window. A source "Status" translated as "Status" goes in, "Datei" translated as "File" does
    // not, and neither does an empty translation.
    std::set<QString> kept;
    QFile file(SourceDir() + QStringLiteral("/translations/tolvarin_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // In a message the source stands before its translation, so this variable holds the
        // matching German text when the translation is reached.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
            kept.insert(source);
    }
    return kept;
}

// Names, numbers and port devices read the same in every language.
bool LanguageNeutral(const QString& text, const std::set<QString>& kept)
{
    // The anchors enclose the whole group, so the entire text has to match. "50 %" passes because
    // it has no letter, "Alarm 3" passes but "Alarm 12" does not, and "&1 C:/x.tvc" passes as a
    // numbered entry.
    static const QRegularExpression neutral(QStringLiteral(
        "^(\\P{L}*|\\P{L}*dB|Alarm \\d|OK|mm|tolvarin|Deutsch|English|COM \\d|\\(?/dev/.*|&\\d .*|.*\\[\\*\\] - tolvarin)$"));
    return neutral.match(text).hasMatch() || kept.count(text) != 0 || text.startsWith(GetVersionText()) ||
           text == GetCopyrightText() ||
           text == QString::fromUtf8(ProgramVersionRecord().companyName);
}

// Installing a translator does not hand over its ownership. Both are members, so they outlive
// their installation, which TearDown ends before they are destroyed.
class EnglishTest : public ::testing::Test {
protected:
    // German as the program shows it, with Qt's own German texts.
    void SetUp() override
    {
        // English is loaded here but not yet installed, so a test starts in German. A failed load
        // ends SetUp, and the test body does not run.
        ASSERT_TRUE(m_english.load(QStringLiteral("tolvarin_en"), QStringLiteral(":/i18n")));
        ASSERT_TRUE(m_qtGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&m_qtGerman);
    }
    void TearDown() override
    {
        // After InstallEnglish the German translator is already gone. Removing it again does no
        // harm, so both kinds of test can share this.
        QCoreApplication::removeTranslator(&m_qtGerman);
        QCoreApplication::removeTranslator(&m_english);
    }
    void InstallEnglish()
    {
        // Qt asks the installed translators in turn, the newest first. If the German one stayed, a
        // Qt text missing from the English catalogue would come out in German instead of in Qt's
        // own English.
        QCoreApplication::removeTranslator(&m_qtGerman);
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_english));
    }

    QTranslator m_english;
    QTranslator m_qtGerman;
};

}  // namespace

TEST_F(EnglishTest, NoWindowShowsGermanText)
{
    const ShownTexts german = CollectWindows();
    InstallEnglish();
    const ShownTexts english = CollectWindows();
    std::map<QString, QString> germanAt;
    for (const ShownText& shown : german)
        germanAt[shown.where] = shown.text;
    const std::set<QString> kept = KeptAsTheyAre();
    int checked = 0;
    for (const ShownText& shown : english) {
        // "&File" against "&Datei" differs and is counted. "OK" against "OK" is equal and has to
        // pass LanguageNeutral. A place without a German partner is counted if its text is neutral
        // and reported otherwise.
        const auto found = germanAt.find(shown.where);
        // A text only the English window shows (a default tooltip that
        // differs from its action's text) is compared on its own.
        if (found == germanAt.end() ? !LanguageNeutral(shown.text, kept) : found->second == shown.text) {
            EXPECT_TRUE(LanguageNeutral(shown.text, kept))
                << "untranslated at " << shown.where.toStdString() << ": " << shown.text.toStdString();
        } else {
            ++checked;
        }
    }
    // The walk found the windows' texts at all.
    EXPECT_GT(checked, 100);
}

TEST_F(EnglishTest, MessagesFollowTheInstalledLanguage)
{
    const QString missing = QStringLiteral("/nonexistent/folder/anlage.tvc");
    CConfigImage image;
    // Each case stores a function, not its text, so the same call can be made once in each
    // language. A stored string would stay German after the switch. The first lambda refers to the
    // path and image above, which outlive the table.
    const std::vector<std::pair<std::function<QString()>, std::pair<QString, QString>>> cases = {
        {[&] { return LoadConfigFile(missing, image).message; },
         {missing + QStringLiteral(" wurde nicht gefunden."), missing + QStringLiteral(" was not found.")}},
        {[] { return SearchResultText(SEARCHRESULT{}); },
         {QStringLiteral("Kein Gerät gefunden: Es ist keine serielle Schnittstelle bekannt."),
          QStringLiteral("No unit found: no serial port is known.")}},
        // The table of tolvarin-cli ports is for people; its tsv and json carry fixed keys.
        {[] { return PortAccessText(PortAccess::Busy); }, {QStringLiteral("belegt"), QStringLiteral("busy")}},
        {[] { return LinkText(MSG_WRITE_OK); },
         {QStringLiteral("Die Daten wurden erfolgreich geschrieben!\n\nTolvarin startet mit den aktuellen Einstellungen neu."),
          QStringLiteral("The data was written successfully!\n\nTolvarin restarts with the current settings.")}},
        {[] { return CMainMenu::tr("&Datei"); }, {QStringLiteral("&Datei"), QStringLiteral("&File")}},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message().toStdString(), expected.first.toStdString());
    InstallEnglish();
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message().toStdString(), expected.second.toStdString());
}
