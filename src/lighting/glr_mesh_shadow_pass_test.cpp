// The mesh shadows of a light: dark behind a mesh that stands between the light and the ground,
// but only where nothing deeper than the mesh stands, and the light's clear flag.
#include <gtest/gtest.h>

#include "lighting/glr_light_test_support.h"

namespace game {
namespace {

using namespace glr_light;

class GlrMeshShadowTest : public test::GlrLightTest {
 protected:
  // The mesh stands 30 pixels right of the light; its shadow falls on behind it, to the right.
  static constexpr double kMeshX = kLightX + 30, kBehind = kLightX + 60, kBefore = kLightX - 30;
};

TEST_F(GlrMeshShadowTest, BehindAMeshBetweenItAndTheLightTheGroundIsDark) {
  for (double is_static : {0, 1}) {
    SCOPED_TRACE(is_static);
    fresh();
    const double l = light();
    const double mesh = box(kMeshX, kLightY, 10, is_static);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(red_at(l, kBehind, kLightY), 0) << "in its shadow";
    EXPECT_EQ(red_at(l, kBefore, kLightY), 255) << "on the light's side";
    EXPECT_EQ(red_at(l, kBehind, kLightY + 40), 255) << "beside the shadow";
    EXPECT_EQ(get(l, kClear), 0);

    // Out of the light's reach once its tolerance is taken off.
    put(mesh, glr_mesh::kScaledRadius, 30 - get(l, kScaledRadius) + get(l, kTolerance) - 0.01);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(red_at(l, kBehind, kLightY), 255) << "the surface is redrawn without it";
    EXPECT_EQ(get(l, kClear), 1);
    // At exactly its reach it casts again.
    put(mesh, glr_mesh::kScaledRadius, 30 - get(l, kScaledRadius) + get(l, kTolerance));
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(red_at(l, kBehind, kLightY), 0);
  }
}

TEST_F(GlrMeshShadowTest, AMeshOnAHigherLayerOrSwitchedOffCastsNothing) {
  const double l = light();
  const double mesh = box(kMeshX, kLightY, 10, 0);
  put(mesh, glr_mesh::kLayer, 1);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, kBehind, kLightY), 255);
  glr_light_set_layer(l, 1);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, kBehind, kLightY), 0) << "on the light's own layer";
  put(mesh, glr_mesh::kActive, 0);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, kBehind, kLightY), 255);
}

TEST_F(GlrMeshShadowTest, TheStrongerOfTheTwoShadowStrengthsDarkens) {
  const double l = light();
  const double mesh = box(kMeshX, kLightY, 10, 0);
  glr_light_set_shadow_strength(l, 0.5);
  put(mesh, glr_mesh::kShadowStrength, 0);
  ASSERT_EQ(render(), 1);
  EXPECT_NEAR(red_at(l, kBehind, kLightY), 128, 1);
  put(mesh, glr_mesh::kShadowStrength, 0.75);
  ASSERT_EQ(render(), 1);
  EXPECT_NEAR(red_at(l, kBehind, kLightY), 64, 1);
}

// A caster deeper than the mesh, in its shadow: the mesh's shadow does not fall on it, unless the
// mesh is deeper than the light and the deeper caster lies within the bias.
TEST_F(GlrMeshShadowTest, TheShadowFallsOnlyWhereNothingDeeperStands) {
  struct Case {
    const char* what;
    double light_depth, mesh_depth, caster_depth;
    double on_caster;
  };
  for (const Case& c :
       {Case{"a deeper caster stays lit", 50000, 50, 60000, 255},
        Case{"within the bias of a mesh deeper than the light", 50000, 60000, 70000, 0},
        Case{"no bias under a deeper light", 70000, 60000, 70000, 255}}) {
    SCOPED_TRACE(c.what);
    fresh();
    const double l = corner_light();
    put(l, kDepth, c.light_depth);
    box(kMeshX, kLightY, 10, 0, c.mesh_depth);
    // A 16-pixel square that casts nothing itself, in the shadow.
    box(kBehind, kLightY, 16, 0, c.caster_depth, false);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(red_at(l, kBehind, kLightY), c.on_caster);
    EXPECT_EQ(red_at(l, kBehind + 20, kLightY), 0) << "behind the deeper caster";
    EXPECT_EQ(red_at(l, kBehind, kLightY + 40), 255) << "beside the shadow";
  }
}

TEST_F(GlrMeshShadowTest, AStaticLightCastsOnlyTheMovingMeshesEachFrame) {
  const double l = light();
  glr_light_set_static(l, 1);
  const double fixed = box(kMeshX, kLightY, 10, 1);
  const double moving = box(kLightX, kLightY - 30, 10, 0);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, kBehind, kLightY), 0) << "the static mesh, from the cache";
  EXPECT_EQ(red_at(l, kLightX, kLightY - 60), 0) << "the moving mesh";
  // Both move; until the light is refreshed its cache keeps the static mesh where it was.
  glr_mesh_set_position(fixed, kLightX, kLightY + 30);
  glr_mesh_set_position(moving, kLightX - 30, kLightY);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, kBehind, kLightY), 0);
  EXPECT_EQ(red_at(l, kLightX, kLightY + 60), 255);
  EXPECT_EQ(red_at(l, kLightX, kLightY - 60), 255);
  EXPECT_EQ(red_at(l, kLightX - 60, kLightY), 0);
}

}  // namespace
}  // namespace game
