// Readies the calling thread's heap for the many small allocations about to come: a start-up
// or a large read. On virtual machines the first write to each fresh 4 KiB page is costly (see
// FreshMemory.h), and small allocations meet fresh pages one at a time. This takes about the
// given amount of fresh heap in blocks, readies their pages at once (a megabyte or more as
// 2 MiB pages where the system can) and frees them again, holding the highest block until
// release(): so the allocator keeps the readied pages and the allocations that follow are cut
// from them. Blocks wholly below the first 2 MiB page are held too, unused, so that those
// allocations begin on the large pages. What any allocation holds is not touched; with another
// allocator, or a system without such requests, this costs some memory for a while and
// nothing more.
#pragma once

#include <cstddef>
#include <vector>

namespace numarium {

class ReadiedHeap final {
public:
    explicit ReadiedHeap(std::size_t bytes);
    ~ReadiedHeap();
    ReadiedHeap(const ReadiedHeap&) = delete;
    ReadiedHeap& operator=(const ReadiedHeap&) = delete;

    // Frees the held blocks; the heap is the allocator's own again.
    void release();

private:
    std::vector<void*> m_blocks; // held until release()
};

} // namespace numarium
