// The zoom controller's wheel with its cool-downs, and the map editor's stock, placement mode,
// build panel and arrow-key scrolling, through the window's input.
#include "session/views_and_editor.h"

#include <gtest/gtest.h>

#include "engine/ds.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "hud_panels/build_panel.h"

namespace game::test {
namespace {

class ViewsAndEditorTest : public GameTest {
 protected:
  static void wheel(int notches) {
    eng::window_input::wheel(notches);
    step();
  }
  static obj_Controller& controller() { return *eng::first<obj_Controller>(); }
};

TEST_F(ViewsAndEditorTest, TheWheelWalksTheViewsOneNotchAQuarterSecondEachWay) {
  start_room(play_room({at("obj_ZoomController")}));
  step();
  ASSERT_EQ(controller().active_view, 0);
  wheel(1);
  EXPECT_EQ(controller().active_view, 1);
  EXPECT_TRUE(eng::view_visible[1]);
  EXPECT_FALSE(eng::view_visible[0]);
  wheel(1);  // within the quarter second: dropped
  EXPECT_EQ(controller().active_view, 1);
  wheel(-1);  // the other way has its own cool-down
  EXPECT_EQ(controller().active_view, 0);
  EXPECT_TRUE(eng::view_visible[0]);
  step(8);
  wheel(1);
  step(8);
  wheel(1);
  EXPECT_EQ(controller().active_view, 2);
  EXPECT_TRUE(eng::view_visible[2]);
  step(8);
  controller().xRatio = 0;
  wheel(1);  // at the innermost view nothing changes but the ratios
  EXPECT_EQ(controller().active_view, 2);
  EXPECT_EQ(controller().xRatio, eng::view_wview[2] / 1920);
  EXPECT_EQ(eng::first<obj_ZoomController>()->canZoomIn, 0);
}

TEST_F(ViewsAndEditorTest, TheMapEditorPlacesWithEndlessStockAndScrollsWithTheArrows) {
  start_room({at("obj_MapEditorController")}, 2048, 2048);
  obj_MapEditorController& editor = *eng::first<obj_MapEditorController>();
  EXPECT_EQ(eng::ds_map_find_value(editor.itemMap, "gold").real(), 10000000);
  EXPECT_EQ(eng::ds_map_find_value(editor.itemMap, "population").real(), 3);
  EXPECT_EQ(editor.playerMode, 7);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_BuildPanel>()), 1);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_Console")), 0);

  eng::view_xview[0] = 0;
  eng::view_yview[0] = 5;
  eng::view_wview[0] = 1920;
  eng::view_hview[0] = 1080;
  eng::window_input::key_down(eng::vk_up);
  step();
  EXPECT_EQ(eng::view_yview[0], 0);  // not -3
  eng::window_input::key_up(eng::vk_up);
  eng::window_input::key_down(eng::vk_shift);
  eng::window_input::key_down(eng::vk_right);
  step();
  EXPECT_EQ(eng::view_xview[0], 16);
  step(20);
  EXPECT_EQ(eng::view_xview[0], 128);  // the room's edge
  eng::window_input::key_up(eng::vk_right);
  eng::window_input::key_up(eng::vk_shift);
  step();
}

}  // namespace
}  // namespace game::test
