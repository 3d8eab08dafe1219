// Berry bushes: twelve strokes to pick one clean, the bare minute and the new crop, the frames by
// biome, demolish mode and a bush placed outside the room.
#include "world/berry_bush.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kBushX = 640, kBushY = 640;
// The commander stands at (620, 656), left of the bush and a little below its top edge.
constexpr double kX = kBushX - 20, kY = kBushY + 16;  // within reach
constexpr int kStrokeSteps = 60;

class BerryBushTest : public GameTest {
 protected:
  static obj_BerryBush& bush() { return the<obj_BerryBush>(); }
};

TEST_F(BerryBushTest, TwelveStrokesPickABushCleanAndItBearsAgainAMinuteLater) {
  start_commander(kX, kY, {at("obj_BerryBush", kBushX, kBushY)});
  obj_BerryBush& b = bush();
  right_click(b.id);
  EXPECT_EQ(controller().playerMode, 4);
  EXPECT_EQ(me().sprite_index, eng::asset_get_index("spr_PlayerGathering"));
  EXPECT_EQ(b.beingThresked, 1);
  step();  // the first stroke
  // Each pass checks the state after s strokes and then waits for the next one: at s = 11 the
  // stock is 55 and the bank 5, and the pass's last wait brings the twelfth stroke.
  for (int s = 1; s < 12; ++s) {
    ASSERT_EQ(b.isThresked, 0) << "clean after " << s << " strokes";
    EXPECT_EQ(stock("food"), 5 * s);
    EXPECT_EQ(b.foodBank, 60 - 5 * s);
    step(kStrokeSteps);
  }
  EXPECT_EQ(stock("food"), 60);
  EXPECT_EQ(b.isThresked, 1);
  EXPECT_EQ(b.beingThresked, 0);
  EXPECT_EQ(b.isTargeted, 0);
  EXPECT_EQ(b.foodBank, 60) << "the next crop";
  EXPECT_EQ(b.image_index, 1);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(me().sprite_index, me().sprite_walking);
  EXPECT_FALSE(playing("sfx_TooFar"));

  right_click(b.id);  // bare: only the too-far sound
  EXPECT_TRUE(playing("sfx_TooFar"));
  EXPECT_EQ(controller().playerMode, 0);

  // The wait ends one step short of alarm 0, so the single step after it pins the exact moment the
  // bush bears again.
  step(1800 - 3);  // two steps of the click, and the picking stroke's own
  EXPECT_EQ(b.isThresked, 1);
  step();
  EXPECT_EQ(b.isThresked, 0);
  EXPECT_EQ(b.image_index, 0);
  const double food = stock("food");
  right_click(b.id);
  step();
  EXPECT_EQ(stock("food"), food + 5) << "the second crop is picked like the first";
}

TEST_F(BerryBushTest, InSnowABushShowsOnlyTheSnowFrames) {
  start_commander(kX, kY);
  // The biome has to be set before the bush is made, because create() chooses the first frame from
  // it.
  controller().biome = 1;
  auto& b = *eng::as<obj_BerryBush>(eng::instance_create<obj_BerryBush>(kBushX, kBushY));
  EXPECT_EQ(b.image_index, 2);
  // With one stroke's worth of food left, a single step picks the bush clean instead of twelve
  // strokes.
  b.foodBank = 5;
  right_click(b.id);
  step();
  EXPECT_EQ(b.isThresked, 1);
  EXPECT_EQ(b.image_index, 3);
  // The alarm's handler is called directly, which checks the snow frame without waiting out the
  // regrowth.
  b.bear_again();
  EXPECT_EQ(b.image_index, 2);
}

TEST_F(BerryBushTest, DemolishModeRemovesABushFromAfarEvenWhileItIsWorked) {
  start_commander(kX, kY, {at("obj_BerryBush", kBushX, kBushY),
                           at("obj_BerryBush", kBushX + 400, kBushY)});
  const auto bushes = all_of<obj_BerryBush>();
  // The ids are copied while both bushes exist; after the clicks only the ids are used.
  const eng::InstanceId worked = bushes[0]->id, far = bushes[1]->id;
  right_click(worked);
  ASSERT_EQ(controller().playerMode, 4);
  me().buildDelete = 1;
  left_click(far);
  EXPECT_FALSE(eng::instance_exists(far));
  // This bush is still the commander's work in mode 4, and left_released() removes it without
  // looking at that.
  left_click(worked);
  EXPECT_FALSE(eng::instance_exists(worked));
}

TEST_F(BerryBushTest, OutsideDemolishModeALeftClickLeavesABush) {
  start_commander(kX, kY, {at("obj_BerryBush", kBushX, kBushY)});
  left_click(bush().id);
  EXPECT_TRUE(eng::first<obj_BerryBush>());
}

TEST_F(BerryBushTest, ABushPlacedMoreThan32PixelsBeyondTheRoomRemovesItself) {
  // Each limit is tried from both sides: -32 and 2048 + 32 lie exactly on the edge and stay, while
  // -33 and 2048 + 33 are one pixel past it and go.
  start_commander(kX, kY,
                  {at("obj_BerryBush", -32, 100), at("obj_BerryBush", -33, 100),
                   at("obj_BerryBush", 100, 2048 + 33), at("obj_BerryBush", 2048 + 32, 100)});
  const auto left = all_of<obj_BerryBush>();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->x, -32);
  EXPECT_EQ(left[1]->x, 2048 + 32);
}

TEST_F(BerryBushTest, TheJitterStaysAndTheMaskKeepsToTheCell) {
  start_commander(kX, kY, {at("obj_BerryBush", kBushX, kBushY)});
  const double ox = bush().xOffset, oy = bush().yOffset;
  EXPECT_GE(ox, -3);
  EXPECT_LE(ox, 3);
  EXPECT_GE(oy, -3);
  EXPECT_LE(oy, 3);
  step(30);
  EXPECT_EQ(bush().xOffset, ox);
  EXPECT_EQ(bush().yOffset, oy);
  // Whatever the jitter, the mask begins at exactly (640, 640), since the offsets are added only
  // when drawing and never to the position.
  EXPECT_EQ(bush().bbox_left(), kBushX);
  EXPECT_EQ(bush().bbox_top(), kBushY);
}

}  // namespace
}  // namespace game::test
