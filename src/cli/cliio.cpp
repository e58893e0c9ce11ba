#include "cliio.h"

#include <cstdio>

void Out(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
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
