// The one random number generator behind every random built-in: xoshiro256** seeded through
// splitmix64, with every distribution written here, so a seed gives the same sequence on every
// machine and standard library. At start-up the seed is 0. Not thread-safe: one thread draws.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/value.h"

namespace eng {

/// A real in [0, x) (in (x, 0] for a negative x); 0 for x = 0. Uses one draw.
double random(double x);
/// A real from a up to, not including, b (either order). Uses one draw.
double random_range(double a, double b);
/// A whole number from 0 to n inclusive, all equally likely; n is truncated toward zero and a
/// negative n gives -|n| to 0. irandom(0) still uses a draw.
double irandom(double n);
/// A whole number from a to b inclusive, in either order (both truncated toward zero).
double irandom_range(double a, double b);

/// The largest seed the command line and replays take: every whole number up to 2^53 is exact as
/// a real, so each of them plays its own game.
inline constexpr std::uint64_t kMaxSeed = std::uint64_t{1} << 53;

/// Sets the seed (truncated to a whole number) and restarts the sequence.
void random_set_seed(double seed);
/// The seed last set.
double random_get_seed();
/// Seeds from the clock (a whole number below 2^32) and returns that seed.
double randomize();

/// The generator's next raw 64 bits.
std::uint64_t random_next_u64();
/// A whole number in [0, bound), unbiased (rejection); 0 for a bound of 0. For shuffles.
std::uint64_t random_below(std::uint64_t bound);

/// One of the arguments, all equally likely: a double when every argument is a number, else a
/// Value (choose("a", 2) gives the Value "a" or 2). Uses one draw.
template <class... Ts>
requires(sizeof...(Ts) > 0) auto choose(const Ts&... options) {
  if constexpr ((std::is_arithmetic_v<Ts> && ...)) {
    const double values[] = {static_cast<double>(options)...};
    return values[random_below(sizeof...(Ts))];
  } else {
    const Value values[] = {Value(options)...};
    return values[random_below(sizeof...(Ts))];
  }
}

}  // namespace eng
