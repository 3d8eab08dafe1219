// The objective panel on the screen: every mission's title, description and objective lines, at
// every stage, end inside the view at the two screen sizes the game is played at most.
#include "missions/objective_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/rooms.h"
#include "engine/scripts.h"
#include "game/draw_log_test_support.h"
#include "game/globals.h"
#include "missions/mission_test_support.h"

namespace game::test {
namespace {

struct ScreenSize {
  double width, height;
};

class ObjectivePanelOnScreenTest : public GameTest,
                                   public ::testing::WithParamInterface<std::string> {};

// Each stage is drawn, then its main objectives are given as complete, so the next stage's
// objectives come up, until the mission is won. Every draw of the panel, text and boxes alike,
// must end inside the view.
TEST_P(ObjectivePanelOnScreenTest, EveryLineOfTheMissionsPanelStaysOnTheScreen) {
  const std::string room = GetParam();
  if (!eng::script_exists(eng::asset_get_index("scr_level_" + room)))
    GTEST_SKIP() << room << " runs no mission";
  for (const ScreenSize size : {ScreenSize{1920, 1080}, ScreenSize{1280, 720}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + " pixels wide");
    fresh();
    start_draw_log();
    global.r_width = size.width;
    global.r_height = size.height;
    ASSERT_TRUE(start_room(room));
    step();
    ASSERT_EQ(eng::view_wview[0], size.width);
    int stages_drawn = 0;
    for (; stages_drawn < 40; ++stages_drawn) {
      const double at = stage();
      for (const eng::LoggedDrawCall& c : draws_of([] { panel().draw_gui(); })) {
        const DrawBox b = draw_box(c);
        EXPECT_LE(b.right, size.width) << "stage " << at;
        EXPECT_GE(b.left, 0) << "stage " << at;
      }
      if (panel().levelComplete > 0.5) break;
      for (obj_ObjectiveUnit* o : objectives()) o->complete = 1;
      step();
    }
    EXPECT_GT(stages_drawn, 0) << "the mission was won before its first stage was drawn";
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedRooms, ObjectivePanelOnScreenTest,
                         ::testing::ValuesIn(rooms_on_disk()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace game::test
