// The player's defences and utility structures.
#include "defences/auto_turret.h"
#include "defences/barrel.h"
#include "defences/bombard_turret.h"
#include "defences/fountain.h"
#include "defences/hidden_spikes.h"
#include "defences/lamps.h"
#include "defences/mission_structures.h"
#include "defences/portal_disabler.h"
#include "defences/repair_turret.h"
#include "defences/searchlight.h"
#include "defences/stronghold_walls.h"
#include "defences/teleporter.h"
#include "defences/towers.h"
#include "defences/transporters.h"
#include "defences/wall.h"
#include "engine/object.h"
#include "player/area_effects.h"

namespace game {

// Each call ties a class, the first template argument, to its parent object, the second, and
// passes a row of settings. Parents that have a row here stand above their children, as
// obj_TowerParent does above obj_Tower, so put a new child below its parent. Object and sprite
// names are plain strings that the compiler can't match to the classes or assets, so renaming a
// class means changing its row by hand.
void register_defences() {
  auto& reg = eng::objects();
  // The parent decides which searches find an object: the repair turret looks for obj_Structure,
  // and this row lets it find and mend walls.
  reg.add<obj_Wall, obj_Structure>({"obj_Wall", "spr_Wall", "", 100, true, true, false});
  reg.add<obj_WallAlliedZezeru, obj_Structure>(
      {"obj_WallAlliedZezeru", "spr_ZezeruWall", "", 100, true, true, false});
  reg.add<obj_TowerParent, obj_Structure>({"obj_TowerParent", "", "", 0, true, false, false});
  reg.add<obj_Tower, obj_TowerParent>({"obj_Tower", "spr_Tower", "", 25, true, false, false});
  reg.add<obj_HealingTower, obj_TowerParent>(
      {"obj_HealingTower", "spr_HealingTower", "", 25, true, false, false});
  // Registered straight under obj_Structure, so a search for obj_TowerParent passes it by, unlike
  // the two towers above.
  reg.add<obj_ShelterTower, obj_Structure>(
      {"obj_ShelterTower", "spr_TowerUpgraded", "", -125, true, false, false});
  // Hangs from GameObject, as obj_TransporterController does below, so searches for structures
  // pass it by.
  reg.add<obj_TowerPulse, GameObject>(
      {"obj_TowerPulse", "", "spr_LargeCircle", 50, true, true, false});
  reg.add<obj_Barrel, obj_Structure>({"obj_Barrel", "spr_Barrel", "", 100, true, true, false});
  reg.add<obj_ImmTurret, obj_PlayerBuilding>(
      {"obj_ImmTurret", "spr_ImmTurret", "", 100, true, false, false});
  reg.add<obj_Teleporter, obj_PlayerStructure>(
      {"obj_Teleporter", "spr_Teleporter", "", 0, true, false, false});
  reg.add<obj_AutoTurret, obj_PlayerBuilding>(
      {"obj_AutoTurret", "spr_AutoTurret", "", -150, true, true, false});
  // Shares its picture with obj_AutoTurret; a change to spr_AutoTurret shows on both.
  reg.add<obj_BarracksTurret, obj_PlayerBuilding>(
      {"obj_BarracksTurret", "spr_AutoTurret", "", -150, true, true, false});
  // In C++ this class derives from Turret, which has no row here; the registered parent is the
  // next registered class up the line.
  reg.add<obj_RepairTurret, obj_PlayerBuilding>(
      {"obj_RepairTurret", "spr_RepairTurret", "", -150, true, false, false});
  reg.add<obj_HiddenSpikes, obj_Structure>(
      {"obj_HiddenSpikes", "spr_HiddenSpikes", "", 10000, true, false, false});
  reg.add<obj_SmallLight, obj_PlayerStructure>(
      {"obj_SmallLight", "spr_SmallLight", "", 0, true, true, false});
  reg.add<obj_StreetLamp, obj_PlayerStructure>(
      {"obj_StreetLamp", "spr_StreetLamp", "", 0, true, true, false});
  reg.add<obj_Searchlight, obj_PlayerBuilding>(
      {"obj_Searchlight", "spr_Searchlight", "", 0, true, true, false});
  reg.add<obj_PortalDisabler, obj_PlayerBuilding>(
      {"obj_PortalDisabler", "spr_PortalDisabler", "", 0, true, false, false});
  reg.add<obj_HealingFountain, obj_Structure>(
      {"obj_HealingFountain", "spr_Fountain", "", 0, true, true, false});
  reg.add<obj_HealingFountainLarge, obj_HealingFountain>(
      {"obj_HealingFountainLarge", "spr_LargeFountain", "", 0, true, true, false});
  reg.add<obj_Transporter, obj_Structure>(
      {"obj_Transporter", "spr_BaseHopper", "", 0, true, true, false});
  reg.add<obj_TransporterController, GameObject>(
      {"obj_TransporterController", "", "", -100, true, false, false});
  reg.add<obj_PDestructableRubble, obj_Structure>(
      {"obj_PDestructableRubble", "spr_DestructableRubble", "", 100, true, false, false});
  // The common parent of the hut and the tent below, so one search for this object covers both.
  reg.add<obj_DefensiveObjective, obj_Structure>(
      {"obj_DefensiveObjective", "", "", 0, true, false, false});
  reg.add<obj_DefensiveAlliedZezeruHut, obj_DefensiveObjective>(
      {"obj_DefensiveAlliedZezeruHut", "spr_ZezeruHut02", "", 75, true, false, false});
  reg.add<obj_DefensiveTent, obj_DefensiveObjective>(
      {"obj_DefensiveTent", "spr_Tent", "", 0, true, false, false});
  reg.add<obj_AscensionPortal, obj_Structure>(
      {"obj_AscensionPortal", "spr_Abyss", "", 100, true, false, false});
  // WallBlock and StrongholdWall are C++ bases without rows of their own, so the wall families
  // below hang from obj_Structure.
  reg.add<obj_MarbleWall, obj_Structure>(
      {"obj_MarbleWall", "spr_MarbleWall", "", -100, true, false, false});
  reg.add<obj_HumanWallLarge, obj_Structure>(
      {"obj_HumanWallLarge", "spr_HumanWallLarge", "", -100, true, false, false});
  // The class body is empty, so only this row sets the tower apart from obj_HumanWallLarge. The
  // sprite decides the ground it closes to battalions: 9 cells against 4 for the plain segment.
  reg.add<obj_HumanWallTower, obj_HumanWallLarge>(
      {"obj_HumanWallTower", "spr_HumanWallTower", "", -100, true, false, false});
  reg.add<obj_CastleWallSnowy, obj_Structure>(
      {"obj_CastleWallSnowy", "spr_CastleWallSnowy", "", -100, true, false, false});
  reg.add<obj_CastleWallSnowyBroken, obj_CastleWallSnowy>(
      {"obj_CastleWallSnowyBroken", "spr_CastleWallSnowyBroken", "", -100, true, false, false});
  // Here too the sprite alone makes the difference: the gate closes 16 cells where the whole and
  // the broken wall close 9.
  reg.add<obj_CastleWallSnowyGate, obj_CastleWallSnowy>(
      {"obj_CastleWallSnowyGate", "spr_CastleWallSnowyGate", "", -100, true, false, false});
}

}  // namespace game
