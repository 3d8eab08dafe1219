// The repair turret.
#include "defences/repair_turret.h"

#include "construction/structure_light.h"
#include "defences/turret.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "hud/info_box_buttons.h"

namespace game {
namespace {

constexpr double kHealth = 50;
constexpr double kTargetPriority = 5;
constexpr double kCell = 32;

}  // namespace

void obj_RepairTurret::create() {
  obj_PlayerBuilding::create();
  set_up(kHealth, kTargetPriority);
  maxLevel = 1;  // never upgraded
  range = 64;
  repairSpeed = eng::room_speed;
  repairAmount = 1;
  alarm[0] = repairSpeed;
  upgradeGoldCost = 100;
  upgradeWoodCost = 500;
  title = "Repair Turret";
  desc = "Repairs surrounding buildings over time";
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, false, true);
  light = make_turret_lamp(x, y);
}

void obj_RepairTurret::step() {
  obj_PlayerBuilding::step();
  if (hp <= 0) instance_destroy();
}

void obj_RepairTurret::draw() {
  if (eng::real_eq(global.Paused, 0)) towerDir += towerSpeed;
  draw_turret(range);
}

void obj_RepairTurret::destroy() {
  obj_PlayerBuilding::destroy();
  remove_structure_light(light);
}

// The nine points are cell corners, so only what covers a corner of a neighbouring cell is
// found: a building drawn from its cell's corner is, a turret centred on its cell never is.
void obj_RepairTurret::repair() {
  muzzle_particles();
  const eng::ObjectIndex structures = eng::object_index_of<obj_Structure>();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      auto* s = eng::as<obj_Structure>(
          eng::instance_position(x - 48 + kCell * i, y - 48 + kCell * j, structures));
      if (s && eng::real_eq(s->faction, 0)) s->hp = eng::min(s->hp + repairAmount, s->startHealth);
    }
  alarm[0] = repairSpeed;
}

}  // namespace game
