// The structure parents.
#include "construction/structure.h"

#include "construction/repair.h"
#include "construction/rubble.h"
#include "enemy_command/enemy_structures.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"
#include "hud/panels.h"
#include "hud/selectable.h"
#include "player/player.h"
#include "render/building_collapse.h"
#include "soldiers/psoldier_grid.h"

namespace game {

namespace {
constexpr double kPulseDraw = 20;    ///< a draw of 0 to 20 ...
constexpr double kPulseHitFrom = 6;  ///< ... hits from 6 up
constexpr double kPulseDamage = 15;
}  // namespace

void obj_Structure::events(eng::EventTable<obj_Structure>& t) {
  t.collision<obj_TowerPulseEnemy>(&obj_Structure::hit_by_pulse);
}

void obj_Structure::hit_by_pulse(obj_TowerPulseEnemy& /*pulse*/) {
  if (!eng::real_eq(global.Paused, 0)) return;
  if (eng::irandom(kPulseDraw) >= kPulseHitFrom) scr_damage_obj_structure(id, kPulseDamage);
}

void obj_Structure::left_released() {
  if (eng::is_true(eng::get(eng::object_index_of<obj_Player>(), &obj_Player::buildDelete, 0.0)))
    instance_destroy();
}

void obj_Structure::create() {
  obj_Barrier::create();
  level = 1;
  maxLevel = 2;
  xp = 0;
  canLevelWithXP = 0;
  targetPriority = 1;
  faction = 0;
  light = eng::noone;
  showOnMinimap = 1;
  title.clear();
  desc.clear();
  scr_init_selectable(*this);
  healthBar = eng::instance_create<obj_HealthBar>(x, y);
  if (auto* bar = eng::as<obj_HealthBar>(healthBar)) {
    bar->master = id;
    bar->visible = false;
  }
  infoBox = eng::instance_create<obj_SelectedInfoBox>(0, 0);
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) {
    box->master = id;
    box->visible = false;
  }
  // Stand-in: the info box has no buttons yet, so the destroy button is not made.
}

void obj_Structure::destroy() {
  obj_Barrier::destroy();
  if (eng::instance_exists(healthBar)) eng::instance_destroy(healthBar);
  if (eng::instance_exists(infoBox)) eng::instance_destroy(infoBox);
  const bool unit = eng::object_is_ancestor(object_index, eng::objects().find("obj_PlayerNPC"));
  if (!unit) leave_rubble(*this);
  eng::instance_create<obj_PSystemBuildingCollapse>(x + sprite_width() / 2,
                                                    y + sprite_height() / 2);
  if (!walks_on_psoldier_grid(object_index)) scr_modify_psoldier_grid(*this, x, y, 0);
  if (eng::real_eq(faction, 0) && eng::real_le(hp, 0)) {
    if (unit)
      scr_play_your_people_are_dying();
    else
      scr_play_your_base_is_under_attack();
  }
}

}  // namespace game
