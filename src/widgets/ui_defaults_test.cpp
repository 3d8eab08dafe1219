#include "widgets/ui_defaults.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

class WidgetBaseTest : public WidgetTest {
 protected:
  /// A widget that takes part in the focus, as the buttons and edit boxes do.
  static ui_defaults& focusable(double x, double y) {
    ui_defaults& w = make<ui_defaults>(x, y);
    w.inForm = 1;
    return w;
  }
  static eng::InstanceId id_of(const ui_defaults& w) { return w.id; }
};

TEST_F(WidgetBaseTest, SizesInPixelsAtOnceOrAtTheNextDraw) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  EXPECT_EQ(w.uiOrigWidth, 32);
  EXPECT_EQ(w.uiCurWidth, 32);
  EXPECT_EQ(w.uiGUIWidth, kRoomW);
  EXPECT_EQ(w.uiGUIHeight, kRoomH);
  w.event_user(11);  // nothing asked: nothing changes
  EXPECT_EQ(w.image_xscale, 1);
  EXPECT_EQ(w.uiOrigWidth, 32);
  w.uiSetWidth = 64;
  w.event_user(11);
  EXPECT_EQ(w.image_xscale, 2);
  EXPECT_EQ(w.uiOrigXscale, 2);
  EXPECT_EQ(w.uiOrigWidth, 64);
  EXPECT_EQ(w.uiCurWidth, 64);
  EXPECT_EQ(w.uiSetWidth, -1);
  EXPECT_EQ(w.image_yscale, 1);
  w.uiSetHeight = 16;
  step();
  EXPECT_EQ(w.image_yscale, 0.5);
  EXPECT_EQ(w.uiCurHeight, 16);
  // Out-of-range sizes are used as asked and crash nothing: a negative width mirrors the widget.
  w.uiSetWidth = -40;
  w.uiSetHeight = 0;
  step();
  EXPECT_EQ(w.image_xscale, -1.25);
  EXPECT_EQ(w.image_yscale, 0);
}

TEST_F(WidgetBaseTest, FocusMovesOnClicksAndClearsOnEmptySpace) {
  start_widget_room();
  ui_defaults& a = focusable(100, 100);
  ui_defaults& b = focusable(300, 100);
  ui_defaults& backdrop = make<ui_defaults>(500, 100);  // takes no focus
  backdrop.canfocus = 0;
  ui_defaults& off = focusable(700, 100);
  off.uiEnabled = 0;
  const std::vector<ui_defaults*> all{&a, &b, &backdrop, &off};
  auto focus_everywhere = [&](double f) {
    for (ui_defaults* w : all) EXPECT_EQ(w->uiFocusID, f);
  };

  click_at(110, 110);
  focus_everywhere(a.id);
  EXPECT_EQ(a.isFocused, 1);
  EXPECT_EQ(b.isFocused, 0);
  EXPECT_EQ(b.uiRefresh, 1);

  click_at(310, 110);
  focus_everywhere(b.id);
  EXPECT_EQ(a.isFocused, 0);
  EXPECT_EQ(b.isFocused, 1);

  click_at(510, 110);  // a widget that cannot take the focus keeps it where it was
  focus_everywhere(b.id);
  click_at(710, 110);  // a disabled one neither takes it nor loses it
  focus_everywhere(b.id);

  a.uiRefresh = 0;
  click_at(1000, 900);
  focus_everywhere(eng::noone);
  EXPECT_EQ(a.isFocused, 0);
  EXPECT_EQ(b.isFocused, 0);
  EXPECT_EQ(a.uiRefresh, 1);
}

TEST_F(WidgetBaseTest, AHotKeyClicksTheWidgetWhateverTheCaseAndOnlyTheFirst) {
  start_widget_room();
  ui_defaults& first = focusable(100, 100);
  ui_defaults& second = focusable(300, 100);
  ui_defaults& disabled = focusable(500, 100);
  ui_defaults& after_disabled = focusable(700, 100);
  first.uiClickOnChar = second.uiClickOnChar = "a";
  disabled.uiClickOnChar = after_disabled.uiClickOnChar = "b";
  disabled.uiEnabled = 0;

  type_key('A', 'A');
  EXPECT_EQ(first.isFocused, 1);
  EXPECT_EQ(second.isFocused, 0);
  EXPECT_EQ(second.uiFocusID, first.id);

  // A disabled widget leaves its key to the next one.
  type_key('b', 'B');
  EXPECT_EQ(disabled.isFocused, 0);
  EXPECT_EQ(after_disabled.isFocused, 1);

  second.uiClickOnChar = "S";
  type_key('s', 'S');
  EXPECT_EQ(second.isFocused, 1);
}

TEST_F(WidgetBaseTest, ClickFeedbackPlaysTheSoundOrCallsTheScript) {
  start_widget_room();
  static std::vector<double> calls;
  calls.clear();
  const eng::AssetIndex script = eng::script_register("scr_widget_test_click", [](const auto& a) {
    calls.push_back(a.empty() ? -99 : a[0].real());
    return eng::Value(0);
  });
  ui_defaults& w = make<ui_defaults>(100, 100);

  w.soundindex = 1;
  w.event_user(10);  // uiClickSound -1: nothing
  EXPECT_TRUE(calls.empty());

  const eng::AssetIndex sound =
      eng::assets().find(eng::AssetKind::Sound, "msc_CampaignP01M01track01");
  ASSERT_GE(sound, 0);
  w.uiClickSound = sound;
  w.soundindex = -1;
  w.event_user(10);
  EXPECT_FALSE(eng::audio_is_playing(sound));
  w.soundindex = 1;
  w.event_user(10);
  EXPECT_TRUE(eng::audio_is_playing(sound));

  w.uiCallBackSound = 1;
  w.uiClickSound = script;
  w.event_user(10);
  EXPECT_EQ(calls, std::vector<double>{1});
  w.uiClickSound = 99999;  // no such script: nothing happens
  w.event_user(10);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(WidgetBaseTest, FadesTakeThirteenFramesAndAFadeInComesFirst) {
  start_widget_room();
  ui_defaults& out = make<ui_defaults>(100, 100);
  ui_defaults& in = make<ui_defaults>(300, 100);
  ui_defaults& both = make<ui_defaults>(500, 100);
  out.uiFadeOut = 1;
  in.uiAlpha = 0;
  in.uiFadeIn = 1;
  both.uiAlpha = 0.5;
  both.uiFadeIn = both.uiFadeOut = 1;
  step(12);
  EXPECT_NEAR(out.uiAlpha, 0.04, 1e-9);
  EXPECT_EQ(out.uiVisible, 1);
  EXPECT_NEAR(in.uiAlpha, 0.96, 1e-9);
  step();
  EXPECT_EQ(out.uiAlpha, 0);
  EXPECT_EQ(out.uiVisible, 0);
  EXPECT_EQ(out.uiFadeOut, 0);
  EXPECT_EQ(in.uiAlpha, 1);
  EXPECT_EQ(in.uiFadeIn, 0);
  // 0.5 rises to 1 in seven frames; the fade-out takes its first step in the seventh, and six
  // more by the thirteenth.
  EXPECT_EQ(both.uiFadeIn, 0);
  EXPECT_NEAR(both.uiAlpha, 1 - 0.08 * 7, 1e-9);
}

TEST_F(WidgetBaseTest, ATimedRemovalFadesOutAndDestroysTheWidget) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  const eng::InstanceId id = w.id;
  w.uiDestroy = 60;
  step();  // the draw arms alarm 11
  EXPECT_EQ(w.uiDestroy, -1);
  step(59);
  EXPECT_EQ(w.uiAlpha, 1);
  step();  // the alarm fires and the draw takes the first step of the fade
  EXPECT_NEAR(w.uiAlpha, 0.92, 1e-9);
  EXPECT_EQ(w.killonfade, 1);
  step(11);
  EXPECT_TRUE(eng::instance_exists(id));
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

TEST_F(WidgetBaseTest, ZoomHalvesDownToATenthAndDoublesBackToOne) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  w.uiSetWidth = 64;
  w.uiZoomOut = 1;
  std::vector<double> seen;
  for (int i = 0; i < 4; ++i) {
    step();
    seen.push_back(w.uiZoomFactor);
  }
  EXPECT_EQ(seen, (std::vector<double>{0.5, 0.25, 0.125, 0.1}));
  EXPECT_EQ(w.uiZoomOut, 0);
  EXPECT_NEAR(w.image_xscale, 0.2, 1e-9);
  w.uiZoomOut = 1;  // already at the end: nothing changes, the request stays
  step();
  EXPECT_EQ(w.uiZoomFactor, 0.1);
  EXPECT_EQ(w.uiZoomOut, 1);
  w.uiZoomOut = 0;
  w.uiZoomIn = 1;
  seen.clear();
  for (int i = 0; i < 4; ++i) {
    step();
    seen.push_back(w.uiZoomFactor);
  }
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_NEAR(seen[0], 0.2, 1e-9);
  EXPECT_NEAR(seen[2], 0.8, 1e-9);
  EXPECT_EQ(seen[3], 1);
  EXPECT_EQ(w.uiZoomIn, 0);
  EXPECT_EQ(w.image_xscale, 2);
}

TEST_F(WidgetBaseTest, AnAnchoredWidgetFollowsItsAnchorAndDrawsInFrontOfIt) {
  start_widget_room();
  ui_defaults& panel = make<ui_defaults>(200, 200);
  panel.depth = 123321;
  ui_defaults& member = make<ui_defaults>(220, 220);
  member.depth = 123321;
  member.uiAnchor = panel.id;
  member.uiEnabledChild = 0;
  panel.x = 300;
  panel.uiAlpha = 0.7;
  panel.uiZoomFactor = 0.5;
  step();
  EXPECT_EQ(member.x, 320);
  EXPECT_EQ(member.y, 220);
  EXPECT_EQ(member.depth, 123320);
  EXPECT_EQ(member.uiAlpha, 0.7);
  EXPECT_EQ(member.uiZoomFactor, 0.5);
  EXPECT_EQ(member.uiEnabled, 0);  // its own state held back
  EXPECT_EQ(member.uiVisible, 1);
  panel.uiVisible = 0;
  step();
  EXPECT_EQ(member.uiVisible, 0);

  // An anchor that has gone leaves the widget where and as it last was.
  panel.instance_destroy();
  step(2);
  EXPECT_EQ(member.x, 320);
  EXPECT_EQ(member.uiAlpha, 0.7);
}

TEST_F(WidgetBaseTest, HoverTintsWhileThePointerIsOverAnEnabledWidget) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  w.uiCanHover = 1;
  point(110, 110);
  step();
  EXPECT_EQ(w.isHovering, 1);
  EXPECT_NEAR(w.uiAniFading, 0.2, 1e-9);
  EXPECT_EQ(w.uiImageBlend, w.uiHoverColor);
  // Disabled: the hover effect stays until it is enabled and the pointer is off it.
  w.uiEnabled = 0;
  point(900, 900);
  step();
  EXPECT_EQ(w.isHovering, 1);
  w.uiEnabled = 1;
  step();
  EXPECT_EQ(w.isHovering, 0);
  EXPECT_EQ(w.uiAniFading, 0);
  EXPECT_EQ(w.uiImageBlend, 16777215);
  // Glow mode: the draw end swings the glow's alpha between 0.1 and 0.6.
  w.uiHoverMode = 3;
  point(110, 110);
  std::vector<double> glow;
  for (int i = 0; i < 4; ++i) {
    step();
    glow.push_back(w.CurFading);
  }
  EXPECT_EQ(w.uiAniDrawGlow, 1);
  EXPECT_NEAR(glow[0], 0.1, 1e-9);
  EXPECT_NEAR(glow[1], 0.1, 1e-9);
  EXPECT_NEAR(glow[2], 0.13, 1e-9);
  EXPECT_NEAR(glow[3], 0.16, 1e-9);
}

TEST_F(WidgetBaseTest, ADisabledWidgetDrawsAtHalfAlphaAndKeepsTheAlphaBeforeIt) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  w.uiAlpha = 0.8;
  eng::draw_set_alpha(0.3);
  w.draw();
  EXPECT_EQ(w.backalpha, 0.3);
  EXPECT_EQ(eng::draw_get_alpha(), 0.8);
  w.uiEnabled = 0;
  w.draw();
  EXPECT_EQ(eng::draw_get_alpha(), 0.5);
  w.uiEnabled = 1;
  w.uiMouseHandle = 0;
  w.draw();
  EXPECT_EQ(eng::draw_get_alpha(), 0.5);
}

}  // namespace
}  // namespace game::test
