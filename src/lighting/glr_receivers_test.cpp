// Shadow receivers: their fields, their setters and getters and their list.
#include "lighting/glr_receivers.h"

#include <gtest/gtest.h>

#include "engine/ds.h"
#include "lighting/glr_records_test_support.h"

namespace game {
namespace {

using namespace glr_receiver;

class GlrReceiverTest : public test::GlrRecordsFixture {};

TEST_F(GlrReceiverTest, ANewReceiverIsActiveAndReachesItsSpritesFarthestCorner) {
  // 6 x 8 with the origin at (6, 0): the corner (0, 8) is 10 away.
  const eng::AssetIndex frames = sprite(6, 8, 6, 0);
  const double r = glr_receiver_create(frames, 2, 10, 20, -3, 0.5, 45);
  // The whole record is compared in field order: kind tag 3, active 1, the seven arguments as
  // given, then the reach. The scales -3 and 0.5 do not enter the reach, which stays the unscaled
  // 10.
  EXPECT_EQ(ids(static_cast<eng::DsId>(r)),
            (std::vector<double>{3, 1, double(frames), 2, 10, 20, -3, 0.5, 45, 10}));
  const double second = glr_receiver_create(frames, 0, 0, 0, 1, 1, 0);
  EXPECT_EQ(ids(glr_state().GLR_RECEIVER_LIST), (std::vector<double>{r, second}));
  EXPECT_EQ(glr_receiver_get_active(r), 1);
  // A failed record check also reads 0, so the result alone does not tell a wrong id from an
  // inactive receiver.
  EXPECT_EQ(glr_receiver_get_active(-1), 0) << "no receiver";
  glr_free();
  EXPECT_EQ(glr_receiver_create(frames, 0, 0, 0, 1, 1, 0), -1) << "without the library";
}

TEST_F(GlrReceiverTest, EachSetterWritesItsOwnFields) {
  const eng::AssetIndex small = sprite(6, 8, 0, 0), large = sprite(30, 40, 0, 0);
  const auto make = [&] { return glr_receiver_create(small, 1, 10, 20, 2, 3, 30); };
  // The small sprite's far corner (6, 8) gives the reach 10. The large one's would be sqrt(30 * 30
  // + 40 * 40) = 50, but the sprite setter writes just the sprite and subimage fields.
  expect_setters(
      make, {3, 1, double(small), 1, 10, 20, 2, 3, 30, 10},
      {{"off at one half", [](double r) { glr_receiver_set_active(r, 0.5); }, {{kActive, 0.5}}},
       {"a larger sprite keeps the first reach",
        [&](double r) { glr_receiver_set_sprite(r, large, 4); },
        {{kSprite, double(large)}, {kSubimage, 4}}},
       {"moved, scaled and turned",
        [](double r) { glr_receiver_set_transform(r, 1, 2, -3, 4, 5); },
        {{kX, 1}, {kY, 2}, {kXScale, -3}, {kYScale, 4}, {kRotation, 5}}}});
}

TEST_F(GlrReceiverTest, DestroyTakesOneAndDestroyAllTakesEvery) {
  const eng::AssetIndex frames = sprite(4, 4, 2, 2);
  expect_destroys([&] { return glr_receiver_create(frames, 0, 0, 0, 1, 1, 0); },
                  glr_receiver_destroy, glr_receiver_destroy_all, glr_state().GLR_RECEIVER_LIST);
  // The list needs an entry again here, or the size of 0 after glr_clear_all would prove nothing.
  glr_receiver_create(frames, 0, 0, 0, 1, 1, 0);
  glr_clear_all();
  EXPECT_EQ(eng::ds_list_size(glr_state().GLR_RECEIVER_LIST), 0) << "the room's end takes them";
}

}  // namespace
}  // namespace game
