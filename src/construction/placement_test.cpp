// The placement check, the tile test, structure placement on the grid and ground tiles laid by
// clicks.
#include "construction/building_costs.h"
#include "construction/construction_test_support.h"
#include "construction/placement_check.h"
#include "defences/wall.h"
#include "economy/hubs.h"
#include "engine/tiles.h"
#include "render/path_tiles.h"
#include "session/biome.h"
#include "world/deep_water.h"
#include "world/fish.h"

namespace game::test {
namespace {

// Drives the real placement path (press a build button, click a cell, look at the world) and, for
// the limits of the footprint, calls the check directly with its own caller record. The helpers
// work in cells: a tile is laid at a cell's corner, col * 32, and looked up at its centre, so cell
// 20 spans 640 to 672 with its centre at 656.
class PlacementTest : public GameTest {
 protected:
  // `left` and `top` are pixels in the tile set, `col` and `row` are cells in the room. The source
  // corner decides what the tile counts as: (32, 0) on the floor layer is water.
  static void lay(double left, double top, double col, double row, double depth,
                  const char* set = "bgd_EnvironmentTiles") {
    eng::tile_add(eng::asset_get_index(set), left, top, 32, 32, col * 32, row * 32, depth);
  }
  static eng::TileId tile_at(double depth, double col, double row) {
    return eng::tile_layer_find(depth, cell(col), cell(row));
  }
};

// The cases sit on both sides of each limit. A 32-pixel building reaches 32 / 3, about 10.67, from
// 656, so from 645.33 to 666.67: a wall starting at 666 is hit and one at 672 is not. On the left,
// a wall at 614 has its last pixel at 645 and stays clear, while one at 615 ends at 646 and
// blocks. A size of 96 reaches 32, to 688, so 689 is free.
TEST_F(PlacementTest, TheFootprintIsAThirdOfTheSizeEachWayAndTheReservedStripReachesDown) {
  start_building(0, 0);
  struct Case {
    const char* what;
    double wall_x, wall_y;  ///< a wall's corner
    double size, reserve;
    double result;
  };
  const double cx = cell(20), cy = cell(20);  // 656
  const Case cases[] = {
      {"a neighbour's box stops at the cell edge", 672, 640, 32, 0, kSpotFree},
      {"a box within 10 2/3 of the centre", 666, 640, 32, 0, kSpotBlocked},
      {"a box on the left, 11 pixels off", 614, 640, 32, 0, kSpotFree},
      {"a box on the left, 10 pixels off", 615, 640, 32, 0, kSpotBlocked},
      {"the ring around a three-cell building", 672, 640, 96, 0, kSpotBlocked},
      {"just beyond a third of 96", 689, 640, 96, 0, kSpotFree},
      {"just below, with the strip", 640, 672, 32, 1, kSpotBlocked},
      {"just below, without it", 640, 672, 32, 0, kSpotFree},
      {"just above, with the strip", 640, 614, 32, 1, kSpotFree},
  };
  // The wall is removed at the end of each pass, or it would block the cases that follow.
  for (const Case& c : cases) {
    const eng::InstanceId w = eng::instance_create<obj_Wall>(c.wall_x, c.wall_y);
    auto& box = *eng::as<obj_Wall>(w);  // a wall snaps to the grid: put its box off it
    box.x = c.wall_x;
    box.y = c.wall_y;
    PlacementFields caller;
    EXPECT_EQ(scr_check_building_placement(caller, cx, cy, c.size, c.size, 0, c.reserve), c.result)
        << c.what;
    // The wall is the one obstacle near the spot, so a blocked result must name a barrier and a
    // free one must leave noone.
    EXPECT_EQ(caller.collideBarrier != eng::noone, c.result == kSpotBlocked) << c.what;
    eng::instance_destroy(w);
  }
  PlacementFields caller;
  EXPECT_EQ(scr_check_building_placement(caller, kHomeX, kHomeY, 32, 32, 0, 0), kSpotBlocked);
  EXPECT_NE(caller.collidePlayer, eng::noone);  // the commander stands there
}

// The floor test comes before the collision tests and returns early. The first call fills
// collidePlayer; the second is refused for water and must not touch it; the last gets through the
// floor test, runs the collision tests and so overwrites the old commander with noone.
TEST_F(PlacementTest, WaterDecidesFirstAndLeavesTheLastCollisionsAsTheyWere) {
  start_building(0, 0);
  lay(32, 0, 20, 20, kFloorLayerDepth);  // water
  lay(0, 0, 22, 20, kFloorLayerDepth);   // grass
  PlacementFields caller;
  EXPECT_EQ(scr_check_building_placement(caller, kHomeX, kHomeY, 32, 32, 0, 0), kSpotBlocked);
  const eng::InstanceId commander = caller.collidePlayer;
  EXPECT_EQ(scr_check_building_placement(caller, cell(20), cell(20), 96, 96, 0, 0), kSpotBlocked);
  EXPECT_EQ(caller.collidePlayer, commander);
  // The same cell of grass would suit a dry building. Wanting water there gives its own code, not
  // kSpotBlocked.
  EXPECT_EQ(scr_check_building_placement(caller, cell(22), cell(20), 96, 96, 1, 0), kSpotNotWater);
  EXPECT_EQ(scr_check_building_placement(caller, cell(20), cell(20), 96, 96, 1, 0), kSpotFree);
  EXPECT_EQ(caller.collidePlayer, eng::noone);
}

// At size 96 with the strip, the wharf's rectangle runs from 624 to 688 across and down to 720.
// The lake covers 608 to 704 across and down to 736, so the wharf touches deep water throughout
// and must still be free.
TEST_F(PlacementTest, AWaterBuildingStandsOnDeepWaterButNotOnWhatElseIsInIt) {
  start_building(0, 0);
  // A lake of deep water, columns 19 to 21 and rows 19 to 22 (the reserved strip's row too).
  for (double col = 19; col <= 21; ++col)
    for (double row = 19; row <= 22; ++row)
      eng::instance_create<obj_DeepWater>(col * 32, row * 32);
  struct Case {
    const char* what;
    double col, water;
    bool wall;  ///< a wall stands in the lake
    double result;
  };
  // The shore building is centred at x 592, left of the lake's edge at 608, so its centre is not
  // in the lake. Its rectangle reaches 624 and overlaps the deep water, which is a barrier to a
  // building that wants no water.
  const Case cases[] = {
      {"a wharf over the lake", 20, 1, false, kSpotFree},
      {"a wharf over a wall in the lake", 20, 1, true, kSpotBlocked},
      {"a dry building on the shore reaching into the lake", 18, 0, false, kSpotBlocked},
  };
  for (const Case& c : cases) {
    // The wall's corner is (672, 672), inside the rectangle that ends at 688.
    const eng::InstanceId wall =
        c.wall ? eng::instance_create<obj_Wall>(21 * 32, 21 * 32) : eng::noone;
    PlacementFields caller;
    EXPECT_EQ(scr_check_building_placement(caller, cell(c.col), cell(20), 96, 96, c.water, 1),
              c.result)
        << c.what;
    if (c.wall) {
      // The rectangle meets many deep-water barriers as well, so the field must hold the wall
      // itself and not one of them.
      EXPECT_EQ(caller.collideBarrier, wall) << c.what;
    }
    if (wall != eng::noone) eng::instance_destroy(wall);
  }
}

// The prefix alone is enough, case matters, and a value that is not a string gives false.
TEST_F(PlacementTest, OnlyAStringBeginningWithTileIsATileKind) {
  const std::pair<eng::Value, bool> names[] = {{"tile_Water", true}, {"tile_", true},
                                               {"tile", false},      {"Tile_Water", false},
                                               {"obj_Wall", false},  {3.0, false}};
  for (const auto& [name, tile] : names) EXPECT_EQ(scr_building_is_tile(name), tile) << name.str();
}

// The plot's corner depends on the size. From a click on cell 20, one cell starts at 20; two cells
// start at 19 and cover 19 and 20; three start at 19 and cover 19 to 21.
TEST_F(PlacementTest, BuildingsOfEachSizeStandOnTheGridAsleepUnderAPlotOfTheirSize) {
  struct Case {
    const char* command;
    const char* object;
    double corner;  ///< in cells, from the clicked cell (20, 20)
    const char* plot_sprite;
  };
  const Case cases[] = {{"btnBuildWall", "obj_Wall", 20, "spr_Plot1"},
                        {"btnBuildTree", "obj_Tree", 19, "spr_Plot2"},
                        {"btnBuildFountain", "obj_HealingFountain", 19, "spr_Plot2"},
                        {"btnBuildMine", "obj_MiningCamp", 19, "spr_Plot3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // Every case clicks the same cell, so it needs a new world without the plot of the case
    // before.
    fresh();
    start_building(0, 0);
    const double gold = building_cost(c.object, "gold").real();
    const double wood = building_cost(c.object, "wood").real();
    // Having exactly the price must be enough, and both stocks must then read 0, which checks the
    // limit and the charge together.
    set_stock(gold, wood);  // exactly the price
    press_button(c.command);
    click_cell(20, 20);
    obj_Plot* plot = plot_of(c.object);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->x, c.corner * 32);
    EXPECT_EQ(plot->y, c.corner * 32);
    EXPECT_EQ(plot->sprite_index, eng::asset_get_index(c.plot_sprite));
    // find_instance still reaches a deactivated instance, while instance_exists does not. The
    // building is therefore there, but asleep.
    const eng::Instance* building = eng::find_instance(plot->buildTarget);
    EXPECT_EQ(building->x, c.corner * 32);
    EXPECT_FALSE(eng::instance_exists(plot->buildTarget));  // found by no search
    EXPECT_EQ(stock("gold"), 0);
    EXPECT_EQ(stock("wood"), 0);
    EXPECT_EQ(me().plot, plot->id);
    EXPECT_TRUE(playing("sfx_BuildingPlaced"));
    const double size = building_cost(c.object, "size").real();
    // A building that costs no wood has no such text to look for.
    if (wood > 0) {  // the price drawn at the building's corner before the grid move
      const obj_TextEmitter* t = text_shown("-" + eng::string(wood));
      ASSERT_NE(t, nullptr);
      EXPECT_LE(t->x - (cell(20) - size / 2), 3);  // it has drifted for a few steps since
    }
  }
}

// The camp sleeps under its plot, so the second order on the same cell has to be stopped by the
// plot. The refusal must cost nothing: the gold is down by the camp's price alone.
TEST_F(PlacementTest, ABuildingWaitsWithItsAlarmsKeptAndTheSecondPlacementMeetsThePlot) {
  start_building(500, 500);
  press_button("btnBuildMill");
  click_cell(20, 20);
  obj_Plot* plot = plot_of("obj_LumberCamp");
  ASSERT_NE(plot, nullptr);
  auto* camp = dynamic_cast<GameObject*>(eng::find_instance(plot->buildTarget));
  ASSERT_TRUE(camp->alarmCnt.held());
  const double before = camp->alarm[11];
  step(5);
  EXPECT_EQ(camp->alarm[11], before);  // asleep: its alarms stand still
  press_button("btnBuildWall");
  click_cell(20, 20);
  EXPECT_TRUE(shown("Invalid location!"));
  EXPECT_EQ(stock("gold"), 500 - building_cost("obj_LumberCamp", "gold").real());
}

// One cell goes through water twice, a defence path, a dirt road and grass. Each new tile must
// replace what lay there on either layer, or the later lookups would find the old ground.
TEST_F(PlacementTest, LaidTilesClearTheirCellFirstAndWaterAndPathsAreFoundAgain) {
  start_building(500, 500);
  lay(64, 0, 20, 20, kFloorLayerDepth);  // dirt
  lay(0, 224, 20, 20, kPathLayerDepth);  // a damage-boost path
  eng::instance_create<obj_Fish>(20 * 32, 20 * 32);
  const eng::InstanceId next_fish = eng::instance_create<obj_Fish>(21 * 32, 20 * 32);
  // The second water tile replaces the first: one animation tile remains, yet the price is paid
  // twice.
  for (int i = 0; i < 2; ++i) {
    press_button("btnBuildWater");
    click_cell(20, 20);
  }
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_WaterAnimationTile>()), 1);
  // The fish in the laid cell is gone and the one in the next cell, 32 pixels to the right, lives
  // on.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Fish>()), 1);
  EXPECT_TRUE(eng::instance_exists(next_fish));
  EXPECT_FALSE(eng::tile_exists(tile_at(kPathLayerDepth, 20, 20)));
  EXPECT_EQ(eng::tile_get_left(tile_at(kFloorLayerDepth, 20, 20)), 32);
  PlacementFields caller;
  // The laid tile must count as water for the check too, so a building that wants water may stand
  // here.
  EXPECT_EQ(scr_check_building_placement(caller, cell(20), cell(20), 32, 32, 1, 0), kSpotFree);
  EXPECT_EQ(stock("wood"), 500 - 2 * building_cost("tile_Water", "wood").real());

  press_button("btnBuildDefenseBoostPath");
  click_cell(20, 20);
  EXPECT_FALSE(eng::tile_exists(tile_at(kFloorLayerDepth, 20, 20)));  // the water went
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_WaterAnimationTile>()), 0);
  // The boost tests look at the ground under the commander, so he is moved onto the cell first.
  me().x = cell(20);
  me().y = cell(20);
  EXPECT_TRUE(scr_is_over_defense_boost(me()));
  EXPECT_FALSE(scr_is_over_damage_boost(me()));
  press_button("btnBuildDirtRoad");
  click_cell(20, 20);
  EXPECT_FALSE(scr_is_over_defense_boost(me()));
  EXPECT_EQ(me().tx, 32);
  EXPECT_EQ(me().ty, 64);
  // Grass is the absence of tiles: laying it leaves the cell empty on both layers.
  press_button("btnBuildGrass");
  click_cell(20, 20);
  EXPECT_FALSE(eng::tile_exists(tile_at(kPathLayerDepth, 20, 20)));
  EXPECT_FALSE(eng::tile_exists(tile_at(kFloorLayerDepth, 20, 20)));
}

// The controller's tile set is changed before the buttons are pressed. The two tiles go to
// separate cells, 20 and 22, since a tile clears the cell it is laid in.
TEST_F(PlacementTest, OnSnowTheGroundComesFromTheSnowTilesButTheBoostPathsDoNot) {
  start_building(500, 500);
  controller().tileset = eng::asset_get_index("bgd_SnowTiles");
  press_button("btnBuildStone");
  click_cell(20, 20);
  press_button("btnBuildRegenBoostPath");
  click_cell(22, 20);
  EXPECT_EQ(eng::tile_get_background(tile_at(kFloorLayerDepth, 20, 20)),
            eng::asset_get_index("bgd_SnowTiles"));
  EXPECT_EQ(eng::tile_get_background(tile_at(kPathLayerDepth, 22, 20)),
            eng::asset_get_index("bgd_EnvironmentTiles"));
}

// x 640 lies halfway between the centres of cells 19 and 20, and 672 halfway between those of 20
// and 21. Both ties go to the even index, 20, so rounding halves upwards would put the second tile
// in cell 21.
TEST_F(PlacementTest, ACursorOnACellBoundaryLaysTheTileInTheCellOfEvenIndex) {
  start_building(500, 500);
  for (double x : {20 * 32.0, 21 * 32.0}) {  // both boundaries of cell 20
    press_button("btnBuildDirt");
    click_at(x, cell(20));
  }
  EXPECT_TRUE(eng::tile_exists(tile_at(kFloorLayerDepth, 20, 20)));
  EXPECT_FALSE(eng::tile_exists(tile_at(kFloorLayerDepth, 19, 20)));
  EXPECT_FALSE(eng::tile_exists(tile_at(kFloorLayerDepth, 21, 20)));
  // Both clicks are paid for, although they end in the same cell.
  EXPECT_EQ(stock("wood"), 500 - 2 * building_cost("tile_Dirt", "wood").real());
}

}  // namespace
}  // namespace game::test
