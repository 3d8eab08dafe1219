// A rock wall in a play room makes its occluder from its own sprite and transform in its first
// step, and the occluder goes with the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ds.h"
#include "engine/instance.h"
#include "engine/runtime.h"
#include "lighting/glr.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"
#include "world/barrier.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class RockWallOccluderTest : public GameTest {
 protected:
  // Copies the engine's list into a vector, so a result taken before a wall is destroyed still
  // shows the old contents afterwards.
  static std::vector<double> occluders() {
    const eng::DsId list = glr_state().GLR_OCCLUSION_LIST;
    std::vector<double> out;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(eng::ds_list_find_value(list, i).real());
    return out;
  }
};

TEST_F(RockWallOccluderTest, EachWallRegistersItsOwnOccluderAndItGoesWithTheWall) {
  // The walls stand 64 pixels apart, so none finds another at its centre and removes itself as a
  // duplicate.
  start_commander(300, 300,
                  {at("obj_Block", 640, 640), at("obj_MineableBlock", 704, 640),
                   at("obj_BlockShip", 768, 640)});
  // Create only arms alarm 0; this step lets it run register_wall, which sets created and
  // occlusion.
  step();
  const std::vector<obj_RockWall*> walls = all_of<obj_RockWall>();
  ASSERT_EQ(walls.size(), 3u);
  std::vector<double> made;
  for (const obj_RockWall* wall : walls) {
    SCOPED_TRACE(wall->x);
    ASSERT_EQ(wall->created, 1);
    const double o = wall->occlusion;
    made.push_back(o);
    // The occluder's handle is itself a list id, so the list must exist before its fields are
    // read.
    ASSERT_TRUE(eng::ds_exists(o, eng::ds_type_list));
    std::vector<double> fields;
    for (int pos = 0; pos < glr_occluder::kFieldCount; ++pos)
      fields.push_back(eng::ds_list_find_value(static_cast<eng::DsId>(o), pos).real());
    // The expected radius is worked out from the sprite's own frame, and the record holds it
    // twice, in its last two fields.
    const double radius = glr_detail::SpriteFrame(wall->sprite_index).corner_radius();
    EXPECT_GT(radius, 0);
    EXPECT_EQ(fields, (std::vector<double>{0, static_cast<double>(wall->sprite_index),
                                           wall->image_index, wall->x, wall->y, wall->image_xscale,
                                           wall->image_yscale, wall->image_angle, radius, radius}));
  }
  // Registered in the order their alarms ran, by object, and only theirs.
  std::vector<double> registered = occluders();
  // Both sides are sorted because all_of need not visit the walls in alarm order; equality then
  // also rules out extra or repeated handles.
  std::sort(registered.begin(), registered.end());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(registered, made);

  // The handle is copied while the wall exists, since it is needed after the wall is destroyed.
  const double gone = walls[1]->occlusion;
  std::vector<double> left = occluders();
  left.erase(std::find(left.begin(), left.end(), gone));
  eng::instance_destroy(walls[1]->id);
  EXPECT_FALSE(eng::ds_exists(gone, eng::ds_type_list));
  EXPECT_EQ(occluders(), left);
  // A further step shows that no remaining wall registers again or loses its occluder late.
  step();
  EXPECT_EQ(occluders(), left);
}

TEST_F(RockWallOccluderTest, AWallGoneBeforeItsFirstStepLeavesNoOccluder) {
  // No step is run before the destroy below, so alarm 0 is still pending and created is still 0.
  // The wall's destroy therefore returns early, with no occluder to remove.
  start_room(play_room({at("obj_Block", 640, 640), at("obj_Block", 704, 640)}));
  const std::vector<obj_RockWall*> walls = all_of<obj_RockWall>();
  ASSERT_EQ(walls.size(), 2u);
  eng::instance_destroy(walls[0]->id);
  step();
  const obj_RockWall* kept = eng::first<obj_RockWall>();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(occluders(), (std::vector<double>{kept->occlusion}));
}

}  // namespace
}  // namespace game::test
