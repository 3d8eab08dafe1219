#include "widgets/ui_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller_test_support.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

class PanelTest : public WidgetTest {
 protected:
  /// A 400 x 300 panel at (100, 100).
  static ui_panel& make_panel() {
    ui_panel& p = make<ui_panel>(100, 100);
    p.uiSetWidth = 400;
    p.uiSetHeight = 300;
    return p;
  }
  /// A widget anchored to `anchor` that keeps its own enabled and visible state, so that what
  /// the panel hands it lasts beyond its next draw.
  static ui_defaults& member(const ui_defaults& anchor, double x, double y) {
    ui_defaults& w = make<ui_defaults>(x, y);
    w.uiAnchor = anchor.id;
    w.uiAnchorProps = 0;
    return w;
  }
};

TEST_F(PanelTest, HandsItsStateToItsMembersAndGivesTheirsBack) {
  start_widget_room();
  ui_panel& panel = make_panel();
  ui_defaults& a = member(panel, 120, 120);
  ui_defaults& b = member(panel, 160, 120);
  ui_defaults& c = member(panel, 200, 120);
  ui_defaults& outsider = make<ui_defaults>(800, 800);
  b.uiEnabled = 0;  // disabled before the panel is
  c.uiVisible = 0;
  step();

  panel.uiEnabled = 0;
  step();
  EXPECT_EQ(panel.array_Enabled.ids, (std::vector<eng::InstanceId>{a.id, b.id, c.id}));
  EXPECT_EQ(panel.array_Enabled.values, (std::vector<double>{1, 0, 1}));
  for (const ui_defaults* w : {&a, &b, &c}) EXPECT_EQ(w->uiEnabled, 0);
  EXPECT_EQ(outsider.uiEnabled, 1);

  // Hidden as well, then given back in the other order: each kind of state comes back.
  panel.uiVisible = 0;
  step();
  EXPECT_EQ(panel.whatchanged, 2);
  for (const ui_defaults* w : {&a, &b, &c}) EXPECT_EQ(w->uiVisible, 0);
  c.instance_destroy();  // gone before the panel gives anything back
  panel.uiEnabled = 1;
  step();
  EXPECT_EQ(a.uiEnabled, 1);
  EXPECT_EQ(b.uiEnabled, 0);
  EXPECT_TRUE(panel.array_Enabled.ids.empty());
  EXPECT_TRUE(panel.array_Enabled.values.empty());
  panel.uiVisible = 1;
  step();
  EXPECT_EQ(a.uiVisible, 1);
  EXPECT_EQ(b.uiVisible, 1);
  EXPECT_TRUE(panel.array_Visible.ids.empty());

  // A restore with nothing stored changes no member.
  a.uiEnabled = 0;
  panel.whatchanged = 1;
  panel.event_user(2);
  EXPECT_EQ(a.uiEnabled, 0);
  panel.whatchanged = 0;  // carries nothing: the events do nothing
  panel.event_user(1);
  EXPECT_TRUE(panel.array_Enabled.ids.empty());
  EXPECT_TRUE(panel.array_Visible.ids.empty());
}

TEST_F(PanelTest, AStateTheCreatorLeftBeforeTheFirstStepIsNotHandedDown) {
  start_widget_room();
  ui_panel& panel = make_panel();
  ui_defaults& a = member(panel, 120, 120);
  panel.uiEnabled = 0;
  panel.uiVisible = 0;
  step(2);
  EXPECT_EQ(panel.OldEnabled, 0);
  EXPECT_EQ(panel.OldVisible, 0);
  EXPECT_EQ(a.uiEnabled, 1);
  EXPECT_EQ(a.uiVisible, 1);
  EXPECT_TRUE(panel.array_Enabled.ids.empty());
}

// A press on a widget gives it the focus while it takes the mouse.
TEST_F(PanelTest, AModalPanelLeavesOnlyItsMembersTakingTheMouse) {
  start_widget_room();
  ui_panel& panel = make_panel();
  ui_defaults& inside = member(panel, 120, 120);
  ui_defaults& outside = make<ui_defaults>(800, 800);
  ui_defaults& on_member = make<ui_defaults>(300, 300);  // anchored to a member, not the panel
  on_member.uiAnchor = inside.id;
  for (ui_defaults* w : {&inside, &outside, &on_member}) w->inForm = 1;
  panel.uiSetModal = 1;
  step();
  EXPECT_EQ(panel.panelfocused, 1);
  EXPECT_EQ(panel.uiMouseHandle, 1);
  EXPECT_EQ(inside.uiMouseHandle, 1);
  EXPECT_EQ(outside.uiMouseHandle, 0);
  EXPECT_EQ(on_member.uiMouseHandle, 0);

  click_at(810, 810);
  EXPECT_EQ(outside.isFocused, 0);
  click_at(130, 130);
  EXPECT_EQ(inside.isFocused, 1);
  eng::draw_set_alpha(1);
  outside.draw();
  EXPECT_EQ(eng::draw_get_alpha(), 0.5);
  eng::draw_set_alpha(1);
  inside.draw();
  EXPECT_EQ(eng::draw_get_alpha(), 1);

  panel.uiSetModal = 0;
  step();
  EXPECT_EQ(panel.panelfocused, 0);
  EXPECT_EQ(outside.uiMouseHandle, 1);
  EXPECT_EQ(on_member.uiMouseHandle, 1);
  click_at(810, 810);
  EXPECT_EQ(outside.isFocused, 1);
}

TEST_F(PanelTest, WithoutAGameControllerItStandsOnViewZeroAtZoomOne) {
  start_widget_room();
  ui_panel& panel = make_panel();
  eng::view_xview[0] = 40;
  eng::view_yview[0] = 30;
  panel.uiZoomFactor = 0.5;
  step();
  EXPECT_EQ(panel.x, 140);
  EXPECT_EQ(panel.y, 130);
  EXPECT_EQ(panel.uiZoomFactor, 1);
  EXPECT_EQ(panel.sprite_width(), 400);
}

TEST_F(PanelTest, StandsOnTheGameControllersViewAtItsZoom) {
  start_widget_room(play_room());
  ui_panel& panel = make_panel();
  obj_Controller& c = controller();
  c.active_view = 1;
  c.xRatio = 0.5;
  step();
  EXPECT_EQ(panel.x, 100 + eng::view_xview[1]);
  EXPECT_EQ(panel.y, 100 + eng::view_yview[1]);
  EXPECT_EQ(panel.uiZoomFactor, 0.5);
  EXPECT_EQ(panel.sprite_width(), 200);
  EXPECT_EQ(panel.sprite_height(), 150);
}

TEST_F(PanelTest, DrawsItsBackgroundAndSprite) {
  start_widget_room();
  start_draw_log();
  ui_panel& panel = make_panel();
  panel.uiBackColor2 = 0;  // one colour: becomes uiBackColor at the draw
  panel.uiPanelSprite = eng::asset_get_index("spr_ui");
  panel.uiSpriteScale = 0;
  std::vector<eng::LoggedDrawCall> log = draws_of([&] { panel.draw(); });
  ASSERT_EQ(log.size(), 2u);
  const DrawBox back = draw_box(log[0]), sprite = draw_box(log[1]);
  EXPECT_EQ(panel.uiBackColor2, 8388608);
  EXPECT_EQ(log[0].vertices[0].colour, 8388608);
  EXPECT_NEAR(back.left, 100, 1);
  EXPECT_NEAR(back.right, 500, 1);
  EXPECT_NEAR(back.bottom, 400, 1);
  // Stretched over the panel from 2 pixels inside the background's corner.
  EXPECT_EQ(sprite.left, 102);
  EXPECT_EQ(sprite.top, 102);
  EXPECT_EQ(sprite.right, 500);
  EXPECT_EQ(sprite.bottom, 400);

  // Square corners stay square; a sprite at a scale keeps its own size times the scale, and
  // without the background it starts at the corner.
  panel.uiDrawRectangle = 1;
  panel.draw();
  panel.uiDrawRectangle = 0;
  panel.uiDrawBackColor = 0;
  panel.uiSpriteScale = 2;
  log = draws_of([&] { panel.draw(); });
  EXPECT_EQ(panel.uiRadiusX, 0);
  EXPECT_EQ(panel.uiRadiusY, 0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(draw_box(log[0]).left, 100);
  EXPECT_EQ(draw_box(log[0]).right, 164);

  // Hidden, it draws nothing of its own and leaves the draw alpha as it found it.
  panel.uiVisible = 0;
  eng::draw_set_alpha(0.7);
  EXPECT_TRUE(draws_of([&] { panel.draw(); }).empty());
  EXPECT_EQ(eng::draw_get_alpha(), 0.7);
}

}  // namespace
}  // namespace game::test
