// Enemy command: the AI controllers, battalions and the enemy's structures.
#include "enemies/battalion.h"
#include "enemy_command/controllers.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/demon_buildings.h"
#include "enemy_command/enemy_turrets.h"
#include "enemy_command/enemy_walls.h"
#include "enemy_command/portals.h"
#include "enemy_command/zezeru_building_plot.h"
#include "enemy_command/zezeru_buildings.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/object.h"
#include "player/area_effects.h"

namespace game {

// Enters each enemy command type in the engine's object table, tying the C++ class and its parent
// class to an object name, sprite, starting depth and flags. Tests read the first flag back as
// visible and the second as solid; a lower depth draws in front. The names are live keys: a
// building plot looks its target up here by string, and an unregistered name builds nothing and
// only logs a message. Where a parent is itself registered here, its row comes before those of its
// children.
void register_enemy_command() {
  auto& reg = eng::objects();
  reg.add<obj_ZezeruController, GameObject>(
      {"obj_ZezeruController", "", "", 0, true, false, false});
  reg.add<obj_EnemyAIController, GameObject>(
      {"obj_EnemyAIController", "", "", 0, true, false, false});
  reg.add<obj_PortalController, GameObject>(
      {"obj_PortalController", "", "", 0, true, false, false});
  reg.add<obj_Battalion, GameObject>({"obj_Battalion", "", "", 0, true, false, false});
  reg.add<obj_ZezeruAIAction, GameObject>({"obj_ZezeruAIAction", "", "", 0, true, false, false});
  reg.add<obj_PortalNode, GameObject>({"obj_PortalNode", "spr_Abyss", "", 10, false, false, false});
  // Starts hidden, as does the node it may open on; once it has landed, particles show where it
  // is.
  reg.add<obj_MobSpawner, obj_EnemyStructure>(
      {"obj_MobSpawner", "spr_Abyss", "", 75, false, false, false});
  // Depth -1000 holds only for the landing, which has to cover everything; the anchor then moves
  // itself to 100.
  reg.add<obj_DemonPortalAnchor, obj_EnemyStructure>(
      {"obj_DemonPortalAnchor", "spr_DemonAnchorLanding", "", -1000, true, false, false});
  reg.add<obj_AutoTurretEnemy, obj_EnemyStructure>(
      {"obj_AutoTurretEnemy", "spr_AutoTurretEnemy", "", 100, true, false, false});
  reg.add<obj_DestructableRubble, obj_EnemyStructure>(
      {"obj_DestructableRubble", "spr_DestructableRubble", "", 100, true, false, false});
  reg.add<obj_TowerEnemy, obj_EnemyStructure>(
      {"obj_TowerEnemy", "spr_TowerEnemy", "", 25, true, false, false});
  reg.add<obj_TowerPulseEnemy, GameObject>(
      {"obj_TowerPulseEnemy", "", "spr_LargeCircle", 50, true, true, false});
  reg.add<obj_ZezeruStructure, obj_EnemyStructure>(
      {"obj_ZezeruStructure", "", "", 0, true, false, false});
  reg.add<obj_ZezeruHut, obj_ZezeruStructure>(
      {"obj_ZezeruHut", "spr_ZezeruHut02", "", 75, true, false, false});
  reg.add<obj_ZezeruSeigeSpawner, obj_ZezeruHut>(
      {"obj_ZezeruSeigeSpawner", "spr_ZezeruHut01", "", 75, false, false, false});
  // A construction node's default `type` is this name as a string, so renaming it here alone would
  // leave default plots building nothing.
  reg.add<obj_ZezeruWall, obj_ZezeruStructure>(
      {"obj_ZezeruWall", "spr_ZezeruWall", "", 75, true, false, false});
  reg.add<obj_ZezeruTurret, obj_ZezeruStructure>(
      {"obj_ZezeruTurret", "spr_ZezeruTurret", "", 0, true, false, false});
  reg.add<obj_ZezeruPrison, obj_ZezeruStructure>(
      {"obj_ZezeruPrison", "spr_ZezeruPrison", "", 0, true, false, false});
  reg.add<obj_ZezeruResourceBuilding, obj_ZezeruStructure>(
      {"obj_ZezeruResourceBuilding", "spr_ZezeruHut03", "", 0, true, false, false});
  reg.add<obj_ZezeruBanner, obj_ZezeruStructure>(
      {"obj_ZezeruBanner", "spr_ZezeruBanner", "", -15, true, false, false});
  // Same sprite and depth as obj_WallEnemy below; only the name and class tell the two rows apart.
  reg.add<obj_DemonWall, obj_ZezeruStructure>(
      {"obj_DemonWall", "spr_WallEnemy", "", 100, true, false, false});
  reg.add<obj_DemonOxygenTower, obj_ZezeruStructure>(
      {"obj_DemonOxygenTower", "spr_DemonOxygenTower", "", -30, true, false, false});
  reg.add<obj_WallEnemy, obj_ZezeruStructure>(
      {"obj_WallEnemy", "spr_WallEnemy", "", 100, true, false, false});
  reg.add<obj_DemonVent, GameObject>({"obj_DemonVent", "spr_DemonVent", "", 30, true, false, false});
  // Being a barrier, a plot also blocks other nodes from laying out a site over it. The sprite is
  // just the smallest size: the laying node swaps in spr_ZezeruPlot2 for 64 pixels and
  // spr_ZezeruPlot3 for 96.
  reg.add<obj_ZezeruBuildingPlot, obj_Barrier>(
      {"obj_ZezeruBuildingPlot", "spr_ZezeruPlot1", "", 160, true, true, false});
  // Needs no sprite, since its free-ground check measures the square from its `size` field.
  reg.add<obj_ZezeruConstructionNode, GameObject>(
      {"obj_ZezeruConstructionNode", "", "", 0, true, false, false});
  reg.add<obj_DeepDwellerTree, obj_EnemyTargetable>(
      {"obj_DeepDwellerTree", "spr_DeepDwellerTree", "", -100, true, false, false});
  // Shares its sprite with obj_DeepDwellerRoot, but at depth 0 it draws over roots at 100, and it
  // alone of the two is an enemy target.
  reg.add<obj_DeepDwellerGrowth, obj_EnemyTargetable>(
      {"obj_DeepDwellerGrowth", "spr_DeepDwellerRoot", "", 0, true, false, false});
  reg.add<obj_DeepDwellerRoot, GameObject>(
      {"obj_DeepDwellerRoot", "spr_DeepDwellerRoot", "", 100, true, false, false});
  reg.add<obj_DeepDwellerRootDeath, GameObject>(
      {"obj_DeepDwellerRootDeath", "spr_DeepDwellerRootDeath", "", 0, true, false, false});
  reg.add<obj_DeepDwellerPulse, GameObject>(
      {"obj_DeepDwellerPulse", "spr_DeepDwellerRootElectrified", "", 100, true, false, false});
}

}  // namespace game
