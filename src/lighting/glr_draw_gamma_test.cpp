// The gamma compositor on headless OpenGL: the light map's colour multiplies the scene and its
// alpha, which the lights build up, brightens it; the blurred and smoothed composites, the
// directional and receiver bases, and where the frame stops.
#include "lighting/glr_draw_gamma.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/instance.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
  friend std::ostream& operator<<(std::ostream& o, const Rgba& c) {
    return o << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
  }
};

Rgba pixel(double surface, double x, double y) {
  const auto v = static_cast<std::uint32_t>(eng::surface_getpixel_ext(surface, x, y));
  return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
          static_cast<int>((v >> 16) & 0xFF), static_cast<int>(v >> 24)};
}

::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tol = 1) {
  const auto close = [tol](int a, int b) { return a - b <= tol && b - a <= tol; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << got << ", want " << want << " (+-" << tol << ")";
}

double colour(const Rgba& c) {
  return eng::make_colour_rgb(c.r, c.g, c.b);
}

class GlrDrawGammaTest : public test::GameTest {
 protected:
  // The view, the light map and the scene all measure kSize pixels a side: at quality 1 a room
  // pixel is a light-map texel and a scene pixel.
  static constexpr int kSize = 128;

  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    start_room({}, kSize, kSize);  // views off: the view is the room
    glr_init(1, kSize, kSize, 0);
    // As the render pass leaves it: the gamma shaders read the scene through it.
    eng::texture_set_repeat(true);
    set_ambient({0, 0, 0});
  }

  static GlrState& s() { return glr_state(); }

  static void set_ambient(const Rgba& c) {
    s().GLR_AMBIENT_COLOR = colour(c);
    s().GLR_AMBIENT_R = c.r / 255.0;
    s().GLR_AMBIENT_G = c.g / 255.0;
    s().GLR_AMBIENT_B = c.b / 255.0;
  }

  /// Fills the rectangle (inclusive pixels) of a surface with a colour at that alpha, replacing
  /// what was there.
  static void paint(double surface, int x1, int y1, int x2, int y2, const Rgba& c) {
    eng::surface_set_target(surface);
    eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_zero);
    eng::draw_set_colour(colour(c));
    eng::draw_set_alpha(c.a / 255.0);
    eng::draw_rectangle(x1, y1, x2, y2, false);
    eng::draw_set_alpha(1);
    eng::draw_set_blend_mode(eng::bm_normal);
    eng::surface_reset_target();
  }

  /// A surface of the view's size in one opaque colour: the scene to composite into.
  static double scene(const Rgba& c) {
    const double surface = eng::surface_create(kSize, kSize);
    paint(surface, 0, 0, kSize - 1, kSize - 1, c);
    return surface;
  }

  /// A w x h white sprite, its origin at its top-left corner.
  static eng::AssetIndex sprite(int w, int h) {
    const double surface = eng::surface_create(w, h);
    paint(surface, 0, 0, w - 1, h - 1, {255, 255, 255});
    const eng::AssetIndex made =
        eng::sprite_create_from_surface(surface, 0, 0, w, h, false, false, 0, 0);
    eng::surface_free(surface);
    return made;
  }

  /// A light over the room rectangle from (x, y), w x h, whose image this frame is `image`, as the
  /// render pass would have left it.
  static double light(double x, double y, int w, int h, double intensity,
                      const Rgba& image = {255, 255, 255}) {
    const double l = glr_light_create(sprite(w, h), 0, x, y, eng::c_white, intensity);
    paint(image_of(l), 0, 0, w - 1, h - 1, image);
    return l;
  }
  /// The light's image this frame.
  static double image_of(double light) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(light), glr_light::kSurface).real();
  }

  /// A simple light's record as the library keeps them, in GLR_LIGHT_LIST_SIMPLE.
  static double simple_light(eng::AssetIndex spr, double x, double y, const Rgba& c, double alpha,
                             double intensity, double radius) {
    const eng::DsId l = eng::ds_list_create();
    eng::ds_list_add(l, 1, 1, 0, x, y, 0, 0, 1, 1, 0, 0, colour(c), alpha, intensity, spr, 0, 0,
                     radius);
    eng::ds_list_add(s().GLR_LIGHT_LIST_SIMPLE, l);
    return l;
  }

  /// An occluder's record as the library keeps them, in GLR_OCCLUSION_LIST.
  static double occluder(eng::AssetIndex spr, double x, double y, double scaled_radius,
                         double active = 1) {
    const eng::DsId o = eng::ds_list_create();
    eng::ds_list_add(o, 0, spr, 0, x, y, 1, 1, 0, scaled_radius, scaled_radius);
    eng::ds_list_add(s().GLR_OCCLUSION_LIST, o);
    glr_occlusion_set_active(o, active);
    return o;
  }

  /// The engine state a finished (or stopped) composite leaves.
  static void expect_state_restored() {
    EXPECT_EQ(eng::surface_get_target(), -1);
    EXPECT_EQ(eng::shader_current(), -1);
    EXPECT_EQ(eng::draw_get_blend_src(), eng::bm_src_alpha);
    EXPECT_EQ(eng::draw_get_blend_dest(), eng::bm_inv_src_alpha);
    EXPECT_EQ(eng::matrix_get(eng::matrix_world), eng::matrix_build_identity());
  }
};

TEST_F(GlrDrawGammaTest, WithNothingLitTheSceneTakesTheAmbientColour) {
  set_ambient({51, 102, 153});
  const double target = scene({200, 200, 200});
  s().GLR_DIRECTIONAL_ENABLED = 0;
  EXPECT_EQ(glr_draw_gamma(target), 0);
  EXPECT_TRUE(near(pixel(target, 5, 5), {40, 80, 120}));
  EXPECT_TRUE(near(pixel(target, 120, 100), {40, 80, 120}));
  EXPECT_TRUE(eng::surface_exists(s().GLR_DIRECTIONAL_SURFACE))
      << "made whatever the switches, for the shadow areas";
  expect_state_restored();
}

TEST_F(GlrDrawGammaTest, LightsBrightenTheSceneByTheirIntensityBeyondItsOwnColours) {
  const double target = scene({50, 100, 20});
  // Each light's intensity is its own: a white pixel at 0.1 brightens 1 + 4 x 0.3 = 2.2 times.
  light(0, 0, 32, kSize, 0.1);
  // At intensity 0 the colour is added (the ambient black becomes white) but nothing brightens.
  light(32, 0, 32, kSize, 0);
  // A red image brightens by its red alone, and only the red: 1 + 4 x 0.2 = 1.8.
  light(64, 0, 32, kSize, 0.2, {255, 0, 0});
  // Off, and culled by the render pass: nothing.
  glr_light_set_active(light(96, 0, 16, kSize, 1), 0);
  eng::ds_list_replace(static_cast<eng::DsId>(light(112, 0, 16, kSize, 1)), glr_light::kCulled, 1);

  glr_draw_gamma(target);
  EXPECT_TRUE(near(pixel(target, 10, 64), {110, 220, 44}, 2));
  EXPECT_TRUE(near(pixel(target, 40, 64), {50, 100, 20}));
  EXPECT_TRUE(near(pixel(target, 70, 64), {90, 0, 0}, 2));
  EXPECT_TRUE(near(pixel(target, 100, 64), {0, 0, 0}));
  EXPECT_TRUE(near(pixel(target, 120, 64), {0, 0, 0}));
}

TEST_F(GlrDrawGammaTest, BrighteningStopsAtFiveTimesAndAddsToTheAmbient) {
  set_ambient({51, 51, 51});
  const double target = scene({40, 40, 40});
  // Two lights over one another: their colours and their alphas add up, to 1 at most.
  light(0, 0, 64, 64, 0.1, {51, 51, 51});
  light(0, 0, 64, 64, 0.1, {51, 51, 51});
  light(64, 0, 64, 64, 1);
  glr_draw_gamma(target);
  // Colour 0.2 + 0.4, alpha 2 x 0.1 x 0.6 = 0.12: 40 x 0.6 x 1.48.
  EXPECT_TRUE(near(pixel(target, 30, 30), {36, 36, 36}, 2));
  EXPECT_TRUE(near(pixel(target, 100, 30), {200, 200, 200}));
  EXPECT_TRUE(near(pixel(target, 100, 100), {8, 8, 8})) << "the ambient alone";
}

TEST_F(GlrDrawGammaTest, ALightWhoseImageWasLostGetsANewOneAndAddsNothing) {
  const double target = scene({100, 100, 100});
  const double l = light(0, 0, 16, 8, 1);
  eng::surface_free(image_of(l));
  glr_draw_gamma(target);
  const double remade = image_of(l);
  ASSERT_TRUE(eng::surface_exists(remade));
  EXPECT_EQ(eng::surface_get_width(remade), 16);
  EXPECT_EQ(eng::surface_get_height(remade), 8);
  EXPECT_TRUE(near(pixel(target, 4, 4), {0, 0, 0}));
}

TEST_F(GlrDrawGammaTest, SimpleLightsAreTintedAndReachTheViewByTheirRadius) {
  const double target = scene({40, 40, 40});
  const eng::AssetIndex spr = sprite(8, 8);
  // Red: colour (1, 0, 0), alpha 0.5 x 1, so 40 x 3 in red. The draw alpha plays no part.
  simple_light(spr, 20, 20, {255, 0, 0}, 0.2, 0.5, 1);
  // Left of the view by 3: drawn over pixels 0 .. 4 when its reach (radius x scale) is 3 or more.
  struct Case {
    double y, radius;
    bool drawn;
  };
  const Case cases[] = {{40, 2.9, false}, {60, 3, true}, {80, 5, true}};
  for (const Case& c : cases) simple_light(spr, -3, c.y, {255, 255, 255}, 1, 0, c.radius);
  // Off: nothing.
  eng::ds_list_replace(
      static_cast<eng::DsId>(simple_light(spr, 100, 20, {255, 255, 255}, 1, 1, 10)), 1, 0);

  glr_draw_gamma(target);
  EXPECT_TRUE(near(pixel(target, 24, 24), {120, 0, 0}, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    EXPECT_TRUE(near(pixel(target, 2, c.y + 4), c.drawn ? Rgba{40, 40, 40} : Rgba{0, 0, 0}));
  }
  EXPECT_TRUE(near(pixel(target, 104, 24), {0, 0, 0}));
}

TEST_F(GlrDrawGammaTest, OnlyReceiversTakeTheAmbientWhenTheBackgroundDoesNot) {
  set_ambient({51, 102, 153});
  s().GLR_BACKGROUND_RECEIVE_SHADOWS = 0;
  struct Case {
    const char* what;
    bool depth_surface;
    Rgba receiver, half, empty;
  };
  const Case cases[] = {
      {"with receivers", true, {20, 40, 60}, {100, 100, 100}, {100, 100, 100}},
      {"without a depth surface all of it applies",
       false,
       {20, 40, 60},
       {20, 40, 60},
       {20, 40, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double depth = eng::surface_create(kSize, kSize);
    // A receiver, and one half transparent, which is none.
    paint(depth, 0, 0, 31, kSize - 1, {0, 0, 0, 255});
    paint(depth, 32, 0, 63, kSize - 1, {0, 0, 0, 128});
    eng::surface_free(s().GLR_DEPTH_SURFACE);
    s().GLR_DEPTH_SURFACE = c.depth_surface ? depth : -1;
    const double target = scene({100, 100, 100});
    glr_draw_gamma(target);
    EXPECT_TRUE(near(pixel(target, 10, 10), c.receiver));
    EXPECT_TRUE(near(pixel(target, 40, 10), c.half));
    EXPECT_TRUE(near(pixel(target, 90, 10), c.empty));
  }
}

// With the ambient colour (51, 102, 153) and strength 0.5, a shadow holds about (0.1, 0.2, 0.3).
const Rgba kAmbient{51, 102, 153}, kShadowed{25, 51, 76};

TEST_F(GlrDrawGammaTest, TheDirectionalLightsShadowsShadeTheAmbient) {
  set_ambient(kAmbient);
  struct Case {
    const char* what;
    double enabled, strength;
    Rgba shadow, faint, visible;
  };
  const Case cases[] = {
      {"on", 1, 0.5, kShadowed, kAmbient, kShadowed},
      {"on at strength 0.25", 1, 0.25, {38, 76, 114}, kAmbient, {38, 76, 114}},
      {"on as 0.7, a whole 0", 0.7, 0.5, kAmbient, kAmbient, kAmbient},
      {"at strength 0", 1, 0, kAmbient, kAmbient, kAmbient},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s().GLR_DIRECTIONAL_ENABLED = c.enabled;
    s().GLR_DIRECTIONAL_STRENGTH = c.strength;
    // What the render pass left: an opaque shadow, and two faint ones on either side of 0.05.
    const double dir = s().GLR_DIRECTIONAL_SURFACE =
        eng::surface_create(s().GLR_DIRECTIONAL_WIDTH, s().GLR_DIRECTIONAL_HEIGHT);
    paint(dir, 0, 0, 31, 31, {0, 0, 0, 255});
    paint(dir, 32, 0, 63, 31, {0, 0, 0, 10});
    paint(dir, 64, 0, 95, 31, {0, 0, 0, 16});
    const double target = scene({255, 255, 255});
    glr_draw_gamma(target);
    EXPECT_TRUE(near(pixel(target, 10, 10), c.shadow));
    EXPECT_TRUE(near(pixel(target, 40, 10), c.faint));
    EXPECT_TRUE(near(pixel(target, 70, 10), c.visible));
    EXPECT_TRUE(near(pixel(target, 10, 100), kAmbient));
  }
}

TEST_F(GlrDrawGammaTest, WithOnlyReceiversShadowedTheDirectionalLightSparesTheRest) {
  set_ambient(kAmbient);
  glr_enable_directional(1);
  glr_enable_occlusion(1);  // which makes the depth surface
  s().GLR_OCCLUSION_ENABLED = 0;
  s().GLR_BACKGROUND_RECEIVE_SHADOWS = 0;
  // A shadow over the top half; a receiver over the left half.
  paint(s().GLR_DIRECTIONAL_SURFACE, 0, 0, kSize - 1, 63, {0, 0, 0, 255});
  paint(s().GLR_DEPTH_SURFACE, 0, 0, 63, kSize - 1, {0, 0, 0, 255});
  const double target = scene({255, 255, 255});
  glr_draw_gamma(target);
  EXPECT_TRUE(near(pixel(target, 10, 10), kShadowed));
  EXPECT_TRUE(near(pixel(target, 10, 100), kAmbient));
  EXPECT_TRUE(near(pixel(target, 100, 10), {255, 255, 255}));
  EXPECT_TRUE(near(pixel(target, 100, 100), {255, 255, 255}));

  // Without a depth surface everything receives, whatever another pass left on the stage.
  eng::surface_free(s().GLR_DEPTH_SURFACE);
  const double clear = eng::surface_create(4, 4);
  eng::texture_set_stage(s().GLR_SAMPLER_DIRECTIONAL, eng::surface_get_texture(clear));
  paint(s().GLR_DIRECTIONAL_SURFACE, 0, 0, kSize - 1, 63, {0, 0, 0, 255});
  const double again = scene({255, 255, 255});
  glr_draw_gamma(again);
  EXPECT_TRUE(near(pixel(again, 100, 10), kShadowed));
  EXPECT_TRUE(near(pixel(again, 100, 100), kAmbient));
}

TEST_F(GlrDrawGammaTest, ShadowAreasShadeLikeTheDirectionalLightWhateverTheirIllumination) {
  for (const double enabled : {0.0, 1.0}) {
    SCOPED_TRACE(enabled);
    fresh();
    set_ambient(kAmbient);
    glr_enable_directional(1);
    s().GLR_DIRECTIONAL_ENABLED = enabled;
    // Left by an earlier frame, or by this frame's render pass when the light is on.
    paint(s().GLR_DIRECTIONAL_SURFACE, 0, 96, kSize - 1, kSize - 1, {0, 0, 0, 255});
    glr_shadowarea_create(10, 10, 20, 20, 0.5);
    const double off = glr_shadowarea_create(60, 10, 20, 20, 0.5);
    eng::ds_list_replace(static_cast<eng::DsId>(off), glr_area::kActive, 0);
    const double target = scene({255, 255, 255});
    glr_draw_gamma(target);
    // The start strength, 0.5, shades the area, not its illumination.
    EXPECT_TRUE(near(pixel(target, 20, 20), kShadowed));
    EXPECT_TRUE(near(pixel(target, 70, 20), kAmbient));
    EXPECT_TRUE(near(pixel(target, 50, 110), enabled > 0 ? kShadowed : kAmbient));
  }
}

TEST_F(GlrDrawGammaTest, BlurSpreadsTheLightMapDownItsColumnsAndWinsOverSmoothing) {
  light(0, 0, kSize, 64, 0);
  s().GLR_BLUR_ENABLED = 1;
  std::vector<Rgba> column[2];
  for (const double fxaa : {0.0, 1.0}) {
    s().GLR_FXAA_ENABLED = fxaa;
    const double target = scene({255, 255, 255});
    glr_draw_gamma(target);
    for (int y = 0; y < kSize; ++y) column[fxaa > 0].push_back(pixel(target, 50, y));
  }
  // The taps below row 63 that reach row 64 and on (0.0080 and 0.0100 of 128) see black; so do the
  // taps above row 64 that reach up to row 63 and on (from 0.0055).
  EXPECT_TRUE(near(column[0][63], {233, 233, 233}, 4)) << column[0][63];
  EXPECT_TRUE(near(column[0][64], {19, 19, 19}, 4)) << column[0][64];
  EXPECT_TRUE(near(column[0][30], {253, 253, 253}, 4)) << "the weights sum to 0.991";
  EXPECT_TRUE(near(column[0][100], {0, 0, 0}));
  for (int y = 0; y < kSize; ++y) EXPECT_TRUE(near(column[1][y], column[0][y], 0)) << y;
}

TEST_F(GlrDrawGammaTest, SmoothingSoftensAStairEdgeOfTheLightMap) {
  // A light whose image is a shallow wedge: white below the line from (0, 40) to (127, 56), so
  // its edge climbs a row every eight pixels.
  const double l = light(0, 0, kSize, kSize, 0, {0, 0, 0});
  eng::surface_set_target(image_of(l));
  eng::draw_set_colour(eng::c_white);
  eng::draw_triangle(0, 40, 127, 56, 0, 127, false);
  eng::draw_triangle(127, 56, 127, 127, 0, 127, false);
  eng::surface_reset_target();
  for (const double fxaa : {0.0, 1.0}) {
    SCOPED_TRACE(fxaa);
    s().GLR_FXAA_ENABLED = fxaa;
    const double target = scene({255, 255, 255});
    glr_draw_gamma(target);
    int greys = 0;
    for (int x = 1; x < kSize; ++x)
      for (int y = 30; y < 66; ++y) {
        const int r = pixel(target, x, y).r;
        greys += r > 0 && r < 255;
      }
    if (fxaa == 0) {
      EXPECT_EQ(greys, 0);
      continue;
    }
    EXPECT_GT(greys, 100);
    // Along one step of the stair the light fades from three quarters to a quarter, as the two
    // and four samples along the edge take in more of the row above.
    const int step[] = {191, 191, 191, 128, 128, 64, 64, 64};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(pixel(target, 40 + i, 45).r, step[i], 1) << i;
    EXPECT_EQ(pixel(target, 44, 44).r, 0);
    EXPECT_EQ(pixel(target, 44, 46).r, 255);
  }
}

TEST_F(GlrDrawGammaTest, TheDesktopShadersReadTheSceneUnderThePixelThePhonesOnesItsMirror) {
  set_ambient({255, 255, 255});
  struct Case {
    const char* shader;
    bool fxaa, mirrored;
  };
  const Case cases[] = {{"glr_shader_gamma", false, false},
                        {"glr_shader_gamma_mobile", false, true},
                        {"glr_shader_gamma_fxaa", true, false},
                        {"glr_shader_gamma_fxaa_mobile", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shader);
    const eng::AssetIndex sh = eng::asset_get_index(c.shader);
    ASSERT_TRUE(eng::shader_is_compiled(sh));
    s().GLR_FXAA_ENABLED = c.fxaa;
    (c.fxaa ? s().GLR_OS_GAMMA_SHADER_FXAA : s().GLR_OS_GAMMA_SHADER) = sh;
    (c.fxaa ? s().GLR_SAMPLER_APP_FXAA : s().GLR_SAMPLER_APP) =
        eng::shader_get_sampler_index(sh, "uAppSampler");
    s().GLR_UNIF_GAMMA_FXAA_SIZE = eng::shader_get_uniform(sh, "frameBufSize");
    const double target = scene({255, 0, 0});
    paint(target, 0, 96, kSize - 1, kSize - 1, {0, 0, 255});
    glr_draw_gamma(target);
    const Rgba red{255, 0, 0}, blue{0, 0, 255};
    EXPECT_TRUE(near(pixel(target, 64, 10), c.mirrored ? blue : red));
    EXPECT_TRUE(near(pixel(target, 64, 100), c.mirrored ? red : blue));
  }
}

TEST_F(GlrDrawGammaTest, TheLightMapFollowsTheViewToAFractionOfAPixel) {
  // Lights one texel wide at the light map's first and last columns, over the view's whole height.
  struct Case {
    const char* what;
    bool views;
    double xview;
    bool first_seen, last_seen;
  };
  const Case cases[] = {
      {"at a whole pixel", true, 0, true, true},
      // Drawn from 0 and 0.99 wider: the last column falls past the target's edge.
      {"0.99 past a whole pixel, with views off", false, 10.99, true, false},
      // Drawn from -0.75 and 0.75 wider: the first column falls before the target's edge.
      {"0.25 short of a whole pixel", true, -10.25, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    start_room({}, 1024, 1024);
    eng::view_enabled = c.views;
    eng::view_xview[0] = c.xview;
    eng::view_yview[0] = 0;
    eng::view_wview[0] = eng::view_hview[0] = kSize;
    glr_init(1, kSize, kSize, 0);
    eng::texture_set_repeat(true);
    set_ambient({0, 0, 0});
    // The lights stand in room pixels; with views on the light map starts at the view's corner.
    const double left = c.views ? c.xview : 0;
    light(left, 0, 1, kSize, 0);
    light(left + kSize - 1, 0, 1, kSize, 0);
    const double target = scene({255, 255, 255});
    glr_draw_gamma(target);
    EXPECT_EQ(pixel(target, 0, 64).r, c.first_seen ? 255 : 0);
    EXPECT_EQ(pixel(target, kSize - 1, 64).r, c.last_seen ? 255 : 0);
  }
}

TEST_F(GlrDrawGammaTest, OccludersJoinTheDepthSurfaceWhenNearTheView) {
  s().GLR_OCCLUSION_ENABLED = 0.7;  // drawn into the depth surface, but nothing darkened
  const eng::AssetIndex spr = sprite(8, 8);
  // Left of the view by 3: its silhouette covers pixels 0 .. 4 when it reaches strictly nearer.
  occluder(spr, -3, 10, 3);
  occluder(spr, -3, 30, 3.5);
  occluder(spr, 50, 50, 100, 0);
  const eng::InstanceId rock =
      eng::instance_create(80, 80, eng::objects().find("obj_AmbientDaytimeController"));
  eng::find_instance(rock)->sprite_index = spr;
  const eng::InstanceId gone =
      eng::instance_create(100, 100, eng::objects().find("obj_AmbientDaytimeController"));
  eng::find_instance(gone)->sprite_index = spr;
  eng::ds_list_add(s().GLR_OCCLUSION_LIST_INST, rock, gone);
  eng::with(gone, [](eng::Instance& inst) { inst.instance_destroy(); });
  set_ambient({255, 255, 255});
  const double target = scene({90, 90, 90});

  glr_draw_gamma(target);
  const double depth = s().GLR_DEPTH_SURFACE;
  EXPECT_EQ(pixel(depth, 2, 14).a, 0) << "just reaching: not drawn";
  EXPECT_EQ(pixel(depth, 2, 34).a, 255);
  EXPECT_EQ(pixel(depth, 54, 54).a, 0) << "off";
  EXPECT_EQ(pixel(depth, 84, 84).a, 255) << "the instance's own sprite";
  EXPECT_EQ(pixel(depth, 104, 104).a, 0) << "a destroyed instance";
  EXPECT_TRUE(near(pixel(target, 84, 84), {90, 90, 90}));
  EXPECT_TRUE(eng::texture_get_repeat(0));
  expect_state_restored();
}

TEST_F(GlrDrawGammaTest, AFrameStopsWhereASurfaceCannotBeMadeAndLeavesNothingSet) {
  struct Case {
    const char* what;
    std::function<void()> switch_on;  // the switch under which the surface is needed
    std::function<double()> surface;  // the surface lost, and not made again
    bool composited;                  // the stop came after the composite
  };
  const auto none = [] {};
  const Case cases[] = {
      {"the light map", none, [] { return s().GLR_MAIN_SURFACE; }, false},
      {"the directional surface", none, [] { return s().GLR_DIRECTIONAL_SURFACE; }, false},
      {"a light's image", none,
       [] { return image_of(eng::ds_list_find_value(s().GLR_LIGHT_LIST, 0).real()); }, false},
      {"the blur surface", [] { s().GLR_BLUR_ENABLED = 1; }, [] { return s().GLR_BLUR_SURFACE; },
       false},
      {"the depth surface", [] { s().GLR_OCCLUSION_ENABLED = 1; },
       [] { return s().GLR_DEPTH_SURFACE; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    set_ambient({255, 255, 255});
    light(0, 0, 8, 8, 1);
    // A first frame makes every surface the switches ask for.
    glr_draw_gamma(scene({0, 0, 0}));
    c.switch_on();
    eng::surface_free(c.surface());
    const double target = scene({100, 100, 100});
    eng::gfx_test::fail_next_surface_creates(1);
    EXPECT_EQ(glr_draw_gamma(target), 0);
    eng::gfx_test::fail_next_surface_creates(0);
    EXPECT_FALSE(eng::surface_exists(c.surface()));
    EXPECT_TRUE(
        near(pixel(target, 4, 4), c.composited ? Rgba{255, 255, 255} : Rgba{100, 100, 100}));
    expect_state_restored();
  }
}

TEST_F(GlrDrawGammaTest, ASurfaceThatDoesNotExistIsRefused) {
  capture_debug();
  const double target = scene({100, 100, 100});
  eng::surface_free(target);
  EXPECT_EQ(glr_draw_gamma(target), 0);
  ASSERT_FALSE(debug_lines.empty());
  EXPECT_NE(debug_lines.back().find("glr_draw_gamma"), std::string::npos);
  expect_state_restored();
}

}  // namespace
}  // namespace game
