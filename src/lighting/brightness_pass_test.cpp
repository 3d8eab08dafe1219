// The brightness pass on headless OpenGL: the saved brightness shifts the world on the screen and
// leaves the GUI as drawn.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/controllers.h"

namespace game {
namespace {

constexpr int kGrey = 100;  ///< the level of the world's and the GUI's grey

/// Draws a grey square in the top-left corner of the GUI layer.
class obj_TestGuiSquare : public GameObject {
 public:
  void draw_gui() override {
    eng::draw_set_colour(eng::make_colour_rgb(kGrey, kGrey, kGrey));
    eng::draw_rectangle(0, 0, 7, 7, false);
  }
};

class BrightnessPassTest : public test::GameTest {
 protected:
  /// A grey 64 x 64 world on a 64 x 64 screen with the brightness pass, started from a saved
  /// brightness, and its first frame drawn; false when there is no headless OpenGL.
  bool first_frame(double brightness, bool working_shader = true) {
    fresh();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl, {.display_width = 64, .display_height = 64}))
      return false;
    if (!working_shader) eng::gfx_test::fail_shader_compile(eng::asset_get_index("sh_saturation"));
    eng::ini_open("settings.ini");
    eng::ini_write_real("setting", "brightness", brightness);
    eng::ini_close();
    eng::objects().set_index("obj_TestGuiSquare", 9000);
    eng::objects().add<obj_TestGuiSquare, GameObject>(
        {"obj_TestGuiSquare", "", "", 0, true, false, false});
    start_room({at("obj_BrightnessShader"), at("obj_TestGuiSquare")}, 64, 64);
    eng::background_showcolour = true;
    eng::background_colour = eng::make_colour_rgb(kGrey, kGrey, kGrey);
    capture_debug();
    step();
    return true;
  }
  /// The grey level the screen shows at (x, y).
  static int level_at(double x, double y) {
    return static_cast<int>(static_cast<std::uint32_t>(eng::screen_getpixel_ext(x, y)) & 255);
  }
};

// The room starts from the saved brightness; the settings menu's changes show in the next frame.
TEST_F(BrightnessPassTest, TheBrightnessShiftsTheWorldAndNotTheGui) {
  if (!first_frame(0)) GTEST_SKIP() << eng::gfx_start_error();
  EXPECT_EQ(level_at(40, 40), 0) << "saved at 0: every channel of the world drops to 0";
  EXPECT_EQ(level_at(3, 3), kGrey) << "the GUI";
  const struct {
    double brightness;
    int world;  ///< the grey plus the offset, kept within 0 .. 255 by the screen
  } cases[] = {{50, kGrey}, {100, 255}, {75, 228}, {25, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.brightness);
    scr_set_brightness(c.brightness);
    step();
    EXPECT_NEAR(level_at(40, 40), c.world, 1);
    EXPECT_EQ(level_at(3, 3), kGrey) << "the GUI";
    EXPECT_EQ(eng::shader_current(), -1) << "the GUI layer ends with no shader";
  }
}

TEST_F(BrightnessPassTest, WithoutItsShaderTheWorldIsShownAsItIs) {
  if (!first_frame(0, false)) GTEST_SKIP() << eng::gfx_start_error();
  EXPECT_EQ(level_at(40, 40), kGrey);
  EXPECT_TRUE(debug_lines.empty()) << "no refusal every frame: " << debug_lines.front();
}

}  // namespace
}  // namespace game
