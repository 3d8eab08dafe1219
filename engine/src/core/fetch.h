// Fetching a line of memory ahead of its use.
#pragma once

namespace eng::detail {

/// Asks for the line at p to be brought into the cache (for writing when `write`). The empty
/// statement after the prefetch names p, so that code which only fetches is kept: GCC drops
/// bare prefetches from loops and branches that do nothing else.
template <bool write = false>
inline void fetch_line(const void* p) {
  __builtin_prefetch(p, write ? 1 : 0);
  asm volatile("" : : "r"(p));
}

}  // namespace eng::detail
