/*
 * Opens, uses and closes combo boxes through simulated mouse input and checks the list, the
 * choice, the reports and the widgets underneath. The usual box stands at (100, 100) and is 200 by
 * 32, so its list starts at (110, 133) and a click's y picks a row from there. Closing goes
 * through an alarm, which is why a step follows the click before lookupid is checked. Buttons
 * placed under and away from the list show which widgets lose the mouse and get it back.
 */
#include "widgets/ui_combobox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/ui_button.h"
#include "widgets/ui_listbox.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class ComboBoxTest : public WidgetReportTest {
 protected:
  static constexpr double kW = 200, kH = 32;

  static ui_combobox& make_combo(double x, double y, int n) {
    ui_combobox& c = make<ui_combobox>(x, y);
    c.uiSetWidth = kW;
    c.uiSetHeight = kH;
    // User event 11 applies the set size at once, so the first click already meets a box of 200 by
    // 32 without a draw before it.
    c.event_user(11);
    eng::Array items;
    for (int i = 0; i < n; ++i) items.emplace_back("Choice " + std::to_string(i));
    c.items = items;
    return c;
  }
  static ui_button& make_button(double x, double y) {
    ui_button& b = make<ui_button>(x, y);
    b.uiSetWidth = 100;
    b.uiSetHeight = 32;
    b.event_user(11);
    return b;
  }
  // The row height the list is expected to use, worked out on its own: the text height in font 0
  // plus 5. The font is set here because string_height measures in the current one.
  static double row() {
    eng::draw_set_font(0);
    return eng::string_height("XgpT") + 5;
  }
  static ui_listbox* list_of(const ui_combobox& c) {
    return eng::as<ui_listbox>(static_cast<eng::InstanceId>(c.lookupid));
  }
};

TEST_F(ComboBoxTest, APressOpensTheListBelowOverAControlThatThenIgnoresTheMouse) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_combobox& c = make_combo(100, 100, 4);
  // This button spans y 160 to 192 and lies under the list's left part, while the one at (600,
  // 600) is out of its reach and serves as the comparison.
  ui_button& covered = make_button(150, 160);
  ui_button& aside = make_button(600, 600);
  covered.uiEventObject = aside.uiEventObject = receiver_object();
  click_at(150, 110);
  ui_listbox* list = list_of(c);
  ASSERT_NE(list, nullptr);
  const double L = row();
  EXPECT_EQ(c.lineheight, L);
  // 10 pixels right of the box, and at 100 + 32 + 1 just below it.
  EXPECT_EQ(list->x, 110);
  EXPECT_EQ(list->y, 133);
  EXPECT_EQ(list->sprite_width(), kW);
  EXPECT_DOUBLE_EQ(list->sprite_height(), 4 * L);
  EXPECT_EQ(list->uiComboID, c.id);
  EXPECT_EQ(list->uiDrawHeader, 0);
  EXPECT_EQ(list->depth, -10000);
  EXPECT_EQ(list->uiEventObject, eng::noone);
  EXPECT_EQ(list->item_count(), 4);
  EXPECT_EQ(list->noscroll, 1) << "sized to show every item";
  EXPECT_GT(list->uiAlpha, 0) << "fading in";
  EXPECT_EQ(covered.uiMouseHandle, 0);
  EXPECT_EQ(aside.uiMouseHandle, 1);
  // The list is created after the muting, so it keeps its own mouse handling.
  EXPECT_EQ(list->uiMouseHandle, 1);
  EXPECT_EQ(aside.inForm, 1);
  EXPECT_EQ(list->inForm, 1);

  // A press on the covered button's part under the list reaches the list, not the button.
  click_at(160, 133 + 2 * L + 4);
  step();
  EXPECT_EQ(r.reports, 0) << "the covered button heard nothing";
  EXPECT_EQ(c.uiTextValue, "Choice 2");
  EXPECT_EQ(c.itemindex, 2);
  EXPECT_EQ(c.modified, 1);
}

TEST_F(ComboBoxTest, AChoiceIsReportedAndTheListClosesAFifthOfASecondLater) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_combobox& c = make_combo(100, 100, 4);
  ui_button& covered = make_button(150, 160);
  c.uiEventObject = receiver_object();
  c.uiEventNum = 1;
  std::string seen;
  r.on_report = [&](obj_TestReceiver&) {
    if (const auto* from = eng::as<ui_combobox>(eng::other_id())) seen = from->uiTextValue;
  };
  click_at(150, 110);
  // Kept as an id, because lookupid is back at noone by the time the list's end is checked.
  const eng::InstanceId list = static_cast<eng::InstanceId>(c.lookupid);
  const double L = row();
  click_at(160, 133 + L + 4);
  EXPECT_EQ(r.reports, 1) << "at once, from the list's click";
  EXPECT_EQ(r.last_event, 1);
  EXPECT_EQ(r.from, c.id);
  EXPECT_EQ(seen, "Choice 1");
  EXPECT_EQ(c.soundindex, 1);
  // Two steps short of the alarm's count the list must still be there, and two more must end it:
  // at a room speed of 30, 4 steps and then 2.
  step(static_cast<int>(eng::div(eng::room_speed, 5)) - 2);
  EXPECT_TRUE(eng::instance_exists(list)) << "still showing the choice";
  step(2);
  EXPECT_FALSE(eng::instance_exists(list));
  EXPECT_EQ(c.lookupid, eng::noone);
  EXPECT_EQ(covered.uiMouseHandle, 1) << "the covered control hears again";
  // The button gets its receiver only now, so the second report can come from nothing but this
  // last click.
  covered.uiEventObject = receiver_object();
  click_at(160, 170);
  step();
  EXPECT_EQ(r.reports, 2) << "and takes clicks";
}

TEST_F(ComboBoxTest, ASecondPressOrAPressElsewhereClosesWithoutAChoiceAPressOnTheListDoesNot) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_combobox& c = make_combo(100, 100, 4);
  c.uiEventObject = receiver_object();
  click_at(150, 110);
  ASSERT_NE(list_of(c), nullptr);
  click_at(150, 110);
  step();
  EXPECT_EQ(c.lookupid, eng::noone) << "a second press on the box";
  EXPECT_EQ(c.isFocused, 1);

  click_at(150, 110);
  ASSERT_NE(list_of(c), nullptr);
  // No widget lies here, so the press clears the focus. The next draw sees that and sets the
  // alarm, and the step lets it run.
  click_at(1000, 900);
  step();
  EXPECT_EQ(c.lookupid, eng::noone) << "a press on empty space";

  click_at(150, 110);
  ui_listbox* list = list_of(c);
  ASSERT_NE(list, nullptr);
  // With no row selected, take_choice would return without taking anything.
  list->itemindex = -1;
  // A press and a drag on the list keep it open; nothing is chosen.
  point(160, 140);
  eng::window_input::button_down(eng::mb_left);
  step();
  point(160, 180);
  step();
  eng::window_input::button_up(eng::mb_left);
  // Enough steps for a close with an alarm of 1 to have shown. The list stays because the focus
  // went to it, which the box's draw accepts.
  step(3);
  EXPECT_NE(list_of(c), nullptr);
  EXPECT_EQ(r.reports, 0);
  EXPECT_EQ(c.itemindex, -1);
}

TEST_F(ComboBoxTest, NearTheRoomsBottomItOpensUpwardsAndKeepsDoingSo) {
  start_widget_room();
  const double L = row();
  // The box ends at y + 32 and a list below would start at y + 33, leaving 17 pixels of room for
  // four rows.
  const double y = kRoomH - 50;
  ui_combobox& c = make_combo(100, y, 4);
  click_at(150, y + 10);
  ui_listbox* list = list_of(c);
  ASSERT_NE(list, nullptr);
  EXPECT_DOUBLE_EQ(c.cy2, y - 2);
  EXPECT_DOUBLE_EQ(c.cy1, y - 2 - 4 * L);
  EXPECT_DOUBLE_EQ(list->y, c.cy1);
  EXPECT_EQ(c.uiDrawArrowUp, 1);
  click_at(150, y + 10);
  step();
  // There is room below again, but uiDrawArrowUp is still 1, so the list ends two pixels above the
  // box at 98.
  c.y = 100;
  click_at(150, 110);
  ASSERT_NE(list_of(c), nullptr);
  EXPECT_DOUBLE_EQ(c.cy2, 98) << "still upwards";
}

TEST_F(ComboBoxTest, NoItemsOpensAnEmptyListThatAnyPressCloses) {
  start_widget_room();
  // An empty array and a plain number both count as no items.
  for (const eng::Value& none : {eng::Value(eng::Array{}), eng::Value(3.0)}) {
    ui_combobox& c = make_combo(100, 100, 0);
    c.items = none;
    click_at(150, 110);
    ui_listbox* list = list_of(c);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->sprite_height(), 0);
    EXPECT_EQ(list->item_count(), 1) << "its own placeholder";
    click_at(150, 110);
    step();
    EXPECT_EQ(c.lookupid, eng::noone);
    EXPECT_EQ(c.itemindex, -1);
    // The next round puts its box in the same place, so this one has to go first.
    c.instance_destroy();
  }
}

TEST_F(ComboBoxTest, AListThatLostItsItemsGivesNoChoiceAndStaysOpen) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_combobox& c = make_combo(100, 100, 4);
  c.uiEventObject = receiver_object();
  c.uiTextValue = "Before";
  click_at(150, 110);
  ui_listbox* list = list_of(c);
  ASSERT_NE(list, nullptr);
  // Emptied after opening: the click still sets the list's row 0, but 0 is not below an item count
  // of 0, so take_choice returns before it reports or sets the alarm.
  list->items = eng::Array{};
  click_at(160, 140);
  EXPECT_EQ(list->itemindex, 0);
  EXPECT_EQ(c.uiTextValue, "Before");
  EXPECT_EQ(c.itemindex, -1);
  EXPECT_EQ(r.reports, 0);
  step(10);
  EXPECT_NE(list_of(c), nullptr);
}

TEST_F(ComboBoxTest, DestroyedWhileOpenItTakesItsListAndGivesTheMouseBack) {
  start_widget_room();
  ui_combobox& c = make_combo(100, 100, 4);
  ui_button& covered = make_button(150, 160);
  click_at(150, 110);
  const eng::InstanceId list = static_cast<eng::InstanceId>(c.lookupid);
  ASSERT_EQ(covered.uiMouseHandle, 0);
  // Destroying the box runs close_list at once, so no step is needed before the checks.
  c.instance_destroy();
  EXPECT_FALSE(eng::instance_exists(list));
  EXPECT_EQ(covered.uiMouseHandle, 1);
}

TEST_F(ComboBoxTest, ItDrawsItsFaceTheTextCutToFitAndTheArrowOfItsDirection) {
  start_draw_log();
  start_widget_room();
  ui_combobox& c = make_combo(100, 100, 4);
  eng::draw_set_font(0);
  const std::string font = eng::font_get_name(0);
  const std::string wide(400, 'W');
  // The longest start of the long text that fits with one "X", found one character at a time.
  std::string fits = "abc" + wide;
  while (eng::string_width(fits + "X") > kW) fits.pop_back();
  struct Case {
    std::string text;
    double width;
    std::string drawn;
  };
  const Case cases[] = {
      {"Short", kW, "Short"},
      {"abc" + wide, kW, fits},
      {"abcdef", 1, "ab"},  // the cut stops once fewer than 3 characters are left
      {"ab", 1, "a"},       // a short text loses exactly one
  };
  for (const Case& k : cases) {
    // Placed at y 300, clear of the first box, whose arrow is checked afterwards.
    ui_combobox& box = make_combo(100, 300, 4);
    box.uiSetWidth = k.width;
    box.uiTextValue = k.text;
    const std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
    const double yo = eng::div(kH - eng::string_height(k.text), 2);
    EXPECT_TRUE(drew_text(log, font, 0, 0, box.uiTextColor, 105, 300 + yo, k.drawn)) << k.text;
    box.instance_destroy();
  }
  c.uiTextValue = "Short";
  auto arrow_drawn = [&] {
    for (const auto& d : draws_of_a_step()) {
      const DrawBox b = draw_box(d);
      // The arrow is known by its place alone: a textured draw at x 266 and y 101.
      if (d.texture >= 0 && b.left == 100 + kW - 34 && b.top == 100 + 1) return true;
    }
    return false;
  };
  EXPECT_TRUE(arrow_drawn());
  c.uiVisible = 0;
  EXPECT_FALSE(arrow_drawn());
}

}  // namespace
}  // namespace game::test
