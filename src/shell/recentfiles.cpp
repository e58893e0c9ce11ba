/*
 * Keeps a short list of file paths in the settings store: Add and Remove read it through Files,
 * edit the copy and write all slots back through Store.
 */
#include "recentfiles.h"

#include <QFileInfo>
#include <QSettings>

#include "settings.h"

namespace {

const QString Section = QStringLiteral("tolvarin/Recent File List");

QString EntryName(int index) { return QStringLiteral("File%1").arg(index + 1); }

// Links are resolved so that one file reached by two paths gives one entry. canonicalFilePath is
// empty for a missing file, hence the absolute path.
QString Canonical(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

void Store(const QStringList& files)
{
    QSettings store = SettingsStore();
    store.beginGroup(Section);
    // Unused slots are removed, or a shorter list would leave old entries behind.
    for (int i = 0; i < CRecentFileList::MaxEntries; ++i) {
        if (i < files.size())
            store.setValue(EntryName(i), files[i]);
        else
            store.remove(EntryName(i));
    }
    store.endGroup();
    SaveSettings(store);
}

}  // namespace

QStringList CRecentFileList::Files() const
{
    QSettings store = SettingsStore();
    store.beginGroup(Section);
    QStringList files;
    for (int i = 0; i < MaxEntries; ++i) {
        const QString file = store.value(EntryName(i)).toString();
        if (!file.isEmpty() && !files.contains(file))
            files.append(file);
    }
    return files;
}

void CRecentFileList::Add(const QString& path)
{
    const QString file = Canonical(path);
    QStringList files = Files();
    files.removeAll(file);
    files.prepend(file);
    // With A, B, C, D stored, adding E keeps E, A, B, C.
    Store(files.mid(0, MaxEntries));
}

void CRecentFileList::Remove(const QString& path)
{
    QStringList files = Files();
    files.removeAll(path);
    files.removeAll(Canonical(path));
    Store(files);
}

void CRecentFileList::Clear() { Store({}); }
