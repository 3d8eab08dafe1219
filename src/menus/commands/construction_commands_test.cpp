// The build panel's commands in a play room, given by clicking a button that carries them: the
// kind or tile each one chooses, the two ways into demolition, and what they leave alone; and the
// build commands' table checked against the objects, prices, tiles and faces it names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "construction/build_commands.h"
#include "construction/building_costs.h"
#include "construction/construction_test_support.h"
#include "construction/tile_placement.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "game/controller.h"
#include "gui/square_button.h"
#include "hud_panels/build_catalogue.h"
#include "menus/commands/command_index.h"
#include "render/path_tiles.h"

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

// Every build command through the dispatcher: the name it places, placing mode, and the
// commander's gathering stopped except by the transporter. One of them through its button.
TEST_F(ConstructionCommandTest, EachBuildCommandChoosesWhatItPlacesAndStopsTheGathering) {
  ASSERT_EQ(build_commands().size(), 42u);
  for (const BuildCommand& c : build_commands()) {
    SCOPED_TRACE(c.command);
    at_rest_gathering();
    perform(c.command);
    EXPECT_EQ(controller().buildMode, c.placed);
    EXPECT_EQ(controller().playerMode, kModePlacing);
    EXPECT_EQ(me().gathering, std::string(c.command) == "btnBuildTransporter" ? 1 : 0);
    EXPECT_EQ(me().buildDelete, 0);
    EXPECT_EQ(build_mode_of_command(c.command), c.placed);
  }
  at_rest_gathering();
  press_button("btnBuildMill");
  EXPECT_EQ(controller().buildMode, "obj_LumberCamp");
  EXPECT_EQ(controller().playerMode, kModePlacing);
}

// The table against the rest of the game: each command is given once and reaches the dispatcher;
// the build panel lists exactly the captioned ones; a building names a registered object with a
// price and real sprites on its faces; a tile names a kind that tile placement lays; both faces
// show what the table says.
TEST_F(ConstructionCommandTest, EveryBuildCommandPlacesSomethingTheGameKnows) {
  std::set<std::string> commands, placed;
  for (const BuildCommand& c : build_commands()) {
    SCOPED_TRACE(c.command);
    EXPECT_TRUE(commands.insert(c.command).second) << "given twice";
    EXPECT_TRUE(placed.insert(c.placed).second) << "placed by two commands";
    EXPECT_NE(find_command(c.command), nullptr);
    EXPECT_GE(building_cost_entry(c.placed), 0) << "no entry in buildingCosts.json";
    EXPECT_EQ(std::string(c.caption).empty(), c.category == BuildCategory::None);
    const FaceRow* large = find_face_row(FaceSize::Large, c.command);
    ASSERT_NE(large, nullptr);
    const FaceRow* small = find_face_row(FaceSize::Small, c.command);
    if (c.mode == BuildMode::Object) {
      EXPECT_TRUE(std::string_view(c.placed).starts_with("obj_"));
      EXPECT_GE(eng::objects().find(c.placed), 0) << "no such object";
      EXPECT_GE(eng::asset_get_index(c.face.sprite), 0);
      if (c.face.over) {
        EXPECT_GE(eng::asset_get_index(c.face.over), 0);
      }
      if (c.small.sprite) {
        EXPECT_GE(eng::asset_get_index(c.small.sprite), 0);
      }
      EXPECT_EQ(large->look, c.face.look);
      EXPECT_EQ(small != nullptr, c.small.sprite != nullptr);
    } else {
      EXPECT_TRUE(std::string_view(c.placed).starts_with("tile_"));
      double left = -1, top = -1;
      EXPECT_TRUE(tile_kind_part(c.placed, left, top)) << "no such tile kind";
      EXPECT_EQ(left, c.tile.left);
      EXPECT_EQ(top, c.tile.top);
      EXPECT_TRUE(c.tile.depth == kFloorLayerDepth || c.tile.depth == kPathLayerDepth);
      EXPECT_EQ(large->look, FaceLook::Tile);
      EXPECT_EQ(small != nullptr, c.tile.small_face);
      // Each button shows the cell its command lays.
      for (const FaceRow* face : {large, small}) {
        if (!face) continue;
        EXPECT_EQ(face->left, left);
        EXPECT_EQ(face->top, top);
      }
    }
  }
  std::size_t listed = 0;
  for (int category = 0; category < kBuildCategoryCount; ++category)
    for (const BuildCommand& c : build_catalogue(category)) {
      EXPECT_EQ(static_cast<int>(c.category), category) << c.command;
      ++listed;
    }
  EXPECT_EQ(listed, 36u) << "a captioned command is missing from the panel";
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
