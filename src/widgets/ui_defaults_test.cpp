#include "widgets/ui_defaults.h"

#include <gtest/gtest.h>

#include "engine/rooms.h"
#include "engine/runtime.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

class WidgetBaseTest : public WidgetTest {};

TEST_F(WidgetBaseTest, ANewWidgetHasTheSpriteSizeAndTheRoomAsItsArea) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  EXPECT_EQ(w.uiOrigWidth, 32);
  EXPECT_EQ(w.uiCurWidth, 32);
  EXPECT_EQ(w.uiGUIWidth, kRoomW);
  EXPECT_EQ(w.uiGUIHeight, kRoomH);
  w.uiSetWidth = 64;
  w.event_user(11);
  EXPECT_EQ(w.image_xscale, 2);
  EXPECT_EQ(w.uiOrigXscale, 2);
  EXPECT_EQ(w.uiCurWidth, 64);
  EXPECT_EQ(w.uiSetWidth, -1);
  EXPECT_EQ(w.image_yscale, 1);
}

}  // namespace
}  // namespace game::test
