/*
 * Finds the manual's passage for a widget and the manual's files on disk. A static table ties
 * widget classes to anchors and chapters: one lookup climbs from a widget to an anchor, another
 * leads from the anchor to its chapter. The folder functions build candidates from the program's
 * directory and the language and take the first with a contents page. Reading goes through a path
 * check that resolves links and keeps to the manual's tree, and size is limited both before and
 * during the read.
 */
#include "helptopics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QUrl>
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
#include "safefile.h"
#include "searchbar.h"
#include "seriesdlg.h"
#include "setupdlg.h"

// Rows are tried from the top, so a derived class must stand before its base. Rows may share an
// anchor, as the printing ones do, provided they name the same chapter, since HelpChapterOf stops
// at the first match. The last row has no class: it only gives the main window's anchor its
// chapter, and the widget lookup skips it.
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
    // The climb is the outer loop, so the nearest widget wins whatever the order of the table: a
    // search bar inside a page gives "search", although the page's row comes first. parentWidget
    // also leads from a dialog to its owner, so a dialog without a row takes its owner's topic. A
    // null place gives an empty anchor.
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
    // From /opt/app/bin, the relative path ../doc and a code xx, this makes /opt/app/doc/xx. The
    // path is only computed; nothing here needs to exist.
    const auto folder = [&program, &code](const char* relative) {
        return QDir::cleanPath(program.filePath(QString::fromUtf8(relative) + QLatin1Char('/') + code));
    };
    QStringList folders = {folder(TOLVARIN_MANUAL_INSTALLED)};
    // The build tree only where the program is in one, so that an installed
    // program names no folder that could never hold the manual.
    const QString build = folder(TOLVARIN_MANUAL_BUILD);
    // Two steps up lead out of the language folder and the manual's folder: /b/manual/xx looks for
    // /b/CMakeCache.txt. cleanPath resolves the dots as text, so this works even before the manual
    // is built. The second test avoids listing one folder twice.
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

QString ManualFilePath(const QString& folder, const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    // Both paths are made canonical before they are compared, so a link inside the manual that
    // points outside is judged by its target. A missing file gives an empty path and is refused
    // below.
    const QString root = QFileInfo(QDir(folder).filePath(QStringLiteral(".."))).canonicalFilePath();
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    // The slash ends the folder's name: without it, root /m would also accept /m2/a.html.
    if (root.isEmpty() || path.isEmpty() || !path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')))
        return {};
    // Checked on the resolved path, so a folder or device is refused before anything opens it. A
    // file of exactly the maximum size passes.
    const FileStatus status = StatFile(path);
    if (status.kind != FileKind::Regular || status.size > MANUAL_FILE_MAX_BYTES)
        return {};
    return path;
}

std::optional<QByteArray> ReadManualFile(const QString& folder, const QUrl& url)
{
    const QString path = ManualFilePath(folder, url);
    QFile file;
    int error = 0;
    if (path.isEmpty() || !OpenForReading(file, path, error))
        return std::nullopt;
    // Bounded even should the file have grown or been replaced since.
    QByteArray bytes = file.read(MANUAL_FILE_MAX_BYTES + 1);
    // The one extra byte requested tells a full file from one too large: 4194304 bytes are
    // returned, 4194305 are refused. An empty file gives an empty array, which callers can tell
    // from nothing.
    if (file.error() != QFileDevice::NoError || bytes.size() > MANUAL_FILE_MAX_BYTES)
        return std::nullopt;
    return bytes;
}
