// Slabs of 256 KiB cut from 2 MiB blocks, one free list per 64-byte size class. Slabs are never
// returned; a game's instance and path counts rise and fall within the same few megabytes.
#include "core/slabs.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <vector>

#include "engine/instance.h"

namespace eng {

namespace slabs {

namespace {

constexpr std::size_t kClass = 64;
constexpr std::size_t kSlabBytes = 256 * 1024;

#if !defined(__SANITIZE_ADDRESS__)
struct FreeNode {
  FreeNode* next;
};

struct SizeClass {
  FreeNode* free = nullptr;
  char* cursor = nullptr;
  char* end = nullptr;
};

// Never destroyed: a world kept in a static gives its instances back while the program exits,
// after statics made later than it (this list among them) are gone.
std::vector<SizeClass>& classes() {
  static auto* c = new std::vector<SizeClass>;
  return *c;
}

// A block the kernel may back with huge pages, cut into slabs.
char* next_slab() {
  constexpr std::size_t kBlock = 2 * 1024 * 1024;
  static char* cursor = nullptr;
  static char* end = nullptr;
  if (cursor == end) {
    // Fresh pages (the heap's may be in use already, in small pages): twice the block, to cut
    // an aligned one from, the rest given back.
    void* m = mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    char* const first = static_cast<char*>(m);
    cursor = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(first) + kBlock - 1) &
                                     ~std::uintptr_t{kBlock - 1});
    end = cursor + kBlock;
    if (cursor != first) munmap(first, static_cast<std::size_t>(cursor - first));
    munmap(end, static_cast<std::size_t>(first + 2 * kBlock - end));
    madvise(cursor, kBlock, MADV_HUGEPAGE);
  }
  char* p = cursor;
  cursor += kSlabBytes;
  return p;
}
#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every record gets its own allocation, so a stale pointer is caught.
void* allocate(std::size_t size) { return ::operator new(size, std::align_val_t(kClass)); }
void release(void* p, std::size_t) { ::operator delete(p, std::align_val_t(kClass)); }
#else
// Every size takes a class, nothing included: what it gives is a distinct pointer.
std::size_t rounded_up(std::size_t size) {
  return size == 0 ? kClass : (size + kClass - 1) / kClass * kClass;
}

void* allocate(std::size_t size) {
  const std::size_t rounded = rounded_up(size);
  if (rounded > kSlabBytes / 4) return ::operator new(size, std::align_val_t(kClass));
  const std::size_t k = rounded / kClass;
  auto& cs = classes();
  if (k >= cs.size()) cs.resize(k + 1);
  SizeClass& c = cs[k];
  if (c.free) {
    FreeNode* n = c.free;
    c.free = n->next;
    return n;
  }
  // Room left in the slab; a size's first request finds both ends null.
  if (static_cast<std::size_t>(c.end - c.cursor) < rounded) {
    c.cursor = next_slab();
    c.end = c.cursor + kSlabBytes;
  }
  void* p = c.cursor;
  c.cursor += rounded;
  return p;
}

void release(void* p, std::size_t size) {
  if (!p) return;
  const std::size_t rounded = rounded_up(size);
  if (rounded > kSlabBytes / 4) {
    ::operator delete(p, std::align_val_t(kClass));
    return;
  }
  SizeClass& c = classes()[rounded / kClass];
  auto* n = static_cast<FreeNode*>(p);
  n->next = c.free;
  c.free = n;
}
#endif

#if defined(__SANITIZE_ADDRESS__)
void* allocate_large(std::size_t size, std::size_t alignment) {
  return ::operator new(size, std::align_val_t(alignment));
}
void release_large(void* p, std::size_t, std::size_t alignment) {
  ::operator delete(p, std::align_val_t(alignment));
}
#else
namespace {
constexpr std::size_t kHugePage = 2 * 1024 * 1024;
std::size_t whole_pages(std::size_t size) {
  return (size + kHugePage - 1) / kHugePage * kHugePage;
}
}  // namespace

void* allocate_large(std::size_t size, std::size_t alignment) {
  if (size < kLargeFrom || alignment > kHugePage)
    return ::operator new(size, std::align_val_t(alignment));
  // Fresh pages, a block more than asked for so that an aligned run can be cut from them, the
  // rest given back.
  const std::size_t bytes = whole_pages(size);
  void* m =
      mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) throw std::bad_alloc();
  char* const first = static_cast<char*>(m);
  char* const start = reinterpret_cast<char*>(
      (reinterpret_cast<std::uintptr_t>(first) + kHugePage - 1) & ~std::uintptr_t{kHugePage - 1});
  if (start != first) munmap(first, static_cast<std::size_t>(start - first));
  if (char* const end = start + bytes; end != first + bytes + kHugePage)
    munmap(end, static_cast<std::size_t>(first + bytes + kHugePage - end));
  madvise(start, bytes, MADV_HUGEPAGE);
  return start;
}

void release_large(void* p, std::size_t size, std::size_t alignment) {
  if (!p) return;
  if (size < kLargeFrom || alignment > kHugePage) {
    ::operator delete(p, std::align_val_t(alignment));
    return;
  }
  munmap(p, whole_pages(size));
}
#endif

}  // namespace slabs

// Instances come from the slabs, so a frame's passes walk memory in creation order.
void* Instance::operator new(std::size_t size) { return slabs::allocate(size); }
void Instance::operator delete(void* p, std::size_t size) { slabs::release(p, size); }

}  // namespace eng
