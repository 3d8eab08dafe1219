// The structure parents.
#include "construction/structure.h"

#include <cmath>

#include "construction/plot.h"
#include "construction/repair.h"
#include "construction/rubble.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/hud_readings.h"
#include "game/run_record.h"
#include "game/sound.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "player/area_effects.h"
#include "player/player.h"
#include "render/building_collapse.h"
#include "world/gathering.h"
#include "world/psoldier_grid.h"

namespace game {

namespace {
// Runs the life shared by structures: creation with a hidden health bar and info box, damage,
// repair by hand, and removal with its traces. A right click marks the structure through
// beingThresked and makes it the commander's target; step then adds health on set frames until it
// is full or nobody is in reach. Damage only lowers hit points here, and destroy later reads them
// to tell a loss from a demolition. Enemy structures share the bar and box helpers but have no
// repair.
constexpr double kPulseDraw = 20;    ///< a draw of 0 to 20 ...
constexpr double kPulseHitFrom = 6;  ///< ... hits from 6 up
constexpr double kPulseDamage = 15;
constexpr double kRepairEvery = 6;       ///< steps between two repair ticks: five a second
constexpr double kRepairMargin = 16;     ///< pixels the reach goes beyond the structure's width
constexpr double kWorkingAStructure = 8;  ///< the controller's playerMode while he repairs
constexpr double kBuildAnimationSpeed = 0.25;
constexpr double kCellSize = 32;  ///< pixels of a minimap cell

/// A selectable's hidden health bar, with `owner` as its master, and its selectable defaults.
template <class Owner>
void make_bar(Owner& owner) {
  // The bar is created at the owner's position and keeps the owner's id as its master, while the
  // owner keeps the bar's id. Both links are needed, one to follow the owner and one to show or
  // remove the bar.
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
  // Either instance may already be gone when its owner is destroyed, so each is checked
  // separately.
  if (eng::instance_exists(owner.healthBar)) eng::instance_destroy(owner.healthBar);
  if (eng::instance_exists(owner.infoBox)) eng::instance_destroy(owner.infoBox);
}

constexpr double kEnemyStructureHealth = 50;
constexpr int kRubbleBurst = 10;

}  // namespace

void obj_Structure::events(eng::EventTable<obj_Structure>& t) {
  t.collision<obj_TowerPulseEnemy>(&obj_Structure::hit_by_pulse);
}

void obj_Structure::level_up(double healthFactor, bool roundUp) {
  level += 1;
  // The factor applies to the old full health, not to the current hit points: 50 at 1.25 gives
  // 62.5, or 63 when rounded up.
  startHealth = roundUp ? eng::ceil(startHealth * healthFactor) : startHealth * healthFactor;
  hp = startHealth;
}

void obj_Structure::hit_by_pulse(obj_TowerPulseEnemy& /*pulse*/) {
  if (!eng::real_eq(global.Paused, 0)) return;
  // The draw includes both ends, so 6 to 20 are 15 of 21 values. That averages about 10.7 damage
  // for each overlapping step.
  if (eng::irandom(kPulseDraw) >= kPulseHitFrom) scr_damage_obj_structure(id, kPulseDamage);
}

bool obj_Structure::within_repair_reach(eng::ObjectIndex object) const {
  // The circle must start from the middle of the sprite, and x and y are its middle only when the
  // origin is centred. Otherwise half the size is added.
  const bool centred = eng::is_true(originAtCenter);
  const double cx = centred ? x : x + sprite_width() / 2;
  const double cy = centred ? y : y + sprite_height() / 2;
  // The radius is the whole width plus the margin, measured from the centre: 48 pixels for a
  // 32-pixel wall, 112 for a 96-pixel building.
  return eng::collision_circle(cx, cy, sprite_width() + kRepairMargin, object, false, false) !=
         eng::noone;
}

void obj_Structure::step() {
  if (eng::is_true(isFarm) || !eng::real_eq(global.Paused, 0) || eng::real_lt(beingThresked, 1))
    return;
  const obj_Controller* controller = eng::first<obj_Controller>();
  // Ticks follow the controller's shared frame count, so structures under repair tick on the same
  // frames. Walking out of reach is likewise noticed only at the next tick.
  if (!controller || !eng::real_eq(std::fmod(controller->frameCount, kRepairEvery), 0)) return;
  const obj_Player* p = commander();
  // The commander and a builder are alternatives: both together still give one hit point per tick.
  if (within_repair_reach(eng::object_index_of<obj_Player>()) ||
      within_repair_reach(eng::objects().find("obj_Builder"))) {
    hp += 1;
  } else {
    beingThresked = 0;
    isTargeted = 0;
    // The commander is released only if this structure is still his target, or he would be pulled
    // off work he has since begun elsewhere.
    if (p && p->target == id) set_player_mode(0);
  }
  // Health is checked after the tick, so a structure at 49 of 50 reaches 50 and ends its repair in
  // the same step. Setting it to the full value trims any excess.
  if (eng::real_ge(hp, startHealth)) {
    beingThresked = 0;
    isTargeted = 0;
    hp = startHealth;
    release_from_work_by_hand(id);
  }
}

void obj_Structure::right_released() {
  if (eng::is_true(isFarm)) return;
  if (!within_repair_reach(eng::object_index_of<obj_Player>())) {
    scr_player_is_too_far();
    return;
  }
  // A click on a structure already under repair must not restart the work or its animation.
  if (eng::is_true(beingThresked)) return;
  obj_Player* p = commander();
  if (!p) return;
  // He leaves the plot or structure he was working on.
  if (auto* plot = eng::as<obj_Plot>(p->target)) plot->beingThresked = 0;
  if (auto* previous = eng::as<obj_Structure>(p->target)) previous->beingThresked = 0;
  beingThresked = 1;
  set_player_mode(kWorkingAStructure);
  p->target = id;
  p->image_index = 0;
  p->sprite_index = eng::asset_get_index("spr_PlayerBuilding");
  p->image_speed = kBuildAnimationSpeed;
}

void obj_Structure::left_released() {
  // Without a commander the lookup falls back to 0, so the click does nothing.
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
  isFarm = object_index == eng::objects().find("obj_Farm") ? 1 : 0;
  isThresked = 0;
  beingThresked = 0;
  light = eng::noone;
  showOnMinimap = 1;
  // One cell, plus one for each of the widths 32 and 64 that is exceeded: 32 pixels gives 1, 64
  // gives 2 and 96 gives 3.
  sizeOnGrid = 1 + (sprite_width() > kCellSize ? 1 : 0) + (sprite_width() > 2 * kCellSize ? 1 : 0);
  title.clear();
  desc.clear();
  make_bar_and_box(*this);
  // The buttons go into the box made just above, so this call has to follow it. Only the last
  // flag, the destroy button, is set.
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, false, true);
}

void obj_Structure::mouse_enter() {
  eng::set(healthBar, &obj_HealthBar::visible, true);
}

void obj_Structure::mouse_leave() {
  eng::set(healthBar, &obj_HealthBar::visible, false);
}

void scr_spawn_common_infobox_buttons(const obj_Structure& self, eng::InstanceId infoBox,
                                      bool hasSleep, bool hasSetHome, bool hasUpgrade,
                                      bool hasDestroy) {
  scr_spawn_common_buttons(infoBox, self.upgradeGoldCost, self.upgradeWoodCost, hasSleep,
                           hasSetHome, hasUpgrade, hasDestroy);
}

void obj_Structure::read_hud(HudReadings& readings) const {
  obj_Barrier::read_hud(readings);
  readings.title = title;
  readings.withXp = eng::is_true(canLevelWithXP);
  readings.xp = xp;
  readings.level = level;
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
  make_bar_and_box(*this);  // its box has no buttons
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

void obj_EnemyStructure::read_hud(HudReadings& readings) const {
  obj_Barrier::read_hud(readings);
  readings.title = title;
}

void obj_Structure::destroy() {
  obj_Barrier::destroy();
  drop_bar_and_box(*this);
  // Settlers and soldiers descend from obj_Structure too, so the ancestor check keeps a dead unit
  // from leaving debris and picks its own loss and warning below.
  const bool unit = eng::object_is_ancestor(object_index, eng::objects().find("obj_PlayerNPC"));
  if (!unit) leave_rubble(*this);
  eng::instance_create<obj_PSystemBuildingCollapse>(x + sprite_width() / 2,
                                                    y + sprite_height() / 2);
  if (!walks_on_psoldier_grid(object_index)) scr_modify_psoldier_grid(*this, x, y, 0);
  // Only a player's structure out of hit points counts as lost. One removed in demolish mode with
  // health left is neither recorded nor announced.
  if (eng::real_eq(faction, 0) && eng::real_le(hp, 0)) {
    note_loss(eng::object_get_name(object_index), unit);
    if (unit)
      scr_play_your_people_are_dying();
    else
      scr_play_your_base_is_under_attack();
  }
}

}  // namespace game
