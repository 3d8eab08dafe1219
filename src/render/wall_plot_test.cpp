// The wall plot: each code against what stands in a cell, a pattern failing on one code, and the
// clearing of walls at the cells' corners.
#include "render/wall_plot.h"

#include <array>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

constexpr double kPlotX = 320, kPlotY = 320;  // the plot's top-left corner, on the wall grid

class WallPlotTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 1024, 1024);
  }
  static eng::InstanceId make(const char* object, double x, double y) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
  /// The instance the scripts run as, at the plot's corner; any instance serves.
  static eng::Instance& caller(double x = kPlotX, double y = kPlotY) {
    return *eng::find_active(make("obj_PUDDLE_Control", x, y));
  }
  /// Nine codes, all `rest` but cell 4's.
  static std::array<double, 9> pattern(double middle, double rest = kPlotEmpty) {
    std::array<double, 9> codes;
    codes.fill(rest);
    codes[4] = middle;
    return codes;
  }
};

TEST_F(WallPlotTest, EachCodeMatchesWhatStandsAtTheCellsCentre) {
  struct Case {
    const char* name;
    std::vector<const char*> objects;  ///< what stands in the middle cell
    bool empty, wall, tower;           ///< whether codes 0, 1 and 2 match
  };
  const Case cases[] = {
      {"nothing", {}, true, false, false},
      {"a wall", {"obj_Wall"}, false, true, false},
      {"a wall with a tower", {"obj_Wall", "obj_Tower"}, false, false, true},
      {"a tower alone", {"obj_Tower"}, true, false, true},
      {"a wall with a healing tower", {"obj_Wall", "obj_HealingTower"}, false, true, false},
      {"the allied camp's wall", {"obj_WallAlliedZezeru"}, true, false, false},
  };
  for (const Case& c : cases) {
    fresh();
    start_room({}, 1024, 1024);
    for (const char* o : c.objects) make(o, kPlotX + 32, kPlotY + 32);
    make("obj_Fish", kPlotX, kPlotY);  // what else stands in the plot is not looked at
    const eng::Instance& self = caller();
    EXPECT_EQ(activate_plot_prim(self, pattern(kPlotEmpty)), c.empty) << c.name;
    EXPECT_EQ(activate_plot_prim(self, pattern(kPlotWall)), c.wall) << c.name;
    EXPECT_EQ(activate_plot_prim(self, pattern(kPlotTower)), c.tower) << c.name;
    EXPECT_EQ(activate_plot_prim(self, pattern(static_cast<double>(kPlotTower) + 0.9)), c.tower)
        << c.name;
  }
}

TEST_F(WallPlotTest, APatternNeedsEveryCellAndACodeOutOfRangeFailsIt) {
  // Walls round the middle, a tower on the bottom-right one.
  for (int cell : {0, 1, 2, 3, 5, 6, 7, 8})
    make("obj_Wall", kPlotX + 32 * (cell % 3), kPlotY + 32 * (cell / 3));
  make("obj_Tower", kPlotX + 64, kPlotY + 64);
  make("obj_Wall", kPlotX + 96, kPlotY);  // outside the plot: never looked at
  make("obj_Wall", kPlotX, kPlotY + 96);  // where a tenth cell would be
  const eng::Instance& self = caller();
  EXPECT_EQ(activate_plot_prim(self, {1, 1, 1, 1, 0, 1, 1, 1, 2}), 1);
  EXPECT_EQ(activate_plot_prim(self, {1, 1, 1, 1, 0, 1, 1, 1, 1}), 0);
  EXPECT_EQ(activate_plot_prim(self, {0, 1, 1, 1, 0, 1, 1, 1, 2}), 0);
  for (double bad : {3.0, 3.5, -1.0, 1e300}) {
    std::array<double, 9> codes{1, 1, 1, 1, 0, 1, 1, 1, 2};
    codes[4] = bad;
    EXPECT_EQ(activate_plot_prim(self, codes), 0) << bad;
  }
  EXPECT_EQ(activate_plot(self, 0), 1);
  EXPECT_EQ(activate_plot(self, 4), 0);
  EXPECT_EQ(activate_plot_tower(self, 8.7), 1);
  for (double cell : {-1.0, 9.0, -8.9, 1e300}) {
    EXPECT_EQ(activate_plot(self, cell), 0) << cell;
    EXPECT_EQ(activate_plot_tower(self, cell), 0) << cell;
  }
}

TEST_F(WallPlotTest, ClearingDestroysTheWallsAtTheCellsCornersOnly) {
  // The plot starts 16 pixels into a wall cell, so corners and centres lie in different walls.
  const double x = kPlotX + 16, y = kPlotY + 16;
  const eng::InstanceId at_corner = make("obj_Wall", kPlotX, kPlotY);  // holds cell 0's corner
  const eng::InstanceId twin = make("obj_Wall", kPlotX, kPlotY);
  const eng::InstanceId tower = make("obj_Tower", kPlotX, kPlotY);
  const eng::InstanceId at_centre = make("obj_Wall", x + 80, y + 80);  // cell 8's centre only
  const eng::InstanceId outside = make("obj_Wall", x + 128, y);
  const eng::Instance& self = caller(x, y);
  EXPECT_EQ(activate_plot(self, 8), 1);
  EXPECT_EQ(clear_grid(self), 0);
  EXPECT_NE(eng::instance_exists(at_corner), eng::instance_exists(twin));  // one a corner
  EXPECT_TRUE(eng::instance_exists(tower));
  EXPECT_TRUE(eng::instance_exists(at_centre));
  EXPECT_TRUE(eng::instance_exists(outside));
  EXPECT_EQ(activate_plot(self, 8), 1);
}

}  // namespace
}  // namespace game::test
