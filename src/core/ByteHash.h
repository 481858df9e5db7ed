// A plain FNV-1a hash of a few bytes. For the short keys of the catalogue's and the
// collection's look-up tables it is several times cheaper than QHash's seeded hash.
#pragma once

#include <cstdint>
#include <string_view>

namespace numarium {

inline std::uint64_t byteHash(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h = (h ^ std::uint8_t(c)) * 1099511628211ull;
    }
    return h;
}

} // namespace numarium
