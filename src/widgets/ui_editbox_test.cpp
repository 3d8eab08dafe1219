#include "widgets/ui_editbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

class EditBoxTest : public WidgetTest {
 protected:
  static ui_editbox& make_box(double x, double y, double tab = -1) {
    ui_editbox& e = make<ui_editbox>(x, y);
    e.uiSetWidth = 200;
    e.uiTabOrder = tab;
    return e;
  }
  static void press_tab(bool shift) {
    if (shift) eng::window_input::key_down(eng::vk_lshift);
    eng::window_input::key_down(eng::vk_tab);
    step();
    eng::window_input::key_up(eng::vk_tab);
    if (shift) eng::window_input::key_up(eng::vk_lshift);
    step();
  }
  /// One key from the on-screen keyboard, as the keyboard sends it.
  static void onscreen_key(ui_editbox& e, const std::string& key) {
    e.keyboard_press = key;
    e.event_user(1);
  }
};

TEST_F(EditBoxTest, TypedTextGoesIntoTheFocusedBoxOnly) {
  start_widget_room();
  ui_editbox& a = make_box(100, 100);
  ui_editbox& b = make_box(100, 200);
  type_key('q', 'Q');
  EXPECT_EQ(a.uiTextValue, "") << "no box has the focus";
  click_at(250, 110);
  EXPECT_EQ(a.isFocused, 1);
  type_key('h', 'H');
  type_key('i', 'I');
  EXPECT_EQ(a.uiTextValue, "hi") << "what was typed before the focus stays out";
  eng::window_input::key_down(eng::vk_backspace);
  step();
  eng::window_input::key_up(eng::vk_backspace);
  step();
  EXPECT_EQ(a.uiTextValue, "h");
  click_at(250, 210);
  type_key('x', 'X');
  EXPECT_EQ(a.uiTextValue, "h");
  EXPECT_EQ(b.uiTextValue, "x");
  a.uiTextLimit = 2;
  click_at(250, 110);
  type_key('y', 'Y');
  type_key('z', 'Z');
  EXPECT_EQ(a.uiTextValue, "hy") << "cut to the limit";
  click_at(250, 210);
  for (int i = 0; i < 2; ++i) {
    eng::window_input::key_down(eng::vk_backspace);
    step();
    eng::window_input::key_up(eng::vk_backspace);
    step();
  }
  EXPECT_EQ(b.uiTextValue, "") << "Backspace on an empty text leaves it empty";
}

TEST_F(EditBoxTest, TabAndShiftTabMoveTheFocusByTabOrderWithoutWrapping) {
  start_widget_room();
  ui_editbox& first = make_box(100, 100, 1);
  ui_editbox& second = make_box(100, 200, 2);
  ui_editbox& third = make_box(100, 300, 3);
  click_at(110, 110);
  press_tab(false);
  EXPECT_EQ(second.isFocused, 1) << "one box on per Tab, not two";
  EXPECT_EQ(first.isFocused, 0);
  EXPECT_EQ(first.uiFocusID, second.id);
  press_tab(false);
  EXPECT_EQ(third.isFocused, 1);
  press_tab(false);
  EXPECT_EQ(third.isFocused, 1) << "past the last the focus stays";
  press_tab(true);
  EXPECT_EQ(second.isFocused, 1);
  press_tab(true);
  press_tab(true);
  EXPECT_EQ(first.isFocused, 1);
  // A box that passed the focus on and is clicked again takes the next Tab at once.
  click_at(250, 210);
  press_tab(false);
  EXPECT_EQ(third.isFocused, 1);
}

TEST_F(EditBoxTest, TheOnScreenKeyboardTypesAtTheCaretDeletesAndMovesOnWithEnter) {
  start_widget_room();
  ui_editbox& a = make_box(100, 100, 1);
  ui_editbox& b = make_box(100, 200, 2);
  a.uiTextLimit = 6;
  a.event_user(0);
  onscreen_key(a, "a");
  onscreen_key(a, "b");
  EXPECT_EQ(a.uiTextValue, "ab");
  EXPECT_EQ(a.cursor_pos, 2);
  EXPECT_EQ(a.keyboard_press, "") << "each key is taken once";
  a.cursor_pos = 1;
  onscreen_key(a, "#");
  EXPECT_EQ(a.uiTextValue, "a#b") << "a key goes in at the caret, a # as itself";
  EXPECT_EQ(a.cursor_pos, 2);
  onscreen_key(a, "back");
  EXPECT_EQ(a.uiTextValue, "ab");
  EXPECT_EQ(a.cursor_pos, 1);
  onscreen_key(a, "xyzuvw");
  EXPECT_EQ(a.uiTextValue, "axyzuv") << "cut to the limit, the caret inside the text";
  EXPECT_EQ(a.cursor_pos, 6);
  a.cursor_pos = 0;
  onscreen_key(a, "back");
  EXPECT_EQ(a.uiTextValue, "axyzuv") << "nothing before the caret";
  EXPECT_EQ(a.cursor_pos, 0);

  // An empty key does nothing at all, the clamps included.
  a.cursor_pos = 40;
  onscreen_key(a, "");
  EXPECT_EQ(a.cursor_pos, 40);
  onscreen_key(a, "enter");
  EXPECT_EQ(b.isFocused, 1) << "enter moves on to the next tab order";
  EXPECT_EQ(a.isFocused, 0);
  EXPECT_EQ(a.cursor_pos, 6);
  onscreen_key(b, "enter");
  EXPECT_EQ(b.isFocused, 1) << "past the last the focus stays";
}

TEST_F(EditBoxTest, AnEditBoxHasNoHotKey) {
  start_widget_room();
  ui_editbox& e = make_box(100, 100);
  e.uiClickOnChar = "k";
  type_key('k', 'K');
  EXPECT_EQ(e.isFocused, 0);
}

TEST_F(EditBoxTest, AMaskedBoxShowsOneMaskCharacterPerLetterAndTheLabelStandsToItsLeft) {
  start_draw_log();
  start_widget_room();
  ui_editbox& e = make_box(300, 100);
  e.uiTextValue = "abc";
  e.uiPasswordChar = "*";
  e.uiTextLabel = "Password";
  const auto masked = draws_of_a_step();
  eng::draw_set_font(0);
  const std::string font = eng::font_get_name(eng::draw_get_font());
  const double text_y = 100 + static_cast<int>((32 - eng::string_height("***")) / 2);
  EXPECT_TRUE(drew_text(masked, font, 0, 0, 0, 305, text_y, "***"));
  EXPECT_FALSE(drew_text(masked, font, 0, 0, 0, 305, text_y, "abc"));
  const double label_y = 100 + static_cast<int>((32 - eng::string_height("Password")) / 2);
  EXPECT_TRUE(
      drew_text(masked, font, 2, 0, 16777215, 300 - eng::string_width("X"), label_y, "Password"));
}

}  // namespace
}  // namespace game::test
