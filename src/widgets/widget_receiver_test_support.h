// A receiver of widget reports for the tests: an object whose user events 0 to 5 count what they
// are told and by whom, with a hook to read the reporting widget while the report runs.
#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/runtime.h"
#include "game/game_object.h"
#include "widgets/widget_test_support.h"

namespace game::test {

class obj_TestReceiver : public GameObject {
 public:
  int reports = 0;
  int last_event = -1;
  eng::InstanceId from = eng::noone;
  /// Runs inside the report, with the reporting widget as `other`.
  std::function<void(obj_TestReceiver&)> on_report;

  static void events(eng::EventTable<obj_TestReceiver>& t) {
    t.user_event(0, &obj_TestReceiver::report<0>);
    t.user_event(1, &obj_TestReceiver::report<1>);
    t.user_event(5, &obj_TestReceiver::report<5>);
  }

 private:
  template <int N>
  void report() {
    ++reports;
    last_event = N;
    from = eng::other_id();
    if (on_report) on_report(*this);
  }
};

class WidgetReportTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    eng::objects().set_index("obj_TestReceiver", 9100);
    eng::objects().add<obj_TestReceiver, GameObject>(
        {"obj_TestReceiver", "", "", 0, true, false, false});
  }
  static double receiver_object() { return eng::object_index_of<obj_TestReceiver>(); }
  static obj_TestReceiver& make_receiver() { return make<obj_TestReceiver>(0, 0); }
};

}  // namespace game::test
