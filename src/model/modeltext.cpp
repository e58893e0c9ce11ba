/*
 * Copies a format while replacing %1 to %9 with argument texts; a number without an argument stays
 * as written.
 */
#include "modeltext.h"

std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (format[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += args[index];
            // Skips the digit, since %1 takes up two characters.
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}
