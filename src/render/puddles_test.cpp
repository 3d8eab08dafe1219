// Blood puddles: the decals a call scatters, their growth into the puddle surface, drawing them
// directly when no surface can be had, and a lost surface made again.
#include "render/puddles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/display.h"
#include "engine/surfaces.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "game/pointer_test_support.h"

namespace game::test {
namespace {

// Runs puddle layers and decals in a 4096 x 2048 room and judges them by the fields of the live
// objects and by the draw calls logged during a step. Surface failures are armed before the room
// starts, because the layer makes its surface while the room starts. The tests then scatter decals
// through scr_PUDDLE_Create, run steps and compare the outcome with numbers worked out by hand. A
// decal stamped into the surface has its place and its cap divided by the layer's puddle_q; one
// drawn directly keeps its place in the room.
constexpr double kRed = 255;  // BGR

class PuddleTest : public GameTest {
 protected:
  /// A 4096 x 2048 room holding only `layer` (none for an empty name).
  static void start_puddle_room(const std::string& layer) {
    std::vector<eng::PlacedInstance> placed;
    if (!layer.empty()) placed.push_back(at(layer));
    start_room(std::move(placed), 4096, 2048);
  }
  /// One decal of the callers' values (speed 0.1, fade 0.2) at (300, 200), with its start size
  /// set to `start` so that its growth does not hang on a random draw.
  static obj_PUDDLE& one_decal(double max_size, double start) {
    // The spread of 0 puts the decal exactly on the point, so tests can compare the centre of its
    // draw with (300, 200), or with (30, 20) in a surface of a tenth.
    scr_PUDDLE_Create(300, 200, 0.15, max_size, kRed, 0, 0.1, 1, 0.2);
    auto decals = all_of<obj_PUDDLE>();
    // An ASSERT needs a function that returns void, so this is an EXPECT. The room must hold no
    // other decal when this is called.
    EXPECT_EQ(decals.size(), 1u);
    obj_PUDDLE& d = *decals.back();
    d.image_xscale = start;
    d.image_yscale = start;
    return d;
  }
  /// The draws of the puddle sprite in a log.
  static std::vector<eng::LoggedDrawCall> decal_draws(const std::vector<eng::LoggedDrawCall>& log) {
    std::vector<eng::LoggedDrawCall> out;
    const eng::AssetIndex sprite = eng::asset_get_index("spr_PUDDLE");
    // The log holds textures, not sprites, so each call is compared with the texture of every
    // frame of the sprite. Calls without vertices are left out, and the order of the log is kept.
    for (const auto& c : log)
      for (double f = 0; f < eng::sprite_get_number(sprite); ++f)
        if (c.texture == eng::sprite_get_texture(sprite, f) && !c.vertices.empty())
          out.push_back(c);
    return out;
  }
};

TEST_F(PuddleTest, ACallScattersItsDecalsAsItsArgumentsSay) {
  struct Case {
    const char* what;
    double size, max_size, spread, count;
    size_t decals;
    double start_bound, max_s;
  };
  const Case cases[] = {
      {"no count still makes one", 0.15, 0.5, 20, 0, 1, 0.15, 0.5},
      {"a negative count makes one", 0.15, 0.5, 20, -3, 1, 0.15, 0.5},
      {"a count is cut toward zero", 0.15, 0.5, 20, 2.9, 2, 0.15, 0.5},
      {"no spread: on the point", 0.15, 0.5, 0, 6, 6, 0.15, 0.5},
      {"a size above the largest counts as the largest", 3, 0.5, 20, 8, 8, 0.5, 0.5},
      {"negative sizes count by their magnitude", -0.3, -0.75, 20, 8, 8, 0.3, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The decal count below is exact, so no decal of an earlier row may remain: each row gets a
    // fresh game and a new room.
    fresh();
    start_puddle_room("");
    scr_PUDDLE_Create(500, 400, c.size, c.max_size, kRed, c.spread, 0.1, c.count, 0.2);
    const auto decals = all_of<obj_PUDDLE>();
    ASSERT_EQ(decals.size(), c.decals);
    for (const obj_PUDDLE* d : decals) {
      EXPECT_LE(std::hypot(d->x - 500, d->y - 400), c.spread + 1e-9);
      EXPECT_GE(d->image_xscale, 0);
      EXPECT_LT(d->image_xscale, c.start_bound);
      EXPECT_EQ(d->image_yscale, d->image_xscale);
      EXPECT_EQ(d->max_s, c.max_s);
      EXPECT_EQ(d->spd, 0.1);
      EXPECT_EQ(d->fade, 0.2);
      EXPECT_EQ(d->image_blend, kRed);
      EXPECT_EQ(d->image_alpha, 0.5);
      EXPECT_EQ(d->image_speed, 0);
      EXPECT_FALSE(d->visible) << "the engine never draws a decal itself";
    }
  }
}

TEST_F(PuddleTest, OnlyTheFinerLayerDividesTheStartSize) {
  start_puddle_room("obj_PuddleController");
  // Forty decals make the check on the largest dependable: if start sizes are spread evenly below
  // 0.4, all of them staying at 0.2 or less has a chance of 1 in 2^40.
  scr_PUDDLE_Create(500, 400, 0.4, 1, kRed, 10, 0.1, 40, 0.2);
  double largest = 0;
  for (const obj_PUDDLE* d : all_of<obj_PUDDLE>())
    largest = std::max<double>(largest, d->image_xscale);
  EXPECT_GT(largest, 0.2) << "the game's own layer leaves it in room scale";

  fresh();
  start_puddle_room("obj_PUDDLE_Control");
  scr_PUDDLE_Create(500, 400, 0.4, 1, kRed, 10, 0.1, 40, 0.2);
  // This layer divides by 2, so a start size below 0.4 must come out below 0.2 for every decal,
  // not just for the largest.
  for (const obj_PUDDLE* d : all_of<obj_PUDDLE>()) EXPECT_LT(d->image_xscale, 0.2);
}

TEST_F(PuddleTest, TheGamesSurfaceIsATenthOfTheRoom) {
  start_puddle_room("obj_PuddleController");
  const obj_PuddleController& layer = the<obj_PuddleController>();
  EXPECT_EQ(layer.puddle_on, 1);
  EXPECT_EQ(layer.puddle_q, 10);
  ASSERT_TRUE(eng::surface_exists(layer.puddle_surf));
  // The size is cut, not rounded: 4096 / 10 = 409.6 gives 409 and 2048 / 10 = 204.8 gives 204.
  EXPECT_EQ(eng::surface_get_width(layer.puddle_surf), 409);
  EXPECT_EQ(eng::surface_get_height(layer.puddle_surf), 204);
}

TEST_F(PuddleTest, FailedSurfacesMakeTheLayerCoarserOrDrawDirectly) {
  struct Case {
    const char* layer;
    int failures;
    double on, q, width;
    bool made_at_last_try;
  };
  // One creation and ten retries make eleven attempts. The finer layer starts at a divisor of 2,
  // so three failures bring it to 5, and 4096 / 5 = 819.2 is cut to 819; the divisor stops at 10.
  // Twelve failures outlast all the attempts.
  const Case cases[] = {
      {"obj_PUDDLE_Control", 3, 1, 5, 819, false},     // three retries, the divisor raised each
      {"obj_PUDDLE_Control", 12, 0, 10, 0, false},     // never made
      {"obj_PuddleController", 10, 0, 10, 0, true},    // made at the tenth retry, and not kept
      {"obj_PuddleController", 9, 1, 10, 409, false},  // the divisor stays at 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layer) + " " + std::to_string(c.failures));
    fresh();
    eng::gfx_test::fail_next_surface_creates(c.failures);
    start_puddle_room(c.layer);
    // Failures left over, such as one of the twelve, would otherwise hit the next surface made.
    eng::gfx_test::fail_next_surface_creates(0);
    const PuddleLayer* found = eng::first<obj_PuddleController>();
    if (!found) found = eng::first<obj_PUDDLE_Control>();
    ASSERT_NE(found, nullptr);
    const PuddleLayer& layer = *found;
    EXPECT_EQ(layer.puddle_on, c.on);
    EXPECT_EQ(layer.puddle_q, c.q);
    // A layer without a surface holds -1, whose width reads as 0; hence the width of 0 in the rows
    // that end switched off.
    EXPECT_EQ(eng::surface_get_width(layer.puddle_surf), c.width);
    if (c.on == 0) {
      EXPECT_EQ(layer.puddle_surf, -1);
    }
    if (c.made_at_last_try) {
      // This relies on surface ids being handed out in sequence: the id just below the new one
      // belongs to the surface made at the last retry, which must be freed already.
      const int next = eng::surface_create(1, 1);
      EXPECT_FALSE(eng::surface_exists(next - 1)) << "no surface is left behind";
    }
  }
}

TEST_F(PuddleTest, ADecalGrowsInTheSurfaceToItsCapAndGoes) {
  start_draw_log();
  start_puddle_room("obj_PuddleController");
  const double surface = the<obj_PuddleController>().puddle_surf;
  // The id is kept rather than the reference, because the decal is destroyed during the loop.
  const eng::InstanceId decal = one_decal(0.5, 0.001).id;
  // Room scale 0.5 is 0.05 in the surface; the growth slows as the decal nears it.
  double expected = 0.001;
  int frames = 0;
  std::vector<eng::LoggedDrawCall> last;
  while (eng::instance_exists(decal)) {
    ASSERT_LT(++frames, 100);
    // The expected size is advanced before the step because the decal grows before it is stamped.
    // Speed 0.1 over the divisor 10 gives the factor 0.01: from 0.001 the first frame adds
    // sin(0.98) * 0.01, about 0.0083, giving 0.0093. Within 0.001 of the cap the size jumps to
    // exactly 0.05, and that stamp is the last.
    const bool growing = expected < 0.05 - 0.001;
    expected = growing ? expected + std::sin(1 - expected / 0.05) * 0.01 : 0.05;
    last = draws_of_a_step();
    const auto stamps = decal_draws(last);
    ASSERT_EQ(stamps.size(), 1u);
    const eng::LoggedDrawCall& stamp = stamps[0];
    EXPECT_EQ(stamp.target, surface);
    // The source is weighted by the transparency left in the surface, so places already covered
    // take on little more from later stamps.
    EXPECT_EQ(stamp.blend_src, eng::bm_inv_dest_alpha);
    EXPECT_EQ(stamp.blend_dest, eng::bm_inv_src_colour);
    EXPECT_TRUE(stamp.alpha_test);
    EXPECT_EQ(stamp.alpha_ref, 16);
    const DrawBox box = draw_box(stamp);
    // A square of side s spans between s and 1.414 s when turned. The tolerance admits 0.964 s to
    // 1.864 s, so it holds for any angle.
    EXPECT_NEAR(box.right - box.left, 64 * expected * std::sqrt(2), 64 * expected * 0.45)
        << "at surface scale, turned by its angle, about (30, 20)";
    EXPECT_NEAR((box.left + box.right) / 2, 30, 1e-6);
    EXPECT_NEAR((box.top + box.bottom) / 2, 20, 1e-6);
    // In its last frame the decal is stamped and then destroyed, so there is no instance left to
    // compare.
    if (const auto* d = eng::as<obj_PUDDLE>(decal)) {
      EXPECT_DOUBLE_EQ(d->image_xscale, expected);
    }
  }
  EXPECT_GT(frames, 10) << "it grew over several frames";
  EXPECT_EQ(expected, 0.05) << "its last stamp is at full size";
  // Every frame ends with the surface drawn over the room, scaled up by the divisor: with frame
  // caching on only its stamped part (the decal's last stamp at (300, 200) in the room, about
  // 23 pixels each way), the clear rest changing nothing; with it off the whole of it.
  const auto over_room = [&](const std::vector<eng::LoggedDrawCall>& log) {
    return std::find_if(log.begin(), log.end(), [&](const auto& c) {
      return c.target == eng::application_surface &&
             c.texture == eng::surface_get_texture(surface);
    });
  };
  ASSERT_NE(over_room(last), last.end());
  const DrawBox part = draw_box(*over_room(last));
  // The last stamp is 64 * 0.5 = 32 pixels square in the room, and half its diagonal is 22.6, so
  // 23 covers it at any angle. The limit of 60 shows that just a part of the surface was drawn.
  EXPECT_LE(part.left, 300 - 23);
  EXPECT_GE(part.left, 300 - 60);
  EXPECT_GE(part.right, 300 + 23);
  EXPECT_LE(part.right, 300 + 60);
  EXPECT_LE(part.top, 200 - 23);
  EXPECT_GE(part.top, 200 - 60);
  EXPECT_GE(part.bottom, 200 + 23);
  EXPECT_LE(part.bottom, 200 + 60);
  EXPECT_FALSE(eng::draw_get_alpha_test());
  EXPECT_EQ(eng::draw_get_blend_src(), eng::bm_src_alpha) << "normal blending again";
  eng::gfx_set_frame_caching(false);
  const std::vector<eng::LoggedDrawCall> uncached = draws_of_a_step();
  // Caching is turned on again before the next ASSERT, which could leave the test early with it
  // still off.
  eng::gfx_set_frame_caching(true);
  ASSERT_NE(over_room(uncached), uncached.end());
  const DrawBox room_box = draw_box(*over_room(uncached));
  EXPECT_EQ(room_box.left, 0);
  // 409 * 10 = 4090 and 204 * 10 = 2040: cutting the surface size leaves 6 columns and 8 rows of
  // the room uncovered.
  EXPECT_EQ(room_box.right, 4090);
  EXPECT_EQ(room_box.bottom, 2040);
}

TEST_F(PuddleTest, ASurfaceWithNothingStampedIsNotDrawnAndAWipeEmptiesItAgain) {
  start_draw_log();
  start_puddle_room("obj_PUDDLE_Control");
  obj_PUDDLE_Control& layer = the<obj_PUDDLE_Control>();
  // Each call runs a whole step of the game, so the calls below stand for consecutive frames, and
  // their order matters.
  const auto surface_draws = [&] {
    int n = 0;
    for (const auto& c : draws_of_a_step())
      n += c.target == eng::application_surface &&
           c.texture == eng::surface_get_texture(layer.puddle_surf);
    return n;
  };
  EXPECT_EQ(surface_draws(), 0) << "nothing stamped yet";
  // The cap is 0.5 / 2 = 0.25 in this surface, so a decal starting at 0.49 is stamped once and is
  // gone after one step.
  one_decal(0.5, 0.49);
  EXPECT_EQ(surface_draws(), 1);
  EXPECT_EQ(surface_draws(), 1) << "its stamp stays after the decal went";
  layer.clear_puddles();
  EXPECT_EQ(surface_draws(), 0) << "wiped";
}

TEST_F(PuddleTest, ADecalAlreadyAtItsCapIsStampedOnceAndGoes) {
  start_puddle_room("obj_PuddleController");
  // The cap in the surface is 0.5 / 10 = 0.05, and 0.049 is already at the 0.001 margin where
  // growth ends.
  const eng::InstanceId decal = one_decal(0.5, 0.049).id;
  step();
  EXPECT_FALSE(eng::instance_exists(decal));
}

TEST_F(PuddleTest, WithoutASurfaceDecalsAreDrawnInTheOppositeHueAndFadeOut) {
  start_draw_log();
  // Eleven failures use up the first creation and all ten retries, so the layer switches itself
  // off.
  eng::gfx_test::fail_next_surface_creates(11);
  start_puddle_room("obj_PuddleController");
  ASSERT_EQ(the<obj_PuddleController>().puddle_on, 0);
  const eng::InstanceId decal = one_decal(0.5, 0.1).id;
  // Red has hue 0, and 128 is half way round the circle, close to cyan. The blend below multiplies
  // the room by one minus the source colour, which keeps its red and removes green and blue, so
  // the puddle looks red.
  const double opposite = eng::make_colour_hsv(128, 255, 255);
  std::vector<double> alphas;
  int frames = 0;
  while (eng::instance_exists(decal)) {
    ASSERT_LT(++frames, 200);
    const auto draws = decal_draws(draws_of_a_step());
    ASSERT_EQ(draws.size(), 1u);
    const eng::LoggedDrawCall& d = draws[0];
    EXPECT_EQ(d.target, eng::application_surface) << "straight onto the room";
    EXPECT_EQ(d.blend_src, eng::bm_zero);
    EXPECT_EQ(d.blend_dest, eng::bm_inv_src_colour);
    EXPECT_EQ(d.vertices[0].colour, opposite);
    EXPECT_NEAR((draw_box(d).left + draw_box(d).right) / 2, 300, 1e-6);
    // Alpha stays at 0.5 while the decal grows, so this gathers just the fading frames, each 0.2
    // lower than the one before.
    if (d.vertices[0].alpha < 0.5) alphas.push_back(d.vertices[0].alpha);
    if (const auto* p = eng::as<obj_PUDDLE>(decal)) {
      EXPECT_EQ(p->image_blend, kRed);
    }
  }
  EXPECT_GT(frames, 90) << "it comes within the engine's tolerance of its cap only slowly";
  ASSERT_EQ(alphas.size(), 3u) << "drawn at 0.3 and 0.1, then at -0.1 (nothing) as it goes";
  // Vertex alphas are bytes.
  EXPECT_NEAR(alphas[0], 0.3, 1.0 / 255);
  EXPECT_NEAR(alphas[1], 0.1, 1.0 / 255);
  EXPECT_EQ(alphas[2], 0);
}

TEST_F(PuddleTest, ALostSurfaceIsMadeAgainBlank) {
  start_draw_log();
  start_puddle_room("obj_PuddleController");
  const double before = the<obj_PuddleController>().puddle_surf;
  // The small start size keeps the decal growing through both frames examined below.
  one_decal(0.5, 0.001);
  eng::gfx_test::lose_surfaces();
  const auto draws = decal_draws(draws_of_a_step());
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].target, eng::application_surface)
      << "drawn directly in the frame the surface was lost";
  const obj_PuddleController& layer = the<obj_PuddleController>();
  // A lost surface does not count as a failed creation, so the layer stays on and has a new
  // surface by the end of the same step.
  EXPECT_EQ(layer.puddle_on, 1);
  EXPECT_NE(layer.puddle_surf, before);
  EXPECT_TRUE(eng::surface_exists(layer.puddle_surf));
  const auto next = decal_draws(draws_of_a_step());
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].target, layer.puddle_surf) << "stamped into the new surface from then on";
}

TEST_F(PuddleTest, SpaceWipesTheFinerLayerAndTheRoomsEndFreesIt) {
  start_puddle_room("obj_PUDDLE_Control");
  scr_PUDDLE_Create(500, 400, 0.15, 0.5, kRed, 10, 0.1, 5, 0.2);
  tap(eng::vk_space);
  EXPECT_TRUE(all_of<obj_PUDDLE>().empty());
  // The id is read while the layer still exists; after the room change there is no layer to ask.
  const double surface = the<obj_PUDDLE_Control>().puddle_surf;
  EXPECT_TRUE(eng::surface_exists(surface));
  eng::RoomData elsewhere;
  elsewhere.name = "rm_Elsewhere";
  eng::room_goto(eng::room_add(std::move(elsewhere)));
  // The room change requested above is carried out during this step, and the layer frees its
  // surface then.
  step();
  EXPECT_FALSE(eng::surface_exists(surface));
}

}  // namespace
}  // namespace game::test
