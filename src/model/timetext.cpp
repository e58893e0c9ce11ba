#include "timetext.h"

namespace {

// The C library's thread-safe conversion: POSIX and Windows name it and order
// its arguments differently.
bool ToLocalTime(std::time_t time, std::tm& local)
{
#ifdef _WIN32
    return localtime_s(&local, &time) == 0;
#else
    return localtime_r(&time, &local) != nullptr;
#endif
}

}  // namespace

std::string FormatLocalTime(std::time_t time, const char* format)
{
    std::tm local{};
    char buffer[128];
    if (!ToLocalTime(time, local) || std::strftime(buffer, sizeof buffer, format, &local) == 0)
        return {};
    return buffer;
}
