/*
 * Drives the key, button, text and pointer state end to end: each test pushes events through
 * window_input, runs a step with play_step and then reads the polling built-ins. Events show only
 * after that step, because the frame is taken and applied at its start. Several tests walk a table
 * whose rows share state, so a row may depend on the ones before it. The fixture resets the input
 * state between tests; the view settings are globals outside that state, so tests that switch
 * views on switch them off again.
 */
#include <gtest/gtest.h>

#include "engine/rooms.h"
#include "engine/runtime.h"
#include "input/input_test_support.h"

namespace eng::test {
namespace {

using InputStateTest = InputTest;

// The left_ fields are the answers expected for vk_left after the step, the others those for
// vk_anykey and vk_nokey.
struct KeyStep {
  std::vector<std::pair<int, bool>> keys;  // (code, down) pushed before the step
  bool left_held, left_pressed, left_released;
  bool any_held, none_held, any_pressed;
};

// Keys stay held from row to row, so an empty row checks that the press or release lasted one
// step. In the last row vk_left is already up, so its second up gives no release.
TEST_F(InputStateTest, KeyStatesStepByStep) {
  const KeyStep steps[] = {
      {{{vk_left, true}}, true, true, false, true, false, true},
      {{}, true, false, false, true, false, false},
      {{{vk_left, true}}, true, false, false, true, false, false},  // a second down is no press
      {{{vk_left, false}}, false, false, true, false, true, false},
      {{}, false, false, false, false, true, false},
      // Down and up between two steps: pressed and released in one step, never held.
      {{{vk_left, true}, {vk_left, false}}, false, true, true, false, true, true},
      // Another key is "any key" but not vk_left.
      {{{'A', true}}, false, false, false, true, false, true},
      {{{'A', false}, {vk_left, false}}, false, false, false, false, true, false},
  };
  int n = 0;
  for (const KeyStep& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++n));
    for (auto [code, down] : s.keys)
      down ? window_input::key_down(code) : window_input::key_up(code);
    play_step();
    EXPECT_EQ(keyboard_check(vk_left), s.left_held);
    EXPECT_EQ(keyboard_check_direct(vk_left), s.left_held);
    EXPECT_EQ(keyboard_check_pressed(vk_left), s.left_pressed);
    EXPECT_EQ(keyboard_check_released(vk_left), s.left_released);
    EXPECT_EQ(keyboard_check(vk_anykey), s.any_held);
    EXPECT_EQ(keyboard_check(vk_nokey), s.none_held);
    EXPECT_EQ(keyboard_check_pressed(vk_anykey), s.any_pressed);
  }
}

TEST_F(InputStateTest, SideModifiersHoldTheGenericCode) {
  window_input::key_down(vk_lshift);
  play_step();
  EXPECT_TRUE(keyboard_check(vk_shift));
  EXPECT_TRUE(keyboard_check_pressed(vk_shift));
  EXPECT_EQ(keyboard_lastkey, vk_shift);
  // The right key goes down before the left goes up, so vk_shift never has a gap. The other way
  // round would release and press it within the step.
  window_input::key_down(vk_rshift);
  window_input::key_up(vk_lshift);
  play_step();
  EXPECT_TRUE(keyboard_check(vk_shift)) << "the right shift key still holds it";
  EXPECT_FALSE(keyboard_check_released(vk_shift));
  EXPECT_TRUE(keyboard_check_released(vk_lshift));
  window_input::key_up(vk_rshift);
  play_step();
  EXPECT_TRUE(keyboard_check_released(vk_shift));
  EXPECT_FALSE(keyboard_check(vk_anykey));
}

TEST_F(InputStateTest, LastKeyAndCurrentKey) {
  window_input::key_down('A');
  window_input::key_down('B');
  play_step();
  EXPECT_EQ(keyboard_key, 'B');
  window_input::key_up('B');
  play_step();
  EXPECT_EQ(keyboard_key, 'A') << "the key pressed before it is still held";
  EXPECT_EQ(keyboard_lastkey, 'B');
  window_input::key_up('A');
  play_step();
  EXPECT_EQ(keyboard_key, vk_nokey);
  EXPECT_EQ(keyboard_lastkey, 'B');
}

TEST_F(InputStateTest, ClearedKeysWaitForANewPress) {
  window_input::key_down('A');
  window_input::button_down(mb_left);
  play_step();
  // Clearing acts at once, within the step, and touches neither the buttons nor other keys.
  keyboard_clear('A');
  EXPECT_FALSE(keyboard_check('A'));
  EXPECT_FALSE(keyboard_check_pressed('A'));
  EXPECT_TRUE(mouse_check_button(mb_left));
  window_input::key_up('A');
  play_step();
  EXPECT_FALSE(keyboard_check_released('A')) << "a cleared key has no release";
  window_input::key_down('A');
  play_step();
  EXPECT_TRUE(keyboard_check_pressed('A'));

  // A has been pressed again and the left button has been held since the first step, so both kinds
  // have something to clear.
  io_clear();
  EXPECT_FALSE(keyboard_check(vk_anykey));
  EXPECT_FALSE(mouse_check_button(mb_any));
  EXPECT_EQ(mouse_button, mb_none);
  window_input::button_up(mb_left);
  play_step();
  EXPECT_FALSE(mouse_check_button_released(mb_left));
}

TEST_F(InputStateTest, TypedTextEditsKeyboardString) {
  struct Case {
    const char* before;
    std::string typed;
    const char* after;
  };
  // In the row that starts with h, two Backspaces take four bytes, two per character, and leave
  // one of five.
  const Case cases[] = {
      {"", "abc", "abc"},
      {"abc", "\b", "ab"},
      {"", "\b\b", ""},
      {"x", "#1 ?", "x#1 ?"},              // "#" is text like any other
      {"ab", "\t\r\n\x01\x7f", "ab"},      // control characters are not typed text
      {"h\xc3\xa9\xc3\xa9", "\b\b", "h"},  // Backspace removes characters, not bytes
      {"\xe2\x82\xac", "\b", ""},          // a three-byte character
      {"a\xff", "\b", "a"},                // a stray byte counts as one character
      {"Save 1", "\b2", "Save 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("before \"") + c.before + "\"");
    // Set anew for each row, so no row depends on the string of another; keyboard_lastchar carries
    // over, and the final check finds the 2 of the last row.
    keyboard_string = c.before;
    window_input::text(c.typed);
    play_step();
    EXPECT_EQ(keyboard_string, c.after);
  }
  EXPECT_EQ(keyboard_lastchar, "2");
}

// No text is pushed, so the string can shrink only because each down of vk_backspace, repeats
// included, also reaches apply_text as a Backspace: three of them turn abcd into a.
TEST_F(InputStateTest, RepeatedBackspaceDeletesButPressesOnce) {
  keyboard_string = "abcd";
  window_input::key_down(vk_backspace);
  window_input::key_down(vk_backspace, true);
  window_input::key_down(vk_backspace, true);
  play_step();
  EXPECT_EQ(keyboard_string, "a");
  EXPECT_TRUE(keyboard_check_pressed(vk_backspace));
  window_input::key_down(vk_backspace, true);
  play_step();
  EXPECT_EQ(keyboard_string, "");
  EXPECT_FALSE(keyboard_check_pressed(vk_backspace));
  EXPECT_TRUE(keyboard_check(vk_backspace));
}

struct MapCase {
  const char* what;
  PointerTransform transform;
  bool views;
  double wx, wy;
  double room_x, room_y;
};

TEST_F(InputStateTest, PointerMapsThroughTransformAndViews) {
  PointerTransform letterbox;
  letterbox.left = 160;
  letterbox.port_per_pixel_x = letterbox.port_per_pixel_y = 0.5;
  const MapCase cases[] = {
      {"no views", {}, false, 100, 50, 100, 50},
      {"letterbox, no views", letterbox, false, 360, 100, 100, 50},
      {"left half: view 0", {}, true, 480, 540, 1240, 770},
      {"right half: view 1", {}, true, 1200, 100, 3240, 100},
      {"outside every port: view 0", {}, true, 2000, 100, 2000, 550},
  };
  // Split screen: view 0 shows (1000, 500) at half scale in the left half, view 1 shows
  // (3000, 0) at full scale in the right half.
  view_visible = {true, true};
  // Window (480, 540) gives 1000 + 480 * 0.5 = 1240 and 500 + 540 * 0.5 = 770. The point (2000,
  // 100) lies in no port and goes through this view too: 1000 + 2000 * 0.5 = 2000.
  view_xview[0] = 1000, view_yview[0] = 500, view_wview[0] = 480, view_hview[0] = 540;
  view_xport[0] = 0, view_yport[0] = 0, view_wport[0] = 960, view_hport[0] = 1080;
  // The port starts at x 960, so window x 1200 gives 3000 + (1200 - 960) = 3240.
  view_xview[1] = 3000, view_yview[1] = 0, view_wview[1] = 960, view_hview[1] = 1080;
  view_xport[1] = 960, view_yport[1] = 0, view_wport[1] = 960, view_hport[1] = 1080;
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.what);
    view_enabled = c.views;
    transform = c.transform;
    window_input::pointer(c.wx, c.wy);
    play_step();
    EXPECT_DOUBLE_EQ(mouse_x(), c.room_x);
    EXPECT_DOUBLE_EQ(mouse_y(), c.room_y);
    EXPECT_DOUBLE_EQ(window_mouse_get_x(), c.wx);
  }
  view_enabled = false;
}

TEST_F(InputStateTest, ViewsMovingUnderAStillPointerMoveIt) {
  view_enabled = true;
  view_visible = {true};
  view_xview[0] = 0, view_yview[0] = 0, view_wview[0] = 640, view_hview[0] = 480;
  view_xport[0] = 0, view_yport[0] = 0, view_wport[0] = 640, view_hport[0] = 480;
  window_input::pointer(10, 20);
  play_step();
  // Moves the view after the frame was applied; mouse_x was computed then and does not follow.
  view_xview[0] = 100;
  EXPECT_DOUBLE_EQ(mouse_x(), 10) << "fixed for the rest of the step";
  // This step has no pointer event, yet apply_frame maps the known window position again: 100 + 10
  // = 110.
  play_step();
  EXPECT_DOUBLE_EQ(mouse_x(), 110);
  view_enabled = false;
}

TEST_F(InputStateTest, GuiPointerAndOtherDevices) {
  PointerTransform t;
  t.left = 160;
  // The GUI scale is separate from the port scale and no view takes part: (360 - 160) * 0.5 = 100.
  t.gui_per_pixel_x = t.gui_per_pixel_y = 0.5;
  transform = t;
  window_input::pointer(360, 100);
  window_input::button_down(mb_left);
  play_step();
  EXPECT_DOUBLE_EQ(device_mouse_x_to_gui(0), 100);
  EXPECT_DOUBLE_EQ(device_mouse_y_to_gui(0), 50);
  EXPECT_TRUE(device_mouse_check_button_pressed(0, mb_left));
  for (int d = 1; d < 5; ++d) {
    EXPECT_FALSE(device_mouse_check_button_pressed(d, mb_left));
    EXPECT_EQ(device_mouse_x_to_gui(d), 0);
  }
}

TEST_F(InputStateTest, ButtonsAndWheelStepByStep) {
  struct Step {
    std::vector<std::pair<int, bool>> buttons;
    int wheel;
    bool left_held, left_pressed, left_released, any, none;
    double button, last;
    bool up, down;
  };
  // The right button goes down over the held left one, so its release hands mouse_button back to
  // the left. A wheel of 2 reads as plain up, and the next step forgets it.
  const Step steps[] = {
      {{{mb_left, true}}, 0, true, true, false, true, false, mb_left, mb_left, false, false},
      {{{mb_right, true}}, 2, true, false, false, true, false, mb_right, mb_right, true, false},
      {{{mb_right, false}}, 0, true, false, false, true, false, mb_left, mb_right, false, false},
      {{{mb_left, false}}, -1, false, false, true, false, true, mb_none, mb_right, false, true},
      {{}, 0, false, false, false, false, true, mb_none, mb_right, false, false},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++n));
    for (auto [b, down] : s.buttons)
      down ? window_input::button_down(b) : window_input::button_up(b);
    window_input::wheel(s.wheel);
    play_step();
    EXPECT_EQ(mouse_check_button(mb_left), s.left_held);
    EXPECT_EQ(mouse_check_button_pressed(mb_left), s.left_pressed);
    EXPECT_EQ(mouse_check_button_released(mb_left), s.left_released);
    EXPECT_EQ(mouse_check_button(mb_any), s.any);
    EXPECT_EQ(mouse_check_button(mb_none), s.none);
    EXPECT_EQ(mouse_button, s.button);
    EXPECT_EQ(mouse_lastbutton, s.last);
    EXPECT_EQ(mouse_wheel_up(), s.up);
    EXPECT_EQ(mouse_wheel_down(), s.down);
  }
}

}  // namespace
}  // namespace eng::test
