/*
 * Plays pointer input to animated buttons step by step and checks the reports, the button's state
 * and the logged draw calls. Most tests start a widget room, build a 64 x 32 button with
 * make_button, change its fields and then run steps; an input change shows only once a step has
 * run. Drawing tests call start_draw_log before the room starts, take the calls of one step with
 * draws_of_a_step, and pick out shapes, sprites or text with the helpers in the middle. Expected
 * shape boxes are one pixel larger at the right and bottom than sprite boxes, because a rounded
 * rectangle covers its last pixel.
 */
#include "widgets/ui_button_ani.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/text.h"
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
    // Raised after both size fields are filled in, so that the event finds them; the caption test
    // repeats this order for its own widths.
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
    // The same click is tried with both kinds of receiver. An object index must reach both
    // receivers, an id only the first, which is why a second receiver exists.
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
    // One more step shows that the delivery does not repeat itself.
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
  // Nine steps stay silent and the tenth delivers: at 30 steps a second, ten steps are a third of
  // a second.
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

  // It stands well away from the locked button, so the same receiver can be used and only this
  // button can add to its count.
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
  // The first step handles the release; the second is the one in which a click would be delivered,
  // so the zero below is not just read too early.
  step();
  EXPECT_EQ(r.reports, 0);
  EXPECT_EQ(b.drawpress, 0);

  // Repeats the same drag with only this field changed. The count is still 0, so the single report
  // expected below can come only from this release.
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
  // The mouse button stays down from here on, so what changes is caused by the pointer's position
  // alone.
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
  // The state is read after this extra step because the click arrives one step after the release.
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
  // Starts switched on in another group, so that it would show if a click in group 1 also cleared
  // buttons outside that group.
  other_group.uiButtonState = 1;
  click_at(310, 110);
  step();
  EXPECT_EQ(a.uiButtonState, 1);
  click_at(410, 110);
  step();
  EXPECT_EQ(a.uiButtonState, 0);
  EXPECT_EQ(b.uiButtonState, 1);
  EXPECT_EQ(other_group.uiButtonState, 1);
  // Clicks the button that is already on. A toggle would switch off here, but a group member must
  // stay on.
  click_at(410, 110);
  step();
  EXPECT_EQ(b.uiButtonState, 1) << "the selected one stays selected";
}

/// The untextured draws of a step (shadow, face, flash, bubble), in order.
std::vector<DrawBox> shape_boxes(const std::vector<eng::LoggedDrawCall>& log) {
  std::vector<DrawBox> out;
  // Untextured calls carry a negative texture. Calls without vertices are passed over, since they
  // have no box to measure.
  for (const auto& c : log)
    if (c.texture < 0 && !c.vertices.empty()) out.push_back(draw_box(c));
  return out;
}

/// Whether the log holds `text` drawn in font 0 and these alignments and colour as
/// draw_text_transformed draws it at (x, y) with scales (xs, ys) and angle 0.
bool drew_scaled_text(const std::vector<eng::LoggedDrawCall>& log, int halign, int valign,
                      double colour, double x, double y, double xs, double ys,
                      std::string_view text) {
  // The wanted text is really drawn with the given settings, and its last logged call is compared
  // with the log vertex by vertex. This avoids working out glyph positions by hand, and covers
  // place, scale and colour at once.
  const std::vector<eng::LoggedDrawCall> want = draws_of([&] {
    eng::draw_set_font(0);
    eng::draw_set_halign(halign);
    eng::draw_set_valign(valign);
    eng::draw_set_colour(colour);
    eng::draw_text_transformed(x, y, text, xs, ys, 0);
  });
  // Text that leaves no draw call, such as an empty caption, counts as not drawn.
  if (want.empty()) return false;
  for (const auto& c : log)
    if (same_vertices(c, want.back())) return true;
  return false;
}

/// The draw of the sprite `spr` in a log.
std::vector<DrawBox> sprite_boxes(const std::vector<eng::LoggedDrawCall>& log, double spr) {
  std::vector<DrawBox> out;
  // Only sub-image 0 is matched, so a test that uses this helper must leave the sprite on that
  // sub-image.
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
  // A scale of 0 stretches the sprite over the box, so its edges can be compared directly with the
  // button's: 100 + 64 is 164 and 100 + 32 is 132.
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
  // The step run here is the one that notices the press. The default uiDownOffset of 3 then takes
  // the sprite from 100 to 103 on both axes.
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
  // 64 x 32 becomes 96 x 48. Half of the extra 32 and 16 goes to each side, so the left edge is
  // 100 - 16 = 84 and the top is 100 - 8 = 92.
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
  // Differs from the 0.7 set below, so an alpha left over from the button's own drawing would be
  // noticed.
  b.uiAlpha = 0.3;
  for (double visible : {1.0, 0.0}) {
    b.uiVisible = visible;
    eng::draw_set_alpha(0.7);
    // Called directly, so that nothing else draws between setting the alpha and reading it back.
    b.draw();
    EXPECT_DOUBLE_EQ(eng::draw_get_alpha(), 0.7);
  }
}

TEST_F(AnimatedButtonTest, APulseGrowsTheBoxAboutItsCentreAndAJelloPulseSquashesIt) {
  start_draw_log();
  start_widget_room();
  struct Case {
    double jello, top, bottom;
  };
  // 64 x 32 at (100, 100) with a pulse of 0.25: 80 wide, 40 high (24 squashed).
  for (const Case& c : {Case{0, 96, 136}, Case{1, 104, 128}}) {
    SCOPED_TRACE(c.jello);
    ui_button_ani& b = make_button();
    // The pulse adds to the zoom of 1, giving 1.25. The 16 extra pixels of width put the left edge
    // at 92; the height grows by 8 to start at 96, or with jello shrinks by 8 to start at 104.
    b.uiAniPulse = 0.25;
    b.uiPulseJello = c.jello;
    const std::vector<DrawBox> shapes = shape_boxes(draws_of_a_step());
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_DOUBLE_EQ(shapes[1].left, 92);
    EXPECT_DOUBLE_EQ(shapes[1].right, 173) << "a rounded rectangle covers its last pixel";
    EXPECT_DOUBLE_EQ(shapes[1].top, c.top);
    EXPECT_DOUBLE_EQ(shapes[1].bottom, c.bottom + 1);
    EXPECT_DOUBLE_EQ(b.curZoomFactorX, 1.25);
    EXPECT_DOUBLE_EQ(b.curZoomFactorY, c.jello > 0 ? 0.75 : 1.25);
    EXPECT_DOUBLE_EQ(b.sprite_width(), 80) << "its mouse area grows too";
    // The next case builds another button at the same place; were this one left, the log would
    // hold more than the two expected shapes.
    b.instance_destroy();
  }
}

TEST_F(AnimatedButtonTest, TheSpriteTakesTheHoverTintOnlyWhileHoveredAndThePressTintWhenPressed) {
  start_draw_log();
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");
  ui_button_ani& b = make_button();
  b.uiButtonSprite = spr;
  b.uiImageBlend = 255;  // a creator's tint, shown only while hovered
  // Each call runs a step and returns the sprite's draw, or an empty call if it was not drawn.
  // That is why the vertices are checked for being empty before the first is read.
  const auto sprite_draw = [&] {
    for (const auto& c : draws_of_a_step())
      if (c.texture == eng::sprite_get_texture(spr, 0)) return c;
    return eng::LoggedDrawCall{};
  };
  ASSERT_FALSE(sprite_draw().vertices.empty());
  EXPECT_EQ(sprite_draw().vertices[0].colour, 16777215) << "away from the pointer: white";
  point(110, 110);
  step();
  eng::LoggedDrawCall hovered = sprite_draw();
  ASSERT_FALSE(hovered.vertices.empty());
  // draw takes its tint from uiImageBlend, so by now hovering has replaced the 255 set above with
  // uiHoverColor.
  EXPECT_EQ(hovered.vertices[0].colour, b.uiHoverColor);
  EXPECT_NEAR(hovered.vertices[0].alpha, b.uiHoverInfo, 0.01) << "faded by the hover";
  eng::window_input::button_down(eng::mb_left);
  eng::LoggedDrawCall held = sprite_draw();
  ASSERT_FALSE(held.vertices.empty());
  EXPECT_EQ(held.vertices[0].colour, b.uiBackColor);
  eng::window_input::button_up(eng::mb_left);
  // Lets the click of this release run its course before the button is disabled.
  step(2);

  // Disabled, the sprite is drawn at the dimmed draw alpha, not its own faded alpha.
  b.uiEnabled = 0;
  hovered = sprite_draw();
  ASSERT_FALSE(hovered.vertices.empty());
  // With uiEnabled at 0, draw_sprite drops the alpha it was given and reads the current draw
  // alpha, which is 0.5 at that point.
  EXPECT_NEAR(hovered.vertices[0].alpha, 0.5, 0.01);
}

TEST_F(AnimatedButtonTest, APressedSpriteShowsWhilePressedAndAStretchedSpriteNeverAlignsAgain) {
  start_draw_log();
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");
  ui_button_ani& b = make_button();
  b.uiButtonSprite = spr;
  b.uiSpriteIndex = 2;
  b.uiButtonSpriteDown = spr;
  b.uiSpriteIndexDown = 5;
  // Runs one step per call and looks for the texture of the given sub-image, so sub-images 2 and 5
  // can be told apart.
  const auto subimage_drawn = [&](int sub) {
    const std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
    for (const auto& c : log)
      if (c.texture == eng::sprite_get_texture(spr, sub)) return true;
    return false;
  };
  EXPECT_TRUE(subimage_drawn(2));
  EXPECT_FALSE(subimage_drawn(5));
  // Latching the button makes it count as pressed without any pointer input, so no click gets in
  // the way.
  b.uiButtonState = 1;
  EXPECT_TRUE(subimage_drawn(5));
  b.uiButtonState = 0;
  b.uiSpriteIndex = 0;

  b.uiSpriteScale = 0;
  // One draw at scale 0 is enough to set both alignments to 0. Going back to scale 1 afterwards
  // shows that they stay there.
  step();
  b.uiSpriteScale = 1;
  const std::vector<DrawBox> boxes = sprite_boxes(draws_of_a_step(), spr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(b.uiSpriteAlign, 0);
  EXPECT_EQ(b.uiSpriteAlignV, 0);
  EXPECT_DOUBLE_EQ(boxes[0].left, 100) << "at the corner, no margin";
  EXPECT_DOUBLE_EQ(boxes[0].top, 100);
}

TEST_F(AnimatedButtonTest, TheFaceScaleCentresTheFaceAndTheCaptionIsAlignedWithinIt) {
  start_draw_log();
  start_widget_room();
  struct Case {
    double face;
    double left, top;  // of the half-size area
  };
  for (const Case& c : {Case{1, 116, 108}, Case{0, 100, 100}}) {
    SCOPED_TRACE(c.face);
    ui_button_ani& b = make_button();
    // Half of 64 x 32 is 32 x 16. With a face it is centred, at 100 + 16 and 100 + 8; without one
    // it keeps the button's corner.
    b.uiBackScale = 0.5;
    b.uiDrawBackColor = c.face;
    b.uiTextValue = "Go";
    const std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
    const std::vector<DrawBox> shapes = shape_boxes(log);
    if (c.face > 0) {
      ASSERT_EQ(shapes.size(), 2u);
      EXPECT_DOUBLE_EQ(shapes[1].left, 116);
      EXPECT_DOUBLE_EQ(shapes[1].right, 149);
      EXPECT_DOUBLE_EQ(shapes[1].top, 108);
      EXPECT_DOUBLE_EQ(shapes[1].bottom, 125);
    } else {
      EXPECT_TRUE(shapes.empty());
    }
    // The caption's anchor is the middle of the half-size area, 16 right and 8 down from its
    // corner: (132, 116) with a face and (116, 108) without.
    EXPECT_TRUE(drew_scaled_text(log, 1, 1, b.uiTextColor, c.left + 16, c.top + 8, 1, 1, "Go"));
    b.instance_destroy();
  }
}

TEST_F(AnimatedButtonTest, AFixedCaptionMovesByTwiceTheDownOffsetAndAnUnscaledOneIgnoresTheZoom) {
  start_draw_log();
  start_widget_room();
  ui_button_ani& b = make_button();
  b.uiTextValue = "Go";
  b.uiAlign = b.uiAlignV = 0;
  b.uiTextFixedX = 10;
  b.uiTextFixedY = 4;
  EXPECT_TRUE(drew_scaled_text(draws_of_a_step(), 0, 0, b.uiTextColor, 110, 104, 1, 1, "Go"));
  b.uiButtonState = 1;
  // The press offset of 3 is added when the fixed place is taken and again when the text is drawn:
  // 100 + 10 + 6 is 116 and 100 + 4 + 6 is 110.
  EXPECT_TRUE(drew_scaled_text(draws_of_a_step(), 0, 0, b.uiTextColor, 116, 110, 1, 1, "Go"));
  b.uiButtonState = 0;

  b.uiTextFixedX = b.uiTextFixedY = -1;
  b.uiZoomFactor = 1.5;
  // Zoomed, the caption grows with the face ...
  std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
  // At zoom 1.5 the box starts at (84, 92), and the margin of 5 gives (89, 97). The margin itself
  // is not zoomed.
  EXPECT_TRUE(drew_scaled_text(log, 0, 0, b.uiTextColor, 89, 97, 1.5, 1.5, "Go"));
  // ... unless it is drawn unscaled.
  b.uiTextFixed = 1;
  log = draws_of_a_step();
  EXPECT_TRUE(drew_scaled_text(log, 0, 0, b.uiTextColor, 89, 97, 1, 1, "Go"));
  // Checks that the scaled caption is gone, and not merely joined by an unscaled one.
  EXPECT_FALSE(drew_scaled_text(log, 0, 0, b.uiTextColor, 89, 97, 1.5, 1.5, "Go"));
}

TEST_F(AnimatedButtonTest, ATouchKeyShowsItsCaptionEnlargedAboveItOnlyWhilePressed) {
  start_draw_log();
  start_widget_room();
  ui_button_ani& b = make_button();
  b.uiTextValue = "q";
  b.uiTouchKey = 1;
  b.uiPressFlash = 1;
  b.uiDownOffset = 6;  // the bubble ignores the press offset
  // The bubble is 74 x 70 above the button; its caption at its centre, one and a half times.
  const auto bubble_shown = [&] {
    const std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
    bool box = false;
    // The box starts at 100 - 5 and 100 - 70, and its far edges are 95 + 74 + 1 = 170 and 30 + 70
    // + 1 = 101. Its centre, (132, 65), is where the text is expected.
    for (const DrawBox& d : shape_boxes(log))
      box = box || (d.left == 95 && d.top == 30 && d.right == 170 && d.bottom == 101);
    const bool text = drew_scaled_text(log, 1, 1, b.uiTextColor, 132, 65, 1.5, 1.5, "q");
    // Box and text must come and go together, so half a bubble fails even where no bubble is
    // expected.
    EXPECT_EQ(box, text);
    return box && text;
  };
  EXPECT_FALSE(bubble_shown());
  point(110, 110);
  eng::window_input::button_down(eng::mb_left);
  EXPECT_TRUE(bubble_shown()) << "held";
  eng::window_input::button_up(eng::mb_left);
  // The mouse button is up, but with uiPressFlash on the button still counts as pressed until the
  // click is delivered; the ten steps below take it past that point.
  EXPECT_TRUE(bubble_shown()) << "flashing before the click";
  step(10);
  EXPECT_FALSE(bubble_shown()) << "clicked";
  b.uiButtonState = 1;
  EXPECT_TRUE(bubble_shown()) << "latched";
}

TEST_F(AnimatedButtonTest, TheCaptionIsCutToTheBoxAsThePushButtonCutsIt) {
  start_draw_log();
  start_widget_room();
  // The widths in the cases are measured with string_width, which uses the current font, so the
  // font must be chosen first.
  eng::draw_set_font(0);
  struct Case {
    std::string caption;
    double width;
    std::string drawn;  // "" for none
  };
  const Case cases[] = {
      {"Abcdefghijklmnopqrstuvwxyz", eng::string_width("Abcd") + eng::string_width("X"), "Abcd"},
      {"Abcdef", 1, "A"},  // never fits: its first character
      {"W", 1, ""},        // one character that does not fit: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ui_button_ani& b = make<ui_button_ani>(100, 100);
    b.uiSetWidth = c.width;
    b.uiSetHeight = 32;
    b.event_user(11);
    b.uiTextValue = c.caption;
    b.uiAlign = b.uiAlignV = 0;
    const std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
    for (const std::string& t :
         {std::string("Abcd"), std::string("A"), std::string("Ab"), std::string("W")}) {
      // Each candidate must be drawn exactly when it is the expected text, so a caption cut too
      // short or too long fails as well. The place is the corner plus the margin of 5, and an
      // expected "" means that none of the four may appear.
      EXPECT_EQ(drew_scaled_text(log, 0, 0, b.uiTextColor, 105, 105, 1, 1, t), t == c.drawn) << t;
    }
    b.instance_destroy();
  }
}

TEST_F(AnimatedButtonTest, AFaceLessTouchKeyFillsInItsSecondColourOnlyOnceItShowsItsBubble) {
  start_widget_room();
  ui_button_ani& b = make_button();
  b.uiTouchKey = 1;
  b.uiDrawBackColor = 0;
  b.uiBackColor2 = 0;
  step();
  // With neither a face nor a bubble to draw, nothing has needed the second colour yet, so it is
  // still 0.
  EXPECT_EQ(b.uiBackColor2, 0);
  // Latching counts as pressed, so the touch key draws its bubble, and the bubble sets the face
  // colours on its way.
  b.uiButtonState = 1;
  step();
  EXPECT_EQ(b.uiBackColor2, b.uiBackColor);
}

TEST_F(AnimatedButtonTest, AFlashBlinksOverTheFaceForThreeDrawsInFive) {
  start_draw_log();
  start_widget_room();
  ui_button_ani& b = make_button();
  b.uiFlashButton = 1;
  std::vector<std::size_t> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(shape_boxes(draws_of_a_step()).size());
  // Shadow and face make 2 shapes, and the flash makes a third. The draw counter runs from 1 to 6,
  // which modulo 5 is 1, 2, 3, 4, 0, 1, and the flash is lit while that is below 3.
  EXPECT_EQ(drawn, (std::vector<std::size_t>{3, 3, 2, 2, 3, 3}));
}

}  // namespace
}  // namespace game::test
