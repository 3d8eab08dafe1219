// The mesh shadows of a light: dark behind a mesh that stands between the light and the ground,
// but only where nothing deeper than the mesh stands, and the light's clear flag.
#include <gtest/gtest.h>

#include <cmath>

#include "lighting/glr_light_test_support.h"
#include "lighting/glr_mesh_shapes.h"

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

// A mesh wholly beyond the light's surface casts nothing on it and is not drawn; one over the edge
// still darkens it. A mesh steps out along one axis of the light's own frame, from near the light
// to the light's reach, and the surface's last pixel on that axis must be dark while the mesh's
// near side is nearer the light than that pixel, by more than the depth surface's coarser texels
// blur, and lit once the near side is past it, whatever the light's origin and turn and the
// mesh's scale. (Mirrored, a mesh's walls turn round: its shadow falls from its far side on.)
TEST_F(GlrMeshShadowTest, AMeshDarkensTheSurfacesEdgeUntilItsNearSideIsPastIt) {
  struct Case {
    const char* what;
    bool corner;      // the light's origin at (40, 48) of its 128-pixel square, else the middle
    double rotation;  // the light's, a quarter turn at a time
    double ax, ay;    // the axis of the light's own frame the mesh steps along
    double xscale;    // the mesh's, across the room
  };
  for (const Case& c : {Case{"right", false, 0, 1, 0, 1}, Case{"left", false, 0, -1, 0, 1},
                        Case{"down", false, 0, 0, 1, 1}, Case{"up", false, 0, 0, -1, 1},
                        Case{"off centre, right", true, 0, 1, 0, 1},
                        Case{"off centre, left", true, 0, -1, 0, 1},
                        Case{"off centre, down", true, 0, 0, 1, 1},
                        Case{"off centre, up", true, 0, 0, -1, 1},
                        Case{"off centre, turned a quarter, right", true, 90, 1, 0, 1},
                        Case{"off centre, turned a quarter, down", true, 90, 0, 1, 1},
                        Case{"off centre, turned half, down", true, 180, 0, 1, 1},
                        Case{"off centre, turned three quarters, right", true, 270, 1, 0, 1},
                        Case{"a mirrored, stretched mesh, off centre, right", true, 0, 1, 0, -3},
                        Case{"a mirrored, stretched mesh, off centre, down", true, 0, 0, 1, -3}}) {
    SCOPED_TRACE(c.what);
    fresh();
    const double xo = c.corner ? 40 : kLightSide / 2, yo = c.corner ? 48 : kLightSide / 2;
    const double l = light(kLightX, kLightY, eng::c_white, xo, yo);
    glr_light_set_rotation(l, c.rotation);
    // How far the surface reaches from the light along the axis, in its own frame.
    const double edge = c.ax > 0 ? kLightSide - xo : c.ax < 0 ? xo : c.ay > 0 ? kLightSide - yo : yo;
    // The axis in the room (the light's frame turns counter-clockwise on screen).
    const double a = c.rotation * M_PI / 180;
    const double rx = std::round(c.ax * std::cos(a) + c.ay * std::sin(a));
    const double ry = std::round(-c.ax * std::sin(a) + c.ay * std::cos(a));
    // A 10-pixel square, its half along the axis scaled.
    const double half = 5 * (rx != 0 ? std::abs(c.xscale) : 1);
    const double mesh = glr_mesh_create(kLightX, kLightY, 0);
    glr_mesh_submesh_add_box(mesh, 10, 10, -5, -5);
    glr_mesh_update(mesh);
    glr_mesh_set_scaling(mesh, c.xscale, 1);
    const double probe_x = kLightX + rx * (edge - 0.5), probe_y = kLightY + ry * (edge - 0.5);
    const double reach = get(l, kScaledRadius) + get(mesh, glr_mesh::kScaledRadius);
    ASSERT_EQ(render(), 1);
    int dark = 0, lit = 0;
    for (double d = half + 8; d <= reach; ++d) {
      SCOPED_TRACE(d);
      glr_mesh_set_position(mesh, kLightX + rx * d, kLightY + ry * d);
      ASSERT_EQ(render(), 1);
      const double near = d - half, from = c.xscale < 0 ? d + half : near;
      if (from <= edge - 3) {
        EXPECT_EQ(red_at(l, probe_x, probe_y), 0);
        ++dark;
      } else if (near >= edge) {
        EXPECT_EQ(red_at(l, probe_x, probe_y), 255);
        ++lit;
      }
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(lit, 4) << "meshes wholly beyond the surface, by more than four pixels";
  }
}

// A mesh's outline that grows is taken as it now is: its shadow falls on the surface again.
TEST_F(GlrMeshShadowTest, AMeshBeyondTheSurfaceThatGrowsOntoItCastsOnIt) {
  const double l = light();
  const double mesh = glr_mesh_create(kLightX + kLightSide / 2 + 20, kLightY, 0);
  glr_mesh_submesh_add_box(mesh, 10, 10, -5, -5);
  glr_mesh_update(mesh);
  const double edge_x = kLightX + kLightSide / 2 - 0.5;
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, edge_x, kLightY), 255);
  // From 80 to 30 pixels before its origin: its far side 54 pixels from the light.
  glr_mesh_submesh_add_box(mesh, 50, 10, -80, -5);
  glr_mesh_update(mesh);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, edge_x, kLightY), 0);
}

}  // namespace
}  // namespace game
