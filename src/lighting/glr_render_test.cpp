// The lighting library's frame: its set-up, the view it lights and its early stop, and the
// lighting controller's events.
#include "lighting/glr_render.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/controllers.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

// Calls glr_render on the controller of a lit room and checks what a frame leaves behind: its
// return value, the library's surfaces, the controller's main projection and the engine's matrices
// and culling. Most tests reach the controller through controller(), which starts the room first,
// so the library is set up before its state is read. The clip-space checks multiply a room point
// by the projection stored on the controller. One test builds its own rooms instead, to follow the
// view's size in and the clean-up out.
class GlrRenderTest : public test::GameTest {
 protected:
  // Starts the room on each call, so a test calls it once and keeps the reference.
  obj_zovov_controller& controller() {
    start_lit_room();
    return the<obj_zovov_controller>();
  }
  // Where a room point lands in the main projection's clip space.
  static std::array<double, 3> clip(const obj_zovov_controller& z, double x, double y) {
    return eng::matrix_transform_vertex(z.main_viewproj_mat, x, y, 0);
  }
};

TEST_F(GlrRenderTest, TheControllerStartsTheLibraryWithItsOwnSwitches) {
  controller();
  const GlrState& s = glr_state();
  ASSERT_TRUE(s.initialised);
  EXPECT_DOUBLE_EQ(s.GLR_MAIN_QUALITY, 0.6);
  EXPECT_EQ(s.GLR_FXAA_ENABLED, 1);
  EXPECT_DOUBLE_EQ(s.GLR_DIRECTIONAL_QUALITY, 0.6);
  EXPECT_EQ(s.GLR_DIRECTIONAL_ENABLED, 0);
  EXPECT_DOUBLE_EQ(s.GLR_OCCLUSION_INTENSITY, 0.6);
  EXPECT_EQ(s.GLR_OCCLUSION_ENABLED, 1);
  EXPECT_TRUE(eng::surface_exists(s.GLR_DEPTH_SURFACE));
}

TEST_F(GlrRenderTest, RoomStartTakesView0sSizeAndTheRoomsEndClearsTheLibrary) {
  eng::RoomData r;
  r.name = "rm_LitRoom";
  r.width = 2048;
  r.height = 2048;
  r.views_enabled = true;
  r.views[0].visible = true;
  // The view is much smaller than the 2048-pixel room, so a width of 800 below can only come from
  // the view.
  r.views[0].wview = r.views[0].wport = 800;
  r.views[0].hview = r.views[0].hport = 400;
  r.instances = {at("obj_zovov_controller")};
  const eng::AssetIndex lit = eng::room_add(std::move(r));
  eng::room_start_run(lit);
  EXPECT_EQ(glr_state().GLR_WIDTH, 800);
  EXPECT_EQ(glr_state().GLR_HEIGHT, 400);
  // The view's width times the main quality: 800 x 0.6 = 480.
  EXPECT_EQ(eng::surface_get_width(glr_state().GLR_MAIN_SURFACE), 480);

  const double light =
      glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, 10, 10, 0, 1);
  // Copied now, because the id is still needed once the library's state is gone.
  const eng::DsId lights = glr_state().GLR_LIGHT_LIST;
  // The room-end event frees the light's record but keeps the list that held it; that list goes
  // only with the room change below.
  the<obj_zovov_controller>().room_end();
  EXPECT_FALSE(eng::ds_exists(light, eng::ds_type_list));
  EXPECT_TRUE(eng::ds_exists(lights, eng::ds_type_list));

  // Leaving the room takes the library's state with its controller.
  eng::RoomData dark;
  dark.name = "rm_Dark";
  dark.width = dark.height = 640;
  eng::room_goto(eng::room_add(std::move(dark)));
  step();
  EXPECT_FALSE(glr_state().initialised);
  EXPECT_FALSE(eng::ds_exists(lights, eng::ds_type_list));
}

TEST_F(GlrRenderTest, AFrameSetsUpTheProjectionAndLeavesCullingOff) {
  obj_zovov_controller& z = controller();
  // Repeat and the world matrix are both left in a state the frame must undo, so the checks cannot
  // pass on defaults.
  eng::texture_set_repeat(false);
  eng::d3d_transform_set_translation(5, 5, 0);
  EXPECT_EQ(glr_render(z), 1);
  EXPECT_TRUE(eng::texture_get_repeat(0));
  EXPECT_FALSE(eng::d3d_get_culling());
  EXPECT_EQ(eng::matrix_get(eng::matrix_world), glr_state().GLR_MATRIX_WORLD_IDENTITY);
  // Views off: the room from its corner, one pixel up and left of it.
  const auto corner = clip(z, -1, -1);
  // Clip space has y pointing up, so the room's top-left lands at (-1, 1) and its bottom-right at
  // (1, -1).
  EXPECT_NEAR(corner[0], -1, 1e-9);
  EXPECT_NEAR(corner[1], 1, 1e-9);
  const auto far = clip(z, glr_state().GLR_WIDTH - 1, glr_state().GLR_HEIGHT - 1);
  EXPECT_NEAR(far[0], 1, 1e-9);
  EXPECT_NEAR(far[1], -1, 1e-9);
}

TEST_F(GlrRenderTest, TheWorldIsDrawnThroughItsViewsOwnMatricesAfterTheFrame) {
  obj_zovov_controller& z = controller();
  eng::d3d_set_projection_ortho(0, 0, 640, 480, 0);
  const eng::Matrix view = eng::matrix_get(eng::matrix_view);
  const eng::Matrix projection = eng::matrix_get(eng::matrix_projection);
  // The frame's projection now spans 320 pixels, not the 640 set above, so one left in place would
  // show.
  glr_state().GLR_WIDTH = 320;
  for (int fail : {0, 1}) {
    SCOPED_TRACE(fail);
    // With the surfaces gone the frame has to create them again, which gives the requested failure
    // a create to hit. Both outcomes, 1 and 0, must put the matrices back.
    eng::gfx_test::lose_surfaces();
    eng::gfx_test::fail_next_surface_creates(fail);
    EXPECT_EQ(glr_render(z), 1 - fail);
    EXPECT_EQ(eng::matrix_get(eng::matrix_view), view);
    EXPECT_EQ(eng::matrix_get(eng::matrix_projection), projection);
    EXPECT_FALSE(eng::d3d_get_culling());
  }
}

TEST_F(GlrRenderTest, TheFrameAlwaysLightsView0) {
  obj_zovov_controller& z = controller();
  eng::view_enabled = true;
  eng::view_xview[0] = 100;
  eng::view_yview[0] = 50;
  eng::view_xview[1] = 900;
  // Neither the library's view number nor view 1's position may count: the corner is view 0's
  // (100, 50) less one pixel, (99, 49).
  glr_state().GLR_VIEW = 1;
  EXPECT_EQ(glr_render(z), 1);
  const auto corner = clip(z, 99, 49);
  EXPECT_NEAR(corner[0], -1, 1e-9);
  EXPECT_NEAR(corner[1], 1, 1e-9);
}

TEST_F(GlrRenderTest, ALostMainSurfaceIsMadeAgainOrTheFrameStops) {
  obj_zovov_controller& z = controller();
  GlrState& s = glr_state();
  eng::gfx_test::lose_surfaces();
  eng::gfx_test::fail_next_surface_creates(1);
  const eng::Matrix before = z.main_viewproj_mat;
  // Moving the view means a finished frame must change the projection, so an unchanged matrix
  // shows that the frame stopped before setting it.
  eng::view_enabled = true;
  eng::view_xview[0] = 300;
  EXPECT_EQ(glr_render(z), 0);
  EXPECT_FALSE(eng::surface_exists(s.GLR_MAIN_SURFACE));
  EXPECT_EQ(z.main_viewproj_mat, before);

  // Only one create was told to fail, so the next frame recovers by itself.
  EXPECT_EQ(glr_render(z), 1);
  EXPECT_TRUE(eng::surface_exists(s.GLR_MAIN_SURFACE));
  EXPECT_EQ(eng::surface_get_width(s.GLR_MAIN_SURFACE), static_cast<int>(s.GLR_MAIN_SURFACE_WIDTH));
  EXPECT_NE(z.main_viewproj_mat, before);
}

TEST_F(GlrRenderTest, WithoutTheLibraryNothingIsRendered) {
  obj_zovov_controller& z = controller();
  glr_free();
  EXPECT_EQ(glr_render(z), 0);
}

}  // namespace
}  // namespace game
