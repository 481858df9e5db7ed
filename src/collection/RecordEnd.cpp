#include "RecordEnd.h"

#include <bit>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace numarium {

namespace {

constexpr QByteArrayView EndLine("#END\r\n");
constexpr QByteArrayView CatalogueLine("#CATALOGUS\r\n");
constexpr qsizetype Block = 32;

// One bit per byte of a block: line feeds, carriage returns, and the bytes that may start a
// line that ends a record ("[" and "#").
struct BlockMasks {
    std::uint32_t lf = 0;
    std::uint32_t cr = 0;
    std::uint32_t mark = 0;
};

inline BlockMasks masksOf(const char* block) {
#ifdef __SSE2__
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16));
    const auto equal = [&](char c) {
        const __m128i v = _mm_set1_epi8(c);
        return std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(low, v))) |
               (std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(high, v))) << 16);
    };
    return {equal('\n'), equal('\r'), equal('[') | equal('#')};
#else
    BlockMasks masks;
    for (int i = 0; i < Block; ++i) {
        const std::uint32_t bit = std::uint32_t(1) << i;
        switch (block[i]) {
        case '\n':
            masks.lf |= bit;
            break;
        case '\r':
            masks.cr |= bit;
            break;
        case '[':
        case '#':
            masks.mark |= bit;
            break;
        default:
            break;
        }
    }
    return masks;
#endif
}

// The bits of the first n bytes of a block.
inline std::uint32_t firstBits(qsizetype n) {
    return n >= Block ? ~std::uint32_t(0) : (std::uint32_t(1) << n) - 1;
}

// Without a popcount instruction in the baseline instruction set, std::popcount becomes a
// library call; this runs once per block.
inline int bitCount(std::uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return int((bits * 0x01010101u) >> 24);
}

// Where the line that ends just before `at` (with CR LF) begins.
inline qsizetype startOfLineBefore(const char* data, qsizetype at) {
    qsizetype from = at - 2;
    while (from > 0 && data[from - 1] != '\n') {
        --from;
    }
    return from;
}

} // namespace

std::optional<RecordEnd> findRecordEnd(QByteArrayView bytes) {
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    // The bytes begin at a line start, right after a CR LF.
    bool startCarry = true;
    bool crCarry = false;
    RecordEnd end;
    for (qsizetype at = 0; at + Block <= size; at += Block) {
        const BlockMasks m = masksOf(data + at);
        const std::uint32_t starts = (m.lf << 1) | std::uint32_t(startCarry);
        // Each LF must follow a CR and each CR be followed by an LF: the LFs are the CRs
        // moved on by one byte.
        const std::uint32_t expectedLf = (m.cr << 1) | std::uint32_t(crCarry);
        std::uint32_t candidates = starts & m.mark;
        while (candidates != 0) {
            const int bit = std::countr_zero(candidates);
            candidates &= candidates - 1;
            const qsizetype lineStart = at + bit;
            if (size - lineStart < CatalogueLine.size()) {
                return std::nullopt; // too few bytes left to tell what this line is
            }
            const QByteArrayView rest = bytes.sliced(lineStart);
            const bool closes = rest.startsWith(EndLine);
            if (!closes && data[lineStart] != '[' && !rest.startsWith(CatalogueLine)) {
                continue; // a line that starts with "#" inside the record
            }
            const std::uint32_t before = firstBits(bit);
            if ((m.lf & before) != (expectedLf & before)) {
                return std::nullopt;
            }
            end.lines += bitCount(m.lf & before);
            if (closes) {
                end.lastLineStart = lineStart;
                end.length = lineStart + EndLine.size();
                end.lines += 1;
                end.closed = true;
            } else if (lineStart > 0) {
                end.lastLineStart = startOfLineBefore(data, lineStart);
                end.length = lineStart;
            }
            return end;
        }
        if (m.lf != expectedLf) {
            return std::nullopt;
        }
        end.lines += bitCount(m.lf);
        startCarry = (m.lf >> 31) != 0;
        crCarry = (m.cr >> 31) != 0;
    }
    return std::nullopt;
}

} // namespace numarium
