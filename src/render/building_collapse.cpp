// The collapse burst.
#include "render/building_collapse.h"

#include "engine/colour.h"
#include "engine/rooms.h"
#include "game/globals.h"

namespace game {
namespace {

// Creates a particle system with a dust and a rock type, fires one burst of each around the
// instance, and sets an alarm to end it. The handles are kept in the instance as well as in the
// globals, and cleanup frees the instance's own.
constexpr double kSystemDepth = -1;  ///< over instances of depth 0
constexpr double kDustCount = 20, kRockCount = 5;
// The region about the instance: 33 to the left, 31 to the right, 32 up and down.
constexpr double kLeft = 33, kRight = 31, kUp = 32, kDown = 32;
// At 30 steps a second this is 60 steps, as long as the longest dust life.
constexpr double kSeconds = 2;

void set_up_dust(eng::PartTypeId t) {
  eng::part_type_shape(t, eng::pt_shape_explosion);
  // Grows by 0.02 a step, so a puff that lives 60 steps ends at 1 + 60 * 0.02 = 2.2 times its
  // size.
  eng::part_type_size(t, 1, 1, 0.02, 0);
  eng::part_type_scale(t, 1, 1);
  eng::part_type_color3(t, eng::make_colour_rgb(219, 219, 219), eng::make_colour_rgb(211, 211, 211),
                        eng::make_colour_rgb(211, 211, 211));
  // Fades in to a fifth of full opacity and out again.
  eng::part_type_alpha3(t, 0, 0.2, 0);
  eng::part_type_blend(t, false);
  eng::part_type_life(t, 10, 60);
  eng::part_type_speed(t, 1, 2.5, -0.04, 0);
  eng::part_type_direction(t, 0, 358, 0, 0);
  // The amount is 0, so the direction has no effect.
  eng::part_type_gravity(t, 0, 154);
  eng::part_type_orientation(t, 0, 355, 2, 0, false);
}

void set_up_rock(eng::PartTypeId t) {
  eng::part_type_shape(t, eng::pt_shape_pixel);
  eng::part_type_size(t, 1, 1, 0, 0);
  eng::part_type_scale(t, 1, 1);
  eng::part_type_color3(t, eng::make_colour_rgb(32, 32, 32), eng::make_colour_rgb(64, 128, 128),
                        eng::make_colour_rgb(60, 53, 54));
  eng::part_type_alpha3(t, 1, 1, 1);
  eng::part_type_blend(t, false);
  eng::part_type_life(t, 30, 50);
  eng::part_type_speed(t, 1, 1, 0, 0);
  eng::part_type_direction(t, 0, 360, 0, 0);
  eng::part_type_gravity(t, 0, 0);
  eng::part_type_orientation(t, 0, 0, 0, 0, false);
}

}  // namespace

void obj_PSystemBuildingCollapse::events(eng::EventTable<obj_PSystemBuildingCollapse>& t) {
  t.alarm(0, &obj_PSystemBuildingCollapse::expire);
}

void obj_PSystemBuildingCollapse::create() {
  // A later collapse overwrites the globals, so the members are what ties this instance to its own
  // system.
  system = global.ps = eng::part_system_create();
  eng::part_system_depth(system, kSystemDepth);

  dust = global.pt_Dust_copy = eng::part_type_create();
  set_up_dust(dust);
  rock = global.pt_RockEffect = eng::part_type_create();
  set_up_rock(rock);

  const eng::PartEmitterId dust_emitter = global.pe_Dust_copy = eng::part_emitter_create(system);
  const eng::PartEmitterId rock_emitter = global.pe_Effect2 = eng::part_emitter_create(system);
  for (const eng::PartEmitterId e : {dust_emitter, rock_emitter})
    eng::part_emitter_region(system, e, x - kLeft, x + kRight, y - kUp, y + kDown,
                             eng::ps_shape_rectangle, eng::ps_distr_linear);
  eng::part_emitter_burst(system, dust_emitter, dust, kDustCount);
  eng::part_emitter_burst(system, rock_emitter, rock, kRockCount);

  alarm[0] = eng::room_speed * kSeconds;
}

void obj_PSystemBuildingCollapse::cleanup() {
  eng::part_system_destroy(system);
  // Particle types do not belong to a system and outlive it unless they are destroyed one by one.
  eng::part_type_destroy(dust);
  eng::part_type_destroy(rock);
}

}  // namespace game
