// The main menu's mission lists: their layout, the lock of each line by the campaign progress,
// choosing through the mouse, and the captions they draw.
#include "menus/main_menu/mission_radio_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/audio_test_support.h"
#include "gui/face_test_support.h"
#include "gui/gui_test_support.h"
#include "menus/main_menu/menu_controller.h"

namespace game::test {
namespace {

constexpr double kDarkGrey = 4210752;

/// A list of the four missions of chapter 2 as the menu builds it: the head starts on the first
/// mission, the first line chosen, and every line is made the head's at once.
obj_BtnMainMenuRadio& chapter_two(double x, double y) {
  auto& head = *eng::as<obj_BtnMainMenuRadio>(eng::instance_create<obj_BtnMainMenuRadio>(x, y));
  head.state = "rm_P02M01";
  head.text = "Mission 1";
  for (int m = 1; m <= 4; ++m)
    scr_add_option_radio_main_menu(head, "rm_P02M0" + std::to_string(m),
                                   "Mission " + std::to_string(m), m - 1, head.id, m == 1);
  for (std::size_t k = 1; k < head.optionArray.size(); ++k)
    eng::set(head.optionArray[k], &RadioEntry::master, head.id);
  return head;
}

obj_BtnMainMenuRadio& line(const RadioEntry& head, std::size_t k) {
  return *dynamic_cast<obj_BtnMainMenuRadio*>(eng::find_instance(head.optionArray.at(k)));
}

std::vector<double> marks(const RadioEntry& head) {
  std::vector<double> out;
  for (std::size_t k = 1; k < head.optionArray.size(); ++k) out.push_back(line(head, k).selected);
  return out;
}

class MissionListTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    start_gui_room(0, 0, {at("obj_MenuController")}, "rm_MainMenu");
  }
  eng::DsId progress() { return the<obj_MenuController>().ds_campaignMap; }
  /// A click at the line's room place, where the menu (its view at the room's corner) draws it.
  static void click_line(const RadioEntry& e) {
    point_gui(e.x + 3, e.y + 3);
    eng::window_input::button_down(eng::mb_left);
    step();
    eng::window_input::button_up(eng::mb_left);
    step();
  }
};

// Lines are 1.2 line heights apart, the first over the head; missions 1 and 2 unlocked (one of
// them by a 2), 3 at 0 and 4 without an entry: a click on a locked line only clicks, a click on
// an open one makes it the head's choice and the only line marked. The head is always locked.
TEST_F(MissionListTest, LinesLockByProgressAndAnOpenLineBecomesTheChoice) {
  eng::ds_map_set(progress(), "mission_rm_P02M01", 1.0);
  eng::ds_map_set(progress(), "mission_rm_P02M02", 2.0);
  eng::ds_map_set(progress(), "mission_rm_P02M03", 0.0);
  auto& head = chapter_two(300, 150);
  step();
  EXPECT_EQ(head.arrayLength, 5);
  EXPECT_EQ(head.depth, -100010);
  EXPECT_FALSE(head.visible);
  EXPECT_EQ(head.locked, 1);
  const double locked[] = {0, 0, 1, 1};
  for (std::size_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const auto& e = line(head, k);
    EXPECT_EQ(e.x, 300);
    EXPECT_DOUBLE_EQ(e.y, 150 + 40.8 * static_cast<double>(k - 1));
    EXPECT_EQ(e.purpose.str(), "rm_P02M0" + std::to_string(k));
    EXPECT_EQ(e.locked, locked[k - 1]);
  }

  auto& fourth = line(head, 4);
  point_gui(fourth.x + 3, fourth.y + 3);
  step();
  EXPECT_EQ(fourth.image_index, 1);
  EXPECT_TRUE(playing("sfx_Hover")) << "a locked line still answers the pointer";
  click_line(fourth);
  EXPECT_TRUE(playing("sfx_ButtonClick"));
  EXPECT_EQ(head.state.str(), "rm_P02M01");
  EXPECT_EQ(head.text, "Mission 1");
  EXPECT_EQ(marks(head), (std::vector<double>{1, 0, 0, 0}));

  eng::audio_stop_all();
  click_line(line(head, 2));
  EXPECT_TRUE(playing("sfx_ButtonClick"));
  EXPECT_EQ(head.state.str(), "rm_P02M02");
  EXPECT_EQ(head.text, "Mission 2");
  EXPECT_EQ(marks(head), (std::vector<double>{0, 1, 0, 0}));

  // Progress read every step: unlocking mission 4 opens its line.
  eng::ds_map_set(progress(), "mission_rm_P02M04", 1.0);
  step();
  click_line(fourth);
  EXPECT_EQ(head.state.str(), "rm_P02M04");
  EXPECT_EQ(marks(head), (std::vector<double>{0, 0, 0, 1}));
}

// The survival maps are never in the progress: every line is locked and the head keeps the
// choice it was made with, so starting still finds a room. A step after it is made the head
// adopts its lines, even where the menu did not.
TEST_F(MissionListTest, ALockedFirstLineLeavesTheHeadsOwnChoice) {
  auto& head = *eng::as<obj_BtnMainMenuRadio>(eng::instance_create<obj_BtnMainMenuRadio>(300, 150));
  head.state = "rm_Ravine";
  head.text = "Ravine";
  scr_add_option_radio_main_menu(head, "rm_Ravine", "Ravine", 0, head.id, true);
  scr_add_option_radio_main_menu(head, "rm_Lake", "Lake", 0, head.id, false);
  step();
  EXPECT_EQ(line(head, 2).master, head.id);
  for (std::size_t k : {1u, 2u}) {
    EXPECT_EQ(line(head, k).locked, 1);
    click_line(line(head, k));
  }
  EXPECT_EQ(head.state.str(), "rm_Ravine");
  EXPECT_EQ(head.text, "Ravine");
  EXPECT_EQ(marks(head), (std::vector<double>{1, 0}));
}

class MissionListDrawTest : public FaceTest {};

// A line draws only its caption, centred in its box, white when open and dark grey when locked;
// a head (drawn only if asked) sits 16 pixels left of the middle. The colour is left white.
TEST_F(MissionListDrawTest, ALineDrawsItsCaptionGreyWhileLocked) {
  start_room({at("obj_MenuController")}, 1280, 720, "rm_MainMenu");
  step();  // the menu's first step applies the stored settings and starts the room again
  eng::ds_map_set(eng::first<obj_MenuController>()->ds_campaignMap, "mission_rm_P02M01", 1.0);
  auto& head = chapter_two(300, 150);
  step();
  const struct {
    std::size_t k;
    double colour, middle;
  } rows[] = {{1, eng::c_white, 300 + 125}, {2, kDarkGrey, 300 + 125}, {0, kDarkGrey, 300 + 109}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.k);
    auto& e = r.k == 0 ? static_cast<RadioEntry&>(head) : line(head, r.k);
    for (const double frame : {0.0, 1.0, 2.0}) {
      e.image_index = frame;
      e.selected = frame;
      const Log log = face(e);
      EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
      EXPECT_EQ(sprite_draw_count(log, "spr_BtnMainMenuMask"), 0);
      EXPECT_EQ(text_draw_count(log, "fnt_Interface"), 1);
      EXPECT_TRUE(
          drew_text(log, "fnt_Interface", eng::fa_center, r.colour, r.middle, e.y + 17, e.text));
    }
  }
}

}  // namespace
}  // namespace game::test
