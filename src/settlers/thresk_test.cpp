// A settler's work stroke: its pacing, rounding of the yield, the loads it fills, the floating
// texts, unripe fields, rock that pays nothing and the build time it takes off a plot.
#include "settlers/thresk.h"

#include "construction/plot.h"
#include "economy/farm.h"
#include "hud/text_emitter.h"
#include "settlers/settler_test_support.h"
#include "world/mineable_block.h"
#include "world/trees.h"

namespace game::test {
namespace {

// Drives scr_thresk_node with isPlayer 0 and checks the return value, the cooldown, the loads, the
// node's bank and the text left behind. The fixture starts a room with a miner and the nodes a
// test asks for. One trade is enough for trees, fields, rock and plots, because the stroke
// branches on the node's kind and not on the settler's trade.
class SettlerStrokeTest : public SettlerTest {
 protected:
  obj_PlayerNPC& start_with(std::vector<eng::PlacedInstance> rest) {
    rest.push_back(at("obj_Miner", kX, kY));
    start_commander(100, 100, std::move(rest));
    return the<obj_Miner>();
  }
};

TEST_F(SettlerStrokeTest, EveryStrokeSpendsTheCooldownEvenWhenItFindsNothing) {
  obj_PlayerNPC& s = start_with({});
  EXPECT_EQ(scr_thresk_node(s.id, eng::noone, 0), -1);
  EXPECT_EQ(s.canGather, 0);
  EXPECT_EQ(s.alarm[5], 90);
  // The stroke set the alarm to the settler's gatherTime of 90 steps, and canGather comes back
  // once it has run out.
  step(90);
  EXPECT_EQ(s.canGather, 1);
}

TEST_F(SettlerStrokeTest, AYieldRoundsHalvesToEvenAndIsNotLimitedByTheBank) {
  obj_PlayerNPC& s = start_with({at("obj_TreeGrassland002", kX + 64, kY)});
  auto& tree = the<obj_TreeParent>();
  // An empty food bank ends the stroke after the wood. With food left, the food text would be the
  // one kept and checked below.
  tree.foodBank = 0;
  // The miner's gatherMod is 0.5 here: 2.5 rounds to 2, 3.5 to 4 and 0.5 to 0. In the third case a
  // bank of 3 still pays 5 and ends at -2.
  const struct {
    double give, bank, gained;
  } cases[] = {{5, 60, 2}, {7, 60, 4}, {10, 3, 5}, {1, 60, 0}};
  for (const auto& c : cases) {
    tree.woodGive = c.give;
    tree.woodBank = c.bank;
    tree.isThresked = 0;  // the overdrawn case leaves a stump
    s.resCount = 0;
    EXPECT_EQ(scr_thresk_node(s.id, tree.id, 0), 0);
    EXPECT_EQ(s.resCount, c.gained) << c.give;
    const auto* text = eng::as<obj_TextEmitter>(s.textEmitter);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, eng::string(c.gained));  // a yield of 0 still shows
  }
}

TEST_F(SettlerStrokeTest, ATreeWithFoodFillsBothLoadsWithTwoTextsSixteenPixelsApart) {
  obj_PlayerNPC& s = start_with({at("obj_TreeGrassland002", kX + 64, kY)});
  auto& tree = the<obj_TreeParent>();
  tree.woodGive = 10;
  tree.foodBank = 20;
  tree.foodGive = 4;
  s.gatherMod = 1;
  scr_thresk_node(s.id, tree.id, 0);
  EXPECT_EQ(s.resCount, 10);
  EXPECT_EQ(s.resCount2, 4);
  auto texts = all_of<obj_TextEmitter>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->resource, "wood");
  EXPECT_EQ(texts[1]->resource, "food");
  EXPECT_EQ(texts[1]->y - texts[0]->y, 16);
  EXPECT_EQ(s.textEmitter, texts[1]->id);
}

TEST_F(SettlerStrokeTest, AnUnripeFieldGivesNothingAndARipeOneFillsTheLoad) {
  obj_PlayerNPC& s = start_with({at("obj_Farm", kX + 64, kY)});
  auto& farm = the<obj_Farm>();
  s.gatherMod = 1;
  farm.image_index = 3;
  EXPECT_EQ(scr_thresk_node(s.id, farm.id, 0), -1);
  EXPECT_EQ(s.resCount, 0);
  // The stroke returns before it touches the bank, so the field is still full.
  EXPECT_EQ(farm.foodBank, farm.maxFoodBank);
  farm.image_index = 4;
  EXPECT_EQ(scr_thresk_node(s.id, farm.id, 0), 0);
  EXPECT_EQ(s.resCount, farm.foodGive);
  const auto& text = *eng::as<obj_TextEmitter>(s.textEmitter);
  EXPECT_EQ(text.x, farm.x + 16);
  EXPECT_EQ(text.y, farm.y + 16);
}

TEST_F(SettlerStrokeTest, MiningNeverFillsTheLoadAndABuilderTakesItsGatherTimeOffAPlot) {
  obj_PlayerNPC& s = start_with({at("obj_MineableBlock", kX + 64, kY)});
  auto& rock = the<obj_MineableBlock>();
  rock.stoneBank = 1000;
  scr_thresk_node(s.id, rock.id, 0);
  EXPECT_EQ(s.resCount, 0);
  EXPECT_LT(rock.stoneBank, 1000);

  auto& plot = *eng::as<obj_Plot>(eng::instance_create<obj_Plot>(kX, kY + 200));
  plot.buildTime = 500;
  s.gatherTime = 60;
  // A modifier other than 1 shows that building ignores it: 500 - 60 gives 440, while a scaled
  // stroke would take 78 and leave 422.
  s.gatherMod = 1.3;
  scr_thresk_node(s.id, plot.id, 0);
  EXPECT_EQ(plot.buildTime, 440);
  EXPECT_EQ(s.alarm[5], 60);
}

}  // namespace
}  // namespace game::test
