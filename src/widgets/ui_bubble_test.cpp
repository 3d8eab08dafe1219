// The speech bubble: its reading time and its close on a click over the box as drawn, its text
// area, the growth of a box too short for its text, the four quadrants of the rectangle and of
// the mirrored sprite, its label living and going with it, and settings that make no sense.
#include "widgets/ui_bubble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/ui_ani_control.h"
#include "widgets/ui_label.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

using Log = std::vector<eng::LoggedDrawCall>;

constexpr double kAnchorX = 400, kAnchorY = 500;

class BubbleTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    start_draw_log();
    start_widget_room();
  }

  /// A bubble at the anchor whose box is 200 x 100; no text yet, no step.
  static ui_bubble& bubble() {
    ui_bubble& b = make<ui_bubble>(kAnchorX, kAnchorY);
    b.uiBubbleWidth = 200;
    b.image_yscale = 100.0 / 32;
    return b;
  }
  static ui_label& label_of(const ui_bubble& b) {
    return *eng::as<ui_label>(static_cast<eng::InstanceId>(b.curLB));
  }
  /// The height the label's layout gives one line of text, in font 0, with one pixel of spacing.
  static double one_line() {
    eng::draw_set_font(0);
    return eng::string_height("XgpT") + 1 + 5;
  }
  /// Steps until the bubble is gone; how many it took, or -1 after 60.
  static int steps_until_gone(eng::InstanceId id) {
    for (int i = 1; i <= 60; ++i) {
      step();
      if (!eng::instance_exists(id)) return i;
    }
    return -1;
  }
};

TEST_F(BubbleTest, ItClosesAfterItsReadingTime) {
  struct Case {
    int chars;
    double factor;
    int steps;
  };
  for (const Case c : {Case{12, 1, 30}, Case{90, 1, 90}, Case{90, 2, 180}}) {
    SCOPED_TRACE(c.chars * c.factor);
    ui_bubble& b = bubble();
    b.uiCloseFactor = c.factor;
    b.uiTextValue = std::string(c.chars, 'a');
    step();  // laid out: the reading time starts
    EXPECT_EQ(b.last_st.size(), static_cast<std::size_t>(c.chars));
    EXPECT_EQ(b.uiTextValue, "");
    step(c.steps - 1);
    EXPECT_EQ(b.alpha_destroy, 0);
    step();
    EXPECT_EQ(b.alpha_destroy, 1);
    EXPECT_EQ(b.uiFadeOut, 1);
    const eng::InstanceId id = b.id;
    const eng::InstanceId label = static_cast<eng::InstanceId>(b.curLB);
    // The fade lowers the alpha by 0.08 a frame from the close's own frame: hidden in the
    // thirteenth, removed by the next step.
    EXPECT_EQ(steps_until_gone(id), 13);
    EXPECT_FALSE(eng::instance_exists(label));
  }
}

TEST_F(BubbleTest, ANewTextStartsTheReadingTimeAgain) {
  ui_bubble& b = bubble();
  b.uiTextValue = "first";
  step(20);
  b.uiTextValue = "second";
  step(30);  // laid out, then 29 of its 30 steps
  EXPECT_EQ(b.alpha_destroy, 0);
  step();
  EXPECT_EQ(b.alpha_destroy, 1);
}

TEST_F(BubbleTest, AClickOnTheDrawnBoxClosesIt) {
  ui_bubble& b = bubble();
  b.uiTextValue = "Hello there";
  step();
  // Quadrant 0: the box stands above the anchor; below it there is nothing to click.
  EXPECT_EQ(b.y, kAnchorY - 100);
  click_at(500, 550);
  EXPECT_EQ(b.alpha_destroy, 0);
  click_at(500, 450);
  EXPECT_EQ(b.alpha_destroy, 1);
  EXPECT_EQ(b.uiFadeOut, 1);
  const eng::InstanceId label = static_cast<eng::InstanceId>(b.curLB);
  EXPECT_GT(steps_until_gone(b.id), 0);
  EXPECT_FALSE(eng::instance_exists(label));

  ui_bubble& kept = bubble();
  kept.uiKillPress = 0;
  kept.uiTextValue = "Hello there";
  step();
  click_at(500, 450);
  EXPECT_EQ(kept.alpha_destroy, 0);
}

TEST_F(BubbleTest, ABubbleWithNoTextWaitsHiddenLabelledUntilClicked) {
  ui_bubble& b = make<ui_bubble>(kAnchorX, kAnchorY);
  step(100);
  EXPECT_EQ(b.alpha_destroy, 0);
  EXPECT_EQ(label_of(b).uiVisible, 0);
  EXPECT_EQ(label_of(b).uiAnchor, eng::noone);
  // The 32-pixel box stands above the anchor.
  click_at(kAnchorX + 16, kAnchorY - 16);
  EXPECT_EQ(b.alpha_destroy, 1);
}

TEST_F(BubbleTest, APopDownCloseAsksTheBaseForThePopDown) {
  ui_bubble& b = bubble();
  b.uiFadeOnKill = 0;
  b.uiTextValue = "Hi";
  step();
  b.event_user(1);
  EXPECT_EQ(b.alpha_destroy, 1);
  EXPECT_EQ(b.uiPopDown, 1);
  EXPECT_EQ(b.uiFadeOut, 0);
}

TEST_F(BubbleTest, TheTextIsCentredInTheTextArea) {
  ui_bubble& b = bubble();
  b.uiTextValue = "Hi";
  step();
  EXPECT_EQ(b.sprite_width(), 200);
  EXPECT_EQ(b.uiTextWidth, 180);
  EXPECT_EQ(b.uiTextHeight, 80);
  EXPECT_EQ(b.uiTextPosX, kAnchorX + 10);
  EXPECT_EQ(b.uiTextPosY, kAnchorY + 10);
  const ui_label& l = label_of(b);
  EXPECT_EQ(l.sprite_width(), 180);
  EXPECT_EQ(l.uiTextValue, "Hi");
  EXPECT_EQ(l.uiCenterWrap, 0);
  EXPECT_EQ(l.uiDrawBackColor, 0);
  EXPECT_EQ(l.uiVisible, 1);
  EXPECT_EQ(l.depth, b.depth - 1);
  const double half = std::trunc((80 - one_line()) / 2);
  EXPECT_EQ(l.x, kAnchorX + 10);
  EXPECT_EQ(l.y, kAnchorY + 10 - 100 + half);
}

TEST_F(BubbleTest, ATallTextGrowsTheBoxAndAShortOneKeepsIt) {
  ui_bubble& b = bubble();
  ui_label& l = label_of(b);
  // One line 120 high.
  l.uiLineSpacing = 120 - one_line() + 1;
  b.uiTextValue = "Hi";
  step();
  EXPECT_EQ(b.sprite_height(), 150);
  EXPECT_EQ(b.uiTextHeight, 130);
  // The corner stays on the anchor; the text stands 5 pixels into the grown text area.
  EXPECT_EQ(b.y, kAnchorY - 150);
  EXPECT_EQ(l.y, kAnchorY + 10 - 150 + 5);

  l.uiLineSpacing = 1;
  b.uiTextValue = "Yo";
  step();
  EXPECT_EQ(b.sprite_height(), 150);
}

TEST_F(BubbleTest, AGrownTextAreaIsAtLeastTheSmallestHeight) {
  ui_bubble& b = bubble();
  b.image_yscale = 40.0 / 32;  // a text area 20 high
  ui_label& l = label_of(b);
  l.uiLineSpacing = 30 - one_line() + 1;
  b.uiTextValue = "Hi";
  step();
  // extra 30 (not 10) at the box's ratio of 2: a box 100 high, a text area of 80.
  EXPECT_EQ(b.sprite_height(), 100);
  EXPECT_EQ(b.uiTextHeight, 80);
  EXPECT_EQ(l.y, kAnchorY + 10 - 100 + 25);
}

TEST_F(BubbleTest, TheRectangleBoxStandsInItsQuadrant) {
  struct Case {
    int pos;
    double left, top;  ///< the box's corner once drawn
  };
  const std::vector<Case> cases = {
      {0, kAnchorX, kAnchorY - 100},
      {1, kAnchorX, kAnchorY},
      {2, kAnchorX - 200, kAnchorY},
      {3, kAnchorX - 200, kAnchorY - 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    ui_bubble& b = bubble();
    b.uiBubblePos = c.pos;
    b.uiBackColor = 65280;
    b.uiBackColor2 = 255;
    b.uiTextValue = "Hi";
    step();  // laid out and drawn: the bubble moved onto its box
    const Log drawn = draws_of([&] { b.draw(); });
    ASSERT_EQ(drawn.size(), 2u);
    const DrawBox shadow = draw_box(drawn[0]), box = draw_box(drawn[1]);
    EXPECT_EQ(box.left, c.left);
    EXPECT_EQ(box.top, c.top);
    // The engine's filled rectangles take in their last column and row.
    EXPECT_EQ(box.right, c.left + 200 + 1);
    EXPECT_EQ(box.bottom, c.top + 100 + 1);
    EXPECT_EQ(shadow.left, c.left + 3);
    EXPECT_EQ(shadow.top, c.top + 3);
    EXPECT_EQ(drawn[0].vertices[0].colour, 255);
    EXPECT_EQ(drawn[1].vertices[0].colour, 65280);
    EXPECT_EQ(b.x, c.left);
    EXPECT_EQ(b.y, c.top);
    // The text sits 10 pixels inside the box's corner, centred in its height.
    const ui_label& l = label_of(b);
    EXPECT_EQ(l.x, c.left + 10);
    EXPECT_EQ(l.y, c.top + 10 + std::trunc((80 - one_line()) / 2));
    b.instance_destroy();
  }
}

TEST_F(BubbleTest, TheSpriteBoxIsMirroredOntoTheAnchor) {
  const eng::AssetIndex s = eng::asset_get_index("spr_ZezeruPrison");  // 64 x 64, box 4 to 59
  struct Case {
    int pos;
    double left, top;
  };
  for (const Case c :
       {Case{0, kAnchorX, kAnchorY - 100}, Case{1, kAnchorX, kAnchorY},
        Case{2, kAnchorX - 200, kAnchorY}, Case{3, kAnchorX - 200, kAnchorY - 100}}) {
    SCOPED_TRACE(c.pos);
    ui_bubble& b = bubble();
    b.uiBubbleSprite = s;
    b.uiDrawBackColor = 0;  // a sprite box is drawn whatever this says
    b.uiBubblePos = c.pos;
    b.uiTextValue = "Hi";
    step();
    EXPECT_DOUBLE_EQ(b.uiTextPosX, kAnchorX + 4 * 200.0 / 64);
    EXPECT_DOUBLE_EQ(b.uiTextPosY, kAnchorY + 4 * 100.0 / 64);
    EXPECT_DOUBLE_EQ(b.uiTextWidth, 55 * 200.0 / 64);
    EXPECT_DOUBLE_EQ(b.uiTextHeight, 55 * 100.0 / 64);
    const Log drawn = draws_of([&] { b.draw(); });
    ASSERT_EQ(drawn.size(), 1u);
    const DrawBox box = draw_box(drawn[0]);
    EXPECT_DOUBLE_EQ(box.left, c.left);
    EXPECT_DOUBLE_EQ(box.top, c.top);
    EXPECT_DOUBLE_EQ(box.right, c.left + 200);
    EXPECT_DOUBLE_EQ(box.bottom, c.top + 100);
    EXPECT_EQ(b.x, c.left);
    EXPECT_EQ(b.y, c.top);
    // Mirrored both ways in quadrant 2: the texture's left edge lies on the right.
    if (c.pos == 2) {
      double u_left = 0, u_right = 0;
      for (const auto& v : drawn[0].vertices) {
        if (v.x == box.left) u_left = v.u;
        if (v.x == box.right) u_right = v.u;
      }
      EXPECT_GT(u_left, u_right);
    }
    b.instance_destroy();
  }
}

TEST_F(BubbleTest, APulseZoomsTheBoxAndIsHandedToTheLabel) {
  ui_bubble& b = bubble();
  b.uiTextValue = "Hi";
  step();
  const ui_label& l = label_of(b);
  const double label_y = l.ystart;
  b.uiAniPulse = 0.5;
  b.uiAniFading = 0.25;
  const Log drawn = draws_of([&] { b.draw(); });
  ASSERT_EQ(drawn.size(), 2u);
  // 1.5 times as big, offset by half the growth: -50 across, -25 down.
  const DrawBox box = draw_box(drawn[1]);
  EXPECT_EQ(box.left, kAnchorX - 50);
  EXPECT_EQ(box.top, kAnchorY - 100 - 25);
  EXPECT_EQ(box.right, kAnchorX - 50 + 300 + 1);
  EXPECT_EQ(box.bottom, kAnchorY - 125 + 150 + 1);
  EXPECT_EQ(b.curZoomFactor, 1.5);
  EXPECT_EQ(b.curAlpha, 0.75);
  EXPECT_EQ(l.uiAniPulse, 0.5);
  EXPECT_EQ(l.uiAniFading, 0.25);
  EXPECT_EQ(l.y, label_y - 25);
}

TEST_F(BubbleTest, AZoomedMirroredSpriteTurnsItsOffsetWithIt) {
  struct Case {
    int pos;
    double left, top;
  };
  // Box 200 x 100 at 1.5: offsets of -50 and -25, turned where the sprite is mirrored.
  for (const Case c :
       {Case{0, kAnchorX - 50, kAnchorY - 125}, Case{1, kAnchorX - 50, kAnchorY - 25},
        Case{2, kAnchorX - 250, kAnchorY - 25}, Case{3, kAnchorX - 250, kAnchorY - 125}}) {
    SCOPED_TRACE(c.pos);
    ui_bubble& b = bubble();
    b.uiBubbleSprite = eng::asset_get_index("spr_ZezeruPrison");
    b.uiBubblePos = c.pos;
    b.uiTextValue = "Hi";
    step();
    b.uiAniPulse = 0.5;
    b.uiAniFading = 0.25;
    const Log drawn = draws_of([&] { b.draw(); });
    ASSERT_EQ(drawn.size(), 1u);
    const DrawBox box = draw_box(drawn[0]);
    EXPECT_DOUBLE_EQ(box.left, c.left);
    EXPECT_DOUBLE_EQ(box.top, c.top);
    EXPECT_DOUBLE_EQ(box.right, c.left + 300);
    EXPECT_DOUBLE_EQ(box.bottom, c.top + 150);
    EXPECT_NEAR(box.alpha, 0.75, 1.0 / 255);
    b.instance_destroy();
  }
}

TEST_F(BubbleTest, WithoutABackgroundNothingIsDrawnAndNothingMoves) {
  ui_bubble& b = bubble();
  b.uiDrawBackColor = 0;
  b.uiTextValue = "Hi";
  step();
  EXPECT_TRUE(draws_of([&] { b.draw(); }).empty());
  EXPECT_EQ(b.y, kAnchorY);
  b.uiDrawBackColor = 1;
  b.uiZoomFactor = 0.1;
  EXPECT_TRUE(draws_of([&] { b.draw(); }).empty());
}

TEST_F(BubbleTest, ACustomBackgroundScriptDrawsInsteadOfTheRectangles) {
  std::vector<eng::Value> got;
  const eng::AssetIndex script =
      eng::script_register("scr_test_bubble_back", [&](const std::vector<eng::Value>& a) {
        got = a;
        return eng::Value(0);
      });
  ui_bubble& b = bubble();
  b.uiCustomDrawBack = script;
  b.uiBackColor2 = 255;
  b.uiTextValue = "Hi";
  step();
  const Log drawn = draws_of([&] { b.draw(); });
  EXPECT_TRUE(drawn.empty());
  ASSERT_EQ(got.size(), 6u);
  const double want[] = {kAnchorX, kAnchorY - 100, kAnchorX + 200, kAnchorY, 16777215, 255};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i].real(), want[i]) << i;
}

TEST_F(BubbleTest, HidingItWithoutACloseDestroysNothing) {
  ui_bubble& b = bubble();
  b.uiTextValue = "Hi";
  step();
  b.uiVisible = 0;
  step(5);
  ASSERT_TRUE(eng::instance_exists(b.id));
  EXPECT_EQ(label_of(b).uiVisible, 0);
}

TEST_F(BubbleTest, TheLabelGoesWithTheBubbleAndWithTheRoom) {
  ui_bubble& b = bubble();
  const eng::InstanceId label = static_cast<eng::InstanceId>(b.curLB);
  ASSERT_TRUE(eng::instance_exists(label));
  b.instance_destroy();
  EXPECT_FALSE(eng::instance_exists(label));

  ui_bubble& staying = bubble();
  ui_label& held = label_of(staying);
  held.persistent = true;  // would outlive the room, were it not for the bubble's room end
  const eng::InstanceId held_id = held.id;
  eng::RoomData r;
  r.name = "rm_BubbleNext";
  r.width = kRoomW;
  r.height = kRoomH;
  eng::room_goto(eng::room_add(std::move(r)));
  step();
  EXPECT_FALSE(eng::instance_exists(held_id));
}

TEST_F(BubbleTest, SettingsThatMakeNoSenseDoNoHarm) {
  struct Case {
    const char* what;
    double width, yscale, sprite, pos, font;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"no size", 0, 0, eng::noone, 0, 0, "a text in no room at all"},
      {"a negative size", -120, -2, eng::noone, 1, 0, "a text backwards"},
      {"a text area of no height", 200, 20.0 / 32, eng::noone, 2, 0, "tight"},
      {"a sprite that does not exist", 200, 3, 99999, 3, 0, "no picture"},
      {"a quadrant that does not exist", 200, 3, eng::noone, 9, 0, "nowhere"},
      {"a font that does not exist", 200, 3, eng::noone, 0, 999, "no such font"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui_bubble& b = make<ui_bubble>(kAnchorX, kAnchorY);
    b.uiBubbleWidth = c.width;
    b.image_yscale = c.yscale;
    b.uiBubbleSprite = c.sprite;
    b.uiBubblePos = c.pos;
    b.uiFont = c.font;
    b.uiTextValue = c.text;
    step(3);
    const ui_label& l = label_of(b);
    EXPECT_TRUE(std::isfinite(l.x) && std::isfinite(l.y));
    EXPECT_TRUE(std::isfinite(b.sprite_height()));
    b.event_user(1);
    EXPECT_GT(steps_until_gone(b.id), 0);
  }
}

}  // namespace
}  // namespace game::test
