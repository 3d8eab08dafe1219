// Custom directional casters: their records and their place among the casters by depth.
#include "lighting/glr_custom_casters.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ds.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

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
  const double c = glr_directional_custom_create(sprite, 1, 77, 2, 30, 40, 12.5, 2, 3, 45);
  std::vector<double> fields;
  for (int i = 0; i < eng::ds_list_size(c); ++i)
    fields.push_back(eng::ds_list_find_value(c, i).real());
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
  const double second = caster(50);
  EXPECT_EQ(sorted(), (std::vector<double>{deep, mesh, second, first}))
      << "greatest first, a newcomer before its equals";

  glr_directional_custom_set_depth(first, 300);
  EXPECT_EQ(sorted(), (std::vector<double>{first, deep, mesh, second})) << "moved, not copied";
  glr_directional_custom_set_depth(deep, -5);
  EXPECT_EQ(eng::ds_list_find_value(deep, glr_custom_caster::kDepth).real(), 0);
  EXPECT_EQ(sorted(), (std::vector<double>{first, mesh, second, deep})) << "depth 0 stays";

  // A mesh is no caster.
  glr_directional_custom_set_depth(mesh, 1000);
  EXPECT_EQ(eng::ds_list_find_value(mesh, glr_mesh::kDepth).real(), 100);
  EXPECT_EQ(sorted().size(), 4u);
}

}  // namespace
}  // namespace game
