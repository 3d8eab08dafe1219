// The kept light map drawn again only where the lights that are not static are and were: a lit
// room's frames on headless OpenGL, with the frame caching on, show what they show with it off,
// while such a light moves among shadow meshes, goes out and comes back, another one comes and
// goes, a static one moves, and then nothing moves; with each setting of the compositor's filters.
//
// A light's own image holds, pixel for pixel, what it holds with the caching off, as the light
// moves, changes its look, leaves the shadows and comes back, and the surfaces are lost; one that
// is not static but stands still among the shadows is not drawn again while another moves.
//
// Within one level a channel: with caching on, the light map and its occlusion are laid over the
// world in the present, which rounds once where the frame without caching rounds after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_ambient.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

constexpr double kW = 640, kH = 480;
constexpr int kFrames = 20;
int width = 0, height = 0;  // the screen's

/// The lights of a run, which the events of its frames move and switch: one of hard edges that
/// moves, a soft one that comes and goes, a static one.
struct Lights {
  double moving = -1, visitor = -1, fixed = -1;
};

/// A light of hard edges: a white square of 96 x 96 about its centre, whose edges the smoothing
/// reaches out from.
eng::AssetIndex square_light() {
  const double surf = eng::surface_create(96, 96);
  eng::surface_set_target(surf);
  eng::draw_clear_alpha(eng::c_white, 1);
  eng::surface_reset_target();
  const eng::AssetIndex sprite =
      eng::sprite_create_from_surface(surf, 0, 0, 96, 96, false, false, 48, 48);
  eng::surface_free(surf);
  return sprite;
}

/// What happens before frame f is drawn.
void events(int f, Lights& l) {
  // Rightwards among the meshes, then still from frame 15 on.
  if (f < 15) glr_light_set_position(l.moving, 180 + 14 * f, 200 + 3 * f);
  if (f == 4) glr_light_set_active(l.moving, 0);
  if (f == 6) glr_light_set_active(l.moving, 1);
  if (f == 8)
    l.visitor = glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, 470, 330,
                                 eng::make_colour_rgb(90, 200, 255), 1);
  if (f == 9 || f == 10) glr_light_set_position(l.visitor, 470 - 13 * (f - 8), 330 - 7 * (f - 8));
  if (f == 11) glr_light_destroy(l.visitor);
  if (f == 13) glr_light_set_position(l.fixed, 130, 360);
}

/// The compositor's filters, which a player can switch in the settings.
struct Filters {
  const char* what;
  bool fxaa, occlusion;
};
constexpr Filters kFilters[] = {{"FXAA and occlusion, as the game starts", true, true},
                                {"FXAA alone", true, false},
                                {"occlusion alone", false, true}};

/// The lit room of the runs at night, with its four shadow meshes.
void enter_room(const Filters& filters) {
  eng::RoomData r = test::GameTest::lit_room();
  r.views_enabled = true;
  eng::ViewDef& v = r.views[0];
  v.visible = true;
  v.wview = v.wport = kW;
  v.hview = v.hport = kH;
  eng::TileLayer& floor = r.tile_layers.emplace_back();
  floor.depth = 300000;
  for (double x = 0; x < kW; x += 32)
    for (double y = 0; y < kH; y += 32)
      floor.tiles.push_back({"bgd_EnvironmentTiles", 0, 0, 32, 32, x, y});
  eng::room_start_run(eng::room_add(std::move(r)));
  glr_set_ambient_daytime(0.05);
  glr_enable_fxaa(filters.fxaa ? 1 : 0);
  glr_enable_occlusion(filters.occlusion ? 1 : 0);
  for (const auto& [x, y] :
       {std::pair{224.0, 160.0}, {320.0, 256.0}, {416.0, 192.0}, {96.0, 320.0}}) {
    const double mesh = glr_mesh_create(x, y, 1);
    glr_mesh_submesh_add_box(mesh, 32, 32, 0, 0);
    glr_mesh_update(mesh);
  }
}

/// Every frame's picture of the run, with the frame caching on or off; `more` happens before each
/// frame too, after the run's own events (and once with -1 when the lights are made).
std::vector<std::vector<unsigned char>> play(const Filters& filters, bool caching,
                                             const std::function<void(int)>& more = {}) {
  eng::gfx_set_frame_caching(caching);
  enter_room(filters);
  const eng::AssetIndex mask = eng::asset_get_index("spr_light_mask_point");
  Lights l;
  l.fixed = glr_light_create(mask, 0, 110, 340, eng::make_colour_rgb(255, 200, 120), 1);
  glr_light_set_static(l.fixed, 1);
  l.moving = glr_light_create(square_light(), 0, 180, 200, eng::make_colour_rgb(255, 120, 60), 1);
  glr_light_set_rotation(l.moving, 30);
  if (more) more(-1);
  std::vector<std::vector<unsigned char>> frames;
  for (int f = 0; f < kFrames; ++f) {
    events(f, l);
    if (more) more(f);
    eng::run_step();
    frames.push_back(eng::gfx_test::screen_pixels(width, height));
  }
  return frames;
}

class GlrDrawPartsTest : public test::GameTest {
 protected:
  /// The run with the frame caching on and off, each frame's pictures within a level a channel
  /// (red, green and blue alone, when `colour_only`).
  void expect_the_same_with_and_without(const Filters& filters,
                                        const std::function<void(int)>& more = {},
                                        bool colour_only = false) {
    fresh();
    ASSERT_TRUE(eng::gfx_start(eng::BackendKind::HeadlessGl));
    const auto with = play(filters, true, more);
    fresh();
    ASSERT_TRUE(eng::gfx_start(eng::BackendKind::HeadlessGl));
    const auto without = play(filters, false, more);
    ASSERT_EQ(with.size(), without.size());
    for (int f = 0; f < kFrames; ++f) {
      ASSERT_FALSE(with[f].empty());
      ASSERT_EQ(with[f].size(), without[f].size());
      int worst = 0, off = 0;
      std::size_t first = 0;
      for (std::size_t i = 0; i < with[f].size(); ++i) {
        if (colour_only && i % 4 == 3) continue;
        const int d = std::abs(int(with[f][i]) - int(without[f][i]));
        if (d > 1 && off++ == 0) first = i / 4;
        worst = std::max(worst, d);
      }
      EXPECT_LE(worst, 1) << "frame " << f << ": " << off << " channels more than a level apart, "
                          << "the first at (" << first % std::size_t(width) << ", "
                          << first / std::size_t(width) << ")";
    }
  }
};

TEST_F(GlrDrawPartsTest, LightsMovingOverTheKeptMapShowWhatTheyShowWithoutIt) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  for (const Filters& filters : kFilters) {
    SCOPED_TRACE(filters.what);
    expect_the_same_with_and_without(filters);
  }
}

TEST_F(GlrDrawPartsTest, TheOcclusionKeptWithTheLightShowsWhatItShowsWithoutIt) {
  // The same room without its shadow meshes, and two occluders in the lights' reach, so the
  // occlusion darkens the lit floor round them, while
  // the hard-edged light moves: one occluder moves on its own (frame 5), and the occlusion is
  // switched off while the light moves (frames 8 and 9) and on again (frame 10); then, with every
  // light still, the occluder moves once more (frame 17) and the occlusion goes off and on
  // (frames 18 and 19). The colour
  // alone: with caching on the occlusion is multiplied into the world, which leaves out what
  // blending black over it adds to the world's alpha, and the screen's alpha is never shown.
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  double walker = -1;
  const auto occluders = [&](int f) {
    if (f == -1) {
      // Without shadow meshes the depth surface holds the occluders alone, drawn the same way
      // while they stand: the occlusion stays as it is between frames.
      glr_mesh_destroy_all();
      const eng::AssetIndex block = square_light();
      for (const auto& [x, y] : {std::pair{150.0, 330.0}, {250.0, 215.0}}) {
        walker = glr_occlusion_create(block, 0, x, y, 0.5, 0.5, 0);
        glr_occlusion_set_active(walker, 1);
      }
    }
    if (f == 5) glr_occlusion_set_transform(walker, 270, 230, 0.5, 0.5, 0);
    if (f == 17) glr_occlusion_set_transform(walker, 240, 250, 0.5, 0.5, 0);
    if (f == 8 || f == 18) glr_enable_occlusion(0);
    if (f == 10 || f == 19) glr_enable_occlusion(1);
  };
  expect_the_same_with_and_without(kFilters[0], occluders, true);
}

TEST_F(GlrDrawPartsTest, AnOcclusionThatDarkensNothingIsLeftOutUntilTheFirstOccluder) {
  // The lit room with occlusion on and nothing in the depth surface for the first frames, so the
  // occlusion darkens nothing and is left out with caching on; then an occluder comes into the
  // lights' reach (frame 6), moves (frame 9) and a second one comes (frame 13), while the
  // hard-edged light moves and then stands: the occlusion round them must show from the frame
  // each comes. The colour alone, as above.
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  double first = -1;
  eng::AssetIndex block = -1;
  bool left_out = false;
  const auto occluders = [&](int f) {
    if (f == -1) block = square_light();
    if (f == 5 && eng::gfx_frame_caching()) {
      const GlrState& s = glr_state();
      left_out =
          s.depth_blank != 0 && s.depth_blank == eng::gfx_surface_content(s.GLR_DEPTH_SURFACE);
    }
    if (f == 6) {
      first = glr_occlusion_create(block, 0, 250, 215, 0.5, 0.5, 0);
      glr_occlusion_set_active(first, 1);
    }
    if (f == 9) glr_occlusion_set_transform(first, 270, 230, 0.5, 0.5, 0);
    if (f == 13) glr_occlusion_set_active(glr_occlusion_create(block, 0, 150, 330, 0.5, 0.5, 0), 1);
  };
  expect_the_same_with_and_without(kFilters[0], occluders, true);
  EXPECT_TRUE(left_out) << "the blank depth surface was not found blank";
}

/// A surface's pixels as it holds them, each its four bytes in one word.
std::vector<double> surface_pixels(double surface) {
  const double w = eng::surface_get_width(surface), h = eng::surface_get_height(surface);
  const double buf = eng::buffer_create(w * h * 4, eng::buffer_fixed, 4);
  eng::buffer_get_surface(buf, surface, 0, 0, 0);
  std::vector<double> out;
  for (int i = 0; i < int(w * h); ++i)
    out.push_back(eng::buffer_peek(buf, i * 4, eng::buffer_u32).real());
  eng::buffer_delete(buf);
  return out;
}

/// The lit room with two lights that are not static and look alike, warm point lights at
/// (190, 150) and (380, 230), with the frame caching on or off.
std::pair<double, double> two_alike_lights(bool caching) {
  eng::gfx_set_frame_caching(caching);
  enter_room(kFilters[0]);
  const eng::AssetIndex mask = eng::asset_get_index("spr_light_mask_point");
  const double warm = eng::make_colour_rgb(255, 200, 120);
  return {glr_light_create(mask, 0, 190, 150, warm, 1),
          glr_light_create(mask, 0, 380, 230, warm, 1)};
}

/// Each frame's own images of two lights that are not static and look alike at first, while one
/// of them moves among the shadow meshes, takes another colour and another sprite, leaves the
/// meshes' reach and comes back, and the surfaces are lost; with the frame caching on or off.
std::vector<std::vector<double>> light_images(bool caching) {
  const auto [a, b] = two_alike_lights(caching);
  const eng::AssetIndex mask = eng::asset_get_index("spr_light_mask_point");
  const double warm = eng::make_colour_rgb(255, 200, 120);
  const eng::AssetIndex square = square_light();
  std::vector<std::vector<double>> images;
  for (int f = 0; f < 16; ++f) {
    glr_light_set_position(a, 190 + 11 * f, 150 + 5 * f);
    if (f == 3) glr_light_set_color(a, eng::make_colour_rgb(90, 200, 255));
    if (f == 5) glr_light_set_sprite(a, square, 0);
    if (f == 7 || f == 8) glr_light_set_position(a, 620, 40);
    if (f == 10) eng::gfx_test::lose_surfaces();
    if (f == 12) {
      glr_light_set_sprite(a, mask, 0);
      glr_light_set_color(a, warm);
    }
    eng::run_step();
    for (const double light : {a, b})
      images.push_back(surface_pixels(glr_detail::field(light, glr_light::kSurface)));
  }
  return images;
}

TEST_F(GlrDrawPartsTest, ALightsOwnImageHoldsWithTheCachingOnWhatItHoldsWithItOff) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  const auto with = light_images(true);
  fresh();
  ASSERT_TRUE(eng::gfx_start(eng::BackendKind::HeadlessGl));
  const auto without = light_images(false);
  ASSERT_EQ(with.size(), without.size());
  for (std::size_t i = 0; i < with.size(); ++i) {
    ASSERT_FALSE(with[i].empty());
    EXPECT_TRUE(with[i] == without[i])
        << "frame " << i / 2 << ", light " << (i % 2 ? "b" : "a") << ": " << with[i].size()
        << " pixels against " << without[i].size();
  }
}

TEST_F(GlrDrawPartsTest, ALightStandingStillAmongTheShadowsKeepsItsImageWhileAnotherMoves) {
  // A light that is not static but stands still comes out the same every frame: its surface keeps
  // what it holds and is not drawn again (nor, then, what is drawn from it), while another light
  // moves by it.
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  const auto [moving, still] = two_alike_lights(true);
  std::uint64_t last = 0;
  for (int f = 0; f < 8; ++f) {
    glr_light_set_position(moving, 190 + 11 * f, 150 + 5 * f);
    eng::run_step();
    const double surface = glr_detail::field(still, glr_light::kSurface);
    const std::uint64_t name = eng::gfx_surface_content(surface);
    EXPECT_NE(name, 0u) << "frame " << f;
    if (f > 1) {
      EXPECT_EQ(name, last) << "frame " << f;
    }
    last = name;
  }
  EXPECT_FALSE(eng::is_true(glr_detail::field(still, glr_light::kClear)))
      << "the meshes shadow the light standing still";
}

}  // namespace
}  // namespace game
