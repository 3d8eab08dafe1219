#include "widgets/ui_swipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

/// Told of swipes by its user event 3: notes what the detector (`other`) says.
class obj_TestSwipeReceiver : public GameObject {
 public:
  std::vector<std::string> heard;

  static void events(eng::EventTable<obj_TestSwipeReceiver>& t) {
    t.user_event(3, &obj_TestSwipeReceiver::told);
  }
  void told() {
    const ui_swipe* s = eng::as<ui_swipe>(eng::other_id());
    if (!s) return;
    heard.push_back(s->uiControlName + (s->SwipedLeft > 0.5    ? " left"
                                        : s->SwipedRight > 0.5 ? " right"
                                        : s->SwipedUp > 0.5    ? " up"
                                        : s->SwipedDown > 0.5  ? " down"
                                                               : " none"));
  }
};

class SwipeTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    eng::objects().set_index("obj_TestSwipeReceiver", 9001);
    eng::objects().add<obj_TestSwipeReceiver, GameObject>(
        {"obj_TestSwipeReceiver", "", "", 0, true, false, false});
    start_widget_room();
  }

  /// The left button pressed at (x0, y0) and released at (x1, y1) `steps` steps later (at 30
  /// steps a second, 12 steps are 400 ms).
  static void drag(double x0, double y0, double x1, double y1, int steps) {
    point(x0, y0);
    eng::window_input::button_down(eng::mb_left);
    step();
    point(x1, y1);
    step(steps - 1);
    eng::window_input::button_up(eng::mb_left);
    step();
  }

  static std::string flags(const ui_swipe& s) {
    std::string out;
    for (double f : {s.SwipedLeft, s.SwipedRight, s.SwipedUp, s.SwipedDown})
      out += f > 0.5 ? "1" : "0";
    return out;  // left, right, up, down
  }
};

// In a room 1920 wide the shortest swipe is 288 pixels.
TEST_F(SwipeTest, TellsTheDirectionOfAQuickDrag) {
  struct Case {
    const char* what;
    double x0, y0, x1, y1;
    int steps;
    double length;  // uiSwipeLength
    const char* flags;
  };
  const Case cases[] = {
      {"right", 100, 100, 500, 150, 6, 0.15, "0100"},
      {"left", 900, 100, 500, 150, 6, 0.15, "1000"},
      {"up", 800, 700, 800, 400, 3, 0.15, "0010"},
      {"down, as wide as high", 600, 300, 400, 500, 3, 150.0 / 1920, "0001"},
      {"400 ms still counts", 100, 100, 500, 150, 12, 0.15, "0100"},
      {"too slow", 100, 100, 500, 150, 13, 0.15, "0000"},
      {"too short", 100, 100, 200, 200, 3, 0.15, "0000"},
      {"just long enough", 100, 100, 388, 100, 3, 0.15, "0100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui_swipe& s = make<ui_swipe>(0, 0);
    s.uiSwipeLength = c.length;
    s.SwipedLeft = 1;  // every release clears what the last one said
    drag(c.x0, c.y0, c.x1, c.y1, c.steps);
    EXPECT_EQ(flags(s), c.flags);
    s.instance_destroy();
  }
}

TEST_F(SwipeTest, ASlowDragIsNoSwipeButAQuickOneAfterItIs) {
  ui_swipe& s = make<ui_swipe>(0, 0);
  drag(100, 500, 1500, 500, 60);
  EXPECT_EQ(flags(s), "0000");
  drag(1500, 500, 100, 500, 4);
  EXPECT_EQ(flags(s), "1000");
}

TEST_F(SwipeTest, ReportsToEveryInstanceOfTheObjectAndToNoInstanceId) {
  const eng::ObjectIndex receivers = eng::objects().find("obj_TestSwipeReceiver");
  obj_TestSwipeReceiver& a = *eng::as<obj_TestSwipeReceiver>(eng::instance_create(0, 0, receivers));
  obj_TestSwipeReceiver& b = *eng::as<obj_TestSwipeReceiver>(eng::instance_create(0, 0, receivers));
  ui_swipe& s = make<ui_swipe>(0, 0);
  s.uiControlName = "pager";
  s.uiEventObject = receivers;
  s.uiEventNum = 3;
  drag(100, 100, 500, 150, 6);
  EXPECT_EQ(a.heard, (std::vector<std::string>{"pager right"}));
  EXPECT_EQ(b.heard, (std::vector<std::string>{"pager right"}));
  drag(100, 100, 200, 200, 3);  // no swipe: nobody is told
  EXPECT_EQ(a.heard.size(), 1u);

  // An instance id, no one, a negative event: the swipe still sets its flag, nobody is told.
  for (double target : {static_cast<double>(a.id), static_cast<double>(eng::noone), 12345.0}) {
    s.uiEventObject = target;
    drag(800, 700, 800, 300, 3);
    EXPECT_EQ(flags(s), "0010");
  }
  s.uiEventObject = receivers;
  s.uiEventNum = -1;
  drag(800, 700, 800, 300, 3);
  EXPECT_EQ(a.heard.size(), 1u);
  EXPECT_EQ(b.heard.size(), 1u);

  // Two detectors judge the same drag and both report.
  s.uiEventNum = 3;
  ui_swipe& second = make<ui_swipe>(0, 0);
  second.uiControlName = "second";
  second.uiEventObject = receivers;
  second.uiEventNum = 3;
  drag(800, 300, 800, 700, 3);
  EXPECT_EQ(a.heard, (std::vector<std::string>{"pager right", "pager down", "second down"}));
}

}  // namespace
}  // namespace game::test
