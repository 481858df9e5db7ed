// Readies a large block of newly allocated memory for being filled. On virtual machines
// the first write to each 4 KiB page of fresh memory is costly (about 10 µs each on the
// machines measured, far more than filling it), so a block that is about to be written
// from end to end is asked for in one call, and in 2 MiB pages where the system offers
// them. Nothing changes in what the memory holds; where the system has no such requests,
// this does nothing.
#pragma once

#include <cstddef>

namespace numarium {

void prepareForWriting(void* data, std::size_t bytes);
// The whole pages inside the block in one request, whatever its size, in pages of the usual
// size.
void readyPages(void* data, std::size_t bytes);
// A range of whole 2 MiB pages (starting on such a page's boundary), turned into pages of that
// size where the system can (its contents kept), else readied as readyPages does. Memory in
// such a page costs nothing at its first use, where small pages each still cost some
// microseconds on the machines measured, even when readied.
void readyHugePages(void* data, std::size_t bytes);

} // namespace numarium
