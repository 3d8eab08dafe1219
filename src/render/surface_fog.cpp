// The surface fog.
#include "render/surface_fog.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "lighting/lights.h"

namespace game {
namespace {

constexpr double kRecutSteps = 10;  // steps between two cuts of the lights' holes

}  // namespace

void obj_FogOfWar::events(eng::EventTable<obj_FogOfWar>& t) {
  t.alarm(0, &obj_FogOfWar::recut);
}

void obj_FogOfWar::create() {
  surfScale = 0.125;
  surf = eng::surface_create(eng::room_width * surfScale, eng::room_height * surfScale);
  create_ = 1;
  update = 1;
  alarm[0] = kRecutSteps;
}

void obj_FogOfWar::recut() {
  update = 1;
  alarm[0] = kRecutSteps;
}

void obj_FogOfWar::draw() {
  // A veil the engine dropped comes back whole, to be cut again from the lights there now.
  if (!eng::surface_exists(surf)) {
    surf = eng::surface_create(eng::room_width * surfScale, eng::room_height * surfScale);
    create_ = 1;
    update = 1;
  }
  if (!eng::surface_exists(surf)) return;
  if (eng::real_eq(update, 1)) {
    update = 0;
    eng::surface_set_target(surf);
    if (eng::real_eq(create_, 1)) {
      eng::draw_clear(eng::c_black);
      create_ = 0;
    }
    // White taken off opaque black leaves nothing: a see-through hole.
    eng::draw_set_blend_mode(eng::bm_subtract);
    const eng::AssetIndex circle = eng::asset_get_index("spr_SmallCircle");
    eng::each<obj_Light>([&](obj_Light& l) {
      eng::draw_sprite_ext(circle, 0, l.x * surfScale, l.y * surfScale,
                           l.fogMod * l.image_xscale * surfScale,
                           l.fogMod * l.image_yscale * surfScale, 0, eng::c_white, 1);
    });
    eng::draw_set_blend_mode(eng::bm_normal);
    eng::surface_reset_target();
  }
  eng::draw_surface_ext(surf, 0, 0, 1 / surfScale, 1 / surfScale, 0, eng::c_white, 1);
}

void obj_FogOfWar::cleanup() {
  eng::surface_free(surf);
  surf = -1;
}

}  // namespace game
