// The defences' and utility structures' levels, upgrade prices and blockers.
#include "construction/rubble.h"
#include "defences/defences.h"
#include "engine/collision.h"
#include "engine/runtime.h"

namespace game {
namespace {

/// The cell just below a large building's bottom edge, a third of the way in, kept free.
eng::InstanceId block_below(const eng::Instance& building) {
  return eng::instance_create<obj_BuildingBlocker>(building.x + building.sprite_width() / 3,
                                                   building.y + building.sprite_height());
}

}  // namespace

void obj_TowerParent::create() {
  obj_PlayerStructure::create();
  move_snap(32, 32);
  x = x + 8;
  y = y + 8;
  eng::set(eng::instance_position(x, y, eng::object_index_of<obj_Wall>()), &obj_Wall::tower, id);
}

void obj_Teleporter::create() {
  obj_PlayerStructure::create();
  maxLevel = 2;
  upgradeGoldCost = 75;
  upgradeWoodCost = 75;
  buildingBlocker = block_below(*this);
}

void obj_Teleporter::destroy() {
  obj_PlayerStructure::destroy();
  if (buildingBlocker != eng::noone) eng::instance_destroy(buildingBlocker);
}

void obj_Transporter::create() {
  obj_PlayerStructure::create();
  buildingBlocker = block_below(*this);
}

void obj_Transporter::destroy() {
  obj_PlayerStructure::destroy();
  if (buildingBlocker != eng::noone) eng::instance_destroy(buildingBlocker);
}

void obj_AutoTurret::create() {
  obj_PlayerStructure::create();
  startHealth = 50;
  hp = startHealth;
  upgradeGoldCost = 100;
  upgradeWoodCost = 400;
}

void obj_PortalDisabler::create() {
  obj_PlayerStructure::create();
  maxLevel = 4;
  upgradeGoldCost = 300;
  upgradeWoodCost = 150;
  disableRange = 10;
}

void obj_HealingFountain::create() {
  obj_PlayerStructure::create();
  maxLevel = 2;
  upgradeGoldCost = 150;
  upgradeWoodCost = 300;
}

}  // namespace game
