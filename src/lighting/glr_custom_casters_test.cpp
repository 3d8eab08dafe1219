// Custom directional casters: their records and their place among the casters by depth.
#include "lighting/glr_custom_casters.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ds.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_records_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

// Checks the caster records field by field and the order of the shared depth list after casters
// are made, moved and destroyed. The first fixture starts the library inside its tests, so that
// one of them can also try a create before glr_init; the second leaves the setter and destroy
// checks to shared helpers that are given a factory for casters. Meshes are mixed in because they
// share GLR_MESH_SORTED_LIST with the casters, while GLR_DIR_CUSTOM_LIST holds the casters alone.
// Expected orders read from the greatest depth down.
class GlrCustomCastersTest : public test::GameTest {
 protected:
  static double caster(double depth) {
    return glr_directional_custom_create(-1, 0, -1, 0, 0, 0, depth, 1, 1, 0);
  }
  static std::vector<double> sorted() {
    const eng::DsId list = glr_state().GLR_MESH_SORTED_LIST;
    std::vector<double> ids;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      ids.push_back(eng::ds_list_find_value(list, i).real());
    return ids;
  }
};

TEST_F(GlrCustomCastersTest, ANewCasterIsOnWithItsOwnShadowLengthAndReach) {
  EXPECT_EQ(caster(10), -1) << "nothing is made before the library starts";
  glr_init(1);
  // A 6 x 8 sprite with its origin at its corner reaches 10 pixels.
  const double surf = eng::surface_create(6, 8);
  const eng::AssetIndex sprite =
      eng::sprite_create_from_surface(surf, 0, 0, 6, 8, false, false, 0, 0);
  // The shadow sprite 77 is only stored, since create measures the first sprite alone. The scales
  // 2 and 3 do not enter the reach, which stays sqrt(36 + 64) = 10.
  const double c = glr_directional_custom_create(sprite, 1, 77, 2, 30, 40, 12.5, 2, 3, 45);
  std::vector<double> fields;
  for (int i = 0; i < eng::ds_list_size(c); ++i)
    fields.push_back(eng::ds_list_find_value(c, i).real());
  // The record in field order: kind tag 4, active 1, then the depth, which create first adds as 0
  // and its depth setter overwrites with 12.5. The 1 after the shadow's subimage 2 is the default
  // shadow length.
  EXPECT_EQ(fields, (std::vector<double>{4, 1, 12.5, static_cast<double>(sprite), 1, 77, 2, 1, 30,
                                         40, 2, 3, 45, 10}));
  EXPECT_EQ(eng::ds_list_find_value(glr_state().GLR_DIR_CUSTOM_LIST, 0).real(), c);
}

TEST_F(GlrCustomCastersTest, ACasterStandsOnceInTheDepthOrderWhateverItsDepth) {
  glr_init(1);
  const double first = caster(50);
  const double deep = caster(200);
  const double mesh = glr_mesh_create(0, 0, 0);
  glr_mesh_set_depth(mesh, 100);
  // Same depth as the first caster but made later, so it shows on which side of an equal a
  // newcomer lands.
  const double second = caster(50);
  EXPECT_EQ(sorted(), (std::vector<double>{deep, mesh, second, first}))
      << "greatest first, a newcomer before its equals";

  glr_directional_custom_set_depth(first, 300);
  EXPECT_EQ(sorted(), (std::vector<double>{first, deep, mesh, second})) << "moved, not copied";
  // A negative depth is clamped to 0, which sends this caster from second place to the end.
  glr_directional_custom_set_depth(deep, -5);
  EXPECT_EQ(eng::ds_list_find_value(deep, glr_custom_caster::kDepth).real(), 0);
  EXPECT_EQ(sorted(), (std::vector<double>{first, mesh, second, deep})) << "depth 0 stays";

  // A mesh is no caster.
  glr_directional_custom_set_depth(mesh, 1000);
  EXPECT_EQ(eng::ds_list_find_value(mesh, glr_mesh::kDepth).real(), 100);
  // Three casters and the mesh; a rejected call that still inserted its id would make five.
  EXPECT_EQ(sorted().size(), 4u);
}

// The tests on this fixture make casters without calling glr_init themselves, so they rely on its
// set-up having started the library; otherwise create would return -1.
class GlrCustomCasterFamilyTest : public test::GlrRecordsFixture {};

TEST_F(GlrCustomCasterFamilyTest, EachSetterWritesItsOwnFieldsAndTheGettersReadThem) {
  using namespace glr_custom_caster;
  // 6 x 8 and 30 x 40 from a corner: they reach 10 and 50.
  const eng::AssetIndex small = sprite(6, 8, 0, 0), large = sprite(30, 40, 0, 0);
  const eng::AssetIndex shadow = sprite(4, 4, 0, 2), other = sprite(8, 2, 0, 1);
  const auto make = [&] {
    return glr_directional_custom_create(small, 1, shadow, 2, 10, 20, 300, -2, 0.5, 30);
  };
  // The first list is the whole record as created, and each case names the fields its setter
  // changes. The 0.2 is kept as given rather than rounded to 0, and the larger sprite raises the
  // reach to sqrt(900 + 1600) = 50.
  expect_setters(
      make, {4, 1, 300, double(small), 1, double(shadow), 2, 1, 10, 20, -2, 0.5, 30, 10},
      {{"off", [](double c) { glr_directional_custom_set_active(c, 0.2); }, {{kActive, 0.2}}},
       {"a larger sprite reaches farther",
        [&](double c) { glr_directional_custom_set_sprite(c, large, 3); },
        {{kSprite, double(large)}, {kSubimage, 3}, {kReach, 50}}},
       {"another shadow; the reach stays",
        [&](double c) { glr_directional_custom_set_shadow(c, other, 5); },
        {{kShadowSprite, double(other)}, {kShadowSubimage, 5}}},
       {"a longer shadow",
        [](double c) { glr_directional_custom_set_shadow_length(c, 2.5); },
        {{kShadowLength, 2.5}}},
       {"moved, scaled and turned",
        [](double c) { glr_directional_custom_set_transform(c, 1, 2, 3, -4, 5); },
        {{kX, 1}, {kY, 2}, {kXScale, 3}, {kYScale, -4}, {kRotation, 5}}}});

  // Sprite and shadow differ, as do their subimages 1 and 2, so a getter that read the other
  // pair's field would fail.
  const double c = make();
  EXPECT_EQ(glr_directional_custom_get_active(c), 1);
  EXPECT_EQ(glr_directional_custom_get_sprite(c), small);
  EXPECT_EQ(glr_directional_custom_get_subimage(c), 1);
  EXPECT_EQ(glr_directional_custom_get_sprite_shadow(c), shadow);
  EXPECT_EQ(glr_directional_custom_get_subimage_new(c), 2);
  EXPECT_EQ(glr_directional_custom_get_sprite(-1), 0) << "no caster";
}

TEST_F(GlrCustomCasterFamilyTest, DestroyTakesTheCasterOutOfTheDepthOrderToo) {
  const GlrState& s = glr_state();
  // Depth 10 puts these casters ahead of the mesh at 5, in the same list.
  const auto make = [] { return glr_directional_custom_create(-1, 0, -1, 0, 0, 0, 10, 1, 1, 0); };
  const double mesh = glr_mesh_create(0, 0, 0);
  glr_mesh_set_depth(mesh, 5);
  expect_destroys(make, glr_directional_custom_destroy, glr_directional_custom_destroy_all,
                  s.GLR_DIR_CUSTOM_LIST);
  EXPECT_EQ(ids(s.GLR_MESH_SORTED_LIST), (std::vector<double>{mesh})) << "the mesh stays";

  // After the meshes' destroy-all a caster stands in no depth order, and goes all the same.
  const double survivor = make();
  // This empties the shared depth list, but the caster's record and its entry in
  // GLR_DIR_CUSTOM_LIST live on. Destroy looks the id up in that second list, so it still works
  // when there is no place in the depth order to give up.
  glr_mesh_destroy_all();
  EXPECT_TRUE(ids(s.GLR_MESH_SORTED_LIST).empty());
  glr_directional_custom_destroy(survivor);
  // The record itself must be gone, not merely unlisted.
  EXPECT_FALSE(eng::ds_exists(survivor, eng::ds_type_list));
  EXPECT_TRUE(ids(s.GLR_DIR_CUSTOM_LIST).empty());
  make();
  glr_clear_all();
  EXPECT_TRUE(ids(s.GLR_DIR_CUSTOM_LIST).empty()) << "the room's end takes them";
}

}  // namespace
}  // namespace game
