#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "bytechannel.h"
#include "linktiming.h"
#include "portname.h"

class CLinkTrace;

// What a transfer reports while it runs. The transfer calls these on its own
// thread, in order, and calls Finished exactly once, last. A windowed program
// runs the transfer on a worker thread and forwards the calls to its window
// (queued); CancelRequested is polled between bursts, so it must be cheap and
// safe to call from that thread (an atomic flag). Every method has a harmless
// default, so an observer overrides only what it shows.
class CTransferObserver {
public:
    virtual ~CTransferObserver();
    virtual void SetStatus(const QString& text);
    virtual void SetRange(int low, int high);
    virtual void SetPosition(int position);
    // message is the text for the user (German; ends with the reason line
    // when the port could not be opened at all).
    virtual void Finished(bool success, const QString& message);
    virtual bool CancelRequested();
    // False from the moment a write sends "close\r": the unit takes the data
    // whatever the program does then, so a cancel could only hide that (a
    // window disables its cancel button). True again when a transfer starts.
    virtual void SetCancellable(bool cancellable);
    // A cancel asked for after that moment was not followed; text says what
    // happens instead. The request counts as answered.
    virtual void CancelDeclined(const QString& text);
};

// The session with the unit over one byte channel, for exactly one transfer:
// the greeting, commands with their echoes and acknowledgements, and the
// transfers' passes (transfer.cpp). Every operation blocks; waits sleep in
// the driver, never spin.
class CSerialLink {
public:
    // Opens the port "Com%d" with portIndex + 1 (see PortFromIndex).
    explicit CSerialLink(int portIndex, const LINKTIMING& timing = {}, CLinkTrace* trace = nullptr);
    explicit CSerialLink(const SERIALPORT& port, const LINKTIMING& timing = {}, CLinkTrace* trace = nullptr);
    // As above; the pause after opening ends early, with the port closed, as
    // soon as stop returns true (it is asked every PAUSE_SLICE_MS).
    CSerialLink(const SERIALPORT& port, const LINKTIMING& timing, const std::function<bool()>& stop);
    // Over channel's devices instead of the port; port only names it.
    CSerialLink(const SERIALPORT& port, LinkChannel channel, const LINKTIMING& timing = {});
    virtual ~CSerialLink();

    CSerialLink(const CSerialLink&) = delete;
    CSerialLink& operator=(const CSerialLink&) = delete;

    bool IsOpen() const;
    const SERIALPORT& Port() const { return m_bytes.Port(); }
    // Why the port could not be opened at all (German, one line); empty when it
    // opened, also when the unit then did not greet.
    const QString& OpenFailure() const { return m_bytes.Failure(); }
    // The line a failed transfer ends with when the port is to blame: why it
    // could not be opened, or that no unit greeted on it; empty otherwise.
    QString PortFailure() const;

    void ClosePort();
    bool WriteBytes(const void* data, unsigned length);
    // One burst: bytes until the line has been quiet for a while or the buffer
    // is full. Below capacity a zero byte follows the stored ones.
    unsigned ReadBytes(void* buffer, unsigned capacity);
    // Sends and waits for "ok\r"; true when it came.
    bool SendCommand(const char* text);
    bool SendCommand(const std::uint8_t* data, unsigned length);
    // Sends, consumes the first reply burst (resending once on "syntax
    // error\r"); always false.
    bool SendCommandNoAck(const char* text);
    bool SendCommandNoAck(const std::uint8_t* data, unsigned length);

    // The two transfers of a whole configuration. Each reports to observer and
    // ends with one call of observer.Finished. WriteConfig is true once the
    // unit has activated the data; ReadConfig is true when all length bytes
    // came (data may hold a part of them otherwise).
    bool WriteConfig(const std::uint8_t* data, unsigned length, CTransferObserver& observer);
    bool ReadConfig(std::uint8_t* data, unsigned length, CTransferObserver& observer);

    // Fast mode: in the data phase the next pair goes out as soon as the
    // expected reply is complete, instead of after the quiet that ends a
    // burst. Anything unexpected ends it: a write starts again from the
    // beginning at the standard timing, a read goes on at the standard timing.
    void SetFast(bool fast) { m_fast = fast; }
    bool IsFast() const { return m_fast; }

private:
    // The passes of the two transfers, each a machine of its phases (transfer.cpp).
    friend class CWritePass;
    friend class CReadPass;

    void Open(const std::function<bool()>& stop = {});
    // After the port opened: the pause, then the unit's greeting; closes the port without it.
    void AwaitGreeting(const std::function<bool()>& stop);
    // After an opening without a greeting: waits out the unit's session
    // timeout and opens again, at most SESSION_RETRIES times; true once open.
    bool RecoverSession();
    bool Pause(const std::function<bool()>& stop);
    // One pass of the write; empty when fast mode gave up and nothing is finished yet.
    std::optional<bool> WritePass(const std::uint8_t* data, unsigned length, bool fast);
    // One pass of the read; empty when the unit said nothing that fits (it
    // may still be in a session of an earlier connection) and retry allows
    // one more.
    std::optional<bool> ReadPass(std::uint8_t* data, unsigned length, bool retry);
    void StartTransfer(CTransferObserver& observer);
    // Tells the observer once that a cancel came too late to cancel.
    void ReportDeclinedCancel();
    void NoteFallback(const char* status, const char* reason);
    bool PollCancel();
    bool Finish(bool success, const QString& message);
    bool FinishFailed(const QString& message);
    bool FinishCancelled();

    LINKTIMING m_timing;
    CLinkTrace* m_trace;
    CByteChannel m_bytes;
    CTransferObserver* m_observer = nullptr;  // during a transfer
    bool m_cancelled = false;
    // The write has sent "close\r": a cancel is declined from here on.
    bool m_committed = false;
    bool m_cancelDeclined = false;
    bool m_declineReported = false;
    bool m_fast = false;
    // The port opened, but the unit did not greet (or, as far as a transfer
    // can tell, still held an earlier session).
    bool m_noGreeting = false;
    // "open_write\r" went unconfirmed once in this transfer and was tried on a new connection.
    bool m_commandRetried = false;
};

// Image offsets whose bytes the trace must never show (the PIN's digits).
bool IsSecretOffset(unsigned offset);
