// Build mode through the window's input: a build command given by a button, placements and
// refusals by clicks on the map, the enemy test, Shift, the demolish tool and the right click, and
// a wall and a lumber camp built by a builder and paid from the stock.
#include <string>

#include "construction/building_costs.h"
#include "construction/construction_test_support.h"
#include "construction/rubble.h"
#include "defences/towers.h"
#include "defences/wall.h"
#include "economy/hubs.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/tiles.h"
#include "game/controller.h"
#include "gui/small_square_button.h"
#include "render/path_tiles.h"

namespace game::test {
namespace {

using BuildTest = GameTest;

// Drives build mode from the outside: each test presses a build or demolish button, clicks the
// map, lets the game step and then looks at plots, stock, texts, sounds and the controller's mode.
// Expected payments are worked out from the loaded cost table through price, so a changed price in
// the data does not break the sums. The tests that loop over cases of their own call fresh before
// start_building, so that no instance, sound or mode of one case reaches the next.
double price(const std::string& mode, const char* key) {
  return building_cost(mode, key).real();
}

TEST_F(BuildTest, ABuilderCompletesAWallAndALumberCampPlacedWithTheMouseAndTheStockPaysForBoth) {
  start_building(500, 500);
  press_button("btnBuildWall");
  EXPECT_EQ(controller().buildMode, "obj_Wall");
  EXPECT_EQ(controller().playerMode, 7);
  click_cell(16, 12);
  EXPECT_EQ(controller().buildMode, "none");  // one placement, then build mode ends
  EXPECT_EQ(controller().playerMode, 0);
  press_button("btnBuildMill");
  click_cell(20, 12);

  obj_Plot* wall_plot = plot_of("obj_Wall");
  obj_Plot* camp_plot = plot_of("obj_LumberCamp");
  ASSERT_NE(wall_plot, nullptr);
  ASSERT_NE(camp_plot, nullptr);
  EXPECT_EQ(wall_plot->x, 16 * 32);
  EXPECT_EQ(camp_plot->x, 19 * 32);  // three cells wide, centred on the clicked one
  EXPECT_EQ(camp_plot->sprite_index, eng::asset_get_index("spr_Plot3"));
  const double gold = 500 - price("obj_Wall", "gold") - price("obj_LumberCamp", "gold");
  const double wood = 500 - price("obj_Wall", "wood") - price("obj_LumberCamp", "wood");
  EXPECT_EQ(stock("gold"), gold);
  EXPECT_EQ(stock("wood"), wood);
  // Two zero prices would let the sums above hold with nothing paid, so the wood must really have
  // dropped.
  EXPECT_LT(wood, 500);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Wall>()), 0);  // asleep under the plots

  auto& builder = *eng::as<obj_Miner>(eng::instance_create<obj_Miner>(kHomeX, kHomeY + 64));
  builder.gatherTime = eng::room_speed / 4;
  // Ids are kept instead of the plot pointers, because a plot is gone once its building is
  // complete and build still has to name it.
  const eng::InstanceId wall_id = wall_plot->id, camp_id = camp_plot->id;
  EXPECT_EQ(build(builder, wall_id), 3);  // 22.5 steps of work, 7.5 a stroke
  // At 7.5 a stroke, the wall's 22.5 is used up in exactly 3 strokes; 9 strokes mean that the camp
  // needs more than 60 and at most 67.5.
  EXPECT_EQ(build(builder, camp_id), 9);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Wall>()), 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_LumberCamp>()), 1);
  EXPECT_EQ(the<obj_Wall>().x, 16 * 32);
  // The finished buildings carry the price they were placed for, and the stock is the same as
  // before the work, so completion charges nothing a second time.
  EXPECT_EQ(the<obj_Wall>().goldCost, price("obj_Wall", "gold"));
  EXPECT_EQ(the<obj_LumberCamp>().woodCost, price("obj_LumberCamp", "wood"));
  EXPECT_EQ(stock("gold"), gold);
  EXPECT_EQ(stock("wood"), wood);
}

// Here no test helper hands the plots to the builder: he is only created, and the game's own steps
// must lead him to both.
TEST_F(BuildTest, AWorkshopsBuilderFindsAndCompletesTheWallAndTheCampByItself) {
  start_building(500, 500, {at("obj_Workshop", 8 * 32, 16 * 32)});
  press_button("btnBuildWall");
  click_cell(16, 12);
  press_button("btnBuildMill");
  click_cell(20, 12);
  const eng::InstanceId wall_plot = plot_of("obj_Wall")->id,
                        camp_plot = plot_of("obj_LumberCamp")->id;
  const double gold = stock("gold"), wood = stock("wood");
  eng::instance_create<obj_Builder>(8 * 32 + 48, 16 * 32 + 48);  // a recruit out of the workshop
  // The loop ends as soon as both plots are gone. The limit of 3000 steps makes a builder who
  // never finishes fail the expectations below instead of hanging the test.
  for (int i = 0; i < 3000 && (eng::instance_exists(wall_plot) || eng::instance_exists(camp_plot));
       ++i)
    step();
  EXPECT_FALSE(eng::instance_exists(wall_plot));
  EXPECT_FALSE(eng::instance_exists(camp_plot));
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Wall>()), 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_LumberCamp>()), 1);
  EXPECT_EQ(stock("gold"), gold);  // building costs no more than the placement paid
  EXPECT_EQ(stock("wood"), wood);
}

TEST_F(BuildTest, EachRefusalIsToldWithItsTextAndItsSoundsAndNothingIsPaid) {
  struct Case {
    const char* what;
    const char* command;
    double gold, wood;
    bool on_wall;  ///< clicked on a wall's cell, else on the commander
    const char* text;
    const char* voice;
  };
  // The rows also fix which reason wins when several apply. The poor camp is clicked on the
  // commander, where a wall is an invalid location, yet it is told of resources; the wharf on the
  // same spot is told of water; and the poor road on the wall's cell hears of its price, not of
  // the barrier.
  const Case cases[] = {
      {"too poor", "btnBuildMill", 0, 500, false, "Not enough resources!",
       "sfx_OverlordWeDontHaveTheResources"},
      {"on the commander", "btnBuildWall", 500, 500, false, "Invalid location!",
       "sfx_OverlordYouCannotPlaceThatThere"},
      {"on a wall", "btnBuildMill", 500, 500, true, "Invalid location!",
       "sfx_OverlordYouCannotPlaceThatThere"},
      {"a wharf on dry land", "btnBuildWharf", 500, 500, false, "Must place on water!",
       "sfx_OverlordMustPlaceOnWater"},
      {"a tower off a wall", "btnBuildTurret", 500, 500, false, "Invalid location!",
       "sfx_OverlordYouCannotPlaceThatThere"},
      {"a poor tower", "btnBuildTurret", 0, 0, true, "Not enough resources!",
       "sfx_OverlordWeDontHaveTheResources"},
      {"a tile on a barrier", "btnBuildDirtRoad", 500, 500, true, "Invalid location!",
       "sfx_OverlordYouCannotPlaceThatThere"},
      {"a poor tile", "btnBuildStoneRoad", 0, 0, true, "Not enough resources!",
       "sfx_OverlordWeDontHaveTheResources"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    start_building(c.gold, c.wood);
    // The wall stands in every case, also in those that click the commander, so the check at the
    // end can show that a refusal never removes it.
    const eng::InstanceId wall = eng::instance_create<obj_Wall>(16 * 32, 12 * 32);
    press_button(c.command);
    if (c.on_wall)
      click_cell(16, 12);
    else
      click_at(kHomeX + 4, kHomeY + 4);
    const obj_TextEmitter* told = text_shown(c.text);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->color, 16777215);  // white
    EXPECT_TRUE(playing("sfx_CantBuild"));
    EXPECT_TRUE(playing(c.voice));
    EXPECT_EQ(stock("gold"), c.gold);
    EXPECT_EQ(stock("wood"), c.wood);
    // Each kind of placement leaves a different trace: a building leaves a plot, a tower stands at
    // once without one, and a road is only a tile on the path layer. One check alone would miss
    // the other two.
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Plot>()), 0);
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TowerParent>()), 0);
    EXPECT_FALSE(eng::tile_exists(eng::tile_layer_find(kPathLayerDepth, cell(16), cell(12))));
    EXPECT_TRUE(eng::instance_exists(wall));
    EXPECT_EQ(controller().buildMode, "none");  // a refusal ends the mode like a placement
  }
}

TEST_F(BuildTest, AnEnemyOrEnemyBuildingWithinAHundredPixelsRefusesTheClickAndKeepsBuildMode) {
  struct Case {
    const char* object;
    double distance;  ///< from the cursor to the instance's box
    bool refused;
  };
  // 99 and 101 lie on either side of the limit of 100, so a changed limit or a distance measured
  // from the instance's origin instead of its box shows up here.
  const Case cases[] = {
      {"obj_GenericEnemy", 99, true},
      {"obj_GenericEnemy", 101, false},
      {"obj_ZezeruMelee", 40, false},  // the older enemies do not count
      {"obj_EnemyStructure", 60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " at " + std::to_string(c.distance));
    fresh();
    start_building(500, 500);
    press_button("btnBuildWall");
    const double cx = cell(16), cy = cell(12);
    const eng::InstanceId e =
        eng::instance_create(cx + c.distance, cy, eng::objects().find(c.object));
    // Held in place while the click is made, its box's left edge `distance` from the cursor.
    const auto hold_still = [&] {
      eng::Instance* enemy = eng::find_active(e);
      ASSERT_NE(enemy, nullptr);
      // Moves the origin so that the box edge, not the origin, lands at the distance. With a box
      // that starts 10 pixels left of the origin, bbox_left() - x is -10, x becomes cx + 109 for a
      // distance of 99, and the edge lies at cx + 99.
      enemy->x = cx + c.distance - (enemy->bbox_left() - enemy->x);
      enemy->y = cy;
    };
    // Press and release are written out as two steps so that the enemy can be put back before
    // each; one that walked during the first step could cross the limit before the second.
    point_room(cx, cy);
    eng::window_input::button_down(eng::mb_left);
    hold_still();
    step();
    point_room(cx, cy);
    eng::window_input::button_up(eng::mb_left);
    hold_still();
    step();
    EXPECT_EQ(shown("Too close to the enemy!"), c.refused);
    // Unlike the other refusals, this one leaves the wall chosen, so the player can click again
    // elsewhere without going back to the button.
    EXPECT_EQ(controller().buildMode, c.refused ? "obj_Wall" : "none");
    EXPECT_EQ(plot_of("obj_Wall") != nullptr, !c.refused);
  }
}

// Covers the two ways the mode outlives or ends without a placement: Shift held over two clicks,
// then a right click that has to clear the build mode and the demolish mode together.
TEST_F(BuildTest, ShiftKeepsBuildModeForTheNextPlacementAndARightClickEndsItWithTheDemolishTool) {
  start_building(500, 500);
  press_button("btnBuildWall");
  hold(eng::vk_shift);
  click_cell(16, 12);
  click_cell(17, 12);
  let_go(eng::vk_shift);
  // A step with Shift already up shows that letting go of the key does not end the mode by itself.
  step();
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Plot>()), 2);
  EXPECT_EQ(controller().buildMode, "obj_Wall");
  // The wall is still chosen when the demolish tool is switched on, so both are active when the
  // right click comes.
  press_button("btnBuildDelete");
  EXPECT_EQ(me().buildDelete, 1);
  click_at(cell(20), cell(12), eng::mb_right);
  EXPECT_EQ(controller().buildMode, "none");
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(me().buildDelete, 0);
}

TEST_F(BuildTest, AClickOverAButtonPlacesNothing) {
  start_building(500, 500);
  press_button("btnBuildWall");
  // The button's origin lies 4 pixels up and left of the cell's centre, which puts the clicked
  // point inside the button. The click then belongs to the button, and the wall stays chosen
  // because nothing was refused.
  const eng::InstanceId b = eng::instance_create<obj_BtnSquare>(cell(16) - 4, cell(12) - 4);
  click_cell(16, 12);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Plot>()), 0);
  EXPECT_EQ(controller().buildMode, "obj_Wall");
  eng::instance_destroy(b);
}

TEST_F(BuildTest, TheDemolishToolLiftsARoadOffOpenGroundButNotFromUnderABarrier) {
  start_building(500, 500);
  const eng::AssetIndex tiles = eng::asset_get_index("bgd_EnvironmentTiles");
  // Both roads are the same tile on the same layer, in columns 16 and 18; only the block over the
  // second differs, so it alone can account for the different outcome.
  eng::tile_add(tiles, 32, 64, 32, 32, 16 * 32, 12 * 32, kPathLayerDepth);
  eng::tile_add(tiles, 32, 64, 32, 32, 18 * 32, 12 * 32, kPathLayerDepth);
  eng::instance_create(18 * 32, 12 * 32, eng::objects().find("obj_Block"));  // rock stays
  for (double col : {16.0, 18.0}) {
    // Both buttons are pressed again for each column because a placement or a refusal ends build
    // mode. With both modes on, one click first lifts the road and then tries to place the wall.
    press_button("btnBuildDelete");
    press_button("btnBuildWall");
    click_cell(col, 12);
  }
  EXPECT_FALSE(eng::tile_exists(eng::tile_layer_find(kPathLayerDepth, cell(16), cell(12))));
  EXPECT_TRUE(eng::tile_exists(eng::tile_layer_find(kPathLayerDepth, cell(18), cell(12))));
  EXPECT_NE(plot_of("obj_Wall"), nullptr);  // the click then placed as usual
}

TEST_F(BuildTest, InDemolishModeAClickedStructureGoesWithoutRefundAndLeavesRubble) {
  // The stock starts empty, so any wood refunded for the wall would show as a value above zero.
  start_building(0, 0);
  const eng::InstanceId wall = eng::instance_create<obj_Wall>(16 * 32, 12 * 32);
  step();
  left_click(wall);
  EXPECT_TRUE(eng::instance_exists(wall));  // an ordinary click selects it
  press_button("btnBuildDelete");
  left_click(wall);
  EXPECT_FALSE(eng::instance_exists(wall));
  EXPECT_EQ(stock("wood"), 0);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Rubble>()), 1);
}

TEST_F(BuildTest, AButtonAtTheClickedCellsCentreRefusesThePlacementAsFarAsTheLastCheckTold) {
  start_building(500, 500);
  // The button covers the cell's centre but not the cursor at the cell's corner.
  eng::instance_create<obj_BtnSquareSmall>(cell(16) - 2, cell(12) - 2);
  // The point is (513, 385), one pixel inside the cell's corner. The button starts near the
  // centre, at about (526, 398), so the cursor misses it while a test of the centre hits it.
  const double corner_x = 16 * 32 + 1, corner_y = 12 * 32 + 1;
  press_button("btnBuildWall");
  // collideBarrier holds what the last barrier check found, and this refusal reads it without a
  // new check. Setting it by hand picks the branch: noone gives only the too-far sound, an
  // instance gives the full refusal.
  me().collideBarrier = eng::noone;
  click_at(corner_x, corner_y);
  EXPECT_TRUE(playing("sfx_TooFar"));
  EXPECT_FALSE(playing("sfx_CantBuild"));  // no barrier found last time: nothing more is told
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Plot>()), 0);
  fresh();
  start_building(500, 500);
  eng::instance_create<obj_BtnSquareSmall>(cell(16) - 2, cell(12) - 2);
  press_button("btnBuildWall");
  // The commander's own id serves here simply as an instance that exists; what matters is that the
  // field is not noone.
  me().collideBarrier = me().id;  // the last check found a barrier
  click_at(corner_x, corner_y);
  EXPECT_TRUE(shown("Invalid location!"));
  EXPECT_EQ(stock("wood"), 500);
}

// Towers skip the plot and the builder: the click pays and the tower stands at once, but only on a
// wall's cell that has no tower yet.
TEST_F(BuildTest, ATowerGoesOntoAWallCellAtOnceAndASecondOneThereIsRefused) {
  start_building(500, 500);
  eng::instance_create<obj_Wall>(16 * 32, 12 * 32);
  step();
  press_button("btnBuildTurret");
  click_cell(16, 12);
  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_Tower>()), 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Plot>()), 0);
  EXPECT_EQ(stock("gold"), 500 - price("obj_Tower", "gold"));
  EXPECT_EQ(stock("wood"), 500 - price("obj_Tower", "wood"));
  EXPECT_TRUE(playing("sfx_BuildingPlaced"));
  press_button("btnBuildHealingTurret");
  click_cell(16, 12);
  EXPECT_TRUE(shown("Invalid location!"));
  // The count goes through the parent object because the refused tower is of another kind than the
  // first; counting obj_Tower would not notice it.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TowerParent>()), 1);
}

}  // namespace
}  // namespace game::test
