// The engine's ready-made effects (effect_create_above / below): a small recipe per kind, scaled
// by size, burst into one of two engine-owned systems that the room's end empties.
#include <algorithm>
#include <array>

#include "engine/random.h"
#include "engine/rooms.h"
#include "particles/particle_system.h"

namespace eng {

namespace particles {

namespace {

constexpr double kAboveDepth = -100000;
constexpr double kBelowDepth = 100000;

// One effect at size 1 (medium); sizes 0 and 2 halve and double counts, spread, speed and size.
struct Recipe {
  int shape;
  int count;
  double spread;  ///< half-size of the square the particles start in, pixels
  Range life, speed, direction;
  double gravity;  ///< pixels per step, downward
  Range size;
  // Added to the size as the particle ages; a negative value shrinks it. The recipes that shrink
  // stay above zero for their longest life: 0.2 - 0.01 * 15 leaves 0.05.
  double size_incr;
  // Unequal scales flatten a shape: the third recipe gets an ellipse from the circle shape with a
  // y scale of 0.5.
  double xscale, yscale;
  double angle_incr;
  bool relative;
  std::array<double, 3> alpha;
  bool additive;
};

// Indexed by EffectKind. Columns: shape, count, spread, life, speed, direction, gravity, size,
// size increase, x and y scale, turn per step, angle follows motion, alphas, additive.
// clang-format off
constexpr Recipe kRecipes[] = {
    {pt_shape_explosion, 10, 0, {15, 25}, {0.5, 2}, {0, 360}, 0,
     {0.4, 0.6}, 0.01, 1, 1, 0, false, {1, 0.8, 0}, true},
    {pt_shape_ring, 1, 0, {15, 15}, {0, 0}, {0, 0}, 0,
     {0.1, 0.1}, 0.06, 1, 1, 0, false, {1, 0.5, 0}, true},
    {pt_shape_circle, 1, 0, {15, 15}, {0, 0}, {0, 0}, 0,
     {0.1, 0.1}, 0.06, 1, 0.5, 0, false, {1, 0.5, 0}, true},
    {pt_shape_spark, 30, 0, {15, 25}, {2, 4}, {0, 360}, 0.1,
     {0.15, 0.15}, 0, 1, 1, 0, false, {1, 1, 0}, true},
    {pt_shape_smoke, 6, 4, {20, 30}, {0, 0.3}, {0, 360}, 0,
     {0.3, 0.5}, 0.01, 1, 1, 0, false, {0.6, 0.3, 0}, false},
    {pt_shape_smoke, 6, 4, {30, 40}, {0.8, 1.2}, {80, 100}, 0,
     {0.3, 0.5}, 0.01, 1, 1, 0, false, {0.6, 0.3, 0}, false},
    {pt_shape_star, 1, 0, {20, 20}, {0, 0}, {0, 0}, 0,
     {0.3, 0.3}, 0, 1, 1, 6, false, {1, 1, 0}, true},
    {pt_shape_spark, 1, 0, {10, 15}, {0, 0}, {0, 0}, 0,
     {0.2, 0.3}, -0.01, 1, 1, 10, false, {1, 1, 0}, true},
    {pt_shape_flare, 1, 0, {15, 15}, {0, 0}, {0, 0}, 0,
     {0.5, 0.5}, -0.02, 1, 1, 0, false, {1, 0.7, 0}, true},
    {pt_shape_cloud, 1, 0, {30, 30}, {0, 0}, {0, 0}, 0,
     {1, 1}, 0.005, 1, 1, 0, false, {0.5, 0.4, 0}, false},
    {pt_shape_line, 20, 100, {10, 15}, {8, 10}, {260, 265}, 0,
     {0.15, 0.15}, 0, 1, 1, 0, true, {0.6, 0.6, 0}, false},
    {pt_shape_snow, 20, 100, {40, 60}, {0.5, 1}, {250, 290}, 0,
     {0.1, 0.2}, 0, 1, 1, 0, false, {1, 1, 0}, false},
};
// clang-format on

constexpr double kSizeFactor[] = {0.5, 1, 2};

// Gives each pair of kind and size its own negative id, from -1 for kind 0 at size 0 to -36 for
// kind 11 at size 2. The ids stay distinct only while size is within 0 to 2, so clamp it first.
PartTypeId effect_type_id(int kind, int size) {
  return -(kind * 3 + size + 1);
}

// Growth has to scale along with the starting size, or the proportions would change: a ring ends
// near 0.1 + 0.06 * 15 = 1 at medium and 0.2 + 0.12 * 15 = 2 at large. Life, direction, turning
// and alpha are the same at every size.
ParticleType effect_type(const Recipe& r, double f) {
  ParticleType t;
  t.shape = r.shape;
  t.life = r.life;
  t.speed = {r.speed.min * f, r.speed.max * f};
  t.direction = r.direction;
  t.gravity = r.gravity * f;
  t.size = {r.size.min * f, r.size.max * f};
  t.size_incr = r.size_incr * f;
  t.xscale = r.xscale;
  t.yscale = r.yscale;
  t.angle_incr = r.angle_incr;
  t.angle_relative = r.relative;
  t.alpha_count = 3;
  t.alpha = r.alpha;
  t.additive = r.additive;
  return t;
}

// Builds the system on first use, so a slot stays null until an effect needs it.
System& effect_system(bool above) {
  auto& slot = store().effect_systems[above ? 1 : 0];
  if (!slot) {
    // The static initialiser runs once per process, so the room-leave hook is registered a single
    // time even though two slots, or a slot built again later, pass through here.
    static const bool hooked = [] {
      on_room_leave(clear_effects);
      return true;
    }();
    (void)hooked;
    slot = std::make_unique<System>();
    slot->depth = above ? kAboveDepth : kBelowDepth;
    attach_drawer(*slot);
  }
  return *slot;
}

// An unknown kind returns before anything is counted or recorded, which also keeps the recipe
// index in range.
void create_effect(bool above, int kind, double x, double y, int size, double colour) {
  if (kind < ef_explosion || kind > ef_snow) return;
  store().effects_made[above ? 1 : 0] += 1;
  // Recorded before the clamp, so last_effect reports the size the caller asked for, even one
  // outside 0 to 2.
  store().last_effect[above ? 1 : 0] = {kind, x, y, size, colour};
  size = std::clamp(size, 0, 2);
  const Recipe& r = kRecipes[kind];
  const double f = kSizeFactor[size];
  const PartTypeId id = effect_type_id(kind, size);
  auto& types = store().effect_types;
  // Built once per kind and size, then reused; it must be in the table before add_particles is
  // given its id.
  if (!types.contains(id)) types[id] = effect_type(r, f);
  System& s = effect_system(above);
  const double reach = r.spread * f;
  // The cast truncates, so a single-particle recipe at size 0 would give 0.5 -> 0 particles; the
  // lower bound of 1 keeps it visible.
  const int n = std::max(1, static_cast<int>(r.count * f));
  for (int i = 0; i < n; ++i) {
    // Centres the square on x: spread 100 at size 2 gives a reach of 200, so a start from x - 200
    // over a span of 400. With no spread, the random generator isn't called for positions.
    const double px = reach > 0 ? x - reach + random(2 * reach) : x;
    const double py = reach > 0 ? y - reach + random(2 * reach) : y;
    add_particles(s, id, px, py, 1, &colour);
  }
}

}  // namespace

// Empties the systems but keeps them, along with their depth, the cached types and the counters. A
// slot that was never used is null and is skipped.
void clear_effects() {
  for (auto& s : store().effect_systems)
    if (s) clear_particles(*s);
}

}  // namespace particles

void effect_create_above(int kind, double x, double y, int size, double colour) {
  particles::create_effect(true, kind, x, y, size, colour);
}

void effect_create_below(int kind, double x, double y, int size, double colour) {
  particles::create_effect(false, kind, x, y, size, colour);
}

void effect_clear() {
  particles::clear_effects();
}

// Counts accepted calls, not particles, and clearing the effects doesn't reset it.
int effects_made(bool above) {
  return particles::store().effects_made[above ? 1 : 0];
}

EffectMade last_effect(bool above) {
  return particles::store().last_effect[above ? 1 : 0];
}

}  // namespace eng
