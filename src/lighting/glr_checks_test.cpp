// The checks of entity ids: what passes for a light, a simple light and a mesh, the error box a
// wrong id brings up in debug mode, and that such an id changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/tiles.h"
#include "lighting/glr.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_records_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

const std::string kNotALight = "ERROR: the script argument is not a light";
const std::string kNotASimpleLight = "ERROR: the script argument is not a simple light";
const std::string kNotAMesh = "ERROR: the script argument is not a mesh";

class GlrChecksTest : public test::GlrRecordsFixture {
 protected:
  void SetUp() override { start_library(true); }
  /// The three kinds, one of each.
  void make_entities() {
    const eng::AssetIndex s = sprite(16, 16, 8, 8);
    light = glr_light_create(s, 0, 10, 10, 255, 1);
    simple = glr_lightsimple_create(s, 0, 10, 10, 255, 1, 1);
    mesh = glr_mesh_create(10, 10, 1);
  }
  double light = -1, simple = -1, mesh = -1;
};

TEST_F(GlrChecksTest, ThePredicatesReadOnlyTheTagOfAList) {
  make_entities();
  const auto list_of = [](eng::Value tag) {
    const eng::DsId l = eng::ds_list_create();
    eng::ds_list_add(l, tag);
    return static_cast<double>(l);
  };
  const double empty = eng::ds_list_create();
  const struct {
    const char* what;
    double id;
    double light, simple, mesh;  // what each predicate says
  } cases[] = {
      {"a light", light, 1, 0, 0},
      {"a simple light", simple, 0, 1, 0},
      {"a mesh", mesh, 0, 0, 1},
      {"an empty list", empty, 0, 0, 0},
      {"no list", 9999, 0, 0, 0},
      {"a list of someone else's holding 0", list_of(0), 1, 0, 0},
      {"the tag true", list_of(true), 0, 1, 0},
      {"the tag within the tolerance", list_of(1.00000000001), 0, 1, 0},
      {"the tag a string", list_of("1"), 0, 0, 0},
      {"the tag 2.5", list_of(2.5), 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(glr_debug_is_light(c.id), c.light) << c.what;
    EXPECT_EQ(glr_debug_is_lightsimple(c.id), c.simple) << c.what;
    EXPECT_EQ(glr_debug_is_mesh(c.id), c.mesh) << c.what;
  }
  EXPECT_TRUE(boxes().empty());
}

// In debug mode a call on an id of the wrong kind shows its kind's text once and leaves the
// record that the id names as it was.
TEST_F(GlrChecksTest, AWrongIdShowsTheKindsTextAndChangesNothing) {
  make_entities();
  const struct {
    const char* what;
    void (*call)(double id);
    bool on_light, on_simple, on_mesh;  // which kinds of id the call accepts
    const std::string& text;
  } calls[] = {
      {"light colour", [](double id) { glr_light_set_color(id, 1); }, true, false, false,
       kNotALight},
      {"light position", [](double id) { glr_light_set_position(id, 1, 2); }, true, false, false,
       kNotALight},
      {"light sprite", [](double id) { glr_light_set_sprite(id, 0, 1); }, true, false, false,
       kNotALight},
      {"light static", [](double id) { glr_light_set_static(id, 1); }, true, false, false,
       kNotALight},
      {"light toggle", [](double id) { glr_light_toggle(id); }, true, false, false, kNotALight},
      {"light depth read", [](double id) { glr_light_get_depth(id); }, true, false, false,
       kNotALight},
      {"light destroyed", [](double id) { glr_light_destroy(id); }, true, false, false, kNotALight},
      {"simple alpha", [](double id) { glr_lightsimple_set_alpha(id, 0.5); }, false, true, false,
       kNotASimpleLight},
      {"simple scaling", [](double id) { glr_lightsimple_set_scaling(id, 3, 3); }, false, true,
       false, kNotASimpleLight},
      {"simple colour read", [](double id) { glr_lightsimple_get_color(id); }, false, true, false,
       kNotASimpleLight},
      {"simple destroyed", [](double id) { glr_lightsimple_destroy(id); }, false, true, false,
       kNotASimpleLight},
      {"mesh depth", [](double id) { glr_mesh_set_depth(id, 9); }, false, false, true, kNotAMesh},
      {"mesh transform", [](double id) { glr_mesh_set_transform(id, 1, 2, 3, 4, 5); }, false, false,
       true, kNotAMesh},
      {"mesh mask", [](double id) { glr_mesh_set_depth_mask(id, 1, 1); }, false, false, true,
       kNotAMesh},
      {"mesh position read", [](double id) { glr_mesh_get_position(id); }, false, false, true,
       kNotAMesh},
      {"mesh destroyed", [](double id) { glr_mesh_destroy(id); }, false, false, true, kNotAMesh},
      {"mesh update", [](double id) { glr_mesh_update(id); }, false, false, true, kNotAMesh},
      {"mesh draw", [](double id) { glr_mesh_draw(id, 255, 0.5); }, false, false, true, kNotAMesh},
      {"mesh box", [](double id) { glr_mesh_submesh_add_box(id, 4, 4, 0, 0); }, false, false, true,
       kNotAMesh},
      // The mesh is checked before the source is.
      {"mesh box of a sprite that does not exist",
       [](double id) { glr_mesh_submesh_add_box_from_sprite(id, -1, 0, 0); }, false, false, true,
       kNotAMesh},
      {"mesh tiles of an empty layer",
       [](double id) { glr_mesh_submesh_add_from_tiles(id, 1000, 0, 0); }, false, false, true,
       kNotAMesh},
      {"mesh list that does not exist", [](double id) { glr_mesh_submesh_add_list(id, -1, 0, 0); },
       false, false, true, kNotAMesh},
      {"mesh circle", [](double id) { glr_mesh_submesh_add_circle(id, 5, 4, 0, 0); }, false, false,
       true, kNotAMesh},
      {"mesh JSON points",
       [](double id) { glr_mesh_submesh_add_json(id, "[[0, 0], [4, 0], [0, 4]]", 0, 0); }, false,
       false, true, kNotAMesh},
      {"mesh path that does not exist", [](double id) { glr_mesh_submesh_add_path(id, -1, 0, 0); },
       false, false, true, kNotAMesh},
  };
  for (const auto& c : calls) {
    const struct {
      double id;
      bool accepted;
    } ids[] = {{light, c.on_light}, {simple, c.on_simple}, {mesh, c.on_mesh}};
    for (const auto& target : ids) {
      if (target.accepted) continue;
      SCOPED_TRACE(testing::Message() << c.what << " on entity " << target.id);
      debug_lines.clear();
      const std::string before = record_text(target.id);
      c.call(target.id);
      EXPECT_EQ(boxes(), std::vector<std::string>{c.text});
      EXPECT_EQ(record_text(target.id), before);
      EXPECT_TRUE(eng::ds_exists(target.id, eng::ds_type_list));
    }
  }
  const GlrState& s = glr_state();
  EXPECT_EQ(ids(s.GLR_LIGHT_LIST), (std::vector<double>{light}));
  EXPECT_EQ(ids(s.GLR_LIGHT_LIST_SIMPLE), (std::vector<double>{simple}));
  EXPECT_EQ(ids(s.GLR_MESH_STC_LIST), (std::vector<double>{mesh}));
  EXPECT_EQ(eng::ds_list_size(s.GLR_MESH_SORTED_LIST), 0);
}

// A list of someone else's whose field 0 holds a kind's tag passes that kind's check, so no box
// comes up; but it is no record of that kind, and nothing is written into it.
TEST_F(GlrChecksTest, AForeignListWithTheRightTagIsNeitherWarnedOfNorWritten) {
  for (double tag : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "tag " << tag);
    // As long as any record, so that a write would land.
    const eng::DsId foreign = eng::ds_list_create();
    eng::ds_list_add(foreign, tag);
    for (int i = 1; i < 30; ++i) eng::ds_list_add(foreign, 8);
    const std::string before = record_text(foreign);
    glr_light_set_intensity(foreign, 3);
    glr_light_set_position(foreign, 1, 2);
    glr_lightsimple_set_alpha(foreign, 0.5);
    glr_mesh_set_layer(foreign, 4);
    glr_mesh_set_scaling(foreign, 2, 2);
    EXPECT_EQ(record_text(foreign), before);
    // The calls made for another kind warn.
    const std::vector<std::string> wrong_kind =
        tag == 0   ? std::vector<std::string>{kNotASimpleLight, kNotAMesh, kNotAMesh}
        : tag == 1 ? std::vector<std::string>{kNotALight, kNotALight, kNotAMesh, kNotAMesh}
                   : std::vector<std::string>{kNotALight, kNotALight, kNotASimpleLight};
    EXPECT_EQ(boxes(), wrong_kind);
    debug_lines.clear();
  }
}

// A builder that adds many outlines checks its mesh once, as the other calls do; the vertex count
// reads each registered mesh through the mesh's own checked getter.
TEST_F(GlrChecksTest, ABuilderOfManyOutlinesAndTheVertexCountCheckEachMeshOnce) {
  make_entities();
  const eng::AssetIndex tiles = eng::asset_get_index("bgd_EnvironmentTiles");
  for (double x : {0, 32, 64}) eng::tile_add(tiles, 0, 0, 32, 32, x, 0, 1000);
  glr_mesh_submesh_add_from_tiles(light, 1000, 0, 0);
  EXPECT_EQ(boxes(), std::vector<std::string>{kNotAMesh});
  glr_mesh_submesh_add_from_tiles(mesh, 1000, 0, 0);
  glr_mesh_update(mesh);
  debug_lines.clear();
  EXPECT_EQ(glr_get_vertex_count(), 12);
  EXPECT_TRUE(boxes().empty());
  // A registry entry that names no mesh counts nothing, and says so.
  eng::ds_list_add(glr_state().GLR_MESH_DYN_LIST, light);
  EXPECT_EQ(glr_get_vertex_count(), 12);
  EXPECT_EQ(boxes(), std::vector<std::string>{kNotAMesh});
  eng::ds_list_delete(glr_state().GLR_MESH_DYN_LIST, 0);
}

TEST_F(GlrChecksTest, RightIdsAndTheUncheckedCallsShowNothing) {
  make_entities();
  glr_light_set_color(light, 65280);
  glr_light_set_transform(light, 1, 2, 3, 4, 5);
  glr_lightsimple_set_alpha(simple, 0.5);
  glr_mesh_set_depth(mesh, 9);
  glr_mesh_get_transform(mesh);
  EXPECT_EQ(glr_light_get_count(), 1);
  EXPECT_EQ(glr_lightsimple_get_count(), 1);
  // The colour getter reads field 11 of any list: a mesh's y scale.
  EXPECT_EQ(glr_light_get_color(mesh), 1);
  EXPECT_EQ(glr_light_get_color(light), 65280);
  glr_light_destroy_all();
  glr_lightsimple_destroy_all();
  glr_mesh_destroy_all();
  EXPECT_TRUE(boxes().empty());
}

TEST_F(GlrChecksTest, AStaleIdPassesOnceItNamesAnEntityOfTheKindAgain) {
  const eng::AssetIndex s = sprite(16, 16, 8, 8);
  const double light = glr_light_create(s, 0, 0, 0, 0, 1);
  glr_light_destroy(light);
  glr_light_set_color(light, 7);
  EXPECT_EQ(boxes(), std::vector<std::string>{kNotALight});

  // The engine gives the freed index to the next list: here a simple light.
  const double simple = glr_lightsimple_create(s, 0, 0, 0, 0, 1, 1);
  ASSERT_EQ(simple, light);
  debug_lines.clear();
  glr_lightsimple_set_color(light, 7);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(glr_lightsimple_get_color(simple), 7);
  glr_light_set_color(light, 9);
  EXPECT_EQ(boxes(), std::vector<std::string>{kNotALight});
  EXPECT_EQ(glr_lightsimple_get_color(simple), 7);

  // And once the index names a light again, the old id works on the new light.
  glr_lightsimple_destroy(simple);
  const double again = glr_light_create(s, 0, 0, 0, 0, 1);
  ASSERT_EQ(again, light);
  debug_lines.clear();
  glr_light_set_color(light, 9);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(glr_light_get_color(again), 9);
}

// Outside debug mode nothing is checked aloud; a wrong id still changes nothing.
using GlrChecksOutsideDebugModeTest = test::GlrRecordsFixture;

TEST_F(GlrChecksOutsideDebugModeTest, AWrongIdShowsNoBox) {
  GlrState& s = glr_state();
  EXPECT_TRUE(s.GLR_ERROR_ARGUMENT_LIGHT.empty());
  // Not even a text set by hand comes up: outside debug mode no check runs.
  s.GLR_ERROR_ARGUMENT_LIGHT = kNotALight;
  s.GLR_ERROR_ARGUMENT_MESH = kNotAMesh;
  s.GLR_ERROR_ARGUMENT_LIGHTSIMPLE = kNotASimpleLight;
  const double simple = glr_lightsimple_create(sprite(16, 16, 8, 8), 0, 0, 0, 0, 1, 1);
  const double mesh = glr_mesh_create(0, 0, 0);
  const std::string simple_before = record_text(simple), mesh_before = record_text(mesh);
  glr_light_set_color(simple, 7);
  glr_mesh_set_position(simple, 1, 1);
  glr_lightsimple_set_alpha(mesh, 0.5);
  EXPECT_EQ(record_text(simple), simple_before);
  EXPECT_EQ(record_text(mesh), mesh_before);
  EXPECT_TRUE(boxes().empty());
}

}  // namespace
}  // namespace game
