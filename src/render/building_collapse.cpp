// The collapse burst.
#include "render/building_collapse.h"

#include "engine/colour.h"
#include "engine/rooms.h"

namespace game {
namespace {
constexpr double kDustCount = 20;
constexpr double kRockCount = 12;
}  // namespace

void obj_PSystemBuildingCollapse::events(eng::EventTable<obj_PSystemBuildingCollapse>& t) {
  t.alarm(0, &obj_PSystemBuildingCollapse::expire);
}

void obj_PSystemBuildingCollapse::create() {
  system = eng::part_system_create();
  eng::part_system_depth(system, depth);

  dust = eng::part_type_create();
  eng::part_type_shape(dust, eng::pt_shape_smoke);
  eng::part_type_size(dust, 0.4, 0.8, 0.01, 0);
  eng::part_type_colour2(dust, eng::make_colour_rgb(160, 150, 130),
                         eng::make_colour_rgb(90, 85, 80));
  eng::part_type_alpha2(dust, 0.6, 0);
  eng::part_type_speed(dust, 0.2, 0.8, -0.01, 0);
  eng::part_type_direction(dust, 0, 360, 0, 0);
  eng::part_type_life(dust, 30, 60);

  rock = eng::part_type_create();
  eng::part_type_shape(rock, eng::pt_shape_square);
  eng::part_type_size(rock, 0.05, 0.1, 0, 0);
  eng::part_type_colour1(rock, eng::make_colour_rgb(100, 90, 80));
  eng::part_type_speed(rock, 1, 3, -0.1, 0);
  eng::part_type_direction(rock, 0, 360, 0, 0);
  eng::part_type_life(rock, 15, 30);

  const eng::PartEmitterId burst = eng::part_emitter_create(system);
  eng::part_emitter_region(system, burst, x - 33, x + 31, y - 32, y + 32, eng::ps_shape_rectangle,
                           eng::ps_distr_linear);
  eng::part_emitter_burst(system, burst, dust, kDustCount);
  eng::part_emitter_burst(system, burst, rock, kRockCount);
  eng::part_emitter_destroy(system, burst);

  alarm[0] = 2 * eng::room_speed;
}

void obj_PSystemBuildingCollapse::cleanup() {
  eng::part_system_destroy(system);
  eng::part_type_destroy(dust);
  eng::part_type_destroy(rock);
}

}  // namespace game
