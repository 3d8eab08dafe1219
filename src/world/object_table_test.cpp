// The world's object tree: every object with its parent, sprite, collision mask, depth, visibility
// and solidity, checked against the registry.
#include <gtest/gtest.h>

#include <string>

#include "engine/object.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

// One expected registration, compared field by field with the eng::ObjectInfo found under the same
// name. The field order differs from the entries in register_world, where sprite, mask and depth
// come before the two flags, so a line cannot be copied across unchanged. A row states the
// object's own values and takes nothing from its parent's row: obj_TreeThick is solid, while
// obj_TreeThickGrassland001 under it is not.
struct Row {
  // Serves both as the key for the registry lookup and as the label on failure messages, so it
  // must match the registered name exactly.
  const char* name;
  // The direct parent only; deeper ancestry shows through the parent's own row. obj_Block names
  // obj_RockWall, whose row names obj_FoWWallParent, and so on up to obj_Shadowable. An object
  // registered directly under GameObject, such as obj_Drop, counts as a root and has "" here.
  const char* parent;  // "" for none
  // Must not be null: the test reads the first character to tell a name from "".
  const char* sprite;  // "" for none
  bool visible;
  // Not implied by the parent: obj_Barrier is solid, yet obj_Cliff directly under it is not.
  bool solid;
  double depth;
  // Kept last because only trailing values can be left out of a row. The obj_Cliff row stops after
  // its depth and so gets "", while the obj_GoldSource row goes on to name spr_Wall.
  const char* mask = "";  // "" when the sprite is the mask
};

// clang-format off
const Row kTable[] = {
    {"obj_Shadowable", "", "", true, false, 0},
    {"obj_Barrier", "obj_Shadowable", "", true, true, 0},
    {"obj_FoWWallParent", "obj_Barrier", "", true, false, 0},
    {"obj_RockWall", "obj_FoWWallParent", "", true, false, 0},
    {"obj_Block", "obj_RockWall", "spr_Block", true, false, -30},
    {"obj_BlockShip", "obj_Block", "spr_BlockShip", true, false, -30},
    {"obj_InvisibleBlock", "obj_Block", "spr_PressurePlate", false, true, -10},
    {"obj_TreeThickBottom", "obj_Block", "spr_TreeThickBottom", false, false, 10000},
    {"obj_MineableBlock", "obj_RockWall", "spr_MineableBlock", true, false, -30},
    {"obj_MineableBlockSoft", "obj_MineableBlock", "spr_MineableBlockSoft", true, false, -30},
    {"obj_MineableBlockGold", "obj_MineableBlock", "spr_MineableBlockGold", true, false, -30},
    {"obj_Cliff", "obj_Barrier", "spr_Cliff", true, false, 0},
    {"obj_BerryBush", "obj_Barrier", "spr_BerryBush", true, true, 1000},
    {"obj_WoodSource", "obj_Barrier", "spr_WoodSourceTreeDead001", true, true, 60},
    {"obj_GoldSource", "obj_Barrier", "spr_LootCrate", true, true, 60, "spr_Wall"},
    {"obj_FoodSource", "obj_Barrier", "spr_WoodSourceTreeDead001", true, true, 60, "spr_Wall"},
    {"obj_LootCrate", "obj_Barrier", "spr_LootCrate", true, false, 60, "spr_Wall"},
    {"obj_LootCrateLarge", "obj_LootCrate", "spr_LootCrateLarge", true, false, 60, "spr_Wall"},
    {"obj_RubbleSearchable", "obj_LootCrate", "spr_RubbleSearchable", true, true, 60},
    {"obj_Geyser", "obj_Barrier", "spr_Geyser", true, false, 1000},
    {"obj_DeepWater", "obj_Barrier", "spr_FogReveal", true, false, 0},
    {"obj_FarmhouseProp", "obj_Barrier", "spr_Farmhouse", true, false, -100},
    {"obj_CityhouseProp", "obj_Barrier", "spr_CityHouse", true, false, -100},
    {"obj_MarigoldMoxysProp", "obj_Barrier", "spr_MarigoldMoxy", true, false, -100},
    {"obj_ZorbelBankProp", "obj_Barrier", "spr_ZorbelBank", true, false, -100},
    {"obj_HumanVent", "obj_Barrier", "spr_HumanVent", true, false, -100},
    {"obj_HumanVentHorizontal", "obj_Barrier", "spr_HumanVentHorizontal", true, false, -100},
    {"obj_PropTent", "obj_Barrier", "spr_Tent", true, false, -100},
    {"obj_CargoCrate01", "obj_Barrier", "spr_CargoCrate01", true, false, -100},
    {"obj_CargoCrate02", "obj_Barrier", "spr_CargoCrate02", true, false, -100},
    {"obj_SnowyTemple", "obj_Barrier", "spr_SnowyTemple", true, false, -100},
    {"obj_ZezeruHutProp", "obj_Barrier", "spr_ZezeruHut01", true, false, -100},
    {"obj_Mansion", "obj_CityhouseProp", "spr_Mansion", true, false, -100},
    {"obj_PropHumanCityWall", "obj_Barrier", "spr_HumanWallLarge", true, true, 0},
    {"obj_PropHumanCityTower", "obj_Barrier", "spr_HumanWallTower", true, true, 0},
    {"obj_PropMarbleWall", "obj_Barrier", "spr_MarbleWall", true, true, 0},
    {"obj_PropCastleWallSnowy", "obj_Barrier", "spr_CastleWallSnowy", true, true, 0},
    {"obj_PropCastleWallSnowyBroken", "obj_PropCastleWallSnowy", "spr_CastleWallSnowyBroken", true, true, 0},
    {"obj_PropCastleWallSnowyGate", "obj_PropCastleWallSnowy", "spr_CastleWallSnowyGate", true, true, 0},
    {"obj_PortalLabLarge", "obj_Barrier", "spr_PortalLabLarge", true, false, 0},
    {"obj_PortalLabXL", "obj_Barrier", "spr_PortalLabXL", true, false, 0},
    {"obj_PortalLab", "obj_Barrier", "spr_PortalLab", true, false, -200},
    {"obj_Campfire", "obj_Barrier", "spr_Campfire", true, false, 100},
    {"obj_ZezeruWallProp", "obj_Barrier", "spr_ZezeruWall", true, false, 100},
    {"obj_BenchProp", "obj_Barrier", "spr_Bench", true, false, -10},
    {"obj_GardenWallLeft", "obj_Barrier", "spr_GardenWallLeft", true, false, 0},
    {"obj_GardenWallRight", "obj_Barrier", "spr_GardenWallRight", true, false, 0},
    {"obj_PropMiningCamp", "obj_Barrier", "spr_MiningCamp", true, false, -5},
    {"obj_AncientPortal", "obj_Barrier", "spr_SnowyTemple", true, false, 10},
    {"obj_FestivalLights", "obj_Shadowable", "spr_FestivalLights", true, false, -100},
    {"obj_Tank", "obj_Barrier", "spr_Tank", true, false, 0},
    {"obj_Jeep", "obj_Barrier", "spr_Jeep", true, false, 0},
    {"obj_Car01", "obj_Barrier", "spr_Car01", true, false, 0},
    {"obj_Car02", "obj_Barrier", "spr_Car02", true, false, 0},
    {"obj_JeepDriveAndExplode", "obj_Shadowable", "spr_JeepDriving", true, true, 0},
    {"obj_TreeParent", "obj_Shadowable", "spr_Tree", true, false, -25},
    {"obj_DeadTree", "obj_TreeParent", "spr_TreeSnow", true, false, -25},
    {"obj_TreeThick", "obj_TreeParent", "spr_TreeThick", true, true, -25},
    {"obj_TreeGrassland001", "obj_TreeParent", "spr_TreeGrassland001", true, false, -25},
    {"obj_TreeGrassland002", "obj_TreeParent", "spr_TreeGrassland002", true, false, -25},
    {"obj_TreeGrassland003", "obj_TreeParent", "spr_TreeGrassland003", true, false, -25},
    {"obj_TreeGrassland004", "obj_TreeParent", "spr_TreeGrassland004", true, false, -25},
    {"obj_TreeGrassland005", "obj_TreeParent", "spr_TreeGrassland005", true, false, -25},
    {"obj_TreeGrassland006", "obj_TreeParent", "spr_TreeGrassland006", true, false, -25},
    {"obj_TreeGrassland007", "obj_TreeParent", "spr_TreeGrassland007", true, false, -25},
    {"obj_TreeGrassland008", "obj_TreeParent", "spr_TreeGrassland008", true, false, -25},
    {"obj_TreeGrassland009", "obj_TreeParent", "spr_TreeGrassland009", true, false, -25},
    {"obj_TreeSnow001", "obj_TreeParent", "spr_TreeSnow", true, false, -25},
    {"obj_TreeSnow002", "obj_TreeParent", "spr_TreeSnowAlt", true, false, -25},
    {"obj_TreeThickGrassland001", "obj_TreeThick", "spr_TreeThickGrassland001", true, false, -25},
    {"obj_TreeThickGrassland002", "obj_TreeThick", "spr_TreeThickGrassland002", true, false, -25},
    {"obj_TreeThickGrassland003", "obj_TreeThick", "spr_TreeThickGrassland003", true, false, -25},
    {"obj_TreeThickGrassland004", "obj_TreeThick", "spr_TreeThickGrassland004", true, false, -25},
    {"obj_TreeThickGrassland005", "obj_TreeThick", "spr_TreeThickGrassland005", true, false, -25},
    {"obj_TreeThickGrassland006", "obj_TreeThick", "spr_TreeGrassland006", true, false, -25},
    {"obj_TreeThickGrassland007", "obj_TreeThick", "spr_TreeThickGrassland007", true, false, -25},
    {"obj_TreeThickGrassland008", "obj_TreeThick", "spr_TreeThickGrassland008", true, false, -25},
    {"obj_TreeThickGrassland009", "obj_TreeThick", "spr_TreeThickGrassland009", true, false, -25},
    {"obj_TreeGrasslandForest001", "obj_TreeThick", "spr_TreeThickGrassland008", true, false, -25},
    {"obj_TreeFakeGrasslandForest001", "obj_TreeThick", "spr_TreeThickGrassland008", true, false, -25},
    {"obj_Note", "obj_Shadowable", "spr_Note", true, false, 0},
    {"obj_WoodenSign", "obj_Note", "spr_WoodenSign", true, false, 0, "spr_SpawnStationary"},
    {"obj_ObjectiveCollectable", "obj_Shadowable", "", true, false, 0},
    {"obj_ObjectivePortalFragment", "obj_ObjectiveCollectable", "spr_PortalFragment", true, false, 0},
    {"obj_StoneFenceVertical", "obj_Shadowable", "spr_StoneFenceVertical", true, false, 0},
    {"obj_StoneFenceHorizontal", "obj_Shadowable", "spr_StoneFenceHorizontal", true, false, 0},
    {"obj_SkeletonHuman", "obj_Shadowable", "spr_SkeletonHuman", true, false, 0},
    {"obj_AmbientBeetle", "obj_EnemyTargetable", "spr_AmbientBeetle", true, false, 0},
    {"obj_AmbientDeer", "obj_EnemyTargetable", "spr_AmbientDeer", true, false, 0},
    // The placeholder tree has no parent and casts no shadow; the herd spawners have no sprite.
    {"obj_Tree", "", "spr_Tree", true, false, -25},
    {"obj_AmbientHerd", "", "", true, false, 0},
    {"obj_AmbientHerdBeetle", "obj_AmbientHerd", "", true, false, 0},
    {"obj_AmbientHerdDeer", "obj_AmbientHerd", "", true, false, 0},
    // Pickups: the sprite is only the one they show before their kind's.
    {"obj_Drop", "", "spr_Pistol", true, false, 0},
};
// clang-format on

class ObjectTableTest : public GameTest {};

// Goes from the table to the registry, so a new registration is compared only once it has a row
// above. The checks are EXPECT rather than ASSERT, so one run reports the mismatches of all rows
// instead of stopping at the first.
TEST_F(ObjectTableTest, EveryWorldObjectIsRegisteredAsTheTableStates) {
  const auto& reg = eng::objects();
  for (const Row& row : kTable) {
    // Adds the object's name to any failure below; without it a failed comparison would show two
    // values but not the row they belong to. The trace ends with each pass of the loop.
    SCOPED_TRACE(row.name);
    const eng::ObjectIndex index = reg.find(row.name);
    // A negative index means the name is unknown, and it must not reach info(). Both ways of
    // finding nothing end as a null pointer, so one test below covers them.
    const eng::ObjectInfo* info = index < 0 ? nullptr : reg.info(index);
    // Reports the missing object and moves on to the next row. The continue is needed because
    // ADD_FAILURE does not leave the function, and the comparisons below would then read through a
    // null pointer.
    if (!info) {
      ADD_FAILURE() << "not registered";
      continue;
    }
    // A root's parent is no object at all.
    EXPECT_EQ(eng::object_get_name(info->parent),
              *row.parent ? std::string(row.parent) : eng::object_get_name(-1));
    // Compares the names as registered. This alone would also pass for a misspelt name that is
    // repeated in the table, which is why the indices are checked further down.
    EXPECT_EQ(info->sprite_name, row.sprite);
    // For most rows both sides are empty, which also proves that a mask is not taken over from the
    // parent: obj_RubbleSearchable has none although its parent obj_LootCrate has spr_Wall.
    EXPECT_EQ(info->mask_name, row.mask);
    EXPECT_EQ(info->visible, row.visible);
    EXPECT_EQ(info->solid, row.solid);
    // An exact comparison of doubles is enough, as the depths are whole numbers such as -30 or
    // 10000, which a double holds without rounding.
    EXPECT_EQ(info->depth, row.depth);
    // Row has no column for this flag because the same answer is expected of every object in the
    // table.
    EXPECT_FALSE(info->persistent);
    // Only a named sprite can be expected to resolve. obj_Barrier has "" and is skipped; obj_Cliff
    // names spr_Cliff, so its index must be 0 or more, 0 being a valid index.
    if (*row.sprite) {
      EXPECT_GE(info->sprite, 0) << "no such sprite";
    }
    // The same check for the rows that name a mask of their own, such as obj_WoodenSign with
    // spr_SpawnStationary.
    if (*row.mask) {
      EXPECT_GE(info->mask, 0) << "no such mask";
    }
  }
}

}  // namespace
}  // namespace game::test
