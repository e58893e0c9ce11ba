#include "cliio.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "configfile.h"
#include "configimage.h"
#include "configtext.h"
#include "safefile.h"

namespace {

int g_outputError = 0;  // errno of the first write to stdout that failed
bool g_quiet = false;

}  // namespace

void OutBytes(const char* data, std::size_t size)
{
    // Later failures do not replace the first errno, which is the one that explains the lost
    // output. As stdout may be buffered, a full disk can also show up only at the flush in
    // FinishOutput.
    if (std::fwrite(data, 1, size, stdout) != size && g_outputError == 0)
        g_outputError = errno;
}

void Out(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    OutBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString TsvField(const QString& value)
{
    // Backslashes are doubled first. In the other order the ones Printable inserts would be
    // doubled too, and a tab would come out as \\x09 instead of \x09.
    return Printable(QString(value).replace(QLatin1Char('\\'), QStringLiteral("\\\\")));
}

QString ReasonThen(const QString& reason, const QString& consequence)
{
    if (!reason.endsWith(QLatin1Char('.')))
        return reason + QStringLiteral("; ") + consequence + QLatin1Char('.');
    return reason + QLatin1Char(' ') + consequence.left(1).toUpper() + consequence.mid(1) + QLatin1Char('.');
}

QString JsonString(const QString& value)
{
    QString json = QStringLiteral("\"");
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\')
            json += QLatin1Char('\\') + c;
        else if (IsControlChar(u))
            json += QStringLiteral("\\u%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0'));
        else
            json += c;
    }
    return json + QLatin1Char('"');
}

CJsonObject& CJsonObject::Add(const char* key, const QString& json)
{
    // The key is escaped here, but json is inserted as it stands, so it must already be a complete
    // JSON text. A key added twice appears twice.
    m_members.append({JsonString(QLatin1String(key)), json});
    return *this;
}

CJsonObject& CJsonObject::Array(const char* key, const QList<CJsonObject>& items)
{
    if (items.isEmpty())
        return Add(key, QStringLiteral("[]"));
    // The indentation suits an array that is a direct member of a Document: elements four blanks
    // in, the closing bracket two.
    QStringList lines;
    for (const CJsonObject& item : items)
        lines.append(QStringLiteral("    ") + item.Line());
    return Add(key, QStringLiteral("[\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n  ]"));
}

QString CJsonObject::Line() const
{
    QStringList members;
    for (const auto& [key, value] : m_members)
        members.append(key + QStringLiteral(": ") + value);
    return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString CJsonObject::Document() const
{
    // The format member is put in front here, so callers must not add a "format" of their own.
    QStringList members{QStringLiteral("  \"format\": %1").arg(CLI_JSON_FORMAT)};
    for (const auto& [key, value] : m_members)
        members.append(QStringLiteral("  ") + key + QStringLiteral(": ") + value);
    return QStringLiteral("{\n") + members.join(QStringLiteral(",\n")) + QStringLiteral("\n}");
}

void Err(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

void SetQuiet(bool quiet) { g_quiet = quiet; }

bool Quiet() { return g_quiet; }

void Success(const QString& line)
{
    if (!g_quiet)
        Out(line);
}

int FinishOutput(int status, int failedStatus)
{
    // Flushed before the status is decided, since buffered data may fail only now. ferror is asked
    // as well because an earlier write can have failed although this flush succeeds.
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return status;
    // The first write's errno takes precedence, then that of the flush. If neither is known, error
    // is 0 and the message goes out without a reason. It is read before the calls below can change
    // errno.
    const int error = g_outputError != 0 ? g_outputError : flushed ? 0 : errno;
    QString message = QCoreApplication::translate("Cli", "tolvarin-cli: Die Ausgabe konnte nicht vollständig geschrieben werden.");
    if (error != 0)
        message += QLatin1Char(' ') + SystemReason(error);
    Err(message);
    // Told once: a later check (the program's after its report module's) finds nothing new.
    std::clearerr(stdout);
    // The larger status wins: 0 becomes failedStatus, and diff's 1 with failedStatus 2 becomes 2,
    // while a usage error's 2 is not lowered to 1.
    return std::max(status, failedStatus);
}

QString UsageSynopsis(const char* usage)
{
    // The "Aufruf:" line and the lines that continue it, indented.
    const QStringList lines = CliText(usage).split(QLatin1Char('\n'));
    qsizetype end = 1;
    while (end < lines.size() && lines.at(end).startsWith(QLatin1Char(' ')))
        ++end;
    return lines.mid(0, end).join(QLatin1Char('\n'));
}

int UsageError(const QString& message, const char* usage)
{
    Err(QStringLiteral("tolvarin-cli: ") + message);
    Err(UsageSynopsis(usage));
    return EXIT_USAGE;
}

int CommandUsageError(const char* command, const QString& message, const char* usage)
{
    Err(QStringLiteral("tolvarin-cli %1: ").arg(QLatin1String(command)) + message);
    Err(UsageSynopsis(usage));
    return EXIT_USAGE;
}

bool ParseParamIds(const char* option, const QString& text, std::vector<std::int32_t>& ids, const char* usage)
{
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok || !ConfigTextParam(id)) {
            UsageError(QCoreApplication::translate("Cli", "%1: \"%2\" ist keine Parameter-ID").arg(QLatin1String(option), part), usage);
            return false;
        }
        ids.push_back(id);
    }
    return true;
}

std::unique_ptr<CConfigImage> LoadOrReport(const QString& path)
{
    auto image = std::make_unique<CConfigImage>();
    // An empty file would leave the defaults: for the tool that is no configuration.
    const FileStatus status = StatFile(path);
    if (status.kind == FileKind::Regular && status.size == 0) {
        Err(QCoreApplication::translate("Cli", "%1: Unerwartetes Dateiformat.").arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    const FileResult result = LoadConfigFile(path, *image);
    if (!result.ok) {
        Err(FileMessage(path, result));
        return nullptr;
    }
    return image;
}

bool SaveOrReport(const QString& path, const CConfigImage& image, LinkPolicy links, FolderSync folderSync)
{
    const FileResult result = SaveConfigFile(path, image, links, folderSync);
    if (!result.ok)
        Err(FileMessage(path, result));
    return result.ok;
}

bool MayWriteOutput(const QString& path, bool force, LinkPolicy links)
{
    // A name the file system cannot hold is told before anything is written;
    // any other path that cannot even be looked at is left to the save, which names the reason.
    const FileStatus status = StatFile(path, links);
    const FileKind kind = status.kind;
    if (kind == FileKind::Inaccessible && status.error == ENAMETOOLONG) {
        Err(QCoreApplication::translate("Cli", "%1: Der Dateiname ist zu lang.").arg(path));
        return false;
    }
    if (kind != FileKind::Missing && kind != FileKind::Regular && kind != FileKind::Inaccessible) {
        Err(QStringLiteral("%1: %2").arg(path, NotRegularReason(path, kind)));
        return false;
    }
    if (kind == FileKind::Regular && !force) {
        Err(QCoreApplication::translate("Cli", "%1: Die Datei existiert bereits (mit --force ersetzen).").arg(path));
        return false;
    }
    return true;
}

bool MayCutConfigFile(const QString& path, bool force)
{
    const FileStatus status = StatFile(path);
    // A file of exactly ConfigImageSize bytes passes, one byte more needs force. What is not a
    // regular file passes too, so that the load that follows can name the reason.
    if (status.kind != FileKind::Regular || status.size <= ConfigImageSize || force)
        return true;
    Err(QCoreApplication::translate("Cli", "%1: Die Datei ist %2 Bytes lang, eine Konfiguration genau %3. Beim Speichern gingen die "
                                           "Bytes dahinter verloren; mit --force wird sie trotzdem geändert.")
            .arg(path)
            .arg(status.size)
            .arg(ConfigImageSize));
    return false;
}
