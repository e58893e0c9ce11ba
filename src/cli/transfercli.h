#pragma once

#include "unittransfer.h"

// What the commands that talk to the unit share.

// --port auto: the port that greets takes its place; false after the reason went out.
bool ResolveAutoPort(TRANSFEROPTIONS& options);

// Opens the trace (--trace, else $TOLVARIN_TRACE) before any port is opened and
// writes the command's name as its first line, so that a trace that could not
// be written ends the command before it starts; false after the reason went out.
bool OpenTraceOrReport(TRANSFEROPTIONS& options, const char* command);

// A trace that stopped on the way is told once, after the transfer's own message.
void ReportTraceTrouble(const TRANSFEROPTIONS& options);

// Ctrl+C asks the transfer to stop between two bursts instead of killing it.
class CInterruptScope {
public:
    CInterruptScope();
    ~CInterruptScope();
    CInterruptScope(const CInterruptScope&) = delete;
    CInterruptScope& operator=(const CInterruptScope&) = delete;

private:
    void (*m_previous)(int);
};

// Ctrl+C came since the scope began (or since ClearInterrupt).
bool Interrupted();
void ClearInterrupt();
