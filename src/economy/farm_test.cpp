// Farms: five stages of growth, reaping by farmers and the commander, the fallow minute after a
// reap, and the crop tiles they lay.
#include "economy/farm.h"

#include "engine/tiles.h"
#include "game/controller.h"
#include "game/globals.h"
#include "hud/text_emitter.h"
#include "player/player.h"
#include "render/path_tiles.h"
#include "settlers/settler_test_support.h"
#include "settlers/thresk.h"

namespace game::test {
namespace {

constexpr double kFarmX = 805, kFarmY = 810;  // snapped to (800, 800)

class FarmTest : public SettlerTest {
 protected:
  /// A fresh program for the next case of a table.
  void fresh() {
    TearDown();
    SetUp();
  }
  /// The commander at (x, y) and a farm; instantFarm as given when the farm is made.
  obj_Farm& farm(double x = 200, double y = 200, bool instant = false) {
    start_commander(x, y);
    global.instantFarm = instant ? 1 : 0;  // a new play room starts with every cheat off
    return *eng::as<obj_Farm>(eng::instance_create<obj_Farm>(kFarmX, kFarmY));
  }
  /// Steps until the farm's stage changes; how many it took (capped).
  static int steps_to_next_stage(const obj_Farm& f) {
    const double from = f.image_index;
    int n = 0;
    while (eng::real_eq(f.image_index, from) && n < 4000) {
      step();
      ++n;
    }
    return n;
  }
};

TEST_F(FarmTest, AFarmGrowsThroughItsFiveStagesAndIsReapedAndGrowsBack) {
  for (const bool instant : {false, true}) {
    SCOPED_TRACE(instant ? "instantFarm" : "normal");
    auto& f = farm(200, 200, instant);
    const int stage = instant ? 150 : 1800;
    EXPECT_EQ(f.x, 800);
    EXPECT_EQ(f.hp, 1);
    EXPECT_EQ(f.title, "Farm");
    EXPECT_EQ(f.image_index, 0);
    global.instantFarm = instant ? 0 : 1;  // read when the farm is made only
    EXPECT_EQ(steps_to_next_stage(f), stage);
    for (int s = 2; s <= 4; ++s) {
      EXPECT_EQ(steps_to_next_stage(f), stage);
      EXPECT_EQ(f.image_index, s);
    }
    EXPECT_EQ(f.isThresked, 0);
    // Four strokes of a farmer with a modifier of 1 reap the 150: the last overdraws to -30,
    // and the field is cut back, its bank full again.
    obj_PlayerNPC& farmer = make_settler<obj_Farmer>(f.x + 40, f.y);
    farmer.gatherMod = 1;
    const double banks[] = {105, 60, 15};
    for (double bank : banks) {
      scr_thresk_node(farmer.id, f.id, 0);
      EXPECT_EQ(f.foodBank, bank);
      EXPECT_EQ(f.image_index, 4);
    }
    scr_thresk_node(farmer.id, f.id, 0);
    EXPECT_EQ(f.image_index, 0);
    EXPECT_EQ(f.isThresked, 1);
    EXPECT_EQ(f.foodBank, 150);
    // A spent field gives nothing more.
    EXPECT_EQ(scr_thresk_node(farmer.id, f.id, 0), -1);
    // A fallow minute to the first stage, whatever the rate, then the rate again.
    EXPECT_EQ(steps_to_next_stage(f), 1800);
    EXPECT_EQ(steps_to_next_stage(f), stage);
    fresh();
  }
}

TEST_F(FarmTest, TheAlarmAfterRipeningFreesAClaimMadeMeanwhile) {
  auto& f = farm(200, 200, true);
  while (!eng::real_eq(f.image_index, 4)) step();
  f.isTargeted = 123456;
  f.beingThresked = 1;
  step(149);
  EXPECT_EQ(f.isTargeted, 123456);  // ripe a stage ago, the alarm is one step off
  step();
  EXPECT_EQ(f.isTargeted, 0);
  EXPECT_EQ(f.beingThresked, 0);
  EXPECT_EQ(f.alarm[0], -1);  // and it does not come again
}

TEST_F(FarmTest, TheCommandersClickStartsReapingAndHeIsPaidByTheFieldEveryTwoSeconds) {
  auto& f = farm(kFarmX - 20, kFarmY + 16);
  obj_Player& p = me();
  right_click(f.id);  // unripe: ignored
  EXPECT_EQ(f.beingThresked, 0);
  EXPECT_EQ(controller().playerMode, 0);
  f.image_index = 4;
  f.alarm[0] = -1;
  p.gatherMod = 0.5;
  p.alarm[6] = -1;  // his own gather tick stays still: only the field's strokes pay here
  const double food = stock("food");
  right_click(f.id);
  EXPECT_EQ(f.beingThresked, 1);
  EXPECT_EQ(controller().playerMode, 4);
  EXPECT_EQ(p.target, f.id);
  EXPECT_EQ(p.sprite_index, eng::asset_get_index("spr_PlayerGathering"));
  // The click's step paid 45 x 0.5 = 22.5, rounded to even.
  EXPECT_EQ(stock("food"), food + 22);
  EXPECT_EQ(f.foodBank, 150 - 22);
  const auto* text = eng::as<obj_TextEmitter>(f.textEmitter);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "22");
  EXPECT_EQ(text->xstart, f.x + 24);
  EXPECT_EQ(f.canThresk, 0);
  step(59);
  EXPECT_EQ(stock("food"), food + 22);
  EXPECT_EQ(f.foodGive, 22);
  step();  // two seconds on, the give is back to 45 and the next stroke comes
  EXPECT_EQ(stock("food"), food + 44);
  // An overdrawn bank stays ripe until a stroke through the gatherers' rule sees it.
  f.foodBank = 0;
  step(60);
  EXPECT_EQ(f.image_index, 4);
  EXPECT_LT(f.foodBank, 0);
  scr_thresk_node(p.id, f.id, 1);
  EXPECT_EQ(f.image_index, 0);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(p.sprite_index, p.sprite_walking);
}

TEST_F(FarmTest, OutOfReachTheClickIsIgnored) {
  auto& f = farm(kFarmX - 200, kFarmY);
  f.image_index = 4;
  right_click(f.id);
  EXPECT_EQ(f.beingThresked, 0);
  EXPECT_EQ(controller().playerMode, 0);
}

TEST_F(FarmTest, CropTilesCoverTheCellsAroundInsideTheRoomAndNeverTheWater) {
  start_commander(600, 600);
  const eng::AssetIndex set = controller().tileset;
  ASSERT_GE(set, 0);
  eng::tile_add(set, 32, 0, 32, 32, 32, 32, kFloorLayerDepth);  // water below-right
  const eng::InstanceId id = eng::instance_create<obj_Farm>(0, 0);
  auto left_at = [](double cx, double cy) {
    const eng::TileId t = eng::tile_layer_find(kFloorLayerDepth, cx, cy);
    return t < 0 ? -1.0 : eng::tile_get_left(t);
  };
  EXPECT_EQ(left_at(0, 0), 64);
  EXPECT_EQ(left_at(32, 0), 64);
  EXPECT_EQ(left_at(0, 32), 64);
  EXPECT_EQ(left_at(32, 32), 32);  // the water keeps its tile
  eng::instance_destroy(id);
  EXPECT_EQ(left_at(0, 0), 64);  // the crop stays
}

}  // namespace
}  // namespace game::test
