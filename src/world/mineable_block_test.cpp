// Mineable rock: the strokes that wear it down, who gets its gold when it breaks, the cell it
// opens, the surrounded test and its crack stages.
#include "world/mineable_block.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "render/path_tiles.h"
#include "settlers/player_npc.h"
#include "settlers/thresk.h"
#include "settlers/trades.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// The commander stands just left of the rock's cell, within reach.
constexpr double kRockX = 640, kRockY = 640;
constexpr double kX = kRockX - 20, kY = kRockY + 16;
constexpr int kStrokeSteps = 60;  // gatherTime at 30 steps a second

class MineableBlockTest : public GameTest {
 protected:
  static obj_MineableBlock& rock() { return the<obj_MineableBlock>(); }
  static bool rock_stands() { return eng::first<obj_MineableBlock>() != nullptr; }
};

TEST_F(MineableBlockTest, TheCommanderBreaksARockStrokeByStrokeAndGetsOnlyItsGold) {
  struct Case {
    const char* object;
    int strokes;  // with gatherMod 1
  };
  const Case cases[] = {
      {"obj_MineableBlock", 5}, {"obj_MineableBlockSoft", 3}, {"obj_MineableBlockGold", 5}};
  std::vector<eng::PlacedInstance> placed;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    placed.push_back(at(cases[i].object, kRockX, kRockY + 128.0 * i));
  start_commander(kX, kY, placed);
  step();  // the rocks' first step
  std::vector<eng::InstanceId> rocks;
  for (const obj_MineableBlock* r : all_of<obj_MineableBlock>()) rocks.push_back(r->id);
  ASSERT_EQ(rocks.size(), std::size(cases));
  double paid = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.object);
    me().y = kY + 128.0 * i;
    auto* rock = eng::as<obj_MineableBlock>(rocks[i]);
    const double gold = rock->goldGive;
    ASSERT_GT(gold, 0);
    right_click(rock->id);
    EXPECT_EQ(controller().playerMode, 5);
    EXPECT_EQ(me().sprite_index, eng::asset_get_index("spr_PlayerMining"));
    step();  // the first stroke
    for (int s = 1; s < c.strokes; ++s) {
      ASSERT_TRUE(eng::instance_exists(rocks[i])) << "broke after " << s << " strokes";
      EXPECT_EQ(rock->stoneBank, rock->stoneStart - 10 * s);
      EXPECT_EQ(stock("gold"), paid) << "a stroke pays nothing";
      step(kStrokeSteps);
    }
    EXPECT_FALSE(eng::instance_exists(rocks[i]));
    paid += gold;
    EXPECT_EQ(stock("gold"), paid);
    EXPECT_EQ(stock("wood"), 0);
    EXPECT_EQ(stock("food"), 0);
    EXPECT_EQ(controller().playerMode, 0);
    EXPECT_EQ(me().sprite_index, me().sprite_walking);
    EXPECT_TRUE(playing("sfx_GoldFind"));
  }
}

TEST_F(MineableBlockTest, ABrokenRockOpensItsCellInEveryPathGridAndForSight) {
  start_commander(kX, kY, {at("obj_MineableBlock", kRockX, kRockY)});
  step();
  const Closed before = closed_at(kRockX, kRockY);
  EXPECT_TRUE(before.enemies_all);
  EXPECT_TRUE(before.enemies_walls);
  EXPECT_TRUE(before.soldiers);
  EXPECT_EQ(fog_at(kRockX, kRockY), 1);

  rock().stoneBank = 1;
  scr_thresk_node(me().id, rock().id, 1);
  ASSERT_FALSE(rock_stands());
  const Closed after = closed_at(kRockX, kRockY);
  EXPECT_FALSE(after.enemies_all);
  EXPECT_FALSE(after.enemies_walls);
  EXPECT_FALSE(after.soldiers);
  EXPECT_EQ(fog_at(kRockX, kRockY), 0);
  // The floor it leaves: a tile lies under the cell, though the room laid none there.
  EXPECT_GE(eng::tile_layer_find(kFloorLayerDepth, kRockX, kRockY), 0);
}

TEST_F(MineableBlockTest, TheGoldGoesToTheCommandersTargetElseToAMinerCloseByElseNowhere) {
  struct Case {
    bool commanders_target;
    double miner_gap;  // pixels right of the rock's centre; 0: no miner
    bool miner_paid;
    bool stock_paid;
  };
  const Case cases[] = {
      {true, 30, false, true},     // the commander's target pays him even at a miner's stroke
      {false, 30, true, false},    // a miner within 48 pixels of the centre takes it
      {false, 120, false, false},  // too far: the gold is lost
      {false, 0, false, false},
  };
  // One rock per case, 256 pixels apart; the commander stands out of reach of all.
  std::vector<eng::PlacedInstance> placed;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    placed.push_back(at("obj_MineableBlock", kRockX, 256.0 * i));
  start_commander(kX - 300, kY, placed);
  step();
  std::vector<eng::InstanceId> rocks;
  for (const obj_MineableBlock* r : all_of<obj_MineableBlock>()) rocks.push_back(r->id);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message()
                 << "target " << c.commanders_target << ", miner at " << c.miner_gap);
    auto& rock = *eng::as<obj_MineableBlock>(rocks[i]);
    const eng::InstanceId miner =
        c.miner_gap > 0 ? eng::instance_create<obj_Miner>(rock.x + 16 + c.miner_gap, rock.y + 16)
                        : eng::noone;
    if (auto* m = eng::as<obj_Miner>(miner)) m->gatherMod = 1;  // a stroke as strong as his
    me().target = c.commanders_target ? rock.id : eng::noone;
    const double gold = rock.goldGive, before = stock("gold");
    rock.stoneBank = 10;
    scr_thresk_node(miner == eng::noone ? me().id : miner, rock.id, 0);
    ASSERT_FALSE(eng::instance_exists(rocks[i]));
    EXPECT_EQ(stock("gold") - before, c.stock_paid ? gold : 0);
    if (miner != eng::noone) {
      EXPECT_EQ(eng::as<obj_Miner>(miner)->resCount, c.miner_paid ? gold : 0);
      eng::instance_destroy(miner);
    }
  }
}

TEST_F(MineableBlockTest, ARockWithBlocksOnAllFourSidesIsSurrounded) {
  // Blocks above, left and right of two rocks; below the first a block, below the second a rock.
  auto closed_in = [](double x, const char* below) {
    return std::vector<eng::PlacedInstance>{
        at("obj_MineableBlock", x, kRockY), at("obj_Block", x, kRockY - 32),
        at("obj_Block", x - 32, kRockY), at("obj_Block", x + 32, kRockY),
        at(below, x, kRockY + 32)};
  };
  std::vector<eng::PlacedInstance> placed = closed_in(kRockX, "obj_Block");
  for (auto& p : closed_in(kRockX + 256, "obj_MineableBlock")) placed.push_back(p);
  start_commander(kX - 300, kY, placed);
  step();
  const auto* surrounded =
      eng::as<obj_MineableBlock>(eng::instance_position(kRockX + 16, kRockY + 16, eng::all));
  const auto* beside_rock =
      eng::as<obj_MineableBlock>(eng::instance_position(kRockX + 272, kRockY + 16, eng::all));
  ASSERT_TRUE(surrounded && beside_rock);
  EXPECT_EQ(surrounded->isSurrounded, 1);
  EXPECT_EQ(beside_rock->isSurrounded, 0);
}

TEST_F(MineableBlockTest, APlainRockHoldsTenGoldAndOneInSixTwentyFive) {
  start_commander(kX - 300, kY);
  eng::random_set_seed(3);
  constexpr int kRocks = 3000;
  int rich = 0;
  for (int i = 0; i < kRocks; ++i) {
    auto* r = eng::as<obj_MineableBlock>(eng::instance_create<obj_MineableBlock>(kRockX, kRockY));
    ASSERT_TRUE(r->goldGive == 10 || r->goldGive == 25) << r->goldGive;
    rich += r->goldGive == 25;
    r->created = 0;  // leaves without paying or re-testing its neighbours
    r->instance_destroy();
  }
  EXPECT_NEAR(rich / double(kRocks), 1.0 / 6, 0.02);
}

TEST_F(MineableBlockTest, ABrokenRockMakesItsNeighbouringRocksTestAgainWhetherTheyAreSurrounded) {
  // Two rocks side by side; the left one carries a surrounded flag that no longer holds (its
  // right side is a rock, not a block).
  start_commander(kX - 300, kY,
                  {at("obj_MineableBlock", kRockX, kRockY), at("obj_MineableBlock", kRockX + 32, kRockY)});
  step();
  auto* left = eng::as<obj_MineableBlock>(
      eng::instance_position(kRockX + 16, kRockY + 16, eng::object_index_of<obj_MineableBlock>()));
  auto* right = eng::as<obj_MineableBlock>(eng::instance_position(
      kRockX + 48, kRockY + 16, eng::object_index_of<obj_MineableBlock>()));
  ASSERT_TRUE(left && right);
  left->isSurrounded = 1;
  right->stoneBank = 1;
  scr_thresk_node(me().id, right->id, 1);
  ASSERT_FALSE(eng::instance_exists(right->id));
  EXPECT_EQ(left->isSurrounded, 0);
}

TEST_F(MineableBlockTest, TheCrackStageFollowsTheStoneLeft) {
  start_commander(kX, kY, {at("obj_MineableBlock", kRockX, kRockY)});
  step();
  const struct {
    double bank;
    double frame;
  } cases[] = {{50, 0}, {38, 0}, {37.5, 1}, {26, 1}, {25, 2}, {13, 2}, {12.5, 3}, {0, 3}, {-6, 3}};
  for (const auto& c : cases) {
    rock().stoneBank = c.bank;
    eng::event_perform(rock().id, eng::Event::draw);
    EXPECT_EQ(rock().image_index, c.frame) << "stone left " << c.bank;
  }
}

TEST_F(MineableBlockTest, AWorkedRockRefusesTheCommanderAndABrokenOneSoundsTooFar) {
  start_commander(kX, kY, {at("obj_MineableBlock", kRockX, kRockY)});
  step();
  rock().beingThresked = 1;  // a miner works it
  right_click(rock().id);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_FALSE(playing("sfx_TooFar"));

  rock().beingThresked = 0;
  rock().canMine = 0;
  right_click(rock().id);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_TRUE(playing("sfx_TooFar"));
}

}  // namespace
}  // namespace game::test
