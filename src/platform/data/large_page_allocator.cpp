/*
 * Hands out raw memory blocks, aligned to 2 MB from that size up so that the kernel can back them
 * with huge pages.
 */
#include "platform/data/large_page_allocator.h"

#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t largePage = 2 << 20;

std::align_val_t Alignment(std::size_t bytes)
{
    return std::align_val_t(bytes < largePage ? alignof(std::max_align_t) : largePage);
}

} // namespace

void* AllocateLargePages(std::size_t bytes)
{
    void* block = operator new(bytes, Alignment(bytes));
    // Only advice: where it is refused, ordinary pages do.
    if (bytes >= largePage)
        madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void FreeLargePages(void* block, std::size_t bytes)
{
    // The alignment must match the one at allocation, so callers must pass the same byte count
    // again.
    operator delete(block, Alignment(bytes));
}
