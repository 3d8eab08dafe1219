// The save name field: it takes over the typed text while open, blinks its caret once a second,
// starts empty on every opening and draws the text at the field's left, caret after it.
#include "menus/panels/input_box.h"

#include <string>

#include "engine/colour.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "gui/gui_test_support.h"

namespace game::test {
namespace {

// Opens a name field in a GUI room through the same toggle the game uses, then steps the engine
// and compares the caret flag, the stored text and the logged text drawing. Typing is imitated by
// writing the engine's buffer directly, which the field picks up at its next step.
constexpr double kBoxX = 200, kBoxY = 300;

class InputBoxTest : public GuiTest {
 protected:
  // The draw log is started before the room, and the box is opened by the toggle, so its typed
  // text begins empty.
  obj_InputBox& open_box() {
    start_draw_log();
    start_gui_room();
    auto& box = *eng::as<obj_InputBox>(eng::instance_create<obj_InputBox>(kBoxX, kBoxY));
    scr_toggle_input_box(box.id, 1);
    return box;
  }
  static bool shows(const obj_InputBox& box, const std::string& text) {
    // The text is expected 10 in from the left, twice the inset of 5, and at half the field's
    // height of 39: for this box at (210, 319.5).
    return drew_text(draws_of_a_step(), "fnt_Interface", eng::fa_left, eng::fa_middle, eng::c_white,
                     box.startX + 10, box.startY + 39 / 2.0, text);
  }
};

TEST_F(InputBoxTest, TheCaretStartsHiddenAndBlinksEverySecond) {
  auto& box = open_box();
  const int second = static_cast<int>(eng::room_speed);
  step(second - 1);
  EXPECT_EQ(box.showCarot, 0);
  step();
  EXPECT_EQ(box.showCarot, 1) << "on after one second";
  step(second - 1);
  EXPECT_EQ(box.showCarot, 1);
  step();
  EXPECT_EQ(box.showCarot, 0) << "off after two";
}

TEST_F(InputBoxTest, TypedTextShowsAtTheLeftWithTheCaretAfterIt) {
  auto& box = open_box();
  eng::keyboard_string = "abc";
  step();
  EXPECT_EQ(box.inputString, "abc");
  EXPECT_TRUE(shows(box, "abc"));
  // Set by hand, to see the caret without waiting a second for the alarm.
  box.showCarot = 1;
  EXPECT_TRUE(shows(box, "abc|"));
  const std::string longer(60, 'W');
  eng::keyboard_string = longer;
  step();
  box.showCarot = 0;
  EXPECT_TRUE(shows(box, longer)) << "a long name is drawn whole, past the field";
}

TEST_F(InputBoxTest, OpeningEmptiesTheFieldAndAClosedBoxKeepsItsTextAndIgnoresTyping) {
  auto& box = open_box();
  eng::keyboard_string = "first";
  step();
  scr_toggle_input_box(box.id, 0);
  EXPECT_FALSE(eng::instance_exists(box.id)) << "a closed box is deactivated";
  eng::keyboard_string = "typed elsewhere";
  // The closed box takes no step, so the new buffer text never reaches it.
  step();
  scr_toggle_input_box(box.id, 1);
  // Opening clears only the buffer; the old text remains until the step below copies the empty
  // buffer over it.
  EXPECT_EQ(box.inputString, "first") << "kept while closed";
  EXPECT_EQ(eng::keyboard_string, "");
  step();
  EXPECT_EQ(box.inputString, "");
  scr_toggle_input_box(eng::noone, 1);  // nothing to open
}

}  // namespace
}  // namespace game::test
