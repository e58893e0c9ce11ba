/*
 * Polls standard input for one byte per call, so a caller can loop over it until it gets Nothing
 * or Ended.
 */
#include "consoleinput.h"

#ifdef _WIN32
#include <conio.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

#ifdef _WIN32

PendingInput ReadPendingInput(char& c)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE)
        return PendingInput::Ended;
    switch (GetFileType(input)) {
    case FILE_TYPE_CHAR: {
        // A console: the keys typed, Enter as "\r".
        if (!_kbhit())
            return PendingInput::Nothing;
        // An arrow or function key arrives as two codes, the first 0 or 0xE0, and so as two Bytes
        // over two calls.
        const int key = _getch();
        c = key == '\r' ? '\n' : static_cast<char>(key);
        return PendingInput::Byte;
    }
    case FILE_TYPE_PIPE: {
        DWORD available = 0;
        if (!PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr))
            return PendingInput::Ended;  // the writer has gone
        if (available == 0)
            return PendingInput::Nothing;
        break;
    }
    default:
        break;  // a file: always readable, empty at its end
    }
    DWORD got = 0;
    if (!ReadFile(input, &c, 1, &got, nullptr) || got == 0)
        return PendingInput::Ended;
    return PendingInput::Byte;
}

#else

PendingInput ReadPendingInput(char& c)
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // A failed poll, such as one interrupted by a signal, also counts as Nothing. A hang-up makes
    // poll return 1, and the read below then reports Ended.
    if (poll(&input, 1, 0) <= 0)
        return PendingInput::Nothing;
    return read(STDIN_FILENO, &c, 1) == 1 ? PendingInput::Byte : PendingInput::Ended;
}

#endif
