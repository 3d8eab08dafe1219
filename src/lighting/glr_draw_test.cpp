// The light-map compositor on headless OpenGL: the light map built from the ambient colour, the
// directional shadows, the receiver mask, the shadow areas, the lights and the simple lights,
// multiplied over a scene plain, blurred or smoothed, the occluders and the ambient occlusion, and
// every early stop.
#include "lighting/glr_draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/controllers.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"
#include "lighting/lights.h"

namespace game {
namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba rgba(double pixel) {
  const auto v = static_cast<std::uint64_t>(pixel);
  return {static_cast<int>(v & 255), static_cast<int>(v >> 8 & 255),
          static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 24 & 255)};
}

/// Each channel within one step of the expected 0-255 value (the surfaces hold bytes).
#define EXPECT_RGB_NEAR(got, r, g, b) expect_rgb_near_at(__LINE__, got, r, g, b)
void expect_rgb_near_at(int line, const Rgba& got, double r, double g, double b) {
  SCOPED_TRACE(line);
  EXPECT_NEAR(got.r, r, 1);
  EXPECT_NEAR(got.g, g, 1);
  EXPECT_NEAR(got.b, b, 1);
}

// The lit room's size, which the light map covers.
constexpr double kRoomW = test::GameTest::kLitRoomWidth, kRoomH = test::GameTest::kLitRoomHeight;

class GlrDrawTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    // The light map holds the room at the main quality (0.6).
    start_lit_room();
    GlrState& s = glr_state();
    // The plain composite with no occlusion; each test switches on what it looks at.
    s.GLR_FXAA_ENABLED = 0;
    s.GLR_OCCLUSION_ENABLED = 0;
    set_ambient(51, 102, 153);
  }

  static GlrState& lib() { return glr_state(); }
  static double quality() { return lib().GLR_MAIN_QUALITY; }

  static void set_ambient(int r, int g, int b) {
    lib().GLR_AMBIENT_COLOR = eng::make_colour_rgb(r, g, b);
    lib().GLR_AMBIENT_R = r / 255.0;
    lib().GLR_AMBIENT_G = g / 255.0;
    lib().GLR_AMBIENT_B = b / 255.0;
  }

  /// The light map's pixel under a room point.
  static Rgba map_at(double x, double y) { return pixel_under(lib().GLR_MAIN_SURFACE, x, y); }
  static Rgba depth_at(double x, double y) { return pixel_under(lib().GLR_DEPTH_SURFACE, x, y); }
  /// The pixel of a surface of the light map's size under a room point.
  static Rgba pixel_under(double surface, double x, double y) {
    const double left = eng::view_enabled ? eng::view_xview[0] : 0;
    const double top = eng::view_enabled ? eng::view_yview[0] : 0;
    return rgba(eng::surface_getpixel_ext(surface, (x - left) * quality(), (y - top) * quality()));
  }

  /// Runs the compositor as the Draw event does, over a scene of one colour the view's size drawn
  /// through the view's projection, `before` run just before it; returns the scene's surface.
  double composite_over(double colour = eng::c_white, const std::function<void()>& before = {}) {
    frame = eng::surface_create(kRoomW, kRoomH);
    eng::surface_set_target(frame);
    if (eng::view_enabled)
      eng::d3d_set_projection_ortho(eng::view_xview[0], eng::view_yview[0], kRoomW, kRoomH, 0);
    eng::draw_clear(colour);
    if (before) before();
    EXPECT_EQ(glr_draw(eng::view_xview[0], eng::view_yview[0]), 0);
    after_call.target = eng::surface_get_target();
    after_call.shader = eng::shader_current();
    after_call.blend_src = eng::draw_get_blend_src();
    after_call.blend_dest = eng::draw_get_blend_dest();
    after_call.world = eng::matrix_get(eng::matrix_world);
    eng::surface_reset_target();
    return frame;
  }
  Rgba scene_at(double px, double py) const {
    return rgba(eng::surface_getpixel_ext(frame, px, py));
  }

  /// A white sprite of w x h with its origin at (xo, yo): opaque, or opaque only in its left
  /// half and at `right_alpha` in its right half.
  static eng::AssetIndex white_sprite(double w, double h, double xo, double yo,
                                      double right_alpha = 1) {
    const double surf = eng::surface_create(w, h);
    eng::surface_set_target(surf);
    eng::draw_clear_alpha(eng::c_white, right_alpha);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_alpha(1);
    eng::draw_rectangle(0, 0, w / 2 - 1, h - 1, false);
    eng::surface_reset_target();
    const eng::AssetIndex sprite =
        eng::sprite_create_from_surface(surf, 0, 0, w, h, false, false, xo, yo);
    eng::surface_free(surf);
    return sprite;
  }

  /// A simple light record as the library keeps them, appended to its list.
  static eng::DsId simple_light(eng::AssetIndex sprite, double x, double y, double radius,
                                double colour, double alpha) {
    const eng::DsId l = eng::ds_list_create();
    eng::ds_list_add(l, 1, 1, 0, x, y, 0, 0, 1, 1, 0, 0, colour, alpha, 0, sprite, 0, 0, radius);
    eng::ds_list_add(lib().GLR_LIGHT_LIST_SIMPLE, l);
    return l;
  }
  /// An occluder record as the library keeps them, appended to its list and switched on.
  static eng::DsId occluder(eng::AssetIndex sprite, double x, double y, double scaled_radius) {
    const eng::DsId o = eng::ds_list_create();
    eng::ds_list_add(o, 0, sprite, 0, x, y, 1, 1, 0, scaled_radius, scaled_radius);
    eng::ds_list_add(lib().GLR_OCCLUSION_LIST, o);
    glr_occlusion_set_active(o, 1);
    return o;
  }
  static void view_at(double x, double y) {
    eng::view_enabled = true;
    eng::view_xview[0] = x;
    eng::view_yview[0] = y;
    eng::view_wview[0] = kRoomW;
    eng::view_hview[0] = kRoomH;
  }
  static void set(double record, int pos, double value) {
    eng::ds_list_replace(static_cast<eng::DsId>(record), pos, value);
  }
  static double get(double record, int pos) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(record), pos).real();
  }

  double frame = -1;
  struct {
    int target = 0;
    double shader = 0, blend_src = 0, blend_dest = 0;
    eng::Matrix world{};
  } after_call;
};

TEST_F(GlrDrawTest, TheAmbientColourFillsTheMapAndMultipliesTheScene) {
  const struct {
    double scene;
    double r, g, b;
  } cases[] = {{eng::c_white, 51, 102, 153},
               {eng::make_colour_rgb(128, 128, 128), 25.6, 51.2, 76.8},
               {eng::c_black, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    composite_over(c.scene);
    EXPECT_RGB_NEAR(map_at(300, 200), 51, 102, 153);
    EXPECT_EQ(map_at(300, 200).a, 255);
    EXPECT_RGB_NEAR(scene_at(0, 0), c.r, c.g, c.b);
    EXPECT_RGB_NEAR(scene_at(639, 479), c.r, c.g, c.b);
  }
}

class GlrDrawControllerTest : public test::GameTest {};

TEST_F(GlrDrawControllerTest, TheControllersDrawEventLightsTheWorldOfItsRoom) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  start_lit_room({}, eng::c_white);
  step();
  // The library's starting ambient colour, 17 in each channel, through the controller's own
  // switches (smoothing, and occlusion with nothing to occlude).
  EXPECT_RGB_NEAR(rgba(eng::surface_getpixel_ext(eng::application_surface, 320, 240)), 17, 17, 17);
  EXPECT_EQ(eng::surface_get_target(), -1);
  EXPECT_EQ(eng::shader_current(), -1);
}

TEST_F(GlrDrawTest, DirectionalShadowsAndShadowAreasDarkenTheAmbientColour) {
  struct Case {
    double enabled, strength;
    double shadow_share;  ///< of the ambient colour, where the directional surface is black
    double area_share;    ///< of the ambient colour, in the area of illumination 0.5
  };
  const Case cases[] = {
      {1, 0.5, 0.5, 0.25},
      {0, 0.5, 1, 0.25},    // off: the shadows stay out, the areas still take the strength
      {0.7, 0.5, 1, 0.25},  // its whole number is 0
      {1, 0, 1, 0.5},       // no strength: no shadow, the areas at their own illumination
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enabled << " at " << c.strength);
    fresh();
    GlrState& s = lib();
    s.GLR_DIRECTIONAL_ENABLED = c.enabled;
    s.GLR_DIRECTIONAL_STRENGTH = c.strength;
    // The render pass's shadow: opaque black over the room's left half.
    s.GLR_DIRECTIONAL_SURFACE =
        eng::surface_create(s.GLR_DIRECTIONAL_WIDTH, s.GLR_DIRECTIONAL_HEIGHT);
    eng::surface_set_target(s.GLR_DIRECTIONAL_SURFACE);
    eng::draw_clear_alpha(eng::c_black, 0);
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(1);
    eng::draw_rectangle(0, 0, s.GLR_DIRECTIONAL_WIDTH / 2 - 1, s.GLR_DIRECTIONAL_HEIGHT, false);
    eng::surface_reset_target();
    glr_shadowarea_create(400, 300, 100, 100, 0.5);
    glr_shadowarea_create(400, 50, 100, 100, 0);
    const double off = glr_shadowarea_create(520, 50, 100, 100, 0);
    set(off, glr_area::kActive, 0);

    composite_over();
    EXPECT_RGB_NEAR(map_at(100, 100), 51 * c.shadow_share, 102 * c.shadow_share,
                    153 * c.shadow_share);
    EXPECT_RGB_NEAR(map_at(450, 350), 51 * c.area_share, 102 * c.area_share, 153 * c.area_share);
    EXPECT_RGB_NEAR(map_at(450, 100), 0, 0, 0);
    EXPECT_RGB_NEAR(map_at(570, 100), 51, 102, 153);
    EXPECT_RGB_NEAR(map_at(390, 350), 51, 102, 153);
    EXPECT_RGB_NEAR(scene_at(450, 350), 51 * c.area_share, 102 * c.area_share, 153 * c.area_share);
  }
}

TEST_F(GlrDrawTest, WithTheBackgroundOffOnlyTheReceiversTakeTheMap) {
  struct Case {
    const char* what;
    double background;
    bool depth_surface;
    bool lit_outside;  ///< the map is white outside the receiver
  };
  const Case cases[] = {{"the background takes it", 1, true, false},
                        {"only the receiver takes it", 0, true, true},
                        {"no depth surface: everything takes it", 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GlrState& s = lib();
    s.GLR_BACKGROUND_RECEIVE_SHADOWS = c.background;
    eng::surface_free(s.GLR_DEPTH_SURFACE);
    s.GLR_DEPTH_SURFACE = -1;
    if (c.depth_surface) {
      // A receiver over room (100..199, 100..199), and a half-covered pixel beside it.
      s.GLR_DEPTH_SURFACE =
          eng::surface_create(s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
      eng::surface_set_target(s.GLR_DEPTH_SURFACE);
      eng::draw_clear_alpha(eng::c_black, 0);
      eng::draw_set_colour(eng::c_black);
      eng::draw_set_alpha(1);
      eng::draw_rectangle(60, 60, 119, 119, false);
      eng::draw_enable_alphablend(false);
      eng::draw_set_alpha(0.9);
      eng::draw_rectangle(150, 60, 160, 119, false);
      eng::draw_enable_alphablend(true);
      eng::draw_set_alpha(1);
      eng::surface_reset_target();
    }
    composite_over();
    EXPECT_RGB_NEAR(map_at(150, 150), 51, 102, 153);
    // Far from the receiver, and where it is not fully opaque.
    for (double x : {400.0, 258.0}) {
      SCOPED_TRACE(x);
      const Rgba p = map_at(x, 150);
      if (c.lit_outside)
        EXPECT_RGB_NEAR(p, 255, 255, 255);
      else
        EXPECT_RGB_NEAR(p, 51, 102, 153);
      EXPECT_EQ(p.a, 255);
    }
  }
}

TEST_F(GlrDrawTest, ALightAddsItsImageThroughItsWorldMatrix) {
  struct Case {
    const char* what;
    std::function<void(double light)> change;
    double red_added;  ///< at the image's left half
  };
  const Case cases[] = {
      {"a light that is on", [](double) {}, 100},
      {"off", [](double l) { set(l, glr_light::kActive, 0); }, 0},
      {"culled by the render pass", [](double l) { set(l, glr_light::kCulled, 1); }, 0},
      // Made again, transparent, as the engine gives a new surface.
      {"its image lost", [](double l) { eng::surface_free(get(l, glr_light::kSurface)); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    // 256 x 256 about its centre, halved: room (256..383, 176..303).
    const double light =
        glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, 320, 240, 0, 1);
    glr_light_set_scaling(light, 0.5, 0.5);
    // The render pass's image: red 200 at half opacity on its left half, nothing on its right.
    const double image = get(light, glr_light::kSurface);
    eng::surface_set_target(image);
    eng::draw_clear_alpha(eng::c_black, 0);
    eng::draw_enable_alphablend(false);
    eng::draw_set_colour(eng::make_colour_rgb(200, 0, 0));
    eng::draw_set_alpha(0.5);
    eng::draw_rectangle(0, 0, 127, 255, false);
    eng::draw_enable_alphablend(true);
    eng::draw_set_alpha(1);
    eng::surface_reset_target();
    // A light of no sprite is passed over, not a reason to stop.
    glr_light_create(-1, 0, 100, 100, 0, 1);
    c.change(light);

    composite_over();
    EXPECT_RGB_NEAR(map_at(288, 240), 51 + c.red_added, 102, 153);
    EXPECT_RGB_NEAR(scene_at(288, 240), 51 + c.red_added, 102, 153);
    EXPECT_RGB_NEAR(map_at(352, 240), 51, 102, 153);
    EXPECT_RGB_NEAR(map_at(240, 240), 51, 102, 153);
    EXPECT_RGB_NEAR(map_at(320, 160), 51, 102, 153);
    EXPECT_TRUE(eng::surface_exists(get(light, glr_light::kSurface)));
  }
}

TEST_F(GlrDrawTest, ASimpleLightIsAddedWhereItReachesTheView) {
  // 64 x 8 reaching left from its origin on the right edge: visible in the view while its
  // position lies beyond the view's right edge.
  const eng::AssetIndex sprite = white_sprite(64, 8, 64, 4);
  const double green = eng::make_colour_rgb(0, 200, 0);
  struct Case {
    const char* what;
    double x, radius, rotation, active;
    double sample_x;
    bool drawn;
  };
  const Case cases[] = {
      {"in the view", 200, 65, 0, 1, 170, true},
      {"turned half round", 200, 65, 180, 1, 230, true},
      {"off", 200, 65, 0, 0.5, 170, false},
      {"exactly its reach from the view", 700, 60, 0, 1, 638, true},
      {"a pixel beyond its reach", 700, 59, 0, 1, 638, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::ds_list_clear(lib().GLR_LIGHT_LIST_SIMPLE);
    const double l = simple_light(sprite, c.x, 100, c.radius, green, 0.5);
    set(l, glr_simple_light::kRotation, c.rotation);
    set(l, glr_simple_light::kActive, c.active);
    composite_over();
    EXPECT_RGB_NEAR(map_at(c.sample_x, 100), 51, 102 + (c.drawn ? 100 : 0), 153);
    EXPECT_RGB_NEAR(map_at(c.sample_x, 120), 51, 102, 153);
  }
}

TEST_F(GlrDrawTest, TheViewsCornerPlacesTheMapAndWhatItHolds) {
  // The map is 640 wide from the view's corner taken towards 0, so over a view at a fraction it
  // falls short of one edge of the view by that fraction.
  const struct {
    double view_x;
    double unlit_column, lit_column;
  } cases[] = {{37.6, 639, 638}, {-37.6, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view_x);
    fresh();
    const double vx = c.view_x, vy = 50;
    view_at(vx, vy);
    const eng::AssetIndex reaching_left = white_sprite(64, 8, 64, 4);
    const eng::AssetIndex square = white_sprite(32, 32, 0, 0);
    GlrState& s = lib();
    s.GLR_OCCLUSION_ENABLED = 1;
    glr_shadowarea_create(vx + 300, vy + 100, 50, 50, 0);
    const double light =
        glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, vx + 100, vy + 150, 0, 1);
    glr_light_set_scaling(light, 0.25, 0.25);
    eng::surface_set_target(get(light, glr_light::kSurface));
    eng::draw_clear_alpha(eng::make_colour_rgb(200, 0, 0), 0.5);
    eng::surface_reset_target();
    simple_light(reaching_left, vx + 500, vy + 250, 65, eng::make_colour_rgb(0, 200, 0), 0.5);
    occluder(square, vx + 200, vy + 250, 40);

    composite_over();
    EXPECT_RGB_NEAR(scene_at(c.unlit_column, 240), 255, 255, 255);
    EXPECT_RGB_NEAR(scene_at(c.lit_column, 240), 51, 102, 153);
    EXPECT_RGB_NEAR(map_at(vx + 310, vy + 110), 0, 0, 0);
    EXPECT_RGB_NEAR(map_at(vx + 290, vy + 110), 51, 102, 153);
    EXPECT_RGB_NEAR(map_at(vx + 100, vy + 150), 151, 102, 153);
    EXPECT_RGB_NEAR(map_at(vx + 140, vy + 150), 51, 102, 153);
    EXPECT_RGB_NEAR(map_at(vx + 470, vy + 250), 51, 202, 153);
    EXPECT_RGB_NEAR(map_at(vx + 520, vy + 250), 51, 102, 153);
    EXPECT_EQ(depth_at(vx + 210, vy + 260).a, 255);
    EXPECT_EQ(depth_at(vx + 240, vy + 260).a, 0);
  }
}

TEST_F(GlrDrawTest, BlurAndFxaaSoftenTheMapsEdges) {
  // On a black map, a white square turned by 30 degrees (a staircase edge, hard in the map) and
  // one square to the axes at (100..163, 100..163).
  set_ambient(0, 0, 0);
  const double turned = simple_light(white_sprite(64, 64, 32, 32), 320, 240, 46, eng::c_white, 1);
  set(turned, glr_simple_light::kXScale, 2);
  set(turned, glr_simple_light::kYScale, 2);
  set(turned, glr_simple_light::kRotation, 30);
  simple_light(white_sprite(64, 64, 0, 0), 100, 100, 91, eng::c_white, 1);
  // The scene's red channel, read at once.
  const auto reds = [&](double blur, double fxaa) {
    lib().GLR_BLUR_ENABLED = blur;
    lib().GLR_FXAA_ENABLED = fxaa;
    composite_over();
    const double buf = eng::buffer_create(kRoomW * kRoomH * 4, eng::buffer_fixed, 4);
    eng::buffer_get_surface(buf, frame, 0, 0, 0);
    std::vector<int> out;
    for (int i = 0; i < kRoomW * kRoomH; ++i)
      out.push_back(static_cast<int>(eng::buffer_peek(buf, i * 4, eng::buffer_u8).real()));
    eng::buffer_delete(buf);
    return out;
  };
  // Whether some pixel of the box (x1..x2, y1..y2) lies between black and white.
  const auto softened = [](const std::vector<int>& red, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const int r = red[y * static_cast<int>(kRoomW) + x];
        if (r > 8 && r < 247) return true;
      }
    return false;
  };
  const auto around_turned = [&](const std::vector<int>& red) {
    return softened(red, 200, 160, 440, 320);
  };
  const auto across_left_edge = [&](const std::vector<int>& red) {
    return softened(red, 90, 130, 110, 130);
  };
  const auto across_top_edge = [&](const std::vector<int>& red) {
    return softened(red, 130, 90, 130, 110);
  };

  const std::vector<int> plain = reds(0, 0);
  EXPECT_EQ(std::set<int>(plain.begin(), plain.end()), (std::set<int>{0, 255}));
  EXPECT_TRUE(around_turned(reds(0, 1))) << "smoothed";
  EXPECT_FALSE(eng::surface_exists(lib().GLR_BLUR_SURFACE));
  const std::vector<int> blurred = reds(1, 0);
  EXPECT_TRUE(around_turned(blurred));
  EXPECT_TRUE(across_left_edge(blurred)) << "blurred across";
  EXPECT_TRUE(across_top_edge(blurred)) << "blurred down";
  // Away from the edges the taps' weights keep the white (they sum to about 0.991 each way).
  EXPECT_GE(blurred[132 * static_cast<int>(kRoomW) + 132], 249);
  EXPECT_EQ(blurred[40 * static_cast<int>(kRoomW) + 40], 0);
  EXPECT_TRUE(eng::surface_exists(lib().GLR_BLUR_SURFACE));
  EXPECT_EQ(reds(1, 1), blurred) << "the blur wins over the smoothing";
}

TEST_F(GlrDrawTest, OccludersAddTheirSilhouettesToTheDepthSurface) {
  const eng::AssetIndex reaching_left = white_sprite(64, 8, 64, 4);
  const eng::AssetIndex square = white_sprite(32, 32, 0, 0);
  const eng::AssetIndex half_opaque = white_sprite(32, 32, 0, 0, 0.5);
  struct Case {
    const char* what;
    double enabled;
    double reach;  ///< of the occluder at (700, 100), 60 from the view
    bool drawn;
  };
  const Case cases[] = {{"within its reach", 1, 61, true},
                        {"exactly its reach from the view", 1, 60, false},
                        {"occlusion off", 0, 61, false},
                        {"on without ambient occlusion", 0.7, 61, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GlrState& s = lib();
    s.GLR_OCCLUSION_ENABLED = c.enabled;
    eng::ds_list_clear(s.GLR_OCCLUSION_LIST);
    eng::ds_list_clear(s.GLR_OCCLUSION_LIST_INST);
    eng::surface_free(s.GLR_DEPTH_SURFACE);
    s.GLR_DEPTH_SURFACE = eng::surface_create(s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
    occluder(reaching_left, 700, 100, c.reach);
    set(occluder(reaching_left, 300, 300, 100), glr_occluder::kActive, 0);
    // Only where its sprite is fully opaque.
    occluder(half_opaque, 500, 300, 100);
    // An instance occludes with its own sprite, frame, place and scale, and one gone draws nothing.
    auto& inst = *eng::as<obj_LightParent>(eng::instance_create<obj_LightParent>(100, 200));
    inst.sprite_index = square;
    inst.image_xscale = 2;
    const eng::InstanceId gone = eng::instance_create<obj_LightParent>(400, 200);
    eng::as<obj_LightParent>(gone)->sprite_index = square;
    eng::as<obj_LightParent>(gone)->instance_destroy();
    eng::ds_list_add(s.GLR_OCCLUSION_LIST_INST, inst.id, gone);

    composite_over();
    const bool on = c.enabled > 0.5;
    EXPECT_EQ(depth_at(638, 100).a, c.drawn ? 255 : 0);
    EXPECT_EQ(depth_at(638, 110).a, 0);
    EXPECT_EQ(depth_at(300 - 10, 300).a, 0) << "an occluder that is off";
    EXPECT_EQ(depth_at(505, 310).a, on ? 255 : 0);
    EXPECT_EQ(depth_at(525, 310).a, 0) << "the half-transparent half";
    EXPECT_EQ(depth_at(150, 220).a, on ? 255 : 0) << "the instance, twice as wide";
    EXPECT_EQ(depth_at(170, 220).a, 0);
    EXPECT_EQ(depth_at(410, 210).a, 0) << "the instance that is gone";
    // Beside the instance: darkened by the occlusion, but 0.7 only draws the silhouettes.
    if (c.enabled == 1)
      EXPECT_LT(scene_at(164, 220).g, 95);
    else
      EXPECT_RGB_NEAR(scene_at(164, 220), 51, 102, 153);
    inst.instance_destroy();
  }
}

TEST_F(GlrDrawTest, AnEmptyOcclusionStillMakesTheDepthSurface) {
  GlrState& s = lib();
  s.GLR_OCCLUSION_ENABLED = 1;
  eng::surface_free(s.GLR_DEPTH_SURFACE);
  composite_over();
  EXPECT_TRUE(eng::surface_exists(s.GLR_DEPTH_SURFACE));
  EXPECT_RGB_NEAR(scene_at(320, 240), 51, 102, 153);
}

TEST_F(GlrDrawTest, AmbientOcclusionDarkensTheSceneJustOutsideTheShapes) {
  // A white map leaves the scene white: only the occlusion darkens it.
  set_ambient(255, 255, 255);
  GlrState& s = lib();
  s.GLR_OCCLUSION_ENABLED = 1;
  s.GLR_OCCLUSION_INTENSITY = 1;
  // Room (288..351, 208..271).
  const double o = occluder(white_sprite(32, 32, 16, 16), 320, 240, 40);
  set(o, glr_occluder::kXScale, 2);
  set(o, glr_occluder::kYScale, 2);
  composite_over();
  EXPECT_RGB_NEAR(scene_at(320, 240), 255, 255, 255);
  EXPECT_RGB_NEAR(scene_at(500, 240), 255, 255, 255);
  // Just outside the right edge part of the neighbourhood is covered; farther out, less.
  const Rgba near = scene_at(353, 240), farther = scene_at(356, 240);
  EXPECT_LT(near.r, 240);
  EXPECT_GT(near.r, 255 * (1 - 16.0 / 18) - 1);
  EXPECT_GT(farther.r, near.r);
  EXPECT_EQ(near.r, near.g);
  EXPECT_TRUE(eng::texture_get_repeat(0)) << "repeat back on";

  // At half the intensity, half the darkening.
  s.GLR_OCCLUSION_INTENSITY = 0.5;
  composite_over();
  EXPECT_NEAR(255 - scene_at(353, 240).r, (255 - near.r) / 2.0, 1.5);
}

TEST_F(GlrDrawTest, TheOcclusionLiesAtTheViewsExactCornerAndEndsAtTheDepthSurfacesEdges) {
  struct Case {
    const char* what;
    bool view;
    double view_x;
    double left, right;  ///< the depth surface's opaque columns
    double column;       ///< the scene's column looked at
    bool darkened;
  };
  // The depth surface is 384 pixels wide.
  const Case cases[] = {
      // The map falls short of these columns; the occlusion does not.
      {"beside an empty last column", true, 37.6, 0, 382, 639, true},
      {"beside an empty first column", true, -37.6, 1, 383, 0, true},
      // Samples beyond the right edge read the edge, not the shape at the left one.
      {"at the far edge from a shape", false, 0, 0, 5, 639, false},
      {"at the near edge", false, 0, 0, 5, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    if (c.view) view_at(c.view_x, 0);
    set_ambient(255, 255, 255);
    GlrState& s = lib();
    s.GLR_OCCLUSION_ENABLED = 1;
    s.GLR_OCCLUSION_INTENSITY = 1;
    eng::surface_set_target(s.GLR_DEPTH_SURFACE);
    eng::draw_clear_alpha(eng::c_black, 0);
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(1);
    eng::draw_rectangle(c.left, 0, c.right, s.GLR_MAIN_SURFACE_HEIGHT, false);
    eng::surface_reset_target();
    // The render pass leaves repeat on.
    eng::texture_set_repeat(true);
    composite_over();
    const int red = scene_at(c.column, 240).r;
    if (c.darkened)
      EXPECT_LT(red, 230);
    else
      EXPECT_EQ(red, 255);
  }
}

TEST_F(GlrDrawTest, EveryStopCompositesNothingAndLeavesTheFramesState) {
  struct Case {
    const char* what;
    std::function<void(GlrState&, double light)> set_up;
  };
  const Case cases[] = {
      {"completes", [](GlrState& s, double) { s.GLR_OCCLUSION_ENABLED = 1; }},
      {"the light map", [](GlrState& s, double) { eng::surface_free(s.GLR_MAIN_SURFACE); }},
      {"the directional surface",
       [](GlrState& s, double) {
         s.GLR_DIRECTIONAL_ENABLED = 1;
         eng::surface_free(s.GLR_DIRECTIONAL_SURFACE);
       }},
      {"a light's image",
       [](GlrState&, double light) { eng::surface_free(get(light, glr_light::kSurface)); }},
      {"the depth surface",
       [](GlrState& s, double) {
         s.GLR_OCCLUSION_ENABLED = 1;
         eng::surface_free(s.GLR_DEPTH_SURFACE);
       }},
      {"the blur surface",
       [](GlrState& s, double) {
         s.GLR_BLUR_ENABLED = 1;
         eng::surface_free(s.GLR_BLUR_SURFACE);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    const double light =
        glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, 320, 240, 0, 1);
    c.set_up(lib(), light);
    const bool stops = c.what != std::string("completes");
    composite_over(eng::c_white, [&] {
      if (stops) eng::gfx_test::fail_next_surface_creates(1);
      // What the instances drawn before may leave: the compositor draws without it.
      eng::texture_set_repeat(false);
      eng::shader_set(eng::asset_get_index("glr_shader_depth"));
      eng::draw_set_blend_mode(eng::bm_add);
      eng::d3d_transform_set_translation(5, 5, 0);
    });
    EXPECT_RGB_NEAR(scene_at(20, 20), stops ? 255 : 51, stops ? 255 : 102, stops ? 255 : 153);
    EXPECT_EQ(after_call.target, static_cast<int>(frame));
    EXPECT_EQ(after_call.shader, -1);
    eng::draw_set_blend_mode(eng::bm_normal);
    EXPECT_EQ(after_call.blend_src, eng::draw_get_blend_src());
    EXPECT_EQ(after_call.blend_dest, eng::draw_get_blend_dest());
    EXPECT_EQ(after_call.world, eng::matrix_build_identity());
    // Occlusion drawn switches repeat off for its samples, then on again.
    EXPECT_EQ(eng::texture_get_repeat(0), !stops);
  }
}

TEST_F(GlrDrawTest, WithoutTheLibraryNothingIsComposited) {
  glr_free();
  composite_over();
  EXPECT_RGB_NEAR(scene_at(20, 20), 255, 255, 255);
}

TEST_F(GlrDrawTest, TheCompositorsShadersCompileWithTheHandlesTheLibraryFetched) {
  for (const char* name : {"glr_shader_receiver_normal", "glr_shader_depth", "glr_shader_blur_hor",
                           "glr_shader_blur_ver", "glr_shader_fxaa", "glr_shader_ambient_occlusion",
                           "glr_shader_mesh_color"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(eng::shader_is_compiled(eng::asset_get_index(name)));
  }
  EXPECT_NE(lib().GLR_UNIF_FXAA_SIZE, -1);
  EXPECT_NE(lib().GLR_UNIF_OCCLUSION, -1);
  EXPECT_NE(lib().GLR_UNIF_MESH_COLOR, -1);
}

}  // namespace
}  // namespace game
