// Field splitting of coin and photo lines.
#include "CoinLine.h"

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace numarium {

CoinLine CoinLine::split(QByteArrayView line) {
    // The loader splits every coin line of the file. Looking for the ";" of sixteen bytes
    // at once finds all fields of a usual line in three steps, where a memchr per field
    // costs a call each.
    CoinLine out;
    const char* p = line.data();
    const char* const end = p + line.size();
    const char* fieldStart = p;
    int f = 0;
    const auto fieldEndsAt = [&](const char* semi) {
        out.fields[f] = QByteArrayView(fieldStart, semi - fieldStart);
        fieldStart = semi + 1;
        return ++f == FieldCount;
    };
#ifdef __SSE2__
    const __m128i semicolon = _mm_set1_epi8(';');
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        for (auto mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, semicolon))); mask != 0;
             mask &= mask - 1) {
            if (fieldEndsAt(p + std::countr_zero(mask))) {
                return out;
            }
        }
    }
#endif
    for (; p < end; ++p) {
        if (*p == ';' && fieldEndsAt(p)) {
            return out;
        }
    }
    return out;
}

QByteArrayView CoinLine::catalogueNumberOf(QByteArrayView line) {
    const qsizetype semi = line.indexOf(';');
    return semi < 0 ? QByteArrayView() : line.first(semi);
}

PhotoLine PhotoLine::split(QByteArrayView line) {
    const qsizetype semi = line.indexOf(';');
    if (semi < 0) {
        return {QByteArrayView(), line};
    }
    return {line.first(semi), line.sliced(semi + 1)};
}

} // namespace numarium
