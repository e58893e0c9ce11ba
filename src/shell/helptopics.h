#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "language.h"

class QUrl;
class QWidget;
struct QMetaObject;

// Where the manual explains a window, a dialog or a page: the one table the
// F1 help and the manual's own test read.
struct HELPTOPIC {
    const QMetaObject* place;  // the widget class F1 is pressed in
    const char* anchor;        // <a id="..."> in the chapter
    const char* chapter;       // the chapter's file name without extension
};
const std::vector<HELPTOPIC>& HelpTopics();

// The anchor for the main window as a whole, and the chapter that holds it.
inline constexpr const char* HELP_WINDOW_ANCHOR = "window";
inline constexpr const char* HELP_WINDOW_CHAPTER = "01-first-start";

// The anchor of the innermost widget from place upwards that the table
// names (a page inside a dialog belongs to the dialog's page); empty when
// none does.
QString HelpAnchorFor(const QWidget* place);
// The chapter that holds the anchor; empty for an anchor the table lacks.
QString HelpChapterOf(const QString& anchor);

// The folders the manual in this language may be found in, for a program in
// programDir: as installed beside it, then, for a program in a build tree,
// in that build tree.
QStringList ManualFolders(UiLanguage language, const QString& programDir);
// The first of those that holds the manual's contents page; empty when none does.
QString FindManualFolder(UiLanguage language, const QString& programDir);

// The largest page, picture or style sheet the help window reads: the
// manual's own are a small part of it.
inline constexpr qint64 MANUAL_FILE_MAX_BYTES = 4 * 1024 * 1024;

// The file url names when the help window, showing the manual in folder, may
// read it: a regular file, after every link, inside the manual (folder's
// parent, which holds each language and the style sheet), of at most
// MANUAL_FILE_MAX_BYTES. Empty for anything else: a page that links outside
// or names a device reads nothing.
QString ManualFilePath(const QString& folder, const QUrl& url);
// That file's content; nothing where ManualFilePath refuses or the read fails.
std::optional<QByteArray> ReadManualFile(const QString& folder, const QUrl& url);
