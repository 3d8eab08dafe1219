// Shadow-depth records: their fields, their reach and their list.
#include "lighting/glr_shadow_depths.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ds.h"
#include "game/game_test_support.h"
#include "lighting/glr_records_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

// Checks the records against values worked out independently of the library, in two fixtures. The
// first begins with the library not started and calls glr_init itself, so it can see creation
// refused and then working. The second hands the shared record helpers a function that makes a
// sprite, along with the setters or destroys to try on it.
class GlrShadowDepthRecordTest : public test::GameTest {};

TEST_F(GlrShadowDepthRecordTest, ARecordReachesItsSpritesFarthestCornerInCreationOrder) {
  const eng::AssetIndex sprite = eng::asset_get_index("spr_light_mask_point");
  EXPECT_EQ(glr_shadowdepth_create(sprite, 0, 0, 0, 1, 1, 1, 0), -1) << "before the library starts";
  glr_init(1);
  const double first = glr_shadowdepth_create(sprite, 1, 10, 20, 700, -2, 0.5, 30);
  const double second = glr_shadowdepth_create(sprite, 0, 0, 0, 1, 1, 1, 0);
  const auto record = static_cast<eng::DsId>(first);
  ASSERT_EQ(eng::ds_list_size(record), glr_shadowdepth::kFieldCount);
  // In field order up to the reach, which is checked on its own because it depends on the sprite's
  // size and origin.
  const double expected[] = {1, double(sprite), 1, 10, 20, 700, -2, 0.5, 30};
  for (int f = 0; f < glr_shadowdepth::kRadius; ++f)
    EXPECT_EQ(eng::ds_list_find_value(record, f).real(), expected[f]) << "field " << f;
  const double w = eng::sprite_get_width(sprite), h = eng::sprite_get_height(sprite);
  const double xo = eng::sprite_get_xoffset(sprite), yo = eng::sprite_get_yoffset(sprite);
  // The origin may lie inside the sprite, so each axis takes its longer side. For a 64 x 64 sprite
  // with origin (16, 32) that is 48 and 32, a reach of about 57.7. The scales -2 and 0.5 play no
  // part.
  EXPECT_DOUBLE_EQ(eng::ds_list_find_value(record, glr_shadowdepth::kRadius).real(),
                   std::hypot(std::max(xo, w - xo), std::max(yo, h - yo)));
  const eng::DsId list = glr_state().GLR_DEP_DYN_LIST;
  EXPECT_EQ(eng::ds_list_find_value(list, 0).real(), first);
  EXPECT_EQ(eng::ds_list_find_value(list, 1).real(), second);
}

class GlrShadowDepthFamilyTest : public test::GlrRecordsFixture {};

TEST_F(GlrShadowDepthFamilyTest, EachSetterWritesItsOwnFieldsAndTheGettersReadThem) {
  using namespace glr_shadowdepth;
  // 6 x 8 and 30 x 40 from a corner: they reach 10 and 50.
  const eng::AssetIndex small = sprite(6, 8, 0, 0), large = sprite(30, 40, 0, 0);
  const auto make = [&] { return glr_shadowdepth_create(small, 1, 10, 20, 700, -2, 0.5, 30); };
  // The full record comes first, then for each setter only the fields it should change. Values
  // such as a depth of -9 are stored unclamped, and a scale of -4 leaves the reach at 10.
  expect_setters(make, {1, double(small), 1, 10, 20, 700, -2, 0.5, 30, 10},
                 {{"off", [](double d) { glr_shadowdepth_set_active(d, 0.4); }, {{kActive, 0.4}}},
                  {"deeper", [](double d) { glr_shadowdepth_set_depth(d, -9); }, {{kDepth, -9}}},
                  {"a larger sprite reaches farther",
                   [&](double d) { glr_shadowdepth_set_sprite(d, large, 3); },
                   {{kSprite, double(large)}, {kSubimage, 3}, {kRadius, 50}}},
                  {"moved, scaled and turned; the reach stays",
                   [](double d) { glr_shadowdepth_set_transform(d, 1, 2, 3, -4, 5); },
                   {{kX, 1}, {kY, 2}, {kXScale, 3}, {kYScale, -4}, {kRotation, 5}}}});

  const double d = make();
  EXPECT_EQ(glr_shadowdepth_get_active(d), 1);
  EXPECT_EQ(glr_shadowdepth_get_depth(d), 700);
  EXPECT_EQ(glr_shadowdepth_get_sprite(d), small);
  EXPECT_EQ(glr_shadowdepth_get_subimage(d), 1);
  // An id of -1, which a refused creation returns, can be passed on without harm to the getter.
  EXPECT_EQ(glr_shadowdepth_get_depth(-1), 0) << "no record";
}

TEST_F(GlrShadowDepthFamilyTest, DestroyTakesOneAndDestroyAllTakesEvery) {
  const eng::AssetIndex frames = sprite(4, 4, 2, 2);
  expect_destroys([&] { return glr_shadowdepth_create(frames, 0, 0, 0, 60000, 1, 1, 0); },
                  glr_shadowdepth_destroy, glr_shadowdepth_destroy_all,
                  glr_state().GLR_DEP_DYN_LIST);
  // A fresh sprite is needed, since the destroys above have emptied the list.
  glr_shadowdepth_create(frames, 0, 0, 0, 60000, 1, 1, 0);
  glr_clear_all();
  EXPECT_EQ(eng::ds_list_size(glr_state().GLR_DEP_DYN_LIST), 0) << "the room's end takes them";
}

}  // namespace
}  // namespace game
