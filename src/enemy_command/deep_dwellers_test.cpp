// The deep dwellers' spreading: the spot drawn around the caller, the four tests that refuse it,
// and the tree's and growths' spreading timers with their cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "enemy_command/enemy_structures.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

constexpr double kTreeX = 1024, kTreeY = 1024;  // the tree's sprite is 128 x 128
constexpr double kGround = 300000;

class GrowthSpreadingTest : public GameTest {
 protected:
  /// A seed whose next two draws of irandom(8) are `a` and `b`.
  static double seed_for(double a, double b) {
    for (double s = 0; s < 100000; ++s) {
      eng::random_set_seed(s);
      const double da = eng::irandom(8);
      if (da == a && eng::irandom(8) == b) return s;
    }
    ADD_FAILURE() << "no seed for " << a << ", " << b;
    return 0;
  }
  static int growths() {
    return eng::instance_number(eng::object_index_of<obj_DeepDwellerGrowth>());
  }
  static eng::InstanceId make(const std::string& object, double x, double y) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
};

TEST_F(GrowthSpreadingTest, ASpotOfTheNineByNineGridBecomesAGrowthUnlessOneOfFourTestsRefusesIt) {
  struct Case {
    std::string what;
    double a, b;  ///< the two draws: the spot is 32 x draw - 128 from the caller
    std::string blocker;  ///< placed at `bx`, `by`
    double bx = 0, by = 0;
    double tile_left = -1, tile_top = -1;  ///< a ground tile laid on the spot
    bool grows;
  };
  const double sx = kTreeX + 32 * 8 - 128, sy = kTreeY + 32 * 6 - 128;  // (1152, 1088)
  const std::vector<Case> cases{
      {"open ground", 8, 6, "", 0, 0, -1, -1, true},
      {"the far corner of the grid", 8, 8, "", 0, 0, -1, -1, true},
      {"the nearest corner", 0, 0, "", 0, 0, -1, -1, true},
      {"the tree's own place: the tree blocks nothing", 4, 4, "", 0, 0, -1, -1, true},
      {"a rock on the spot", 8, 6, "obj_Block", sx, sy, -1, -1, false},
      {"a rock on the way from the tree's middle", 8, 6, "obj_Block", sx, sy + 32, -1, -1, false},
      {"a growth within a cell of the offset spot", 8, 6, "obj_DeepDwellerGrowth", sx + 64 + 28,
       sy + 64, -1, -1, false},
      {"a growth farther away", 8, 6, "obj_DeepDwellerGrowth", sx + 64 + 40, sy + 64, -1, -1,
       true},
      {"the barren ground tile", 8, 6, "", 0, 0, 32, 0, false},
      {"another tile of its column", 8, 6, "", 0, 0, 32, 64, true},
      {"the first tile", 8, 6, "", 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::reset_runtime();
    for (eng::TileId t : eng::tile_get_ids()) eng::tile_delete(t);
    start_room({at("obj_DeepDwellerTree", kTreeX, kTreeY)});
    auto& tree = *eng::first<obj_DeepDwellerTree>();
    if (!c.blocker.empty()) make(c.blocker, c.bx, c.by);
    const double spotX = kTreeX + 32 * c.a - 128, spotY = kTreeY + 32 * c.b - 128;
    if (c.tile_left >= 0)
      eng::tile_add(eng::assets().find(eng::AssetKind::Background, "bgd_EnvironmentTiles"),
                    c.tile_left, c.tile_top, 32, 32, spotX, spotY, kGround);
    const int before = growths();
    eng::random_set_seed(seed_for(c.a, c.b));
    scr_deep_dweller_expand_growths(tree, tree.minDistanceFromNeighbors);
    EXPECT_EQ(tree.spawnX, spotX);
    EXPECT_EQ(tree.spawnY, spotY);
    EXPECT_EQ(growths() - before, c.grows ? 1 : 0);
    if (c.tile_left >= 0) {
      EXPECT_EQ(tree.tx, c.tile_left);
      EXPECT_EQ(tree.ty, c.tile_top);
    }
    if (c.grows) {
      const eng::InstanceId grown = eng::collision_point(
          spotX, spotY, eng::object_index_of<obj_DeepDwellerGrowth>(), false, false);
      ASSERT_NE(grown, eng::noone);
      EXPECT_EQ(eng::as<eng::Instance>(grown)->x, spotX);
    }
  }
}

TEST_F(GrowthSpreadingTest, AGrowthNeverSpreadsOntoItsOwnPlace) {
  start_room({at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  auto& growth = *eng::as<obj_DeepDwellerGrowth>(make("obj_DeepDwellerGrowth", 512, 512));
  eng::random_set_seed(seed_for(4, 4));
  scr_deep_dweller_expand_growths(growth, growth.minDistanceFromNeighbors);
  EXPECT_EQ(growth.spawnX, 512);
  EXPECT_EQ(growth.spawnY, 512);
  EXPECT_EQ(growths(), 1);
  eng::random_set_seed(seed_for(4, 7));
  scr_deep_dweller_expand_growths(growth, growth.minDistanceFromNeighbors);
  EXPECT_EQ(growths(), 2);
}

TEST_F(GrowthSpreadingTest, GrowthsSpreadOnTheirTimerWhileATreeStandsAndTheRoomIsBelowItsCap) {
  start_room({at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  auto& tree = *eng::first<obj_DeepDwellerTree>();
  EXPECT_EQ(tree.alarm[1], -1);  // nothing arms the tree's spreading but an outside call
  tree.alarm[1] = 1;
  eng::random_set_seed(seed_for(8, 6));
  step();
  ASSERT_EQ(growths(), 1);
  EXPECT_EQ(tree.alarm[1], -1);  // once a setting
  auto& growth = *eng::first<obj_DeepDwellerGrowth>();
  EXPECT_EQ(growth.expansionSpeed, 450);
  EXPECT_GE(growth.alarm[1], 450);
  EXPECT_LE(growth.alarm[1], 750);
  // Its timer spreads and re-arms; left alone, the field grows and keeps its spacing.
  for (int i = 0; i < 30; ++i) {
    growth.alarm[1] = 1;
    step();
    EXPECT_EQ(growth.alarm[1], 450);
  }
  const int grown = growths();
  EXPECT_GT(grown, 5);
  // No two growths on touching cells.
  std::vector<std::pair<double, double>> at;
  eng::each<obj_DeepDwellerGrowth>([&](obj_DeepDwellerGrowth& g) { at.emplace_back(g.x, g.y); });
  for (size_t i = 0; i < at.size(); ++i)
    for (size_t j = i + 1; j < at.size(); ++j)
      EXPECT_GE(std::max(std::abs(at[i].first - at[j].first), std::abs(at[i].second - at[j].second)),
                64);
  tree.instance_destroy();
  growth.alarm[1] = 1;
  step();
  EXPECT_EQ(growths(), grown);  // no tree, no spreading
  EXPECT_EQ(growth.alarm[1], 450);
}

TEST_F(GrowthSpreadingTest, TheTreesCapCountsEveryInstanceOfTheRoom) {
  start_room({at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  auto& tree = *eng::first<obj_DeepDwellerTree>();
  auto& growth = *eng::as<obj_DeepDwellerGrowth>(make("obj_DeepDwellerGrowth", 512, 512));
  // The room holds the cap: no spreading, though the spot drawn is open.
  tree.maxRoots = eng::instance_count();
  growth.alarm[1] = 1;
  eng::random_set_seed(seed_for(8, 8));
  step();
  EXPECT_EQ(growths(), 1);
  EXPECT_EQ(growth.alarm[1], 450);
  tree.maxRoots = eng::instance_count() + 1;
  growth.alarm[1] = 1;
  eng::random_set_seed(seed_for(8, 8));
  step();
  EXPECT_EQ(growths(), 2);
}

TEST_F(GrowthSpreadingTest, AFallenTreeNoLongerSpreads) {
  start_room({at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  auto& tree = *eng::first<obj_DeepDwellerTree>();
  tree.hp = 0;
  tree.alarm[1] = 1;
  eng::random_set_seed(seed_for(8, 6));
  step();
  EXPECT_EQ(growths(), 0);
}

}  // namespace
}  // namespace game::test
