// Memory for the small records a crowd's passes walk by the ten thousand (instances, path
// records): one free list per 64-byte size class, refilled from slabs that the kernel may back
// with huge pages, so that a pass does not miss the address cache on nearly every record.
#pragma once

#include <cstddef>

namespace eng::slabs {

/// size bytes, aligned to 64 (plain heap memory beyond a quarter of a slab). Throws
/// std::bad_alloc when the system has none.
void* allocate(std::size_t size);
/// Gives back p, which allocate(size) gave, for the next record of its size class.
void release(void* p, std::size_t size);

}  // namespace eng::slabs
