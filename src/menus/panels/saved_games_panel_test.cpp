// The save and load panels: closed from the start, opened and closed by their toggles and by
// Page Down, giving way to another open panel first, laid out on the view's middle, and the save
// list rebuilt (and the panel closed) when a save ends.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/pause.h"
#include "game/pointer_test_support.h"
#include "menus/panels/input_box.h"
#include "menus/panels/pause_menu.h"
#include "menus/panels/save_lists.h"
#include "menus/panels/saved_games_test_support.h"
#include "menus/panels/scrolling_radio_menu.h"
#include "menus/settings/settings_panel.h"
#include "save/save_load_controller.h"

namespace game::test {
namespace {

// Plays the panels as a user would, with keys, clicks and toggles, and then reads their flags, the
// existence of their parts, their places and the files written. A hidden part is a deactivated
// instance: instance_exists is false for it, though the list helpers can still find it and read
// its caption. That difference lets the tests tell what a list holds from what it shows. Most
// scenarios start with both panels closed, and a panel opened over another needs two toggles, the
// first of which only closes the other.
class SavedGamesPanelTest : public SavedGamesTest {
 protected:
  static bool save_parts_shown() {
    const auto& p = save_panel();
    return eng::instance_exists(p.btnSaveAndClosePanel) &&
           eng::instance_exists(p.btnCloseSavePanel) && eng::instance_exists(p.inputBox) &&
           eng::instance_exists(p.selSaveGame);
  }
  static bool save_parts_hidden() {
    const auto& p = save_panel();
    // The list is judged by its first entry. An entry scrolled out of the window does not exist
    // either, so this tells a closed panel from an open one only while the list is short enough to
    // show entry 1.
    return !eng::instance_exists(p.btnSaveAndClosePanel) &&
           !eng::instance_exists(p.btnCloseSavePanel) && !eng::instance_exists(p.inputBox) &&
           !eng::instance_exists(head(p.selSaveGame).optionArray.at(1));
  }
  void press(int key) {
    tap(key);
    step();
  }
};

TEST_F(SavedGamesPanelTest, BothPanelsStartClosedWithNothingOnScreen) {
  // Gives the load list an entry 1 to look at below; without saves it would have none.
  put_save("a.ini");
  start_draw_log();
  start_play_room();
  EXPECT_EQ(save_panel().settingsActive, 0);
  EXPECT_EQ(load_panel().settingsActive, 0);
  EXPECT_TRUE(save_parts_hidden());
  const auto& load = load_panel();
  EXPECT_FALSE(eng::instance_exists(load.btnLoadAndClosePanel));
  EXPECT_FALSE(eng::instance_exists(head(load.selLoadGame).optionArray.at(1)));
  const auto log = draws_of_a_step();
  // 398 by 607 is the size of the backdrop, the one thing the panel would draw at its own corner
  // if it were open.
  EXPECT_FALSE(drew_rect(log, save_panel().panelX, save_panel().panelY, 398, 607));
}

TEST_F(SavedGamesPanelTest, ThePanelsStandOnTheViewsMiddle) {
  start_play_room();
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  const auto& s = save_panel();
  // Half of the backdrop's height of 607. The offsets below follow from this top edge, the 50
  // pixel margin and the button height of 56.
  const double top = h / 2 - 303.5;
  EXPECT_EQ(s.panelX, w / 2 - 199);
  EXPECT_EQ(s.panelY, top);
  scr_toggle_save_menu();
  const auto& back = *eng::as<obj_Btn>(s.btnCloseSavePanel);
  EXPECT_EQ(back.uiControlName, "btnCloseSavePanel");
  EXPECT_EQ(back.startX, w / 2 - 78);
  EXPECT_EQ(back.startY, top + 50);
  const auto& save = *eng::as<obj_Btn>(s.btnSaveAndClosePanel);
  EXPECT_EQ(save.uiControlName, "btnSaveAndCloseSavePanel");
  // Adding the button's height gives its lower edge, which must lie 50 pixels above the
  // backdrop's.
  EXPECT_EQ(save.startY + 56, top + 607 - 50);
  EXPECT_EQ(s.xNewSaveText, w / 2);
  EXPECT_EQ(s.yNewSaveText, top + 417);
  const auto& box = *eng::as<obj_InputBox>(s.inputBox);
  EXPECT_EQ(box.startX, w / 2 - 157);
  EXPECT_EQ(box.startY, top + 445);
  EXPECT_EQ(head(s.selSaveGame).startX, w / 2 - 157);
  // The list drop of 40 and two button heights: 40 + 2 * 56 = 152. The scroller's frame begins 13
  // pixels higher, at 139.
  EXPECT_EQ(head(s.selSaveGame).startY, top + 152);
  const auto& save_scroller = *eng::as<ScrollingRadioMenu>(s.scrollingRadioMenuPanel);
  EXPECT_EQ(save_scroller.startY, top + 139);
  EXPECT_EQ(save_scroller.numberOfButtonsToShow, 5);
  start_draw_log();
  EXPECT_TRUE(drew_rect(draws_of_a_step(), s.panelX, s.panelY, 398, 607)) << "the backdrop";

  // The save panel is still open, so the first call only closes it and the second opens the load
  // panel.
  scr_toggle_load_menu();
  scr_toggle_load_menu();
  const auto& l = load_panel();
  const auto& scroller = *eng::as<ScrollingRadioMenu>(l.scrollingRadioMenuPanel);
  EXPECT_EQ(scroller.startY, top + 139);
  EXPECT_EQ(scroller.numberOfButtonsToShow, 6);
  EXPECT_EQ(head(l.selLoadGame).startY, top + 152);
  EXPECT_EQ(eng::as<obj_Btn>(l.btnLoadAndClosePanel)->startY, top + 607 - 50 - 56);
  EXPECT_EQ(eng::as<obj_Btn>(l.btnCloseLoadPanel)->startY, top + 50);
}

TEST_F(SavedGamesPanelTest, PageDownOpensAndClosesTheSavePanelWithoutPausing) {
  start_play_room();
  press(eng::vk_pagedown);
  EXPECT_EQ(save_panel().settingsActive, 1);
  EXPECT_TRUE(save_parts_shown());
  EXPECT_EQ(global.Paused, 0);
  press(eng::vk_pagedown);
  EXPECT_EQ(save_panel().settingsActive, 0);
  EXPECT_TRUE(save_parts_hidden());
}

TEST_F(SavedGamesPanelTest, AnOpenPanelIsClosedFirst) {
  start_play_room();
  struct Case {
    const char* what;
    double (*open_other)();
    double (*toggle)();
    double (*other_state)();
  } cases[] = {
      {"load before save", scr_toggle_load_menu, scr_toggle_save_menu,
       [] { return load_panel().settingsActive; }},
      {"save before load", scr_toggle_save_menu, scr_toggle_load_menu,
       [] { return save_panel().settingsActive; }},
      {"settings before save", scr_toggle_settings, scr_toggle_save_menu,
       [] { return eng::first<obj_SettingsPanel>()->settingsActive; }},
  };
  for (const Case& c : cases) {
    c.open_other();
    ASSERT_EQ(c.other_state(), 1) << c.what;
    EXPECT_EQ(c.toggle(), -1) << c.what;
    EXPECT_EQ(c.other_state(), 0) << c.what;
    // Closing the other panel must use up the whole request: neither saved-games panel may be open
    // after it.
    EXPECT_EQ(save_panel().settingsActive + load_panel().settingsActive, 0) << c.what;
    EXPECT_EQ(c.toggle(), 0) << c.what << ": the second request opens";
    // Closes the panel again, so that the next case starts with nothing open.
    EXPECT_EQ(c.toggle(), 0) << c.what;
  }
}

TEST_F(SavedGamesPanelTest, EachOpeningEmptiesTheName) {
  start_play_room();
  scr_toggle_save_menu();
  eng::keyboard_string = "Save1";
  step();
  scr_toggle_save_menu();
  scr_toggle_save_menu();
  // If the keyboard string still held "Save1", this step would put it back into the field.
  step();
  EXPECT_EQ(eng::as<obj_InputBox>(save_panel().inputBox)->inputString, "");
}

TEST_F(SavedGamesPanelTest, ASaveClosesThePanelResumesAndListsTheNewFileOnBothLists) {
  start_play_room("rm_P01M01");
  // Paused beforehand, so that the check after the first step can see the save resume the game.
  scr_toggle_pause_game(1);
  scr_toggle_save_menu();
  eng::keyboard_string = "Save1";
  step();
  ASSERT_EQ(scr_start_save(scr_get_savegame_file_name()), 0);
  step();
  EXPECT_EQ(global.Paused, 0) << "the save's first stage resumes the game";
  // The save is spread over steps: one has run, these five still leave no file, and the next one,
  // the seventh, writes it and closes the panel.
  step(5);
  EXPECT_FALSE(std::filesystem::exists(save_path("Save1.ini"))) << "not before its last stage";
  EXPECT_EQ(save_panel().settingsActive, 1) << "open while the save runs";
  step();
  EXPECT_TRUE(std::filesystem::exists(save_path("Save1.ini")));
  EXPECT_EQ(save_panel().settingsActive, 0);
  EXPECT_TRUE(save_parts_hidden());
  EXPECT_EQ(global.Paused, 0);
  EXPECT_EQ(captions(save_panel().selSaveGame),
            (std::vector<std::string>{"Save1.ini", "New Save"}));
  EXPECT_EQ(captions(load_panel().selLoadGame), (std::vector<std::string>{"Save1.ini"}));
  EXPECT_EQ(load_panel().settingsActive, 0) << "the load panel stays closed";
  // The rebuilt list's new entry must be hidden too, not just the panel's flag left at 0.
  EXPECT_FALSE(eng::instance_exists(head(load_panel().selLoadGame).optionArray.at(1)));
  EXPECT_NE(read_save("Save1.ini").find("name=\"rm_P01M01\""), std::string::npos);
}

// "New Save" is the entry chosen when the panel opens, so the window opened by Page Down shows
// it however many saves stand above it; the up arrow reaches the older ones.
TEST_F(SavedGamesPanelTest, PageDownShowsNewSaveHoweverManySavesThereAre) {
  // The counts lie around the window of five rows: 4 saves and "New Save" just fill it, 5 are the
  // first to overflow it, and 12 need long scrolling.
  for (int saves : {0, 4, 5, 6, 12}) {
    SCOPED_TRACE(saves);
    // Gives each count a fresh set-up. The test framework has already called SetUp once and will
    // call TearDown once more, so undoing first keeps the calls in pairs.
    TearDown();
    SetUp();
    // Starting at 10 keeps every number at two digits, so the order by name is also the order by
    // number.
    for (int k = 0; k < saves; ++k) put_save("save" + std::to_string(10 + k) + ".ini");
    start_play_room();
    press(eng::vk_pagedown);
    const eng::InstanceId list = save_panel().selSaveGame;
    const std::size_t last = head(list).optionArray.size() - 1;
    ASSERT_EQ(entry(list, last).text, "New Save");
    int shown = 0;
    for (std::size_t k = 1; k <= last; ++k)
      shown += eng::instance_exists(head(list).optionArray[k]);
    // No saves show 1 row, 4 show 5, and 12 still show 5.
    EXPECT_EQ(shown, std::min(saves + 1, 5));
    ASSERT_TRUE(eng::instance_exists(head(list).optionArray[last]));
    // Text that the click must replace, which proves that the entry shown also takes the click.
    eng::keyboard_string = "typed";
    click(entry(list, last));
    EXPECT_EQ(scr_get_savegame_file_name(), "New Save.ini");
    // Up to 4 saves fit beside "New Save", so there is nothing to scroll.
    if (saves < 5) continue;
    auto& scroller = *eng::as<ScrollingRadioMenu>(save_panel().scrollingRadioMenuPanel);
    // Each click moves the window one row. With 12 saves there are 13 entries and the window
    // starts at 9 to 13, so 12 - 4 = 8 clicks bring it to 1 to 5.
    for (int k = 0; k < saves - 4; ++k) click(*eng::as<obj_Btn>(scroller.btnScrollUp));
    EXPECT_TRUE(eng::instance_exists(head(list).optionArray[1])) << "the oldest save";
    EXPECT_FALSE(eng::instance_exists(head(list).optionArray[last]));
  }
}

// With more saves than either list shows, every shown row lies inside its list's frame, the
// frame's margins above the first row and below the last are alike (no empty slot), and no row
// covers an arrow, wherever the window has been scrolled to.
TEST_F(SavedGamesPanelTest, BothListsShowTheirRowsInsideTheirFramesClearOfTheArrows) {
  // Nine saves make 10 entries on the save list and 9 on the load list, more than the 5 and 6 rows
  // they show.
  for (int k = 0; k < 9; ++k) put_save("old" + std::to_string(k) + ".ini");
  start_play_room();
  struct Box {
    double left, top, right, bottom;
  };
  const auto box_of = [](const eng::Instance& i, double x, double y) {
    return Box{x, y, x + i.sprite_width(), y + i.sprite_height()};
  };
  // The comparisons are strict, so boxes that merely share an edge do not overlap.
  const auto overlap = [](const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  const auto check = [&](eng::InstanceId scroller_id, eng::InstanceId list, std::size_t shown) {
    const auto& scroller = *eng::as<ScrollingRadioMenu>(scroller_id);
    const Box frame{scroller.startX, scroller.startY, scroller.startX + 314,
                    scroller.startY + scroller.frame_height()};
    std::vector<Box> rows;
    // Collects only the rows now in the window, in list order, so front() is the top row and
    // back() the bottom one.
    for (std::size_t k = 1; k < head(list).optionArray.size(); ++k)
      if (eng::instance_exists(head(list).optionArray[k])) {
        const auto& e = entry(list, k);
        rows.push_back(box_of(e, e.startX, e.startY));
      }
    // Leaves the check early on a wrong count, which also keeps front() and back() below from
    // being used on an empty vector.
    ASSERT_EQ(rows.size(), shown);
    for (const Box& r : rows) {
      EXPECT_GE(r.left, frame.left);
      EXPECT_LE(r.right, frame.right);
      EXPECT_GE(r.top, frame.top);
      EXPECT_LE(r.bottom, frame.bottom);
      for (eng::InstanceId a : {scroller.btnScrollUp, scroller.btnScrollDown}) {
        const auto& arrow = *eng::as<obj_Btn>(a);
        EXPECT_FALSE(overlap(r, box_of(arrow, arrow.startX, arrow.startY))) << "a row covers an arrow";
      }
    }
    EXPECT_NEAR(rows.front().top - frame.top, frame.bottom - rows.back().bottom, 1);
  };
  press(eng::vk_pagedown);
  auto& save_scroller = *eng::as<ScrollingRadioMenu>(save_panel().scrollingRadioMenuPanel);
  check(save_panel().scrollingRadioMenuPanel, save_panel().selSaveGame, 5);
  // The save list opens at its end, on "New Save", so it can only be moved upwards; the load list
  // further down is moved downwards.
  click(*eng::as<obj_Btn>(save_scroller.btnScrollUp));
  check(save_panel().scrollingRadioMenuPanel, save_panel().selSaveGame, 5);
  // Closes the save panel, as the load toggle would otherwise spend its call on doing that.
  press(eng::vk_pagedown);

  scr_toggle_load_menu();
  step();
  auto& load_scroller = *eng::as<ScrollingRadioMenu>(load_panel().scrollingRadioMenuPanel);
  check(load_panel().scrollingRadioMenuPanel, load_panel().selLoadGame, 6);
  click(*eng::as<obj_Btn>(load_scroller.btnScrollDown));
  check(load_panel().scrollingRadioMenuPanel, load_panel().selLoadGame, 6);
}

// A game saved through Page Down, the name typed and the Save button, is in the load panel as
// soon as the save ends, and loading it from there finds it.
TEST_F(SavedGamesPanelTest, AGameSavedWithPageDownCanBeChosenInTheLoadPanelAtOnce) {
  for (int k = 0; k < 7; ++k) put_save("old" + std::to_string(k) + ".ini");
  start_play_room();
  press(eng::vk_pagedown);
  eng::window_input::text("Colony");
  step();
  click(*eng::as<obj_Btn>(save_panel().btnSaveAndClosePanel));
  // Long enough for all the stages of the save, whose file appears on the seventh step.
  step(8);
  ASSERT_TRUE(std::filesystem::exists(save_path("Colony.ini")));

  press(eng::vk_escape);  // the pause menu
  const auto& pause = *eng::first<obj_PauseMenuPanel>();
  click(*eng::as<obj_Btn>(pause.btnOpenLoadPanel));
  ASSERT_EQ(load_panel().settingsActive, 1);
  const eng::InstanceId list = load_panel().selLoadGame;
  const std::vector<std::string> names = captions(list);
  const auto at = std::find(names.begin(), names.end(), "Colony.ini");
  ASSERT_NE(at, names.end());
  // The captions count from 0 but the entries from 1, hence the added one.
  const std::size_t k = static_cast<std::size_t>(at - names.begin()) + 1;
  auto& scroller = *eng::as<ScrollingRadioMenu>(load_panel().scrollingRadioMenuPanel);
  // Scrolls until the entry is in the window. The second condition ends the loop when the down
  // arrow is gone, so a missing entry fails the assertion below instead of looping forever.
  while (!eng::instance_exists(head(list).optionArray[k]) &&
         eng::instance_exists(scroller.btnScrollDown))
    click(*eng::as<obj_Btn>(scroller.btnScrollDown));
  ASSERT_TRUE(eng::instance_exists(head(list).optionArray[k]));
  click(entry(list, k));
  EXPECT_EQ(scr_get_loadgame_file_name().str(), "Colony.ini");
}

// At the end of a save the rebuild finds the save panel open and closes it. Here it starts closed
// with the load panel showing, and the same call swaps the two.
TEST_F(SavedGamesPanelTest, ARebuildWhileAnotherPanelIsOpenClosesItAndOpensTheSavePanel) {
  start_play_room();
  scr_toggle_load_menu();
  scr_refresh_save_game_list();
  EXPECT_EQ(load_panel().settingsActive, 0);
  EXPECT_EQ(save_panel().settingsActive, 1);
}

}  // namespace
}  // namespace game::test
