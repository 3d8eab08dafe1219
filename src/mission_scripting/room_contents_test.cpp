// What the mission and survival rooms place, kind by kind: the configured instances their
// missions work with and the context placed beside them, counted in the room files as the game
// reads them. Only the kinds listed are counted; the scenery around them (rock, trees, water and
// props no mission reads) is the map's own and may be anything.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/rooms.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

// Checks the room files against a table of expected counts, so that an edit to a room which drops
// or doubles a mission instance fails a test. The table kRooms pairs each room with its kinds, and
// each kind with a lowest and a highest count. The single test loads a room's data without
// starting the room, tallies the placed instances by object name and compares the tally with the
// table. Names that are placed but not listed are tallied too and then never looked at, so scenery
// can change freely. When a room is changed on purpose, its row has to change with it.
struct Kind {
  const char* object;
  // Serves as the exact count when `most` is left out, and as the lower bound when it is given.
  int least;
  int most = -1;  ///< -1: exactly `least`
};

// One row of the table. A kind should stand once in a row: a second entry for it would be compared
// with the same full tally, not with a share of it.
struct RoomContents {
  const char* room;
  std::vector<Kind> kinds;
};

// The player's barricades stand 17 to 70 to a room, wherever a room has them.
constexpr int kFewestBarricades = 17, kMostBarricades = 70;

// Two numbers give a range, one number an exact count. {"obj_Trigger", 17} accepts 17 alone, while
// the barricade rows accept anything from 17 to 70. A count of 0 is a real demand:
// {"obj_PortalNode", 0} fails as soon as one portal node is placed in that room. A kind left out
// of a row is not checked there at all.
const RoomContents kRooms[] = {
    {"rm_P01M01",
     {{"obj_Trigger", 17},
      {"obj_EventBattalionSpawner", 2},
      {"obj_SpawnStationaryEnemy", 1},
      {"obj_destination_objective", 1},
      {"obj_BuildingGhost", 3},
      {"obj_PlayerSoldierProp", 3},
      {"obj_PortalLabXL", 2},
      {"obj_Scientist", 1},
      {"obj_WoodenSign", 1},
      {"obj_Drop", 1},
      {"obj_Jeep", 4},
      {"obj_Car01", 2},
      {"obj_Car02", 2}}},
    {"rm_P01M02",
     {{"obj_Trigger", 3},
      {"obj_EventBattalionSpawner", 1},
      {"obj_SpawnStationaryEnemy", 4},
      {"obj_destination_objective", 1},
      {"obj_BuildingGhost", 4},
      {"obj_Drop", 5},
      {"obj_WoodenSign", 1},
      {"obj_PlayerSoldierProp", 4},
      {"obj_Elswerth", 1},
      {"obj_Scientist", 1},
      {"obj_TownHallRiverwatch", 1},
      {"obj_ZezeruHut", 2},
      {"obj_PDestructableRubble", kFewestBarricades, kMostBarricades}}},
    {"rm_P01M03",
     {{"obj_Trigger", 3},
      {"obj_destination_objective", 3},
      {"obj_SpawnStationaryEnemy", 10},
      {"obj_BuildingGhost", 11},
      {"obj_Elswerth", 1},
      {"obj_MiningCamp", 1},
      {"obj_Farm", 1},
      {"obj_Granary", 1},
      {"obj_ZezeruHut", 2},
      {"obj_ZezeruTurret", 3}}},
    {"rm_P01M04",
     {{"obj_Wall", 12},
      {"obj_AutoTurret", 4},
      {"obj_PlayerSoldierProp", 12},
      {"obj_FarmhouseProp", 3},
      {"obj_SpawnStationaryEnemy", 7},
      {"obj_Trigger", 3},
      {"obj_destination_objective", 2},
      {"obj_Note", 1},
      {"obj_Kestermole", 1},
      {"obj_RefugeeGatherPoint", 1},
      {"obj_Teleporter", 1},
      {"obj_HealingFountain", 1},
      {"obj_Tower", 4},
      {"obj_Jeep", 1},
      {"obj_PDestructableRubble", kFewestBarricades, kMostBarricades}}},
    {"rm_P02M01",
     {{"obj_RefugeeSpawner", 3},
      {"obj_RefugeeGatherPoint", 1},
      {"obj_BuildingGhost", 1},
      {"obj_BuildingUpgradeGhost", 9},
      {"obj_AutoTurret", 1},
      {"obj_Wall", 8},
      {"obj_PortalNode", 16}}},
    {"rm_P02M02",
     {{"obj_SpawnStationaryEnemy", 33},
      {"obj_Trigger", 8},
      {"obj_EventBattalionSpawner", 8},
      {"obj_Elswerth", 1},
      {"obj_PDestructableRubble", kFewestBarricades, kMostBarricades}}},
    {"rm_P02M04",
     {{"obj_BuildingUpgradeGhost", 10},
      {"obj_Wall", 8},
      {"obj_AutoTurret", 2},
      {"obj_ZezeruTurret", 44},
      {"obj_PDestructableRubble", kFewestBarricades, kMostBarricades}}},
    {"rm_P03M01",
     {{"obj_Kestermole", 1},
      {"obj_Elswerth", 1},
      {"obj_SpawnStationaryEnemy", 6},
      {"obj_BuildingGhost", 6},
      {"obj_BuildingObjectivePlot", 6},
      {"obj_Trigger", 13},
      {"obj_destination_objective", 4},
      {"obj_Teleporter", 1},
      {"obj_HealingFountain", 1},
      {"obj_Wharf", 1},
      {"obj_LumberCamp", 1},
      {"obj_DeepDwellerTree", 1},
      {"obj_Wall", 46},
      {"obj_RubbleSearchable", 6},
      {"obj_LootCrate", 8},  // two among the rubble, six in the bandit camp
      {"obj_LootCrateLarge", 2},
      {"obj_ZezeruHutProp", 3}}},
    {"rm_P03M02", {{"obj_DefensiveAlliedZezeruHut", 4}}},
    {"rm_P03M03",
     {{"obj_SpawnStationaryEnemy", 13},
      {"obj_PlayAudioWhenZezeruBarracksDestroyed", 4},
      {"obj_ZezeruHut", 10},
      {"obj_ZezeruTurret", 24},
      {"obj_WallEnemy", 167},
      {"obj_ZezeruBanner", 8},
      {"obj_PortalDisabler", 8},
      {"obj_Teleporter", 1},
      {"obj_MiningCamp", 1},
      {"obj_LumberCamp", 1},
      {"obj_Granary", 1},
      {"obj_Farm", 3},
      {"obj_Wall", 30},
      {"obj_Kestermole", 1},
      {"obj_Elswerth", 1}}},
    {"rm_P03M04",
     {{"obj_destination_objective", 1},
      {"obj_SpawnStationaryEnemy", 21},
      {"obj_Trigger", 2},
      {"obj_DeepDwellerTree", 1},
      {"obj_PlayAudioWhenDeepDwellerTreeDestroyed", 1},
      {"obj_PortalDisabler", 9},
      {"obj_AutoTurret", 3},
      {"obj_HiddenSpikes", 16},
      {"obj_MiningCamp", 1},
      {"obj_Miner", 3},
      {"obj_LumberCamp", 1},
      {"obj_Lumberjack", 2},
      {"obj_Wharf", 1},
      {"obj_Fisherman", 1},
      {"obj_Teleporter", 1},
      {"obj_HealingFountain", 1},
      {"obj_Wall", 18},
      {"obj_DestructableTent", 8},
      {"obj_Kestermole", 1},
      {"obj_Elswerth", 1}}},
    {"rm_P04M01", {{"obj_PortalNode", 128}, {"obj_DefensiveTent", 8}}},
    {"rm_P04M02",
     {{"obj_EventBattalionSpawner", 4}, {"obj_Trigger", 4}, {"obj_SpawnStationaryEnemy", 14}}},
    {"rm_P05M01",
     {{"obj_SpawnStationaryEnemy", 50},
      {"obj_EventBattalionSpawner", 16},
      {"obj_Trigger", 20},
      {"obj_destination_objective", 1},
      {"obj_Kestermole", 1},
      {"obj_Elswerth", 1},
      {"obj_PortalNode", 0}}},
    {"rm_P05M02",
     {{"obj_SpawnStationaryEnemy", 35},
      {"obj_EventBattalionSpawner", 9},
      {"obj_Trigger", 13},
      {"obj_destination_objective", 0},
      {"obj_DemonOxygenTower", 3},
      {"obj_TowerEnemy", 18},
      {"obj_Kestermole", 1},
      {"obj_Elswerth", 1}}},
    {"rm_P05M03", {{"obj_PDestructableRubble", kFewestBarricades, kMostBarricades}}},
    {"rm_P05M04",
     {{"obj_destination_objective", 1},
      {"obj_PlayerSoldierProp", 4},
      {"obj_Kestermole", 1},
      {"obj_Elswerth", 1}}},
    {"rm_Reclaim", {{"obj_ZezeruHut", 14}, {"obj_PortalNode", 0}}},
    {"rm_SnowMaze", {{"obj_ZezeruHut", 13}, {"obj_ZezeruTurret", 21}}},
    {"rm_Riverwatch", {{"obj_PortalNode", 91}}},
    {"rm_DeltaCliffs", {{"obj_PortalNode", 63}}},
    {"rm_LonelyMountain", {{"obj_PortalNode", 28}}},
    {"rm_SnowyCoast", {{"obj_PortalNode", 39}}},
    {"rm_Lake", {{"obj_PortalNode", 55}}},
    {"rm_StonyBluff", {{"obj_ZezeruHut", 6}}},
    {"rm_FrigidPass", {{"obj_ZezeruHut", 8}}},
    {"rm_ZezeruSupplyRoute",
     {{"obj_ZezeruHut", 8},
      {"obj_TownHall", 1},
      {"obj_Barracks", 1},
      {"obj_AutoTurret", 6},
      {"obj_StreetLamp", 4},
      {"obj_Wall", 20},
      {"obj_Campfire", 1},
      {"obj_SpawnStationaryEnemy", 6},
      {"obj_TreeThick", 1}}},
};

class RoomContentsTest : public GameTest {};

// One test walks the whole table with non-fatal checks, so a single run reports each room and kind
// that is off, not just the first.
TEST_F(RoomContentsTest, EachRoomPlacesItsMissionsKindsInTheirNumbers) {
  for (const RoomContents& r : kRooms) {
    // Names the room in the failures below, which would otherwise show bare numbers from a shared
    // loop.
    SCOPED_TRACE(r.room);
    const eng::RoomData* data = eng::room_data(eng::asset_get_index(r.room));
    // A room that cannot be loaded fails with the engine's own reason and is skipped, since there
    // is nothing to count; the rooms after it are still checked.
    if (!data) {
      ADD_FAILURE() << "no such room: " << eng::room_load_error(eng::asset_get_index(r.room));
      continue;
    }
    std::map<std::string, int> placed;
    // Counts by the exact object name, with no regard to parent objects: an obj_ZezeruHutProp does
    // not add to obj_ZezeruHut.
    for (const eng::PlacedInstance& i : data->instances) ++placed[i.object];
    for (const Kind& k : r.kinds) {
      SCOPED_TRACE(k.object);
      // Catches a misspelt name in the table. Without it a wrong name expected 0 times would pass
      // unnoticed, because nothing is ever placed under it.
      EXPECT_GE(eng::objects().find(k.object), 0) << "no such object";
      // Indexing the map yields 0 for a kind the room does not place, so an absent kind fails its
      // lower bound like any other shortfall.
      const int n = placed[k.object];
      EXPECT_GE(n, k.least);
      // With `most` at -1 the upper bound becomes `least`, and the two checks together demand
      // equality: for 17 triggers, 16 fails the check above and 18 fails this one. For barricades
      // the bounds are 17 and 70, so 71 is the first count too many.
      EXPECT_LE(n, k.most < 0 ? k.least : k.most);
    }
  }
}

}  // namespace
}  // namespace game::test
