// Wood, gold and food sources: the two reach circles, the payout at the next step, a pause between
// opening and payout, shots and the enemy-grid cell.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/runtime.h"
#include "hud/text_emitter.h"
#include "player/projectile.h"
#include "world/caches.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kSourceX = 640, kSourceY = 640;
// This is the same (x + 16, y + 16) point that both reach circles are centred on, here (656, 656),
// so a gap in these tests compares directly with the 32 and 48 pixel radii.
constexpr double kCentreX = kSourceX + 16, kCentreY = kSourceY + 16;  // the reach centre

class SourceTest : public GameTest {
 protected:
  /// The commander with his box `gap` pixels left of the reach centre, level with it.
  static void stand_left_of_centre(double gap) {
    obj_Player& p = me();
    // The move is relative to where his box is now, so the helper can be called again later in a
    // test. A gap of 20 puts the right edge of the box at 656 - 20 - 1 = 635.
    p.x = p.x + (kCentreX - gap - 1) - p.bbox_right();
    p.y = p.y + kCentreY - (p.bbox_top() + p.bbox_bottom()) / 2;
  }
  template <class T>
  T& start_by(const char* object, double bank, double gap) {
    start_commander(100, 100, {at(object, kSourceX, kSourceY)});
    stand_left_of_centre(gap);
    T& source = *eng::as<T>(eng::instance_find(eng::objects().find(object), 0));
    // With the bank equal to one payout, the first payout empties the source, and the zero check
    // at the end of its step() breaks it at once.
    source.resBank = source.resGive = bank;
    return source;
  }
  static bool any_crate_sound() {
    return playing("sfx_crate001") || playing("sfx_crate002") || playing("sfx_crate003");
  }
};

TEST_F(SourceTest, ARightClickCloseByPaysTheWholeSourceAndBreaksIt) {
  struct Case {
    const char* object;
    const char* key;
    double break_dy;  // the break point below the position
  };
  const Case cases[] = {{"obj_WoodSource", "wood", 40},
                        {"obj_GoldSource", "gold", 16},
                        {"obj_FoodSource", "food", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // Each case gets a fresh world. Otherwise the floating text and the stock left by the case
    // before would spoil the counts below.
    GameTest::TearDown();
    SetUp();
    ResourceSource& source = start_by<ResourceSource>(c.object, 27, 20);
    EXPECT_EQ(source.resType, c.key);
    // The id is copied first because the source is destroyed during the click, after which the
    // reference must not be read.
    const eng::InstanceId id = source.id;
    right_click(id);
    EXPECT_FALSE(eng::instance_exists(id));
    EXPECT_EQ(stock(c.key), 27);
    const auto texts = all_of<obj_TextEmitter>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->xstart, kCentreX);
    EXPECT_EQ(texts[0]->ystart, kCentreY);
    EXPECT_EQ(texts[0]->text, "27");
    EXPECT_EQ(texts[0]->resource, c.key);
    EXPECT_TRUE(any_crate_sound());
    EXPECT_EQ(controller().playerMode, 0);
    // Only the place of a drop is checked, not that there is one: the loop passes when the roll
    // gives nothing.
    for (const obj_Drop* d : all_of<obj_Drop>()) {
      EXPECT_EQ(d->x, kSourceX + 32);
      EXPECT_EQ(d->y, kSourceY + c.break_dy);
    }
  }
}

TEST_F(SourceTest, BetweenThirtyTwoAndFortyEightPixelsTheClickOnlySoundsTooFar) {
  // 40 pixels is outside the opening circle of 32 though inside the wider one of 48, so open()
  // returns before it sets a flag, a target or a frame.
  const eng::InstanceId id = start_by<ResourceSource>("obj_GoldSource", 27, 40).id;
  right_click(id);
  EXPECT_TRUE(playing("sfx_TooFar"));
  ASSERT_TRUE(eng::instance_exists(id));
  EXPECT_EQ(eng::as<ResourceSource>(id)->beingThresked, 0);
  EXPECT_EQ(eng::as<ResourceSource>(id)->image_index, 0);
  EXPECT_EQ(stock("gold"), 0);
  EXPECT_FALSE(any_crate_sound());
}

TEST_F(SourceTest, OpenedDuringAPauseItPaysOnResumingOnlyWithTheCommanderStillNear) {
  // One gap lies on each side of the 48 pixel circle that is tested at the payout: 20 pays, 60
  // closes the source unpaid.
  for (const double resume_gap : {20.0, 60.0}) {
    SCOPED_TRACE(resume_gap);
    GameTest::TearDown();
    SetUp();
    ResourceSource& source = start_by<ResourceSource>("obj_FoodSource", 27, 20);
    const eng::InstanceId id = source.id;
    global.Paused = 1;
    // Opening has no pause check, but the source's step() returns while paused, so the flag, the
    // mode and the target are set and the payout waits.
    right_click(id);
    ASSERT_TRUE(eng::instance_exists(id));
    EXPECT_EQ(source.beingThresked, 1);
    EXPECT_EQ(controller().playerMode, 6);
    EXPECT_EQ(me().target, id);
    step(3);
    EXPECT_EQ(stock("food"), 0) << "nothing while paused";
    // He moves before the pause ends, so the first running step already sees the new distance.
    stand_left_of_centre(resume_gap);
    global.Paused = 0;
    step();
    if (resume_gap < 48) {
      EXPECT_EQ(stock("food"), 27);
      EXPECT_FALSE(eng::instance_exists(id));
    } else {
      EXPECT_EQ(stock("food"), 0);
      ASSERT_TRUE(eng::instance_exists(id));
      EXPECT_EQ(source.beingThresked, 0) << "it closes again";
      EXPECT_EQ(controller().playerMode, 0);
    }
  }
}

TEST_F(SourceTest, AnOpenedGoldSourceShowsItsSecondFrameAndCoolsDownTwoSeconds) {
  start_commander(100, 100, {at("obj_GoldSource", kSourceX, kSourceY)});
  stand_left_of_centre(20);
  ResourceSource& gold = the<obj_GoldSource>();
  // A bank of 40 outlasts both payouts: 15 leaves 25, and a second one of at most 10 leaves at
  // least 15, so the source still stands for the last checks.
  gold.resBank = 40;
  gold.resGive = 15;  // above what a cool-down rolls, so the next payout shows the roll
  right_click(gold.id);
  EXPECT_EQ(gold.image_index, 1);
  EXPECT_EQ(stock("gold"), 15);
  EXPECT_EQ(gold.canThresk, 0);
  // This stops one step short of the cool-down's end. The 60th step ends it and pays again within
  // that same step, which is why canThresk reads 0 afterwards.
  step(59);
  EXPECT_EQ(stock("gold"), 15);
  step();
  EXPECT_EQ(gold.canThresk, 0) << "paid again at once while he stays";
  // The end of the cool-down rolls the next payout afresh: 5 to 10.
  EXPECT_GE(stock("gold"), 15 + 5);
  EXPECT_LE(stock("gold"), 15 + 10);
}

TEST_F(SourceTest, ASourceBreakingWhileTheCommanderWorksSomethingElseLeavesHisMode) {
  ResourceSource& source = start_by<ResourceSource>("obj_WoodSource", 27, 200);
  const eng::InstanceId id = source.id;
  controller().playerMode = 2;
  // His own id serves as a target that is not the source. Closing resets the mode only when the
  // target matches, so mode 2 has to survive the break.
  me().target = me().id;
  source.resBank = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(controller().playerMode, 2);
}

TEST_F(SourceTest, AShotChangesNothingInASourceAndItsCellIsClosedWhileItStands) {
  ResourceSource& source = start_by<ResourceSource>("obj_FoodSource", 27, 200);
  const eng::InstanceId id = source.id;
  EXPECT_TRUE(closed_at(kSourceX, kSourceY).enemies_all);
  EXPECT_TRUE(closed_at(kSourceX, kSourceY).enemies_walls);
  // The shot is made right on the source's centre, so the two steps that follow give it the chance
  // to lower the bank or set a flag.
  scr_create_projectile_simple(kCentreX, kCentreY, 0, 0, 30, 0, 5);
  step(2);
  ASSERT_TRUE(eng::instance_exists(id));
  EXPECT_EQ(source.resBank, 27);
  EXPECT_EQ(source.beingThresked, 0);
  EXPECT_EQ(source.canThresk, 1);
  // An empty bank is enough to break the source without any opening, and its destroy() then opens
  // the grid cell that its creation closed.
  source.resBank = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(closed_at(kSourceX, kSourceY).enemies_all);
  EXPECT_FALSE(closed_at(kSourceX, kSourceY).enemies_walls);
}

TEST_F(SourceTest, AWoodSourceKeepsItsRandomAngleAndEverySourceItsJitter) {
  start_commander(100, 100,
                  {at("obj_WoodSource", kSourceX, kSourceY), at("obj_GoldSource", 900, 900)});
  ResourceSource& wood = the<obj_WoodSource>();
  ResourceSource& gold = the<obj_GoldSource>();
  const double angle = wood.direction, wx = wood.xOffset, gy = gold.yOffset;
  EXPECT_EQ(wood.image_angle, angle);
  EXPECT_GE(angle, 0);
  EXPECT_LT(angle, 360);
  EXPECT_EQ(gold.image_angle, 0);
  step(10);
  EXPECT_EQ(wood.direction, angle);
  EXPECT_EQ(wood.xOffset, wx);
  EXPECT_EQ(gold.yOffset, gy);
}

}  // namespace
}  // namespace game::test
