// The shadow area marker registers its scaled rectangle with the lighting library, and the light
// map holds that rectangle at half the ambient light.
#include "render/shadow_area.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_ambient.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class ShadowAreaTest : public test::GameTest {};

TEST_F(ShadowAreaTest, TheMarkersScaledRectangleBecomesAnArea) {
  const struct {
    double xscale, yscale;
    double width, height;
  } cases[] = {{1, 1, 32, 32}, {2, -3, 64, -96}, {1, 3.096774, 32, 32 * 3.096774}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.xscale << " x " << c.yscale);
    fresh();
    eng::PlacedInstance marker = at("obj_ShadowArea", 96, 160);
    marker.xscale = c.xscale;
    marker.yscale = c.yscale;
    start_room({at("obj_zovov_controller"), marker}, 640, 480);
    const obj_ShadowArea& m = the<obj_ShadowArea>();
    EXPECT_FALSE(m.visible);
    EXPECT_EQ(m.depth, -40);

    const eng::DsId areas = glr_state().GLR_SHADOWAREA_LIST;
    ASSERT_EQ(eng::ds_list_size(areas), 1);
    EXPECT_EQ(eng::ds_list_find_value(areas, 0).real(), m.area);
    std::vector<double> record;
    for (int i = 0; i < glr_area::kFieldCount; ++i)
      record.push_back(eng::ds_list_find_value(m.area, i).real());
    const double buffer = record[glr_area::kBuffer];
    EXPECT_EQ(record, (std::vector<double>{1, buffer, 96, 160, 0.5}));
    const std::vector<double> corners = eng::vertex_get_data(buffer);
    const std::vector<double> expected{0, 0, c.width, 0, 0, c.height, c.width, c.height};
    ASSERT_EQ(corners.size(), expected.size());
    // The buffer holds floats.
    for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_NEAR(corners[i], expected[i], 1e-4);
  }
}

// A 64 x 96 marker at (96, 160) under the ambient colour 51, 102, 153, which reads as its
// brightest channel, 0.6: inside, half of that, dimmed again by the sun's strength; outside, and
// just past each edge, the plain ambient light.
TEST_F(ShadowAreaTest, TheLightMapHoldsTheMarkersRectangleAtHalfTheAmbientLight) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  eng::PlacedInstance marker = at("obj_ShadowArea", 96, 160);
  marker.xscale = 2;
  marker.yscale = 3;
  start_room({at("obj_zovov_controller"), marker}, 640, 480);
  glr_enable_fxaa(0);
  glr_enable_occlusion(0);
  glr_set_ambient_color(eng::make_colour_rgb(51, 102, 153));
  eng::gfx_set_frame_pixels(true);
  eng::run_step();
  glr_get_illumination_update();

  const double ambient = 0.6;
  const double inside = ambient * 0.5 * (1 - glr_state().GLR_DIRECTIONAL_STRENGTH);
  ASSERT_LT(inside, ambient - 0.1) << "the area must read apart from the ambient light";
  const struct {
    double x, y, value;
  } points[] = {{128, 208, inside},  {98, 162, inside},   {158, 254, inside},  {92, 208, ambient},
                {164, 208, ambient}, {128, 156, ambient}, {128, 260, ambient}, {400, 300, ambient}};
  for (const auto& p : points)
    EXPECT_NEAR(glr_get_illumination(p.x, p.y), p.value, 0.01) << p.x << ", " << p.y;
}

}  // namespace
}  // namespace game
