// The order marker: it plays its animation once, just under the cursor, and goes.
#include "hud/target_marker.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/runtime.h"
#include "hud_panels/cursor.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

class TargetMarkerTest : public GameTest {};

// Five frames: shown at frames 0 to 3 in the four steps it lives, gone before the first comes
// round again; markers of quick orders live side by side.
TEST_F(TargetMarkerTest, AMarkerPlaysItsFramesOnceAndGoes) {
  start_commander(600, 600);
  const eng::ObjectIndex marker = eng::object_index_of<obj_SetTarget>();
  ASSERT_EQ(eng::sprite_get_number(eng::asset_get_index("spr_SetTarget")), 5);
  auto& first = *eng::as<obj_SetTarget>(eng::instance_create<obj_SetTarget>(700, 650));
  EXPECT_EQ(first.depth, eng::first<obj_Cursor>()->depth + 1);
  EXPECT_EQ(first.depth, -199999);
  const eng::InstanceId first_id = first.id;
  for (double frame = 0; frame < 4; ++frame) {
    ASSERT_TRUE(eng::instance_exists(first_id)) << "frame " << frame;
    EXPECT_EQ(eng::as<obj_SetTarget>(first_id)->image_index, frame);
    if (frame == 1) eng::instance_create<obj_SetTarget>(720, 650);
    step();
  }
  EXPECT_FALSE(eng::instance_exists(first_id));
  EXPECT_EQ(eng::instance_number(marker), 1);  // the later one
  step(2);
  EXPECT_EQ(eng::instance_number(marker), 0);
}

}  // namespace
}  // namespace game::test
