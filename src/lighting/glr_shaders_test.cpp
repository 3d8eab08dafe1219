// The lighting library's own shaders, compiled and drawn with on headless OpenGL.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class GlrShadersTest : public test::GameTest {};

// A shadow area's rectangle drawn with the flat-colour shader takes the uniform's colour and
// alpha, and covers exactly its rectangle.
TEST_F(GlrShadersTest, MeshColourFillsTheGeometryWithItsUniform) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  start_room({}, 64, 64);
  glr_init(1);
  const GlrState& s = glr_state();
  const eng::AssetIndex shader = eng::asset_get_index("glr_shader_mesh_color");
  ASSERT_TRUE(eng::shader_is_compiled(shader));
  const double buf =
      eng::ds_list_find_value(glr_shadowarea_create(0, 0, 4, 2, 0.5), glr_area::kBuffer).real();

  const double target = eng::surface_create(8, 8);
  eng::surface_set_target(target);
  eng::draw_clear_alpha(eng::c_black, 0);
  eng::shader_set(shader);
  eng::shader_set_uniform_f(s.GLR_UNIF_MESH_COLOR, 1, 0, 1, 1);
  eng::d3d_transform_set_translation(2, 3, 0);
  eng::vertex_submit(buf, eng::pr_trianglestrip, -1);
  eng::d3d_transform_set_identity();
  eng::shader_reset();
  eng::surface_reset_target();

  const double magenta = eng::make_colour_rgb(255, 0, 255);
  EXPECT_EQ(eng::surface_getpixel_ext(target, 2, 3), magenta + 255.0 * 16777216);
  EXPECT_EQ(eng::surface_getpixel_ext(target, 5, 4), magenta + 255.0 * 16777216);
  EXPECT_EQ(eng::surface_getpixel_ext(target, 6, 3), 0);
  EXPECT_EQ(eng::surface_getpixel_ext(target, 2, 5), 0);
  EXPECT_EQ(eng::surface_getpixel_ext(target, 1, 3), 0);
}

}  // namespace
}  // namespace game
