/*
 * Checks the push button through a simulated pointer and through a log of its draw calls. The
 * behaviour tests press with click_at and then call step, because the receiver hears of a click
 * only on the step after the press. The drawing tests start the draw log before the room and
 * compare logged boxes, colours and text with positions worked out by hand. A button stands at
 * (100, 100) unless told otherwise, so a pointer at (110, 110) is inside it.
 */
#include "widgets/ui_button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/ui_button_ani.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class PlainButtonTest : public WidgetReportTest {
 protected:
  /// A 64 x 32 button at (x, y), sized as its creator sizes it.
  template <class T = ui_button>
  static T& make_button(double x = 100, double y = 100, double w = 64) {
    T& b = make<T>(x, y);
    b.uiSetWidth = w;
    b.uiSetHeight = 32;
    b.event_user(11);
    return b;
  }
  /// The untextured draws of a step (shadow, face, flash), in order.
  static std::vector<eng::LoggedDrawCall> shapes(const std::vector<eng::LoggedDrawCall>& log) {
    // The log's order is kept, so index 0 is the shadow and index 1 the face when both are drawn.
    // Entries without vertices are dropped, which lets callers read vertices[0].
    std::vector<eng::LoggedDrawCall> out;
    for (const auto& c : log)
      if (c.texture < 0 && !c.vertices.empty()) out.push_back(c);
    return out;
  }
};

TEST_F(PlainButtonTest, AClickReachesTheInstancesOfAnObjectButNoInstanceNamedById) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_button& b = make_button();
  b.uiEventObject = receiver_object();
  b.uiEventNum = 1;
  click_at(110, 110);
  EXPECT_EQ(b.isFocused, 1) << "the press takes the focus";
  // The press alone reports nothing: the click waits for the next step, so the count is read on
  // both sides of step().
  EXPECT_EQ(r.reports, 0);
  step();
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.last_event, 1);
  EXPECT_EQ(r.from, b.id);
  EXPECT_EQ(b.soundindex, 1);

  // The id belongs to the receiver that has just had a report, so the unchanged count comes from
  // how it is addressed.
  b.uiEventObject = r.id;
  click_at(110, 110);
  step();
  EXPECT_EQ(r.reports, 1);
  b.uiEventObject = receiver_object();
  b.uiEventNum = -1;
  click_at(110, 110);
  step();
  EXPECT_EQ(r.reports, 1) << "a negative event number tells no one";
}

TEST_F(PlainButtonTest, ALockedButtonTakesTheFocusButNeverClicksAndAPendingClickStillComes) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_button& b = make_button();
  b.uiEventObject = receiver_object();
  b.uiButtonLocked = 1;
  click_at(110, 110);
  EXPECT_EQ(b.isFocused, 1);
  EXPECT_EQ(b.drawpress, 0);
  step(3);
  EXPECT_EQ(r.reports, 0);

  b.uiButtonLocked = 0;
  click_at(110, 110);
  // The lock goes on between the press and the step that delivers the click. The report still
  // arrives, so a lock stops new presses but does not cancel a click already waiting.
  b.uiButtonLocked = 1;
  step();
  EXPECT_EQ(r.reports, 1);
}

TEST_F(PlainButtonTest, GroupsArePerKindOfButton) {
  start_widget_room();
  ui_button& a = make_button(100, 100);
  ui_button& b = make_button(200, 100);
  ui_button_ani& animated = make_button<ui_button_ani>(300, 100);
  a.uiButtonGroup = b.uiButtonGroup = animated.uiButtonGroup = 1;
  // Two buttons of different kinds start down in group 1, so one click on b shows both results: a
  // is released, animated is not.
  a.uiButtonState = animated.uiButtonState = 1;
  click_at(210, 110);
  step();
  EXPECT_EQ(b.uiButtonState, 1);
  EXPECT_EQ(a.uiButtonState, 0);
  EXPECT_EQ(animated.uiButtonState, 1) << "an animated button of the same number stays down";
  click_at(310, 110);
  step();
  EXPECT_EQ(b.uiButtonState, 1) << "and clicking it releases no push button";
}

TEST_F(PlainButtonTest, ItsShadowAndFaceFollowItsState) {
  start_draw_log();
  start_widget_room();
  ui_button& b = make_button();
  b.uiBackColor2 = 0;
  point(110, 110);
  step();
  std::vector<eng::LoggedDrawCall> up = shapes(draws_of_a_step());
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(draw_box(up[0]).left, 103) << "the shadow, 3 pixels right and down";
  EXPECT_EQ(up[0].vertices[0].colour, b.uiShadowColor);
  EXPECT_EQ(draw_box(up[1]).left, 100);
  EXPECT_EQ(draw_box(up[1]).top, 100);
  EXPECT_EQ(b.uiBackColor2, 8388608) << "a second colour of 0 becomes the first";
  // The second colour now holds 8388608, so changing the first to 255 does not refill it: only a 0
  // is replaced.
  b.uiBackColor = 255;
  draws_of_a_step();
  EXPECT_EQ(b.uiBackColor2, 8388608) << "and stays so";

  eng::window_input::button_down(eng::mb_left);
  std::vector<eng::LoggedDrawCall> held = shapes(draws_of_a_step());
  ASSERT_EQ(held.size(), 2u) << "held, it keeps its shadow";
  EXPECT_EQ(draw_box(held[1]).left, 103) << "and its face moves onto it";
  EXPECT_EQ(held[1].vertices[0].colour, b.uiDownColor);
  EXPECT_EQ(b.image_blend, b.uiBackColor);
  eng::window_input::button_up(eng::mb_left);
  step(2);

  b.uiButtonState = 1;
  std::vector<eng::LoggedDrawCall> latched = shapes(draws_of_a_step());
  ASSERT_EQ(latched.size(), 1u) << "latched, no shadow";
  EXPECT_EQ(draw_box(latched[0]).left, 103);
  b.uiButtonState = 0;
  b.uiDrawBackColor = 0;
  EXPECT_TRUE(shapes(draws_of_a_step()).empty());
}

TEST_F(PlainButtonTest, HiddenOrZoomedOutItDrawsNothingAndGivesTheAlphaBack) {
  start_draw_log();
  start_widget_room();
  // Each pass has one reason to stay hidden: at zoom 1.0 uiVisible is 0, while at 0.1 uiVisible is
  // 1 and the zoom alone hides the button.
  for (const double zoom : {1.0, 0.1}) {
    ui_button& b = make_button();
    b.uiTextValue = "Go";
    b.uiEnabled = 0;  // the base draw sets 0.5 for a disabled button
    b.uiVisible = zoom < 1 ? 1 : 0;
    b.uiZoomFactor = zoom;
    const std::vector<eng::LoggedDrawCall> got = draws_of([&] {
      // The alpha is set right before a direct draw() call, so a draw that left the disabled
      // button's 0.5 behind would show up in the check below.
      eng::draw_set_alpha(0.7);
      b.draw();
    });
    EXPECT_TRUE(got.empty()) << zoom;
    EXPECT_EQ(eng::draw_get_alpha(), 0.7) << zoom;
    b.instance_destroy();
  }
}

TEST_F(PlainButtonTest, AFlashShowsForThreeDrawsInFive) {
  start_draw_log();
  start_widget_room();
  ui_button& b = make_button();
  b.uiFlashButton = 1;
  std::vector<std::size_t> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(shapes(draws_of_a_step()).size());
  // Three shapes are shadow, face and flash; two mean the flash was left out. It shows on draws
  // one and two, is gone on three and four and is back on five and six, while the counter runs on
  // to 6 without restarting at 5.
  EXPECT_EQ(drawn, (std::vector<std::size_t>{3, 3, 2, 2, 3, 3}));
  EXPECT_EQ(b.uiFlashCounter, 6);
}

TEST_F(PlainButtonTest, TheCaptionIsCutToFitWithAnX) {
  start_draw_log();
  start_widget_room();
  eng::draw_set_font(0);
  const double x_width = eng::string_width("X");
  struct Case {
    std::string caption;
    double width;
    std::string drawn;  // "" for none
  };
  // The second case sits on the exact limit: a cut caption must fit together with a spare X, so
  // "Abcd" plus X just fills the width and "Abcde" plus X exceeds it.
  const Case cases[] = {
      {"OK", 64, "OK"},
      {"Abcdefghijklmnopqrstuvwxyz", eng::string_width("Abcd") + x_width, "Abcd"},
      {"Abcdef", 1, "A"},  // never fits: its first character
      {"W", 1, ""},        // one character that does not fit: nothing
      {"", 64, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ui_button& b = make_button(100, 100, c.width);
    b.uiTextValue = c.caption;
    b.uiAlign = 0;
    b.uiAlignV = 0;
    const std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
    const std::string font = eng::font_get_name(0);
    if (c.drawn.empty()) {
      for (const std::string& t : {std::string("W"), std::string("A")})
        EXPECT_FALSE(drew_text(log, font, 0, 0, b.uiTextColor, 105, 105, t));
    } else {
      EXPECT_TRUE(drew_text(log, font, 0, 0, b.uiTextColor, 105, 105, c.drawn));
    }
    b.instance_destroy();
  }
}

TEST_F(PlainButtonTest, TheCaptionAndTheSpriteStandByTheirAlignments) {
  start_draw_log();
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");
  eng::draw_set_font(0);
  const double th = eng::string_height("Go");
  const std::string font = eng::font_get_name(0);
  // tx and ty place the caption, sx and sy the sprite's left and top. For alignment 2 the caption
  // stands at 100 + 64 - 5 = 159 and the sprite at 100 + 64 - 32 - 5 = 127. For alignment 1 a
  // caption 13 pixels high leaves 19, which halves and truncates to 9, so its top is 109.
  struct Case {
    int align;
    double tx, ty, sx, sy;
  };
  // The button is 64 x 32 at (100, 100); the sprite 32 x 32 at scale 1.
  // Any other alignment puts the sprite at the corner.
  const Case cases[] = {{0, 105, 105, 105, 105},
                        {1, 132, 100 + std::trunc(std::trunc(32 - th) / 2), 116, 100},
                        {2, 159, 132 - th, 127, 95},
                        {7, 100, 100, 100, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    ui_button& b = make_button();
    b.uiTextValue = "Go";
    b.uiButtonSprite = spr;
    b.uiAlign = b.uiAlignV = b.uiSpriteAlign = b.uiSpriteAlignV = c.align;
    const std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
    // An alignment the engine refuses leaves the caption's own alignment as it was.
    if (c.align != 7) {
      EXPECT_TRUE(drew_text(log, font, c.align, 0, b.uiTextColor, c.tx, c.ty, "Go"));
    }
    // Without this flag a log that lacks the sprite would pass, since the loop would compare
    // nothing.
    bool sprite = false;
    for (const auto& d : log) {
      if (d.texture != eng::sprite_get_texture(spr, 0)) continue;
      sprite = true;
      EXPECT_DOUBLE_EQ(draw_box(d).left, c.sx);
      EXPECT_DOUBLE_EQ(draw_box(d).top, c.sy);
    }
    EXPECT_TRUE(sprite);
    b.instance_destroy();
  }

  // Scale 0 stretches the sprite over the face less two pixels at the left and the top.
  ui_button& b = make_button();
  b.uiButtonSprite = spr;
  b.uiSpriteScale = 0;
  for (const auto& d : draws_of_a_step()) {
    if (d.texture != eng::sprite_get_texture(spr, 0)) continue;
    const DrawBox box = draw_box(d);
    // The right and bottom edges stay those of the button, 100 + 64 and 100 + 32, so the sprite
    // covers 62 x 30 pixels.
    EXPECT_DOUBLE_EQ(box.left, 102);
    EXPECT_DOUBLE_EQ(box.top, 102);
    EXPECT_DOUBLE_EQ(box.right, 164);
    EXPECT_DOUBLE_EQ(box.bottom, 132);
  }
}

}  // namespace
}  // namespace game::test
