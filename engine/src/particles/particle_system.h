// The particle store behind particles.h: types, systems with their particles and emitters, the
// update step and drawing. One store, reached by store().
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/particles.h"

namespace eng::particles {

enum class ColourMode { One, Two, Three, Mix, Rgb, Hsv };

struct Range {
  double min = 0, max = 0;
};

struct ParticleType {
  int shape = pt_shape_pixel;
  AssetIndex sprite = -1;
  bool sprite_animate = false, sprite_stretch = false, sprite_random = false;
  Range size{1, 1};
  double size_incr = 0, size_wiggle = 0;
  double xscale = 1, yscale = 1;
  Range angle;
  double angle_incr = 0, angle_wiggle = 0;
  bool angle_relative = false;
  ColourMode colour_mode = ColourMode::One;
  std::array<double, 3> colour{16777215, 16777215, 16777215};
  Range red, green, blue;  ///< channel ranges of the rgb and hsv modes
  int alpha_count = 1;
  std::array<double, 3> alpha{1, 1, 1};
  bool additive = false;
  Range life{100, 100};
  Range speed;
  double speed_incr = 0, speed_wiggle = 0;
  Range direction;
  double direction_incr = 0, direction_wiggle = 0;
  double gravity = 0, gravity_direction = 270;
  PartTypeId step_type = 0, death_type = 0;
  double step_number = 0, death_number = 0;
};

/// What every update reads and writes of a particle: where it is, where it goes, its age. Kept
/// apart from the rest so that the pass over the store touches as little memory as it can.
struct Particle {
  PartTypeId type = 0;
  int age = 0, life = 1;  ///< steps
  std::uint32_t look = 0;  ///< its entry in System::looks
  double x = 0, y = 0;
  /// What its last step moved it by, to move by again while its type holds it steady (no turn,
  /// no change of look, speed or wiggle); NaN when the next step works out its move.
  double step_x = std::numeric_limits<double>::quiet_NaN(), step_y = 0;
};

/// What drawing reads of a particle, and what an update writes only for types that are not
/// steady (and at a particle's first steps, which settle its start values).
struct ParticleLook {
  int frame = 0;  ///< first sprite frame
  double speed = 0;  ///< without wiggle
  /// The cosine and sine of the heading it moves along, NaN until its first move: a particle of
  /// a type that does not turn keeps one heading all its life.
  double heading_cos = std::numeric_limits<double>::quiet_NaN(), heading_sin = 0;
  double direction = 0, size = 1, angle = 0;  ///< without wiggle
  double phase = 0;                          ///< wiggle phase, 0..1
  /// Its own colour, fixed at creation (mix, rgb, hsv, create_colour); NaN while it takes its
  /// type's colours over its life.
  double colour = std::numeric_limits<double>::quiet_NaN();
};

struct Emitter {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int shape = ps_shape_rectangle;
  int distribution = ps_distr_linear;
  PartTypeId stream_type = 0;
  double stream_number = 0;
};

struct System {
  PartSystemId id = 0;  ///< 0 for the engine's effect systems, which no game type reaches
  double depth = 0;
  double x = 0, y = 0;
  bool automatic_update = true, automatic_draw = true;
  std::vector<Particle> particles;  ///< oldest first, the order they draw in
  /// The particles' looks in the particles' order; those of particles gone stay until there are
  /// as many of them as live ones, so that a death moves no look.
  std::vector<ParticleLook> looks;
  /// Every type its particles have had since an update last left it empty (a few): a frame that
  /// keeps no pixels passes over the particles once each of these has nothing left to make.
  std::vector<PartTypeId> kinds;
  std::map<PartEmitterId, Emitter> emitters;
  int drawer = 0;  ///< the frame's depth drawer
  /// Every game type it has held or streamed, for the holders of each (Store::holders).
  std::vector<PartTypeId> held;
};

struct Store {
  std::map<PartSystemId, System> systems;
  std::map<PartTypeId, ParticleType> types;
  /// The systems that have held particles of a type or stream it: a type destroyed looks for
  /// its particles there, not in every system (a room can hold hundreds of systems).
  std::unordered_map<PartTypeId, std::unordered_set<PartSystemId>> holders;
  PartSystemId next_system = 1;
  PartTypeId next_type = 1;
  PartEmitterId next_emitter = 1;
  /// Types and systems of the engine's effects, out of the game's reach (effects.cpp).
  std::map<PartTypeId, ParticleType> effect_types;
  std::array<std::unique_ptr<System>, 2> effect_systems;  ///< below, above
  std::array<int, 2> effects_made{};                      ///< below, above
  std::array<EffectMade, 2> last_effect;                  ///< below, above
};

/// Wiggles swing once every this many steps.
inline constexpr double kWigglePeriod = 10;
/// A particle's wiggle offset for a swing of `amount` at its age; reads the look only for a swing.
double wiggle(int age, const ParticleLook& look, double amount);

/// The store; the first use hooks particle updates into the frame.
Store& store();
/// A type by id: the game's (id > 0) or an effect's (id < 0); nullptr when there is none.
const ParticleType* find_type(PartTypeId id);

/// Registers a system's depth drawer (order 1: after tile layers at the same depth).
void attach_drawer(System& s);
/// One update step: streams, then every particle ages, moves and spawns its step and death
/// particles.
void update_system(System& s);
/// Adds particles of a type at a point: `count` of them, each with the type's random settings.
void add_particles(System& s, PartTypeId type, double x, double y, int count,
                   const double* colour = nullptr);
/// Removes every particle of the system.
void clear_particles(System& s);
/// Particles an emitter count makes now: the whole part, or for a negative count one with a
/// chance of 1 in |n| (one draw).
int emitter_count(double number);

/// Draws every particle of the system with its system offset (particle_draw.cpp).
void draw_system(const System& s);

/// Empties the effect systems (effects.cpp).
void clear_effects();

}  // namespace eng::particles
