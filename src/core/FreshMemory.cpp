#include "FreshMemory.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace numarium {

void prepareForWriting(void* data, std::size_t bytes) {
#ifdef __linux__
    constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
    if (data == nullptr || bytes < HugePage) {
        return; // small blocks mostly come from memory the program already touched
    }
#ifdef MADV_HUGEPAGE
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t hugeFirst = (begin + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t hugeLast = (begin + bytes) & ~(HugePage - 1);
    if (hugeLast > hugeFirst) {
        ::madvise(reinterpret_cast<void*>(hugeFirst), hugeLast - hugeFirst, MADV_HUGEPAGE);
    }
#endif
    readyPages(data, bytes);
#else
    (void)data;
    (void)bytes;
#endif
}

void readyHugePages(void* data, std::size_t bytes) {
#ifdef __linux__
#ifndef MADV_COLLAPSE
    constexpr int MADV_COLLAPSE = 25; // Linux 6.1; older kernels refuse it harmlessly
#endif
    if (data != nullptr && bytes > 0 && ::madvise(data, bytes, MADV_COLLAPSE) == 0) {
        return;
    }
#endif
    readyPages(data, bytes);
}

void readyPages(void* data, std::size_t bytes) {
#ifdef __linux__
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (data == nullptr || pageSize == 0) {
        return;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Only whole pages inside the block: the pages at its edges may hold other data.
    const std::uintptr_t first = (begin + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t last = (begin + bytes) & ~(pageSize - 1);
#ifndef MADV_POPULATE_WRITE
    constexpr int MADV_POPULATE_WRITE = 23; // Linux 5.14; older kernels refuse it harmlessly
#endif
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace numarium
