#include "ReadiedHeap.h"

#include "FreshMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace numarium {

namespace {

// Below the least size (128 KiB) for which the allocator maps a block of its own: these
// blocks come from the heap the later small allocations share.
constexpr std::size_t BlockBytes = 120 * 1024;
constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
// At most this much is readied. With the blocks below the first large page and the one
// held above the last, MaxBlocks always suffice.
constexpr std::size_t MaxBytes = std::size_t(16) << 20;
constexpr std::size_t MaxBlocks = 160;

std::uintptr_t address(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

// Whether the blocks lie one after the other, with no more than the allocator's own notes
// between them: then a range across them holds nothing but this heap's memory.
bool sideBySide(std::vector<void*> blocks) {
    std::sort(blocks.begin(), blocks.end(), std::less<void*>());
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        const std::uintptr_t previousEnd = address(blocks[i - 1]) + BlockBytes;
        if (address(blocks[i]) < previousEnd || address(blocks[i]) - previousEnd > 64) {
            return false;
        }
    }
    return true;
}

} // namespace

ReadiedHeap::ReadiedHeap(std::size_t bytes) {
    bytes = std::min(bytes, MaxBytes);
    if (bytes == 0) {
        return;
    }
    // For a megabyte or more, blocks are taken until whole 2 MiB pages for the wanted amount
    // lie above the first block's next 2 MiB boundary, with one more block above them.
    const std::size_t hugePages =
        bytes >= (std::size_t(1) << 20) ? (bytes + HugePage - 1) / HugePage : 0;
    std::uintptr_t lowest = UINTPTR_MAX;
    std::uintptr_t highest = 0;
    // The large pages begin at the lowest block's next 2 MiB boundary.
    const auto hugeFirst = [&] { return (lowest + HugePage - 1) & ~(HugePage - 1); };
    const auto hugeLast = [&] { return hugeFirst() + hugePages * HugePage; };
    const auto enough = [&] {
        if (hugePages == 0) {
            return m_blocks.size() * BlockBytes >= bytes;
        }
        return !m_blocks.empty() && highest >= hugeLast();
    };
    m_blocks.reserve(MaxBlocks); // before the blocks, not between them
    while (!enough() && m_blocks.size() < MaxBlocks) {
        void* block = std::malloc(BlockBytes);
        if (block == nullptr) {
            break;
        }
        m_blocks.push_back(block);
        lowest = std::min(lowest, address(block));
        highest = std::max(highest, address(block));
    }
    if (m_blocks.empty()) {
        return;
    }
    const bool huge = hugePages > 0 && enough() && sideBySide(m_blocks);
    if (huge) {
        readyHugePages(reinterpret_cast<void*>(hugeFirst()), hugeLast() - hugeFirst());
    }
    // The blocks wholly below the large pages stay held, unused, and so does the highest;
    // the others are readied where the large pages do not cover them, and freed.
    std::vector<void*> held;
    for (void* block : m_blocks) {
        const std::uintptr_t begin = address(block);
        const std::uintptr_t end = begin + BlockBytes;
        if (begin == highest || (huge && end <= hugeFirst())) {
            held.push_back(block);
            continue;
        }
        if (!huge || end > hugeLast()) {
            readyPages(block, BlockBytes);
        } else if (begin < hugeFirst()) {
            readyPages(block, std::size_t(hugeFirst() - begin));
        }
        std::free(block);
    }
    m_blocks = std::move(held);
}

ReadiedHeap::~ReadiedHeap() {
    release();
}

void ReadiedHeap::release() {
    for (void* block : m_blocks) {
        std::free(block);
    }
    m_blocks.clear();
}

} // namespace numarium
