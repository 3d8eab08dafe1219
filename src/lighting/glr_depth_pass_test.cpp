// The depth pass on headless OpenGL: the casters' depth colours in the depth surface, the greatest
// depth on top, over a background that takes every shadow or none but under the receivers.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/controllers.h"
#include "lighting/glr.h"
#include "lighting/glr_render.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

constexpr double kOpaque = 255.0 * 16777216;  // the alpha byte of a read pixel

class GlrDepthPassTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    // Views off: the room is the view; the depth surface holds it at the main quality (0.6).
    start_room({at("obj_zovov_controller")}, 640, 480);
  }
  static obj_zovov_controller& controller() { return the<obj_zovov_controller>(); }
  static double quality() { return glr_state().GLR_MAIN_QUALITY; }
  /// The depth surface's pixel under a room point.
  static double depth_at(double x, double y) {
    return eng::surface_getpixel_ext(glr_state().GLR_DEPTH_SURFACE, x * quality(), y * quality());
  }
  /// A mesh at (x, y) whose filled outline is the w x h square from its corner, at `depth`.
  static double square_mesh(double x, double y, double w, double h, double depth) {
    const double mesh = glr_mesh_create(x, y, 0);
    const double buf = eng::vertex_create_buffer();
    eng::vertex_begin(buf, glr_state().GLR_MODEL_FORMAT);
    for (auto [px, py] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, 0.0}, {w, h}, {0.0, h}})
      eng::vertex_position(buf, px, py);
    eng::vertex_end(buf);
    eng::ds_list_replace(static_cast<eng::DsId>(mesh), glr_mesh::kFillBuffer, buf);
    glr_mesh_set_depth(mesh, depth);
    return mesh;
  }
  /// An 8 x 8 white sprite, opaque in its left half and half-transparent in its right half, or
  /// opaque all over.
  static eng::AssetIndex sprite_8x8(bool half_transparent = true) {
    const double surf = eng::surface_create(8, 8);
    eng::surface_set_target(surf);
    eng::draw_clear_alpha(eng::c_white, half_transparent ? 0.5 : 1);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_alpha(1);
    eng::draw_rectangle(0, 0, 3, 7, false);
    eng::surface_reset_target();
    const eng::AssetIndex sprite =
        eng::sprite_create_from_surface(surf, 0, 0, 8, 8, false, false, 0, 0);
    eng::surface_free(surf);
    return sprite;
  }
  /// A custom directional caster record, laid out as the library keeps them.
  static double custom_caster(eng::AssetIndex sprite, double x, double y, double scale,
                              double depth) {
    const eng::DsId c = eng::ds_list_create();
    eng::ds_list_add(c, 4, 1, depth, sprite, 0, -1, 0, 1, x, y, scale, scale, 0, 0);
    eng::ds_list_insert(glr_state().GLR_MESH_SORTED_LIST, 0, c);
    return c;
  }
  static double receiver(eng::AssetIndex sprite, double x, double y, double scale, double radius) {
    const eng::DsId r = eng::ds_list_create();
    eng::ds_list_add(r, 3, 1, sprite, 0, x, y, scale, scale, 0, radius);
    eng::ds_list_add(glr_state().GLR_RECEIVER_LIST, r);
    return r;
  }
};

TEST_F(GlrDepthPassTest, WithoutACasterTheDepthSurfaceIsLeftAsItWas) {
  GlrState& s = glr_state();
  receiver(sprite_8x8(), 100, 100, 4, 6);
  s.GLR_BACKGROUND_RECEIVE_SHADOWS = 0;
  eng::surface_set_target(s.GLR_DEPTH_SURFACE);
  eng::draw_clear_alpha(eng::make_colour_rgb(1, 2, 3), 1);
  eng::surface_reset_target();
  controller().dep_texture = 7;
  // A mesh of depth 0 casts into no depth.
  square_mesh(0, 0, 640, 480, 0);
  EXPECT_EQ(glr_render(controller()), 1);
  EXPECT_EQ(controller().dep_texture, -1);
  EXPECT_EQ(depth_at(100, 100), eng::make_colour_rgb(1, 2, 3) + kOpaque);
}

TEST_F(GlrDepthPassTest, TheGreaterDepthWinsWhereCastersMeetWhateverCameFirst) {
  struct Case {
    const char* what;
    double first_depth, second_depth;
  };
  for (const Case& c :
       {Case{"the deeper first", 70000, 1000}, Case{"the deeper second", 1000, 70000}}) {
    SCOPED_TRACE(c.what);
    fresh();
    square_mesh(100, 100, 200, 200, c.first_depth);
    square_mesh(200, 200, 200, 200, c.second_depth);
    const double inactive = square_mesh(0, 0, 640, 480, 16000000);
    eng::ds_list_replace(static_cast<eng::DsId>(inactive), glr_mesh::kActive, 0);
    // Given a depth before it has an outline: nothing to draw, and nothing to complain of.
    glr_mesh_set_depth(glr_mesh_create(0, 0, 0), 5);
    capture_debug();
    ASSERT_EQ(glr_render(controller()), 1);
    for (const std::string& line : debug_lines)
      EXPECT_EQ(line.find("vertex_submit"), std::string::npos) << line;
    EXPECT_NE(controller().dep_texture, -1);
    EXPECT_EQ(depth_at(250, 250), 70000 + kOpaque) << "where they meet";
    EXPECT_EQ(depth_at(150, 150), c.first_depth + kOpaque);
    EXPECT_EQ(depth_at(350, 350), c.second_depth + kOpaque);
    EXPECT_EQ(depth_at(50, 400), 0) << "the background takes every shadow: depth 0";
    EXPECT_EQ(eng::ds_list_size(glr_state().GLR_MESH_SORTED_LIST), 4)
        << "the inactive mesh keeps its place";
  }
}

TEST_F(GlrDepthPassTest, ASpriteCasterWritesOnlyWhereItIsOpaque) {
  custom_caster(sprite_8x8(), 100, 100, 10, 500);
  ASSERT_EQ(glr_render(controller()), 1);
  EXPECT_EQ(depth_at(110, 140), 500 + kOpaque) << "its opaque half";
  EXPECT_EQ(depth_at(165, 140), 0) << "its half-transparent half leaves the background";
}

TEST_F(GlrDepthPassTest, WithTheBackgroundOffOnlyReceiversTakeShadows) {
  GlrState& s = glr_state();
  s.GLR_BACKGROUND_RECEIVE_SHADOWS = 0;
  square_mesh(600, 0, 40, 40, 900);
  const eng::AssetIndex sprite = sprite_8x8(false);
  receiver(sprite, 100, 100, 10, 12);
  // Far from the view's centre, but scaled up enough to reach into it.
  receiver(sprite, -1000, 300, 150, 12);
  // Switched off: drawn nowhere.
  eng::ds_list_replace(static_cast<eng::DsId>(receiver(sprite, 400, 100, 10, 12)),
                       glr_receiver::kActive, 0);
  ASSERT_EQ(glr_render(controller()), 1);
  EXPECT_EQ(depth_at(140, 140), 0 + kOpaque) << "the receiver, at depth 0";
  EXPECT_EQ(depth_at(100, 400), 0 + kOpaque) << "the far receiver that reaches the view";
  EXPECT_EQ(depth_at(440, 140), eng::c_white) << "the background: the greatest depth";
  EXPECT_EQ(depth_at(620, 20), 900 + kOpaque);
}

}  // namespace
}  // namespace game
