/*
 * Formats through a 128-byte buffer, so a result too long for it comes back empty.
 */
#include "timetext.h"

std::string FormatLocalTime(std::time_t time, const char* format)
{
    std::tm local{};
    char buffer[128];
    if (!localtime_r(&time, &local) || std::strftime(buffer, sizeof buffer, format, &local) == 0)
        return {};
    return buffer;
}
