#include "configfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

QString DisplayName(const QString& path) { return QFileInfo(path).fileName(); }

QString OpenErrorMessage(const QString& path, QFileDevice::FileError error)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("%1 wurde nicht gefunden.").arg(DisplayName(path));
    if (error == QFileDevice::PermissionsError || !QFileInfo(path).isReadable())
        return QStringLiteral("Zugriff auf %1 wurde verweigert.").arg(DisplayName(path));
    return QStringLiteral("Fehler beim Öffnen des Dokuments.");
}

QString SaveErrorMessage(const QString& path, QFileDevice::FileError error)
{
    if (error == QFileDevice::PermissionsError)
        return QStringLiteral("Zugriff auf %1 wurde verweigert.").arg(DisplayName(path));
    if (error == QFileDevice::ResourceError)
        return QStringLiteral("Der Datenträger für %1 ist voll.").arg(DisplayName(path));
    return QStringLiteral("Fehler beim Speichern des Dokuments.");
}

}  // namespace

FileResult SaveConfigFile(const QString& path, const CConfigImage& image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, SaveErrorMessage(path, file.error())};
    const auto bytes = static_cast<qint64>(image.data.size());
    if (file.write(reinterpret_cast<const char*>(image.data.data()), bytes) != bytes) {
        const auto error = file.error();
        file.cancelWriting();
        return {false, SaveErrorMessage(path, error)};
    }
    if (!file.commit())
        return {false, SaveErrorMessage(path, file.error())};
    return {};
}

FileResult LoadConfigFile(const QString& path, CConfigImage& image)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {false, OpenErrorMessage(path, file.error())};
    const qint64 wanted = static_cast<qint64>(image.data.size());
    const QByteArray bytes = file.read(wanted);
    if (file.error() != QFileDevice::NoError)
        return {false, QStringLiteral("Fehler beim Öffnen des Dokuments.")};
    if (bytes.isEmpty())
        return {};
    if (bytes.size() < wanted)
        return {false, QStringLiteral("Unerwartetes Dateiformat.")};
    std::copy(bytes.begin(), bytes.end(), image.data.begin());
    return {};
}
