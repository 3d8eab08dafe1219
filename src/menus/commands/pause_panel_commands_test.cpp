// The pause menu's commands and those of the panels it leads to, given by clicking the buttons
// that carry them (a button of our own for the commands no panel's button carries yet).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "game/pause.h"
#include "gui/panel_buttons.h"
#include "menus/panels/pause_menu_test_support.h"
#include "menus/panels/save_lists.h"
#include "save/save_load_controller.h"

namespace game::test {
namespace {

using PausePanelCommandsTest = PauseMenuTest;

double save_shown() {
  return eng::first<obj_SavegamePanel>()->settingsActive;
}
double load_shown() {
  return eng::first<obj_LoadgamePanel>()->settingsActive;
}
double mission_settings() {
  return eng::first<obj_MissionPanel>()->settingsActive;
}

// From the shown menu each opening command hides the menu and shows its panel, the game staying
// paused; the commands of a shared group do the same.
TEST_F(PausePanelCommandsTest, EachOpeningCommandTradesTheMenuForItsPanel) {
  struct Case {
    const char* command;
    eng::InstanceId obj_PauseMenuPanel::*menuButton;  ///< nullptr: no menu button carries it
    double (*panel)();
  };
  const Case cases[] = {
      {"btnOpenMissionPanel", &obj_PauseMenuPanel::btnOpenMissionPanel, mission_settings},
      {"btnCloseMissionPanel", nullptr, mission_settings},
      {"btnOpenSaveScreen", &obj_PauseMenuPanel::btnOpenSavePanel, save_shown},
      {"btnOpenSavePanel", nullptr, save_shown},
      {"btnOpenLoadScreen", &obj_PauseMenuPanel::btnOpenLoadPanel, load_shown},
      {"btnOpenLoadPanel", nullptr, load_shown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    fresh_play_room();
    obj_Btn& b = c.menuButton ? button(menu().*c.menuButton)
                              : make_button<obj_BtnDorvelShort>(1500, 800, c.command);
    escape();
    click(b);
    EXPECT_FALSE(menu_shown());
    EXPECT_EQ(c.panel(), 1);
    EXPECT_TRUE(paused());
  }
}

// "Back" on the save or load panel goes straight to the game: the panel hides, the menu stays
// hidden, play resumes.
TEST_F(PausePanelCommandsTest, BackOnTheSaveOrLoadPanelResumesTheGame) {
  struct Case {
    const char* command;
    eng::InstanceId obj_PauseMenuPanel::*opener;
    double (*panel)();
  };
  for (const Case& c :
       {Case{"btnCloseSavePanel", &obj_PauseMenuPanel::btnOpenSavePanel, save_shown},
        Case{"btnCloseLoadPanel", &obj_PauseMenuPanel::btnOpenLoadPanel, load_shown}}) {
    SCOPED_TRACE(c.command);
    fresh_play_room();
    obj_Btn& back = make_button<obj_BtnDorvelShort>(1500, 800, c.command);
    escape();
    click(button(menu().*c.opener));
    ASSERT_EQ(c.panel(), 1);
    click(back);
    EXPECT_EQ(c.panel(), 0);
    EXPECT_FALSE(menu_shown());
    EXPECT_FALSE(paused());
  }
}

// "Save" starts the staged save under the panel's file name and leaves the panel open and the game
// paused; the save's last stage closes it.
TEST_F(PausePanelCommandsTest, SaveStartsTheSaveUnderThePanelsName) {
  start_play_room();
  capture_debug();
  obj_Btn& save = make_button<obj_BtnDorvelShort>(1500, 800, "btnSaveAndCloseSavePanel");
  escape();
  click(button(menu().btnOpenSavePanel));
  click(save);
  const auto& driver = *eng::first<obj_SaveLoadController>();
  const std::string name = scr_get_savegame_file_name();
  EXPECT_EQ(driver.isSaving, 1);
  EXPECT_EQ(driver.filename, name);
  EXPECT_NE(std::find(debug_lines.begin(), debug_lines.end(), name), debug_lines.end());
  EXPECT_EQ(save_shown(), 1);
  EXPECT_FALSE(paused()) << "the save's first stage resumes the game";
}

// "Load" with no game chosen starts no load: the panel closes and play resumes, never a paused
// game with no menu.
TEST_F(PausePanelCommandsTest, LoadWithNothingChosenClosesThePanelAndResumes) {
  start_play_room();
  capture_debug();
  obj_Btn& load = make_button<obj_BtnDorvelShort>(1500, 800, "btnLoadAndCloseLoadPanel");
  escape();
  click(button(menu().btnOpenLoadPanel));
  click(load);
  EXPECT_EQ(eng::first<obj_SaveLoadController>()->isLoading, 0);
  EXPECT_NE(std::find(debug_lines.begin(), debug_lines.end(), "-1"), debug_lines.end());
  EXPECT_EQ(load_shown(), 0);
  EXPECT_FALSE(menu_shown());
  EXPECT_FALSE(paused());
}

}  // namespace
}  // namespace game::test
