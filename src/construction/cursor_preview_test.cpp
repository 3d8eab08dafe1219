// The build cursor preview, read from the null backend's draw log: where each kind of picture
// goes on the grid, its tint by the last placement check, the tower's wall rule and tint, the
// delete mark and the ground tiles.
#include "construction/cursor_preview.h"

#include <cmath>

#include "construction/construction_test_support.h"
#include "defences/towers.h"
#include "defences/wall.h"
#include "engine/display.h"
#include "engine/surfaces.h"

namespace game::test {
namespace {

class PreviewTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    eng::GfxOptions o;
    o.draw_log = true;
    eng::gfx_start(eng::BackendKind::Null, o);
  }
  /// The preview's draws for build mode `mode` with the mouse at room point (mx, my): the draws
  /// of one step in the world at the preview's alphas.
  std::vector<eng::LoggedDrawCall> preview(const std::string& mode, double mx, double my) {
    controller().buildMode = mode;
    controller().playerMode = 7;
    return pictures_at(mx, my);
  }
  /// The same for the build mode chosen already.
  std::vector<eng::LoggedDrawCall> pictures_at(double mx, double my) {
    point_room(mx, my);
    step();
    eng::gfx_clear_draw_log();
    step();
    eng::gfx_flush();
    std::vector<eng::LoggedDrawCall> out;
    for (const auto& c : eng::gfx_draw_log())
      if (!c.vertices.empty() && c.target == eng::application_surface &&
          (near(c.vertices[0].alpha, 0.8) || near(c.vertices[0].alpha, 0.75)))
        out.push_back(c);
    return out;
  }
  static bool near(double alpha, double want) { return std::abs(alpha - want) < 0.5 / 255; }
  static bool at(const eng::LoggedDrawCall& c, double x, double y) {
    return std::abs(c.vertices[0].x - x) < 0.01 && std::abs(c.vertices[0].y - y) < 0.01;
  }
};

TEST_F(PreviewTest, ABuildingIsDrawnOnTheMousesCellGreenWhereItMayStandAndRedWhereNot) {
  start_building(0, 0);
  step(21);  // the build panel slides shut from under the pointer, whose tooltip would count
  auto log = preview("obj_Wall", 47.9, 100.0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(at(log[0], 32, 96));
  EXPECT_EQ(log[0].vertices[0].colour, 32768);
  EXPECT_NEAR(log[0].vertices[0].alpha, 0.8, 0.5 / 255);
  log = preview("obj_LumberCamp", 47.9, 100.0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(at(log[0], 0, 64));
  log = preview("obj_Fish", 47.9, 100.0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NEAR(log[0].vertices[0].alpha, 0.75, 0.5 / 255);
  step(15);  // the panel's check starts half a second into the room
  log = preview("obj_Wall", kHomeX, kHomeY);  // the commander stands there
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(controller().buildingPlacementState, 2);
  EXPECT_EQ(log[0].vertices[0].colour, 255);
}

TEST_F(PreviewTest, ATowerShowsOnlyOverAWallInTheMiddleOfTheCell) {
  start_building(0, 0);
  EXPECT_TRUE(preview("obj_Tower", 200, 200).empty());
  eng::instance_create<obj_Wall>(192, 192);
  const auto log = preview("obj_Tower", 200, 200);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(at(log[0], 200, 200));
  EXPECT_EQ(log[0].vertices[2].x - log[0].vertices[0].x, 16);
}

// Both towers chosen from their build buttons: green over a wall that carries no tower, red over
// one that does; the wall under the picture does not count against it.
TEST_F(PreviewTest, ATowerIsGreenOverAFreeWallAndRedOverOneThatCarriesATower) {
  for (const char* command : {"btnBuildTurret", "btnBuildHealingTurret"}) {
    SCOPED_TRACE(command);
    fresh();
    start_building(0, 0);
    step(21);  // the build panel slides shut from under the pointer, whose tooltip would count
    eng::instance_create<obj_Wall>(192, 192);
    eng::instance_create<obj_Wall>(256, 192);
    eng::instance_create<obj_Tower>(256, 192);
    press_button(command);
    ASSERT_EQ(controller().playerMode, 7);
    struct Spot {
      double x, y;
      double state, colour;
    };
    for (const Spot& spot : {Spot{200, 200, 0, 32768}, Spot{270, 210, 2, 255}}) {
      const auto log = pictures_at(spot.x, spot.y);
      EXPECT_EQ(controller().buildingPlacementState, spot.state) << spot.x;
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0].vertices[0].colour, spot.colour) << spot.x;
    }
  }
}

TEST_F(PreviewTest, TheDeleteMarkComesFirstAndAloneWithoutABuildMode) {
  start_building(0, 0);
  step(21);  // the build panel slides shut from under the pointer, whose tooltip would count
  me().buildDelete = 1;
  auto log = preview("none", 47.9, 100.0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].vertices[0].colour, 16777215);
  EXPECT_TRUE(at(log[0], 32, 96));
  log = preview("obj_Wall", 47.9, 100.0);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].vertices[0].colour, 16777215);
  EXPECT_EQ(log[1].vertices[0].colour, 32768);
}

TEST_F(PreviewTest, AGroundTileIsDrawnUntintedOnTheNearestCellFromItsTileSet) {
  start_building(0, 0);
  step(15);
  controller().tileset = eng::asset_get_index("bgd_SnowTiles");
  const auto tile_draw = [&](const std::string& mode, double mx) {
    controller().buildMode = mode;
    controller().playerMode = 7;
    point_room(mx, 100);
    step();
    eng::gfx_clear_draw_log();
    step();
    eng::gfx_flush();
    std::vector<eng::LoggedDrawCall> out;
    for (const auto& c : eng::gfx_draw_log())
      if (c.vertices.size() >= 3 && std::abs(c.vertices[2].x - c.vertices[0].x) == 32 &&
          near(c.vertices[0].alpha, 1) && c.vertices[0].colour == 16777215 &&
          std::abs(c.vertices[0].y - 96) < 0.01)
        out.push_back(c);
    return out;
  };
  auto log = tile_draw("tile_Water", 15);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].vertices[0].x, 0);  // (15 - 16) / 32 rounds to 0
  const int snow = log[0].texture;
  log = tile_draw("tile_Water", 47);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].vertices[0].x, 32);
  controller().buildingPlacementState = 2;  // a tile is never tinted
  log = tile_draw("tile_DamageBoost", 47);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].texture, snow);  // the boost paths keep the grassland's tiles
}

}  // namespace
}  // namespace game::test
