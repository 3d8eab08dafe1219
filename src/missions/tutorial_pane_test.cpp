// Spawning tutorial panes: centred by the pane's own sprite, with its defaults where left out.
#include "missions/tutorial_pane.h"

#include "engine/assets.h"
#include "engine/rooms.h"
#include "missions/mission_test_support.h"

namespace game::test {
namespace {

class TutorialPaneTest : public MissionTest {};

TEST_F(TutorialPaneTest, APaneIsCentredByItsFrameAndKeepsItsDefaultsWhereLeftOut) {
  start_mission();
  const eng::AssetIndex frame = eng::asset_get_index("spr_TutorialPanel");
  const eng::AssetIndex picture = eng::asset_get_index("spr_Note");
  const double cx = eng::view_wview[0] / 2 - eng::sprite_get_width(frame) / 2.0;
  const double cy = eng::view_hview[0] / 2 - eng::sprite_get_height(frame) / 2.0;
  struct Case {
    const char* name;
    double fadeOutAfter, delay;  // -1: left out
    double wantFade, wantDelay;
  };
  const double s = eng::room_speed;
  const Case cases[] = {
      {"two arguments", -1, -1, 4 * s, s / 2},
      {"three arguments", 3 * s, -1, 3 * s, s / 2},
      {"four arguments", 10 * s, 7 * s, 10 * s, 7 * s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(scr_spawn_tutorial_pane("Build a farm.", picture, c.fadeOutAfter, c.delay), 0);
    const auto& pane = *eng::as<obj_TutorialPane>(
        eng::instance_find(eng::object_index_of<obj_TutorialPane>(),
                           eng::instance_number(eng::object_index_of<obj_TutorialPane>()) - 1));
    EXPECT_EQ(pane.startX, cx);
    EXPECT_EQ(pane.startY, cy);
    EXPECT_EQ(pane.text, "Build a farm.");
    EXPECT_EQ(pane.image, picture);
    EXPECT_EQ(pane.image_speed, 2 / s);
    EXPECT_EQ(pane.fadeOutAfter, c.wantFade);
    EXPECT_EQ(pane.alarm[2], c.wantDelay);
  }
  scr_spawn_tutorial_pane("Text only.", eng::noone);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TutorialPane>()), 4);
}

}  // namespace
}  // namespace game::test
