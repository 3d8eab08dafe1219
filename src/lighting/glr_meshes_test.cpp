// The lighting library's mesh records: their fields at creation and through the setters, their
// registry lists, and the casters' depth order.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/ds.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_records_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

// Checks mesh records by creating them through the lighting library's own calls and reading the
// raw list fields back, so the setters, the getters and the stored layout are held to one another.
// A mesh is a list whose id is passed about as a double; creation enters it in the static or the
// dynamic registry, and a depth above 0 also enters it in the sorted list. The tests share the
// library's global state and compare whole registries, so they rely on starting with empty ones.
// The two helpers make what the library does not make here: a caster record and a buffer whose
// release can be seen.
class GlrMeshesTest : public test::GlrRecordsFixture {
 protected:
  /// A custom directional caster record as the library keeps them: its depth at field 2.
  static double custom_caster(double depth) {
    // Values are appended in order, so the depth lands at index 2. The record joins no registry
    // here; a test puts the id into the sorted list itself.
    const eng::DsId c = eng::ds_list_create();
    eng::ds_list_add(c, 4, 1, depth);
    return c;
  }
  /// A vertex buffer of one vertex, so that whether it still exists can be read.
  static double one_vertex_buffer() {
    // The tests read a freed buffer's vertex count as 0, so an empty buffer would look the same
    // before and after its release. One vertex makes the count fall from 1 to 0.
    const double buf = eng::vertex_create_buffer();
    eng::vertex_begin(buf, glr_state().GLR_MODEL_FORMAT);
    eng::vertex_position(buf, 0, 0);
    eng::vertex_end(buf);
    return buf;
  }
};

TEST_F(GlrMeshesTest, AMeshsFieldsAtCreation) {
  const double mesh = glr_mesh_create(30, 40, 1);
  const double dynamic = glr_mesh_create(0, 0, 0);
  ASSERT_EQ(eng::ds_list_size(mesh), glr_mesh::kFieldCount);
  ASSERT_EQ(glr_mesh::kFieldCount, 25);
  // These 23 rows and the outline list and world matrix checked below make up the 25 fields. Those
  // two hold an id and a matrix, so they have no fixed number to compare with.
  const struct {
    int pos;
    double value;
  } fields[] = {{glr_mesh::kKind, 2},
                {glr_mesh::kActive, 1},
                {glr_mesh::kDepth, 0},
                {glr_mesh::kStatic, 1},
                {glr_mesh::kShadowBuffer, -1},
                {glr_mesh::kFillBuffer, -1},
                {glr_mesh::kX, 30},
                {glr_mesh::kY, 40},
                {glr_mesh::kRotation, 0},
                {glr_mesh::kXScale, 1},
                {glr_mesh::kYScale, 1},
                {glr_mesh::kRadius, 0},
                {glr_mesh::kScaledRadius, 0},
                {glr_mesh::kCoordinateCount, 0},
                {glr_mesh::kFillCount, 0},
                {glr_mesh::kVertexCount, 0},
                {glr_mesh::kLayer, 0},
                {glr_mesh::kShadowStrength, 1},
                {glr_mesh::kDirectionalLength, 1},
                {glr_mesh::kHeight, 0},
                {glr_mesh::kDepthMask, -1},
                {glr_mesh::kDepthMaskSubimage, -1},
                {glr_mesh::kUnused, 0}};
  for (const auto& f : fields) EXPECT_EQ(at(mesh, f.pos), f.value) << "field " << f.pos;
  EXPECT_EQ(at(dynamic, glr_mesh::kStatic), 0);
  const double outlines = at(mesh, glr_mesh::kSubmeshList);
  EXPECT_TRUE(eng::ds_exists(outlines, eng::ds_type_list));
  EXPECT_EQ(eng::ds_list_size(outlines), 0);
  // Each mesh needs an outline list of its own: with a shared one, destroying either mesh would
  // free the other's outlines.
  EXPECT_NE(outlines, at(dynamic, glr_mesh::kSubmeshList));
  EXPECT_EQ(matrix(mesh, glr_mesh::kWorldMatrix), eng::matrix_build(30, 40, 0, 0, 0, 0, 1, 1, 1));
  // The transform reads x, y, x scale, y scale, rotation, while matrix_build takes the rotation
  // before the scales.
  EXPECT_EQ(glr_mesh_get_transform(mesh), (std::array<double, 5>{30, 40, 1, 1, 0}));
  EXPECT_EQ(glr_mesh_get_bcircle(mesh), 0);
  EXPECT_EQ(glr_mesh_get_vertex_count(mesh), 0);
  const GlrState& s = glr_state();
  EXPECT_EQ(ids(s.GLR_MESH_STC_LIST), (std::vector<double>{mesh}));
  EXPECT_EQ(ids(s.GLR_MESH_DYN_LIST), (std::vector<double>{dynamic}));
  EXPECT_EQ(eng::ds_list_size(s.GLR_MESH_SORTED_LIST), 0);
}

// Only 1 makes a static mesh; the static field says which list the mesh joined, whatever it was
// given, so that destroying it finds it there.
TEST_F(GlrMeshesTest, TheStaticFieldNamesTheListTheMeshJoined) {
  const GlrState& s = glr_state();
  // Neither 0.7 nor 2 equals 1, so both give dynamic meshes. 1.00000000001 differs from 1 by so
  // little that it counts as equal.
  const struct {
    double is_static;
    bool joins_static;
  } cases[] = {{0.7, false}, {2, false}, {1.00000000001, true}};
  for (const auto& [is_static, joins_static] : cases) {
    SCOPED_TRACE(testing::Message() << "static " << is_static);
    const double mesh = glr_mesh_create(0, 0, is_static);
    const bool joined_static = eng::ds_list_find_index(s.GLR_MESH_STC_LIST, mesh) >= 0;
    EXPECT_EQ(joined_static, joins_static);
    // The field holds the outcome as 0 or 1, not the argument: a mesh made with 0.7 stores 0.
    EXPECT_EQ(at(mesh, glr_mesh::kStatic), joined_static ? 1 : 0);
    glr_mesh_destroy(mesh);
    // Summing both registries catches an entry left in either one, and shows that the next case
    // starts from none.
    EXPECT_EQ(eng::ds_list_size(s.GLR_MESH_STC_LIST) + eng::ds_list_size(s.GLR_MESH_DYN_LIST), 0);
  }
}

TEST_F(GlrMeshesTest, PlainPropertiesAreStoredAsTheSettersSay) {
  const double mesh = glr_mesh_create(0, 0, 1);
  // The rows run in order on one mesh. The depth mask call writes both the mask and its frame, so
  // the frame's row has an empty setter and reads what the row before it left; keep the two
  // together. Strength is clamped to 0 to 1, while the active value 0.4 is stored unrounded.
  const struct {
    const char* what;
    void (*set)(double mesh);
    int pos;
    double value;
  } cases[] = {
      {"inactive", [](double m) { glr_mesh_set_active(m, 0.4); }, glr_mesh::kActive, 0.4},
      {"layer", [](double m) { glr_mesh_set_layer(m, 3); }, glr_mesh::kLayer, 3},
      {"height", [](double m) { glr_mesh_set_height(m, 29); }, glr_mesh::kHeight, 29},
      {"directional length", [](double m) { glr_mesh_set_directional_shadow_length(m, 2.5); },
       glr_mesh::kDirectionalLength, 2.5},
      {"depth mask", [](double m) { glr_mesh_set_depth_mask(m, 7, 2); }, glr_mesh::kDepthMask, 7},
      {"depth mask frame", [](double) {}, glr_mesh::kDepthMaskSubimage, 2},
      {"strength below 0", [](double m) { glr_mesh_set_shadow_strength(m, -0.5); },
       glr_mesh::kShadowStrength, 0},
      {"strength above 1", [](double m) { glr_mesh_set_shadow_strength(m, 3); },
       glr_mesh::kShadowStrength, 1},
      {"strength inside", [](double m) { glr_mesh_set_shadow_strength(m, 0.3); },
       glr_mesh::kShadowStrength, 0.3},
  };
  for (const auto& c : cases) {
    c.set(mesh);
    EXPECT_EQ(at(mesh, c.pos), c.value) << c.what;
  }
  // Setters must replace fields in place; an append would lengthen the record.
  EXPECT_EQ(eng::ds_list_size(mesh), glr_mesh::kFieldCount);
}

TEST_F(GlrMeshesTest, TheTransformSettersKeepTheMatrixAndTheScaledRadius) {
  const double mesh = glr_mesh_create(10, 20, 0);
  // What an update of the outlines found.
  eng::ds_list_replace(mesh, glr_mesh::kRadius, 10);
  // The plain radius must stay 10 through every change, since only the scaled one follows the
  // scales. Comparing the matrix each time shows that no setter leaves it behind the fields.
  const auto expect_placed = [&](std::array<double, 5> t, double scaled_radius) {
    EXPECT_EQ(glr_mesh_get_transform(mesh), t);
    EXPECT_EQ(glr_mesh_get_position(mesh), (std::array<double, 2>{t[0], t[1]}));
    EXPECT_EQ(glr_mesh_get_scaling(mesh), (std::array<double, 2>{t[2], t[3]}));
    EXPECT_EQ(glr_mesh_get_rotation(mesh), t[4]);
    EXPECT_EQ(matrix(mesh, glr_mesh::kWorldMatrix),
              eng::matrix_build(t[0], t[1], 0, 0, 0, t[4], t[2], t[3], 1));
    EXPECT_EQ(at(mesh, glr_mesh::kScaledRadius), scaled_radius);
    EXPECT_EQ(glr_mesh_get_bcircle(mesh), 10);
  };
  glr_mesh_set_scaling(mesh, 2, 3);
  expect_placed({10, 20, 2, 3, 0}, 30);
  glr_mesh_set_position(mesh, -5, 6);
  expect_placed({-5, 6, 2, 3, 0}, 30);
  glr_mesh_set_rotation(mesh, 30);
  expect_placed({-5, 6, 2, 3, 30}, 30);
  // The larger scale is taken with its sign: of -4 and 1 it is 1, so the scaled radius is 10 x 1 =
  // 10, not 40.
  glr_mesh_set_scaling(mesh, -4, 1);
  expect_placed({-5, 6, -4, 1, 30}, 10);
  glr_mesh_set_transform(mesh, 1, 2, 2, 3, 90);
  expect_placed({1, 2, 2, 3, 90}, 30);
  // A point of the outline goes through the scales, then the turn, then the move.
  const auto p = eng::matrix_transform_vertex(matrix(mesh, glr_mesh::kWorldMatrix), 1, 0, 0);
  // Point (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, -2) with y running down, then
  // moved by (1, 2) to (1, 0). The tolerance absorbs the rounding in the turn.
  EXPECT_NEAR(p[0], 1, 1e-9);
  EXPECT_NEAR(p[1], 2 - 2, 1e-9);
}

TEST_F(GlrMeshesTest, TheSortedListRunsFromTheGreatestDepth) {
  std::vector<double> mesh;
  for (int i = 0; i < 6; ++i) mesh.push_back(glr_mesh_create(0, 0, 0));
  const eng::DsId sorted = glr_state().GLR_MESH_SORTED_LIST;
  // Turns the ids in the sorted list into positions in the mesh vector, so the expected orders can
  // be written as small numbers. A mesh listed twice would appear twice.
  const auto order = [&] {
    std::vector<int> out;
    for (int i = 0; i < eng::ds_list_size(sorted); ++i) {
      const double id = eng::ds_list_find_value(sorted, i).real();
      for (int m = 0; m < 6; ++m)
        if (mesh[m] == id) out.push_back(m);
    }
    return out;
  };
  // Each row builds on the list the rows before it left, so none can be moved alone. The depth is
  // cut to a whole number and held within 0 to 16777215 before it is stored: 7.9 becomes 7, 2e7
  // becomes the upper limit, and -4 and 0.4 both become 0, which keeps the mesh out of the list.
  const struct {
    int mesh;
    double depth;
    std::vector<int> order;  // meshes by index, front to back
    double stored;
  } steps[] = {
      {0, 5, {0}, 5},
      {1, 10, {1, 0}, 10},
      {2, 5, {1, 2, 0}, 5},  // before the first of equal depth
      {3, 0, {1, 2, 0}, 0},  // depth 0 stays out
      {4, 7.9, {1, 4, 2, 0}, 7},
      {5, 2e7, {5, 1, 4, 2, 0}, 16777215},
      {1, 0, {5, 4, 2, 0}, 0},  // back to 0 leaves the list
      {0, 6, {5, 4, 0, 2}, 6},  // moves, not copied
      {2, -4, {5, 4, 0}, 0},
      {3, 0.4, {5, 4, 0}, 0},
      {3, 6, {5, 4, 3, 0}, 6},  // the last one set leads its equals
      {0, 6, {5, 4, 0, 3}, 6},  // so its own depth again moves it to the front of them
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << "mesh " << s.mesh << " to " << s.depth);
    glr_mesh_set_depth(mesh[s.mesh], s.depth);
    EXPECT_EQ(order(), s.order);
    EXPECT_EQ(at(mesh[s.mesh], glr_mesh::kDepth), s.stored);
  }
}

TEST_F(GlrMeshesTest, EqualDepthsGoInFrontOfTheOnesAlreadyThere) {
  const double a = glr_mesh_create(0, 0, 1), b = glr_mesh_create(0, 0, 1),
               c = glr_mesh_create(0, 0, 1);
  const eng::DsId sorted = glr_state().GLR_MESH_SORTED_LIST;
  glr_mesh_set_depth(a, 50);
  glr_mesh_set_depth(b, 80);
  glr_mesh_set_depth(c, 50);
  EXPECT_EQ(ids(sorted), (std::vector<double>{b, c, a}));
  // Setting the depth a mesh already has is not a no-op: it is taken out and put back ahead of its
  // equals, so a passes c.
  glr_mesh_set_depth(a, 50);
  EXPECT_EQ(ids(sorted), (std::vector<double>{b, a, c}));

  // A custom directional caster in the list is ordered by the same depth field.
  const double caster = custom_caster(60);
  // A plain insert does no sorting, so the place must be right by hand: index 1 puts depth 60
  // between b at 80 and a at 50.
  eng::ds_list_insert(sorted, 1, caster);
  glr_mesh_set_depth(c, 70);
  EXPECT_EQ(ids(sorted), (std::vector<double>{b, c, caster, a}));
  glr_mesh_set_depth(c, 55);
  EXPECT_EQ(ids(sorted), (std::vector<double>{b, caster, c, a}));
}

TEST_F(GlrMeshesTest, DestroyingAMeshFreesWhatItOwnsAndEveryPlace) {
  const GlrState& s = glr_state();
  const double first = glr_mesh_create(0, 0, 0), mesh = glr_mesh_create(0, 0, 0),
               last = glr_mesh_create(0, 0, 0), undepthed = glr_mesh_create(0, 0, 1);
  // Equal depths go in at the front, so the sorted list now reads last, mesh, first, with the mesh
  // to be destroyed in the middle.
  for (double m : {first, mesh, last}) glr_mesh_set_depth(m, 10);
  const double outlines = at(mesh, glr_mesh::kSubmeshList);
  // An outline as the outline builders add it: owned by the list.
  const eng::DsId outline = eng::ds_list_create();
  eng::ds_list_add(outlines, outline);
  // The mark makes the outer list own the entry at index 0, so destroying the outer list destroys
  // the outline too. Unmarked, the outline would be a mere number and would outlive the mesh.
  eng::ds_list_mark_as_list(outlines, 0);
  // Buffer 0 is a real buffer.
  const double shadow = one_vertex_buffer(), fill = one_vertex_buffer();
  // A record uses -1 for no buffer, so 0 must be freed like any other id. The assertion makes sure
  // this case is really the one tested.
  ASSERT_EQ(shadow, 0);
  eng::ds_list_replace(mesh, glr_mesh::kShadowBuffer, shadow);
  eng::ds_list_replace(mesh, glr_mesh::kFillBuffer, fill);

  glr_mesh_destroy(mesh);
  EXPECT_FALSE(eng::ds_exists(mesh, eng::ds_type_list));
  EXPECT_FALSE(eng::ds_exists(outlines, eng::ds_type_list));
  EXPECT_FALSE(eng::ds_exists(outline, eng::ds_type_list));
  EXPECT_EQ(eng::vertex_get_number(shadow), 0);
  EXPECT_EQ(eng::vertex_get_number(fill), 0);
  EXPECT_EQ(ids(s.GLR_MESH_DYN_LIST), (std::vector<double>{first, last}));
  EXPECT_EQ(ids(s.GLR_MESH_SORTED_LIST), (std::vector<double>{last, first}));

  // A mesh never given a depth leaves the sorted list as it was.
  glr_mesh_destroy(undepthed);
  // The undepthed mesh was the only static one, so its registry is now empty.
  EXPECT_EQ(eng::ds_list_size(s.GLR_MESH_STC_LIST), 0);
  EXPECT_EQ(ids(s.GLR_MESH_SORTED_LIST), (std::vector<double>{last, first}));

  // The freed index names the next mesh, which starts afresh.
  const double again = glr_mesh_create(5, 5, 1);
  // Ids are reused, so an entry left behind in a registry would now point at this new mesh. That
  // is why destruction must clear every place.
  EXPECT_EQ(again, mesh);
  EXPECT_EQ(at(again, glr_mesh::kDepth), 0);
  EXPECT_EQ(ids(s.GLR_MESH_SORTED_LIST), (std::vector<double>{last, first}));
}

TEST_F(GlrMeshesTest, DestroyingAllEmptiesEveryListAndFreesTheDepthSurface) {
  GlrState& s = glr_state();
  // With no meshes at all, the custom casters still leave the sorted list.
  const double caster = custom_caster(5);
  eng::ds_list_add(s.GLR_MESH_SORTED_LIST, caster);
  s.GLR_DEPTH_SURFACE = eng::surface_create(8, 8);
  // The surface's number is kept apart so that its release can be checked whatever becomes of the
  // state field. The field keeps the old number afterwards, so a value there does not prove that a
  // surface exists.
  const double depth_surface = s.GLR_DEPTH_SURFACE;
  glr_mesh_destroy_all();
  EXPECT_EQ(eng::ds_list_size(s.GLR_MESH_SORTED_LIST), 0);
  EXPECT_FALSE(eng::surface_exists(depth_surface));
  EXPECT_EQ(s.GLR_DEPTH_SURFACE, depth_surface);

  std::vector<double> meshes, outlines;
  // Static and dynamic meshes alternate, and each gets a depth, so all three lists have entries to
  // lose.
  for (double is_static : {1, 0, 1, 0}) {
    meshes.push_back(glr_mesh_create(0, 0, is_static));
    outlines.push_back(at(meshes.back(), glr_mesh::kSubmeshList));
    glr_mesh_set_depth(meshes.back(), 3);
  }
  const double fill = one_vertex_buffer();
  // Only the second mesh gets a buffer; the others keep -1, so one call meets both kinds.
  eng::ds_list_replace(meshes[1], glr_mesh::kFillBuffer, fill);
  glr_mesh_destroy_all();
  for (double id : meshes) EXPECT_FALSE(eng::ds_exists(id, eng::ds_type_list));
  for (double id : outlines) EXPECT_FALSE(eng::ds_exists(id, eng::ds_type_list));
  EXPECT_EQ(eng::vertex_get_number(fill), 0);
  for (eng::DsId list : {s.GLR_MESH_STC_LIST, s.GLR_MESH_DYN_LIST, s.GLR_MESH_SORTED_LIST})
    EXPECT_EQ(eng::ds_list_size(list), 0);
}

}  // namespace
}  // namespace game
