#pragma once

#include <QByteArray>
#include <QString>

#include "filestatus.h"

// CheckReplaceable on Windows: also a read-only file is refused, which
// Windows would not let a move replace (wine would).
FileResult CheckReplaceableWindows(const QString& path);
// ReplaceFile on Windows: a new file beside the target, flushed, then moved
// over it with MoveFileExW (replace, write through).
FileResult ReplaceFileWindows(const QString& path, const QByteArray& bytes);
