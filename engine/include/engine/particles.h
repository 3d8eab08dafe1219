// Particles: systems that hold particles and draw them at a depth among the instances, types that
// describe how a particle looks, moves and ages, and emitters that burst or stream particles over
// a region. Systems update once a step (after End Step) and draw themselves unless told not to.
// Every random choice draws from the engine's one generator, so a seed repeats the same particles.
// Nothing here is freed at room end: systems, types and emitters last until the game destroys
// them (the engine's own effects of effect_create_above/below are the exception).
//
// Counts: a burst or stream of n particles makes the whole part of n. A negative count on an
// emitter makes one particle with a chance of 1 in |n| (-2: one every second step on average);
// part_particles_create makes none for a count of 0 or less.
#pragma once

#include "engine/ids.h"

namespace eng {

/// Systems, types and emitters each count their ids up from 1 and never reuse one, so 0 (a field
/// never set) and a destroyed id name nothing. A call with such an id does nothing.
using PartSystemId = int;
using PartTypeId = int;
using PartEmitterId = int;

enum PartShape : int {
  pt_shape_pixel,
  pt_shape_disk,
  pt_shape_square,
  pt_shape_line,
  pt_shape_star,
  pt_shape_circle,
  pt_shape_ring,
  pt_shape_sphere,
  pt_shape_flare,
  pt_shape_spark,
  pt_shape_explosion,
  pt_shape_cloud,
  pt_shape_smoke,
  pt_shape_snow,
};

enum PartRegionShape : int {
  ps_shape_rectangle,
  ps_shape_ellipse,
  ps_shape_diamond,
  ps_shape_line,  ///< from (xmin, ymin) to (xmax, ymax)
};

enum PartDistribution : int {
  ps_distr_linear,       ///< evenly over the region
  ps_distr_gaussian,     ///< crowded toward the centre
  ps_distr_invgaussian,  ///< crowded toward the edges
};

// ---- systems ----------------------------------------------------------------------------------

/// A new system at depth 0, position (0, 0), updating and drawing itself.
PartSystemId part_system_create();
/// Destroys the system with its particles and emitters.
void part_system_destroy(PartSystemId ps);
bool part_system_exists(PartSystemId ps);
/// Where the system draws among instances and tile layers (higher is further back). At equal
/// depth tile layers draw first, then particle systems (oldest first), then instances.
void part_system_depth(PartSystemId ps, double depth);
/// Offsets where every particle of the system is drawn (not where it lives), in pixels.
void part_system_position(PartSystemId ps, double x, double y);
/// Off: particles stop moving, ageing and streaming, and stay drawn; new ones appear and stay.
void part_system_automatic_update(PartSystemId ps, bool automatic);
/// Off: the system draws only when part_system_drawit is called.
void part_system_automatic_draw(PartSystemId ps, bool automatic);
/// One update step now (whatever the automatic setting).
void part_system_update(PartSystemId ps);
/// Draws the system now with the current drawing state (from a draw event).
void part_system_drawit(PartSystemId ps);
/// Removes every particle and every emitter of the system.
void part_system_clear(PartSystemId ps);

// ---- particles --------------------------------------------------------------------------------

/// Bursts particles of a type at a point (see the count rule above).
void part_particles_create(PartSystemId ps, double x, double y, PartTypeId type, double number);
/// The same, every particle in one colour for its whole life instead of the type's colours.
void part_particles_create_colour(PartSystemId ps, double x, double y, PartTypeId type,
                                  double colour, double number);
void part_particles_clear(PartSystemId ps);
/// Particles alive in the system (0 for an unknown one).
int part_particles_count(PartSystemId ps);

// ---- types ------------------------------------------------------------------------------------
// Settings are shared state: a change applies to every later particle of the type, whoever
// bursts it; particles already made keep what they were given (their life, speed, size ...),
// except that colour and alpha keep following the type over each particle's life.
// Defaults: pixel shape, size 1, scale 1, white, alpha 1, normal blending, life 100 steps, no
// speed, direction 0, no gravity (direction 270), orientation 0, no step or death particles.

PartTypeId part_type_create();
/// Destroys the type and every particle of it, and stops emitters streaming it.
void part_type_destroy(PartTypeId type);
bool part_type_exists(PartTypeId type);
/// Back to the defaults.
void part_type_clear(PartTypeId type);
/// One of PartShape; the engine's soft shapes are 64 pixels across at size 1 (a pixel is 1).
void part_type_shape(PartTypeId type, int shape);
/// Draws a sprite instead of a shape, centred on its origin. animate: one frame a step from the
/// first (stretch: the frames spread over the particle's life); random: a random first frame.
void part_type_sprite(PartTypeId type, AssetIndex sprite, bool animate, bool stretch, bool random);
/// Size factor, drawn between min and max; incr is added each step; wiggle swings it by up to
/// that much either way, a full swing every 10 steps from a random phase. Never below 0.
void part_type_size(PartTypeId type, double size_min, double size_max, double size_incr,
                    double size_wiggle);
void part_type_scale(PartTypeId type, double xscale, double yscale);
/// Degrees, counter-clockwise; relative adds the direction of motion.
void part_type_orientation(PartTypeId type, double ang_min, double ang_max, double ang_incr,
                           double ang_wiggle, bool relative);
/// One colour for the whole life; two go from the first to the second; three pass through the
/// second at half life.
void part_type_colour1(PartTypeId type, double colour1);
void part_type_colour2(PartTypeId type, double colour1, double colour2);
void part_type_colour3(PartTypeId type, double colour1, double colour2, double colour3);
/// Each particle gets one colour at random between the two and keeps it.
void part_type_colour_mix(PartTypeId type, double colour1, double colour2);
/// Each particle gets channels (0-255) drawn within the ranges and keeps them.
void part_type_colour_rgb(PartTypeId type, double rmin, double rmax, double gmin, double gmax,
                          double bmin, double bmax);
/// The same on the 0-255 hue, saturation and value scales.
void part_type_colour_hsv(PartTypeId type, double hmin, double hmax, double smin, double smax,
                          double vmin, double vmax);
/// Alphas over the life, as the colours (values outside 0-1 draw as the nearest limit).
void part_type_alpha1(PartTypeId type, double alpha1);
void part_type_alpha2(PartTypeId type, double alpha1, double alpha2);
void part_type_alpha3(PartTypeId type, double alpha1, double alpha2, double alpha3);
/// true: additive blending (bright where particles overlap); false: normal.
void part_type_blend(PartTypeId type, bool additive);
/// Life in whole steps, drawn between min and max: a particle of life n is gone after its n-th
/// update.
void part_type_life(PartTypeId type, double life_min, double life_max);
/// Pixels per step. A speed that falls to 0 stays 0 (a particle slows down, never backs up).
void part_type_speed(PartTypeId type, double speed_min, double speed_max, double speed_incr,
                     double speed_wiggle);
/// Degrees of motion (0 right, 90 up the screen).
void part_type_direction(PartTypeId type, double dir_min, double dir_max, double dir_incr,
                         double dir_wiggle);
/// Pixels per step added to the motion each step, pulling toward `direction`.
void part_type_gravity(PartTypeId type, double amount, double direction);
/// Particles of another type made where each particle is, every step (count rule of emitters).
void part_type_step(PartTypeId type, double step_number, PartTypeId step_type);
/// Particles of another type made where each particle dies (count rule of emitters).
void part_type_death(PartTypeId type, double death_number, PartTypeId death_type);

// ---- emitters ---------------------------------------------------------------------------------
// Emitter ids are unique across systems; a call that names an emitter with a system it does not
// belong to does nothing.

/// A new emitter with an empty region at (0, 0) and no stream.
PartEmitterId part_emitter_create(PartSystemId ps);
void part_emitter_destroy(PartSystemId ps, PartEmitterId emitter);
void part_emitter_destroy_all(PartSystemId ps);
bool part_emitter_exists(PartSystemId ps, PartEmitterId emitter);
/// Back to an empty region at (0, 0) and no stream.
void part_emitter_clear(PartSystemId ps, PartEmitterId emitter);
/// The region particles start in, room pixels; a region of no size is a point.
void part_emitter_region(PartSystemId ps, PartEmitterId emitter, double xmin, double xmax,
                         double ymin, double ymax, int shape, int distribution);
/// Makes the particles now (count rule of emitters).
void part_emitter_burst(PartSystemId ps, PartEmitterId emitter, PartTypeId type, double number);
/// Makes that many each update of the system, until changed (0 stops it).
void part_emitter_stream(PartSystemId ps, PartEmitterId emitter, PartTypeId type, double number);

// ---- the engine's effects ---------------------------------------------------------------------

enum EffectKind : int {
  ef_explosion,
  ef_ring,
  ef_ellipse,
  ef_firework,
  ef_smoke,
  ef_smokeup,
  ef_star,
  ef_spark,
  ef_flare,
  ef_cloud,
  ef_rain,
  ef_snow,
};

/// A ready-made effect of a kind at a point: size 0 small, 1 medium, 2 large. Above draws over the
/// instances (depth -100000), below under them (depth 100000). Effects end by themselves and are
/// cleared when the room ends.
void effect_create_above(int kind, double x, double y, int size, double colour);
void effect_create_below(int kind, double x, double y, int size, double colour);
/// Removes every effect now.
void effect_clear();

/// One effect as it was asked for.
struct EffectMade {
  int kind = -1;
  double x = 0, y = 0;
  int size = 0;
  double colour = 0;
};
/// How many effects have been made above (true) or below (false) the instances since the program
/// started, and the last of them; a kind that names no effect makes none. A read-back for tests.
int effects_made(bool above);
EffectMade last_effect(bool above);

// ---- the other spelling ------------------------------------------------------------------------

inline void part_type_color1(PartTypeId t, double c1) {
  part_type_colour1(t, c1);
}
inline void part_type_color2(PartTypeId t, double c1, double c2) {
  part_type_colour2(t, c1, c2);
}
inline void part_type_color3(PartTypeId t, double c1, double c2, double c3) {
  part_type_colour3(t, c1, c2, c3);
}
inline void part_type_color_mix(PartTypeId t, double c1, double c2) {
  part_type_colour_mix(t, c1, c2);
}
inline void part_type_color_rgb(PartTypeId t, double rmin, double rmax, double gmin, double gmax,
                                double bmin, double bmax) {
  part_type_colour_rgb(t, rmin, rmax, gmin, gmax, bmin, bmax);
}
inline void part_type_color_hsv(PartTypeId t, double hmin, double hmax, double smin, double smax,
                                double vmin, double vmax) {
  part_type_colour_hsv(t, hmin, hmax, smin, smax, vmin, vmax);
}
inline void part_particles_create_color(PartSystemId ps, double x, double y, PartTypeId t,
                                        double colour, double number) {
  part_particles_create_colour(ps, x, y, t, colour, number);
}

}  // namespace eng
