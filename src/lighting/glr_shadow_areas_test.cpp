// The lighting library's shadow areas: their records and buffers through create, update, every
// setter and both destroys, and the light map they hold through whole frames of the lighting
// controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "lighting/glr.h"
#include "lighting/glr_ambient.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_records_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

using namespace glr_area;

// Checks shadow areas at two levels. The record tests read an area's fields, its buffer's corners
// and the library's list directly, to show which of them a call touches. The frame tests run whole
// steps on headless OpenGL and compare the brightness read back at chosen points. Each area owns
// its vertex buffer, so a test saves the buffer's id before a call that replaces or frees it and
// afterwards expects that id to have no corners.
class GlrShadowAreasTest : public test::GlrRecordsFixture {
 protected:
  static const GlrState& lib() { return glr_state(); }
  static double buffer(double area) { return at(area, kBuffer); }
  /// The buffer's corners, x and y by turns; none once it is deleted.
  static std::vector<double> corners(double buffer) { return eng::vertex_get_data(buffer); }
  // The corners run top-left, top-right, bottom-left, bottom-right. The size is asserted first, so
  // a deleted buffer, whose data is empty, fails here without being indexed.
  static void expect_corners(double buffer, double w, double h) {
    const std::vector<double> got = corners(buffer);
    const std::vector<double> want{0, 0, w, 0, 0, h, w, h};
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << i;
  }
};

TEST_F(GlrShadowAreasTest, ANewAreaIsOnWithItsRectangleInItsOwnBuffer) {
  const struct {
    double x, y, w, h, illumination;
  } cases[] = {{100, 200, 64, 32, 0.5}, {-5, 7, 0, 10, 0}, {0, 0, -20, 30, 1.5}};
  std::vector<double> made;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const double area = glr_shadowarea_create(c.x, c.y, c.w, c.h, c.illumination);
    made.push_back(area);
    ASSERT_EQ(eng::ds_list_size(area), kFieldCount);
    EXPECT_EQ(at(area, kActive), 1);
    EXPECT_EQ(glr_shadowarea_get_active(area), 1);
    EXPECT_EQ(at(area, kX), c.x);
    EXPECT_EQ(at(area, kY), c.y);
    EXPECT_EQ(at(area, kIllumination), c.illumination);
    EXPECT_EQ(eng::vertex_get_number(buffer(area)), 4);
    expect_corners(buffer(area), c.w, c.h);
  }
  // The list holds the areas in the order they were made.
  EXPECT_EQ(ids(lib().GLR_SHADOWAREA_LIST), made);
}

TEST_F(GlrShadowAreasTest, EachSetterAndUpdateChangesOnlyItsOwnPart) {
  const struct {
    const char* what;
    std::function<void(double)> call;
    double active, illumination, w, h;
    // Each row starts from the same area, active 1, illumination 0.5, 40 x 30, and states the
    // whole result, so a call that strays into another field fails too.
    bool new_buffer;
  } cases[] = {
      {"off", [](double a) { glr_shadowarea_set_active(a, 0); }, 0, 0.5, 40, 30, false},
      {"on as given", [](double a) { glr_shadowarea_set_active(a, 0.2); }, 0.2, 0.5, 40, 30, false},
      {"illumination, unclamped", [](double a) { glr_shadowarea_set_illumination(a, 2.5); }, 1, 2.5,
       40, 30, false},
      {"update", [](double a) { glr_shadowarea_update(a, 70, 0); }, 1, 0.5, 70, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double area = glr_shadowarea_create(10, 20, 40, 30, 0.5);
    // Read before the call, since an update overwrites the only record of the old id.
    const double old = buffer(area);
    c.call(area);
    EXPECT_EQ(glr_shadowarea_get_active(area), c.active);
    EXPECT_EQ(at(area, kIllumination), c.illumination);
    EXPECT_EQ(at(area, kX), 10);
    EXPECT_EQ(at(area, kY), 20);
    expect_corners(buffer(area), c.w, c.h);
    // The update deletes the old buffer before it makes the new one, so this also relies on the
    // engine not handing the freed buffer number straight out again. List ids, by contrast, are
    // reused, as a later test shows.
    EXPECT_EQ(buffer(area) != old, c.new_buffer);
    if (c.new_buffer) {
      EXPECT_TRUE(corners(old).empty()) << "the old buffer is deleted";
    }
  }
}

TEST_F(GlrShadowAreasTest, DestroyAndDestroyAllDeleteTheBuffers) {
  const double a = glr_shadowarea_create(0, 0, 10, 10, 0.5);
  const double b = glr_shadowarea_create(20, 0, 10, 10, 0.5);
  const double c = glr_shadowarea_create(40, 0, 10, 10, 0.5);
  // The ids live only in the records, so they are read while the records still exist.
  const double a_buf = buffer(a), b_buf = buffer(b), c_buf = buffer(c);

  glr_shadowarea_destroy(b);
  EXPECT_FALSE(eng::ds_exists(b, eng::ds_type_list));
  EXPECT_TRUE(corners(b_buf).empty());
  EXPECT_EQ(ids(lib().GLR_SHADOWAREA_LIST), (std::vector<double>{a, c}));
  // Destroying the middle area must leave its neighbours' buffers alone.
  expect_corners(a_buf, 10, 10);

  glr_shadowarea_destroy_all();
  for (double gone : {a, c}) EXPECT_FALSE(eng::ds_exists(gone, eng::ds_type_list));
  for (double gone : {a_buf, c_buf}) EXPECT_TRUE(corners(gone).empty());
  EXPECT_EQ(eng::ds_list_size(lib().GLR_SHADOWAREA_LIST), 0);
  glr_shadowarea_destroy_all();  // on an empty list
  EXPECT_EQ(eng::ds_list_size(lib().GLR_SHADOWAREA_LIST), 0);
}

TEST_F(GlrShadowAreasTest, ACallOnAnIdThatNamesNoAreaChangesNothing) {
  const double area = glr_shadowarea_create(0, 0, 10, 10, 0.5);
  const double stale = glr_shadowarea_create(0, 0, 10, 10, 0.5);
  glr_shadowarea_destroy(stale);
  // The engine hands the stale number to the next list made: here, a light's record.
  const double other =
      glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, 0, 0, 255, 1);
  // The rest proves something only if the number really was reused: the stale id now names a live
  // list of another kind.
  ASSERT_EQ(other, stale);
  const std::string before = record_text(other);
  // One id is a list that is no area, the other is no list; the calls must refuse both.
  for (double id : {other, -1.0}) {
    SCOPED_TRACE(id);
    glr_shadowarea_set_active(id, 0);
    glr_shadowarea_set_illumination(id, 0);
    glr_shadowarea_update(id, 1, 1);
    EXPECT_EQ(glr_shadowarea_get_active(id), 0);
    glr_shadowarea_destroy(id);
  }
  // The light's whole record is compared, so a write to whichever field shares an area's index
  // would show.
  EXPECT_EQ(record_text(other), before);
  EXPECT_EQ(ids(lib().GLR_SHADOWAREA_LIST), (std::vector<double>{area}));
  EXPECT_EQ(ids(lib().GLR_LIGHT_LIST), (std::vector<double>{other}));
  expect_corners(buffer(area), 10, 10);
}

TEST_F(GlrShadowAreasTest, BeforeStartUpNoAreaIsMade) {
  glr_free();
  EXPECT_EQ(glr_shadowarea_create(0, 0, 10, 10, 0.5), -1);
  // With the library freed, this has nothing to destroy and must simply return.
  glr_shadowarea_destroy_all();
}

// Whole frames of the lighting controller, read back: the ambient colour 51, 102, 153 reads as
// its brightest channel, 0.6; the sun is off, so an area keeps its illumination times 1 minus
// the sun's strength of that share.
class GlrShadowAreaMapTest : public test::GameTest {
 protected:
  // Without OpenGL the skip leaves set-up before the room starts, and the test body does not run.
  // The room must come before the settings, because its controller starts the library they belong
  // to.
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    start_room({at("obj_zovov_controller")}, 640, 480);
    glr_enable_fxaa(0);
    glr_enable_occlusion(0);
    glr_set_ambient_color(eng::make_colour_rgb(51, 102, 153));
    eng::gfx_set_frame_pixels(true);
  }
  // The step draws a new frame, the update refreshes the read-back, and only then is the point
  // sampled; in another order a reading could show the state before the last change.
  static double read(double x, double y) {
    eng::run_step();
    glr_get_illumination_update();
    return glr_get_illumination(x, y);
  }
};

TEST_F(GlrShadowAreaMapTest, TheMapFollowsTheAreasSizeSwitchAndIllumination) {
  const double ambient = 0.6, dim = 1 - glr_state().GLR_DIRECTIONAL_STRENGTH;
  // With dim above 0.2 the half-lit area is expected above 0.6 x 0.5 x 0.2 = 0.06, clear of black
  // by more than the 0.01 tolerance.
  ASSERT_GT(dim, 0.2);
  // Covers 100 to 140 both ways, so x 120 is inside and x 170 outside.
  const double area = glr_shadowarea_create(100, 100, 40, 40, 0.5);
  EXPECT_NEAR(read(120, 120), ambient * 0.5 * dim, 0.01);
  EXPECT_NEAR(read(170, 120), ambient, 0.01);

  // Now x 100 to 200 and y 100 to 120: (170, 110) has come inside and (120, 130) has dropped out.
  glr_shadowarea_update(area, 100, 20);
  EXPECT_NEAR(read(170, 110), ambient * 0.5 * dim, 0.01) << "the wider area reaches it";
  EXPECT_NEAR(read(120, 130), ambient, 0.01) << "the lower one no longer does";

  glr_shadowarea_set_illumination(area, 0);
  EXPECT_NEAR(read(120, 110), 0, 0.01);
  glr_shadowarea_set_active(area, 0);
  EXPECT_NEAR(read(120, 110), ambient, 0.01);
  // Switched on again first, so the return to ambient is due to the destroy and not to the switch.
  glr_shadowarea_set_active(area, 1);
  glr_shadowarea_destroy(area);
  EXPECT_NEAR(read(120, 110), ambient, 0.01);
}

}  // namespace
}  // namespace game
