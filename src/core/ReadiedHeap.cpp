#include "ReadiedHeap.h"

#include "FreshMemory.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

namespace numarium {

namespace {

// Below the least size (128 KiB) for which the allocator maps a block of its own: these
// blocks come from the heap the later small allocations share.
constexpr std::size_t BlockBytes = 120 * 1024;
constexpr std::size_t MaxBlocks = 128;

} // namespace

ReadiedHeap::ReadiedHeap(std::size_t bytes) {
    std::array<void*, MaxBlocks> blocks{};
    const std::size_t wanted = std::min(MaxBlocks, (bytes + BlockBytes - 1) / BlockBytes);
    std::size_t made = 0;
    while (made < wanted) {
        void* block = std::malloc(BlockBytes);
        if (block == nullptr) {
            break;
        }
        blocks[made++] = block;
        readyPages(block, BlockBytes);
    }
    if (made == 0) {
        return;
    }
    const auto highest =
        std::max_element(blocks.begin(), blocks.begin() + made, std::less<void*>());
    m_held = *highest;
    *highest = nullptr;
    for (std::size_t i = 0; i < made; ++i) {
        std::free(blocks[i]);
    }
}

ReadiedHeap::~ReadiedHeap() {
    release();
}

void ReadiedHeap::release() {
    std::free(m_held);
    m_held = nullptr;
}

} // namespace numarium
