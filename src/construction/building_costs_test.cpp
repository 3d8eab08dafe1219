// The building-cost file: what the game ships, and what a missing or damaged one does.
#include "construction/building_costs.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "construction/construction_test_support.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/json.h"
#include "engine/object.h"
#include "game/globals.h"
#include "construction/build_commands.h"

namespace game::test {
namespace {

// Checks the shipped cost file against the build commands, then feeds in damaged or odd files and
// looks at the table and at what a click builds. A test's own file has to be written before
// start_building, since the table is loaded as the game starts there, and capture_debug also has
// to come first where the loader's messages are examined. Tests that load more than once call
// fresh in between.
class BuildingCostsTest : public GameTest {
 protected:
  /// The user directory's cost file, read before the included one.
  void write_costs(const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game reads it.
    std::ofstream(std::filesystem::path(user_dir()) / "buildingCosts.json") << text;
  }
};

// The commands are written out by hand instead of taken from build_commands(), so one that
// disappears from that table fails the test instead of silently dropping out of it.
const char* const kCommands[] = {"btnBuildWall",
                                 "btnBuildTurret",
                                 "btnBuildHealingTurret",
                                 "btnBuildRepairTurret",
                                 "btnBuildHiddenSpikes",
                                 "btnBuildSLight",
                                 "btnBuildLLight",
                                 "btnBuildSearchlight",
                                 "btnBuildBarrel",
                                 "btnBuildMill",
                                 "btnBuildMine",
                                 "btnBuildWharf",
                                 "btnBuildFarm",
                                 "btnBuildGranary",
                                 "btnBuildTownCenter",
                                 "btnBuildArmory",
                                 "btnBuildForge",
                                 "btnBuildBarracks",
                                 "btnBuildWorkshop",
                                 "btnBuildFish",
                                 "btnBuildTree",
                                 "btnBuildBush",
                                 "btnBuildAutoturret",
                                 "btnBuildImmturret",
                                 "btnBuildTeleporter",
                                 "btnBuildFountain",
                                 "btnBuildPortalDisabler",
                                 "btnBuildTransporter",
                                 "btnBuildGrass",
                                 "btnBuildWater",
                                 "btnBuildDirt",
                                 "btnBuildBlueFlowers",
                                 "btnBuildRedFlowers",
                                 "btnBuildRocks",
                                 "btnBuildStone",
                                 "btnBuildDirtRoad",
                                 "btnBuildStoneRoad",
                                 "btnBuildRoughGrass",
                                 "btnBuildFarmland",
                                 "btnBuildDamageBoostPath",
                                 "btnBuildDefenseBoostPath",
                                 "btnBuildRegenBoostPath"};

TEST_F(BuildingCostsTest, EveryBuildCommandHasAWholeEntryWhoseSizeIsItsBuildingsSprite) {
  start_building(0, 0);
  // Stands for the 42 commands listed above. As each of them must also find its entry, an entry
  // that no command uses would push the count past 42, provided that no two commands place the
  // same thing.
  ASSERT_EQ(eng::ds_map_size(global.buildingCosts), 42);
  for (const char* command : kCommands) {
    const std::string mode = build_mode_of_command(command);
    SCOPED_TRACE(mode);
    ASSERT_FALSE(mode.empty());
    ASSERT_GE(building_cost_entry(mode), 0);
    EXPECT_GE(building_cost(mode, "gold").real(), 0);
    EXPECT_GE(building_cost(mode, "wood").real(), 0);
    EXPECT_FALSE(building_cost(mode, "title").str().empty());
    EXPECT_FALSE(building_cost(mode, "desc").str().empty());
    const double size = building_cost(mode, "size").real();
    // A ground tile has no object whose sprite could be measured, so its size is compared with the
    // 32-pixel cell and the rest is skipped.
    if (mode.starts_with("tile_")) {
      EXPECT_EQ(size, 32);
      continue;
    }
    const eng::ObjectIndex object = eng::objects().find(mode);
    ASSERT_GE(object, 0) << "no object to build";
    // The building is created only to read its sprite's width, and is destroyed again below so
    // that the next one does not meet it.
    const eng::InstanceId made = eng::instance_create(1600, 1600, object);
    const eng::Instance* building = eng::find_instance(made);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(size, building->sprite_width());
    eng::instance_destroy(made);
  }
}

TEST_F(BuildingCostsTest, AMissingOrDamagedFileIsOneLineAndAnEmptyTableAndBuildsNothing) {
  // Each text breaks a different check of the loader, from the decoding through the shape of the
  // table and its entries to the sign of a price. The last one has all seven keys, so only its
  // gold of -5 can be at fault.
  const char* const damaged[] = {
      "",                                            // missing altogether (see below)
      "{\"obj_Wall\": {\"gold\": 0,",                // cut short
      "[1, 2, 3]",                                   // not an object
      "{\"obj_Wall\": 5}",                           // an entry that is no object
      "{\"obj_Wall\": {\"gold\": 1, \"wood\": 2}}",  // keys missing
      "{\"obj_Wall\": {\"gold\": -5, \"wood\": 2, \"size\": 32, \"requireWater\": false, "
      "\"reserveSpace\": false, \"title\": \"Wall\", \"desc\": \"A wall\"}}",  // paid into
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    fresh();
    if (*text) write_costs(text);
    capture_debug();
    start_building(500, 500);
    std::string file = "buildingCosts.json";
    if (!*text) {  // a file of another name stands for a missing one
      // start_building has already loaded the shipped table. It is freed because the loader does
      // not free the map it replaces, and the captured lines are dropped so that only the second
      // load is counted.
      eng::ds_map_destroy(global.buildingCosts);
      debug_lines.clear();
      file = "noBuildingCosts.json";
      load_building_costs(file);
    }
    // A line counts only if it holds both the file's name and the closing words. Exactly one is
    // wanted: none would hide the fault, and more would mean that the loader went on after the
    // first.
    int lines = 0;
    for (const std::string& l : debug_lines)
      if (l.find(file) != std::string::npos && l.find("nothing can be built") != std::string::npos)
        ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(eng::ds_exists(global.buildingCosts, eng::ds_type_map));
    EXPECT_EQ(eng::ds_map_size(global.buildingCosts), 0);
    // The button still chooses the wall, since the commands do not depend on the cost table. The
    // click then finds no entry and leaves build mode without going through scr_cant_build, hence
    // no refusal sound.
    press_button("btnBuildWall");
    click_cell(20, 20);
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Plot>()), 0);
    EXPECT_EQ(controller().buildMode, "none");  // left silently
    EXPECT_FALSE(playing("sfx_CantBuild"));
    EXPECT_EQ(stock("gold"), 500);
    debug_lines.clear();
  }
}

TEST_F(BuildingCostsTest, AnEntryNamedAfterAnotherKindOfAssetBuildsNothing) {
  // The entry is whole, so the loader accepts it, as it does not compare names with objects. It is
  // the lookup at placement that must turn it down.
  write_costs(
      "{\"spr_Wall\": {\"gold\": 0, \"wood\": 0, \"size\": 32, \"requireWater\": false, "
      "\"reserveSpace\": false, \"title\": \"Wall\", \"desc\": \"A wall\"}}");
  capture_debug();
  start_building(0, 0);
  // No button places this name, so the two fields a build button would set are filled in by hand,
  // 7 being the placing mode.
  controller().buildMode = "spr_Wall";
  controller().playerMode = 7;
  click_cell(20, 20);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Plot>()), 0);
  EXPECT_EQ(controller().buildMode, "none");
  bool told = false;
  for (const std::string& l : debug_lines) told |= l.find("names no object") != std::string::npos;
  EXPECT_TRUE(told);
}

// The loader reads line by line and joins the pieces before decoding, so line breaks between the
// JSON tokens must make no difference. Comparing the encoded tables covers all keys at once.
TEST_F(BuildingCostsTest, OneLineOrManyGiveTheSameTable) {
  write_costs(
      "{\"obj_Wall\": {\"gold\": 1, \"wood\": 2, \"size\": 32, \"requireWater\": false, "
      "\"reserveSpace\": true, \"title\": \"Wall\", \"desc\": \"A wall\"}}");
  start_building(0, 0);
  const std::string one = eng::json_encode(global.buildingCosts);
  fresh();
  write_costs(
      "{\n  \"obj_Wall\": {\n    \"gold\": 1,\n    \"wood\": 2,\n    \"size\": 32,\n"
      "    \"requireWater\": false,\n    \"reserveSpace\": true,\n    \"title\": \"Wall\",\n"
      "    \"desc\": \"A wall\"\n  }\n}\n");
  start_building(0, 0);
  EXPECT_EQ(eng::json_encode(global.buildingCosts), one);
  // A JSON true is kept as the number 1, which is why the loader can demand numbers for the two
  // flags as well.
  EXPECT_EQ(building_cost("obj_Wall", "reserveSpace").real(), 1);
}

}  // namespace
}  // namespace game::test
