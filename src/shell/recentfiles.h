#pragma once

#include <QString>
#include <QStringList>

// The four most recently used files, newest first, kept in the settings store
// under "tolvarin/Recent File List" as File1 ... File4.
class CRecentFileList {
public:
    static constexpr int MaxEntries = 4;

    QStringList Files() const;
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();
};
