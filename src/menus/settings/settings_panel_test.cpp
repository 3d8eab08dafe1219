// The in-game settings panel: hidden at the start of play, opened and closed through its toggle
// and the buttons that reach it, its rows cycled and applied through clicks.
#include "menus/settings/settings_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/pause.h"
#include "gui/button.h"
#include "gui/gui_test_support.h"
#include "gui/small_square_button.h"
#include "gui/value_slider.h"
#include "menus/commands/command_index.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/pause_menu.h"
#include "menus/panels/save_panel.h"
#include "menus/settings/settings_row.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

// Fixture for the tests below: each one starts in a running play room that already holds the
// panel. The helpers reach the panel's parts through the ids it stores, which also works while
// those parts are hidden.
class SettingsPanelTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    start_commander(600, 600);
    // Tests expect Paused to become 1 when the panel opens and 0 after OK, so a game that starts
    // paused is resumed first.
    if (eng::is_true(global.Paused)) scr_toggle_pause_game(0);
  }
  static obj_SettingsPanel& panel() { return *eng::first<obj_SettingsPanel>(); }
  /// Every instance of the panel: its two buttons, its rows and the rows' buttons.
  static std::vector<eng::InstanceId> parts() {
    // Looks instances up with find_instance, not find_active: hidden parts are inactive and still
    // have to be counted.
    const obj_SettingsPanel& p = panel();
    std::vector<eng::InstanceId> out{p.btnApplySettings, p.btnApplySettingsExit};
    for (int i = 0; i < eng::ds_list_size(p.settingsList); ++i) {
      // The list holds ids as reals, so each one is turned back into an instance id.
      const auto row =
          static_cast<eng::InstanceId>(eng::ds_list_find_value(p.settingsList, i).real());
      out.push_back(row);
      // The brightness slider is in the list as well, but it is no obj_Setting, so the cast gives
      // null and it adds no button: 2 buttons + 7 list entries + 6 row buttons = 15.
      if (auto* s = dynamic_cast<obj_Setting*>(eng::find_instance(row))) out.push_back(s->btn);
    }
    return out;
  }
  /// How many of the panel's instances are active (shown).
  static int shown_parts() {
    int n = 0;
    for (eng::InstanceId id : parts()) n += eng::find_active(id) ? 1 : 0;
    return n;
  }
  static obj_Btn& control(const std::string& command) {
    obj_Btn* found = nullptr;
    // Returning false ends the walk, so the first button with this command is the one used.
    eng::each<obj_Btn>([&](obj_Btn& b) {
      if (b.uiControlName == command) found = &b;
      return !found;
    });
    EXPECT_NE(found, nullptr) << command;
    return *found;
  }
  static obj_Setting& row(eng::InstanceId id) { return *eng::as<obj_Setting>(id); }
  static obj_Btn& button_of(eng::InstanceId row_id) { return *eng::as<obj_Btn>(row(row_id).btn); }
  static double stored(const char* key) {
    eng::ini_open("settings.ini");
    // The default -999 lies outside every row's range, so a missing key can't pass for a stored 0.
    const double v = eng::ini_read_real("setting", key, -999);
    eng::ini_close();
    return v;
  }
};

TEST_F(SettingsPanelTest, APlayRoomStartsWithThePanelAndAllItsPartsHidden) {
  EXPECT_EQ(panel().settingsActive, 0);
  EXPECT_EQ(parts().size(), 15u);  // two buttons, six rows with a button each, the slider
  EXPECT_EQ(shown_parts(), 0);

  EXPECT_EQ(scr_toggle_settings(), 0);
  EXPECT_EQ(panel().settingsActive, 1);
  EXPECT_EQ(shown_parts(), 15);
  EXPECT_EQ(scr_toggle_settings(), 0);
  EXPECT_EQ(panel().settingsActive, 0);
  EXPECT_EQ(shown_parts(), 0);
}

TEST_F(SettingsPanelTest, AnOpenSaveOrLoadPanelIsClosedInsteadOfOpeningTheSettings) {
  // Lambdas without captures convert to plain function pointers, so both panels fit one table
  // although their types differ.
  const struct {
    const char* panel;
    double (*toggle)();
    double (*open)();
  } rows[] = {
      {"save", scr_toggle_save_menu,
       [] { return eng::first<obj_SavegamePanel>()->settingsActive; }},
      {"load", scr_toggle_load_menu,
       [] { return eng::first<obj_LoadgamePanel>()->settingsActive; }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.panel);
    r.toggle();
    // Proves the other panel really was open; otherwise the -1 below would have nothing to close.
    ASSERT_EQ(r.open(), 1);
    EXPECT_EQ(scr_toggle_settings(), -1);
    EXPECT_EQ(r.open(), 0);
    EXPECT_EQ(panel().settingsActive, 0);
    EXPECT_EQ(shown_parts(), 0);
  }
}

TEST_F(SettingsPanelTest, TheActionBarOpensThePanelOverAPausedGameAndOkAppliesAndResumes) {
  // One click has to do three things: show the settings, show the pause menu and pause the game.
  click(control("btnToggleSettings"));
  EXPECT_EQ(panel().settingsActive, 1);
  EXPECT_EQ(eng::first<obj_PauseMenuPanel>()->settingsActive, 1);
  EXPECT_EQ(global.Paused, 1);

  // A click on a row's button steps it; nothing is stored until the panel is applied.
  obj_Setting& audio = row(panel().settingAudio);
  // The row stands at its highest, so the next click wraps it to 0 instead of adding one.
  ASSERT_EQ(audio.currentValue, 5);
  click(button_of(audio.id));
  EXPECT_EQ(audio.currentValue, 0);
  EXPECT_EQ(stored("audio"), 5);

  click(control("btnApplySettings"));
  EXPECT_EQ(stored("audio"), 0);
  EXPECT_EQ(panel().settingsActive, 1);
  EXPECT_EQ(global.Paused, 1);

  // Steps the row from 0 to 1 without pressing Apply, so the stored 1 below can only come from OK
  // itself.
  click(button_of(audio.id));
  click(control("btnApplySettingsExit"));
  EXPECT_EQ(stored("audio"), 1);
  EXPECT_EQ(panel().settingsActive, 0);
  EXPECT_EQ(shown_parts(), 0);
  EXPECT_EQ(global.Paused, 0);
}

TEST_F(SettingsPanelTest, RowsCycleFromZeroToTheirHighestAndRoundAgain) {
  scr_toggle_settings();
  const struct {
    double max, from, to;
  } rows[] = {{5, 2, 3},
              {5, 4, 5},
              {5, 5, 0},
              {5, 0, 1},
              {1, 0, 1},
              {1, 1, 0},
              // A hand-edited value at or above the highest goes back to 0.
              {5, 7, 0},
              {5, 5 - 1e-12, 0},
              {5, 4.5, 5.5}};
  // One row serves for all cases, since stepping depends only on currentValue and maxValue, and
  // both are overwritten each time.
  obj_Setting& r = row(panel().settingOcclusion);
  for (const auto& c : rows) {
    SCOPED_TRACE(std::to_string(c.max) + " from " + std::to_string(c.from));
    r.maxValue = c.max;
    r.currentValue = c.from;
    click(button_of(r.id));
    EXPECT_DOUBLE_EQ(r.currentValue, c.to);
  }
}

TEST_F(SettingsPanelTest, TheRowsAndButtonsStandWhereThePanelLaysThemOut) {
  const obj_SettingsPanel& p = panel();
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  // Dividing by 2.0 keeps the half: 607 / 2.0 is 303.5, where integer division would give 303. The
  // title therefore stands at h / 2 - 228.5.
  EXPECT_EQ(p.panelX, w / 2 - 398 / 2.0);
  EXPECT_EQ(p.panelY, h / 2 - 607 / 2.0);
  EXPECT_EQ(p.ySettingsText, h / 2 - 607 / 2.0 + 75);
  scr_toggle_settings();
  step();
  // Rows are 32 apart, from 96 above the view's middle to 64 below it. A maximum of 1 makes a row
  // show On or Off.
  const struct {
    eng::InstanceId row;
    double dy;
    const char* caption;
    double max;
  } rows[] = {{p.settingAudio, -96, "SFX", 5},
              {p.settingMusic, -64, "Music", 1},
              {p.settingLighting, -32, "Lighting Engine", 5},
              {p.settingFxaa, 0, "FXAA", 1},
              {p.settingDirectional, 32, "Directional Lighting", 5},
              {p.settingOcclusion, 64, "Ambient Occlusion", 5}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.caption);
    EXPECT_EQ(button_of(r.row).startX, w / 2 - 90);
    EXPECT_EQ(button_of(r.row).startY, h / 2 + r.dy);
    EXPECT_EQ(row(r.row).displayText, r.caption);
    EXPECT_EQ(row(r.row).maxValue, r.max);
    // The small button is chosen because a controller exists in a play room; without one the row
    // makes an obj_BtnSquare.
    EXPECT_NE(dynamic_cast<obj_BtnSquareSmall*>(&button_of(r.row)), nullptr);
  }
  const obj_Slider& slider = *eng::as<obj_Slider>(p.settingBrightness);
  EXPECT_EQ(slider.startY, h / 2 + 160);
  EXPECT_EQ(slider.displayText, "Brightness");
  const obj_Btn& apply = *eng::as<obj_Btn>(p.btnApplySettings);
  const obj_Btn& ok = *eng::as<obj_Btn>(p.btnApplySettingsExit);
  // Apply ends exactly where OK begins, at the view's middle, so the two touch without
  // overlapping.
  EXPECT_EQ(apply.startX + apply.sWidth, w / 2);
  EXPECT_EQ(ok.startX, w / 2);
  EXPECT_EQ(ok.startY, apply.startY);
  // Works out as h / 2 + 303.5 - 84, which is 219.5 below the middle.
  EXPECT_EQ(apply.startY, h / 2 + 607 / 2.0 - 3 * 28);
}

TEST_F(SettingsPanelTest, EveryCommandThatOpensTheSettingsDoesTheSame) {
  for (const char* command :
       {"btnOpenSettingsPanel", "btnCloseSettingsMenu", "btnToggleSettings"}) {
    SCOPED_TRACE(command);
    const CommandAction action = find_command(command);
    ASSERT_NE(action, nullptr);
    // Runs the command directly with no button behind it, so the action must not depend on its
    // instance argument.
    action(command, eng::noone);
    EXPECT_EQ(panel().settingsActive, 1);
    EXPECT_EQ(shown_parts(), 15);
    EXPECT_EQ(eng::first<obj_PauseMenuPanel>()->settingsActive, 1);
    EXPECT_EQ(global.Paused, 1);
    // Back to a running game with nothing open.
    scr_toggle_settings();
    scr_toggle_pause_menu();
    scr_toggle_pause_game(0);
    ASSERT_EQ(eng::first<obj_PauseMenuPanel>()->settingsActive, 0);
  }
  // The resolution command has nothing to do.
  ASSERT_NE(find_command("btnResolution"), nullptr);
  find_command("btnResolution")("btnResolution", eng::noone);
  EXPECT_EQ(panel().settingsActive, 0);
}

TEST_F(SettingsPanelTest, TheRowsDrawTheirCaptionsUnlessTheGuiIsHidden) {
  scr_toggle_settings();
  start_draw_log();
  const obj_Setting& audio = row(panel().settingAudio);
  // Each call runs a step of its own and looks only at that step's draws, so the second call sees
  // the changed hideGUI.
  const auto caption_drawn = [&] {
    return drew_text(draws_of_a_step(), "fnt_Interface", eng::fa_left, eng::fa_top, eng::c_white,
                     audio.x + 28 + 4, audio.y + 2, "SFX");
  };
  EXPECT_TRUE(caption_drawn());
  controller().hideGUI = 1;
  EXPECT_FALSE(caption_drawn());
}

}  // namespace
}  // namespace game::test
