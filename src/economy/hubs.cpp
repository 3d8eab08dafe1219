// The resource hubs.
#include "economy/hubs.h"

#include "construction/rubble.h"
#include "engine/ds.h"
#include "engine/runtime.h"

namespace game {

void obj_PlayerResourceHub::create() {
  obj_PlayerStructure::create();
  workerList = eng::ds_list_create();
  maxWorkers = 3;
  sleeping = 0;
  workerGoldCost = 50;
  workerWoodCost = 25;
  buildingBlocker =
      eng::instance_create<obj_BuildingBlocker>(x + sprite_width() / 3, y + sprite_height());
}

void obj_PlayerResourceHub::destroy() {
  obj_PlayerStructure::destroy();
  eng::ds_list_destroy(workerList);
  if (buildingBlocker != eng::noone) eng::instance_destroy(buildingBlocker);
}

void obj_TownHall::create() {
  obj_PlayerStructure::create();
  maxLevel = 2;
  upgradeGoldCost = 200;
  upgradeWoodCost = 500;
  turretList = eng::ds_list_create();
  buildingBlocker =
      eng::instance_create<obj_BuildingBlocker>(x + sprite_width() / 3, y + sprite_height());
}

void obj_TownHall::destroy() {
  obj_PlayerStructure::destroy();
  eng::ds_list_destroy(turretList);
  if (buildingBlocker != eng::noone) eng::instance_destroy(buildingBlocker);
}

void obj_Armory::create() {
  obj_PlayerStructure::create();
  maxLevel = 3;
  upgradeGoldCost = 500;
  upgradeWoodCost = 500;
}

}  // namespace game
