// The lighting library's simple lights: their record, setters, getters and registry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ds.h"
#include "lighting/glr.h"
#include "lighting/glr_records_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

using GlrSimpleLightsTest = test::GlrRecordsFixture;

// Tests simple light records from creation to teardown by reading the stored lists directly: the
// exact fields at creation, the fields each setter writes, and the registry's order and count. The
// shared fixture makes sprites of a given size and origin and reads a field or a whole list. Each
// test makes its own lights, and the last one stops the library midway, so what follows that call
// runs without a registry.
TEST_F(GlrSimpleLightsTest, ASimpleLightsFieldsAtCreation) {
  const eng::AssetIndex s = sprite(64, 32, 32, 16);
  const double light = glr_lightsimple_create(s, 2, 300, 200, 255, 0.75, -2);
  ASSERT_EQ(eng::ds_list_size(light), 18);
  // Unused positions are listed too, so a shifted field is caught. Position 13 is 0 because the
  // intensity of -2 was raised to 0, and position 17 is the distance from the origin (32, 16) to a
  // corner.
  const double fields[18] = {1,    1,   0,
                             300,  200, 0,
                             0,    1,   1,
                             0,    0,   255,
                             0.75, 0,   static_cast<double>(s),
                             2,    0,   std::sqrt(32.0 * 32 + 16 * 16)};
  for (int pos = 0; pos < 18; ++pos)
    EXPECT_DOUBLE_EQ(at(light, pos), fields[pos]) << "field " << pos;
  EXPECT_EQ(ids(glr_state().GLR_LIGHT_LIST_SIMPLE), (std::vector<double>{light}));
}

TEST_F(GlrSimpleLightsTest, SettersStoreTheirValuesAsGiven) {
  const double light = glr_lightsimple_create(sprite(64, 32, 32, 16), 0, 0, 0, 0, 1, 1);
  // From its corner origin this sprite would reach about 282.8, so the radius check after the loop
  // fails if setting a sprite measures it again.
  const eng::AssetIndex larger = sprite(200, 200, 0, 0);
  // The setters are wrapped to one signature so that a single table can hold them; those that take
  // one value ignore b.
  const struct {
    const char* what;
    void (*set)(double light, double a, double b);
    double a, b;
    int pos_a, pos_b;  // -1: one value only
  } cases[] = {
      {"active", [](double l, double a, double) { glr_lightsimple_set_active(l, a); }, 0.5, 0,
       glr_simple_light::kActive, -1},
      {"alpha", [](double l, double a, double) { glr_lightsimple_set_alpha(l, a); }, 0.25, 0,
       glr_simple_light::kAlpha, -1},
      {"colour", [](double l, double a, double) { glr_lightsimple_set_color(l, a); }, 65280, 0,
       glr_simple_light::kColour, -1},
      {"intensity below 0", [](double l, double a, double) { glr_lightsimple_set_intensity(l, a); },
       -2, 0, glr_simple_light::kIntensity, -1},
      {"position", [](double l, double a, double b) { glr_lightsimple_set_position(l, a, b); }, 12,
       -34, glr_simple_light::kX, glr_simple_light::kY},
      {"rotation", [](double l, double a, double) { glr_lightsimple_set_rotation(l, a); }, 270, 0,
       glr_simple_light::kRotation, -1},
      {"scaling", [](double l, double a, double b) { glr_lightsimple_set_scaling(l, a, b); }, -2, 3,
       glr_simple_light::kXScale, glr_simple_light::kYScale},
      {"sprite",
       [](double l, double a, double b) {
         // The table carries doubles, so the sprite's id is turned back into an index for the
         // call.
         glr_lightsimple_set_sprite(l, static_cast<eng::AssetIndex>(a), b);
       },
       static_cast<double>(larger), 4, glr_simple_light::kSprite, glr_simple_light::kSubimage},
  };
  for (const auto& c : cases) {
    c.set(light, c.a, c.b);
    EXPECT_EQ(at(light, c.pos_a), c.a) << c.what;
    if (c.pos_b >= 0) {
      EXPECT_EQ(at(light, c.pos_b), c.b) << c.what;
    }
  }
  // The cases share one light, so these values also show that no later setter wrote over the first
  // three.
  EXPECT_EQ(glr_lightsimple_get_active(light), 0.5);
  EXPECT_EQ(glr_lightsimple_get_alpha(light), 0.25);
  EXPECT_EQ(glr_lightsimple_get_color(light), 65280);
  // The radius stays the first sprite's.
  EXPECT_NEAR(at(light, glr_simple_light::kRadius), std::sqrt(32.0 * 32 + 16 * 16), 1e-9);
  // Setters overwrite in place; one that appended would make the record longer.
  EXPECT_EQ(eng::ds_list_size(light), 18);
}

TEST_F(GlrSimpleLightsTest, TheRegistryKeepsItsOrderAndItsCount) {
  const eng::AssetIndex s = sprite(8, 8, 4, 4);
  std::vector<double> lights;
  for (int i = 0; i < 3; ++i) lights.push_back(glr_lightsimple_create(s, 0, i, 0, 0, 1, 0));
  EXPECT_EQ(glr_lightsimple_get_count(), 3);
  // The middle one goes, so that its neighbours show whether the order is kept.
  glr_lightsimple_destroy(lights[1]);
  EXPECT_FALSE(eng::ds_exists(lights[1], eng::ds_type_list));
  EXPECT_EQ(glr_lightsimple_get_count(), 2);
  EXPECT_EQ(ids(glr_state().GLR_LIGHT_LIST_SIMPLE), (std::vector<double>{lights[0], lights[2]}));
  // The freed index names the next simple light.
  EXPECT_EQ(glr_lightsimple_create(s, 0, 0, 0, 0, 1, 0), lights[1]);

  glr_lightsimple_destroy_all();
  EXPECT_EQ(glr_lightsimple_get_count(), 0);
  // The id in lights[1] belongs to the light made just above, and the sweep has to free that one
  // as well.
  for (double light : lights) EXPECT_FALSE(eng::ds_exists(light, eng::ds_type_list));
  // A sweep over an empty registry has to leave it empty.
  glr_lightsimple_destroy_all();
  EXPECT_EQ(glr_lightsimple_get_count(), 0);

  // Before start-up a simple light joins no registry, but its record is the caller's to use.
  glr_free();
  const double early = glr_lightsimple_create(s, 0, 0, 0, 0, 1, 0);
  EXPECT_EQ(glr_lightsimple_get_count(), 0);
  glr_lightsimple_set_alpha(early, 0.5);
  EXPECT_EQ(glr_lightsimple_get_alpha(early), 0.5);
  // No registry holds this record, so destroying it by id is what frees it.
  glr_lightsimple_destroy(early);
  EXPECT_FALSE(eng::ds_exists(early, eng::ds_type_list));
}

}  // namespace
}  // namespace game
