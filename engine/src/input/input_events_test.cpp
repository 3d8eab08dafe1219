#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "input/input_test_support.h"

namespace eng::test {
namespace {

// Logs its key events as "<N> <kind> <key>"; handles A in every kind and B only when pressed.
template <int N>
struct Keys : Instance {
  static inline bool die_on_press_a = false;
  static void events(EventTable<Keys>& t) {
    t.keyboard('A', &Keys::held_a);
    t.key_press('A', &Keys::press_a);
    t.key_press('B', &Keys::press_b);
    t.key_release('A', &Keys::release_a);
  }
  void log(const char* what) { log_event(std::to_string(N) + " " + what); }
  void held_a() { log("held A"); }
  void press_a() {
    log("press A");
    if (die_on_press_a) instance_destroy();
  }
  void press_b() { log("press B"); }
  void release_a() { log("release A"); }
  void keyboard_any() override { log("held any"); }
  void key_press_any() override { log("press any"); }
  void key_release_any() override { log("release any"); }
};

// Logs its mouse events as "<N> <event>". Has a 56 x 56 mask when given the box sprite.
template <int N>
struct Mouse : Instance {
  void log(const char* what) { log_event(std::to_string(N) + " " + what); }
  void left_button() override { log("held"); }
  void left_pressed() override { log("pressed"); }
  void left_released() override { log("released"); }
  void right_released() override { log("right released"); }
  void mouse_enter() override { log("enter"); }
  void mouse_leave() override { log("leave"); }
  void global_left_pressed() override { log("global pressed"); }
  void global_left_released() override { log("global released"); }
  void mouse_wheel_up() override { log("wheel up"); }
  void mouse_wheel_down() override { log("wheel down"); }
};

class InputEventsTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Keys<1>::die_on_press_a = false;
    reg<Keys<1>>("obj_Keys1", 1);
    reg<Keys<2>>("obj_Keys2", 2);
    box_sprite("spr_Box", 56, 56);
    reg<Mouse<3>>("obj_Visible", 3, {.name = {}, .sprite = "spr_Box"});
    reg<Mouse<4>>("obj_Hidden", 4, {.name = {}, .sprite = "spr_Box", .visible = false});
    reg<Mouse<5>>("obj_Deactivated", 5, {.name = {}, .sprite = "spr_Box"});
    reg<Mouse<6>>("obj_Far", 6, {.name = {}, .sprite = "spr_Box"});
    objects().resolve_assets(
        [](std::string_view name) { return assets().find(AssetKind::Sprite, name); });
  }

  struct Step {
    std::function<void()> input;
    std::vector<std::string> log;
  };
  // Runs one step per row, pushing the row's input first, and compares the events it logged.
  void play(const std::vector<Step>& steps) {
    int n = 0;
    for (const Step& s : steps) {
      SCOPED_TRACE("step " + std::to_string(++n));
      event_log().clear();
      if (s.input) s.input();
      play_step();
      EXPECT_EQ(event_log(), s.log);
    }
  }
};

using Log = std::vector<std::string>;

TEST_F(InputEventsTest, KeyEventsRunHeldPressReleaseByObjectThenKey) {
  // Created in reverse object order: object order decides, creation order only within an object.
  instance_create(0, 0, 2);
  instance_create(0, 0, 1);
  using namespace window_input;
  play({
      {[] { key_down('B'), key_down('A'); },
       {"1 held A", "1 held any", "2 held A", "2 held any",  // held keys first
        "1 press A", "1 press B", "1 press any", "2 press A", "2 press B", "2 press any"}},
      {nullptr, {"1 held A", "1 held any", "2 held A", "2 held any"}},
      {[] { key_up('A'); },
       {"1 held any", "2 held any",  // B is still down
        "1 release A", "1 release any", "2 release A", "2 release any"}},
      {[] { key_up('B'); }, {"1 release any", "2 release any"}},  // no handler for B's release
      {nullptr, {}},
      {[] { key_down(vk_escape), key_up(vk_escape); },  // a tap between two steps
       {"1 press any", "2 press any", "1 release any", "2 release any"}},
  });
}

TEST_F(InputEventsTest, DestroyedInstanceGetsNoFurtherKeyEvents) {
  Keys<1>::die_on_press_a = true;
  instance_create(0, 0, 1);
  window_input::key_down('A');
  window_input::key_down('B');
  play_step();
  EXPECT_EQ(event_log(), (Log{"1 held A", "1 held any", "1 press A"}));
}

TEST_F(InputEventsTest, PerformingAKeyEventRunsOnlyThatKeysHandler) {
  const InstanceId k = instance_create(0, 0, 1);
  event_perform_key(k, KeyEvent::Release, 'A');
  event_perform_key(k, KeyEvent::Release, 'B');  // no handler: nothing, not the any-key one
  event_perform_key(k, KeyEvent::Press, 'B');
  EXPECT_EQ(event_log(), (Log{"1 release A", "1 press B"}));
}

TEST_F(InputEventsTest, MouseEventsReachEveryActiveInstanceUnderThePointer) {
  // Visible, invisible and deactivated boxes overlap at (100, 100); another is far away.
  instance_create(100, 100, 3);
  instance_create(100, 100, 4);
  instance_create(100, 100, 5);
  instance_create(400, 400, 6);
  instance_deactivate_object(5);
  event_log().clear();
  using namespace window_input;
  play({
      {[] { pointer(120, 155); }, {"3 enter", "4 enter"}},  // 155 is the mask's last row
      {[] { button_down(mb_left); },
       {"3 held", "4 held", "3 pressed", "4 pressed",  // instance events, then global ones
        "3 global pressed", "4 global pressed", "6 global pressed"}},
      {nullptr, {"3 held", "4 held"}},
      {[] { button_up(mb_left); },
       {"3 released", "4 released", "3 global released", "4 global released", "6 global released"}},
      {[] { pointer(120, 156); }, {"3 leave", "4 leave"}},
      {[] { wheel(1); }, {"3 wheel up", "4 wheel up", "6 wheel up"}},
      {[] { wheel(-3); }, {"3 wheel down", "4 wheel down", "6 wheel down"}},
  });
}

// Before the first pointer position no instance is under the pointer, not even one at the
// room's corner; the global events and the wheel still run.
TEST_F(InputEventsTest, WithoutAPointerYetOnlyGlobalEventsRun) {
  instance_create(0, 0, 3);
  event_log().clear();
  using namespace window_input;
  play({
      {[] { button_down(mb_left); }, {"3 global pressed"}},
      {[] { button_up(mb_left); }, {"3 global released"}},
      {[] { wheel(1); }, {"3 wheel up"}},
      {[] { pointer(10, 10); }, {"3 enter"}},
  });
}

TEST_F(InputEventsTest, NoCaptureAndClicksBetweenSteps) {
  instance_create(100, 100, 3);
  event_log().clear();
  using namespace window_input;
  play({
      {[] { pointer(110, 110), button_down(mb_left); },
       {"3 held", "3 pressed", "3 enter", "3 global pressed"}},
      // Released away from the box: only the global release, and the leave.
      {[] { pointer(300, 300), button_up(mb_left); }, {"3 leave", "3 global released"}},
      // Down and up between two steps, over the box: pressed and released, never held.
      {[] { pointer(110, 110), button_down(mb_left), button_up(mb_left); },
       {"3 pressed", "3 released", "3 enter", "3 global pressed", "3 global released"}},
      {[] { button_down(mb_right), button_up(mb_right); }, {"3 right released"}},
  });
}

TEST_F(InputEventsTest, EnterAndLeaveFollowInstancesUnderAStillPointer) {
  const InstanceId box = instance_create(0, 0, 3);
  window_input::pointer(300, 300);
  play_step();
  event_log().clear();
  find_active(box)->x = 280;
  find_active(box)->y = 280;
  play_step();
  EXPECT_EQ(event_log(), (Log{"3 enter"}));
  event_log().clear();
  find_active(box)->x = 0;
  play_step();
  EXPECT_EQ(event_log(), (Log{"3 leave"}));
}

}  // namespace
}  // namespace eng::test
