// The world's objects: resource nodes, blockers, props, wildlife and loot.
#include "engine/object.h"
#include "world/barrier.h"
#include "world/berry_bush.h"
#include "world/caches.h"
#include "world/collectables.h"
#include "world/deep_water.h"
#include "world/drop.h"
#include "world/fire.h"
#include "world/fish.h"
#include "world/mineable_block.h"
#include "world/notes.h"
#include "world/props.h"
#include "world/remains.h"
#include "world/stone.h"
#include "world/trees.h"
#include "world/vehicles.h"
#include "world/wildlife.h"

namespace game {

// Fills the engine's registry with the world's objects. The template arguments give the class and
// its registered parent; the braces give name, sprite, mask, depth, visible and solid, with a last
// flag that is false throughout. Nothing is taken over from the parent's entry, so each one spells
// out all its values. A parent added here comes before its children, and most of these values are
// repeated in the table of object_table_test.cpp, so a change usually has to be made in both
// places.
void register_world() {
  auto& reg = eng::objects();
  reg.add<obj_Shadowable, GameObject>({"obj_Shadowable", "", "", 0, true, false, false});
  // The base of everything that blocks. Checks by registered parent, such as is_same_or_child,
  // follow these links, so moving an object out from under obj_Barrier changes more than its own
  // entry.
  reg.add<obj_Barrier, obj_Shadowable>({"obj_Barrier", "", "", 0, true, true, false});
  // Solid is false here although obj_Barrier above is solid: the flag belongs to the entry, and
  // being a barrier does not depend on it.
  reg.add<obj_FoWWallParent, obj_Barrier>({"obj_FoWWallParent", "", "", 0, true, false, false});
  reg.add<obj_RockWall, obj_FoWWallParent>({"obj_RockWall", "", "", 0, true, false, false});
  // The first of the rock wall line with a sprite; the entries above it only group their children
  // and leave sprite and mask empty.
  reg.add<obj_Block, obj_RockWall>({"obj_Block", "spr_Block", "", -30, true, false, false});
  reg.add<obj_BlockShip, obj_Block>(
      {"obj_BlockShip", "spr_BlockShip", "", -30, true, false, false});
  // Hidden but solid. The sprite still matters, because with an empty mask it serves as the
  // collision shape. The depth of -10 is its own, not the -30 of obj_Block.
  reg.add<obj_InvisibleBlock, obj_Block>(
      {"obj_InvisibleBlock", "spr_PressurePlate", "", -10, false, true, false});
  reg.add<obj_Cliff, obj_Barrier>({"obj_Cliff", "spr_Cliff", "", 0, true, false, false});
  // Sits directly under GameObject, so unlike obj_Block it is neither a barrier nor shadowable.
  reg.add<obj_BlockBase, GameObject>(
      {"obj_BlockBase", "spr_BlockBase", "", 100, true, false, false});
  // A sibling of obj_Block, not a child: a check for obj_Block misses mineable blocks, while one
  // for obj_RockWall finds both.
  reg.add<obj_MineableBlock, obj_RockWall>(
      {"obj_MineableBlock", "spr_MineableBlock", "", -30, true, false, false});
  reg.add<obj_MineableBlockSoft, obj_MineableBlock>(
      {"obj_MineableBlockSoft", "spr_MineableBlockSoft", "", -30, true, false, false});
  reg.add<obj_MineableBlockGold, obj_MineableBlock>(
      {"obj_MineableBlockGold", "spr_MineableBlockGold", "", -30, true, false, false});
  // Trees.
  reg.add<obj_Tree, GameObject>({"obj_Tree", "spr_Tree", "", -25, true, false, false});
  // Has the same sprite and depth as obj_Tree but sits under obj_Shadowable, and it is the parent
  // that the other trees lead back to.
  reg.add<obj_TreeParent, obj_Shadowable>(
      {"obj_TreeParent", "spr_Tree", "", -25, true, false, false});
  reg.add<obj_DeadTree, obj_TreeParent>(
      {"obj_DeadTree", "spr_TreeSnow", "", -25, true, false, false});
  // The only solid entry among the trees. Its children below are all registered as not solid, so
  // the flag has to be read per object.
  reg.add<obj_TreeThick, obj_TreeParent>(
      {"obj_TreeThick", "spr_TreeThick", "", -25, true, true, false});
  // Part of a tree by name but registered under obj_Block, which makes it a rock wall and a
  // barrier. It is invisible and lies at depth 10000, far from the -25 of the trees.
  reg.add<obj_TreeThickBottom, obj_Block>(
      {"obj_TreeThickBottom", "spr_TreeThickBottom", "", 10000, false, false, false});
  reg.add<obj_TreeGrassland001, obj_TreeParent>(
      {"obj_TreeGrassland001", "spr_TreeGrassland001", "", -25, true, false, false});
  reg.add<obj_TreeGrassland002, obj_TreeParent>(
      {"obj_TreeGrassland002", "spr_TreeGrassland002", "", -25, true, false, false});
  reg.add<obj_TreeGrassland003, obj_TreeParent>(
      {"obj_TreeGrassland003", "spr_TreeGrassland003", "", -25, true, false, false});
  reg.add<obj_TreeGrassland004, obj_TreeParent>(
      {"obj_TreeGrassland004", "spr_TreeGrassland004", "", -25, true, false, false});
  reg.add<obj_TreeGrassland005, obj_TreeParent>(
      {"obj_TreeGrassland005", "spr_TreeGrassland005", "", -25, true, false, false});
  reg.add<obj_TreeGrassland006, obj_TreeParent>(
      {"obj_TreeGrassland006", "spr_TreeGrassland006", "", -25, true, false, false});
  reg.add<obj_TreeGrassland007, obj_TreeParent>(
      {"obj_TreeGrassland007", "spr_TreeGrassland007", "", -25, true, false, false});
  reg.add<obj_TreeGrassland008, obj_TreeParent>(
      {"obj_TreeGrassland008", "spr_TreeGrassland008", "", -25, true, false, false});
  reg.add<obj_TreeGrassland009, obj_TreeParent>(
      {"obj_TreeGrassland009", "spr_TreeGrassland009", "", -25, true, false, false});
  // Shares spr_TreeSnow with obj_DeadTree; two objects may use one sprite and still be told apart
  // by their index.
  reg.add<obj_TreeSnow001, obj_TreeParent>(
      {"obj_TreeSnow001", "spr_TreeSnow", "", -25, true, false, false});
  reg.add<obj_TreeSnow002, obj_TreeParent>(
      {"obj_TreeSnow002", "spr_TreeSnowAlt", "", -25, true, false, false});
  reg.add<obj_TreeThickGrassland001, obj_TreeThick>(
      {"obj_TreeThickGrassland001", "spr_TreeThickGrassland001", "", -25, true, false, false});
  reg.add<obj_TreeThickGrassland002, obj_TreeThick>(
      {"obj_TreeThickGrassland002", "spr_TreeThickGrassland002", "", -25, true, false, false});
  reg.add<obj_TreeThickGrassland003, obj_TreeThick>(
      {"obj_TreeThickGrassland003", "spr_TreeThickGrassland003", "", -25, true, false, false});
  reg.add<obj_TreeThickGrassland004, obj_TreeThick>(
      {"obj_TreeThickGrassland004", "spr_TreeThickGrassland004", "", -25, true, false, false});
  reg.add<obj_TreeThickGrassland005, obj_TreeThick>(
      {"obj_TreeThickGrassland005", "spr_TreeThickGrassland005", "", -25, true, false, false});
  reg.add<obj_TreeThickGrassland006, obj_TreeThick>(
      {"obj_TreeThickGrassland006", "spr_TreeGrassland006", "", -25, true, false, false});
  reg.add<obj_TreeThickGrassland007, obj_TreeThick>(
      {"obj_TreeThickGrassland007", "spr_TreeThickGrassland007", "", -25, true, false, false});
  reg.add<obj_TreeThickGrassland008, obj_TreeThick>(
      {"obj_TreeThickGrassland008", "spr_TreeThickGrassland008", "", -25, true, false, false});
  reg.add<obj_TreeThickGrassland009, obj_TreeThick>(
      {"obj_TreeThickGrassland009", "spr_TreeThickGrassland009", "", -25, true, false, false});
  // This object and the next use the sprite of obj_TreeThickGrassland008, so a change to that
  // sprite shows on three objects.
  reg.add<obj_TreeGrasslandForest001, obj_TreeThick>(
      {"obj_TreeGrasslandForest001", "spr_TreeThickGrassland008", "", -25, true, false, false});
  reg.add<obj_TreeFakeGrasslandForest001, obj_TreeThick>(
      {"obj_TreeFakeGrasslandForest001", "spr_TreeThickGrassland008", "", -25, true, false, false});
  // Names spr_Wall as its mask, so the collision shape does not follow the fish sprite.
  reg.add<obj_Fish, GameObject>({"obj_Fish", "spr_Fish", "spr_Wall", 1000, true, false, false});
  // A barrier without the solid flag, in contrast to obj_WaterAnimationTile below, which is a
  // plain GameObject and blocks nothing through obj_Barrier.
  reg.add<obj_DeepWater, obj_Barrier>(
      {"obj_DeepWater", "spr_FogReveal", "", 0, true, false, false});
  reg.add<obj_WaterAnimationTile, GameObject>(
      {"obj_WaterAnimationTile", "spr_WaterAnimationLayer", "", 0, true, false, false});
  reg.add<obj_BerryBush, obj_Barrier>(
      {"obj_BerryBush", "spr_BerryBush", "", 1000, true, true, false});
  // The mask is spr_Wall, so crates collide with that shape whatever sprite they show.
  reg.add<obj_LootCrate, obj_Barrier>(
      {"obj_LootCrate", "spr_LootCrate", "spr_Wall", 60, true, false, false});
  // Has to name spr_Wall again, since an empty mask would make its own larger sprite the shape
  // instead of using the parent's mask.
  reg.add<obj_LootCrateLarge, obj_LootCrate>(
      {"obj_LootCrateLarge", "spr_LootCrateLarge", "spr_Wall", 60, true, false, false});
  // Here the mask is left empty on purpose of shape: the rubble collides by its own sprite, and it
  // is solid, unlike the other two crates.
  reg.add<obj_RubbleSearchable, obj_LootCrate>(
      {"obj_RubbleSearchable", "spr_RubbleSearchable", "", 60, true, true, false});
  // Shows the same sprite as obj_FoodSource but collides by that sprite, while obj_FoodSource
  // collides by spr_Wall.
  reg.add<obj_WoodSource, obj_Barrier>(
      {"obj_WoodSource", "spr_WoodSourceTreeDead001", "", 60, true, true, false});
  // Looks like a loot crate because it uses spr_LootCrate, but its parent is obj_Barrier, so a
  // check for obj_LootCrate does not match it.
  reg.add<obj_GoldSource, obj_Barrier>(
      {"obj_GoldSource", "spr_LootCrate", "spr_Wall", 60, true, true, false});
  reg.add<obj_FoodSource, obj_Barrier>(
      {"obj_FoodSource", "spr_WoodSourceTreeDead001", "spr_Wall", 60, true, true, false});
  // Has no sprite of its own; the child below supplies one.
  reg.add<obj_ObjectiveCollectable, obj_Shadowable>(
      {"obj_ObjectiveCollectable", "", "", 0, true, false, false});
  reg.add<obj_ObjectivePortalFragment, obj_ObjectiveCollectable>(
      {"obj_ObjectivePortalFragment", "spr_PortalFragment", "", 0, true, false, false});
  reg.add<obj_Note, obj_Shadowable>({"obj_Note", "spr_Note", "", 0, true, false, false});
  // A kind of note, so checks for obj_Note find signs too. Its mask replaces the sign's sprite as
  // the collision shape.
  reg.add<obj_WoodenSign, obj_Note>(
      {"obj_WoodenSign", "spr_WoodenSign", "spr_SpawnStationary", 0, true, false, false});
  reg.add<obj_MoveableStone, GameObject>(
      {"obj_MoveableStone", "spr_Rock", "", 0, true, false, false});
  // Props.
  reg.add<obj_FarmhouseProp, obj_Barrier>(
      {"obj_FarmhouseProp", "spr_Farmhouse", "", -100, true, false, false});
  // In C++ the class derives from DecorativeProp, but that class has no entry of its own, so the
  // registered parent is the next one up, obj_Barrier. The same holds for the other props built on
  // DecorativeProp.
  reg.add<obj_CityhouseProp, obj_Barrier>(
      {"obj_CityhouseProp", "spr_CityHouse", "", -100, true, false, false});
  // Uses the kind of obj_CityhouseProp through its inherited constructor, so shadow and light
  // settings are the same, but the light's place follows the size of spr_Mansion.
  reg.add<obj_Mansion, obj_CityhouseProp>(
      {"obj_Mansion", "spr_Mansion", "", -100, true, false, false});
  reg.add<obj_MarigoldMoxysProp, obj_Barrier>(
      {"obj_MarigoldMoxysProp", "spr_MarigoldMoxy", "", -100, true, false, false});
  reg.add<obj_ZorbelBankProp, obj_Barrier>(
      {"obj_ZorbelBankProp", "spr_ZorbelBank", "", -100, true, false, false});
  reg.add<obj_HumanVent, obj_Barrier>(
      {"obj_HumanVent", "spr_HumanVent", "", -100, true, false, false});
  reg.add<obj_HumanVentHorizontal, obj_Barrier>(
      {"obj_HumanVentHorizontal", "spr_HumanVentHorizontal", "", -100, true, false, false});
  reg.add<obj_PropTent, obj_Barrier>({"obj_PropTent", "spr_Tent", "", -100, true, false, false});
  // Not solid, yet it stops shots: that comes from stopsShots in the prop's kind and its collision
  // event, not from this flag.
  reg.add<obj_CargoCrate01, obj_Barrier>(
      {"obj_CargoCrate01", "spr_CargoCrate01", "", -100, true, false, false});
  reg.add<obj_CargoCrate02, obj_Barrier>(
      {"obj_CargoCrate02", "spr_CargoCrate02", "", -100, true, false, false});
  reg.add<obj_SnowyTemple, obj_Barrier>(
      {"obj_SnowyTemple", "spr_SnowyTemple", "", -100, true, false, false});
  reg.add<obj_ZezeruHutProp, obj_Barrier>(
      {"obj_ZezeruHutProp", "spr_ZezeruHut01", "", -100, true, false, false});
  // The city, marble and castle walls are the solid props. Their kinds also close enemy grid
  // cells, which is set in props.cpp and does not follow from the flag here.
  reg.add<obj_PropHumanCityWall, obj_Barrier>(
      {"obj_PropHumanCityWall", "spr_HumanWallLarge", "", 0, true, true, false});
  reg.add<obj_PropHumanCityTower, obj_Barrier>(
      {"obj_PropHumanCityTower", "spr_HumanWallTower", "", 0, true, true, false});
  reg.add<obj_PropMarbleWall, obj_Barrier>(
      {"obj_PropMarbleWall", "spr_MarbleWall", "", 0, true, true, false});
  reg.add<obj_PropCastleWallSnowy, obj_Barrier>(
      {"obj_PropCastleWallSnowy", "spr_CastleWallSnowy", "", 0, true, true, false});
  // The broken wall and the gate take their kind from obj_PropCastleWallSnowy, but solid has to be
  // repeated, as it would not carry over.
  reg.add<obj_PropCastleWallSnowyBroken, obj_PropCastleWallSnowy>(
      {"obj_PropCastleWallSnowyBroken", "spr_CastleWallSnowyBroken", "", 0, true, true, false});
  reg.add<obj_PropCastleWallSnowyGate, obj_PropCastleWallSnowy>(
      {"obj_PropCastleWallSnowyGate", "spr_CastleWallSnowyGate", "", 0, true, true, false});
  reg.add<obj_PortalLabLarge, obj_Barrier>(
      {"obj_PortalLabLarge", "spr_PortalLabLarge", "", 0, true, false, false});
  reg.add<obj_PortalLabXL, obj_Barrier>(
      {"obj_PortalLabXL", "spr_PortalLabXL", "", 0, true, false, false});
  // Shares its kind with the two larger labs, yet has depth -200 where they have 0; depth is set
  // per object, not per kind.
  reg.add<obj_PortalLab, obj_Barrier>(
      {"obj_PortalLab", "spr_PortalLab", "", -200, true, false, false});
  reg.add<obj_Campfire, obj_Barrier>(
      {"obj_Campfire", "spr_Campfire", "", 100, true, false, false});
  reg.add<obj_ZezeruWallProp, obj_Barrier>(
      {"obj_ZezeruWallProp", "spr_ZezeruWall", "", 100, true, false, false});
  reg.add<obj_BenchProp, obj_Barrier>({"obj_BenchProp", "spr_Bench", "", -10, true, false, false});
  reg.add<obj_GardenWallLeft, obj_Barrier>(
      {"obj_GardenWallLeft", "spr_GardenWallLeft", "", 0, true, false, false});
  reg.add<obj_GardenWallRight, obj_Barrier>(
      {"obj_GardenWallRight", "spr_GardenWallRight", "", 0, true, false, false});
  reg.add<obj_PropMiningCamp, obj_Barrier>(
      {"obj_PropMiningCamp", "spr_MiningCamp", "", -5, true, false, false});
  // Shows the same sprite as obj_SnowyTemple, but at depth 10 instead of -100 and with a shadow
  // size of 5 instead of 25.
  reg.add<obj_AncientPortal, obj_Barrier>(
      {"obj_AncientPortal", "spr_SnowyTemple", "", 10, true, false, false});
  // Under obj_Shadowable, not obj_Barrier, in line with its class: it has a shadow and a light but
  // takes no cells.
  reg.add<obj_FestivalLights, obj_Shadowable>(
      {"obj_FestivalLights", "spr_FestivalLights", "", -100, true, false, false});
  reg.add<obj_PropFarm, GameObject>({"obj_PropFarm", "spr_Farm", "", 100, true, false, false});
  // Fire and steam.
  reg.add<obj_FireEmitter, obj_LightParent>(
      {"obj_FireEmitter", "spr_FireEmitter", "", 0, false, false, false});
  reg.add<obj_Geyser, obj_Barrier>({"obj_Geyser", "spr_Geyser", "", 1000, true, false, false});
  // Vehicles and markers.
  reg.add<obj_Tank, obj_Barrier>({"obj_Tank", "spr_Tank", "", 0, true, false, false});
  reg.add<obj_Jeep, obj_Barrier>({"obj_Jeep", "spr_Jeep", "", 0, true, false, false});
  reg.add<obj_Car01, obj_Barrier>({"obj_Car01", "spr_Car01", "", 0, true, false, false});
  reg.add<obj_Car02, obj_Barrier>({"obj_Car02", "spr_Car02", "", 0, true, false, false});
  // The moving jeep is solid but no barrier, the reverse of the parked vehicles above, which are
  // barriers without the solid flag.
  reg.add<obj_JeepDriveAndExplode, obj_Shadowable>(
      {"obj_JeepDriveAndExplode", "spr_JeepDriving", "", 0, true, true, false});
  reg.add<obj_Circle, GameObject>({"obj_Circle", "", "", 0, true, false, false});
  reg.add<obj_InputController, GameObject>(
      {"obj_InputController", "", "", 0, true, false, false});
  // Fences, bodies and skeletons.
  reg.add<obj_StoneFenceVertical, obj_Shadowable>(
      {"obj_StoneFenceVertical", "spr_StoneFenceVertical", "", 0, true, false, false});
  // Both fences are shadowable only, so a check for obj_Barrier does not find them.
  reg.add<obj_StoneFenceHorizontal, obj_Shadowable>(
      {"obj_StoneFenceHorizontal", "spr_StoneFenceHorizontal", "", 0, true, false, false});
  reg.add<obj_SkeletonHuman, obj_Shadowable>(
      {"obj_SkeletonHuman", "spr_SkeletonHuman", "", 0, true, false, false});
  // The corpses all lie at depth 150 and sit side by side under GameObject. They have no common
  // parent of their own, so a check for obj_Corpse does not match obj_CorpseMiner or the others.
  reg.add<obj_ZezeruCorpse, GameObject>(
      {"obj_ZezeruCorpse", "spr_ZezeruMeleeDeath", "", 150, true, false, false});
  reg.add<obj_DemonCorpse, GameObject>(
      {"obj_DemonCorpse", "spr_DemonSoldierDeath", "", 150, true, false, false});
  reg.add<obj_Corpse, GameObject>(
      {"obj_Corpse", "spr_PlayerSoldierDie", "", 150, true, false, false});
  reg.add<obj_CorpseLumberjack, GameObject>(
      {"obj_CorpseLumberjack", "spr_LumberjackDie01", "", 150, true, false, false});
  reg.add<obj_CorpseFisher, GameObject>(
      {"obj_CorpseFisher", "spr_FishermanDie01", "", 150, true, false, false});
  reg.add<obj_CorpseMiner, GameObject>(
      {"obj_CorpseMiner", "spr_MinerDie01", "", 150, true, false, false});
  reg.add<obj_CorpseFarmer, GameObject>(
      {"obj_CorpseFarmer", "spr_FarmerDie01", "", 150, true, false, false});
  // Wildlife hangs under obj_EnemyTargetable, so a check for that parent includes beetles and
  // deer.
  reg.add<obj_AmbientBeetle, obj_EnemyTargetable>(
      {"obj_AmbientBeetle", "spr_AmbientBeetle", "", 0, true, false, false});
  reg.add<obj_AmbientDeer, obj_EnemyTargetable>(
      {"obj_AmbientDeer", "spr_AmbientDeer", "", 0, true, false, false});
  // The herds have no sprite and are separate from the animals: obj_AmbientHerdDeer is not a
  // parent of obj_AmbientDeer.
  reg.add<obj_AmbientHerd, GameObject>({"obj_AmbientHerd", "", "", 0, true, false, false});
  reg.add<obj_AmbientHerdBeetle, obj_AmbientHerd>(
      {"obj_AmbientHerdBeetle", "", "", 0, true, false, false});
  reg.add<obj_AmbientHerdDeer, obj_AmbientHerd>(
      {"obj_AmbientHerdDeer", "", "", 0, true, false, false});
  // Needs some sprite at the start; spr_Pistol is shown only until the pickup's kind sets its own.
  reg.add<obj_Drop, GameObject>({"obj_Drop", "spr_Pistol", "", 0, true, false, false});
}

}  // namespace game
