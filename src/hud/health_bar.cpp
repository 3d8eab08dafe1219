// The health bar.
#include "hud/health_bar.h"

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "game/hud_readings.h"
#include "game/pause.h"
#include "gui/hud_faces.h"

namespace game {

namespace {
constexpr double kBarHeight = 4;
}  // namespace

bool scr_health_of(const eng::Instance* owner, double& hp, double& full) {
  const auto* o = dynamic_cast<const GameObject*>(owner);
  if (!o) return false;
  HudReadings readings;
  o->read_hud(readings);
  if (!readings.hasHealth) return false;
  hp = readings.hp;
  full = readings.startHealth;
  return true;
}

void obj_HealthBar::create() {
  master = eng::noone;
  height = 0;
  width = 0;
  scr_declare_alarms(*this);
}

void obj_HealthBar::end_step() {
  const eng::Instance* owner = eng::find_instance(master);
  if (!owner) {
    instance_destroy();
    return;
  }
  x = owner->x;
  y = owner->y;
  // Only a shown bar draws, and it is shown in the mouse events before this: a hidden one leaves
  // its size to the step it shows.
  if (!visible) return;
  height = owner->sprite_height();
  width = owner->sprite_width();
}

// Without clamping: an owner above its full health shows a bar longer than its background.
void obj_HealthBar::draw() {
  if (hud_faces_hidden()) return;
  const eng::Instance* owner = eng::find_instance(master);
  double hp = 0, full = 1;
  if (!scr_health_of(owner, hp, full)) return;
  const double fraction = hp / full;
  const double left = owner->x + xx - width / 2, top = owner->y + yy - kBarHeight;
  eng::draw_set_alpha(1);
  eng::draw_sprite_stretched(eng::asset_get_index("spr_HealthEmpty"), 0, left, top, width,
                             kBarHeight);
  eng::draw_sprite_stretched(eng::asset_get_index("spr_healthbar"), 0, left, top, fraction * width,
                             kBarHeight);
  eng::draw_set_alpha(fraction);
  eng::draw_sprite_stretched(eng::asset_get_index("spr_shieldBar"), 0, left, top, fraction * width,
                             kBarHeight);
  eng::draw_set_alpha(1);
}

}  // namespace game
