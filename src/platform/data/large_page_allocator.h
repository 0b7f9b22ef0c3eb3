#pragma once

#include <cstddef>

void* AllocateLargePages(std::size_t bytes);
void FreeLargePages(void* block, std::size_t bytes);

/// Asks the system to back big blocks with large pages. Touching fresh memory 4 KB at a time can take longer than the
/// query that fills it.
template <class Item>
struct LargePageAllocator
{
    using value_type = Item;

    LargePageAllocator() = default;
    template <class Other>
    LargePageAllocator(const LargePageAllocator<Other>&)
    {
    }

    Item* allocate(std::size_t count) { return static_cast<Item*>(AllocateLargePages(count * sizeof(Item))); }
    void deallocate(Item* block, std::size_t count) { FreeLargePages(block, count * sizeof(Item)); }

    bool operator==(const LargePageAllocator&) const = default;
};
