// Shadow sprite records: their fields, their reach and the list they join.
#include "lighting/glr_shadow_sprites.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ds.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class GlrShadowSpriteRecordTest : public test::GameTest {};

TEST_F(GlrShadowSpriteRecordTest, ARecordReachesItsSpritesFarthestCornerAndJoinsItsList) {
  EXPECT_EQ(
      glr_shadowsprite_create(eng::asset_get_index("spr_light_mask_point"), 0, 0, 0, 1, 1, 0, 0),
      -1)
      << "before the library starts";
  glr_init(1);
  const GlrState& s = glr_state();
  struct Case {
    const char* what;
    double xo, yo, is_static;
    double reach;
  };
  // An 8 x 8 sprite from a surface, with the origin where each case puts it.
  for (const Case& c :
       {Case{"centred", 4, 4, 0, std::sqrt(32.0)}, Case{"at a corner", 0, 0, 1, std::sqrt(128.0)},
        Case{"outside the sprite", -4, 12, 0.7, std::sqrt(288.0)}}) {
    SCOPED_TRACE(c.what);
    const double surf = eng::surface_create(8, 8);
    const eng::AssetIndex sprite =
        eng::sprite_create_from_surface(surf, 0, 0, 8, 8, false, false, c.xo, c.yo);
    eng::surface_free(surf);
    const double id = glr_shadowsprite_create(sprite, 2, 10, 20, -1, 3, 45, c.is_static);
    const auto record = static_cast<eng::DsId>(id);
    ASSERT_EQ(eng::ds_list_size(record), glr_shadowsprite::kFieldCount);
    const double expected[] = {
        1, c.is_static > 0.5 ? 1.0 : 0.0, 0, double(sprite), 2, 10, 20, -1, 3, 45};
    for (int f = 0; f < glr_shadowsprite::kRadius; ++f)
      EXPECT_EQ(eng::ds_list_find_value(record, f).real(), expected[f]) << "field " << f;
    EXPECT_DOUBLE_EQ(eng::ds_list_find_value(record, glr_shadowsprite::kRadius).real(), c.reach);
    const eng::DsId list = c.is_static > 0.5 ? s.GLR_SPR_STC_LIST : s.GLR_SPR_DYN_LIST;
    EXPECT_EQ(eng::ds_list_find_value(list, eng::ds_list_size(list) - 1).real(), id);
  }
  EXPECT_EQ(eng::ds_list_size(s.GLR_SPR_STC_LIST) + eng::ds_list_size(s.GLR_SPR_DYN_LIST), 3);
}

}  // namespace
}  // namespace game
