// The player's defences and utility structures.
#include "defences/defences.h"
#include "engine/object.h"

namespace game {

void register_defences() {
  auto& reg = eng::objects();
  reg.add<obj_Wall, obj_PlayerStructure>({"obj_Wall", "spr_Wall", "", 0, true, true, false});
  reg.add<obj_TowerParent, obj_PlayerStructure>({"obj_TowerParent", "", "", 0, true, false, false});
  reg.add<obj_Tower, obj_TowerParent>({"obj_Tower", "spr_Tower", "", 25, true, false, false});
  reg.add<obj_HealingTower, obj_TowerParent>(
      {"obj_HealingTower", "spr_HealingTower", "", 25, true, false, false});
  reg.add<obj_ShelterTower, obj_Structure>(
      {"obj_ShelterTower", "spr_TowerUpgraded", "", -125, true, false, false});
  reg.add<obj_Barrel, obj_Structure>({"obj_Barrel", "spr_Barrel", "", 100, true, true, false});
  reg.add<obj_ImmTurret, obj_PlayerBuilding>(
      {"obj_ImmTurret", "spr_ImmTurret", "", 100, true, false, false});
  reg.add<obj_Teleporter, obj_PlayerStructure>(
      {"obj_Teleporter", "spr_Teleporter", "", 0, true, false, false});
  reg.add<obj_HumanWallLarge, obj_Structure>(
      {"obj_HumanWallLarge", "spr_HumanWallLarge", "", -100, true, false, false});
  reg.add<obj_HumanWallTower, obj_HumanWallLarge>(
      {"obj_HumanWallTower", "spr_HumanWallTower", "", -100, true, false, false});
}

}  // namespace game
