#pragma once

// What the two transfer targets share: the scripted unit's steps as the input
// spells them, and the checks on how a transfer ended.
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "linkmessages.h"
#include "linktiming.h"
#include "seriallink.h"

struct Step {
    // Twice: the bytes now and again as a burst of their own (an activation's progress).
    enum Kind { Literal, EchoThen, ThenEcho, Twice } kind;
    std::string bytes;
    int delayMs = 0;  // before the reply starts (the in-memory unit only)
};

// The unit's reply to received (empty for the greeting).
inline std::string ReplyOf(const Step& step, const std::string& received)
{
    switch (step.kind) {
    case Step::EchoThen: return received + step.bytes;
    case Step::ThenEcho: return step.bytes + received;
    default: return step.bytes;
    }
}

class CCheckingObserver : public CTransferObserver {
public:
    explicit CCheckingObserver(int length) : m_length(length) {}
    void SetRange(int low, int high) override
    {
        FUZZ_CHECK(low == 0 && (high == m_length || high == ACTIVATION_RANGE));
        m_high = high;
    }
    void SetPosition(int position) override { FUZZ_CHECK(position >= 0 && position <= m_high); }
    void Finished(bool success, const QString& text) override
    {
        ++finished;
        ok = success;
        message = text;
    }
    int finished = 0;
    bool ok = false;
    QString message;

private:
    int m_length;
    int m_high = 0;
};

// The start of an input, for at least two bytes: bit 0 of the first chooses
// a write; the second, the image's length (1 to 8 bytes); for a write the
// image follows. at: the first byte after them.
struct TRANSFERHEAD {
    bool write;
    std::vector<std::uint8_t> image;
    std::size_t at;
};

inline TRANSFERHEAD TransferHead(const std::uint8_t* data, std::size_t size)
{
    TRANSFERHEAD head{bool(data[0] & 1), std::vector<std::uint8_t>(1 + data[1] % 8, 0xa5), 2};
    if (head.write) {
        for (std::size_t i = 0; i < head.image.size() && head.at < size; ++i)
            head.image[i] = data[head.at++];
    }
    return head;
}

inline bool KnownFailure(const QString& message)
{
    // A unit that never greeted is named in one more line, before the message.
    static const QRegularExpression silent(QStringLiteral("^An der Schnittstelle \\S+ meldet sich kein Gerät\\.\\n$"));
    for (const char* known : {MSG_OPEN_WRITE, MSG_OPEN_TIMEOUT, MSG_CONNECTION, MSG_ACTIVATION_TIMEOUT, MSG_CLOSE,
                              MSG_INCOMPLETE}) {
        const QString text = QString::fromUtf8(known);
        if (message == text || (message.endsWith(text) && silent.match(message.chopped(text.size())).hasMatch()))
            return true;
    }
    return message.startsWith(QStringLiteral("Kommunikationsfehler! (Verify Error 1["));
}

// Every transfer reports exactly once, with one of its messages.
inline void CheckOutcome(const CCheckingObserver& observer, bool ok, bool write)
{
    FUZZ_CHECK(observer.finished == 1 && observer.ok == ok);
    if (ok)
        FUZZ_CHECK(observer.message == QString::fromUtf8(write ? MSG_WRITE_OK : MSG_READ_OK));
    else
        FUZZ_CHECK(KnownFailure(observer.message));
}
