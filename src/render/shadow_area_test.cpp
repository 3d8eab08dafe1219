// The shadow area marker registers its scaled rectangle with the lighting library.
#include "render/shadow_area.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ds.h"
#include "engine/object.h"
#include "engine/shaders.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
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
    EXPECT_EQ(record, (std::vector<double>{1, m.buf, 96, 160, 0.5}));
    const std::vector<double> corners = eng::vertex_get_data(m.buf);
    const std::vector<double> expected{0, 0, c.width, 0, 0, c.height, c.width, c.height};
    ASSERT_EQ(corners.size(), expected.size());
    // The buffer holds floats.
    for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_NEAR(corners[i], expected[i], 1e-4);
  }
}

}  // namespace
}  // namespace game
