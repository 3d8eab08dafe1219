// The radio lists through the mouse: their layout, one entry chosen at a time, the lock of the
// generic list by campaign progress, the save list's name, the hover ping and the drawing of the
// marks.
#include "gui/radio_lists.h"

#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "game/audio_test_support.h"
#include "gui/gui_test_support.h"
#include "menus/main_menu/menu_controller.h"

namespace game::test {
namespace {

class RadioListTest : public GuiTest {
 protected:
  /// The main menu's difficulty row as the menu builds it, after the step that adopts it.
  obj_RadioButtonDifficulty& difficulty_row(double x, double y) {
    auto& head =
        *eng::as<obj_RadioButtonDifficulty>(eng::instance_create<obj_RadioButtonDifficulty>(x, y));
    head.text = "Normal";
    head.state = 1;
    const char* names[] = {"Easy", "Normal", "Hard", "Brutal"};
    for (int i = 0; i < 4; ++i) scr_add_option_radio_difficulty(head, i, names[i], 0, i == 1);
    step();
    return head;
  }
  /// A save list: one entry per file, then "New Save", chosen; `input` is the name box or noone.
  /// With a `window`, only that many entries are shown from the start, as the save panel does.
  obj_RadioButtonSavegame& save_list(const std::vector<std::string>& files, eng::InstanceId input,
                                     double window = 0) {
    auto& head =
        *eng::as<obj_RadioButtonSavegame>(eng::instance_create<obj_RadioButtonSavegame>(300, 100));
    head.text = "New Save";
    head.state = -1;
    head.inputBox = input;
    for (std::size_t i = 0; i < files.size(); ++i)
      scr_add_option_radio_savegame(head, static_cast<double>(i), files[i], static_cast<double>(i),
                                    0, false);
    scr_add_option_radio_savegame(head, -1, "New Save", -1, 0, true);
    if (window > 0) scr_show_radio_menu_partial(head.id, 0, window);
    step();
    return head;
  }
  template <class T>
  static T& option(const RadioEntry& head, std::size_t k) {
    return *dynamic_cast<T*>(eng::find_instance(head.optionArray.at(k)));
  }
  static std::vector<double> marks(const RadioEntry& head) {
    std::vector<double> out;
    for (std::size_t k = 1; k < head.optionArray.size(); ++k)
      out.push_back(option<RadioEntry>(head, k).selected);
    return out;
  }
  /// A click on an entry drawn at its room place (the menu's view stays at the room's corner).
  static void click_room_entry(const RadioEntry& e) {
    point_gui(e.x + 3, e.y + 3);
    eng::window_input::button_down(eng::mb_left);
    step();
    eng::window_input::button_up(eng::mb_left);
    step();
  }
};

TEST_F(RadioListTest, TheDifficultyRowLiesEdgeToEdgeAndChoosesOneAtATime) {
  start_gui_room();
  auto& head = difficulty_row(100, 200);
  EXPECT_EQ(head.arrayLength, 5);
  EXPECT_FALSE(head.visible) << "the head is never shown";
  for (std::size_t k = 1; k <= 4; ++k) {
    const auto& e = option<RadioEntry>(head, k);
    EXPECT_EQ(e.x, 100 + 156.0 * static_cast<double>(k - 1));
    EXPECT_EQ(e.y, 200);
    EXPECT_EQ(e.master, head.id) << "adopted a step after the head was made";
  }
  EXPECT_EQ(marks(head), (std::vector<double>{0, 1, 0, 0}));
  struct Choice {
    std::size_t k;
    double state;
    const char* text;
  };
  // Choosing the same entry twice copies it again and keeps it the only one marked.
  for (const Choice& c : {Choice{4, 3, "Brutal"}, Choice{4, 3, "Brutal"}, Choice{1, 0, "Easy"}}) {
    SCOPED_TRACE(c.text);
    click_room_entry(option<RadioEntry>(head, c.k));
    EXPECT_EQ(option<RadioEntry>(head, c.k).image_index, 1);
    EXPECT_EQ(head.state.real(), c.state);
    EXPECT_EQ(head.text, c.text);
    std::vector<double> want(4, 0);
    want[c.k - 1] = 1;
    EXPECT_EQ(marks(head), want);
    EXPECT_TRUE(playing("sfx_ButtonClick"));
  }
}

// In the menu an entry is locked while its mission has no progress, or progress 0; without a
// menu controller it keeps its last lock. A locked entry only shows its frame and clicks.
TEST_F(RadioListTest, GenericEntriesLockByCampaignProgressAndIgnoreClicksWhileLocked) {
  start_gui_room(0, 0, {at("obj_MenuController")});
  const eng::DsId progress = the<obj_MenuController>().ds_campaignMap;
  eng::ds_map_set(progress, "mission_2", 1.0);
  eng::ds_map_set(progress, "mission_3", 0.0);
  auto& head = *eng::as<obj_RadioButton>(eng::instance_create<obj_RadioButton>(100, 100));
  head.state = 1;
  head.text = "One";
  for (int m : {1, 2, 3})
    scr_add_option_radio(head, m, "Mission " + std::to_string(m), m, 0, m == 2);
  step();
  for (std::size_t k = 1; k <= 3; ++k)
    EXPECT_EQ(option<RadioEntry>(head, k).y, 100 + 67.2 * static_cast<double>(k - 1));
  EXPECT_EQ(option<RadioEntry>(head, 1).locked, 1) << "no key";
  EXPECT_EQ(option<RadioEntry>(head, 2).locked, 0);
  EXPECT_EQ(option<RadioEntry>(head, 3).locked, 1) << "progress 0";

  auto& locked = option<RadioEntry>(head, 3);
  point_gui(locked.x + 3, locked.y + 3);
  step();
  EXPECT_EQ(locked.image_index, 1);
  EXPECT_TRUE(playing("sfx_Hover")) << "a locked entry still answers the pointer";
  click_room_entry(locked);
  EXPECT_TRUE(playing("sfx_ButtonClick"));
  EXPECT_EQ(head.state.real(), 1);
  EXPECT_EQ(head.text, "One");
  EXPECT_EQ(marks(head), (std::vector<double>{0, 1, 0}));

  eng::instance_destroy(eng::objects().find("obj_MenuController"));
  eng::ds_map_set(progress, "mission_3", 1.0);
  step();
  EXPECT_EQ(locked.locked, 1) << "kept without a menu controller";
}

// Choosing a file puts its name in the save name box's buffer; "New Save" puts that text. The
// load list has no box and leaves the buffer alone. Entries are stacked in the GUI layer.
TEST_F(RadioListTest, TheSaveListNamesTheSaveAndTheLoadListLeavesTheNameAlone) {
  start_gui_room(250, 120);
  auto& save = save_list({"first.sav", "second.sav"}, eng::instance_create<obj_GuiElement>(0, 0));
  for (std::size_t k = 1; k <= 3; ++k) {
    const auto& e = option<obj_RadioButtonSavegame>(save, k);
    EXPECT_EQ(e.startX, 300);
    EXPECT_DOUBLE_EQ(e.startY, 100 + 46.8 * static_cast<double>(k - 1));
    EXPECT_DOUBLE_EQ(e.y, e.startY + 120) << "it follows the view";
  }
  EXPECT_EQ(marks(save), (std::vector<double>{0, 0, 1}));
  eng::keyboard_string = "typed";
  click(option<obj_RadioButtonSavegame>(save, 2));
  EXPECT_EQ(eng::keyboard_string, "second.sav");
  EXPECT_EQ(save.state.real(), 1);
  EXPECT_EQ(marks(save), (std::vector<double>{0, 1, 0}));
  click(option<obj_RadioButtonSavegame>(save, 3));
  EXPECT_EQ(eng::keyboard_string, "New Save");
  EXPECT_EQ(save.state.real(), -1);

  scr_destroy_radio_menu(save.id);
  auto& load = save_list({"first.sav"}, eng::noone);
  eng::keyboard_string = "typed";
  click(option<obj_RadioButtonSavegame>(load, 1));
  EXPECT_EQ(load.state.real(), 0);
  EXPECT_EQ(load.text, "first.sav");
  EXPECT_EQ(eng::keyboard_string, "typed");
}

// Entries out of the first window belong to the list all the same: choosing a shown entry clears
// the mark of a hidden one, and a hidden one, once scrolled into sight, can be chosen.
TEST_F(RadioListTest, EntriesOutOfTheWindowKeepTheirPlaceInTheList) {
  start_gui_room();
  auto& head = save_list({"a", "b", "c", "d", "e", "f", "g"}, eng::noone, 5);
  EXPECT_EQ(eng::find_active(head.optionArray[8]), nullptr);
  click(option<obj_RadioButtonSavegame>(head, 1));
  EXPECT_EQ(marks(head), (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 0}));
  scr_show_radio_menu_partial(head.id, 3, 8);
  step();
  const auto& last = option<obj_RadioButtonSavegame>(head, 8);
  EXPECT_DOUBLE_EQ(last.startY, head.startY + 4 * 46.8);
  click(last);
  EXPECT_EQ(head.state.real(), -1);
  EXPECT_EQ(marks(head), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(RadioListTest, AHiddenEntryIsSilentWhenEntered) {
  start_gui_room();
  auto& head = difficulty_row(100, 200);
  auto& e = option<RadioEntry>(head, 2);
  e.visible = false;
  point_gui(e.x + 3, e.y + 3);
  step();
  EXPECT_EQ(e.image_index, 1);
  EXPECT_FALSE(playing("sfx_Hover"));
}

// A locked entry writes its caption in dark grey; the open ones in white.
TEST_F(RadioListTest, ALockedEntryDrawsItsCaptionGrey) {
  start_draw_log();
  start_gui_room(0, 0, {at("obj_MenuController")});
  auto& head = *eng::as<obj_RadioButton>(eng::instance_create<obj_RadioButton>(100, 100));
  scr_add_option_radio(head, 1, "Locked", 7, 0, false);
  step();
  const auto grey = [] {
    int n = 0;
    for (const auto& c : draws_of_a_step())
      n += !c.vertices.empty() && c.vertices[0].colour == eng::c_dkgray;
    return n;
  };
  EXPECT_GT(grey(), 0);
  eng::ds_map_set(the<obj_MenuController>().ds_campaignMap, "mission_7", 1.0);
  step();
  EXPECT_EQ(grey(), 0);
}

// Closing deactivates the head and every entry and keeps the choice; a closed list is destroyed
// whole, and an entry valued "top" is a head: hidden and never chosen.
TEST_F(RadioListTest, AClosedListKeepsItsChoiceAndIsDestroyedWhole) {
  start_gui_room();
  auto& head = difficulty_row(100, 200);
  click_room_entry(option<RadioEntry>(head, 3));
  const std::vector<eng::InstanceId> ids = head.optionArray;
  scr_toggle_radio_menu(head.id, false);
  for (eng::InstanceId id : ids) EXPECT_EQ(eng::find_active(id), nullptr);
  step();
  scr_toggle_radio_menu(head.id, true);
  for (eng::InstanceId id : ids) EXPECT_NE(eng::find_active(id), nullptr);
  EXPECT_EQ(head.state.real(), 2);
  EXPECT_EQ(head.text, "Hard");
  EXPECT_EQ(marks(head), (std::vector<double>{0, 0, 1, 0}));

  auto& top = option<RadioEntry>(head, 4);
  top.purpose = "top";
  step();
  EXPECT_FALSE(top.visible);
  click_room_entry(top);
  EXPECT_EQ(head.state.real(), 2) << "a head cannot be chosen";

  scr_toggle_radio_menu(head.id, false);
  scr_destroy_radio_menu(ids[0]);
  for (eng::InstanceId id : ids) EXPECT_EQ(eng::find_instance(id), nullptr);
  scr_destroy_radio_menu(eng::noone);
  scr_toggle_radio_menu(eng::noone, true);
}

}  // namespace
}  // namespace game::test
