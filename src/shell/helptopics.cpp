#include "helptopics.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QWidget>

#include "aboutdlg.h"
#include "comparedlg.h"
#include "journaldlg.h"
#include "printstatusdlg.h"
#include "progressdlg.h"
#include "propertypageadwandler.h"
#include "propertypagealarm.h"
#include "propertypageaudio.h"
#include "propertypageptz.h"
#include "propertypagerelais.h"
#include "propertypagesystem.h"
#include "propertypagetaster.h"
#include "propertypagevideo.h"
#include "searchbar.h"
#include "seriesdlg.h"
#include "setupdlg.h"

const std::vector<HELPTOPIC>& HelpTopics()
{
    static const std::vector<HELPTOPIC> topics = {
        {&CPropertyPageSystem::staticMetaObject, "page-system", "03-editing"},
        {&CPropertyPageADWandler::staticMetaObject, "page-adwandler", "03-editing"},
        {&CPropertyPageAudio::staticMetaObject, "page-audio", "03-editing"},
        {&CPropertyPageRelais::staticMetaObject, "page-relais", "03-editing"},
        {&CPropertyPageVideo::staticMetaObject, "page-video", "03-editing"},
        {&CPropertyPageAlarm::staticMetaObject, "page-alarm", "03-editing"},
        {&CPropertyPageTaster::staticMetaObject, "page-taster", "03-editing"},
        {&CPropertyPagePTZ::staticMetaObject, "page-ptz", "03-editing"},
        {&CSearchBar::staticMetaObject, "search", "08-search"},
        {&CSetupDlg::staticMetaObject, "dialog-setup", "02-port"},
        {&CProgressDlg::staticMetaObject, "dialog-progress", "03-editing"},
        {&CCompareDlg::staticMetaObject, "dialog-compare", "06-compare"},
        {&CSeriesDlg::staticMetaObject, "dialog-series", "07-series"},
        {&CJournalDlg::staticMetaObject, "journal", "04-backup"},
        {&CPrintStatusDlg::staticMetaObject, "dialog-print", "09-printing"},
        {&QPrintPreviewDialog::staticMetaObject, "dialog-print", "09-printing"},
        {&QPrintDialog::staticMetaObject, "dialog-print", "09-printing"},
        {&CAboutDlg::staticMetaObject, "about", "index"},
        {nullptr, HELP_WINDOW_ANCHOR, HELP_WINDOW_CHAPTER},
    };
    return topics;
}

QString HelpAnchorFor(const QWidget* place)
{
    for (const QWidget* w = place; w; w = w->parentWidget()) {
        for (const HELPTOPIC& topic : HelpTopics())
            if (topic.place && w->metaObject()->inherits(topic.place))
                return QString::fromLatin1(topic.anchor);
    }
    return {};
}

QString HelpChapterOf(const QString& anchor)
{
    for (const HELPTOPIC& topic : HelpTopics())
        if (anchor == QLatin1String(topic.anchor))
            return QString::fromLatin1(topic.chapter);
    return {};
}

QStringList ManualFolders(UiLanguage language, const QString& programDir)
{
    const QString code = QString::fromLatin1(language == UiLanguage::English ? LANGUAGE_ENGLISH : LANGUAGE_GERMAN);
    // Relative to the program, so that a moved prefix and a build tree both work.
    const QDir program(programDir);
    const auto folder = [&program, &code](const char* relative) {
        return QDir::cleanPath(program.filePath(QString::fromUtf8(relative) + QLatin1Char('/') + code));
    };
    QStringList folders = {folder(TOLVARIN_MANUAL_INSTALLED)};
    // The build tree only where the program is in one, so that an installed
    // program names no folder that could never hold the manual.
    const QString build = folder(TOLVARIN_MANUAL_BUILD);
    if (QFileInfo::exists(QDir::cleanPath(build + QStringLiteral("/../../CMakeCache.txt"))) && !folders.contains(build))
        folders.append(build);
    return folders;
}

QString FindManualFolder(UiLanguage language, const QString& programDir)
{
    for (const QString& folder : ManualFolders(language, programDir))
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).isFile())
            return folder;
    return {};
}
