// The particle systems and the table of particle types.
#include "game/particles.h"

#include "engine/object.h"
#include "engine/particles.h"
#include "engine/random.h"

namespace game {

namespace {

/// #RRGGBB as the engine's colour value (red in the lowest byte).
constexpr double rgb(unsigned rrggbb) {
  // Red and blue change places while green stays where it is, so table rows can use the usual web
  // order. For example 0xFFA040 gives 0xFF from red, 0xA000 from green and 0x400000 from blue,
  // together 0x40A0FF.
  return static_cast<double>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}

using G = Globals;
// The flags here and below name the bare booleans in the rows. Rows are filled by position, and
// numbers and booleans convert silently, so a value in the wrong column can still compile.
constexpr bool kAdd = true, kNormal = false;
// After kUnset the numbers that follow are placeholders: scr_setup_particles skips the call that
// would pass them on.
constexpr bool kSet = true, kUnset = false;
constexpr bool kRelative = true, kFixed = false;

}  // namespace

// Columns: name, global, shape; size min, max, incr, wiggle; scale; colours; alphas; additive;
// life; speed; direction; orientation (min, max, incr, wiggle, relative); gravity.
// clang-format off
const std::array<ParticleTypeDef, kParticleTypeCount> kParticleTypes = {{
    {"Particle1", &G::Particle1, eng::pt_shape_ring,
     0.1, 0.2, 0, 2, 1, 1, 1, {rgb(0xFF0000)}, 3, {0, 0.05, 0}, kAdd,
     2, 5, kSet, 0, 0, 0, 0, kSet, 0, 359, 0, 20, 0, 0, 0, 0, kRelative, kUnset, 0, 0},
    {"Particle_Blood", &G::Particle_Blood, eng::pt_shape_flare,
     0.05, 0.08, -0.005, 0, 1, 1, 2, {rgb(0xC10000), rgb(0xA60000)}, 1, {1}, kNormal,
     7, 10, kSet, 1, 5, -0.01, 0, kSet, 90, 180, 0, 0, 0, 0, 0, 0, kRelative, kUnset, 0, 0},
    {"Part_muzzle", &G::Part_muzzle, eng::pt_shape_flare,
     0.1, 0.1, 0.1, 0, 3, 1, 2, {rgb(0xFFFFFF), rgb(0xFFA040)}, 1, {1}, kAdd,
     2, 2, kSet, 8, 8, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Particle_Explosion", &G::Particle_Explosion, eng::pt_shape_explosion,
     0.5, 0.1, 0, 0, 1, 1, 3, {rgb(0xF9F15B), rgb(0xFC7903), rgb(0x000000)}, 2, {1, 0}, kAdd,
     20, 30, kSet, 0, 3, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Particle_Ripples", &G::Particle_Ripples, eng::pt_shape_ring,
     0.1, 0.1, 0, 0, 1, 1, 3, {rgb(0x0780F8), rgb(0x0098E1), rgb(0x096897)}, 2, {1, 0}, kAdd,
     10, 20, kSet, 2, 2, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Particle_TreeCut", &G::Particle_TreeCut, eng::pt_shape_spark,
     0.1, 0.1, 0, 0, 1, 1, 2, {rgb(0x4F3D1C), rgb(0x987127)}, 1, {1}, kAdd,
     5, 15, kSet, 0.5, 2, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Particle_Mining", &G::Particle_Mining, eng::pt_shape_spark,
     0.1, 0.1, 0, 0, 1, 1, 2, {rgb(0x404040), rgb(0x808080)}, 1, {1}, kAdd,
     5, 15, kSet, 0.5, 2, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Particle_Spawner", &G::Particle_Spawner, eng::pt_shape_spark,
     0.25, 0.3, 0, 0, 1, 1, 3, {rgb(0x000000), rgb(0x000000), rgb(0xEFD2FB)}, 3, {1, 1, 0}, kAdd,
     30, 60, kSet, 1.5, 1.5, 0, 0, kSet, 0, 359, 5, 5, 0, 0, 20, 0, kRelative, kSet, 0, 270},
    {"Black_Hole", &G::Black_Hole, eng::pt_shape_smoke,
     0.15, 0.15, 0, 0, 1, 1, 1, {rgb(0x000000)}, 3, {1, 1, 1}, kNormal,
     30, 60, kSet, 1.5, 1.5, 0, 0, kSet, 0, 359, 5, 5, 0, 0, 20, 0, kRelative, kSet, 0, 270},
    {"Part_EnemyOrb", &G::Part_EnemyOrb, eng::pt_shape_flare,
     0.1, 0.1, 0, 0, 1, 1, 3, {rgb(0xAC48EE), rgb(0xFAB31F), rgb(0xFF1717)}, 3, {1, 1, 0}, kAdd,
     60, 60, kSet, 0.5, 0.75, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_Flame", &G::Part_Flame, eng::pt_shape_flare,
     0.05, 0.1, 0, 0, 1, 1, 3, {rgb(0xFFFF00), rgb(0xFF8000), rgb(0xFF0000)}, 3, {0.5, 0.75, 0.25}, kAdd,
     20, 50, kSet, 3, 4, 0, 0, kSet, 0, 359, 10, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_Rubble", &G::Part_Rubble, eng::pt_shape_smoke,
     0.5, 0.5, 0.01, 0, 1, 1, 1, {rgb(0x383029)}, 3, {1, 0.75, 0}, kAdd,
     30, 30, kSet, 1, 1, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_Sparks", &G::Part_Sparks, eng::pt_shape_spark,
     0.1, 0.1, 0, 0, 0.5, 1, 3, {rgb(0xFFFFFF), rgb(0xF9F4AC), rgb(0xFFFDA8)}, 1, {1}, kAdd,
     10, 20, kSet, 0.5, 1, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_Teleport", &G::Part_Teleport, eng::pt_shape_ring,
     0.1, 0.3, 0.05, 0.5, 1, 1, 2, {rgb(0xACE193), rgb(0x8000FF)}, 3, {0.25, 1, 0.25}, kAdd,
     10, 20, kUnset, 0, 0, 0, 0, kUnset, 0, 0, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_Fire", &G::Part_Fire, eng::pt_shape_flare,
     0.2, 0.2, 0.02, 0, 1, 1, 3, {rgb(0xE40505), rgb(0xD27E0D), rgb(0xFFD62F)}, 3, {0.5, 0.5, 0.1}, kAdd,
     15, 15, kSet, 1.5, 2, 0, 0, kSet, 0, 359, 5, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_Smoke", &G::Part_Smoke, eng::pt_shape_smoke,
     0.25, 0.75, 0, 0.1, 1, 1, 1, {rgb(0xB3B3AE)}, 3, {0.01, 0.1, 0}, kAdd,
     60, 60, kSet, 2, 5, 0, 0, kSet, 60, 110, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_Steam", &G::Part_Steam, eng::pt_shape_smoke,
     0.1, 0.3, 0, 0.1, 1, 1, 1, {rgb(0xB3B3AE)}, 3, {0.01, 0.1, 0}, kAdd,
     20, 20, kSet, 2, 5, 0, 0, kSet, 60, 110, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_Heal", &G::Part_Heal, eng::pt_shape_spark,
     0.2, 0.2, 0, 0, 1, 1, 3, {rgb(0x2DFB15), rgb(0xFF0000), rgb(0x30CF3C)}, 1, {1}, kAdd,
     15, 20, kSet, 1, 3, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_ZezeruHeal", &G::Part_ZezeruHeal, eng::pt_shape_flare,
     0.1, 0.3, 0, 0, 1, 1, 3, {rgb(0xA90E99), rgb(0x00FF00), rgb(0xF468EA)}, 1, {1}, kAdd,
     15, 30, kSet, 1, 1, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_DemonRecall", &G::Part_DemonRecall, eng::pt_shape_flare,
     0.05, 0.15, 0.05, 0, 1, 1, 3, {rgb(0x9351FF), rgb(0xFFF255), rgb(0xC82C04)}, 1, {1}, kAdd,
     5, 30, kUnset, 0, 0, 0, 0, kSet, 0, 359, 0, 0, 0, 0, 0, 0, kRelative, kSet, 0, 270},
    {"Part_ZezeruShieldBase", &G::Part_ZezeruShieldBase, eng::pt_shape_circle,
     1, 1, 0.03, 0, 2, 2, 3, {rgb(0x008000), rgb(0x008040), rgb(0x400040)}, 3, {0.05, 0.4, 0}, kAdd,
     5, 25, kSet, 0, 0, 0, 0, kSet, 0, 2, 0, 0, 0, 0, 0, 0, kFixed, kSet, 0, 0},
    {"Part_ZezeruShieldTop", &G::Part_ZezeruShieldTop, eng::pt_shape_pixel,
     1, 1, 0, 1, 1, 1, 3, {rgb(0xFFFF00), rgb(0xFFA040), rgb(0xFF0000)}, 3, {0, 1, 0}, kAdd,
     25, 30, kSet, 2, 4, 0, 0, kSet, 0, 359, 3, 0, 0, 0, 0, 0, kFixed, kSet, 0, 0},
}};
// clang-format on

namespace {
constexpr double kBloodParticles = 40;  // a burst with the commander beside the unit
// The quotient is not rounded: at 100 pixels a shot asks for 40 - 12.5 = 27.5 particles, and at
// 320 pixels the count reaches 0.
constexpr double kBloodFadeCell = 8;    // pixels from him per particle fewer
constexpr double kShotSpread = 10;      // degrees either side of a shot's spray
constexpr double kSwordSpread = 20;

// Every blood effect shares the one Particle_Blood type, so its direction range is rewritten
// before each burst. Creating first would spray along the previous caller's range. The 90 to 180
// degrees in the table therefore hold only until the first burst after a setup. The globals must
// already hold the ids made by scr_setup_particles.
void blood_burst(const eng::Instance& unit, double dir_min, double dir_max, double particles) {
  eng::part_type_direction(global.Particle_Blood, dir_min, dir_max, 0, 0);
  eng::part_particles_create(global.P_System_Envir, unit.x, unit.y, global.Particle_Blood,
                             particles);
}
}  // namespace

// The turn is subtracted from the shot's direction and the result is not wrapped to 0..360. For a
// shot at 0 degrees with r = 30 the range is -40 to -20; with the extra half turn r = 210 and the
// range is -220 to -200, the same as 140 to 160.
void scr_shot_blood(const eng::Instance& unit, double shot_direction) {
  double r = eng::random(90);
  // irandom includes its upper bound, so this draws 0 or 1 with equal chance. It is a second draw
  // from the shared generator, and adding or reordering draws changes what later code gets from
  // the same seed.
  if (eng::irandom(1) == 0) r += 180;
  const double d = unit.distance_to_object(eng::objects().find("obj_Player"));
  blood_burst(unit, shot_direction - r - kShotSpread, shot_direction - r + kShotSpread,
              kBloodParticles - d / kBloodFadeCell);
}

// Unlike a shot, a swing never adds the half turn and ignores the commander's distance, so the
// count stays at 40. With a swing at 180 degrees and r = 45 the range is 115 to 155.
void scr_sword_blood(const eng::Instance& unit, double swing_direction) {
  const double r = eng::random(90);
  blood_burst(unit, swing_direction - r - kSwordSpread, swing_direction - r + kSwordSpread,
              kBloodParticles);
}

// Has to run before anything emits, because emitters reach systems and types through the globals
// filled here. Ids read from those globals before a second call are out of date after it, so
// emitters should read the global each time.
void scr_setup_particles() {
  global.P_System = eng::part_system_create();
  eng::part_system_depth(global.P_System, kMainSystemDepth);
  global.P_System_Envir = eng::part_system_create();
  eng::part_system_depth(global.P_System_Envir, kEnvironmentSystemDepth);

  // Each pass makes one type and copies its row into it. A new effect needs a row, a raised
  // kParticleTypeCount and an int member in Globals, but no change to this loop.
  for (const ParticleTypeDef& d : kParticleTypes) {
    const int t = eng::part_type_create();
    // The member access binds tighter than the pointer-to-member operator, so this writes the
    // Globals field that the row points to.
    global.*d.global = t;
    eng::part_type_shape(t, d.shape);
    eng::part_type_size(t, d.size_min, d.size_max, d.size_incr, d.size_wiggle);
    eng::part_type_scale(t, d.xscale, d.yscale);
    // At most one of the three calls runs. Colours beyond the count are zero-filled by the row's
    // initialiser, which is black, so passing them on would darken the effect.
    if (d.colour_count == 1) eng::part_type_colour1(t, d.colours[0]);
    if (d.colour_count == 2) eng::part_type_colour2(t, d.colours[0], d.colours[1]);
    if (d.colour_count == 3) eng::part_type_colour3(t, d.colours[0], d.colours[1], d.colours[2]);
    // The alpha count is independent of the colour count: Particle_Explosion has three colours but
    // two alphas, 1 to 0, so it fades steadily, while Part_Smoke rises from 0.01 to 0.1 and falls
    // to 0.
    if (d.alpha_count == 1) eng::part_type_alpha1(t, d.alphas[0]);
    if (d.alpha_count == 2) eng::part_type_alpha2(t, d.alphas[0], d.alphas[1]);
    if (d.alpha_count == 3) eng::part_type_alpha3(t, d.alphas[0], d.alphas[1], d.alphas[2]);
    // Additive blending adds a colour to what is behind it, so black adds nothing. Black_Hole is
    // entirely black and needs kNormal to show.
    eng::part_type_blend(t, d.additive);
    eng::part_type_life(t, d.life_min, d.life_max);
    // Off for Part_Teleport and Part_DemonRecall. Part_ZezeruShieldBase instead sets a speed of 0
    // explicitly.
    if (d.has_speed)
      eng::part_type_speed(t, d.speed_min, d.speed_max, d.speed_incr, d.speed_wiggle);
    if (d.has_direction)
      eng::part_type_direction(t, d.dir_min, d.dir_max, d.dir_incr, d.dir_wiggle);
    // With ang_relative on, the angle is counted from the particle's direction of motion; only the
    // two shield types use fixed angles.
    eng::part_type_orientation(t, d.ang_min, d.ang_max, d.ang_incr, d.ang_wiggle, d.ang_relative);
    // Each row's amount is 0, so the direction of 270 in many rows has no effect until an amount
    // is given.
    if (d.has_gravity) eng::part_type_gravity(t, d.grav_amount, d.grav_dir);
  }
}

}  // namespace game
