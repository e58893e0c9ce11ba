#include "cliio.h"

#include <cstdio>

#include "configfile.h"
#include "configimage.h"
#include "safefile.h"

void Out(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

QString Printable(const QString& value)
{
    QString shown;
    shown.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned>(u), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

void Err(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

int UsageError(const QString& message, const char* usage)
{
    Err(QStringLiteral("tolvarin-cli: ") + message);
    Err(QString::fromUtf8(usage));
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
        Err(QStringLiteral("%1: Unerwartetes Dateiformat.").arg(path));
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
