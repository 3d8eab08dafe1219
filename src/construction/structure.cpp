// The structure parents.
#include "construction/structure.h"

#include "construction/repair.h"
#include "construction/rubble.h"
#include "enemy_command/enemy_structures.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"
#include "game/summary.h"
#include "hud/info_box_buttons.h"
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

/// A selectable's hidden health bar, with `owner` as its master, and its selectable defaults.
template <class Owner>
void make_bar(Owner& owner) {
  owner.healthBar = eng::instance_create<obj_HealthBar>(owner.x, owner.y);
  if (auto* bar = eng::as<obj_HealthBar>(owner.healthBar)) {
    bar->master = owner.id;
    bar->visible = false;
  }
  scr_init_selectable(owner);
}

/// The bar, then the hidden info box, with `owner` as its master.
template <class Owner>
void make_bar_and_box(Owner& owner) {
  make_bar(owner);
  owner.infoBox = eng::instance_create<obj_SelectedInfoBox>(0, 0);
  if (auto* box = eng::as<obj_SelectedInfoBox>(owner.infoBox)) {
    box->master = owner.id;
    box->visible = false;
  }
}

template <class Owner>
void drop_bar_and_box(Owner& owner) {
  if (eng::instance_exists(owner.healthBar)) eng::instance_destroy(owner.healthBar);
  if (eng::instance_exists(owner.infoBox)) eng::instance_destroy(owner.infoBox);
}

constexpr double kEnemyStructureHealth = 50;
constexpr int kRubbleBurst = 10;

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
  make_bar_and_box(*this);
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, false, true);
}

void obj_Structure::mouse_enter() {
  eng::set(healthBar, &obj_HealthBar::visible, true);
}

void obj_Structure::mouse_leave() {
  eng::set(healthBar, &obj_HealthBar::visible, false);
}

void obj_EnemyStructure::create() {
  obj_Barrier::create();
  startHealth = kEnemyStructureHealth;
  hp = startHealth;
  targetPriority = 1;
  level = 1;
  maxLevel = 2;
  xp = 0;
  canLevelWithXP = 0;
  // Stand-in: the enemy buildings' info box (no buttons, shown on selection) comes with the
  // enemy command.
  make_bar(*this);
}

void obj_EnemyStructure::destroy() {
  obj_Barrier::destroy();
  drop_bar_and_box(*this);
  eng::part_particles_create(global.P_System, x + sprite_width() / 2, y + sprite_height() / 2,
                             global.Part_Rubble, kRubbleBurst);
}

void obj_EnemyStructure::mouse_enter() {
  eng::set(healthBar, &obj_HealthBar::visible, true);
}

void obj_EnemyStructure::mouse_leave() {
  eng::set(healthBar, &obj_HealthBar::visible, false);
}

void obj_Structure::destroy() {
  obj_Barrier::destroy();
  drop_bar_and_box(*this);
  const bool unit = eng::object_is_ancestor(object_index, eng::objects().find("obj_PlayerNPC"));
  if (!unit) leave_rubble(*this);
  eng::instance_create<obj_PSystemBuildingCollapse>(x + sprite_width() / 2,
                                                    y + sprite_height() / 2);
  if (!walks_on_psoldier_grid(object_index)) scr_modify_psoldier_grid(*this, x, y, 0);
  if (eng::real_eq(faction, 0) && eng::real_le(hp, 0)) {
    note_loss(eng::object_get_name(object_index), unit);
    if (unit)
      scr_play_your_people_are_dying();
    else
      scr_play_your_base_is_under_attack();
  }
}

}  // namespace game
