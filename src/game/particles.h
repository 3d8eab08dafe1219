// The two particle systems every effect bursts into and the twenty-two particle types that
// describe the effects, made anew for each play room and held in globals the emitters name.
#pragma once

#include <array>

#include "engine/instance.h"
#include "game/globals.h"

namespace game {

/// One particle type as the game sets it up. Colours are the engine's BGR values; a count of 1,
/// 2 or 3 says whether the colour (or alpha) is constant, blends from the first to the second,
/// or passes through the middle one. Speed, direction and gravity are left at the engine's
/// defaults when their flag is off.
struct ParticleTypeDef {
  const char* name;
  int Globals::*global;
  int shape;  ///< pt_shape_*
  double size_min, size_max, size_incr, size_wiggle;
  double xscale, yscale;
  int colour_count;
  std::array<double, 3> colours;
  int alpha_count;
  std::array<double, 3> alphas;
  bool additive;
  double life_min, life_max;  ///< steps
  bool has_speed;
  double speed_min, speed_max, speed_incr, speed_wiggle;  ///< pixels per step
  bool has_direction;
  double dir_min, dir_max, dir_incr, dir_wiggle;  ///< degrees
  double ang_min, ang_max, ang_incr, ang_wiggle;
  bool ang_relative;
  bool has_gravity;
  double grav_amount, grav_dir;
};

inline constexpr int kParticleTypeCount = 22;
/// Every type, in the order it is created.
extern const std::array<ParticleTypeDef, kParticleTypeCount> kParticleTypes;

/// Depths of the two systems: the main one over the units and structures, the ground one over the
/// ground tiles and under the instances.
inline constexpr double kMainSystemDepth = -1000;
inline constexpr double kEnvironmentSystemDepth = 50000;

/// Blood of a shot on a unit at (x, y): a spray 20 degrees wide, turned a random angle below 90
/// degrees (half the time 180 more) off the shot's direction, into the ground system; 40
/// particles with the commander next to the unit, 4 fewer for every 32 pixels between their
/// boxes, none from 320 pixels on. `unit` measures that distance.
void scr_shot_blood(const eng::Instance& unit, double shot_direction);
/// Blood of one sword round on a unit: 40 particles in a spray 40 degrees wide, turned a random
/// angle below 90 degrees off the swing's direction.
void scr_sword_blood(const eng::Instance& unit, double swing_direction);

/// Creates P_System, then P_System_Envir, then every type in table order, overwriting the globals
/// without destroying what they held.
void scr_setup_particles();

}  // namespace game
