#pragma once

#include <QByteArray>
#include <QString>

#include "safefile.h"

// ReplaceFile on Windows: a new file beside the target, flushed, then moved
// over it with MoveFileExW (replace, write through).
FileResult ReplaceFileWindows(const QString& path, const QByteArray& bytes);
