// Fire emitters and geysers.
#include "world/fire.h"

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "lighting/glr.h"
#include "world/caches.h"

namespace game {
namespace {

// Ties particle emitters and a light to the life of scenery instances. A fire opens two streams
// and a light in create, looks for rubble under its square, and then alarm 0 re-arms itself until
// that rubble is gone; a geyser only streams smoke. The emitters live in the shared
// global.P_System rather than in the instance, so both destroy and room_end have to give them
// back.
constexpr double kFlamesPerStep = 5;
constexpr double kSmokePerStep = 2;
constexpr double kLightScale = 2;  // the 128-pixel circle doubled
constexpr double kShadowStrength = 0.6;
constexpr double kLightLayer = 2;
constexpr double kGeyserVent = 32;  // the smoke rises from the middle third of 96 pixels

// Both x bounds come before the y bounds here, unlike in rubble_under. The caller keeps the
// returned emitter and has to destroy it.
int stream(double x1, double x2, double y1, double y2, int type, double per_step) {
  const int emitter = eng::part_emitter_create(global.P_System);
  eng::part_emitter_region(global.P_System, emitter, x1, x2, y1, y2, eng::ps_shape_ellipse,
                           eng::ps_distr_gaussian);
  eng::part_emitter_stream(global.P_System, emitter, type, per_step);
  return emitter;
}

/// The nearest instance of `obj` to (x, y) when one meets the square, else noone.
eng::InstanceId rubble_under(eng::ObjectIndex obj, double x1, double y1, double x2, double y2) {
  if (eng::collision_rectangle(x1, y1, x2, y2, obj, false, false) == eng::noone) return eng::noone;
  return eng::instance_nearest(x1, y1, obj);
}

}  // namespace

void obj_FireEmitter::events(eng::EventTable<obj_FireEmitter>& t) {
  t.alarm(0, &obj_FireEmitter::check_rubble);
}

void obj_FireEmitter::create() {
  const double cx = x + sprite_width() / 2, cy = y + sprite_height() / 2;
  // Equal bounds shrink the region to a point, so flames start at the centre while smoke spreads
  // over the whole square.
  fireEmitter = stream(cx, cx, cy, cy, global.Part_Fire, kFlamesPerStep);
  smokeEmitter = stream(x, x + sprite_width(), y, y + sprite_height(), global.Part_Smoke,
                        kSmokePerStep);
  // The enemy's rubble first (a building's, found by name); searchable rubble only where there
  // is none.
  rubble = rubble_under(eng::objects().find("obj_DestructableRubble"), x, y, x + sprite_width(),
                        y + sprite_height());
  if (rubble == eng::noone)
    rubble = rubble_under(eng::object_index_of<obj_RubbleSearchable>(), x, y, x + sprite_width(),
                          y + sprite_height());
  // The random first delay spreads out the checks of fires created together; the + 1 keeps a roll
  // of 0 from setting the alarm to 0.
  alarm[0] = eng::irandom(eng::room_speed) + 1;
  color = eng::make_colour_rgb(240, 80, 0);
  sprite = eng::asset_get_index("spr_SmallCircle");
  light = glr_light_create(sprite, 0, cx, cy, color, image_alpha);
  glr_light_set_shadow_strength(light, kShadowStrength);
  glr_light_set_static(light, 1);
  glr_light_set_layer(light, kLightLayer);
  glr_light_set_scaling(light, image_xscale * kLightScale, image_yscale * kLightScale);
}

void obj_FireEmitter::check_rubble() {
  // A fire that found no rubble at creation holds noone, and this check never puts it out.
  if (rubble != eng::noone && !eng::instance_exists(rubble)) {
    instance_destroy();
    return;
  }
  alarm[0] = eng::room_speed;
}

void obj_FireEmitter::free_emitters() {
  eng::part_emitter_destroy(global.P_System, fireEmitter);
  eng::part_emitter_destroy(global.P_System, smokeEmitter);
}

void obj_FireEmitter::destroy() {
  free_emitters();
  glr_light_destroy(light);
}

void obj_FireEmitter::room_end() { free_emitters(); }

void obj_Geyser::create() {
  // The region runs from 32 to 64 pixels past the geyser's corner on both axes.
  smokeEmitter = stream(x + kGeyserVent, x + 2 * kGeyserVent, y + kGeyserVent,
                        y + 2 * kGeyserVent, global.Part_Smoke, kSmokePerStep);
}

void obj_Geyser::destroy() { eng::part_emitter_destroy(global.P_System, smokeEmitter); }

void obj_Geyser::room_end() { eng::part_emitter_destroy(global.P_System, smokeEmitter); }

}  // namespace game
