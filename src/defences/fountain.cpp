// The healing fountains.
#include "defences/fountain.h"

#include <string>

#include "construction/structure_light.h"
#include "defences/healing.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/globals.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"

namespace game {
namespace {

// Heals around a structure on a repeating alarm. Creation sets reach, strength and emitter, then
// arms alarm 0 for healing and alarm 1 for the light; each tick heals and re-arms itself. An
// upgrade changes reach and pace through level, which tick reads afresh, and destruction gives
// back the emitter and the light.
constexpr double kFirstTickSeconds = 3, kTickSeconds = 5;
constexpr double kFasterPerLevel = 2;  ///< steps an upgrade takes off the tick

}  // namespace

void obj_HealingFountain::events(eng::EventTable<obj_HealingFountain>& t) {
  t.alarm(0, &obj_HealingFountain::tick);
  t.alarm(1, &obj_HealingFountain::light_up);
}

void obj_HealingFountain::create() {
  obj_Structure::create();
  shadSize = 5;
  hasShadow = 1;
  targetPriority = 7;
  maxLevel = 2;
  startHealth = 250;
  hp = startHealth;
  image_speed = 0.33;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  upgradeGoldCost = 150;
  upgradeWoodCost = 300;
  title = "Fountain";
  desc = "Heals nearby units#Upgrade Cost: " + eng::string(upgradeWoodCost) + " wood";
  alarm[0] = eng::room_speed * kFirstTickSeconds;
  healRange = 160;
  healStrength = 20;
  healEmit = eng::part_emitter_create(global.P_System);
  eng::set(infoBox, &obj_SelectedInfoBox::upgradeText,
           std::string("Increases healing radius and rate (U)"));
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, true, true);
  light = make_structure_light(*this, 0.5, false);
  alarm[1] = 1;
}

void obj_HealingFountainLarge::create() {
  obj_HealingFountain::create();
  // Must follow the parent's create, which sets 160; at level 2 tick doubles this to 512.
  healRange = 256;
}

void obj_HealingFountain::tick() {
  // Worked out on each tick, since the upgrade swaps the sprite whose size gives the middle.
  xx = x + sprite_width() / 2;
  yy = y + sprite_height() / 2;
  heal_around(xx, yy, healRange * level, healStrength, healEmit);
  // At 30 steps a second this is 150 steps at level 1 and 150 - 2 = 148 at level 2. An upgrade
  // leaves the running countdown alone, so the shorter wait starts with the next tick.
  alarm[0] = eng::room_speed * kTickSeconds - (level - 1) * kFasterPerLevel;
}

void obj_HealingFountain::light_up() {
  set_structure_light(light, true);
}

void obj_HealingFountain::step() {
  obj_Structure::step();
  if (hp <= 0) instance_destroy();
}

void obj_HealingFountain::upgrade() {
  level_up(2, false);
  if (!eng::real_eq(level, 2)) return;
  sprite_index = eng::asset_get_index("spr_FountainUpgraded");
  desc = "Heals nearby units at an improved rate and larger radius";
}

void obj_HealingFountain::destroy() {
  // The emitter lives in the shared particle system and would outlast the fountain if it were not
  // destroyed here.
  eng::part_emitter_destroy(global.P_System, healEmit);
  remove_structure_light(light);
  obj_Structure::destroy();
}

}  // namespace game
