/*
 * Asks the user for the path of a configuration, backup, text or table file and returns an empty
 * string on cancel. Each question first looks for a replacement function, kept in function-local
 * statics that the setters overwrite, and opens a dialog only where that function is empty. Paths
 * for saving configurations and texts go through one suffix helper on both routes, so a replaced
 * answer gets the same ending as a real one. The statics carry no lock, so setting and asking
 * belong on one thread.
 */
#include "filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "configfile.h"

namespace {

// Returns a reference so that the setter assigns to the very object the questions read. It starts
// with four empty functions, so the real dialogs are in force until a handler is set.
FileDialogHandler& Handler()
{
    static FileDialogHandler handler;
    return handler;
}

// Kept apart from FileDialogHandler, so setting one leaves the other as it is.
std::function<QString(const QString&)>& BackupHandler()
{
    static std::function<QString(const QString&)> handler;
    return handler;
}

// Completes only a name that has no suffix: with "txt", "plan" becomes "plan.txt" while "plan.csv"
// stays. What follows the last dot counts as the suffix. An empty path must stay empty, or a
// cancelled dialog would turn into a file called ".txt".
QString WithDefaultSuffix(const QString& path, const char* suffix = CONFIG_FILE_SUFFIX)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + QLatin1String(suffix);
}

// QT_TRANSLATE_NOOP only marks the text for the catalogue; the lookup happens at each translate
// call, whose context must be the same "FileDialogs".
constexpr const char* CONFIG_FILE_FILTER = QT_TRANSLATE_NOOP("FileDialogs", "Dateityp Tolvar (*.tvc)");
constexpr const char* SERIES_TABLE_FILTER = QT_TRANSLATE_NOOP("FileDialogs", "Tabelle (*.csv);;Alle Dateien (*)");
constexpr const char* TEXT_FILE_SUFFIX = "txt";
constexpr const char* TEXT_DIALOG_FILTER = QT_TRANSLATE_NOOP("FileDialogs", "Konfiguration als Text (*.txt);;Alle Dateien (*)");

// One function answers both table questions, and it gets no argument telling it which one is
// asked.
std::function<QString()>& SeriesTableHandler()
{
    static std::function<QString()> handler;
    return handler;
}

}  // namespace

QString AskOpenFileName(QWidget* parent)
{
    // Each member is tested by itself, so a handler that fills only this one leaves the other
    // questions with their real dialogs.
    if (Handler().open)
        return Handler().open();
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("FileDialogs", "Öffnen"), QString(),
                                        QCoreApplication::translate("FileDialogs", CONFIG_FILE_FILTER));
}

QString AskSaveFileName(QWidget* parent, const QString& suggestion)
{
    if (Handler().save)
        return WithDefaultSuffix(Handler().save(suggestion));
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Speichern unter"), suggestion, QCoreApplication::translate("FileDialogs", CONFIG_FILE_FILTER));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Set on a dialog object, which the static getSaveFileName does not offer, so that Qt's own
    // dialog completes the name before it asks about overwriting.
    dialog.setDefaultSuffix(QString::fromLatin1(CONFIG_FILE_SUFFIX));
    // An accepted dialog without a file counts as cancelled; constFirst needs a list that is not
    // empty.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Changes nothing where the dialog has already added the suffix.
    return WithDefaultSuffix(dialog.selectedFiles().constFirst());
}

QString AskBackupFileName(QWidget* parent, const QString& folder)
{
    if (BackupHandler())
        return BackupHandler()(folder);
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("FileDialogs", "Sicherung zurückschreiben"), folder,
                                        QCoreApplication::translate("FileDialogs", CONFIG_FILE_FILTER));
}

QString AskOpenTextFileName(QWidget* parent, const QString& title, bool withConfigFiles)
{
    if (Handler().openText)
        return Handler().openText(title);
    // Qt preselects the first filter. With configuration files the combined one is put in front,
    // followed by configurations, texts and all files, separated by ";;".
    QString filter = QCoreApplication::translate("FileDialogs", TEXT_DIALOG_FILTER);
    if (withConfigFiles)
        filter = QCoreApplication::translate("FileDialogs", "Konfiguration oder Text (*.tvc *.txt);;") + QCoreApplication::translate("FileDialogs", CONFIG_FILE_FILTER) +
                 QStringLiteral(";;") + filter;
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString AskSaveTextFileName(QWidget* parent, const QString& suggestion)
{
    if (Handler().saveText)
        return WithDefaultSuffix(Handler().saveText(suggestion), TEXT_FILE_SUFFIX);
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Exportieren"), suggestion, QCoreApplication::translate("FileDialogs", TEXT_DIALOG_FILTER));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(TEXT_FILE_SUFFIX));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return WithDefaultSuffix(dialog.selectedFiles().constFirst(), TEXT_FILE_SUFFIX);
}

// Replaces all four functions together: a member left empty in the new handler goes back to its
// real dialog, even if it was set before.
void SetFileDialogHandler(FileDialogHandler handler) { Handler() = std::move(handler); }

void SetBackupDialogHandler(std::function<QString(const QString& folder)> handler) { BackupHandler() = std::move(handler); }

QString AskSeriesTableFileName(QWidget* parent)
{
    if (SeriesTableHandler())
        return SeriesTableHandler()();
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("FileDialogs", "Tabelle wählen"), QString(),
                                        QCoreApplication::translate("FileDialogs", SERIES_TABLE_FILTER));
}

QString AskCaptureTableFileName(QWidget* parent)
{
    // The replacement's answer is returned as given. In the real dialog the ending comes from the
    // default suffix alone, without the helper used for configurations and texts.
    if (SeriesTableHandler())
        return SeriesTableHandler()();
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Geräte erfassen in"), QString(),
                       QCoreApplication::translate("FileDialogs", SERIES_TABLE_FILTER));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void SetSeriesTableDialogHandler(std::function<QString()> handler) { SeriesTableHandler() = std::move(handler); }
