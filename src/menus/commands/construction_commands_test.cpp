// The build panel's commands in a play room, given by clicking a button that carries them: the
// kind or tile each one chooses, the two ways into demolition, and what they leave alone.
#include "menus/commands/construction_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "construction/construction_test_support.h"
#include "game/controller.h"
#include "menus/commands/command_index.h"

namespace game::test {
namespace {

class ConstructionCommandTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_building(0, 0);
  }
  static constexpr double kWoodcutting = 2;
  /// The commander cutting wood by hand, nothing chosen. His own step keeps `gathering` to the
  /// mode, so the commands' effect on it is seen at once.
  static void at_rest_gathering() {
    controller().buildMode = "none";
    controller().playerMode = kWoodcutting;
    me().gathering = 1;
    me().buildDelete = 0;
  }
  /// The command as its button's click gives it, without the steps after it.
  static void perform(const std::string& command) { find_command(command)(command, eng::noone); }
};

// Every kind and tile: the name placed, placing mode, and the commander's gathering stopped except
// by the transporter. One of them through its button.
TEST_F(ConstructionCommandTest, EachBuildCommandChoosesItsKindOrTileAndStopsTheGathering) {
  struct Case {
    const char* command;
    const char* mode;
  };
  const Case cases[] = {
      {"btnBuildWall", "obj_Wall"},
      {"btnBuildTurret", "obj_Tower"},
      {"btnBuildHealingTurret", "obj_HealingTower"},
      {"btnBuildRepairTurret", "obj_RepairTurret"},
      {"btnBuildHiddenSpikes", "obj_HiddenSpikes"},
      {"btnBuildSLight", "obj_SmallLight"},
      {"btnBuildLLight", "obj_StreetLamp"},
      {"btnBuildSearchlight", "obj_Searchlight"},
      {"btnBuildBarrel", "obj_Barrel"},
      {"btnBuildMill", "obj_LumberCamp"},
      {"btnBuildMine", "obj_MiningCamp"},
      {"btnBuildWharf", "obj_Wharf"},
      {"btnBuildFarm", "obj_Farm"},
      {"btnBuildGranary", "obj_Granary"},
      {"btnBuildTownCenter", "obj_TownHall"},
      {"btnBuildArmory", "obj_Armory"},
      {"btnBuildForge", "obj_Forge"},
      {"btnBuildBarracks", "obj_Barracks"},
      {"btnBuildFish", "obj_Fish"},
      {"btnBuildTree", "obj_Tree"},
      {"btnBuildBush", "obj_BerryBush"},
      {"btnBuildAutoturret", "obj_AutoTurret"},
      {"btnBuildImmturret", "obj_ImmTurret"},
      {"btnBuildTeleporter", "obj_Teleporter"},
      {"btnBuildFountain", "obj_HealingFountain"},
      {"btnBuildPortalDisabler", "obj_PortalDisabler"},
      {"btnBuildWorkshop", "obj_Workshop"},
      {"btnBuildTransporter", "obj_Transporter"},
      {"btnBuildGrass", "tile_Grass"},
      {"btnBuildWater", "tile_Water"},
      {"btnBuildDirt", "tile_Dirt"},
      {"btnBuildBlueFlowers", "tile_BlueFlowers"},
      {"btnBuildRedFlowers", "tile_RedFlowers"},
      {"btnBuildRocks", "tile_Rocks"},
      {"btnBuildStone", "tile_Stone"},
      {"btnBuildDirtRoad", "tile_DirtRoad"},
      {"btnBuildStoneRoad", "tile_StoneRoad"},
      {"btnBuildRoughGrass", "tile_RoughGrass"},
      {"btnBuildFarmland", "tile_Farmland"},
      {"btnBuildDamageBoostPath", "tile_DamageBoost"},
      {"btnBuildDefenseBoostPath", "tile_DefenseBoost"},
      {"btnBuildRegenBoostPath", "tile_RegenBoost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    at_rest_gathering();
    perform(c.command);
    EXPECT_EQ(controller().buildMode, c.mode);
    EXPECT_EQ(controller().playerMode, kModePlacing);
    EXPECT_EQ(me().gathering, std::string(c.command) == "btnBuildTransporter" ? 1 : 0);
    EXPECT_EQ(me().buildDelete, 0);
    EXPECT_EQ(build_mode_of_command(c.command), c.mode);
  }
  at_rest_gathering();
  press_button("btnBuildMill");
  EXPECT_EQ(controller().buildMode, "obj_LumberCamp");
  EXPECT_EQ(controller().playerMode, kModePlacing);
}

// "btnDelete" starts placing in demolition; the panel's own tool only chooses demolition, which
// the next build command keeps.
TEST_F(ConstructionCommandTest, TheTwoDemolitionCommandsChooseDemolitionAndOnlyOneStartsPlacing) {
  at_rest_gathering();
  perform("btnDelete");
  EXPECT_EQ(controller().playerMode, kModePlacing);
  EXPECT_EQ(controller().buildMode, "none");
  EXPECT_EQ(me().buildDelete, 1);
  EXPECT_EQ(me().gathering, 0);

  at_rest_gathering();
  perform("btnBuildDelete");
  EXPECT_EQ(controller().playerMode, kWoodcutting);
  EXPECT_EQ(me().buildDelete, 1);
  EXPECT_EQ(me().gathering, 0);

  at_rest_gathering();
  controller().playerMode = 0;
  press_button("btnBuildDelete");
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(controller().buildMode, "none");
  EXPECT_EQ(me().buildDelete, 1);
  press_button("btnBuildWall");
  EXPECT_EQ(controller().playerMode, kModePlacing);
  EXPECT_EQ(controller().buildMode, "obj_Wall");
  EXPECT_EQ(me().buildDelete, 1);
}

// The objectives command has nothing to do, and a command that chooses no kind chooses none.
TEST_F(ConstructionCommandTest, TheObjectivesCommandLeavesEverythingAsItWas) {
  at_rest_gathering();
  press_button("btnToggleObjectives");
  EXPECT_EQ(controller().buildMode, "none");
  EXPECT_EQ(controller().playerMode, kWoodcutting);
  EXPECT_EQ(me().gathering, 1);
  EXPECT_EQ(build_mode_of_command("btnToggleBuild"), "");
}

}  // namespace
}  // namespace game::test
