// The portal effect of the story intro.
#include "menus/main_menu/menu_portal_particles.h"

#include "engine/colour.h"
#include "engine/rooms.h"

namespace game {

namespace {

constexpr double kRadius = 96;
constexpr double kSparksPerStep = 4;
constexpr double kViolet = 16711808, kPale = 16761087;  // BGR

}  // namespace

void obj_MenuPortalParticles::create() {
  system = eng::part_system_create();
  spark = eng::part_type_create();
  eng::part_type_shape(spark, eng::pt_shape_spark);
  eng::part_type_size(spark, 0.2, 0.5, -0.005, 0);
  eng::part_type_colour2(spark, kViolet, kPale);
  eng::part_type_alpha2(spark, 1, 0);
  eng::part_type_blend(spark, true);
  eng::part_type_life(spark, 20, 40);
  eng::part_type_speed(spark, 0.5, 1.5, 0, 0);
  eng::part_type_direction(spark, 0, 360, 2, 0);
  emitter = eng::part_emitter_create(system);
  const double cx = eng::view_xview[0] + eng::view_wview[0] / 2;
  const double cy = eng::view_yview[0] + eng::view_hview[0] / 2;
  eng::part_emitter_region(system, emitter, cx - kRadius, cx + kRadius, cy - kRadius, cy + kRadius,
                           eng::ps_shape_ellipse, eng::ps_distr_invgaussian);
}

void obj_MenuPortalParticles::step() {
  eng::part_emitter_burst(system, emitter, spark, kSparksPerStep);
}

void obj_MenuPortalParticles::free_effect() {
  if (eng::part_system_exists(system)) eng::part_system_destroy(system);
  if (eng::part_type_exists(spark)) eng::part_type_destroy(spark);
  system = spark = emitter = -1;
}

void obj_MenuPortalParticles::destroy() { free_effect(); }
void obj_MenuPortalParticles::room_end() { free_effect(); }

}  // namespace game
