// Building plots: their work by size, completion by strokes, the cheat and the pause, the
// commander's work by hand, what they clear, how they are cancelled or wiped out, and the enemy's
// path grid they leave behind.
#include "construction/plot.h"

#include <string>

#include "construction/construction_test_support.h"
#include "defences/wall.h"
#include "economy/hubs.h"
#include "enemy_command/controllers.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/motion.h"
#include "game/controller.h"
#include "game/globals.h"
#include "player/player.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 480, kY = 480;

class PlotTest : public GameTest {
 protected:
  /// A building of `object` under a new plot at (x, y), as a placement makes it: the plot's
  /// sprite for the building's size, its building in place of the default wall, deactivated.
  static obj_Plot& place(const std::string& object, double x, double y,
                         const std::string& plot_sprite) {
    auto& plot = *eng::as<obj_Plot>(eng::instance_create<obj_Plot>(x, y));
    plot.sprite_index = eng::asset_get_index(plot_sprite);
    const eng::InstanceId building = eng::instance_create(x, y, eng::objects().find(object));
    plot.buildTarget = building;
    eng::instance_deactivate_object(building);
    return plot;
  }
  static bool alive(eng::InstanceId id) { return eng::find_instance(id) != nullptr; }
};

TEST_F(PlotTest, TheWorkGrowsWithThePlotsWidthAndTheDefaultWallIsNeverSeen) {
  start_commander(kX - 300, kY);
  const std::pair<const char*, double> sizes[] = {
      {"spr_Plot1", 22.5}, {"spr_Plot2", 45}, {"spr_Plot3", 67.5}};
  for (auto [sprite, work] : sizes) {
    auto& plot = *eng::as<obj_Plot>(eng::instance_create<obj_Plot>(kX, kY));
    EXPECT_EQ(plot.buildTime, 22.5);
    plot.sprite_index = eng::asset_get_index(sprite);
    step();
    // A plot given no building in its first step builds a wall.
    const eng::InstanceId wall = plot.buildTarget;
    EXPECT_EQ(eng::find_instance(wall)->object_index, eng::object_index_of<obj_Wall>());
    EXPECT_FALSE(eng::instance_exists(wall));  // there, but asleep
    EXPECT_EQ(plot.buildTime, work) << sprite;
    EXPECT_EQ(plot.maxTime, work);
    eng::instance_destroy(plot.id);
    EXPECT_FALSE(alive(wall));
  }
  // A completed plot's default wall stays asleep.
  obj_Plot& plot = place("obj_LumberCamp", kX, kY, "spr_Plot3");
  step();
  plot.buildTime = 0;
  step();
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Wall>()), 0);
  EXPECT_TRUE(eng::instance_exists(eng::object_index_of<obj_LumberCamp>()));
}

TEST_F(PlotTest, StrokesWorkTheBuildingOffAndTheLastOneWakesIt) {
  start_commander(kX - 300, kY);
  obj_Plot& plot = place("obj_LumberCamp", kX, kY, "spr_Plot2");
  const eng::InstanceId id = plot.id, camp = plot.buildTarget;
  step();
  EXPECT_FALSE(eng::instance_exists(camp));
  plot.buildTime -= 22.5;
  EXPECT_DOUBLE_EQ((plot.maxTime - plot.buildTime) / plot.maxTime, 0.5);  // the bar, half wide
  eng::event_user(id, 0);
  EXPECT_TRUE(alive(id));
  plot.buildTime -= 30;  // an overshoot completes like an exact stroke
  eng::event_user(id, 0);
  EXPECT_FALSE(alive(id));
  EXPECT_TRUE(eng::instance_exists(camp));
}

TEST_F(PlotTest, TheCheatCompletesANewPlotAtOnceAndThePauseStopsOnlyTheStepCheck) {
  start_commander(kX - 300, kY);
  global.instantBuild = 1;
  const eng::InstanceId quick = place("obj_LumberCamp", kX, kY, "spr_Plot3").id;
  step();
  EXPECT_FALSE(alive(quick));
  global.instantBuild = 0;

  obj_Plot& plot = place("obj_LumberCamp", kX + 200, kY, "spr_Plot3");
  const eng::InstanceId id = plot.id;
  step();
  global.Paused = 1;
  plot.buildTime = 0;
  step(3);
  EXPECT_TRUE(alive(id));
  eng::event_user(id, 0);
  EXPECT_FALSE(alive(id));
}

TEST_F(PlotTest, TheCommanderBuildsAPlotInReachByHandAndIsToldWhenItIsTooFar) {
  obj_Player& p = start_commander(kX - 20, kY + 16);
  obj_Plot& near = place("obj_LumberCamp", kX, kY, "spr_Plot1");
  obj_Plot& far = place("obj_LumberCamp", kX + 600, kY, "spr_Plot1");
  const eng::InstanceId near_id = near.id, camp = near.buildTarget;
  step();
  right_click(far.id);
  EXPECT_TRUE(playing("sfx_TooFar"));
  EXPECT_EQ(controller().playerMode, 0);
  right_click(near_id);
  EXPECT_EQ(controller().playerMode, 8);
  EXPECT_EQ(p.target, near_id);
  EXPECT_EQ(p.sprite_index, eng::asset_get_index("spr_PlayerBuilding"));
  // 22.5 units at 5 a stroke, a stroke every 5 steps.
  step(30);
  EXPECT_FALSE(alive(near_id));
  EXPECT_TRUE(eng::instance_exists(camp));
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(p.sprite_index, p.sprite_walking);
}

TEST_F(PlotTest, ARightClickOnBareGroundEndsNoBuildingByHand) {
  // Every right release leaves build mode; that must not end his work on a plot.
  obj_Player& p = start_commander(kX - 20, kY + 16);
  const eng::InstanceId plot = place("obj_LumberCamp", kX, kY, "spr_Plot1").id;
  step();
  right_click(plot);
  ASSERT_EQ(controller().playerMode, 8);
  click_at(kX - 300, kY + 300, eng::mb_right);
  EXPECT_EQ(controller().playerMode, 8);
  EXPECT_EQ(p.target, plot);
  EXPECT_EQ(p.sprite_index, eng::asset_get_index("spr_PlayerBuilding"));
}

TEST_F(PlotTest, CompletingAPlotThatIsNotHisTargetLeavesTheCommanderAtWork) {
  obj_Player& p = start_commander(kX - 20, kY + 16);
  obj_Plot& mine = place("obj_LumberCamp", kX, kY, "spr_Plot1");
  obj_Plot& other = place("obj_LumberCamp", kX + 600, kY, "spr_Plot1");
  step();
  right_click(mine.id);
  ASSERT_EQ(controller().playerMode, 8);
  other.buildTime = 0;
  eng::event_user(other.id, 0);
  EXPECT_EQ(controller().playerMode, 8);
  EXPECT_EQ(p.sprite_index, eng::asset_get_index("spr_PlayerBuilding"));
}

TEST_F(PlotTest, APlotClearsATreeButAnEnemyWipesItOutWithItsBuildingAndNothingIsRefunded) {
  start_commander(kX - 300, kY, {at("obj_TreeGrassland002", kX + 8, kY + 8)});
  const eng::InstanceId tree = eng::instance_find(eng::object_index_of<obj_TreeParent>(), 0);
  ASSERT_NE(tree, eng::noone);
  const double wood = stock("wood"), gold = stock("gold");
  obj_Plot& plot = place("obj_LumberCamp", kX, kY, "spr_Plot3");
  const eng::InstanceId id = plot.id, camp = plot.buildTarget;
  step();
  EXPECT_FALSE(alive(tree));
  EXPECT_TRUE(alive(id));
  eng::instance_create(kX + 48, kY + 48, eng::objects().find("obj_ZezeruMelee"));
  step();
  EXPECT_FALSE(alive(id));
  EXPECT_FALSE(alive(camp));
  EXPECT_EQ(stock("wood"), wood);
  EXPECT_EQ(stock("gold"), gold);
}

TEST_F(PlotTest, InDemolishModeALeftClickCancelsThePlotAndItsBuilding) {
  obj_Player& p = start_commander(kX - 300, kY);
  obj_Plot& plot = place("obj_LumberCamp", kX, kY, "spr_Plot3");
  const eng::InstanceId id = plot.id, camp = plot.buildTarget;
  step();
  left_click(id);
  EXPECT_TRUE(alive(id));
  p.buildDelete = 1;
  left_click(id);
  EXPECT_FALSE(alive(id));
  EXPECT_FALSE(alive(camp));
}

class PlotGridTest : public GameTest {
 protected:
  /// The cell (col, row) is open to every battalion, those that go round walls included.
  static bool open_to_the_enemy(double col, double row) {
    const auto& c = *eng::first<obj_EnemyAIController>();
    return eng::mp_grid_get_cell(c.blockgridWalls, col, row) >= 0 &&
           eng::mp_grid_get_cell(c.blockgridDontAttackWalls, col, row) >= 0;
  }
};

// A lumber camp ordered on cell (20, 20) stands on cells 19 to 21; its plot's corner is cell
// (19, 19). However the site ends, the enemy may walk there again.
TEST_F(PlotGridTest, ASiteCancelledWipedOutOrBuiltAndDestroyedLeavesItsCellsOpen) {
  enum class End { Cancelled, WipedOut, BuiltThenDestroyed };
  for (End end : {End::Cancelled, End::WipedOut, End::BuiltThenDestroyed}) {
    SCOPED_TRACE(static_cast<int>(end));
    fresh();
    start_building(1000, 1000);
    ASSERT_TRUE(open_to_the_enemy(19, 19));
    press_button("btnBuildMill");
    click_cell(20, 20);
    obj_Plot* plot = plot_of("obj_LumberCamp");
    ASSERT_NE(plot, nullptr);
    const eng::InstanceId site = plot->id, camp = plot->buildTarget;
    step(2);
    switch (end) {
      case End::Cancelled:
        press_button("btnDelete");
        click_cell(20, 20);
        break;
      case End::WipedOut:
        eng::instance_create(cell(20), cell(20), eng::objects().find("obj_ZezeruMelee"));
        step();
        break;
      case End::BuiltThenDestroyed:
        global.instantBuild = 1;
        step();
        global.instantBuild = 0;
        ASSERT_TRUE(eng::instance_exists(camp));
        press_button("btnDelete");
        click_cell(20, 20);
        break;
    }
    EXPECT_FALSE(eng::instance_exists(site));
    EXPECT_EQ(eng::find_instance(camp), nullptr);
    for (double col = 19; col <= 21; ++col)
      for (double row = 19; row <= 21; ++row)
        EXPECT_TRUE(open_to_the_enemy(col, row)) << col << ", " << row;
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Wall>()), 0);
  }
}

}  // namespace
}  // namespace game::test
