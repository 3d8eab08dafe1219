// The wall.
#include "defences/defences.h"
#include "engine/value.h"

namespace game {

void obj_Wall::create() {
  obj_PlayerStructure::create();
  startHealth = 50;
  hp = startHealth;
  maxLevel = 3;
  upgradeGoldCost = 0;
  upgradeWoodCost = 30;
  title = "Wall";
  desc = "Basic defensive structure#Upgrade Cost: " + eng::string(upgradeWoodCost) + " wood";
  tower = eng::noone;
}

}  // namespace game
