/*
 * Types, clicks and tabs through edit boxes in a running widget room and checks the text, the
 * caret, the scrolled view and what is drawn. Keys and presses are queued first and take effect in
 * the next step; a press becomes a caret position only when the box is drawn. On-screen keys skip
 * the queue and act at once through user event 1. Several checks measure text themselves, so the
 * font has to be set before them. The entry dialog is replaced by a presenter that records each
 * request and must be taken out again at the end.
 */
#include "widgets/ui_editbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/ui_button.h"
#include "widgets/ui_keyboard.h"
#include "widgets/widget_receiver_test_support.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

// The helpers run the steps they need, and each key helper ends with a step for the release. That
// release step resets the key repeat and the Tab guard of the focused box, so one call does not
// hold up the next.
class EditBoxTest : public WidgetReportTest {
 protected:
  // The width takes effect in a later step. With the default order of -1, Tab looks for 0 and
  // Shift+Tab for -2, and neither is ever sought.
  static ui_editbox& make_box(double x, double y, double tab = -1) {
    ui_editbox& e = make<ui_editbox>(x, y);
    e.uiSetWidth = 200;
    e.uiTabOrder = tab;
    return e;
  }
  static void press_tab(bool shift) {
    // Shift stays down until the step with the Tab press is over, because key_press_any asks for
    // it at that moment to choose the direction.
    if (shift) eng::window_input::key_down(eng::vk_lshift);
    eng::window_input::key_down(eng::vk_tab);
    step();
    eng::window_input::key_up(eng::vk_tab);
    if (shift) eng::window_input::key_up(eng::vk_lshift);
    step();
  }
  /// A key pressed in one step and let go in the next.
  static void tap(int vk) {
    // Without the release step repeat_last would stay at 2, and the next tap would count it down
    // to 1 and do nothing.
    eng::window_input::key_down(vk);
    step();
    eng::window_input::key_up(vk);
    step();
  }
  /// Text typed in one step, as the platform hands it over with a key.
  static void type(std::string_view text) {
    // The box takes typed text in keyboard_any, so a key goes down with it. 'A' is none of the
    // editing keys and changes nothing else.
    eng::window_input::text(text);
    eng::window_input::key_down('A');
    step();
    eng::window_input::key_up('A');
    step();
  }
  /// A focused box of width 200, two steps on so that its size has been applied.
  static ui_editbox& focused_box(double x, double y) {
    // The click lands 190 pixels in, which is inside the box only once the width of 200 has been
    // applied. In an empty box the caret ends up at 0.
    ui_editbox& e = make_box(x, y);
    step();
    click_at(x + 190, y + 10);
    return e;
  }
  /// One key from the on-screen keyboard, as the keyboard sends it.
  static void onscreen_key(ui_editbox& e, const std::string& key) {
    // The key must be stored before the event runs; the event empties keyboard_press again.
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
  // left_pressed empties the typed-text buffer, which keeps the earlier "q" out of the box.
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
  // The press is right of the "h", so typing goes on after it: "hy" fits the limit of 2, and "hyz"
  // is cut back to "hy".
  click_at(250, 110);
  type_key('y', 'Y');
  type_key('z', 'Z');
  EXPECT_EQ(a.uiTextValue, "hy") << "cut to the limit";
  click_at(250, 210);
  // The first Backspace removes the "x". The second finds the caret at 0, where neither the text
  // nor the caret changes.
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
  // Nobody has tab order 4, so the search ends without a new focus.
  press_tab(false);
  EXPECT_EQ(third.isFocused, 1) << "past the last the focus stays";
  press_tab(true);
  EXPECT_EQ(second.isFocused, 1);
  press_tab(true);
  // From the first box the target is 1 - 1 = 0, which is refused, so the focus does not leave it.
  press_tab(true);
  EXPECT_EQ(first.isFocused, 1);
  // A box that passed the focus on and is clicked again takes the next Tab at once.
  click_at(250, 210);
  // The Shift+Tab that left the second box set its guard to 1, and the release cleared just the
  // first box's. The click puts the guard back to 0; otherwise this Tab would be ignored.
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
  // Put in at caret 1, the six characters make "axyzuvwb" with the caret at 7. The limit of 6 cuts
  // the text to "axyzuv" and pulls the caret back to 6.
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
  // No step has run, so no draw has reset the caret of the box that lost the focus. The clamp at
  // the end of the "enter" key brought it from 40 to the text length of 6.
  EXPECT_EQ(a.cursor_pos, 6);
  onscreen_key(b, "enter");
  EXPECT_EQ(b.isFocused, 1) << "past the last the focus stays";
}

TEST_F(EditBoxTest, AnEditBoxHasNoHotKey) {
  start_widget_room();
  ui_editbox& e = make_box(100, 100);
  // The edit box replaces the key press handler with its own, which looks at Tab alone, so the hot
  // key character is never compared.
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
  // The text starts 5 pixels inside the box at 300 and is centred in its height of 32. The cast
  // drops the fraction as eng::div does, and the height is that of the masked text, which is what
  // gets drawn.
  const double text_y = 100 + static_cast<int>((32 - eng::string_height("***")) / 2);
  EXPECT_TRUE(drew_text(masked, font, 0, 0, 0, 305, text_y, "***"));
  EXPECT_FALSE(drew_text(masked, font, 0, 0, 0, 305, text_y, "abc"));
  const double label_y = 100 + static_cast<int>((32 - eng::string_height("Password")) / 2);
  EXPECT_TRUE(
      drew_text(masked, font, 2, 0, 16777215, 300 - eng::string_width("X"), label_y, "Password"));
}

TEST_F(EditBoxTest, CaretKeysMoveTheCaretAndTextGoesInWhereItStands) {
  start_widget_room();
  ui_editbox& e = focused_box(100, 100);
  type("abc");
  EXPECT_EQ(e.cursor_pos, 3);
  // The caret goes from 3 to 2, the "X" goes in as the third character, and the caret moves past
  // it to 3 again.
  tap(eng::vk_left);
  type("X");
  EXPECT_EQ(e.uiTextValue, "abXc") << "in the middle, at the caret";
  EXPECT_EQ(e.cursor_pos, 3);
  tap(eng::vk_home);
  type("0");
  EXPECT_EQ(e.uiTextValue, "0abXc");
  // With the caret at 1 in "0abXc", Delete takes the "a". Right then moves to 2, and Backspace
  // takes the "b" and returns to 1.
  tap(eng::vk_delete);
  EXPECT_EQ(e.uiTextValue, "0bXc") << "Delete takes the character after the caret";
  EXPECT_EQ(e.cursor_pos, 1);
  tap(eng::vk_right);
  tap(eng::vk_backspace);
  EXPECT_EQ(e.uiTextValue, "0Xc") << "Backspace takes the one before it";
  EXPECT_EQ(e.cursor_pos, 1);
  tap(eng::vk_end);
  EXPECT_EQ(e.cursor_pos, 3);
  tap(eng::vk_delete);
  tap(eng::vk_right);
  EXPECT_EQ(e.uiTextValue, "0Xc") << "nothing after the end";
  EXPECT_EQ(e.cursor_pos, 3);
  tap(eng::vk_home);
  tap(eng::vk_backspace);
  tap(eng::vk_left);
  EXPECT_EQ(e.uiTextValue, "0Xc") << "nothing before the start";
  EXPECT_EQ(e.cursor_pos, 0);
  type("#");
  EXPECT_EQ(e.uiTextValue, "#0Xc") << "a typed # is one character";
  EXPECT_EQ(e.cursor_pos, 1);
}

TEST_F(EditBoxTest, AHeldKeyRepeatsEverySecondStepAndActsAtOnceWhenPressedAgain) {
  start_widget_room();
  ui_editbox& e = focused_box(100, 100);
  type("abcdefghij");
  eng::window_input::key_down(eng::vk_left);
  std::vector<double> caret;
  for (int i = 0; i < 6; ++i) {
    step();
    caret.push_back(e.cursor_pos);
  }
  // The first step counts repeat_last from 0 to -1, so the key acts and the count restarts at 2.
  // The next step leaves 1 and does nothing, the third reaches 0 and acts again.
  EXPECT_EQ(caret, (std::vector<double>{9, 9, 8, 8, 7, 7}));
  eng::window_input::key_up(eng::vk_left);
  step();
  eng::window_input::key_down(eng::vk_left);
  step();
  EXPECT_EQ(e.cursor_pos, 6) << "a new press acts in its first step";
  eng::window_input::key_up(eng::vk_left);
  step();
  e.repeat_delay = 3;
  eng::window_input::key_down(eng::vk_backspace);
  // With a delay of 3 the count runs 3, 2, 1, 0, so steps 1 and 4 act. The caret stands at 6, and
  // "f" goes first, then "e".
  for (int i = 0; i < 4; ++i) step();
  eng::window_input::key_up(eng::vk_backspace);
  step();
  EXPECT_EQ(e.uiTextValue, "abcdghij") << "held Backspace with a slower repeat: steps 1 and 4";
}

TEST_F(EditBoxTest, TheLengthLimitDropsWhatIsTypedAtTheEndAndPushesTheLastCharacterOut) {
  start_widget_room();
  ui_editbox& e = focused_box(100, 100);
  e.uiTextLimit = 5;
  type("abcde");
  // The text is "abcdef" with the caret at 6 for a moment, before both are cut back to 5.
  type("f");
  EXPECT_EQ(e.uiTextValue, "abcde");
  EXPECT_EQ(e.cursor_pos, 5) << "the caret stays at the end";
  tap(eng::vk_home);
  tap(eng::vk_right);
  // Inserted at caret 1, the text is "aZbcde". The cut works from the end, so the "e" is lost and
  // not the new "Z".
  type("Z");
  EXPECT_EQ(e.uiTextValue, "aZbcd");
  EXPECT_EQ(e.cursor_pos, 2);
  // The whole text goes in at caret 2 and is cut afterwards, so the first three of its characters
  // remain.
  type(std::string(100000, 'q'));
  EXPECT_EQ(e.uiTextValue, "aZqqq") << "a huge paste is cut to the limit";
  EXPECT_EQ(e.cursor_pos, 5);
}

TEST_F(EditBoxTest, TextOfAnyBytesKeepsTheCaretBetweenCharactersAndNeverHangs) {
  start_widget_room();
  ui_editbox& e = focused_box(100, 100);
  type("\xC3\xA9t\xC3\xA9");  // "été"
  EXPECT_EQ(e.cursor_pos, 3) << "the caret counts characters, not bytes";
  tap(eng::vk_left);
  tap(eng::vk_backspace);
  EXPECT_EQ(e.uiTextValue, "\xC3\xA9\xC3\xA9") << "a two-byte character goes as a whole";
  type("x");
  EXPECT_EQ(e.uiTextValue, "\xC3\xA9x\xC3\xA9");

  // Stray bytes and control characters put into the typed-text buffer or sent by the on-screen
  // keyboard are characters like any other.
  e.uiTextValue.clear();
  // The text was emptied directly, past the box's own editing, so the caret is set to match by
  // hand.
  e.cursor_pos = 0;
  // The length is given so that exactly these four bytes are taken. The last one is the first half
  // of a two-byte UTF-8 character.
  eng::keyboard_string = std::string("\xFF\x01\n\xC3", 4);
  tap('A');
  EXPECT_EQ(e.uiTextValue, std::string("\xFF\x01\n\xC3", 4));
  EXPECT_EQ(e.cursor_pos, 4);
  // This byte completes that character, so the text stays four characters long while the caret
  // moves to 5. The clamp has to bring it back to 4.
  onscreen_key(e, "\xA9");
  EXPECT_EQ(e.cursor_pos, eng::string_length(e.uiTextValue)) << "bytes that join stay in reach";
  tap(eng::vk_left);
  tap(eng::vk_backspace);
  EXPECT_LE(e.cursor_pos, eng::string_length(e.uiTextValue));
  EXPECT_GE(e.cursor_pos, 0);

  // A long text with no limit, typed in one go, is drawn without measuring it over and over.
  e.uiTextLimit = 1e9;
  tap(eng::vk_end);
  type(std::string(200000, 'w'));
  step();
  EXPECT_EQ(e.cursor_pos, eng::string_length(e.uiTextValue));
  EXPECT_GT(e.start_pos, 199000) << "scrolled to keep the caret in view";

  // A box too narrow for any text stops scrolling at the caret.
  e.uiSetWidth = 4;
  // At width 4 the room for text is negative, so the view drops one character after another and
  // stops when none is left before the caret.
  step();
  EXPECT_EQ(e.start_pos, e.cursor_pos);
  // No character is walked over here, so the press is placed by the fallback after the walk. Left
  // pending, it would block later presses.
  click_at(100, 110);
  EXPECT_EQ(e.set_mouse_pos, -1) << "a press is placed even where no text fits";
}

TEST_F(EditBoxTest, WithTabOrderUnsetTabDoesNothingAndTwoBoxesOfOneNumberEndOnTheLast) {
  start_widget_room();
  ui_editbox& none = make_box(100, 100);
  ui_editbox& first = make_box(100, 200, 2);
  ui_editbox& second = make_box(100, 300, 2);
  step();
  click_at(110, 110);
  press_tab(false);
  press_tab(true);
  EXPECT_EQ(none.isFocused, 1) << "no tab order: Tab and Shift+Tab keep the focus";
  none.uiTabOrder = 1;
  // Both boxes numbered 2 are asked in turn, and each takes the focus from the one before.
  press_tab(false);
  EXPECT_EQ(second.isFocused, 1) << "both took the focus in order; the last keeps it";
  EXPECT_EQ(first.isFocused, 0);
  EXPECT_EQ(second.cursor_pos, 0);
  press_tab(true);
  EXPECT_EQ(none.isFocused, 1);

  // A key pressed while Tab is still down waits out one repeat in the box Tab moved to.
  second.uiTextValue = "abc";
  // The count starts at 0, so the wait seen below comes from the Tab press itself, which leaves
  // repeat_last at 2 in the newly focused box. Left then meets 1 in its first step and 0 in its
  // second.
  second.repeat_last = 0;
  eng::window_input::key_down(eng::vk_tab);
  step();
  ASSERT_EQ(second.isFocused, 1);
  eng::window_input::key_down(eng::vk_left);
  step();
  EXPECT_EQ(second.cursor_pos, 3);
  step();
  EXPECT_EQ(second.cursor_pos, 2);
  eng::window_input::key_up(eng::vk_left);
  eng::window_input::key_up(eng::vk_tab);
  step();
  press_tab(true);

  // A box that ignores the physical keyboard takes neither Tab nor typing, but on-screen keys.
  none.uiPopupOnly = 1;
  // takes_keys refuses both Tab and typed text for this box, while user event 1 does not ask it
  // and so still delivers the "k".
  press_tab(false);
  type("typed");
  EXPECT_EQ(none.isFocused, 1);
  EXPECT_EQ(none.uiTextValue, "");
  onscreen_key(none, "k");
  EXPECT_EQ(none.uiTextValue, "k");
}

TEST_F(EditBoxTest, APressPutsTheCaretBeforeTheCharacterItReaches) {
  start_widget_room();
  eng::draw_set_font(0);
  ui_editbox& e = make_box(100, 100);
  e.uiTextValue = "abcdef";
  step();
  // The right ends of "b" and "c", measured from the start of the text. The press is compared with
  // these widths directly, without the 5 pixel margin at which the text is drawn.
  const double ab = eng::string_width("ab"), abc = eng::string_width("abc");
  struct Case {
    double press;  // pixels from the box's left edge
    double caret;
    const char* what;
  };
  // The caret goes before the first character whose right end is at or past the press. For a press
  // at abc the walk passes "a" and "b", reaches it with "c" as the third, and sets 3 - 1 = 2.
  const Case cases[] = {
      {abc, 2, "on the right end of c: before c"},
      {abc - 1, 2, "inside c"},
      {ab + 1, 2, "just past the end of b"},
      {1, 0, "inside the first character: the start"},
      {0, 0, "right on the left edge"},
      {150, 6, "right of the text: its end"},
  };
  for (const Case& c : cases) {
    click_at(300, 500);  // away: the focus goes, and with it the caret
    click_at(100 + c.press, 110);
    EXPECT_EQ(e.cursor_pos, c.caret) << c.what;
  }
  // A second press in the focused box moves the caret again.
  click_at(100, 110);
  // This works while the box keeps the focus because each draw clears the pending press;
  // left_pressed takes a new one just when none is pending.
  click_at(100 + abc, 110);
  EXPECT_EQ(e.cursor_pos, 2);
}

TEST_F(EditBoxTest, TheViewScrollsRightToKeepTheCaretInTheBoxAndBackWithHomeAndBackspace) {
  start_widget_room();
  eng::draw_set_font(0);
  ui_editbox& e = focused_box(100, 100);
  // The same room as in the drawing: the width less one "X" and the margin of 5.
  const double room = 200 - eng::string_width("X") - 5;
  const auto fits = [&](const ui_editbox& b) {
    return eng::string_width(eng::string_copy(b.uiTextValue, b.start_pos + 1,
                                              b.cursor_pos - b.start_pos)) <= room;
  };
  const std::string text = "the quick brown fox jumps over the lazy dog";
  type(text);
  ASSERT_GT(eng::string_width(text), room);
  const double start = e.start_pos;
  EXPECT_GT(start, 0);
  EXPECT_TRUE(fits(e));
  // The text has 43 characters and start_pos counts the hidden ones, so character number start is
  // the last one hidden. From there to the end are 44 - start characters, and with that one more
  // the text must be too wide.
  EXPECT_FALSE(eng::string_width(eng::string_copy(text, start, 44 - start)) <= room)
      << "scrolled no further than needed";
  tap(eng::vk_left);
  tap(eng::vk_left);
  EXPECT_EQ(e.start_pos, start) << "moving left inside the view does not scroll";
  tap(eng::vk_backspace);
  EXPECT_EQ(e.start_pos, start - 1) << "Backspace brings one character back into view";
  // The loop below stops one character left of this view, where clamp_to_text pulls start_pos down
  // to the caret.
  const double view = e.start_pos;
  while (e.cursor_pos > 0 && e.cursor_pos >= view) tap(eng::vk_left);
  EXPECT_EQ(e.start_pos, e.cursor_pos) << "left of the view, the view follows the caret";
  EXPECT_LT(e.start_pos, view);
  tap(eng::vk_home);
  EXPECT_EQ(e.start_pos, 0);
  tap(eng::vk_end);
  EXPECT_EQ(e.cursor_pos, eng::string_length(e.uiTextValue));
  // The End key itself moves just the caret; the clamp never moves the view to the right, so the
  // draw has to do it.
  EXPECT_GT(e.start_pos, 0) << "End scrolls at the next draw";
  EXPECT_TRUE(fits(e));
  click_at(300, 500);
  EXPECT_EQ(e.start_pos, 0) << "an unfocused box shows the start of its text";
  EXPECT_EQ(e.cursor_pos, -1);
}

TEST_F(EditBoxTest, ATextThatJustFitsDoesNotScrollAndOneCharacterMoreDoes) {
  start_widget_room();
  eng::draw_set_font(0);
  ui_editbox& e = make_box(100, 100);
  // The room for text is the width less 5 pixels and one "X".
  e.uiSetWidth = eng::string_width("abcdef") + eng::string_width("X") + 5;
  step();
  click_at(105, 110);
  // The text before the caret is exactly as wide as the room, and the view scrolls only when it is
  // wider. The "g" added next tips it over.
  type("abcdef");
  EXPECT_EQ(e.start_pos, 0);
  type("g");
  EXPECT_GT(e.start_pos, 0);
}

TEST_F(EditBoxTest, TheCaretStandsAfterTheMaskedTextBeforeItAndPulses) {
  start_draw_log();
  start_widget_room();
  eng::draw_set_font(0);
  ui_editbox& e = make_box(300, 100);
  e.uiTextValue = "secret";
  e.uiPasswordChar = "*";
  e.uiCursorColor = 255;
  step();
  // The press is right of the text, so the caret starts at 6 and two taps of Left bring it to 4.
  click_at(300 + 180, 110);
  tap(eng::vk_left);
  tap(eng::vk_left);
  ASSERT_EQ(e.cursor_pos, 4);
  // Finds the caret as the first untextured shape in colour 255, the cursor colour set above. If
  // there is none, the box of -1 values makes the position checks fail.
  const auto caret_left = [](const std::vector<eng::LoggedDrawCall>& log) {
    for (const auto& c : log) {
      if (c.texture == -1 && !c.vertices.empty() && c.vertices[0].colour == 255) {
        return draw_box(c);
      }
    }
    return DrawBox{-1, -1, -1, -1, -1};
  };
  const double pulse = e.curCursorPulse;
  const auto log = draws_of_a_step();
  const DrawBox bar = caret_left(log);
  // The caret is measured over the mask characters and not over "secr", so it fits the text on
  // screen.
  EXPECT_EQ(bar.left, 300 + eng::string_width("****") + 5) << "after four mask characters";
  EXPECT_EQ(bar.top, 100);
  EXPECT_GE(bar.bottom, 132) << "over the box's full height";
  EXPECT_NE(e.curCursorPulse, pulse) << "each draw moves the opacity";
  const std::string font = eng::font_get_name(eng::draw_get_font());
  const double text_y = 100 + static_cast<int>((32 - eng::string_height("******")) / 2);
  EXPECT_TRUE(drew_text(log, font, 0, 0, 16777215, 305, text_y, "******"));

  // The opacity swings between 0.3 and 1 and back, a full swing in 32 draws.
  std::vector<double> seen;
  e.curCursorPulse = 1;
  e.curCursorSpeed = 0.05;
  // The first draw goes from 1 to 1.05, which is above 1 and turns the direction. Sixteen draws
  // later the value is 0.25, below 0.3, and it turns again; the remaining fifteen bring it back to
  // 1. Both ends are overshot by one step of 0.05.
  for (int i = 0; i < 32; ++i) {
    step();
    seen.push_back(e.curCursorPulse);
  }
  EXPECT_NEAR(seen[0], 1.05, 1e-9);
  EXPECT_NEAR(*std::min_element(seen.begin(), seen.end()), 0.25, 1e-9);
  EXPECT_NEAR(seen[31], 1.0, 1e-9);
}

TEST_F(EditBoxTest, AHashInTheTextIsDrawnAsItselfOnOneLine) {
  start_draw_log();
  start_widget_room();
  eng::draw_set_font(0);
  const std::string font = eng::font_get_name(eng::draw_get_font());
  ui_editbox& e = make_box(300, 100);
  e.uiTextValue = "a#b";
  step();
  const auto log = draws_of_a_step();
  // The height is taken of the escaped text, as the drawing does, so that it is the height of one
  // line.
  const double text_y = 100 + static_cast<int>((32 - eng::string_height("a\\#b")) / 2);
  EXPECT_TRUE(drew_text(log, font, 0, 0, 0, 305, text_y, "a\\#b"));
  EXPECT_EQ(e.uiTextValue, "a#b") << "the stored text keeps its plain #";
}

TEST_F(EditBoxTest, WithInlineEditingOffAPressAsksAndTheAnswerIsTakenOrCancelled) {
  start_widget_room();
  std::vector<eng::PromptRequest> asked;
  // The presenter keeps a reference to the local list, so it has to be removed before the test
  // returns.
  eng::set_prompt_presenter([&](const eng::PromptRequest& r) { asked.push_back(r); });
  obj_TestReceiver& r = make_receiver();
  ui_editbox& e = make_box(100, 100);
  ui_editbox& other = make_box(100, 300);
  e.uiInLineEditing = 0;
  e.uiTextLabel = "Colony";
  e.uiTextValue = "Old";
  step();
  click_at(150, 110);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, eng::PromptKind::Text);
  EXPECT_EQ(asked[0].prompt, "Colony");
  EXPECT_EQ(asked[0].default_text, "Old");
  EXPECT_EQ(e.uitextboxmsg, asked[0].id);
  EXPECT_EQ(other.uiMouseHandle, 0) << "the kit ignores the mouse while the dialog is up";
  EXPECT_EQ(e.uiMouseHandle, 0);
  // The box still has uiMouseHandle at 0 while it waits, so the press does not reach it.
  click_at(150, 110);
  EXPECT_EQ(asked.size(), 1u) << "no second dialog meanwhile";

  // Cancelled: nothing changes but the mouse.
  eng::window_input::prompt_answer(false, "");
  step();
  EXPECT_EQ(e.uiTextValue, "Old");
  EXPECT_EQ(e.modified, 0);
  EXPECT_EQ(other.uiMouseHandle, 1);
  EXPECT_EQ(e.uitextboxmsg, -1);

  // Confirmed: the text, `modified` and the owner's user event 0, which reads the box.
  e.uiEventObject = receiver_object();
  e.uiEventNum = 5;
  std::string seen;
  r.on_report = [&](obj_TestReceiver&) {
    seen = eng::as<ui_editbox>(eng::other_id())->uiTextValue;
  };
  // A box with an owner reports a press and opens no dialog. The owner is therefore taken away for
  // the click and put back before the answer, which it is to hear of.
  e.uiEventObject = eng::noone;
  click_at(150, 110);
  e.uiEventObject = receiver_object();
  eng::window_input::prompt_answer(true, "New Haven");
  step();
  EXPECT_EQ(e.uiTextValue, "New Haven");
  EXPECT_EQ(e.modified, 1);
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.last_event, 0) << "user event 0, whatever uiEventNum holds";
  EXPECT_EQ(r.from, e.id);
  EXPECT_EQ(seen, "New Haven");

  // An empty answer keeps the text but counts as a change.
  e.modified = 0;
  e.uiEventObject = eng::noone;
  click_at(150, 110);
  e.uiEventObject = receiver_object();
  eng::window_input::prompt_answer(true, "");
  step();
  EXPECT_EQ(e.uiTextValue, "New Haven");
  EXPECT_EQ(e.modified, 1);
  // One report for each confirmed answer; the presses in between added none, as the box had no
  // owner at the time.
  EXPECT_EQ(r.reports, 2);

  // A number dialog stores the number as text; an answer meant for another ends the wait too.
  e.uiEventObject = eng::noone;
  e.uiGetNumber = 1;
  click_at(150, 110);
  EXPECT_EQ(asked.back().kind, eng::PromptKind::Integer);
  eng::window_input::prompt_answer(true, "42");
  step();
  EXPECT_EQ(e.uiTextValue, "42");
  click_at(150, 110);
  const int mine = static_cast<int>(e.uitextboxmsg);
  eng::get_string_async("Someone else's", "");
  // The box now waits for a different request than the one it made, so the answer does not match.
  // The text stays "42", but the wait is over.
  e.uitextboxmsg = mine + 1;  // as if the answers came the other way round
  eng::window_input::prompt_answer(true, "7");
  step();
  EXPECT_EQ(e.uiTextValue, "42") << "not its own request: ignored";
  EXPECT_EQ(e.uitextboxmsg, -1);
  eng::set_prompt_presenter(nullptr);
}

TEST_F(EditBoxTest, ABoxWithAnOwnerReportsThePressAndOpensNoDialog) {
  start_widget_room();
  std::vector<eng::PromptRequest> asked;
  eng::set_prompt_presenter([&](const eng::PromptRequest& r) { asked.push_back(r); });
  obj_TestReceiver& r = make_receiver();
  ui_editbox& e = make_box(100, 100);
  ui_editbox& other = make_box(100, 300);
  e.uiInLineEditing = 0;
  e.uiEventObject = receiver_object();
  e.uiEventNum = 5;
  // create sets inForm to 1, so it is cleared here to show that the press on the other box sets
  // it.
  other.inForm = 0;
  step();
  click_at(150, 110);
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.last_event, 5);
  EXPECT_EQ(r.from, e.id);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(e.isFocused, 1);
  EXPECT_EQ(other.inForm, 1) << "a press on a box puts every widget into the form";
  // The press still goes the owner's way, so no dialog opens even though nobody is told.
  e.uiEventNum = -1;
  click_at(150, 110);
  EXPECT_EQ(r.reports, 1) << "a negative event number reaches nobody";
  eng::set_prompt_presenter(nullptr);
}

TEST_F(EditBoxTest, GainingTheFocusCallsUpTheOnScreenKeyboardOnce) {
  start_widget_room();
  ui_keyboard& k = make<ui_keyboard>(0, 0);
  ui_editbox& e = make_box(100, 100);
  ui_editbox& quiet = make_box(100, 200);
  quiet.uiPopupKeyboard = 0;
  step();
  click_at(150, 210);
  step();
  EXPECT_EQ(k.uiVisible, 0) << "not for a box that does not ask for it";
  click_at(150, 110);
  step();
  EXPECT_EQ(k.uiVisible, 1);
  k.uiKeyboardHide = 1;
  for (int i = 0; i < 30; ++i) step();  // the board fades out before it can open again
  ASSERT_EQ(k.isHiding, 1);
  // The box asks for the keyboard in a step where uiRefresh is set, and typing does not set it.
  type("abc");
  EXPECT_EQ(k.isHiding, 1) << "only on a change of focus";
  e.uiPopupOnly = 1;
  // The focus goes to the quiet box and back, so that the other one gains it anew. Two steps
  // follow because the edit box raises the show flag in its own step and the keyboard acts on it
  // in its next one.
  quiet.event_user(0);
  e.event_user(0);
  step();
  step();
  EXPECT_EQ(k.isHiding, 0) << "a box fed only by the on-screen keyboard calls it up too";
}

}  // namespace
}  // namespace game::test
