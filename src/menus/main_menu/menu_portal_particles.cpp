// The portal effect of the story intro.
#include "menus/main_menu/menu_portal_particles.h"

#include <cmath>
#include <numbers>

#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/rooms.h"

namespace game {

namespace {

// Blue is the high byte: 16711808 is 0xFF0080, so blue 255, green 0, red 128.
constexpr double kViolet = 16711808, kPale = 16761087;  // BGR
constexpr double kSwellMs = 2000;

}  // namespace

double portal_rim_rate(double time_ms) {
  // The sine runs through one turn per kSwellMs: at 500 ms it is 1 and the rate 5, at 1500 ms it
  // is -1 and the rate 1, so the stream never stops.
  return 3 + 2 * std::sin(time_ms / kSwellMs * 2 * std::numbers::pi);
}

void obj_MenuPortalParticles::create() {
  system = eng::part_system_create();

  explosion = eng::part_type_create();
  eng::part_type_shape(explosion, eng::pt_shape_explosion);
  eng::part_type_size(explosion, 0.1, 0.25, -0.005, 0);
  eng::part_type_colour2(explosion, kPale, kViolet);
  eng::part_type_alpha2(explosion, 0.8, 0);
  eng::part_type_blend(explosion, true);
  eng::part_type_life(explosion, 10, 20);

  rim = eng::part_type_create();
  eng::part_type_shape(rim, eng::pt_shape_spark);
  eng::part_type_size(rim, 0.2, 0.5, -0.004, 0.05);
  eng::part_type_colour3(rim, eng::c_white, kPale, kViolet);
  eng::part_type_alpha3(rim, 1, 0.8, 0);
  eng::part_type_blend(rim, true);
  eng::part_type_life(rim, 30, 50);
  // A spark loses 0.04 of its speed each step, so one that starts at 2 and lives 50 steps has just
  // come to rest when it dies.
  eng::part_type_speed(rim, 2, 3, -0.04, 0);
  eng::part_type_direction(rim, 0, 360, 1.5, 0);
  // The explosion type has to exist by now, since its id is stored here.
  eng::part_type_death(rim, 1, explosion);

  emitter = eng::part_emitter_create(system);
  const double cx = eng::room_width / 2, cy = eng::room_height / 2;
  // The region has no extent, so the ring shape comes only from the sparks' directions.
  eng::part_emitter_region(system, emitter, cx, cx, cy, cy, eng::ps_shape_ellipse,
                           eng::ps_distr_linear);
}

void obj_MenuPortalParticles::step() {
  eng::part_emitter_stream(system, emitter, rim, portal_rim_rate(eng::current_time()));
}

// Both destroy and room end come here; the ids reset to -1 let a second call find nothing to free.
// Particle types do not belong to the system, so they are destroyed separately.
void obj_MenuPortalParticles::free_effect() {
  if (eng::part_system_exists(system)) {
    eng::part_emitter_destroy(system, emitter);
    eng::part_system_destroy(system);
  }
  if (eng::part_type_exists(rim)) eng::part_type_destroy(rim);
  if (eng::part_type_exists(explosion)) eng::part_type_destroy(explosion);
  system = emitter = rim = explosion = -1;
}

void obj_MenuPortalParticles::destroy() {
  free_effect();
}
void obj_MenuPortalParticles::room_end() {
  free_effect();
}

}  // namespace game
