// The portal effect of the story intro.
#include "render/menu_portal_particles.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/rooms.h"

namespace game {
namespace {

constexpr double kStartRate = 10;  ///< flares a step until the first step
constexpr double kSwellMs = 500, kSwell = 20;
constexpr double kLife = 30;  ///< steps

}  // namespace

double portal_rim_rate(double time_ms) {
  return std::abs(std::sin(time_ms / kSwellMs)) * kSwell + kStartRate;
}

void obj_MenuPortalParticles::create() {
  ps_PortalFront = eng::part_system_create();

  part_PortalRim = eng::part_type_create();
  const eng::PartTypeId rim = part_PortalRim;
  eng::part_type_shape(rim, eng::pt_shape_flare);
  eng::part_type_size(rim, 2, 3, 0, 1);
  eng::part_type_scale(rim, 1, 1);
  // Added onto what lies behind, black adds nothing: the flares brighten to pink as they fade.
  eng::part_type_color3(rim, eng::make_colour_rgb(0, 0, 0), eng::make_colour_rgb(0, 0, 0),
                        eng::make_colour_rgb(255, 128, 255));
  eng::part_type_alpha3(rim, 1, 1, 0);
  eng::part_type_blend(rim, true);
  eng::part_type_life(rim, kLife, kLife);
  eng::part_type_speed(rim, 30, 40, 0, 0);
  // Turning 5 degrees a step with the flare turned along makes the swirl.
  eng::part_type_direction(rim, 0, 359, 5, 0);
  eng::part_type_gravity(rim, 0, 270);
  eng::part_type_orientation(rim, 0, 0, 0, 0, true);

  emitt = eng::part_emitter_create(ps_PortalFront);
  const double cx = eng::room_width / 2, cy = eng::room_height / 2;
  eng::part_emitter_region(ps_PortalFront, emitt, cx, cx, cy, cy, eng::ps_shape_ellipse,
                           eng::ps_distr_gaussian);
  eng::part_emitter_stream(ps_PortalFront, emitt, rim, kStartRate);
}

void obj_MenuPortalParticles::step() {
  eng::part_emitter_stream(ps_PortalFront, emitt, part_PortalRim,
                           portal_rim_rate(eng::current_time()));
}

void obj_MenuPortalParticles::free_effect() {
  eng::part_emitter_destroy(ps_PortalFront, emitt);
  eng::part_type_destroy(part_PortalRim);
  eng::part_system_destroy(ps_PortalFront);
}

void obj_MenuPortalParticles::room_end() {
  free_effect();
}

void obj_MenuPortalParticles::destroy() {
  free_effect();
}

}  // namespace game
