// The engine's random number generator: xoshiro256** (Blackman and Vigna), seeded through
// splitmix64.
#include "engine/random.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/math.h"

namespace eng {

namespace {

// Integer ranges are kept within the reals that hold whole numbers exactly.
constexpr std::int64_t kMaxWhole = std::int64_t{1} << 53;

// The seed is kept only so that it can be reported back; draws read and change the four words
// alone.
struct Generator {
  std::int64_t seed = 0;
  std::array<std::uint64_t, 4> s{};
};

// Advances `x` through the reference, so repeated calls on one variable yield a sequence.
std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// `k` must lie in 1..63: a shift by 64 is undefined. The callers pass 7 and 45.
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

// Replaces the whole state, so equal seeds restart equal sequences. The four words come from
// distinct counters and cannot all be zero, a state xoshiro never leaves.
void reseed(Generator& g, std::int64_t seed) {
  g.seed = seed;
  auto x = static_cast<std::uint64_t>(seed);
  for (auto& word : g.s) word = splitmix64(x);
}

// Built on first use with seed 0, so draws made before any seeding are repeatable too.
Generator& generator() {
  static Generator g = [] {
    Generator fresh;
    reseed(fresh, 0);
    return fresh;
  }();
  return g;
}

// A real in [0, 1) from the top 53 bits of one draw.
double unit() {
  return static_cast<double>(random_next_u64() >> 11) * 0x1.0p-53;
}

// The clamp also leaves room for callers to negate the result or subtract two of them without
// overflow.
std::int64_t whole(double x) {
  return std::clamp(int64(x), -kMaxWhole, kMaxWhole);
}

}  // namespace

std::uint64_t random_next_u64() {
  auto& s = generator().s;
  // Both the result and `t` need `s[1]` as it was before the mixing below.
  const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 45);
  return result;
}

std::uint64_t random_below(std::uint64_t bound) {
  // Also keeps the modulo below from dividing by zero; no draw is used up.
  if (bound == 0) return 0;
  // Draws below `threshold` would make the low residues more likely; 2^64 mod bound of them.
  const std::uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const std::uint64_t r = random_next_u64();
    // For a bound of 6, 2^64 mod 6 is 4, so draws 0 to 3 are repeated and each remainder is left
    // equally likely.
    if (r >= threshold) return r % bound;
  }
}

double random(double x) {
  return x * unit();
}

double random_range(double a, double b) {
  return a + (b - a) * unit();
}

// The sign is set aside and put back: -3 draws 0..3 and negates it, giving -3..0.
double irandom(double n) {
  const std::int64_t m = whole(n);
  const auto k =
      static_cast<std::int64_t>(random_below(static_cast<std::uint64_t>(m < 0 ? -m : m) + 1));
  return static_cast<double>(m < 0 ? -k : k);
}

// The ends may come in either order: (4, 2) gives lo 2, hi 4 and a bound of 3.
double irandom_range(double a, double b) {
  const std::int64_t lo = std::min(whole(a), whole(b));
  const std::int64_t hi = std::max(whole(a), whole(b));
  const auto k = random_below(static_cast<std::uint64_t>(hi - lo) + 1);
  return static_cast<double>(lo + static_cast<std::int64_t>(k));
}

void random_set_seed(double seed) {
  reseed(generator(), int64(seed));
}

double random_get_seed() {
  return static_cast<double>(generator().seed);
}

double randomize() {
  auto ticks =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // 32 bits fit a double exactly, so passing the returned value to random_set_seed repeats the
  // sequence.
  const std::uint64_t mixed = splitmix64(ticks) & 0xFFFFFFFFULL;
  reseed(generator(), static_cast<std::int64_t>(mixed));
  return static_cast<double>(mixed);
}

}  // namespace eng
