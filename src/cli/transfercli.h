#pragma once

#include <initializer_list>

#include "cliargs.h"
#include "unittransfer.h"

// What the commands that talk to the unit share.

// --port, --trace and --fast, followed by the command's own options.
CliOptions TransferCommandOptions(std::initializer_list<CliOption> own);
// What those three options ask for.
void ReadTransferOptions(const CliArgs& args, TRANSFEROPTIONS& options);

// --port auto: the port that greets takes its place (and with every, each
// port that greets is appended to it, in order); false after the reason went out.
bool ResolveAutoPort(TRANSFEROPTIONS& options, QStringList* every = nullptr);

// Opens the trace (--trace, else $TOLVARIN_TRACE) before any port is opened and
// writes the command's name as its first line, so that a trace that could not
// be written ends the command before it starts; false after the reason went out.
bool OpenTraceOrReport(TRANSFEROPTIONS& options, const char* command);

// A trace that stopped on the way is told once, after the transfer's own message.
void ReportTraceTrouble(const TRANSFEROPTIONS& options);

// Ctrl+C, SIGTERM and SIGHUP (a closed terminal, a shutdown) ask the transfer
// to stop at its next safe point instead of killing it: a unit half written
// and a backup taken are then told and logged.
class CInterruptScope {
public:
    CInterruptScope();
    ~CInterruptScope();
    CInterruptScope(const CInterruptScope&) = delete;
    CInterruptScope& operator=(const CInterruptScope&) = delete;

private:
    void (*m_previous[3])(int);
};

// One of them came since the scope began (or since ClearInterrupt).
bool Interrupted();
void ClearInterrupt();
