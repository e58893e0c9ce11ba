#include "cliio.h"

#include <cerrno>
#include <cstdio>

#include "configfile.h"
#include "configimage.h"
#include "safefile.h"

namespace {

int g_outputError = 0;  // errno of the first write to stdout that failed

}  // namespace

void OutBytes(const char* data, std::size_t size)
{
    if (std::fwrite(data, 1, size, stdout) != size && g_outputError == 0)
        g_outputError = errno;
}

void Out(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    OutBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

namespace {

// C0, DEL and C1: what could steer a terminal or break a line.
bool IsControl(char16_t u) { return u < 0x20 || (u >= 0x7f && u <= 0x9f); }

}  // namespace

QString Printable(const QString& value)
{
    QString shown;
    shown.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (IsControl(u))
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned>(u), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString TsvField(const QString& value)
{
    return Printable(QString(value).replace(QLatin1Char('\\'), QStringLiteral("\\\\")));
}

QString JsonString(const QString& value)
{
    QString json = QStringLiteral("\"");
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\')
            json += QLatin1Char('\\') + c;
        else if (IsControl(u))
            json += QStringLiteral("\\u%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0'));
        else
            json += c;
    }
    return json + QLatin1Char('"');
}

void Err(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

int FinishOutput(int status)
{
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return status;
    const int error = g_outputError != 0 ? g_outputError : flushed ? 0 : errno;
    QString message = QCoreApplication::translate("Cli", "tolvarin-cli: Die Ausgabe konnte nicht vollständig geschrieben werden.");
    if (error != 0)
        message += QLatin1Char(' ') + SystemReason(error);
    Err(message);
    return status == EXIT_OK ? EXIT_FAILED : status;
}

int UsageError(const QString& message, const char* usage)
{
    Err(QStringLiteral("tolvarin-cli: ") + message);
    Err(CliText(usage));
    return EXIT_USAGE;
}

bool WantsHelp(const QStringList& args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

bool ParseNumber(const QString& text, qint64& value)
{
    bool ok = false;
    if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    return ok && !text.contains(QLatin1Char('+')) && !text.contains(QLatin1Char('-'));
}

std::unique_ptr<CConfigImage> LoadOrReport(const QString& path)
{
    auto image = std::make_unique<CConfigImage>();
    // An empty file would leave the defaults: for the tool that is no configuration.
    const FileStatus status = StatFile(path);
    if (status.kind == FileKind::Regular && status.size == 0) {
        Err(QCoreApplication::translate("Cli", "%1: Unerwartetes Dateiformat.").arg(path));
        return nullptr;
    }
    const FileResult result = LoadConfigFile(path, *image);
    if (!result.ok) {
        Err(QStringLiteral("%1: %2").arg(path, result.message));
        return nullptr;
    }
    return image;
}

bool SaveOrReport(const QString& path, const CConfigImage& image)
{
    const FileResult result = SaveConfigFile(path, image);
    if (!result.ok)
        Err(QStringLiteral("%1: %2").arg(path, result.message));
    return result.ok;
}

bool TakeOption(QStringList& args, const QString& name, QString& value, bool& given)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return true;
    if (at + 1 >= args.size())
        return false;
    value = args.at(at + 1);
    given = true;
    args.remove(at, 2);
    return true;
}

bool TakeFlag(QStringList& args, const QString& name)
{
    return args.removeAll(name) > 0;
}
