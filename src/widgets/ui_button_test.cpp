#include "widgets/ui_button.h"

#include <gtest/gtest.h>

#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class PlainButtonTest : public WidgetReportTest {};

TEST_F(PlainButtonTest, AClickReachesTheInstancesOfAnObjectButNoInstanceNamedById) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_button& b = make<ui_button>(100, 100);
  b.uiEventObject = receiver_object();
  b.uiEventNum = 1;
  click_at(110, 110);
  EXPECT_EQ(b.isFocused, 1) << "the press takes the focus";
  EXPECT_EQ(r.reports, 0);
  step();
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.last_event, 1);
  EXPECT_EQ(r.from, b.id);
  EXPECT_EQ(b.soundindex, 1);

  b.uiEventObject = r.id;
  click_at(110, 110);
  step();
  EXPECT_EQ(r.reports, 1);
  b.uiEventObject = receiver_object();
  b.uiEventNum = -1;
  click_at(110, 110);
  step();
  EXPECT_EQ(r.reports, 1) << "a negative event number tells no one";
}

}  // namespace
}  // namespace game::test
