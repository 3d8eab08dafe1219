// The lighting library's start-up, its settings and what clearing and starting again keep.
#include "lighting/glr_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "engine/value.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"

namespace game {
namespace {

class GlrStateTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 640, 480);
  }
  static int live_lists() {
    int n = 0;
    eng::ds_visit_all([&](eng::DsType kind, eng::DsId, const std::string&) {
      if (kind == eng::ds_type_list) ++n;
    });
    return n;
  }
};

TEST_F(GlrStateTest, QualityIsKeptToAFloorAndACeiling) {
  const struct {
    double quality, kept;
    double surface_w, surface_h;  // of a 1000 x 400 light map
  } cases[] = {{2, 1, 1000, 400}, {0, 0.05, 50, 20}, {0.6, 0.6, 600, 240}, {-3, 0.05, 50, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    glr_init(c.quality, 1000, 400, 0);
    const GlrState& s = glr_state();
    EXPECT_DOUBLE_EQ(s.GLR_MAIN_QUALITY, c.kept);
    EXPECT_DOUBLE_EQ(s.GLR_DIRECTIONAL_QUALITY, c.kept);
    EXPECT_EQ(eng::surface_get_width(s.GLR_MAIN_SURFACE), c.surface_w);
    EXPECT_EQ(eng::surface_get_height(s.GLR_MAIN_SURFACE), c.surface_h);
    EXPECT_DOUBLE_EQ(s.GLR_DIRECTIONAL_WIDTH, 1000 * c.kept);
    EXPECT_EQ(eng::buffer_get_size(s.GLR_ILLUM_BUFFER), c.surface_w * c.surface_h * 4);
  }
}

TEST_F(GlrStateTest, QualityAloneTakesTheRoomsSizeOrView0s) {
  glr_init(0.5);
  EXPECT_EQ(glr_state().GLR_WIDTH, 640);
  EXPECT_EQ(glr_state().GLR_HEIGHT, 480);
  eng::view_enabled = true;
  eng::view_wview[0] = 320;
  eng::view_hview[0] = 200;
  eng::view_wview[1] = 100;
  glr_init(0.5);
  EXPECT_EQ(glr_state().GLR_WIDTH, 320);
  EXPECT_EQ(glr_state().GLR_HEIGHT, 200);
  EXPECT_EQ(glr_state().GLR_VIEW, 0);
  // The four-argument form takes the size as given and keeps the view.
  glr_init(0.5, 800, 600, 1);
  EXPECT_EQ(glr_state().GLR_WIDTH, 800);
  EXPECT_EQ(glr_state().GLR_VIEW, 1);
}

TEST_F(GlrStateTest, StartValues) {
  glr_init(1);
  const GlrState& s = glr_state();
  std::vector<std::string> options;
  for (int i = 0; i < eng::ds_list_size(s.GLR_DEBUG_OPTIONS); ++i)
    options.push_back(eng::string(eng::ds_list_find_value(s.GLR_DEBUG_OPTIONS, i)));
  EXPECT_EQ(options, (std::vector<std::string>{"Quality", "Fxaa", "Directional Light", "Occlusion",
                                               "Shadow Blur"}));
  // Outside debug mode the error texts are never set.
  EXPECT_EQ(s.GLR_ERROR_ARGUMENT_LIGHT, "");
  EXPECT_EQ(s.GLR_AMBIENT_COLOR, eng::make_colour_rgb(17, 17, 17));
  EXPECT_EQ(s.GLR_DEPTH_SURFACE, -1);
  EXPECT_EQ(s.GLR_DIRECTIONAL_SURFACE, -1);
  EXPECT_EQ(s.GLR_BLUR_SURFACE, -1);
  EXPECT_TRUE(eng::ds_exists(s.GLR_LIGHT_LIST, eng::ds_type_list));
  EXPECT_TRUE(eng::ds_exists(s.GLR_DIRECTIONAL_QUEUE, eng::ds_type_priority));
  EXPECT_EQ(s.GLR_OS_MESH_SHADER, eng::asset_get_index("glr_shader_mesh"));
  EXPECT_EQ(s.GLR_OS_GAMMA_SHADER_BLUR, eng::asset_get_index("glr_shader_gamma_blur"));
  EXPECT_EQ(s.GLR_OS_DIRECTIONAL_CUSTOM_SHADER,
            eng::asset_get_index("glr_shader_directional_custom"));
  // The flat-colour and shadow-sprite shaders have their sources, so shadow sprites are on.
  EXPECT_GE(s.GLR_UNIF_MESH_COLOR, 0);
  EXPECT_GE(s.GLR_UNIF_LIGHT_SCALE_SPR, 0);
  EXPECT_EQ(s.GLR_SHADOWSPRITE_ENABLED, 1);
  EXPECT_GE(s.GLR_VERTEX_FORMAT, 0);
  EXPECT_GE(s.GLR_MODEL_FORMAT, 0);
  EXPECT_NE(s.GLR_VERTEX_FORMAT, s.GLR_MODEL_FORMAT);
  EXPECT_EQ(s.GLR_N_G, 88);
  EXPECT_EQ(s.GLR_E_B, 73);
  EXPECT_EQ(s.GLR_AMBIENT_R, 0);
}

TEST_F(GlrStateTest, ASecondStartFreesTheFirstOnesLists) {
  glr_init(1);
  const double first_surface = glr_state().GLR_MAIN_SURFACE;
  glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, 0, 0, 0, 1);
  const int lists = live_lists();
  glr_init(1);
  EXPECT_FALSE(eng::surface_exists(first_surface));
  // The light went with the first state's list; the new state has as many lists as the old.
  EXPECT_EQ(live_lists(), lists - 1);
  EXPECT_EQ(eng::ds_list_size(glr_state().GLR_LIGHT_LIST), 0);
}

TEST_F(GlrStateTest, AFreshProgramForgetsTheLastOnesState) {
  glr_init(1);
  fresh();
  EXPECT_FALSE(glr_state().initialised);
  EXPECT_EQ(glr_state().GLR_LIGHT_LIST, -1);
}

TEST_F(GlrStateTest, ClearingKeepsTheListsSurfacesAndSettings) {
  glr_init(1);
  glr_set_quality(0.3);
  glr_enable_fxaa(1);
  const GlrState& s = glr_state();
  const double light =
      glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, 0, 0, 0, 1);
  const double mesh = glr_mesh_create(0, 0, 1);
  glr_mesh_set_depth(mesh, 10);
  double buf = -1;
  const double area = glr_shadowarea_create(0, 0, 10, 10, 0.5, buf);
  const eng::DsId light_list = s.GLR_LIGHT_LIST;
  const double main_surface = s.GLR_MAIN_SURFACE;

  glr_clear_all();
  for (double gone : {light, mesh, area}) EXPECT_FALSE(eng::ds_exists(gone, eng::ds_type_list));
  EXPECT_EQ(eng::vertex_get_number(buf), 0);
  EXPECT_EQ(s.GLR_LIGHT_LIST, light_list);
  for (eng::DsId list :
       {s.GLR_LIGHT_LIST, s.GLR_MESH_STC_LIST, s.GLR_MESH_SORTED_LIST, s.GLR_SHADOWAREA_LIST}) {
    EXPECT_TRUE(eng::ds_exists(list, eng::ds_type_list));
    EXPECT_EQ(eng::ds_list_size(list), 0);
  }
  EXPECT_TRUE(eng::surface_exists(main_surface));
  EXPECT_DOUBLE_EQ(s.GLR_MAIN_QUALITY, 0.3);
  EXPECT_EQ(s.GLR_FXAA_ENABLED, 1);
}

TEST_F(GlrStateTest, SettersResizeTheSurfaces) {
  glr_init(0.5, 800, 600, 0);
  const GlrState& s = glr_state();
  // The directional surface comes only when the light is first turned on.
  glr_set_directional_quality(0.25);
  EXPECT_EQ(s.GLR_DIRECTIONAL_SURFACE, -1);
  glr_enable_directional(1);
  EXPECT_EQ(eng::surface_get_width(s.GLR_DIRECTIONAL_SURFACE), 200);
  glr_enable_directional(0);
  EXPECT_TRUE(eng::surface_exists(s.GLR_DIRECTIONAL_SURFACE));
  glr_enable_occlusion(1);
  EXPECT_EQ(eng::surface_get_width(s.GLR_DEPTH_SURFACE), 400);

  glr_set_size(400, 200);
  EXPECT_EQ(eng::surface_get_width(s.GLR_MAIN_SURFACE), 200);
  EXPECT_EQ(eng::surface_get_height(s.GLR_DIRECTIONAL_SURFACE), 50);
  EXPECT_EQ(eng::buffer_get_size(s.GLR_ILLUM_BUFFER), 200 * 100 * 4);

  glr_set_quality(1);
  EXPECT_EQ(eng::surface_get_width(s.GLR_MAIN_SURFACE), 400);
  glr_set_directional_quality(0.5);
  EXPECT_EQ(eng::surface_get_width(s.GLR_DIRECTIONAL_SURFACE), 200);

  // A view's size (the room's with views off); the depth surface follows the main surface.
  glr_set_view(0);
  EXPECT_EQ(s.GLR_WIDTH, 640);
  EXPECT_EQ(eng::surface_get_width(s.GLR_DEPTH_SURFACE), 640);
  glr_set_view(9);
  EXPECT_EQ(s.GLR_WIDTH, 640);
}

}  // namespace
}  // namespace game
