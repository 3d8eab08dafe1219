// The lighting library's occluders: their records at creation and through every setter, their two
// registries, and what a call on an id that names no occluder leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ds.h"
#include "lighting/glr.h"
#include "lighting/glr_records_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

using namespace glr_occluder;

class GlrOccludersTest : public test::GlrRecordsFixture {
 protected:
  static std::vector<double> fields(double occluder) {
    std::vector<double> out;
    for (int pos = 0; pos < kFieldCount; ++pos) out.push_back(at(occluder, pos));
    return out;
  }
  static const GlrState& lib() { return glr_state(); }
};

TEST_F(GlrOccludersTest, ANewOccludersFieldsAndRadii) {
  // A 60 x 80 sprite whose origin is 10 in from the left and 20 down: its farthest corner is the
  // bottom right one, 50 across and 60 down.
  const eng::AssetIndex s = sprite(60, 80, 10, 20);
  const double corner = std::sqrt(50.0 * 50 + 60.0 * 60);
  const struct {
    double xscale, yscale, culling;
  } cases[] = {
      {1, 1, corner},        {2, 0.5, corner * 2},
      {0.5, 3, corner * 3},  {-2, 1, corner},  // the larger scale as given, not the larger size
      {-2, -3, corner * -2}, {0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.xscale << " x " << c.yscale);
    const double o = glr_occlusion_create(s, 2, 30, 40, c.xscale, c.yscale, 45);
    const std::vector<double> got = fields(o);
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(std::vector<double>(got.begin(), got.begin() + kRadius),
              (std::vector<double>{0, static_cast<double>(s), 2, 30, 40, c.xscale, c.yscale, 45}));
    EXPECT_NEAR(got[kRadius], corner, 1e-9);
    EXPECT_NEAR(got[kScaledRadius], c.culling, 1e-9);
    EXPECT_EQ(glr_occlusion_get_active(o), 0) << "a new occluder is off";
    EXPECT_EQ(glr_occlusion_get_sprite(o), s);
    EXPECT_EQ(glr_occlusion_get_subimage(o), 2);
  }
  EXPECT_EQ(eng::ds_list_size(lib().GLR_OCCLUSION_LIST), static_cast<int>(std::size(cases)));
}

TEST_F(GlrOccludersTest, EachSetterWritesItsFieldsAndNoOthers) {
  const eng::AssetIndex small = sprite(20, 20, 10, 10), large = sprite(200, 100, 0, 0);
  const double r = std::sqrt(200.0);  // the small sprite's corner radius
  const double S = small, L = large;
  const struct {
    const char* what;
    std::function<void(double)> call;
    std::vector<double> after;  // from the fields {0, S, 1, 5, 6, 2, 3, 90, r, 3r}
  } cases[] = {
      {"on", [](double o) { glr_occlusion_set_active(o, 1); }, {1, S, 1, 5, 6, 2, 3, 90, r, 3 * r}},
      {"on as given",
       [](double o) { glr_occlusion_set_active(o, 0.7); },
       {0.7, S, 1, 5, 6, 2, 3, 90, r, 3 * r}},
      {"transform",
       [](double o) { glr_occlusion_set_transform(o, -7, 8, -4, 0.5, 12); },
       {0, S, 1, -7, 8, -4, 0.5, 12, r, 0.5 * r}},
      {"transform to nothing",
       [](double o) { glr_occlusion_set_transform(o, 1, 1, 0, 0, 0); },
       {0, S, 1, 1, 1, 0, 0, 0, r, 0}},
      {"a larger sprite keeps the radii",
       [&](double o) { glr_occlusion_set_sprite(o, large, 3); },
       {0, L, 3, 5, 6, 2, 3, 90, r, 3 * r}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double o = glr_occlusion_create(small, 1, 5, 6, 2, 3, 90);
    c.call(o);
    const std::vector<double> got = fields(o);
    ASSERT_EQ(got.size(), c.after.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], c.after[i], 1e-9) << "field " << i;
    EXPECT_EQ(glr_occlusion_get_active(o), c.after[kActive]);
    EXPECT_EQ(glr_occlusion_get_sprite(o), c.after[kSprite]);
    EXPECT_EQ(glr_occlusion_get_subimage(o), c.after[kSubimage]);
  }
}

TEST_F(GlrOccludersTest, DestroyTakesOneOccluderOutAndDestroyAllEmptiesBothLists) {
  const eng::AssetIndex s = sprite(16, 16, 8, 8);
  const double a = glr_occlusion_create(s, 0, 0, 0, 1, 1, 0);
  const double b = glr_occlusion_create(s, 0, 10, 0, 1, 1, 0);
  const double c = glr_occlusion_create(s, 0, 20, 0, 1, 1, 0);
  EXPECT_EQ(ids(lib().GLR_OCCLUSION_LIST), (std::vector<double>{a, b, c}));

  glr_occlusion_destroy(b);
  EXPECT_FALSE(eng::ds_exists(b, eng::ds_type_list));
  EXPECT_EQ(ids(lib().GLR_OCCLUSION_LIST), (std::vector<double>{a, c}));

  // The instance list holds whatever it is given, the same value twice over, and gives up the
  // first of equals.
  const double rock = 100001, other = 100002;
  glr_occlusion_add_instance(rock);
  glr_occlusion_add_instance(other);
  glr_occlusion_add_instance(rock);
  EXPECT_EQ(ids(lib().GLR_OCCLUSION_LIST_INST), (std::vector<double>{rock, other, rock}));
  glr_occlusion_destroy_instance(rock);
  EXPECT_EQ(ids(lib().GLR_OCCLUSION_LIST_INST), (std::vector<double>{other, rock}));
  glr_occlusion_destroy_instance(12345);
  EXPECT_EQ(ids(lib().GLR_OCCLUSION_LIST_INST), (std::vector<double>{other, rock}));

  glr_occlusion_destroy_all();
  EXPECT_FALSE(eng::ds_exists(a, eng::ds_type_list));
  EXPECT_FALSE(eng::ds_exists(c, eng::ds_type_list));
  EXPECT_EQ(eng::ds_list_size(lib().GLR_OCCLUSION_LIST), 0);
  EXPECT_EQ(eng::ds_list_size(lib().GLR_OCCLUSION_LIST_INST), 0);
  const eng::DsId list = lib().GLR_OCCLUSION_LIST, instances = lib().GLR_OCCLUSION_LIST_INST;
  glr_occlusion_destroy_all();  // on empty lists: they stay, empty
  EXPECT_EQ(lib().GLR_OCCLUSION_LIST, list);
  EXPECT_EQ(lib().GLR_OCCLUSION_LIST_INST, instances);
  EXPECT_EQ(eng::ds_list_size(list), 0);
}

TEST_F(GlrOccludersTest, ABatchFreesAtOnceAndTakesTheEntriesOutTogetherInOrder) {
  const eng::AssetIndex s = sprite(16, 16, 8, 8);
  std::vector<double> o;
  for (int i = 0; i < 6; ++i) o.push_back(glr_occlusion_create(s, 0, 10.0 * i, 0, 1, 1, 0));
  double reused = -1, other = -1;
  {
    const GlrOcclusionBatch outer;
    {
      const GlrOcclusionBatch inner;
      glr_occlusion_destroy(o[1]);
      glr_occlusion_destroy(o[4]);
    }
    EXPECT_FALSE(eng::ds_exists(o[1], eng::ds_type_list)) << "freed at once";
    EXPECT_EQ(ids(lib().GLR_OCCLUSION_LIST), o) << "the inner batch's end settles nothing";
    // A new occluder takes the lowest free id, o[1]'s: the entry that goes is the older one.
    reused = glr_occlusion_create(s, 0, 99, 0, 1, 1, 0);
    ASSERT_EQ(reused, o[1]);
    glr_occlusion_destroy(o[0]);
    glr_occlusion_destroy(o[0]);  // gone already: nothing more
    other = glr_occlusion_create(s, 0, 98, 0, 1, 1, 0);
    glr_occlusion_destroy(other);
  }
  EXPECT_EQ(ids(lib().GLR_OCCLUSION_LIST), (std::vector<double>{o[2], o[3], o[5], reused}));
  EXPECT_EQ(glr_occlusion_get_sprite(reused), s);

  // What reads the list settles the batch first: destroy_all frees what is left, and no more.
  {
    const GlrOcclusionBatch batch;
    glr_occlusion_destroy(o[3]);
    glr_occlusion_destroy_all();
    EXPECT_EQ(eng::ds_list_size(lib().GLR_OCCLUSION_LIST), 0);
  }
  EXPECT_FALSE(eng::ds_exists(o[2], eng::ds_type_list));
  EXPECT_EQ(eng::ds_list_size(lib().GLR_OCCLUSION_LIST), 0);
}

TEST_F(GlrOccludersTest, ACallOnAnIdThatNamesNoOccluderChangesNothing) {
  const eng::AssetIndex s = sprite(16, 16, 8, 8);
  const double occluder = glr_occlusion_create(s, 0, 0, 0, 1, 1, 0);
  const double stale = glr_occlusion_create(s, 0, 0, 0, 1, 1, 0);
  glr_occlusion_destroy(stale);
  // The engine hands the stale number to the next list made: here, a light's record.
  const double light = glr_light_create(s, 0, 50, 60, 255, 1);
  ASSERT_EQ(light, stale);
  const std::string before = record_text(light);
  for (double id : {light, -1.0, 99999.0}) {
    SCOPED_TRACE(id);
    glr_occlusion_set_active(id, 1);
    glr_occlusion_set_transform(id, 1, 2, 3, 4, 5);
    glr_occlusion_set_sprite(id, s, 1);
    EXPECT_EQ(glr_occlusion_get_active(id), 0);
    EXPECT_EQ(glr_occlusion_get_sprite(id), 0);
    EXPECT_EQ(glr_occlusion_get_subimage(id), 0);
    glr_occlusion_destroy(id);
  }
  EXPECT_EQ(record_text(light), before);
  EXPECT_EQ(ids(lib().GLR_OCCLUSION_LIST), (std::vector<double>{occluder}));
  EXPECT_EQ(ids(lib().GLR_LIGHT_LIST), (std::vector<double>{light}));
}

TEST_F(GlrOccludersTest, BeforeStartUpAnOccluderJoinsNoList) {
  glr_free();
  const double o = glr_occlusion_create(sprite(8, 8, 0, 0), 0, 0, 0, 1, 1, 0);
  glr_occlusion_set_active(o, 1);
  EXPECT_EQ(glr_occlusion_get_active(o), 1);
  glr_occlusion_add_instance(100001);
  glr_occlusion_destroy_instance(100001);
  glr_occlusion_destroy(o);
  EXPECT_FALSE(eng::ds_exists(o, eng::ds_type_list));
  glr_occlusion_destroy_all();
}

}  // namespace
}  // namespace game
