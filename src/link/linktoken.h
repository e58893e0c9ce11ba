#pragma once

#include <cstdint>
#include <cstring>

// Whether the unit's word token stands at position; it counts only when it
// lies wholly within the received bytes.
inline bool TokenAt(const std::uint8_t* data, unsigned length, unsigned position, const char* token)
{
    const std::size_t size = std::strlen(token);
    return position + size <= length && std::memcmp(data + position, token, size) == 0;
}
