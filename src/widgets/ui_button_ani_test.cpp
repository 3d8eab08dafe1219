#include "widgets/ui_button_ani.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class AnimatedButtonTest : public WidgetReportTest {
 protected:
  /// A 64 x 32 button at (100, 100), sized as its creator sizes it.
  static ui_button_ani& make_button(double x = 100, double y = 100) {
    ui_button_ani& b = make<ui_button_ani>(x, y);
    b.uiSetWidth = 64;
    b.uiSetHeight = 32;
    b.event_user(11);
    return b;
  }
};

TEST_F(AnimatedButtonTest, AClickReachesAnObjectsInstancesOrOneInstanceOneStepAfterTheRelease) {
  for (bool by_id : {false, true}) {
    SCOPED_TRACE(by_id ? "an instance id" : "an object index");
    fresh();
    start_widget_room();
    obj_TestReceiver& first = make_receiver();
    obj_TestReceiver& second = make_receiver();
    ui_button_ani& b = make_button();
    b.uiEventObject = by_id ? first.id : receiver_object();
    b.uiEventNum = 5;
    click_at(110, 110);
    EXPECT_EQ(first.reports, 0) << "not in the step of the release";
    step();
    EXPECT_EQ(first.reports, 1);
    EXPECT_EQ(first.last_event, 5);
    EXPECT_EQ(first.from, b.id);
    EXPECT_EQ(second.reports, by_id ? 0 : 1);
    EXPECT_EQ(b.soundindex, 1);
    EXPECT_EQ(b.drawpress, 0);
    EXPECT_EQ(b.hasfocus, 0);
    step();
    EXPECT_EQ(first.reports, 1) << "one click, one report";
  }
}

TEST_F(AnimatedButtonTest, WithThePressFlashTheClickComesAThirdOfASecondLater) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_button_ani& b = make_button();
  b.uiEventObject = r.id;
  b.uiPressFlash = 1;
  click_at(110, 110);
  EXPECT_EQ(b.uiFlashButton, 1);
  for (int i = 0; i < 9; ++i) step();
  EXPECT_EQ(r.reports, 0);
  step();
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(b.uiFlashButton, 0);
}

TEST_F(AnimatedButtonTest, NoClickFromALockedButtonOrAReleaseThatDidNotStartThere) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_button_ani& locked = make_button(100, 100);
  locked.uiEventObject = r.id;
  locked.uiButtonLocked = 1;
  click_at(110, 110);
  step();
  EXPECT_EQ(r.reports, 0);
  EXPECT_EQ(locked.drawpress, 0);

  ui_button_ani& b = make_button(300, 100);
  b.uiEventObject = r.id;
  // Pressed on empty space, dragged onto the button and released there.
  point(600, 600);
  eng::window_input::button_down(eng::mb_left);
  step();
  point(310, 110);
  step();
  EXPECT_EQ(b.drawpress, 1) << "held over it, it looks pressed";
  eng::window_input::button_up(eng::mb_left);
  step();
  step();
  EXPECT_EQ(r.reports, 0);
  EXPECT_EQ(b.drawpress, 0);

  b.uiEnforceFocus = 0;
  point(600, 600);
  eng::window_input::button_down(eng::mb_left);
  step();
  point(310, 110);
  step();
  eng::window_input::button_up(eng::mb_left);
  step();
  step();
  EXPECT_EQ(r.reports, 1) << "without the enforced focus the release clicks";
}

TEST_F(AnimatedButtonTest, LeavingTheButtonWhileHeldTakesThePressBack) {
  start_widget_room();
  ui_button_ani& b = make_button();
  point(110, 110);
  eng::window_input::button_down(eng::mb_left);
  step();
  EXPECT_EQ(b.drawpress, 1);
  EXPECT_EQ(b.hasfocus, 1);
  point(600, 600);
  step();
  EXPECT_EQ(b.drawpress, 0);
  EXPECT_EQ(b.hasfocus, 0);
  point(110, 110);
  step();
  EXPECT_EQ(b.hasfocus, 1) << "back over it: the focus is still its own";
}

TEST_F(AnimatedButtonTest, AToggleSwitchesAndAGroupKeepsOneButtonOn) {
  start_widget_room();
  ui_button_ani& toggle = make_button(100, 100);
  toggle.uiIsToggle = 1;
  click_at(110, 110);
  step();
  EXPECT_EQ(toggle.uiButtonState, 1);
  click_at(110, 110);
  step();
  EXPECT_EQ(toggle.uiButtonState, 0);

  ui_button_ani& a = make_button(300, 100);
  ui_button_ani& b = make_button(400, 100);
  ui_button_ani& other_group = make_button(500, 100);
  a.uiButtonGroup = b.uiButtonGroup = 1;
  other_group.uiButtonGroup = 2;
  other_group.uiButtonState = 1;
  click_at(310, 110);
  step();
  EXPECT_EQ(a.uiButtonState, 1);
  click_at(410, 110);
  step();
  EXPECT_EQ(a.uiButtonState, 0);
  EXPECT_EQ(b.uiButtonState, 1);
  EXPECT_EQ(other_group.uiButtonState, 1);
  click_at(410, 110);
  step();
  EXPECT_EQ(b.uiButtonState, 1) << "the selected one stays selected";
}

/// The draw of the sprite `spr` in a log.
std::vector<DrawBox> sprite_boxes(const std::vector<eng::LoggedDrawCall>& log, double spr) {
  std::vector<DrawBox> out;
  for (const auto& c : log)
    if (c.texture == eng::sprite_get_texture(spr, 0)) out.push_back(draw_box(c));
  return out;
}

TEST_F(AnimatedButtonTest, HeldItDrawsItsBodyAndSpriteShiftedByTheDownOffset) {
  start_draw_log();
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");
  ui_button_ani& b = make_button();
  b.uiButtonSprite = spr;
  b.uiSpriteScale = 0;
  point(110, 110);
  step();
  auto up = draws_of_a_step();
  std::vector<DrawBox> sprite = sprite_boxes(up, spr);
  ASSERT_EQ(sprite.size(), 1u);
  EXPECT_DOUBLE_EQ(sprite[0].left, 100);
  EXPECT_DOUBLE_EQ(sprite[0].right, 164) << "stretched over the whole rectangle";
  EXPECT_DOUBLE_EQ(sprite[0].bottom, 132);
  ASSERT_GE(up.size(), 3u);
  EXPECT_DOUBLE_EQ(draw_box(up[0]).left, 103) << "the shadow first, 3 pixels right and down";
  EXPECT_DOUBLE_EQ(draw_box(up[1]).left, 100) << "then the body";

  eng::window_input::button_down(eng::mb_left);
  auto held = draws_of_a_step();
  sprite = sprite_boxes(held, spr);
  ASSERT_EQ(sprite.size(), 1u);
  EXPECT_DOUBLE_EQ(sprite[0].left, 103);
  EXPECT_DOUBLE_EQ(sprite[0].top, 103);
  EXPECT_DOUBLE_EQ(draw_box(held[1]).left, 103) << "the body moves with it";
  eng::window_input::button_up(eng::mb_left);
}

TEST_F(AnimatedButtonTest, AZoomedButtonGrowsAboutItsCentre) {
  start_draw_log();
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");
  ui_button_ani& b = make_button();
  b.uiButtonSprite = spr;
  b.uiSpriteScale = 0;
  b.uiDrawBackColor = 0;
  b.uiZoomFactor = 1.5;
  const std::vector<DrawBox> sprite = sprite_boxes(draws_of_a_step(), spr);
  ASSERT_EQ(sprite.size(), 1u);
  EXPECT_DOUBLE_EQ(sprite[0].left, 84);
  EXPECT_DOUBLE_EQ(sprite[0].right, 180);
  EXPECT_DOUBLE_EQ(sprite[0].top, 92);
  EXPECT_DOUBLE_EQ(sprite[0].bottom, 140);
}

TEST_F(AnimatedButtonTest, ItsDrawLeavesTheAlphaItFoundOnEveryPath) {
  start_widget_room();
  ui_button_ani& b = make_button();
  b.uiAlpha = 0.3;
  for (double visible : {1.0, 0.0}) {
    b.uiVisible = visible;
    eng::draw_set_alpha(0.7);
    b.draw();
    EXPECT_DOUBLE_EQ(eng::draw_get_alpha(), 0.7);
  }
}

}  // namespace
}  // namespace game::test
