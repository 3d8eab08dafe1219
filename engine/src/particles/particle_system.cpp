// Particle systems, types and emitters: the built-ins, the random start values of each particle,
// emitter regions and the update step every system with automatic update runs after End Step.
#include "particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "particles/particles_module.h"

namespace eng {

namespace particles {

namespace {

// Most particles one call may make: a guard against absurd counts, not a game limit.
constexpr int kMaxPerCall = 100000;

constexpr double kDegToRad = std::numbers::pi / 180;

void update_automatic() {
  for (auto& [id, s] : store().systems)
    if (s.automatic_update) update_system(s);
  for (auto& s : store().effect_systems)
    if (s) update_system(*s);
}

// A start value between min and max; no draw when they are equal.
double pick(const Range& r) {
  return r.min == r.max ? r.min : random_range(r.min, r.max);
}

// Whether a type's particles may change their heading from step to step.
bool turns(const ParticleType& t) {
  return t.direction_incr != 0 || t.direction_wiggle != 0 || t.gravity != 0;
}

// Whether a type's particles may change their look (direction, size, angle) from step to step.
bool changes_look(const ParticleType& t) {
  return turns(t) || t.size_incr != 0 || t.angle_incr != 0;
}

bool wiggles(const ParticleType& t) {
  return t.size_wiggle != 0 || t.speed_wiggle != 0 || t.direction_wiggle != 0 ||
         t.angle_wiggle != 0;
}

void add_particle(System& s, const ParticleType& t, PartTypeId id, double x, double y,
                  const double* colour = nullptr) {
  Particle p;
  ParticleLook look;
  p.type = id;
  p.x = x;
  p.y = y;
  const int life = static_cast<int>(
      t.life.min == t.life.max ? std::trunc(t.life.min) : irandom_range(t.life.min, t.life.max));
  p.life = std::max(1, life);
  look.speed = pick(t.speed);
  look.direction = pick(t.direction);
  look.size = std::max(0.0, pick(t.size));
  look.angle = pick(t.angle);
  if (wiggles(t)) look.phase = random(1);
  switch (t.colour_mode) {
    case ColourMode::Mix:
      look.colour = merge_colour(t.colour[0], t.colour[1], random(1));
      break;
    case ColourMode::Rgb:
      look.colour = make_colour_rgb(pick(t.red), pick(t.green), pick(t.blue));
      break;
    case ColourMode::Hsv:
      look.colour = make_colour_hsv(pick(t.red), pick(t.green), pick(t.blue));
      break;
    default:
      break;
  }
  if (t.sprite >= 0 && t.sprite_random) {
    const int frames = sprite_get_number(t.sprite);
    if (frames > 1) look.frame = static_cast<int>(irandom(frames - 1));
  }
  if (colour) look.colour = *colour;
  p.look = static_cast<std::uint32_t>(s.looks.size());
  s.looks.push_back(look);
  s.particles.push_back(p);
}

// A value in [-1, 1] by a distribution: even, crowded at 0, or crowded at the ends.
double spread(int distribution) {
  if (distribution == ps_distr_linear) return random_range(-1, 1);
  // A normal deviate (Box-Muller) at a third of the half-width, kept inside the region.
  const double u1 = 1 - random(1);
  const double u2 = random(1);
  const double g =
      std::clamp(std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2) / 3, -1.0, 1.0);
  if (distribution == ps_distr_invgaussian) return g >= 0 ? 1 - g : -1 - g;
  return g;
}

void region_point(const Emitter& e, double& x, double& y) {
  const double cx = (e.xmin + e.xmax) / 2, cy = (e.ymin + e.ymax) / 2;
  const double hx = (e.xmax - e.xmin) / 2, hy = (e.ymax - e.ymin) / 2;
  switch (e.shape) {
    case ps_shape_ellipse: {
      const double a = random(2 * std::numbers::pi);
      const double r = e.distribution == ps_distr_linear ? std::sqrt(random(1))
                                                         : std::abs(spread(e.distribution));
      x = cx + hx * r * std::cos(a);
      y = cy + hy * r * std::sin(a);
      break;
    }
    case ps_shape_diamond: {
      // A square of spread values turned by 45 degrees fills |x| + |y| <= 1.
      const double u = spread(e.distribution), v = spread(e.distribution);
      x = cx + hx * (u + v) / 2;
      y = cy + hy * (u - v) / 2;
      break;
    }
    case ps_shape_line: {
      const double t = (spread(e.distribution) + 1) / 2;
      x = e.xmin + (e.xmax - e.xmin) * t;
      y = e.ymin + (e.ymax - e.ymin) * t;
      break;
    }
    default:
      x = cx + hx * spread(e.distribution);
      y = cy + hy * spread(e.distribution);
      break;
  }
}

/// The system is one of the type's holders from now on.
void note_holder(System& s, PartTypeId type) {
  if (s.id == 0 || type <= 0) return;
  if (store().holders[type].insert(s.id).second) s.held.push_back(type);
}

void note_kind(System& s, PartTypeId type) {
  if (std::find(s.kinds.begin(), s.kinds.end(), type) != s.kinds.end()) return;
  s.kinds.push_back(type);
  note_holder(s, type);
}

void emit(System& s, const Emitter& e, PartTypeId type, double number) {
  const ParticleType* t = find_type(type);
  if (!t) return;
  const int n = emitter_count(number);
  if (n > 0) note_kind(s, type);
  for (int i = 0; i < n; ++i) {
    double x = 0, y = 0;
    region_point(e, x, y);
    add_particle(s, *t, type, x, y);
  }
}

// What a type's settings make the update of its particles do, worked out once for each run of
// neighbours of that type rather than at every particle.
struct StepRules {
  StepRules() = default;
  explicit StepRules(const ParticleType& t)
      : turns(particles::turns(t)),
        changes_look(particles::changes_look(t)),
        steady(!changes_look && t.speed_incr == 0 && t.speed_wiggle == 0),
        spawns(t.step_type != 0 && t.step_number != 0) {}
  bool turns = false, changes_look = false;
  bool steady = false;  ///< a particle moves by its last step again, once it has moved
  bool spawns = false;  ///< makes particles at every step
};

struct Spawn {
  PartTypeId type;
  double number;
  double x, y;
};

// Whether a particle's life ends with the coming step.
inline bool last_step(const Particle& p) {
  return p.age + 1 >= p.life;
}

// Steps a particle that is not at its last step from where it lies into its place: the same
// one, or an earlier one holding its copy. What the step changes is read from where it lay, so
// no read waits on a copy or a write only just made. A steady particle that has moved moves by
// the same again and leaves its look be: its speed and heading were settled by the step that
// moved it, and every value the full step works out would come out as it is.
inline void step_particle(const Particle& from, Particle& to, ParticleLook& look,
                          const ParticleType& t, const StepRules& rules) {
  const int age = from.age + 1;
  to.age = age;
  if (rules.steady && !std::isnan(from.step_x)) {
    to.x = from.x + from.step_x;
    to.y = from.y + from.step_y;
    return;
  }
  // The look is read and written only where the type changes it, or while the particle has no
  // heading yet: the first step settles the start values (a start direction of -0 becomes 0)
  // and every later step with no change would leave them be.
  double speed = std::max(0.0, look.speed + t.speed_incr);
  double x = from.x, y = from.y;
  double heading_cos = look.heading_cos, heading_sin = look.heading_sin;
  const bool unheaded = std::isnan(heading_cos);
  double direction = 0;
  if (unheaded || rules.changes_look) {
    direction = look.direction + t.direction_incr;
    look.size = std::max(0.0, look.size + t.size_incr);
    look.angle = look.angle + t.angle_incr;
    if (t.gravity != 0) {
      const double vx = std::cos(direction * kDegToRad) * speed +
                        std::cos(t.gravity_direction * kDegToRad) * t.gravity;
      const double vy = -std::sin(direction * kDegToRad) * speed -
                        std::sin(t.gravity_direction * kDegToRad) * t.gravity;
      speed = std::hypot(vx, vy);
      if (speed > 0) direction = std::atan2(-vy, vx) / kDegToRad;
    }
    look.direction = direction;
  }
  const double moved = std::max(0.0, speed + wiggle(age, look, t.speed_wiggle));
  double step_x = std::numeric_limits<double>::quiet_NaN(), step_y = 0;
  if (moved != 0) {
    if (rules.turns || unheaded) {
      const double dir = (direction + wiggle(age, look, t.direction_wiggle)) * kDegToRad;
      heading_cos = std::cos(dir);
      heading_sin = std::sin(dir);
    }
    // y - d is y + (-d), to the bit.
    step_x = heading_cos * moved;
    step_y = -(heading_sin * moved);
    x += step_x;
    y += step_y;
  }
  look.speed = speed;
  look.heading_cos = heading_cos;
  look.heading_sin = heading_sin;
  to.x = x;
  to.y = y;
  // Only a steady type's next step may move by this one again.
  to.step_x = rules.steady ? step_x : std::numeric_limits<double>::quiet_NaN();
  to.step_y = step_y;
}

// Looks of particles gone, beyond as many as live ones (and this many more), are dropped.
constexpr std::size_t kLookSlack = 1024;

// Drops the looks of particles gone. Looks lie in the particles' order, so each moves down to
// its place, which is never after where it lay.
void compact_looks(System& s) {
  std::uint32_t next = 0;
  for (Particle& p : s.particles) {
    s.looks[next] = s.looks[p.look];
    p.look = next++;
  }
  s.looks.resize(next);
}

System* system_or_null(PartSystemId ps) {
  auto it = store().systems.find(ps);
  return it == store().systems.end() ? nullptr : &it->second;
}

ParticleType* type_or_null(PartTypeId id) {
  auto it = store().types.find(id);
  return it == store().types.end() ? nullptr : &it->second;
}

Emitter* emitter_or_null(PartSystemId ps, PartEmitterId em) {
  System* s = system_or_null(ps);
  if (!s) return nullptr;
  auto it = s->emitters.find(em);
  return it == s->emitters.end() ? nullptr : &it->second;
}

// Applies a setter to a type; unknown ids do nothing, as the game sets types freely. A type that
// stops turning has its particles work out their headings again: those they hold were turned.
template <class F>
void with_type(PartTypeId id, F f) {
  ParticleType* t = type_or_null(id);
  if (!t) return;
  const bool turned = turns(*t);
  f(*t);
  if (!turned || turns(*t)) return;
  for (auto& [sid, s] : store().systems)
    for (Particle& p : s.particles)
      if (p.type == id) s.looks[p.look].heading_cos = std::numeric_limits<double>::quiet_NaN();
}

int whole_count(double number) {
  if (!(number > 0)) return 0;
  if (number > kMaxPerCall) {
    show_debug_message("particles: " + std::to_string(number) + " particles at once is too many");
    return kMaxPerCall;
  }
  return static_cast<int>(number);
}

}  // namespace

Store& store() {
  static Store s;
  static const bool hooked = [] {
    add_stage_hook(Stage::AfterEndStep, update_automatic);
    return true;
  }();
  (void)hooked;
  return s;
}

double wiggle(int age, const ParticleLook& look, double amount) {
  if (amount == 0) return 0;
  return amount * std::sin(2 * std::numbers::pi * (age / kWigglePeriod + look.phase));
}

const ParticleType* find_type(PartTypeId id) {
  const auto& table = id < 0 ? store().effect_types : store().types;
  auto it = table.find(id);
  return it == table.end() ? nullptr : &it->second;
}

void attach_drawer(System& s) {
  System* sp = &s;
  DepthDrawer d;
  d.depth = [sp] { return sp->depth; };
  d.draw = [sp] {
    if (sp->automatic_draw) draw_system(*sp);
  };
  d.order = 1;
  s.drawer = add_depth_drawer(std::move(d));
}

int emitter_count(double number) {
  if (number < 0) return random(1) < 1 / -number ? 1 : 0;
  return whole_count(number);
}

void clear_particles(System& s) {
  s.particles.clear();
  s.looks.clear();
}

void add_particles(System& s, PartTypeId type, double x, double y, int count,
                   const double* colour) {
  const ParticleType* t = find_type(type);
  if (!t) return;
  if (count > 0) note_kind(s, type);
  for (int i = 0; i < count; ++i) add_particle(s, *t, type, x, y, colour);
}

void update_system(System& s) {
  // Streamed particles take part in the update of the step that made them, as a burst made
  // during the step's events does.
  for (const auto& [id, e] : s.emitters)
    if (e.stream_type != 0) emit(s, e, e.stream_type, e.stream_number);
  std::vector<Spawn> spawns;
  // Neighbours are mostly of one type, and types do not change while particles move.
  PartTypeId type_id = 0;
  const ParticleType* t = nullptr;
  StepRules rules;
  // Survivors close up in place, in their order, as they are stepped: one pass over the store.
  std::vector<Particle>& all = s.particles;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Particle& old = all[i];
    if (old.type != type_id) {
      type_id = old.type;
      t = find_type(type_id);
      if (t) rules = StepRules(*t);
    }
    if (!t) continue;
    if (last_step(old)) {
      if (t->death_type != 0 && t->death_number != 0)
        spawns.push_back({t->death_type, t->death_number, old.x, old.y});
      continue;
    }
    if (kept != i) all[kept] = old;
    Particle& p = all[kept++];
    step_particle(old, p, s.looks[old.look], *t, rules);
    if (rules.spawns)
      spawns.push_back({t->step_type, t->step_number, p.x, p.y});
  }
  all.resize(kept);
  for (const Spawn& sp : spawns) add_particles(s, sp.type, sp.x, sp.y, emitter_count(sp.number));
  if (s.particles.empty()) {
    s.kinds.clear();
    clear_particles(s);
  } else if (s.looks.size() > 2 * s.particles.size() + kLookSlack) {
    compact_looks(s);
  }
}

}  // namespace particles

using namespace particles;

namespace detail {

void reset_particles() {
  Store& s = store();
  for (auto& [id, sys] : s.systems) remove_depth_drawer(sys.drawer);
  for (auto& sys : s.effect_systems)
    if (sys) remove_depth_drawer(sys->drawer);
  s = Store{};
  forget_particle_textures();
}

}  // namespace detail

// ---- systems ----

PartSystemId part_system_create() {
  Store& st = store();
  const PartSystemId id = st.next_system++;
  System& s = st.systems[id];
  s.id = id;
  attach_drawer(s);
  return id;
}

void part_system_destroy(PartSystemId ps) {
  System* s = system_or_null(ps);
  if (!s) return;
  remove_depth_drawer(s->drawer);
  Store& st = store();
  for (const PartTypeId type : s->held)
    if (const auto h = st.holders.find(type); h != st.holders.end()) h->second.erase(ps);
  st.systems.erase(ps);
}

bool part_system_exists(PartSystemId ps) {
  return system_or_null(ps) != nullptr;
}

void part_system_depth(PartSystemId ps, double depth) {
  if (System* s = system_or_null(ps)) s->depth = depth;
}

void part_system_position(PartSystemId ps, double x, double y) {
  if (System* s = system_or_null(ps)) {
    s->x = x;
    s->y = y;
  }
}

void part_system_automatic_update(PartSystemId ps, bool automatic) {
  if (System* s = system_or_null(ps)) s->automatic_update = automatic;
}

void part_system_automatic_draw(PartSystemId ps, bool automatic) {
  if (System* s = system_or_null(ps)) s->automatic_draw = automatic;
}

void part_system_update(PartSystemId ps) {
  if (System* s = system_or_null(ps)) update_system(*s);
}

void part_system_drawit(PartSystemId ps) {
  if (System* s = system_or_null(ps)) draw_system(*s);
}

void part_system_clear(PartSystemId ps) {
  if (System* s = system_or_null(ps)) {
    clear_particles(*s);
    s->emitters.clear();
  }
}

// ---- particles ----

void part_particles_create(PartSystemId ps, double x, double y, PartTypeId type, double number) {
  if (System* s = system_or_null(ps)) add_particles(*s, type, x, y, whole_count(number));
}

void part_particles_create_colour(PartSystemId ps, double x, double y, PartTypeId type,
                                  double colour, double number) {
  if (System* s = system_or_null(ps)) add_particles(*s, type, x, y, whole_count(number), &colour);
}

void part_particles_clear(PartSystemId ps) {
  if (System* s = system_or_null(ps)) clear_particles(*s);
}

int part_particles_count(PartSystemId ps) {
  const System* s = system_or_null(ps);
  return s ? static_cast<int>(s->particles.size()) : 0;
}

// ---- types ----

PartTypeId part_type_create() {
  Store& st = store();
  const PartTypeId id = st.next_type++;
  st.types[id] = ParticleType{};
  return id;
}

void part_type_destroy(PartTypeId type) {
  Store& st = store();
  if (!st.types.erase(type)) return;
  const auto holders = st.holders.find(type);
  if (holders == st.holders.end()) return;
  for (const PartSystemId id : holders->second) {
    System* s = system_or_null(id);
    if (!s) continue;
    std::erase_if(s->particles, [&](const Particle& p) { return p.type == type; });
    for (auto& [eid, e] : s->emitters)
      if (e.stream_type == type) e.stream_type = 0;
    std::erase(s->held, type);
  }
  st.holders.erase(holders);
}

bool part_type_exists(PartTypeId type) {
  return type_or_null(type) != nullptr;
}

void part_type_clear(PartTypeId type) {
  with_type(type, [](ParticleType& t) { t = ParticleType{}; });
}

void part_type_shape(PartTypeId type, int shape) {
  if (shape < pt_shape_pixel || shape > pt_shape_snow) {
    show_debug_message("part_type_shape: no particle shape " + std::to_string(shape));
    return;
  }
  with_type(type, [&](ParticleType& t) {
    t.shape = shape;
    t.sprite = -1;
  });
}

void part_type_sprite(PartTypeId type, AssetIndex sprite, bool animate, bool stretch, bool random) {
  with_type(type, [&](ParticleType& t) {
    t.sprite = sprite_exists(sprite) ? sprite : -1;
    t.sprite_animate = animate;
    t.sprite_stretch = stretch;
    t.sprite_random = random;
  });
}

void part_type_size(PartTypeId type, double size_min, double size_max, double size_incr,
                    double size_wiggle) {
  with_type(type, [&](ParticleType& t) {
    t.size = {size_min, size_max};
    t.size_incr = size_incr;
    t.size_wiggle = size_wiggle;
  });
}

void part_type_scale(PartTypeId type, double xscale, double yscale) {
  with_type(type, [&](ParticleType& t) {
    t.xscale = xscale;
    t.yscale = yscale;
  });
}

void part_type_orientation(PartTypeId type, double ang_min, double ang_max, double ang_incr,
                           double ang_wiggle, bool relative) {
  with_type(type, [&](ParticleType& t) {
    t.angle = {ang_min, ang_max};
    t.angle_incr = ang_incr;
    t.angle_wiggle = ang_wiggle;
    t.angle_relative = relative;
  });
}

void part_type_colour1(PartTypeId type, double colour1) {
  with_type(type, [&](ParticleType& t) {
    t.colour_mode = ColourMode::One;
    t.colour = {colour1, colour1, colour1};
  });
}

void part_type_colour2(PartTypeId type, double colour1, double colour2) {
  with_type(type, [&](ParticleType& t) {
    t.colour_mode = ColourMode::Two;
    t.colour = {colour1, colour2, colour2};
  });
}

void part_type_colour3(PartTypeId type, double colour1, double colour2, double colour3) {
  with_type(type, [&](ParticleType& t) {
    t.colour_mode = ColourMode::Three;
    t.colour = {colour1, colour2, colour3};
  });
}

void part_type_colour_mix(PartTypeId type, double colour1, double colour2) {
  with_type(type, [&](ParticleType& t) {
    t.colour_mode = ColourMode::Mix;
    t.colour = {colour1, colour2, colour2};
  });
}

void part_type_colour_rgb(PartTypeId type, double rmin, double rmax, double gmin, double gmax,
                          double bmin, double bmax) {
  with_type(type, [&](ParticleType& t) {
    t.colour_mode = ColourMode::Rgb;
    t.red = {rmin, rmax};
    t.green = {gmin, gmax};
    t.blue = {bmin, bmax};
  });
}

void part_type_colour_hsv(PartTypeId type, double hmin, double hmax, double smin, double smax,
                          double vmin, double vmax) {
  with_type(type, [&](ParticleType& t) {
    t.colour_mode = ColourMode::Hsv;
    t.red = {hmin, hmax};
    t.green = {smin, smax};
    t.blue = {vmin, vmax};
  });
}

void part_type_alpha1(PartTypeId type, double alpha1) {
  with_type(type, [&](ParticleType& t) {
    t.alpha_count = 1;
    t.alpha = {alpha1, alpha1, alpha1};
  });
}

void part_type_alpha2(PartTypeId type, double alpha1, double alpha2) {
  with_type(type, [&](ParticleType& t) {
    t.alpha_count = 2;
    t.alpha = {alpha1, alpha2, alpha2};
  });
}

void part_type_alpha3(PartTypeId type, double alpha1, double alpha2, double alpha3) {
  with_type(type, [&](ParticleType& t) {
    t.alpha_count = 3;
    t.alpha = {alpha1, alpha2, alpha3};
  });
}

void part_type_blend(PartTypeId type, bool additive) {
  with_type(type, [&](ParticleType& t) { t.additive = additive; });
}

void part_type_life(PartTypeId type, double life_min, double life_max) {
  with_type(type, [&](ParticleType& t) { t.life = {life_min, life_max}; });
}

void part_type_speed(PartTypeId type, double speed_min, double speed_max, double speed_incr,
                     double speed_wiggle) {
  with_type(type, [&](ParticleType& t) {
    t.speed = {speed_min, speed_max};
    t.speed_incr = speed_incr;
    t.speed_wiggle = speed_wiggle;
  });
}

void part_type_direction(PartTypeId type, double dir_min, double dir_max, double dir_incr,
                         double dir_wiggle) {
  with_type(type, [&](ParticleType& t) {
    t.direction = {dir_min, dir_max};
    t.direction_incr = dir_incr;
    t.direction_wiggle = dir_wiggle;
  });
}

void part_type_gravity(PartTypeId type, double amount, double direction) {
  with_type(type, [&](ParticleType& t) {
    t.gravity = amount;
    t.gravity_direction = direction;
  });
}

void part_type_step(PartTypeId type, double step_number, PartTypeId step_type) {
  with_type(type, [&](ParticleType& t) {
    t.step_number = step_number;
    t.step_type = step_type;
  });
}

void part_type_death(PartTypeId type, double death_number, PartTypeId death_type) {
  with_type(type, [&](ParticleType& t) {
    t.death_number = death_number;
    t.death_type = death_type;
  });
}

// ---- emitters ----

PartEmitterId part_emitter_create(PartSystemId ps) {
  System* s = system_or_null(ps);
  if (!s) return 0;
  const PartEmitterId id = store().next_emitter++;
  s->emitters[id] = Emitter{};
  return id;
}

void part_emitter_destroy(PartSystemId ps, PartEmitterId emitter) {
  if (System* s = system_or_null(ps)) s->emitters.erase(emitter);
}

void part_emitter_destroy_all(PartSystemId ps) {
  if (System* s = system_or_null(ps)) s->emitters.clear();
}

bool part_emitter_exists(PartSystemId ps, PartEmitterId emitter) {
  return emitter_or_null(ps, emitter) != nullptr;
}

void part_emitter_clear(PartSystemId ps, PartEmitterId emitter) {
  if (Emitter* e = emitter_or_null(ps, emitter)) *e = Emitter{};
}

void part_emitter_region(PartSystemId ps, PartEmitterId emitter, double xmin, double xmax,
                         double ymin, double ymax, int shape, int distribution) {
  Emitter* e = emitter_or_null(ps, emitter);
  if (!e) return;
  e->xmin = xmin;
  e->xmax = xmax;
  e->ymin = ymin;
  e->ymax = ymax;
  e->shape = shape >= ps_shape_rectangle && shape <= ps_shape_line ? shape : ps_shape_rectangle;
  e->distribution = distribution >= ps_distr_linear && distribution <= ps_distr_invgaussian
                        ? distribution
                        : ps_distr_linear;
}

void part_emitter_burst(PartSystemId ps, PartEmitterId emitter, PartTypeId type, double number) {
  System* s = system_or_null(ps);
  const Emitter* e = emitter_or_null(ps, emitter);
  if (s && e) emit(*s, *e, type, number);
}

void part_emitter_stream(PartSystemId ps, PartEmitterId emitter, PartTypeId type, double number) {
  Emitter* e = emitter_or_null(ps, emitter);
  if (!e) return;
  e->stream_type = type_or_null(type) ? type : 0;
  e->stream_number = number;
  if (e->stream_type != 0) note_holder(*system_or_null(ps), type);
}

}  // namespace eng
