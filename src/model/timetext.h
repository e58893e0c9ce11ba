#pragma once

#include <ctime>
#include <string>

// A point in time as local time through a strftime-style format; empty when it
// cannot be formatted.
std::string FormatLocalTime(std::time_t time, const char* format);
