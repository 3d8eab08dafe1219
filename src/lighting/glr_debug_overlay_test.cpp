// The lighting debug overlay: clicks on its option buttons change the quality and switch the
// effects, its collapse button hides them, and narrow screens wrap them onto a second row.
#include "lighting/glr_debug_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/surfaces.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

using Draws = std::vector<eng::LoggedDrawCall>;

class GlrDebugOverlayTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    test::start_draw_log();
    start_room({}, 640, 480);
    glr_init(0.6, 640, 480, 0);
    eng::display_set_gui_size(1024, 768);
  }
  /// The overlay drawn in a step whose input presses the left button at GUI pixel (gx, gy), as
  /// its Draw GUI event draws it; the button is let go in the next step. The overlay's draws.
  static Draws click(double gx, double gy) {
    eng::window_input::pointer(gx, gy);
    eng::window_input::button_down(eng::mb_left);
    step();
    Draws drawn = test::draws_of(glr_debug_draw);
    eng::window_input::button_up(eng::mb_left);
    step();
    return drawn;
  }
  /// Whether a filled rectangle from (x1, y1) to (x2, y2), as the overlay gives its corners, was
  /// drawn in `colour`.
  static bool drew_box(const Draws& drawn, double x1, double y1, double x2, double y2,
                       double colour) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const eng::LoggedDrawCall& c) {
      const test::DrawBox b = test::draw_box(c);
      return c.texture == -1 && !c.vertices.empty() && c.vertices[0].colour == colour &&
             b.left == x1 && b.top == y1 && b.right == x2 + 1 && b.bottom == y2 + 1;
    });
  }
  struct Effects {
    double quality, directional_quality, fxaa, directional, occlusion, blur;
    bool operator==(const Effects&) const = default;
  };
  static Effects effects() {
    const GlrState& s = glr_state();
    return {s.GLR_MAIN_QUALITY,        s.GLR_DIRECTIONAL_QUALITY, s.GLR_FXAA_ENABLED,
            s.GLR_DIRECTIONAL_ENABLED, s.GLR_OCCLUSION_ENABLED,   s.GLR_BLUR_ENABLED};
  }
};

TEST_F(GlrDebugOverlayTest, AClickOnAnOptionChangesTheQualityOrSwitchesAnEffect) {
  const Effects start{0.6, 0.6, 0, 0, 0, 0};
  struct Case {
    const char* what;
    double x, y;
    Effects after;
  };
  const Case cases[] = {
      {"Quality", 130, 20, {0.85, 0.85, 0, 0, 0, 0}},
      {"Quality, just inside its corner", 126, 11, {0.85, 0.85, 0, 0, 0, 0}},
      {"Fxaa", 200, 20, {0.6, 0.6, 1, 0, 0, 0}},
      {"Directional Light", 300, 20, {0.6, 0.6, 0, 1, 0, 0}},
      {"Occlusion", 400, 29, {0.6, 0.6, 0, 0, 1, 0}},
      {"Shadow Blur", 542, 20, {0.6, 0.6, 0, 0, 0, 1}},
      {"the left edge of Quality", 125, 20, start},
      {"the top edge of Quality", 130, 10, start},
      {"the right edge of Quality", 184, 20, start},
      {"the bottom edge of Quality", 130, 30, start},
      {"the gap after Quality", 188, 20, start},
      {"below the row", 300, 35, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    eng::draw_set_colour(eng::c_red);
    eng::draw_set_alpha(0.3);
    click(c.x, c.y);
    EXPECT_TRUE(effects() == c.after);
    EXPECT_EQ(eng::draw_get_colour(), eng::c_red) << "the drawing colour is given back";
    EXPECT_DOUBLE_EQ(eng::draw_get_alpha(), 0.3);
  }

  // Each click turns a switch the other way, and the directional light gets its surface.
  click(300, 20);
  EXPECT_TRUE(eng::surface_exists(glr_state().GLR_DIRECTIONAL_SURFACE));
  click(300, 20);
  EXPECT_EQ(glr_state().GLR_DIRECTIONAL_ENABLED, 0);
}

TEST_F(GlrDebugOverlayTest, TheQualityStepsByAQuarterAndWrapsPastFull) {
  const double steps[] = {0.85, 0.25, 0.5, 0.75, 1, 0.25};
  for (double q : steps) {
    SCOPED_TRACE(q);
    const Draws drawn = click(150, 20);
    EXPECT_DOUBLE_EQ(glr_state().GLR_MAIN_QUALITY, q);
    EXPECT_DOUBLE_EQ(glr_state().GLR_DIRECTIONAL_QUALITY, q);
    EXPECT_TRUE(drew_box(drawn, 125, 10, 184, 30, eng::c_green)) << "the clicked button";
    EXPECT_TRUE(drew_box(drawn, 192, 10, 230, 30, eng::c_white)) << "the one beside it";
  }
}

TEST_F(GlrDebugOverlayTest, TheCollapseButtonHidesTheOptionsAndBringsThemBack) {
  Draws drawn = click(100, 15);
  EXPECT_EQ(glr_state().GLR_DEBUG_ACTIVE, 0);
  EXPECT_TRUE(drew_box(drawn, 95, 8, 113, 26, eng::c_green));
  EXPECT_FALSE(drew_box(drawn, 125, 10, 184, 30, eng::c_white)) << "hidden in the same frame";
  EXPECT_TRUE(drew_box(drawn, 5, 5, 120, 220, eng::c_black)) << "the panel of this frame";

  // Collapsed: a short panel, and a click where Quality stood does nothing.
  drawn = click(130, 20);
  EXPECT_DOUBLE_EQ(glr_state().GLR_MAIN_QUALITY, 0.6);
  EXPECT_TRUE(drew_box(drawn, 5, 5, 120, 70, eng::c_black));
  EXPECT_TRUE(drew_box(drawn, 95, 8, 113, 26, eng::c_white));
  EXPECT_FALSE(drew_box(drawn, 125, 10, 184, 30, eng::c_white));

  drawn = click(100, 15);
  EXPECT_EQ(glr_state().GLR_DEBUG_ACTIVE, 1);
  EXPECT_TRUE(drew_box(drawn, 125, 10, 184, 30, eng::c_white)) << "shown in the same frame";
}

TEST_F(GlrDebugOverlayTest, OnANarrowScreenTheButtonsWrapToASecondRow) {
  // Quality, Fxaa and Directional Light fit into 400 pixels; Occlusion and Shadow Blur wrap.
  eng::display_set_gui_size(400, 300);
  Draws drawn = click(150, 45);
  EXPECT_EQ(glr_state().GLR_OCCLUSION_ENABLED, 1);
  EXPECT_TRUE(drew_box(drawn, 125, 38, 198, 58, eng::c_green));
  EXPECT_TRUE(drew_box(drawn, 206, 38, 293, 58, eng::c_white));
  EXPECT_TRUE(drew_box(drawn, 238, 10, 367, 30, eng::c_white));

  click(380, 20);  // where Occlusion stands on a wide screen
  EXPECT_EQ(glr_state().GLR_OCCLUSION_ENABLED, 1);
  click(250, 50);
  EXPECT_EQ(glr_state().GLR_BLUR_ENABLED, 1);
}

}  // namespace
}  // namespace game
