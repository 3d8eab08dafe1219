// Shadow sprite records: their fields, their reach and the list they join.
#include "lighting/glr_shadow_sprites.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ds.h"
#include "engine/instance.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr_records_test_support.h"
#include "lighting/glr_state.h"
#include "lighting/lights.h"

namespace game {
namespace {

// Checks shadow sprite records by their stored fields: what creation writes, which registry an id
// joins, and what setters, instance copies and destroy calls change. This bare fixture leaves the
// library stopped, so that a create call before start-up can be tried; the other one builds on the
// shared records fixture, whose helpers make sprites and read fields and lists. Expected records
// are written out by position, so a change to the layout shows up here.
class GlrShadowSpriteRecordTest : public test::GameTest {};

// The same 8 x 8 sprite has three reaches, by its origin. From the centre the farthest corner is 4
// by 4 away, sqrt(32); from a corner it is 8 by 8, sqrt(128); from (-4, 12) the corner (8, 0) is
// 12 across and 12 up, sqrt(288).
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
    // Scales of -1 and 3 and a turn of 45 degrees are passed so that the check of the reach also
    // shows that they do not enter it.
    const double id = glr_shadowsprite_create(sprite, 2, 10, 20, -1, 3, 45, c.is_static);
    const auto record = static_cast<eng::DsId>(id);
    ASSERT_EQ(eng::ds_list_size(record), glr_shadowsprite::kFieldCount);
    const double expected[] = {1, c.is_static, 0, double(sprite), 2, 10, 20, -1, 3, 45};
    // Stops short of kRadius, field 10, which is a square root and is compared apart with room for
    // rounding.
    for (int f = 0; f < glr_shadowsprite::kRadius; ++f)
      EXPECT_EQ(eng::ds_list_find_value(record, f).real(), expected[f]) << "field " << f;
    EXPECT_DOUBLE_EQ(eng::ds_list_find_value(record, glr_shadowsprite::kRadius).real(), c.reach);
    // The case with 0.7 expects the static list: any flag above 0.5 counts as static, though the
    // record keeps 0.7.
    const eng::DsId list = c.is_static > 0.5 ? s.GLR_SPR_STC_LIST : s.GLR_SPR_DYN_LIST;
    EXPECT_EQ(eng::ds_list_find_value(list, eng::ds_list_size(list) - 1).real(), id);
  }
  // One record for each case, so the call refused before glr_init has added nothing.
  EXPECT_EQ(eng::ds_list_size(s.GLR_SPR_STC_LIST) + eng::ds_list_size(s.GLR_SPR_DYN_LIST), 3);
}

class GlrShadowSpriteFamilyTest : public test::GlrRecordsFixture {
 protected:
  static double sprite_at(double is_static) {
    return glr_shadowsprite_create(sprite(4, 4, 2, 2), 0, 0, 0, 1, 1, 0, is_static);
  }
};

TEST_F(GlrShadowSpriteFamilyTest, EachSetterWritesItsOwnFieldsAndTheGettersReadThem) {
  using namespace glr_shadowsprite;
  // 6 x 8 from a corner: it reaches 10.
  const eng::AssetIndex frames = sprite(6, 8, 0, 0);
  const auto make = [&] { return glr_shadowsprite_create(frames, 1, 10, 20, -2, 0.5, 30, 0); };
  // The first list is the whole record as made, in field order, ending in the reach sqrt(36 + 64)
  // = 10. Each case then names the fields its setter writes. The flags 0.3 and 0.6 are expected
  // back as they are, not turned into 0 or 1.
  expect_setters(
      make, {1, 0, 0, double(frames), 1, 10, 20, -2, 0.5, 30, 10},
      {{"off", [](double r) { glr_shadowsprite_set_active(r, 0.3); }, {{kActive, 0.3}}},
       {"on a higher layer", [](double r) { glr_shadowsprite_set_layer(r, 2); }, {{kLayer, 2}}},
       {"made static", [](double r) { glr_shadowsprite_set_static(r, 0.6); }, {{kStatic, 0.6}}},
       {"moved, scaled and turned; the reach stays",
        [](double r) { glr_shadowsprite_set_transform(r, 1, 2, 3, -4, 5); },
        {{kX, 1}, {kY, 2}, {kXScale, 3}, {kYScale, -4}, {kRotation, 5}}}});

  const double r = make();
  glr_shadowsprite_set_layer(r, 3);
  EXPECT_EQ(glr_shadowsprite_get_active(r), 1);
  EXPECT_EQ(glr_shadowsprite_get_layer(r), 3);
  // A refused create returns -1, so a getter may well be handed it.
  EXPECT_EQ(glr_shadowsprite_get_layer(-1), 0) << "no record";
}

TEST_F(GlrShadowSpriteFamilyTest, TheStaticFlagNamesTheOneListThatHoldsTheRecord) {
  const GlrState& s = glr_state();
  const double a = sprite_at(0.6), b = sprite_at(1), c = sprite_at(0);
  EXPECT_EQ(ids(s.GLR_SPR_STC_LIST), (std::vector<double>{a, b}));
  struct Case {
    const char* what;
    double id, is_static;
    std::vector<double> statics, dynamics;
  };
  // Each case starts from the lists the one before it left, so their order matters. The static and
  // dynamic lists go from {a, b} and {c} to {b} and {c, a}, then {b, a} and {c}, and end as {a, b}
  // and {c}.
  for (const Case& k : {Case{"to the dynamic list at 0.4", a, 0.4, {b}, {c, a}},
                        Case{"static again at its end", a, 1, {b, a}, {c}},
                        Case{"the same flag moves it to its list's end", b, 1, {a, b}, {c}}}) {
    SCOPED_TRACE(k.what);
    glr_shadowsprite_set_static(k.id, k.is_static);
    EXPECT_EQ(at(k.id, glr_shadowsprite::kStatic), k.is_static);
    EXPECT_EQ(ids(s.GLR_SPR_STC_LIST), k.statics);
    EXPECT_EQ(ids(s.GLR_SPR_DYN_LIST), k.dynamics);
  }
  // By now a has left the static list and come back, so this also shows that destroy goes by the
  // record's present flag.
  glr_shadowsprite_destroy(a);
  EXPECT_EQ(ids(s.GLR_SPR_STC_LIST), (std::vector<double>{b}));
  EXPECT_EQ(ids(s.GLR_SPR_DYN_LIST), (std::vector<double>{c}));
  glr_shadowsprite_destroy_all();
  EXPECT_FALSE(eng::ds_exists(b, eng::ds_type_list));
  EXPECT_FALSE(eng::ds_exists(c, eng::ds_type_list));
  EXPECT_EQ(eng::ds_list_size(s.GLR_SPR_STC_LIST) + eng::ds_list_size(s.GLR_SPR_DYN_LIST), 0);
}

TEST_F(GlrShadowSpriteFamilyTest, DestroyTakesOneAndDestroyAllTakesEvery) {
  // Run once for each list, because destroy picks the registry from the record's own flag.
  expect_destroys([] { return sprite_at(0); }, glr_shadowsprite_destroy,
                  glr_shadowsprite_destroy_all, glr_state().GLR_SPR_DYN_LIST);
  expect_destroys([] { return sprite_at(1); }, glr_shadowsprite_destroy,
                  glr_shadowsprite_destroy_all, glr_state().GLR_SPR_STC_LIST);
  // One record of each kind, so that glr_clear_all has both lists to empty.
  sprite_at(0);
  sprite_at(1);
  glr_clear_all();
  EXPECT_EQ(eng::ds_list_size(glr_state().GLR_SPR_STC_LIST) +
                eng::ds_list_size(glr_state().GLR_SPR_DYN_LIST),
            0)
      << "the room's end takes them";
}

TEST_F(GlrShadowSpriteFamilyTest, ARecordFollowsItsInstanceButKeepsItsFirstReach) {
  using namespace glr_shadowsprite;
  const eng::AssetIndex small = sprite(6, 8, 0, 0), large = sprite(30, 40, 0, 0);
  // Just the engine's own sprite and position properties are copied, so the object's type does not
  // matter here.
  auto& inst = *eng::as<obj_LightParent>(eng::instance_create<obj_LightParent>(100, 200));
  inst.sprite_index = small;
  inst.image_index = 2;
  inst.image_xscale = -2;
  inst.image_yscale = 3;
  inst.image_angle = 40;
  const double r = glr_shadowsprite_create_from_instance(inst, 0.7);
  EXPECT_EQ(ids(static_cast<eng::DsId>(r)),
            (std::vector<double>{1, 0.7, 0, double(small), 2, 100, 200, -2, 3, 40, 10}));
  EXPECT_EQ(ids(glr_state().GLR_SPR_STC_LIST), (std::vector<double>{r}));
  inst.sprite_index = large;
  inst.image_index = 1;
  inst.x = 50;
  inst.y = 60;
  inst.image_xscale = 1;
  inst.image_yscale = 0.5;
  inst.image_angle = 10;
  // The reach was measured at creation, where 6 x 8 from a corner gave 10. The 30 x 40 sprite
  // would reach 50, yet the last field has to stay 10; the flag 0.7 and the layer outlive the
  // update too.
  glr_shadowsprite_update_instance(inst, r);
  EXPECT_EQ(ids(static_cast<eng::DsId>(r)),
            (std::vector<double>{1, 0.7, 0, double(large), 1, 50, 60, 1, 0.5, 10, 10}));
}

}  // namespace
}  // namespace game
