// The lighting library's light and mesh records: their fields at creation, through the setters,
// and the casters' depth order.
#include "lighting/glr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class GlrRecordsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 640, 480);
    glr_init(1);
  }
  static double at(double record, int pos) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(record), pos).real();
  }
  static eng::Matrix matrix(double record, int pos) {
    return eng::matrix_from_value(eng::ds_list_find_value(static_cast<eng::DsId>(record), pos));
  }
  // The point of the light's unit image square at (u, v) in the room.
  static std::array<double, 3> image_point(double light, double u, double v) {
    return eng::matrix_transform_vertex(matrix(light, glr_light::kWorldMatrix), u, v, 0);
  }
  static eng::AssetIndex point_mask() { return eng::asset_get_index("spr_light_mask_point"); }
};

// spr_light_mask_point: 256 x 256 with its origin at the centre.
constexpr double kCornerRadius = 181.01933598375618;  // sqrt(128^2 + 128^2)

TEST_F(GlrRecordsTest, ALightsFieldsAtCreation) {
  const double light = glr_light_create(point_mask(), 0, 300, 200, 255, -0.5);
  ASSERT_EQ(eng::ds_list_size(light), glr_light::kFieldCount);
  const struct {
    int pos;
    double value;
  } fields[] = {{glr_light::kKind, 0},
                {glr_light::kActive, 1},
                {glr_light::kStatic, 0},
                {glr_light::kX, 300},
                {glr_light::kY, 200},
                {glr_light::kRotation, 0},
                {glr_light::kDepth, 50000},
                {glr_light::kXScale, 1},
                {glr_light::kYScale, 1},
                {glr_light::kXOrigin, 128},
                {glr_light::kYOrigin, 128},
                {glr_light::kColour, 255},
                {glr_light::kIntensity, 0},
                {glr_light::kSprite, point_mask()},
                {glr_light::kSubimage, 0},
                {glr_light::kLayer, 0},
                {glr_light::kStaticSurface, -1},
                {glr_light::kClear, 0},
                {glr_light::kShadowStrength, 1},
                {glr_light::kTolerance, 30},
                {glr_light::kCulled, 0}};
  for (const auto& f : fields) EXPECT_EQ(at(light, f.pos), f.value) << "field " << f.pos;
  EXPECT_NEAR(at(light, glr_light::kRadius), kCornerRadius, 1e-9);
  EXPECT_NEAR(at(light, glr_light::kScaledRadius), kCornerRadius, 1e-9);
  for (int surface :
       {glr_light::kSurface, glr_light::kShadowSpriteSurface, glr_light::kShadowSpriteSurface2}) {
    EXPECT_EQ(eng::surface_get_width(at(light, surface)), 256);
    EXPECT_EQ(eng::surface_get_height(at(light, surface)), 256);
  }
  // The image's unit square lands on the sprite's place about its origin.
  const auto corner = image_point(light, 0, 0);
  EXPECT_NEAR(corner[0], 300 - 128, 1e-9);
  EXPECT_NEAR(corner[1], 200 - 128, 1e-9);
  EXPECT_EQ(eng::ds_list_find_index(glr_state().GLR_LIGHT_LIST, light), 0);
}

TEST_F(GlrRecordsTest, SettersKeepTheirFields) {
  const double light = glr_light_create(point_mask(), 0, 100, 100, 0, 1);
  const struct {
    const char* what;
    void (*set)(double light);
    int pos;
    double value;
  } cases[] = {
      {"intensity", [](double l) { glr_light_set_intensity(l, 0.45); }, glr_light::kIntensity,
       0.45},
      {"colour", [](double l) { glr_light_set_color(l, 4242); }, glr_light::kColour, 4242},
      {"strength above 1", [](double l) { glr_light_set_shadow_strength(l, 1.5); },
       glr_light::kShadowStrength, 1},
      {"strength below 0", [](double l) { glr_light_set_shadow_strength(l, -2); },
       glr_light::kShadowStrength, 0},
      {"layer", [](double l) { glr_light_set_layer(l, 2); }, glr_light::kLayer, 2},
      {"off", [](double l) { glr_light_set_active(l, 0); }, glr_light::kActive, 0},
      {"toggled on", [](double l) { glr_light_toggle(l); }, glr_light::kActive, 1},
      {"static", [](double l) { glr_light_set_static(l, 1); }, glr_light::kStatic, 1},
      {"rotation", [](double l) { glr_light_set_rotation(l, 90); }, glr_light::kRotation, 90},
      {"x", [](double l) { glr_light_set_position(l, 40, 60); }, glr_light::kX, 40},
      {"y scale", [](double l) { glr_light_set_scaling(l, 2, -3); }, glr_light::kYScale, -3},
  };
  for (const auto& c : cases) {
    c.set(light);
    EXPECT_EQ(at(light, c.pos), c.value) << c.what;
  }
  EXPECT_EQ(glr_light_get_intensity(light), 0.45);
  EXPECT_EQ(glr_light_get_color(light), 4242);
  EXPECT_EQ(glr_light_get_active(light), 1);
  EXPECT_EQ(glr_light_get_static(light), 1);
  // The scaled radius takes the larger scale as given, and the world matrix follows every
  // change: at (40, 60), turned 90 degrees, scaled 2 by -3, the sprite's origin stays put.
  EXPECT_NEAR(at(light, glr_light::kScaledRadius), kCornerRadius * 2, 1e-9);
  const auto origin = image_point(light, 0.5, 0.5);
  EXPECT_NEAR(origin[0], 40, 1e-9);
  EXPECT_NEAR(origin[1], 60, 1e-9);
  const auto corner = image_point(light, 0, 0);
  // (-128 * 2, -128 * -3) turned counter-clockwise on screen by 90 degrees.
  EXPECT_NEAR(corner[0], 40 + 384, 1e-9);
  EXPECT_NEAR(corner[1], 60 + 256, 1e-9);
}

TEST_F(GlrRecordsTest, RefreshAndStaticDropTheBakedShadows) {
  const double light = glr_light_create(point_mask(), 0, 100, 100, 0, 1);
  for (void (*drop)(double) :
       {+[](double l) { glr_light_refresh(l); }, +[](double l) { glr_light_set_static(l, 0); }}) {
    const double baked = eng::surface_create(16, 16);
    eng::ds_list_replace(light, glr_light::kStaticSurface, baked);
    drop(light);
    EXPECT_FALSE(eng::surface_exists(baked));
    EXPECT_EQ(at(light, glr_light::kStaticSurface), -1);
  }
}

TEST_F(GlrRecordsTest, DestroyingALightFreesItsSurfacesAndItsPlace) {
  const double light = glr_light_create(point_mask(), 0, 100, 100, 0, 1);
  const double surface = at(light, glr_light::kSurface);
  glr_light_destroy(light);
  EXPECT_FALSE(eng::ds_exists(light, eng::ds_type_list));
  EXPECT_FALSE(eng::surface_exists(surface));
  EXPECT_EQ(eng::ds_list_size(glr_state().GLR_LIGHT_LIST), 0);
}

TEST_F(GlrRecordsTest, IdsThatNameNoLightAreLeftAlone) {
  const eng::DsId other = eng::ds_list_create();
  eng::ds_list_add(other, 7, 8, 9);
  for (double id : {-1.0, 999.0, static_cast<double>(other)}) {
    glr_light_set_intensity(id, 3);
    glr_light_set_scaling(id, 2, 2);
    glr_light_refresh(id);
    glr_light_destroy(id);
    EXPECT_EQ(glr_light_get_intensity(id), 0);
    EXPECT_EQ(glr_light_get_active(id), 0);
  }
  EXPECT_EQ(at(other, 0), 7);
  EXPECT_EQ(eng::ds_list_size(other), 3);
}

TEST_F(GlrRecordsTest, BeforeStartUpALightStillKeepsItsSettings) {
  glr_free();
  const double light = glr_light_create(point_mask(), 0, 100, 100, 0, 0.5);
  glr_light_set_active(light, 0);
  EXPECT_EQ(glr_light_get_intensity(light), 0.5);
  EXPECT_EQ(glr_light_get_active(light), 0);
  EXPECT_EQ(glr_mesh_create(0, 0, 1), -1);
  glr_light_destroy(light);
  EXPECT_FALSE(eng::ds_exists(light, eng::ds_type_list));
}

TEST_F(GlrRecordsTest, AMeshsFieldsAtCreation) {
  const double mesh = glr_mesh_create(30, 40, 1);
  const double dynamic = glr_mesh_create(0, 0, 0);
  ASSERT_EQ(eng::ds_list_size(mesh), glr_mesh::kFieldCount);
  const struct {
    int pos;
    double value;
  } fields[] = {{glr_mesh::kKind, 2},
                {glr_mesh::kActive, 1},
                {glr_mesh::kDepth, 0},
                {glr_mesh::kShadowBuffer, -1},
                {glr_mesh::kFillBuffer, -1},
                {glr_mesh::kX, 30},
                {glr_mesh::kY, 40},
                {glr_mesh::kXScale, 1},
                {glr_mesh::kLayer, 0},
                {glr_mesh::kShadowStrength, 1},
                {glr_mesh::kDirectionalLength, 1},
                {glr_mesh::kDepthMask, -1},
                {glr_mesh::kDepthMaskSubimage, -1}};
  for (const auto& f : fields) EXPECT_EQ(at(mesh, f.pos), f.value) << "field " << f.pos;
  EXPECT_EQ(matrix(mesh, glr_mesh::kWorldMatrix)[12], 30);
  const GlrState& s = glr_state();
  EXPECT_EQ(eng::ds_list_find_index(s.GLR_MESH_STC_LIST, mesh), 0);
  EXPECT_EQ(eng::ds_list_find_index(s.GLR_MESH_DYN_LIST, dynamic), 0);
  EXPECT_EQ(eng::ds_list_size(s.GLR_MESH_SORTED_LIST), 0);
}

TEST_F(GlrRecordsTest, TheSortedListRunsFromTheGreatestDepth) {
  std::vector<double> mesh;
  for (int i = 0; i < 6; ++i) mesh.push_back(glr_mesh_create(0, 0, 0));
  const eng::DsId sorted = glr_state().GLR_MESH_SORTED_LIST;
  const auto order = [&] {
    std::vector<int> out;
    for (int i = 0; i < eng::ds_list_size(sorted); ++i) {
      const double id = eng::ds_list_find_value(sorted, i).real();
      for (int m = 0; m < 6; ++m)
        if (mesh[m] == id) out.push_back(m);
    }
    return out;
  };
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
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << "mesh " << s.mesh << " to " << s.depth);
    glr_mesh_set_depth(mesh[s.mesh], s.depth);
    EXPECT_EQ(order(), s.order);
    EXPECT_EQ(at(mesh[s.mesh], glr_mesh::kDepth), s.stored);
  }
}

}  // namespace
}  // namespace game
