// The resource hubs.
#include "economy/hubs.h"

#include "engine/ds.h"

namespace game {

void obj_PlayerResourceHub::create() {
  obj_PlayerStructure::create();
  workerList = eng::ds_list_create();
  maxWorkers = 3;
  sleeping = 0;
  workerGoldCost = 50;
  workerWoodCost = 25;
}

void obj_PlayerResourceHub::destroy() {
  obj_PlayerStructure::destroy();
  eng::ds_list_destroy(workerList);
}

}  // namespace game
