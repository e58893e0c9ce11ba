#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <algorithm>

// The longest time in a link trace from a line the program sent to the next
// line it received, in milliseconds, up to the first line that holds until (a
// wait still open there counts up to it). A unit simulated on a busy machine
// may answer late; this tells such a wait from the program's own doing.
inline qint64 LongestReplyWaitMs(const QString& trace, const QString& until)
{
    qint64 longest = 0;
    QDateTime sent;
    for (const QString& line : trace.split(QLatin1Char('\n'))) {
        const QDateTime at = QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        const QStringView direction = QStringView(line).mid(24, 2);
        const bool end = line.contains(until);
        if ((direction == u"<<" || end) && sent.isValid()) {
            longest = std::max(longest, sent.msecsTo(at));
            sent = QDateTime();
        } else if (direction == u">>" && !sent.isValid()) {
            sent = at;
        }
        if (end)
            break;
    }
    return longest;
}

// Whether a trace shows at least pairs transmissions of the program after
// command ("open_write", "open_read") went out: the data phase is under way.
inline bool SentAfter(const QByteArray& trace, const char* command, int pairs)
{
    const qsizetype at = trace.indexOf(QByteArray("|") + command + ".|");
    return at >= 0 && trace.mid(at).count(" >> ") >= pairs;
}
