/*
 * Puts an image widget under a simulated mouse and compares the logged draws of its sprite, by box
 * and vertex colour, with the look expected at rest, held and toggled. The fixture starts the draw
 * log and the room before any widget is made, and sprite_draws filters a step's draws by the
 * sprite's texture so that other drawing does not count.
 */
#include "widgets/ui_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class ImageWidgetTest : public WidgetReportTest {
 protected:
  void SetUp() override {
    WidgetReportTest::SetUp();
    start_draw_log();
    start_widget_room();
    spr = eng::asset_get_index("spr_ui");
  }
  /// A 64 x 48 image of spr_ui at (100, 100).
  ui_image& make_image() {
    ui_image& im = make<ui_image>(100, 100);
    im.uiSprite = spr;
    im.uiSetWidth = 64;
    im.uiSetHeight = 48;
    return im;
  }
  /// The sprite's draws in one step.
  std::vector<eng::LoggedDrawCall> sprite_draws() const {
    std::vector<eng::LoggedDrawCall> out;
    for (const auto& c : draws_of_a_step())
      if (c.texture == eng::sprite_get_texture(spr, 0)) out.push_back(c);
    return out;
  }
  double spr = -1;
};

TEST_F(ImageWidgetTest, HeldItLooksTheSameAndTheReleaseDeliversTheClick) {
  obj_TestReceiver& r = make_receiver();
  ui_image& im = make_image();
  im.uiEventObject = r.id;
  point(120, 120);
  step();
  std::vector<eng::LoggedDrawCall> up = sprite_draws();
  ASSERT_EQ(up.size(), 1u);
  // The sprite is stretched to the size set in make_image: 100 + 64 = 164 and 100 + 48 = 148.
  const DrawBox rest = draw_box(up[0]);
  EXPECT_DOUBLE_EQ(rest.left, 100);
  EXPECT_DOUBLE_EQ(rest.right, 164);
  EXPECT_DOUBLE_EQ(rest.bottom, 148);
  EXPECT_EQ(up[0].vertices[0].colour, 16777215) << "hovering never tints it";

  eng::window_input::button_down(eng::mb_left);
  step();
  EXPECT_EQ(im.hasfocus, 1) << "held on it";
  std::vector<eng::LoggedDrawCall> held = sprite_draws();
  ASSERT_EQ(held.size(), 1u);
  // Compared with the box at rest, so a pressed offset, 3 pixels in the toggle test below, would
  // show here.
  EXPECT_DOUBLE_EQ(draw_box(held[0]).left, rest.left);
  EXPECT_DOUBLE_EQ(draw_box(held[0]).top, rest.top);
  EXPECT_EQ(held[0].vertices[0].colour, 16777215);

  eng::window_input::button_up(eng::mb_left);
  step();
  step();
  EXPECT_EQ(r.reports, 1);
}

TEST_F(ImageWidgetTest, SwitchedOnAsAToggleItShowsThePressedLook) {
  ui_image& im = make_image();
  im.uiIsToggle = 1;
  click_at(120, 120);
  step();
  ASSERT_EQ(im.uiButtonState, 1);
  std::vector<eng::LoggedDrawCall> on = sprite_draws();
  ASSERT_EQ(on.size(), 1u);
  // ui_image::draw clears drawpress but not the toggle state, so the pressed offset moves the
  // corner from 100 to 103.
  EXPECT_DOUBLE_EQ(draw_box(on[0]).left, 103);
  EXPECT_DOUBLE_EQ(draw_box(on[0]).top, 103);
  EXPECT_EQ(on[0].vertices[0].colour, im.uiBackColor);
}

TEST_F(ImageWidgetTest, WithoutASpriteNothingIsDrawnButClicksStillCome) {
  obj_TestReceiver& r = make_receiver();
  ui_image& im = make<ui_image>(100, 100);
  im.uiEventObject = r.id;
  im.uiButtonSprite = spr;  // not lasting: the draw takes uiSprite
  // Has to run before the next check: its draw copies uiSprite, still -1, over the value set
  // above.
  EXPECT_TRUE(sprite_draws().empty());
  EXPECT_EQ(im.uiButtonSprite, -1);
  click_at(110, 110);
  step();
  EXPECT_EQ(r.reports, 1);
}

}  // namespace
}  // namespace game::test
