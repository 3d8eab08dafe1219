// Shadow-depth records: their fields, their reach and their list.
#include "lighting/glr_shadow_depths.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ds.h"
#include "game/game_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class GlrShadowDepthRecordTest : public test::GameTest {};

TEST_F(GlrShadowDepthRecordTest, ARecordReachesItsSpritesFarthestCornerInCreationOrder) {
  const eng::AssetIndex sprite = eng::asset_get_index("spr_light_mask_point");
  EXPECT_EQ(glr_shadowdepth_create(sprite, 0, 0, 0, 1, 1, 1, 0), -1) << "before the library starts";
  glr_init(1);
  const double first = glr_shadowdepth_create(sprite, 1, 10, 20, 700, -2, 0.5, 30);
  const double second = glr_shadowdepth_create(sprite, 0, 0, 0, 1, 1, 1, 0);
  const auto record = static_cast<eng::DsId>(first);
  ASSERT_EQ(eng::ds_list_size(record), glr_shadowdepth::kFieldCount);
  const double expected[] = {1, double(sprite), 1, 10, 20, 700, -2, 0.5, 30};
  for (int f = 0; f < glr_shadowdepth::kRadius; ++f)
    EXPECT_EQ(eng::ds_list_find_value(record, f).real(), expected[f]) << "field " << f;
  const double w = eng::sprite_get_width(sprite), h = eng::sprite_get_height(sprite);
  const double xo = eng::sprite_get_xoffset(sprite), yo = eng::sprite_get_yoffset(sprite);
  EXPECT_DOUBLE_EQ(eng::ds_list_find_value(record, glr_shadowdepth::kRadius).real(),
                   std::hypot(std::max(xo, w - xo), std::max(yo, h - yo)));
  const eng::DsId list = glr_state().GLR_DEP_DYN_LIST;
  EXPECT_EQ(eng::ds_list_find_value(list, 0).real(), first);
  EXPECT_EQ(eng::ds_list_find_value(list, 1).real(), second);
}

}  // namespace
}  // namespace game
