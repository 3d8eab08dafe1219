// The message boxes in a play room: the column's order, the close button clicked through the
// window's input, the life and fade, pausing and boxes posted while paused, hiding the HUD and
// the drawing.
#include "gui/message_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/globals.h"
#include "game/pause.h"
#include "gui/face_test_support.h"
#include "gui/square_button.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

class MessageStackTest : public FaceTest {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    start_commander(600, 600);
  }

  static double gui_w() { return eng::view_wview[0]; }
  static double close_left() { return gui_w() / 2 + gui_w() / 6 - 16; }
  static obj_MessageStack& stack() { return the<obj_MessageStack>(); }
  /// The boxes the stack lists, oldest first (gone ones left out).
  static std::vector<obj_MessageBox*> listed() {
    std::vector<obj_MessageBox*> out;
    const eng::DsId list = stack().messageStack;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      if (auto* b = eng::as<obj_MessageBox>(
              static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real())))
        out.push_back(b);
    return out;
  }
  /// Posts a message; the box is the newest listed.
  static eng::InstanceId post(const std::string& header, const std::string& text = "") {
    scr_add_message(header, text);
    return listed().back()->id;
  }
  static obj_MessageBox* message(eng::InstanceId id) { return eng::as<obj_MessageBox>(id); }
  static obj_BtnSquare* close_button(eng::InstanceId id) {
    return eng::as<obj_BtnSquare>(message(id)->exitButton);
  }
  /// The tops of the listed boxes, oldest first.
  static std::vector<double> tops() {
    std::vector<double> out;
    for (const obj_MessageBox* b : listed()) out.push_back(b->startY);
    return out;
  }
  /// Escape down in one step and released, so its handler pauses or resumes, in the next.
  void escape() {
    tap(eng::vk_escape);
    step();
  }
  /// A left click at GUI pixel (gx, gy), through the window's input. Two steps.
  static void click_gui(double gx, double gy) {
    click_at(gx + eng::view_xview[0], gy + eng::view_yview[0]);
  }
};

TEST_F(MessageStackTest, TheNewestMessageComesUpOnTopAndTheOlderOnesStepDownAHundredPixels) {
  ASSERT_EQ(stack().x, gui_w() / 2 - gui_w() / 6);
  ASSERT_EQ(stack().y, 96);
  const eng::InstanceId a = post("A");
  step();
  post("B");
  step();
  const eng::InstanceId c = post("C");
  step();
  EXPECT_EQ(tops(), (std::vector<double>{296, 196, 96}));
  EXPECT_EQ(message(c)->startX, stack().x);
  EXPECT_EQ(message(c)->width, gui_w() / 3);
  EXPECT_EQ(message(c)->height, 96);
  // The close buttons follow their boxes, flush with the column's right edge, 16 pixels square.
  for (const eng::InstanceId id : {a, c}) {
    const obj_BtnSquare& x = *close_button(id);
    EXPECT_EQ(x.uiControlName, "btnCloseWindow");
    EXPECT_EQ(x.assocWindow, eng::Value(static_cast<double>(id)));
    EXPECT_EQ(x.startX, close_left());
    EXPECT_EQ(x.startY, message(id)->startY);
    EXPECT_EQ(x.bbox_right() - x.bbox_left() + 1, 16);
    EXPECT_EQ(x.bbox_bottom() - x.bbox_top() + 1, 16);
  }

  // Two posted in one step: the second is on top.
  post("D");
  const eng::InstanceId e = post("E");
  step();
  EXPECT_EQ(tops(), (std::vector<double>{496, 396, 296, 196, 96}));
  EXPECT_EQ(listed().back()->id, e);

  // Twelve shown: the oldest lies below a 1080-pixel screen, still listed and still timed.
  for (int i = 0; i < 7; ++i) post("more");
  step();
  ASSERT_EQ(listed().size(), 12u);
  EXPECT_EQ(message(a)->startY, 1196);
  EXPECT_EQ(message(a)->alarm[0], 900 - 5);
}

TEST_F(MessageStackTest, ItsCloseButtonClosesABoxAndTheOlderOnesMoveUp) {
  const eng::InstanceId old_one = post("Old");
  const eng::InstanceId middle = post("Middle");
  const eng::InstanceId newest = post("New");
  step();
  ASSERT_EQ(message(middle)->startY, 196);
  const eng::InstanceId button = message(middle)->exitButton;

  // Only the drawn button takes the click: not the box's text below it, nor the screen beside it.
  click_gui(close_left() + 8, 196 + 40);
  click_gui(close_left() + 40, 196 + 8);
  ASSERT_EQ(listed().size(), 3u);

  click_gui(close_left() + 8, 196 + 8);
  EXPECT_EQ(message(middle), nullptr);
  EXPECT_EQ(eng::find_instance(button), nullptr) << "the button goes with its box";
  step();
  ASSERT_EQ(listed().size(), 2u);
  EXPECT_EQ(message(old_one)->startY, 196);
  EXPECT_EQ(message(newest)->startY, 96);
  EXPECT_EQ(close_button(old_one)->startY, 196);
}

TEST_F(MessageStackTest, ABoxStaysThirtySecondsThenFadesOutInTwentyTicksHalfASecondApart) {
  const eng::InstanceId id = post("Depot", "Hold the line.");
  const eng::InstanceId button = message(id)->exitButton;
  struct Point {
    int step;
    double alpha;  ///< -1: gone
  };
  const std::vector<Point> timeline = {
      {1, 1},       {899, 1},     {900, 0.95},  {914, 0.95}, {915, 0.90},
      {1169, 0.10}, {1170, 0.05}, {1184, 0.05}, {1185, -1},
  };
  int done = 0;
  for (const Point& p : timeline) {
    step(p.step - done);
    done = p.step;
    if (p.alpha < 0) {
      EXPECT_EQ(message(id), nullptr) << "step " << p.step;
      EXPECT_EQ(eng::find_instance(button), nullptr) << "step " << p.step;
    } else {
      ASSERT_NE(message(id), nullptr) << "step " << p.step;
      EXPECT_NEAR(message(id)->image_alpha, p.alpha, 1e-9) << "step " << p.step;
    }
  }
}

TEST_F(MessageStackTest, APauseDelaysTheEndByItsLengthWhileTheColumnIsStillLaidOut) {
  const eng::InstanceId older = post("Older");
  const eng::InstanceId newer = post("Newer");
  step(100);
  pause_game();
  step(300);
  ASSERT_NE(message(older), nullptr);
  EXPECT_EQ(message(older)->image_alpha, 1);
  scr_destroy_message(newer);
  step();
  EXPECT_EQ(message(older)->startY, 96) << "laid out while paused";
  EXPECT_FALSE(draws_of([&] { message(older)->draw_gui(); }).empty()) << "drawn while paused";
  pause_game();
  step(1185 - 100 - 1);
  EXPECT_NE(message(older), nullptr);
  step();
  EXPECT_EQ(message(older), nullptr);
}

// A box posted while paused is not held: its time runs through the pause and on after the resume
// (Escape pauses and resumes). Being the newer, it goes before the box posted ahead of the
// pause, and the older one moves up into its place.
TEST_F(MessageStackTest, ABoxPostedWhilePausedFadesAfterTheResumeAndTheColumnClosesUpBehindIt) {
  const eng::InstanceId older = post("Older");
  step();
  escape();
  ASSERT_EQ(global.Paused, 1);
  const eng::InstanceId newer = post("Newer");
  step(300);
  escape();
  ASSERT_EQ(global.Paused, 0);
  step(900 - 302);
  ASSERT_NE(message(newer), nullptr);
  EXPECT_NEAR(message(newer)->image_alpha, 0.95, 1e-9) << "its fade begins 30 seconds on";
  EXPECT_EQ(tops(), (std::vector<double>{196, 96}));
  step(1184 - 900);
  ASSERT_NE(message(newer), nullptr);
  step();
  EXPECT_EQ(message(newer), nullptr);
  ASSERT_NE(message(older), nullptr);
  step();
  EXPECT_EQ(message(older)->startY, 96) << "no gap where the newer one was";
  EXPECT_EQ(close_button(older)->startY, 96);
  EXPECT_EQ(eng::ds_list_size(stack().messageStack), 1);
}

TEST_F(MessageStackTest, ABoxDrawsItsPanelBarAndTextsAtItsOwnOpacity) {
  const eng::InstanceId id = post("Depot", "Hold the line.");
  step(930);  // three fade ticks
  const obj_MessageBox& b = *message(id);
  ASSERT_NEAR(b.image_alpha, 0.85, 1e-9);
  const Log log = draws_of([&] { message(id)->draw_gui(); });
  const auto panel = sprite_draws(log, "spr_ObjectiveBox", 0);
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ(panel[0].left, b.startX);
  EXPECT_EQ(panel[0].top, b.startY);
  EXPECT_EQ(panel[0].right, b.startX + b.width);
  EXPECT_EQ(panel[0].bottom, b.startY + 96);
  // The bar holds the heading's line with two pixels above and below; the body starts four
  // below it. Both texts stand 12 pixels in from the panel's sides, inside its border.
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  const double bar_height = eng::string_height("A") + 4;
  bool bar = false;
  for (const auto& c : log) {
    const Box r = box(c);
    if (c.texture < 0 && !c.vertices.empty() && c.vertices[0].colour == eng::c_black &&
        r.left == b.startX && r.top == b.startY && std::abs(r.right - (b.startX + b.width)) <= 1 &&
        std::abs(r.bottom - (b.startY + bar_height)) <= 1)
      bar = true;
    EXPECT_NEAR(r.alpha, 0.85, 1.0 / 255) << "everything at the box's opacity";
  }
  EXPECT_TRUE(bar) << "the heading's black bar";
  EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_left, eng::c_white, b.startX + 12,
                        b.startY + 2, "Depot", eng::fa_top));
  EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_left, eng::c_white, b.startX + 12,
                        b.startY + bar_height + 4, "Hold the line.", eng::fa_top));
  // The heading's letters lie on the bar, clear of the panel's border below it.
  const Log heading = draws_of([&] {
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_text(b.startX + 12, b.startY + 2, "Depot");
  });
  for (const auto& c : heading) EXPECT_LE(box(c).bottom, b.startY + bar_height);
  EXPECT_EQ(eng::draw_get_alpha(), 1);
  EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
  EXPECT_EQ(eng::draw_get_font(), eng::asset_get_index("fnt_Interface"));
}

TEST_F(MessageStackTest, EmptyTextsStillShowTheBoxAndALongTextWrapsAndRunsOnBelowIt) {
  const eng::InstanceId empty = post("", "");
  step();
  const Log log = draws_of([&] { message(empty)->draw_gui(); });
  EXPECT_EQ(sprite_draws(log, "spr_ObjectiveBox", 0).size(), 1u);
  EXPECT_GE(log.size(), 2u) << "the panel and the bar";
  EXPECT_EQ(text_draw_count(face(*close_button(empty)), "fnt_SmallInterface"), 1)
      << "the close button's X";

  std::string long_text;
  for (int i = 0; i < 240; ++i) long_text += "word ";
  const eng::InstanceId id = post("Long", long_text);
  step();
  const obj_MessageBox& b = *message(id);
  double lowest = 0, rightmost = 0;
  for (const auto& c : draws_of([&] { message(id)->draw_gui(); })) {
    if (c.texture == eng::sprite_get_texture(eng::asset_get_index("spr_ObjectiveBox"), 0) ||
        c.texture < 0)
      continue;
    lowest = std::max(lowest, box(c).bottom);
    rightmost = std::max(rightmost, box(c).right);
  }
  EXPECT_GT(lowest, b.startY + b.height) << "not cut at the panel's edge";
  // Its lines stand 16 pixels apart.
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  EXPECT_NEAR(lowest,
              b.startY + eng::string_height("A") + 8 +
                  eng::string_height_ext(long_text, 16, b.width - 24),
              6);
  EXPECT_LE(rightmost, b.startX + b.width - 12) << "wrapped inside the panel's border";
}

TEST_F(MessageStackTest, AHiddenHudHidesTheBoxesButTheirTimeRunsOn) {
  const eng::InstanceId id = post("Hidden", "text");
  EXPECT_TRUE(playing("sfx_Alert")) << "it chimes as it comes up";
  controller().hideGUI = 1;
  step();
  EXPECT_TRUE(draws_of([&] { message(id)->draw_gui(); }).empty());
  EXPECT_TRUE(face(*close_button(id)).empty());
  step(1184 - 1);
  EXPECT_NE(message(id), nullptr);
  step();
  EXPECT_EQ(message(id), nullptr);
}

TEST_F(MessageStackTest, ClosingSomethingThatIsNoMessageBoxDoesNothing) {
  const eng::InstanceId id = post("Stays");
  const eng::InstanceId commander = me().id;
  EXPECT_EQ(scr_destroy_message(commander), 0);
  EXPECT_EQ(scr_destroy_message(eng::noone), 0);
  EXPECT_NE(eng::find_instance(commander), nullptr);
  EXPECT_NE(message(id), nullptr);
  EXPECT_EQ(listed().size(), 1u);
}

}  // namespace
}  // namespace game::test
