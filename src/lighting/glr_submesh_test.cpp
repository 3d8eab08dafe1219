// The outline builders of shadow meshes: the points each one appends, what a bad source leaves,
// and that the mesh owns its outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/motion.h"
#include "engine/surfaces.h"
#include "engine/tiles.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

using Outlines = std::vector<std::vector<double>>;

// Runs the outline builders through tables of inputs and reads each result back out of the mesh as
// plain numbers, so the checks compare coordinates and not list ids. Setup opens a room and starts
// the library before every test, because a mesh can only be made once the library is running. The
// builder table and the circle test give each row a new mesh, so outlines never pile up between
// rows, while the bad JSON texts share one mesh that must stay empty. The last tests follow the
// outlines until their mesh is destroyed, and pass the builders ids that name no mesh.
class GlrSubmeshTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 640, 480);
    glr_init(1);
  }
  /// The mesh's outlines, as numbers.
  static Outlines outlines(double mesh) {
    // The mesh holds a list of list ids, one per outline, so reading it takes two levels: the
    // outer list gives an id, and the inner list gives that outline's x, y numbers.
    const eng::DsId list = glr_detail::mesh_outlines(mesh);
    Outlines out;
    for (int i = 0; i < eng::ds_list_size(list); ++i) {
      const auto outline = static_cast<eng::DsId>(eng::ds_list_find_value(list, i).real());
      // The vector is added before any number is read, so an outline without points still shows up
      // as an empty entry. That keeps {{}} (one empty outline) apart from {} (no outline).
      std::vector<double>& o = out.emplace_back();
      for (int k = 0; k < eng::ds_list_size(outline); ++k)
        o.push_back(eng::ds_list_find_value(outline, k).real());
    }
    return out;
  }
  /// A 32 x 32 sprite whose origin is its centre.
  static eng::AssetIndex centred_sprite() {
    // The surface only serves to make the sprite and is freed at once. The box builder asks the
    // sprite for nothing but its size and its origin.
    const double surf = eng::surface_create(32, 32);
    const eng::AssetIndex sprite =
        eng::sprite_create_from_surface(surf, 0, 0, 32, 32, false, false, 16, 16);
    eng::surface_free(surf);
    return sprite;
  }
  // The list stays the caller's: the list builder reads its numbers into a new outline and never
  // hands the source itself to the mesh.
  static eng::DsId list_of(std::vector<double> values) {
    const eng::DsId list = eng::ds_list_create();
    for (double v : values) eng::ds_list_add(list, v);
    return list;
  }
};

TEST_F(GlrSubmeshTest, EachBuilderAppendsItsPointsInOrder) {
  const eng::AssetIndex sprite = centred_sprite();
  const eng::AssetIndex tiles = eng::asset_get_index("bgd_EnvironmentTiles");
  const eng::DsId source = list_of({1, 2, 3, 4, 5, 6});
  const eng::AssetIndex path = eng::path_add();
  // The first element spells out the pair type, from which the plain braces after it take theirs.
  // The 100 given with each point does not reach the outline, which takes x and y only.
  for (auto [px, py] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {4.0, 6.0}})
    eng::path_add_point(path, px, py, 100);
  // Its own kind and closure play no part.
  eng::path_set_kind(path, 1);
  eng::path_set_closed(path, false);

  // The build step is a std::function because several rows capture the sprite, tiles, list or path
  // made above, which a plain function pointer could not hold.
  struct Case {
    const char* what;
    std::function<void(double)> build;
    Outlines expected;
  };
  // Boxes run top left, top right, bottom right, bottom left, and a negative size is kept as
  // given. The sprite row places the origin (16, 16) at (100, 50), so its box starts at (84, 34)
  // and ends 32 further on, at (116, 66). The moved circle has a step of 360 / 2 = 180, so its
  // angles 360 and 180 give (7, 5) and (3, 5). With no segments the step is infinite and only the
  // point at 360 remains.
  const Case cases[] = {
      {"a box",
       [](double m) { glr_mesh_submesh_add_box(m, 32, 16, 0, 0); },
       {{0, 0, 32, 0, 32, 16, 0, 16}}},
      {"a box moved",
       [](double m) { glr_mesh_submesh_add_box(m, 10, 20, 5, -7); },
       {{5, -7, 15, -7, 15, 13, 5, 13}}},
      {"a box of negative size",
       [](double m) { glr_mesh_submesh_add_box(m, -4, 2, 0, 0); },
       {{0, 0, -4, 0, -4, 2, 0, 2}}},
      {"a sprite about its origin",
       [&](double m) { glr_mesh_submesh_add_box_from_sprite(m, sprite, 100, 50); },
       {{84, 34, 116, 34, 116, 66, 84, 66}}},
      {"a sprite that does not exist",
       [](double m) { glr_mesh_submesh_add_box_from_sprite(m, 99999, 0, 0); },
       {}},
      {"tiles, in the layer's order",
       [&](double m) {
         // A 32 x 32 tile at (64, 0), moved by (1, 2), gives the box from (65, 2) to (97, 34). The
         // tiles are made inside the row because only this row needs them.
         eng::tile_add(tiles, 0, 0, 32, 32, 64, 0, 1000);
         eng::tile_add(tiles, 0, 0, 16, 8, 0, 32, 1000);
         eng::tile_add(tiles, 0, 0, 32, 32, 0, 0, 2000);  // another layer
         eng::tile_add(tiles, 0, 0, 32, 32, 96, 96, 1000);
         glr_mesh_submesh_add_from_tiles(m, 1000, 1, 2);
       },
       {{65, 2, 97, 2, 97, 34, 65, 34},
        {1, 34, 17, 34, 17, 42, 1, 42},
        {97, 98, 129, 98, 129, 130, 97, 130}}},
      {"tiles of an empty layer",
       [](double m) { glr_mesh_submesh_add_from_tiles(m, 5, 0, 0); },
       {}},
      {"a list of pairs",
       [&](double m) { glr_mesh_submesh_add_list(m, source, 10, 20); },
       {{11, 22, 13, 24, 15, 26}}},
      {"an empty list: an empty outline",
       [&](double m) { glr_mesh_submesh_add_list(m, list_of({}), 0, 0); },
       {{}}},
      {"a list of odd size drops the unpaired number",
       [&](double m) {
         // The builder takes a pair only while i + 1 < n. With five numbers it reads at 0 and 2,
         // then stops at 4, so the 5 is left out.
         glr_mesh_submesh_add_list(m, list_of({1, 2, 3, 4, 5}), 0, 0);
       },
       {{1, 2, 3, 4}}},
      {"a list that does not exist",
       [](double m) { glr_mesh_submesh_add_list(m, 99999, 0, 0); },
       {}},
      {"a circle of four segments, clockwise from the right",
       [](double m) { glr_mesh_submesh_add_circle(m, 10, 4, 0, 0); },
       {{10, 0, 0, 10, -10, 0, 0, -10}}},
      {"a circle moved",
       [](double m) { glr_mesh_submesh_add_circle(m, 2, 2, 5, 5); },
       {{7, 5, 3, 5}}},
      {"a circle of no segments: one point",
       [](double m) { glr_mesh_submesh_add_circle(m, 10, 0, 1, 1); },
       {{11, 1}}},
      {"a circle of a negative count",
       [](double m) { glr_mesh_submesh_add_circle(m, 10, -4, 0, 0); },
       {}},
      {"a circle of infinite segments",
       [](double m) { glr_mesh_submesh_add_circle(m, 10, INFINITY, 0, 0); },
       {}},
      {"a circle of more points than a list holds",
       [](double m) { glr_mesh_submesh_add_circle(m, 10, 1e9, 0, 0); },
       {}},
      {"a circle of NaN segments",
       [](double m) { glr_mesh_submesh_add_circle(m, 10, NAN, 0, 0); },
       {}},
      {"a JSON array",
       [](double m) { glr_mesh_submesh_add_json(m, "[[0,0],[8,0],[8,8]]", 2, 3); },
       {{2, 3, 10, 3, 10, 11}}},
      {"a JSON object's default member",
       [](double m) { glr_mesh_submesh_add_json(m, R"({"default": [[1, 2], [3, 4, 9]]})", 0, 0); },
       {{1, 2, 3, 4}}},
      {"an empty JSON array: an empty outline",
       [](double m) { glr_mesh_submesh_add_json(m, "[]", 0, 0); },
       {{}}},
      {"a path, straight and closed",
       [&](double m) { glr_mesh_submesh_add_path(m, path, 1, 1); },
       {{1, 1, 11, 1, 11, 11, 5, 7}}},
      {"a path that does not exist", [](double m) { glr_mesh_submesh_add_path(m, 999, 0, 0); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double mesh = glr_mesh_create(0, 0, 1);
    c.build(mesh);
    const Outlines got = outlines(mesh);
    // The sizes are asserted, not just expected, because the loops below index both sides and
    // would run past the shorter one.
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      ASSERT_EQ(got[i].size(), c.expected[i].size()) << "outline " << i;
      for (std::size_t k = 0; k < got[i].size(); ++k)
        EXPECT_NEAR(got[i][k], c.expected[i][k], 1e-9) << "outline " << i << " number " << k;
    }
  }
}

// The step is 360 / segments and a point is added while the angle is above 0, so a fractional
// count rounds up: 3.5 gives four points. At 1e-12 the step is so long that only the first point
// fits. For 7 the step has no exact binary value, and the rounding left after seven steps must not
// let in an eighth point.
TEST_F(GlrSubmeshTest, ACircleTakesAStepPerSegmentWhileTheAngleIsAboveZero) {
  const struct {
    double segments;
    int points;
  } cases[] = {{1, 1}, {3, 3}, {3.5, 4}, {7, 7}, {64, 64}, {1e-12, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segments);
    const double mesh = glr_mesh_create(0, 0, 1);
    glr_mesh_submesh_add_circle(mesh, 10, c.segments, 0, 0);
    const Outlines got = outlines(mesh);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 2u * c.points);
    for (std::size_t k = 0; k < got[0].size(); k += 2)
      EXPECT_NEAR(std::hypot(got[0][k], got[0][k + 1]), 10, 1e-4) << "point " << k / 2;
  }
  // 3.5 segments: angles 360, 257.1, 154.3 and 51.4.
  const double mesh = glr_mesh_create(0, 0, 1);
  glr_mesh_submesh_add_circle(mesh, 10, 3.5, 0, 0);
  // Numbers 6 and 7 are the fourth point. Three steps of 720 / 7 taken from 360 leave 360 / 7,
  // about 51.4 degrees, and y is negative because it grows downwards.
  EXPECT_NEAR(outlines(mesh)[0][6], 10 * std::cos(360.0 / 7 * M_PI / 180), 1e-4);
  EXPECT_NEAR(outlines(mesh)[0][7], -10 * std::sin(360.0 / 7 * M_PI / 180), 1e-4);
}

TEST_F(GlrSubmeshTest, TextThatIsNotAnArrayOfPointsAddsNothing) {
  // Some texts fail in the decoder, others decode but are no list of points. In "[[0, 0], [1]]"
  // the first point is good, yet it must not be added on its own.
  const char* texts[] = {"",
                         "not json",
                         "[[0,0],[8",
                         "{}",
                         R"({"points": [[0, 0]]})",
                         "42",
                         "[1, 2]",
                         "[[0, 0], [1]]",
                         "[[0, 0], []]",
                         R"([[0, "a"]])",
                         R"([[0, 0], {"x": 1, "y": 2}])",
                         "[[0, null]]",
                         R"({"default": 5})"};
  const double mesh = glr_mesh_create(0, 0, 1);
  capture_debug();
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Emptied for each text, so that a report left from the previous one cannot satisfy the check.
    debug_lines.clear();
    glr_mesh_submesh_add_json(mesh, text, 0, 0);
    EXPECT_TRUE(outlines(mesh).empty());
    EXPECT_FALSE(debug_lines.empty()) << "the bad text is reported";
  }
  // Nothing of the decoded text is kept: the next list made takes the lowest free id again.
  const eng::DsId before = eng::ds_list_create();
  eng::ds_list_destroy(before);
  glr_mesh_submesh_add_json(mesh, "[[0, 0], [1]]", 0, 0);
  // Had the outer list or a point list outlived the call, it would be holding this id.
  EXPECT_EQ(eng::ds_list_create(), before);
}

TEST_F(GlrSubmeshTest, OutlinesStaySeparateAndGoWithTheMesh) {
  const double mesh = glr_mesh_create(0, 0, 1);
  glr_mesh_submesh_add_box(mesh, 10, 10, 0, 0);
  glr_mesh_submesh_add_box(mesh, 2, 2, 4, 4);  // inside the first: not cut out of it
  const Outlines got = outlines(mesh);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], (std::vector<double>{4, 4, 6, 4, 6, 6, 4, 6}));

  // Both ids are read while the mesh still exists, since afterwards there is no record to ask.
  const eng::DsId list = glr_detail::mesh_outlines(mesh);
  const auto first = static_cast<eng::DsId>(eng::ds_list_find_value(list, 0).real());
  glr_mesh_destroy_all();
  EXPECT_FALSE(eng::ds_exists(list, eng::ds_type_list));
  // An outline goes with the list that holds it only because it was marked as a nested list when
  // it was appended.
  EXPECT_FALSE(eng::ds_exists(first, eng::ds_type_list));
}

TEST_F(GlrSubmeshTest, AnIdThatNamesNoMeshIsLeftAlone) {
  // It holds a 2, the number the mesh lookup passes as its kind tag, but three entries are too few
  // for a mesh, so the tag alone must not be enough.
  const eng::DsId plain = list_of({2, 0, 0});  // a list, but no mesh record
  for (double id : {static_cast<double>(plain), -1.0, 99999.0, std::nan("")}) {
    SCOPED_TRACE(id);
    glr_mesh_submesh_add_box(id, 1, 1, 0, 0);
    glr_mesh_submesh_add_circle(id, 1, 4, 0, 0);
    glr_mesh_submesh_add_json(id, "[[0, 0]]", 0, 0);
    glr_mesh_update(id);
    glr_mesh_draw(id, 255, 1);
  }
  // A builder that took the list for a mesh could have appended to it or written into it.
  EXPECT_EQ(eng::ds_list_size(plain), 3);
  EXPECT_EQ(glr_detail::mesh_outlines(plain), -1);
}

}  // namespace
}  // namespace game
