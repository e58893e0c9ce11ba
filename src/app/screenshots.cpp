// The manual's screenshots, taken from the program's real windows:
//   tolvarin-screenshots de|en FOLDER
// writes main-window.png, page-alarm.png, setup.png, compare.png, series.png,
// search.png and preview.png into FOLDER. Not installed; scripts/screenshots
// runs it with QT_QPA_PLATFORM=offscreen during the build.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "comparedlg.h"
#include "configurationpages.h"
#include "language.h"
#include "mainframe.h"
#include "propertypagealarm.h"
#include "searchbar.h"
#include "seriesdlg.h"
#include "setupdlg.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"

namespace {

bool Save(QWidget* window, const QString& folder, const char* name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (window->grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "tolvarin-screenshots: %s not written\n", qPrintable(path));
    return false;
}

void Show(QWidget* window)
{
    window->show();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::string(argv[1]) != "de" && std::string(argv[1]) != "en")) {
        std::fputs("Aufruf: tolvarin-screenshots de|en ORDNER\n", stderr);
        return 2;
    }
    const bool english = std::string(argv[1]) == "en";
    // Settings, recent files and backups of a fresh installation, never the user's own.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", ".config"}, {"XDG_CONFIG_DIRS", "etc/xdg"},
        {"XDG_DATA_HOME", ".local/share"}, {"XDG_CACHE_HOME", ".cache"}};
    for (const auto& [variable, folder] : folders)
        qputenv(variable, QFile::encodeName(home.filePath(QString::fromLatin1(folder))));

    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvarin"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("tolvarin"));
    InstallLanguage(english ? UiLanguage::English : UiLanguage::German, true);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(folder))
        return 1;

    // A new configuration with a station name and some texts, as after a first edit.
    CTolvarinDoc doc;
    doc.OnNewDocument();
    const std::int32_t station = SeriesStationParam;
    doc.SetValueText(station, english ? "Main gate" : "Haupttor");
    auto frame = std::make_unique<CMainFrame>(doc);
    frame->View()->OnInitialUpdate();
    Show(frame.get());
    bool ok = Save(frame.get(), folder, "main-window");

    CSubPropertySheet* pages = frame->View()->PageContainer();
    for (int i = 0; i < pages->PageCount(); ++i)
        if (qobject_cast<CPropertyPageAlarm*>(pages->Page(i)))
            pages->setCurrentIndex(i);
    ok = Save(frame.get(), folder, "page-alarm") && ok;
    pages->setCurrentIndex(0);

    frame->OnEditFind();
    frame->SearchBar()->Field()->setText(QStringLiteral("Alarm"));
    if (auto* hits = frame->SearchBar()->Hits(); hits->topLevelItemCount() > 0)
        hits->setCurrentItem(hits->topLevelItem(0));
    ok = Save(frame.get(), folder, "search") && ok;
    frame->SearchBar()->Close();

    {
        CSetupDlg setup(frame.get());
        Show(&setup);
        ok = Save(&setup, folder, "setup") && ok;
        setup.reject();
    }
    {
        CConfigImage other;
        other.data = doc.data;
        other.SetValueText(station, english ? "Side gate" : "Nebentor");
        other.SetValueText(30, english ? "Door open" : "Tor offen");
        other.SetValueText(36, english ? "Light on" : "Licht an");
        std::unique_ptr<CCompareDlg> compare(
            frame->NewCompareDlg(other, english ? QStringLiteral("side-gate.tvc") : QStringLiteral("nebentor.tvc")));
        Show(compare.get());
        ok = Save(compare.get(), folder, "compare") && ok;
    }
    {
        // Three units of a series, each with a station name of its own.
        // A table in the current folder, shown by its name rather than a temporary path.
        QDir::setCurrent(home.path());
        const QString table = english ? QStringLiteral("series.csv") : QStringLiteral("serie.csv");
        QFile csv(table);
        const QByteArray rows = english ? "Gerät;29\nGate 1;Gate north\nGate 2;Gate south\nGate 3;Gate west\n"
                                        : "Gerät;29\nTor 1;Tor Nord\nTor 2;Tor Ost\nTor 3;Tor West\n";
        if (!csv.open(QIODevice::WriteOnly) || csv.write(rows) != rows.size())
            return 1;
        csv.close();
        CSeriesDlg series(doc, TRANSFEROPTIONS{}, frame.get());
        series.LoadTable(table);
        Show(&series);
        ok = Save(&series, folder, "series") && ok;
        series.reject();
    }
    // The preview is modal: taken once it is shown and has laid out its pages
    // (preparing the print may run the event loop before it exists).
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, frame.get(), [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview && preview->isVisible()) {
            poll.stop();
            ok = Save(preview, folder, "preview") && ok;
            preview->reject();
        } else if (++ticks > 600) {
            poll.stop();
            std::fputs("tolvarin-screenshots: no print preview\n", stderr);
            ok = false;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll.start(50);
    frame->OnFilePrintPreview();
    frame.reset();
    return ok ? 0 : 1;
}
