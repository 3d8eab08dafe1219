// Memory for the small records a crowd's passes walk by the ten thousand (instances, path
// records): one free list per 64-byte size class, refilled from slabs that the kernel may back
// with huge pages, so that a pass does not miss the address cache on nearly every record.
#pragma once

#include <cstddef>
#include <new>

namespace eng::slabs {

/// size bytes, aligned to 64 (plain heap memory beyond a quarter of a slab). Throws
/// std::bad_alloc when the system has none.
void* allocate(std::size_t size);
/// Gives back p, which allocate(size) gave, for the next record of its size class.
void release(void* p, std::size_t size);

/// A standard allocator for the small buffers of such records (a path's points), which a pass
/// reads along with them; a larger buffer comes from the heap, so that few size classes fill.
template <class T>
struct Allocator {
  using value_type = T;
  static constexpr std::size_t kLargest = 2048;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    return static_cast<T*>(bytes <= kLargest ? slabs::allocate(bytes) : ::operator new(bytes));
  }
  void deallocate(T* p, std::size_t n) {
    if (const std::size_t bytes = n * sizeof(T); bytes <= kLargest) {
      release(p, bytes);
    } else {
      ::operator delete(p);
    }
  }
  friend bool operator==(const Allocator&, const Allocator&) { return true; }
};

/// Memory for a large table read at random (a broad phase's cells): from `kLargeFrom` bytes up,
/// whole 2 MiB blocks the kernel may back with huge pages, given back when released; below it,
/// the heap's. A table of a few megabytes in small pages misses the address cache on nearly
/// every read.
constexpr std::size_t kLargeFrom = 1024 * 1024;
void* allocate_large(std::size_t size, std::size_t alignment);
void release_large(void* p, std::size_t size, std::size_t alignment);

template <class T>
struct LargeAllocator {
  using value_type = T;
  LargeAllocator() = default;
  template <class U>
  LargeAllocator(const LargeAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(allocate_large(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, std::size_t n) { release_large(p, n * sizeof(T), alignof(T)); }
  friend bool operator==(const LargeAllocator&, const LargeAllocator&) { return true; }
};

}  // namespace eng::slabs
