// The lighting library's light and occluder records: their fields at creation, through the
// setters, and their registries.
#include "lighting/glr.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr_records_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

// Makes lights and occluders, changes them through the public calls, and reads the outcome
// straight from the records, which are lists with one field per position. Geometry is checked by
// sending corners of the image's unit square through the stored world matrix, so position,
// rotation, scale and origin are tested together. Where a call should change nothing, the text of
// the whole record is compared before and after. In several tables the rows share one light and
// build on each other, so their order matters. Registries are read from the library's state, which
// is also where a record's place in the order shows.
class GlrRecordsTest : public test::GlrRecordsFixture {
 protected:
  // The point of the light's unit image square at (u, v) in the room.
  static std::array<double, 3> image_point(double light, double u, double v) {
    // (0, 0) is the image's top left corner and (1, 1) its bottom right, whatever the sprite's
    // size, because the matrix carries the size and scale. For a sprite with a centred origin,
    // (0.5, 0.5) lands on the light's own position.
    return eng::matrix_transform_vertex(matrix(light, glr_light::kWorldMatrix), u, v, 0);
  }
  static eng::AssetIndex point_mask() { return eng::asset_get_index("spr_light_mask_point"); }
};

// spr_light_mask_point: 256 x 256 with its origin at the centre.
constexpr double kCornerRadius = 181.01933598375618;  // sqrt(128^2 + 128^2)

TEST_F(GlrRecordsTest, ALightsFieldsAtCreation) {
  // The intensity of -0.5 is below the range on purpose: creation raises it to 0, as the table
  // shows. The setter does not do this and stores a negative intensity as given.
  const double light = glr_light_create(point_mask(), 0, 300, 200, 255, -0.5);
  ASSERT_EQ(eng::ds_list_size(light), glr_light::kFieldCount);
  // Written as a number so that adding or removing a field fails here, and its starting value gets
  // looked at.
  ASSERT_EQ(glr_light::kFieldCount, 29);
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
                {glr_light::kUnused, 0},
                {glr_light::kIntensity, 0},
                {glr_light::kSprite, static_cast<double>(point_mask())},
                {glr_light::kSubimage, 0},
                {glr_light::kLayer, 0},
                {glr_light::kStaticSurface, -1},
                {glr_light::kClear, 0},
                {glr_light::kShadowStrength, 1},
                {glr_light::kTolerance, 30},
                {glr_light::kCulled, 0}};
  for (const auto& f : fields) EXPECT_EQ(at(light, f.pos), f.value) << "field " << f.pos;
  // A new light has scale 1 on both axes, so the plain and the scaled radius agree.
  EXPECT_NEAR(at(light, glr_light::kRadius), kCornerRadius, 1e-9);
  EXPECT_NEAR(at(light, glr_light::kScaledRadius), kCornerRadius, 1e-9);
  for (int surface :
       {glr_light::kSurface, glr_light::kShadowSpriteSurface, glr_light::kShadowSpriteSurface2}) {
    // The working surfaces take the size of the sprite, here 256 x 256.
    EXPECT_EQ(eng::surface_get_width(at(light, surface)), 256);
    EXPECT_EQ(eng::surface_get_height(at(light, surface)), 256);
  }
  // Made in the order of the record: the light's image, then its two shadow-sprite surfaces.
  EXPECT_LT(at(light, glr_light::kSurface), at(light, glr_light::kShadowSpriteSurface));
  // Surface ids rise as surfaces are made in this test, so comparing ids shows the order of
  // creation.
  EXPECT_LT(at(light, glr_light::kShadowSpriteSurface),
            at(light, glr_light::kShadowSpriteSurface2));
  // The image's unit square lands on the sprite's place about its origin.
  const auto corner = image_point(light, 0, 0);
  EXPECT_NEAR(corner[0], 300 - 128, 1e-9);
  EXPECT_NEAR(corner[1], 200 - 128, 1e-9);
  EXPECT_EQ(eng::ds_list_find_index(glr_state().GLR_LIGHT_LIST, light), 0);
}

// Lights, simple lights and occluders all reach from the sprite's origin to its farthest corner,
// wherever the origin lies.
TEST_F(GlrRecordsTest, EveryKindReachesTheSpritesFarthestCorner) {
  // For a 64 x 32 sprite, the centred origin reaches about 35.8, the top left origin about 71.6.
  // An origin at (100, 0) lies outside the image: its farthest corner is the bottom left one, 100
  // across and 32 down, about 105 away.
  const struct {
    double xorigin, yorigin, radius;
  } cases[] = {{32, 16, std::sqrt(32.0 * 32 + 16 * 16)},
               {0, 0, std::sqrt(64.0 * 64 + 32 * 32)},
               {100, 0, std::sqrt(100.0 * 100 + 32 * 32)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin " << c.xorigin << ", " << c.yorigin);
    const eng::AssetIndex s = sprite(64, 32, c.xorigin, c.yorigin);
    const double light = glr_light_create(s, 0, 0, 0, 0, 1);
    EXPECT_NEAR(at(light, glr_light::kRadius), c.radius, 1e-9);
    EXPECT_NEAR(at(light, glr_light::kScaledRadius), c.radius, 1e-9);
    EXPECT_EQ(at(light, glr_light::kXOrigin), c.xorigin);
    EXPECT_NEAR(at(glr_lightsimple_create(s, 0, 0, 0, 0, 1, 1), glr_simple_light::kRadius),
                c.radius, 1e-9);
    // The scales 2 and 3 tell the two fields apart: the plain radius ignores them, and the scaled
    // one takes the larger, 3.
    const double occluder = glr_occlusion_create(s, 0, 0, 0, 2, 3, 0);
    EXPECT_NEAR(at(occluder, glr_occluder::kRadius), c.radius, 1e-9);
    EXPECT_NEAR(at(occluder, glr_occluder::kScaledRadius), c.radius * 3, 1e-9);
  }
}

// A 64 x 32 light with its origin at (32, 16), at (100, 50): where the corners of its unit image
// square land in the room after each change.
TEST_F(GlrRecordsTest, TheWorldMatrixFollowsEveryTransform) {
  const double light = glr_light_create(sprite(64, 32, 32, 16), 0, 100, 50, 0, 1);
  using Corners = std::vector<std::array<double, 2>>;
  // Gives the corners in the order top left, top right, bottom right, bottom left, so a turn or a
  // mirrored axis shows in which corner lands where and not only in the area covered.
  const auto corners = [&] {
    Corners out;
    for (auto [u, v] : {std::array{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
      const auto p = image_point(light, u, v);
      // Rounded to six decimals so that the results can be compared with whole numbers by plain
      // equality, in spite of the tiny errors a sine or cosine of 90 degrees brings.
      out.push_back({std::round(p[0] * 1e6) / 1e6, std::round(p[1] * 1e6) / 1e6});
    }
    return out;
  };
  EXPECT_EQ(corners(), (Corners{{68, 34}, {132, 34}, {132, 66}, {68, 66}}));
  glr_light_set_rotation(light, 90);
  // The top left corner lies (-32, -16) from the origin. A quarter turn counter-clockwise on
  // screen makes that (-16, 32), so it lands at (84, 82), below and left of the light's place.
  EXPECT_EQ(corners(), (Corners{{84, 82}, {84, 18}, {116, 18}, {116, 82}}));
  // Sets position, both scales and rotation in one call, so the 90 degrees from before are gone:
  // the corner offset (-32, -16) becomes (-64, -48) and lands at (36, 2).
  glr_light_set_transform(light, 100, 50, 2, 3, 0);
  EXPECT_EQ(corners(), (Corners{{36, 2}, {164, 2}, {164, 98}, {36, 98}}));
  glr_light_set_position(light, 0, 0);
  // Only the place has changed. The scales 2 and 3 still hold, which is why the square spans 128 x
  // 96 about (0, 0).
  EXPECT_EQ(corners(), (Corners{{-64, -48}, {64, -48}, {64, 48}, {-64, 48}}));
  glr_light_set_scaling(light, 1, 1);
  EXPECT_EQ(corners(), (Corners{{-32, -16}, {32, -16}, {32, 16}, {-32, 16}}));

  // The same values again change nothing.
  const std::string before = record_text(light);
  glr_light_set_transform(light, 0, 0, 1, 1, 0);
  EXPECT_EQ(record_text(light), before);
}

TEST_F(GlrRecordsTest, TheScaledRadiusTakesTheLargerScaleSignAndAll) {
  const double light = glr_light_create(point_mask(), 0, 0, 0, 0, 1);
  // The rows run on one light, each starting from what the row before left. "moved" and "turned"
  // therefore still expect the factor 3 set by the first row. The larger scale is picked with its
  // sign: of -2 and 1 it is 1, not 2, and -1 with -1 gives a negative radius.
  const struct {
    const char* what;
    void (*change)(double light);
    double factor;
  } cases[] = {
      {"scaled 2, 3", [](double l) { glr_light_set_scaling(l, 2, 3); }, 3},
      {"moved", [](double l) { glr_light_set_position(l, 5, 5); }, 3},
      {"turned", [](double l) { glr_light_set_rotation(l, 45); }, 3},
      {"scaled -2, 1", [](double l) { glr_light_set_scaling(l, -2, 1); }, 1},
      {"scaled -1, -1", [](double l) { glr_light_set_scaling(l, -1, -1); }, -1},
      {"transformed 4, 0.5", [](double l) { glr_light_set_transform(l, 0, 0, 4, 0.5, 0); }, 4},
  };
  for (const auto& c : cases) {
    c.change(light);
    EXPECT_NEAR(at(light, glr_light::kScaledRadius), kCornerRadius * c.factor, 1e-9) << c.what;
  }
}

TEST_F(GlrRecordsTest, ANewSpriteReshapesTheLightButNotItsSurfaces) {
  const eng::AssetIndex first = sprite(64, 32, 32, 16);
  const double light = glr_light_create(first, 0, 100, 50, 0, 1);
  glr_light_set_scaling(light, 2, 2);

  // The same sprite: only the subimage.
  std::string before = record_text(light);
  glr_light_set_sprite(light, first, 3);
  EXPECT_EQ(at(light, glr_light::kSubimage), 3);
  // The subimage is put back by hand so that the whole record can be compared; any other field the
  // call had touched would then show.
  eng::ds_list_replace(light, glr_light::kSubimage, 0);
  EXPECT_EQ(record_text(light), before);

  // Differs from the first sprite in size and in origin, so everything derived from either must be
  // worked out anew.
  const eng::AssetIndex larger = sprite(100, 40, 0, 0);
  glr_light_set_sprite(light, larger, 1);
  EXPECT_EQ(glr_light_get_sprite(light), larger);
  EXPECT_EQ(glr_light_get_subimage(light), 1);
  EXPECT_EQ(at(light, glr_light::kXOrigin), 0);
  EXPECT_EQ(at(light, glr_light::kYOrigin), 0);
  const double radius = std::sqrt(100.0 * 100 + 40 * 40);
  EXPECT_NEAR(at(light, glr_light::kRadius), radius, 1e-9);
  // The scale of 2 set before the change of sprite still applies: about 107.7 becomes 215.4.
  EXPECT_NEAR(at(light, glr_light::kScaledRadius), radius * 2, 1e-9);
  // The unit square now covers the new sprite from its top-left origin, scaled by 2.
  const auto far_corner = image_point(light, 1, 1);
  EXPECT_NEAR(far_corner[0], 100 + 200, 1e-9);
  EXPECT_NEAR(far_corner[1], 50 + 80, 1e-9);
  // The surfaces keep the first sprite's 64 x 32, although the image is now 100 x 40.
  EXPECT_EQ(eng::surface_get_width(at(light, glr_light::kSurface)), 64);
  EXPECT_EQ(eng::surface_get_height(at(light, glr_light::kShadowSpriteSurface2)), 32);
}

TEST_F(GlrRecordsTest, EveryPropertyReadsBackAsStored) {
  const double light = glr_light_create(point_mask(), 2, 100, 100, 0, 1);
  // One light goes through all the rows, and the checks after the loop rely on what the last three
  // leave. Values are stored raw, such as 0.3 for active or 2 for static, except the shadow
  // strength, which is held between 0 and 1. The subimage row sets nothing, because its 2 comes
  // from the creation call.
  const struct {
    const char* what;
    void (*set)(double light);
    double (*get)(double light);
    int pos;
    double value;
  } cases[] = {
      {"active 0.3", [](double l) { glr_light_set_active(l, 0.3); }, glr_light_get_active,
       glr_light::kActive, 0.3},
      {"colour", [](double l) { glr_light_set_color(l, 4242); }, glr_light_get_color,
       glr_light::kColour, 4242},
      {"depth", [](double l) { glr_light_set_depth(l, -7.5); }, glr_light_get_depth,
       glr_light::kDepth, -7.5},
      {"intensity below 0", [](double l) { glr_light_set_intensity(l, -1); },
       glr_light_get_intensity, glr_light::kIntensity, -1},
      {"layer", [](double l) { glr_light_set_layer(l, 2); }, glr_light_get_layer, glr_light::kLayer,
       2},
      {"strength above 1", [](double l) { glr_light_set_shadow_strength(l, 1.5); },
       glr_light_get_shadow_strength, glr_light::kShadowStrength, 1},
      {"strength below 0", [](double l) { glr_light_set_shadow_strength(l, -0.2); },
       glr_light_get_shadow_strength, glr_light::kShadowStrength, 0},
      {"strength inside", [](double l) { glr_light_set_shadow_strength(l, 0.25); },
       glr_light_get_shadow_strength, glr_light::kShadowStrength, 0.25},
      {"tolerance", [](double l) { glr_light_set_tolerance(l, 12); }, glr_light_get_tolerance,
       glr_light::kTolerance, 12},
      {"static 2", [](double l) { glr_light_set_static(l, 2); }, glr_light_get_static,
       glr_light::kStatic, 2},
      {"subimage", [](double) {}, glr_light_get_subimage, glr_light::kSubimage, 2},
      {"rotation", [](double l) { glr_light_set_rotation(l, 90); }, nullptr, glr_light::kRotation,
       90},
      {"x", [](double l) { glr_light_set_position(l, 40, 60); }, nullptr, glr_light::kX, 40},
      {"y scale", [](double l) { glr_light_set_scaling(l, 2, -3); }, nullptr, glr_light::kYScale,
       -3},
  };
  for (const auto& c : cases) {
    c.set(light);
    EXPECT_EQ(at(light, c.pos), c.value) << c.what;
    // Rotation, x and y scale carry no getter in the table, so for them only the field itself is
    // checked.
    if (c.get) {
      EXPECT_EQ(c.get(light), c.value) << c.what;
    }
  }
  EXPECT_EQ(glr_light_get_sprite(light), point_mask());
  // The scaled radius takes the larger scale as given, and the world matrix follows every
  // change: at (40, 60), turned 90 degrees, scaled 2 by -3, the sprite's origin stays put.
  EXPECT_NEAR(at(light, glr_light::kScaledRadius), kCornerRadius * 2, 1e-9);
  const auto origin = image_point(light, 0.5, 0.5);
  EXPECT_NEAR(origin[0], 40, 1e-9);
  EXPECT_NEAR(origin[1], 60, 1e-9);
  const auto corner = image_point(light, 0, 0);
  // (-128 * 2, -128 * -3) turned counter-clockwise on screen by 90 degrees.
  EXPECT_NEAR(corner[0], 40 + 384, 1e-9);
  // Before the turn the offset is (-256, 384). The quarter turn makes it (384, 256), which puts
  // the corner at (424, 316).
  EXPECT_NEAR(corner[1], 60 + 256, 1e-9);
}

TEST_F(GlrRecordsTest, ToggleSwitchesByTheTruthOfTheStoredValue) {
  const double light = glr_light_create(point_mask(), 0, 0, 0, 0, 1);
  // A stored value counts as on only above 0.5: 0.7 switches to 0, while exactly 0.5 counts as off
  // and switches to 1. The result is a plain 0 or 1, not the stored value turned round.
  const struct { double stored, toggled; } cases[] = {{0.7, 0}, {0.5, 1}, {0, 1}, {1, 0}};
  for (const auto& c : cases) {
    glr_light_set_active(light, c.stored);
    glr_light_toggle(light);
    EXPECT_EQ(glr_light_get_active(light), c.toggled) << "from " << c.stored;
  }
}

TEST_F(GlrRecordsTest, RefreshAndStaticDropTheBakedShadows) {
  const double light = glr_light_create(point_mask(), 0, 100, 100, 0, 1);
  // The plus signs turn the two lambdas into ordinary function pointers. Without them each would
  // have its own type and the list could not be formed.
  for (void (*drop)(double) :
       {+[](double l) { glr_light_refresh(l); }, +[](double l) { glr_light_set_static(l, 0); }}) {
    // A small surface written straight into the record takes the place of a real bake, so no frame
    // has to be rendered. Each pass makes a new one, as the pass before has freed its own.
    const double baked = eng::surface_create(16, 16);
    eng::ds_list_replace(light, glr_light::kStaticSurface, baked);
    drop(light);
    EXPECT_FALSE(eng::surface_exists(baked));
    // The field must go back to -1, the value of a light with nothing baked. A freed id left here
    // could later name some other surface.
    EXPECT_EQ(at(light, glr_light::kStaticSurface), -1);
  }
  // With nothing baked, a refresh changes nothing and set_static only stores.
  const std::string before = record_text(light);
  glr_light_refresh(light);
  EXPECT_EQ(record_text(light), before);
  glr_light_set_static(light, 1);
  // The static flag is set back by hand. If the record then equals the earlier text, the flag was
  // the only thing the call changed.
  eng::ds_list_replace(light, glr_light::kStatic, 0);
  EXPECT_EQ(record_text(light), before);
}

// Shadows baked at one size lie wrong at another: a new scale drops them, a call that keeps the
// scale (as every step of a steady light's owner may make) keeps them.
TEST_F(GlrRecordsTest, ANewScaleDropsTheBakedShadowsAndTheSameScaleKeepsThem) {
  // The first two scaling rows change one axis each, so a check that looked at x or y alone would
  // miss one of them. The last row moves and turns the light but keeps the scale 2, 2, and the
  // baked surface must survive that.
  const struct {
    const char* what;
    void (*rescale)(double light, double xscale, double yscale);
    double xscale, yscale;
    bool dropped;
  } cases[] = {
      {"scaling, wider", [](double l, double xs, double ys) { glr_light_set_scaling(l, xs, ys); },
       3, 2, true},
      {"scaling, taller", [](double l, double xs, double ys) { glr_light_set_scaling(l, xs, ys); },
       2, 3, true},
      {"scaling, as it was",
       [](double l, double xs, double ys) { glr_light_set_scaling(l, xs, ys); }, 2, 2, false},
      {"transform, wider",
       [](double l, double xs, double ys) { glr_light_set_transform(l, 50, 60, xs, ys, 30); }, 3, 2,
       true},
      {"transform, as it was",
       [](double l, double xs, double ys) { glr_light_set_transform(l, 50, 60, xs, ys, 30); }, 2, 2,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double light = glr_light_create(point_mask(), 0, 100, 100, 0, 1);
    glr_light_set_static(light, 1);
    // The scale is set before the surface is put in place. This call changes it from 1 to 2 and
    // would drop a surface that was already there.
    glr_light_set_scaling(light, 2, 2);
    const double baked = eng::surface_create(16, 16);
    eng::ds_list_replace(light, glr_light::kStaticSurface, baked);
    c.rescale(light, c.xscale, c.yscale);
    EXPECT_EQ(eng::surface_exists(baked), !c.dropped);
    // The field and the surface are checked separately: a dropped cache must be freed and also
    // forgotten, a kept one must be the very same surface.
    EXPECT_EQ(at(light, glr_light::kStaticSurface), c.dropped ? -1 : baked);
    EXPECT_EQ(at(light, glr_light::kXScale), c.xscale);
    EXPECT_EQ(at(light, glr_light::kYScale), c.yscale);
    glr_light_destroy(light);
  }
}

TEST_F(GlrRecordsTest, DestroyingALightFreesItsSurfacesAndItsPlace) {
  const double light = glr_light_create(point_mask(), 0, 100, 100, 0, 1);
  // Read before the light goes, because its record cannot be asked afterwards.
  const double surface = at(light, glr_light::kSurface);
  glr_light_destroy(light);
  EXPECT_FALSE(eng::ds_exists(light, eng::ds_type_list));
  EXPECT_FALSE(eng::surface_exists(surface));
  EXPECT_EQ(eng::ds_list_size(glr_state().GLR_LIGHT_LIST), 0);
}

TEST_F(GlrRecordsTest, TheRegistryKeepsItsOrderAndItsCount) {
  std::vector<double> lights;
  for (int i = 0; i < 3; ++i) lights.push_back(glr_light_create(point_mask(), 0, 0, 0, 0, 1));
  EXPECT_EQ(glr_light_get_count(), 3);
  glr_light_destroy(lights[1]);
  EXPECT_EQ(glr_light_get_count(), 2);
  // Taking out the middle light closes the gap without reordering the others. Moving the last
  // entry into the gap would look the same with three lights.
  EXPECT_EQ(ids(glr_state().GLR_LIGHT_LIST), (std::vector<double>{lights[0], lights[2]}));
  // The engine hands the freed index to the next list it makes.
  EXPECT_EQ(glr_light_create(point_mask(), 0, 0, 0, 0, 1), lights[1]);

  // The ids are gathered before the records are destroyed. By now the light made in place of the
  // second one carries its old id, so the vector of lights again names three living records.
  std::vector<double> surfaces;
  for (double light : ids(glr_state().GLR_LIGHT_LIST))
    for (int pos :
         {glr_light::kSurface, glr_light::kShadowSpriteSurface, glr_light::kShadowSpriteSurface2})
      surfaces.push_back(at(light, pos));
  // No frame has been rendered, so no light has a baked surface yet. One is put in by hand to show
  // that it is freed along with the working surfaces.
  eng::ds_list_replace(lights[0], glr_light::kStaticSurface, eng::surface_create(8, 8));
  surfaces.push_back(at(lights[0], glr_light::kStaticSurface));
  glr_light_destroy_all();
  EXPECT_EQ(glr_light_get_count(), 0);
  // Each record must be gone, not merely taken off the registry, since clearing the list alone
  // would bring the count to 0 as well.
  for (double light : lights) EXPECT_FALSE(eng::ds_exists(light, eng::ds_type_list));
  for (double surface : surfaces) EXPECT_FALSE(eng::surface_exists(surface)) << surface;
  glr_light_destroy_all();  // on an empty registry it only clears it
  EXPECT_EQ(glr_light_get_count(), 0);
}

TEST_F(GlrRecordsTest, IdsThatNameNoLightAreLeftAlone) {
  const eng::DsId other = eng::ds_list_create();
  // A real list, but with three numbers where a light has 29, so it takes more than asking whether
  // the list exists to turn it away.
  eng::ds_list_add(other, 7, 8, 9);
  for (double id : {-1.0, 999.0, static_cast<double>(other)}) {
    glr_light_set_intensity(id, 3);
    glr_light_set_scaling(id, 2, 2);
    glr_light_refresh(id);
    glr_light_destroy(id);
    // The getters answer 0 for an id that names no light, so a caller cannot tell this from a
    // light that is off or dark.
    EXPECT_EQ(glr_light_get_intensity(id), 0);
    EXPECT_EQ(glr_light_get_active(id), 0);
  }
  // The setters write at fixed positions, so one that accepted this list could overwrite its
  // numbers or make it longer.
  EXPECT_EQ(at(other, 0), 7);
  EXPECT_EQ(eng::ds_list_size(other), 3);
}

TEST_F(GlrRecordsTest, BeforeStartUpALightStillKeepsItsSettings) {
  // Undoes the start-up made for the test, so the calls below run without the library's
  // registries.
  glr_free();
  const double light = glr_light_create(point_mask(), 0, 100, 100, 0, 0.5);
  glr_light_set_active(light, 0);
  EXPECT_EQ(glr_light_get_intensity(light), 0.5);
  EXPECT_EQ(glr_light_get_active(light), 0);
  // The light has a record that can be set and read but is in no registry, so it does not count.
  // Its owner must destroy it by id.
  EXPECT_EQ(glr_light_get_count(), 0);
  // Meshes differ from lights here: without the library running none is made, and the caller gets
  // -1.
  EXPECT_EQ(glr_mesh_create(0, 0, 1), -1);
  glr_light_destroy(light);
  EXPECT_FALSE(eng::ds_exists(light, eng::ds_type_list));
}

TEST_F(GlrRecordsTest, OccludersStartInactiveInTheirList) {
  const eng::AssetIndex s = sprite(64, 32, 32, 16);
  const double occluder = glr_occlusion_create(s, 1, 10, 20, 2, 0.5, 45);
  ASSERT_EQ(eng::ds_list_size(occluder), glr_occluder::kFieldCount);
  // The active flag comes first, then the creation arguments in the order they were given. The
  // loop reads by bare position, so moving a field within the record fails here.
  const double fields[] = {0, static_cast<double>(s), 1, 10, 20, 2, 0.5, 45};
  for (int pos = 0; pos < 8; ++pos) EXPECT_EQ(at(occluder, pos), fields[pos]) << "field " << pos;
  glr_occlusion_set_active(occluder, 1);
  EXPECT_EQ(at(occluder, glr_occluder::kActive), 1);

  const GlrState& st = glr_state();
  const double second = glr_occlusion_create(s, 0, 0, 0, 1, 1, 0);
  EXPECT_EQ(ids(st.GLR_OCCLUSION_LIST), (std::vector<double>{occluder, second}));
  glr_occlusion_destroy(occluder);
  EXPECT_FALSE(eng::ds_exists(occluder, eng::ds_type_list));
  // The second occluder moves up to the front and stays alive, so destroying one record leaves the
  // rest of the list as it was.
  EXPECT_EQ(ids(st.GLR_OCCLUSION_LIST), (std::vector<double>{second}));

  // A bare number put straight into the other occluder list, so that the call below is seen to
  // empty both lists and not just the one holding records.
  eng::ds_list_add(st.GLR_OCCLUSION_LIST_INST, 100001);
  glr_occlusion_destroy_all();
  EXPECT_FALSE(eng::ds_exists(second, eng::ds_type_list));
  EXPECT_EQ(eng::ds_list_size(st.GLR_OCCLUSION_LIST), 0);
  EXPECT_EQ(eng::ds_list_size(st.GLR_OCCLUSION_LIST_INST), 0);
}

}  // namespace
}  // namespace game
