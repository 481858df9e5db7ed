// Readies the calling thread's heap for the many small allocations about to come: a start-up
// or a large read. On virtual machines the first write to each fresh 4 KiB page is costly (see
// FreshMemory.h), and small allocations meet fresh pages one at a time. This takes about the
// given amount of fresh heap in blocks, readies their pages in one request each and frees them
// again, all but the highest block: held until release(), it keeps the allocator from handing
// the readied pages back to the system, so the allocations that follow are cut from them.
// What any allocation holds is not touched; with another allocator, or a system without such
// requests, this costs a little memory for a while and nothing more.
#pragma once

#include <cstddef>

namespace numarium {

class ReadiedHeap final {
public:
    explicit ReadiedHeap(std::size_t bytes);
    ~ReadiedHeap();
    ReadiedHeap(const ReadiedHeap&) = delete;
    ReadiedHeap& operator=(const ReadiedHeap&) = delete;

    // Frees the held block; the heap is the allocator's own again.
    void release();

private:
    void* m_held = nullptr;
};

} // namespace numarium
