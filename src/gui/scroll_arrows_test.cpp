// The scroll arrows: their place on their panel, the window of saved games they move through the
// command object, switching themselves on and off at the ends, and their face.
#include "gui/scroll_arrows.h"

#include <string>
#include <vector>

#include "game/controller.h"
#include "gui/gui_test_support.h"
#include "gui/radio_lists.h"
#include "menus/panels/scrolling_radio_menu.h"

namespace game::test {
namespace {

class ScrollArrowTest : public GuiTest {
 protected:
  /// A panel of kind T at GUI (300, 100) showing a save list of n files, opened.
  template <class T>
  T& open_panel(int n) {
    auto& p = *eng::as<T>(eng::instance_create<T>(300, 100));
    auto& head =
        *eng::as<obj_RadioButtonSavegame>(eng::instance_create<obj_RadioButtonSavegame>(300, 100));
    for (int i = 0; i < n; ++i)
      scr_add_option_radio_savegame(head, i, "save" + std::to_string(i), i, 0, false);
    p.radioMenu = head.id;
    scr_toggle_scrolling_radio_menu(p.id, 1);
    step();
    return p;
  }
  static obj_Btn& arrow(eng::InstanceId id) {
    return *dynamic_cast<obj_Btn*>(eng::find_instance(id));
  }
  static bool active(eng::InstanceId id) { return eng::find_active(id) != nullptr; }
  /// The entries shown, by their place in the list.
  static std::vector<int> shown(const ScrollingRadioMenu& p) {
    const auto& head = *dynamic_cast<RadioEntry*>(eng::find_instance(p.radioMenu));
    std::vector<int> out;
    for (std::size_t k = 1; k < head.optionArray.size(); ++k)
      if (active(head.optionArray[k])) out.push_back(static_cast<int>(k));
    return out;
  }
  static std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int k = first; k <= last; ++k) out.push_back(k);
    return out;
  }
};

// Beside the picture's right edge, at the top and the bottom of the picture as it is drawn: as
// tall as the panel's window of entries (39 pixels, 1.2 of them apart) and a margin of 13 pixels
// above and below.
TEST_F(ScrollArrowTest, ThePanelsPutTheirArrowsBesideTheCornersOfTheirPictures) {
  start_gui_room();
  struct Case {
    ScrollingRadioMenu* panel;
    double downTop;
  };
  auto& save =
      *eng::as<ScrollingRadioMenu>(eng::instance_create<obj_ScrollingRadioMenuPanel>(40, 60));
  auto& load = *eng::as<ScrollingRadioMenu>(
      eng::instance_create<obj_ScrollingRadioMenuPanelLoadgame>(40, 60));
  for (const Case& c : {Case{&save, 60 + 4 * 46.8 + 39 + 26 - 23},
                        Case{&load, 60 + 5 * 46.8 + 39 + 26 - 23}}) {
    const obj_Btn& up = arrow(c.panel->btnScrollUp);
    const obj_Btn& down = arrow(c.panel->btnScrollDown);
    EXPECT_EQ(up.startX, 40 + 314 + 4);
    EXPECT_EQ(up.startY, 60);
    EXPECT_EQ(down.startX, 40 + 314 + 4);
    EXPECT_NEAR(down.startY, c.downTop, 1e-9);
    EXPECT_EQ(up.uiControlName, "btnRadioMenuScrollUp");
    EXPECT_EQ(down.uiControlName, "btnRadioMenuScrollDown");
    EXPECT_EQ(up.master, c.panel->id);
    EXPECT_EQ(down.master, c.panel->id);
    EXPECT_TRUE(up.hoverDescription.empty());
  }
  EXPECT_EQ(save.numberOfButtonsToShow, 5);
  EXPECT_EQ(load.numberOfButtonsToShow, 6);
}

// Clicks on the arrows, through the mouse, and what each leaves shown: the entries of the window
// and which arrows are switched on.
TEST_F(ScrollArrowTest, TheArrowsMoveTheWindowAndSwitchThemselvesAtTheEnds) {
  struct Step {
    char click;  ///< 'D' down, 'U' up, '-' none (just opened)
    int first, last;
    bool up, down;
  };
  struct Case {
    int n;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {12,
       {{'-', 1, 5, true, true},
        {'D', 2, 6, true, true},
        {'D', 3, 7, true, true},
        {'D', 4, 8, true, true},
        {'D', 5, 9, true, true},
        {'D', 6, 10, true, true},
        {'D', 7, 11, true, true},
        {'D', 8, 12, true, false},
        {'U', 7, 11, true, true}}},
      {3, {{'-', 1, 3, true, true}, {'D', 2, 3, true, false}, {'U', 1, 3, false, false}}},
      {5, {{'D', 2, 5, true, false}, {'U', 1, 5, false, false}}},
      {12, {{'U', 1, 5, false, true}}},
      {0, {{'D', 1, 0, true, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("n=" + std::to_string(c.n));
    fresh_room();
    auto& p = open_panel<obj_ScrollingRadioMenuPanel>(c.n);
    for (const Step& s : c.steps) {
      SCOPED_TRACE(s.click);
      if (s.click != '-') click(arrow(s.click == 'D' ? p.btnScrollDown : p.btnScrollUp));
      EXPECT_EQ(shown(p), range(s.first, s.last));
      EXPECT_EQ(active(p.btnScrollUp), s.up);
      EXPECT_EQ(active(p.btnScrollDown), s.down);
    }
    EXPECT_GE(p.minButtonIndex, 0);
  }
}

// Closing hides the arrows and the list; opening again shows the window where it was left.
TEST_F(ScrollArrowTest, ReopeningShowsTheWindowWhereItWasLeft) {
  start_gui_room();
  auto& p = open_panel<obj_ScrollingRadioMenuPanel>(12);
  for (int i = 0; i < 3; ++i) click(arrow(p.btnScrollDown));
  scr_toggle_scrolling_radio_menu(p.id, 0);
  EXPECT_TRUE(shown(p).empty());
  EXPECT_FALSE(active(p.btnScrollUp) || active(p.btnScrollDown));
  EXPECT_EQ(p.settingsActive, 0);
  scr_toggle_scrolling_radio_menu(p.id, 1);
  EXPECT_EQ(shown(p), range(4, 8));
  EXPECT_TRUE(active(p.btnScrollUp) && active(p.btnScrollDown));
  click(arrow(p.btnScrollDown));
  EXPECT_EQ(shown(p), range(5, 9));
  auto& load = open_panel<obj_ScrollingRadioMenuPanelLoadgame>(8);
  EXPECT_EQ(shown(load), range(1, 6));
}

// A panel without a list scrolls nothing; a right click on an arrow sends no scroll.
TEST_F(ScrollArrowTest, NoListOrARightClickScrollsNothing) {
  start_gui_room();
  auto& empty =
      *eng::as<ScrollingRadioMenu>(eng::instance_create<obj_ScrollingRadioMenuPanel>(0, 0));
  EXPECT_EQ(scr_radio_menu_scroll_down(empty.id), -1);
  EXPECT_EQ(scr_radio_menu_scroll_up(empty.id), -1);
  EXPECT_EQ(empty.minButtonIndex, 0);
  auto& p = open_panel<obj_ScrollingRadioMenuPanel>(12);
  click(arrow(p.btnScrollDown), eng::mb_right);
  EXPECT_EQ(p.minButtonIndex, 0);
  EXPECT_EQ(arrow(p.btnScrollDown).image_index, 1);
}

// The face: each arrow its own picture at its sprite's size whatever its scale, nothing for
// another command, nothing while the interface is hidden, when a click still scrolls.
TEST_F(ScrollArrowTest, EachArrowDrawsItsPictureUnlessTheInterfaceIsHidden) {
  start_draw_log();
  start_gui_room(0, 0, {at("obj_Controller")});
  auto& up = make_button<obj_BtnScrollArrow>(100, 100, "btnRadioMenuScrollUp");
  make_button<obj_BtnScrollArrow>(200, 100, "btnSomethingElse");
  up.image_xscale = 2;
  up.start_xscale = 2;
  auto log = draws_of_a_step();
  EXPECT_TRUE(drew_rect(log, 100, 100, 26, 23));
  EXPECT_FALSE(drew_rect(log, 200, 100, 26, 23));
  auto& p = open_panel<obj_ScrollingRadioMenuPanel>(12);
  the<obj_Controller>().hideGUI = 1;
  log = draws_of_a_step();
  EXPECT_FALSE(drew_rect(log, 100, 100, 26, 23));
  click(arrow(p.btnScrollDown));
  EXPECT_EQ(p.minButtonIndex, 1);
}

}  // namespace
}  // namespace game::test
