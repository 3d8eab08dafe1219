// The auto-turret and the barracks turret.
#include "defences/auto_turret.h"

#include "construction/structure_light.h"
#include "defences/line_of_fire.h"
#include "defences/turret.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "player/projectile.h"

namespace game {
namespace {

constexpr double kFiringPeriod = 10;  ///< steps
constexpr double kRange = 275;        ///< pixels between boxes
constexpr double kShotSpeed = 12;     ///< pixels a step
constexpr double kSideShot = 4;       ///< degrees off the aim, from level 2
// A shot flies the range and a cell besides (its muzzle stands in the turret's own cell), so
// whatever the turret aims at in range lies within its reach.
constexpr double kShotReach = kRange + 32;  ///< pixels
constexpr double kShotLifetime = 26;        ///< steps
static_assert(kShotLifetime * kShotSpeed >= kShotReach, "a shot outlives its flight to the range");
constexpr double kHealth = 50;
constexpr double kTargetPriority = 10;  // enemies go for it first
constexpr double kUpgradeGold = 100;

}  // namespace

void AutoGun::set_up_gun(double upgradeWood, bool onCell, bool upgradable) {
  set_up(kHealth, kTargetPriority, onCell);
  if (!upgradable) maxLevel = level;
  range = kRange;
  alarm[0] = kFiringPeriod;
  upgradeGoldCost = kUpgradeGold;
  upgradeWoodCost = upgradeWood;
  eng::set(infoBox, &obj_SelectedInfoBox::upgradeText,
           std::string("Upgrade to give the turret higher damage output (U)"));
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, upgradable, true);
  light = make_turret_lamp(x, y);
}

void AutoGun::step() {
  obj_PlayerBuilding::step();
  if (hp <= 0) instance_destroy();
}

void AutoGun::destroy() {
  obj_PlayerBuilding::destroy();
  remove_structure_light(light);
}

eng::InstanceId AutoGun::pick_target() const {
  const eng::InstanceId unit =
      instance_nearest_within(*this, eng::object_index_of<obj_GenericEnemy>(), range);
  if (eng::is_true(scr_turret_can_shoot_target(id, unit))) return unit;
  // A blocked nearest unit hands the volley to the nearest enemy building, never to another unit.
  const eng::InstanceId building =
      eng::instance_nearest(x, y, eng::object_index_of<obj_EnemyStructure>());
  if (eng::is_true(scr_turret_can_shoot_target(id, building))) return building;
  return eng::noone;
}

void AutoGun::fire() {
  alarm[0] = kFiringPeriod;
  if (eng::instance_number(eng::object_index_of<obj_GenericEnemy>()) == 0) return;
  const auto* target = eng::as<eng::Instance>(pick_target());
  if (!target) return;
  // The shots leave from the barrel as last drawn and fly straight at the target.
  const double mx = muzzle_x(), my = muzzle_y();
  const double damage = shot_damage();
  const double aim = eng::point_direction(mx, my, target->x, target->y);
  const auto shoot = [&](double angle) {
    const eng::InstanceId shot =
        scr_create_projectile_simple(mx, my, 0, kShotSpeed, kShotLifetime, angle, damage);
    eng::set(shot, &eng::Instance::sprite_index, eng::asset_get_index("spr_BulletRed"));
  };
  shoot(aim);
  if (eng::is_true(in_view(*this))) scr_play_sound(sound_asset("sfx_PistolShot"), false);
  if (level > 1) {
    shoot(aim + kSideShot);
    shoot(aim - kSideShot);
  }
  muzzle_burst();
}

void obj_AutoTurret::create() {
  obj_PlayerBuilding::create();
  set_up_gun(400, true, true);
  title = "Auto-Turret";
  desc = "Ranged still-standing weapon.#Upgrade cost: " + eng::string(upgradeGoldCost) + " gold, " +
         eng::string(upgradeWoodCost) + " wood";
}

double obj_AutoTurret::shot_damage() const {
  return level * (eng::irandom(4) + 2);
}

void obj_AutoTurret::upgrade() {
  level_up(1.5, true);
  sprite_index = eng::asset_get_index("spr_AutoTurretUpgraded");
  desc = "Improved ranged still-standing weapon.";
  set_structure_light(light, true);
}

void obj_BarracksTurret::create() {
  obj_PlayerBuilding::create();
  // Its barracks sets it where it stands on the roof, off the cells' middles.
  set_up_gun(500, false, false);
  title = "Barracks Turret";
  desc = "Ranged still-standing weapon.";
}

}  // namespace game
