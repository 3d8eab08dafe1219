// The pause menu in a play room: its column of buttons, Escape, Resume, and the panels it closes
// before it opens.
#include "menus/panels/pause_menu.h"

#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/gfx.h"
#include "game/pause.h"
#include "gui/panel_buttons.h"
#include "menus/panels/pause_menu_test_support.h"

namespace game::test {
namespace {

// At 1920 x 1080 the panel stands in the middle and the six buttons touch, the column's middle 15
// pixels below the screen's.
TEST_F(PauseMenuTest, ItsSixButtonsStandEdgeToEdgeUnderItsTitle) {
  start_play_room();
  auto& m = menu();
  struct Row {
    eng::InstanceId obj_PauseMenuPanel::*field;
    const char* command;
    const char* caption;
  };
  const Row rows[] = {
      {&obj_PauseMenuPanel::btnResume, "btnClosePauseMenu", "Resume"},
      {&obj_PauseMenuPanel::btnOpenMissionPanel, "btnOpenMissionPanel", "Mission"},
      {&obj_PauseMenuPanel::btnOpenSavePanel, "btnOpenSaveScreen", "Save"},
      {&obj_PauseMenuPanel::btnOpenLoadPanel, "btnOpenLoadScreen", "Load"},
      {&obj_PauseMenuPanel::btnOpenSettingsPanel, "btnOpenSettingsPanel", "Settings"},
      {&obj_PauseMenuPanel::btnQuitGame, "btnMainMenu", "Quit"}};
  ASSERT_EQ(eng::ds_list_size(m.btnList), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(rows[i].caption);
    const eng::InstanceId id = m.*rows[i].field;
    EXPECT_EQ(eng::ds_list_find_value(m.btnList, i).real(), id);
    const obj_Btn& b = button(id);
    EXPECT_EQ(eng::object_get_name(b.object_index), "obj_BtnDorvelShort");
    EXPECT_EQ(b.uiControlName, rows[i].command);
    EXPECT_EQ(dorvel_short_caption(b.uiControlName), rows[i].caption);
    EXPECT_EQ(b.startX, 882);
    EXPECT_EQ(b.startY, 540 - 153 + 56 * i);
  }
  EXPECT_EQ(m.panelX, 761);
  EXPECT_EQ(m.panelY, 236.5);
  EXPECT_EQ(m.xPauseText, 960);
  EXPECT_EQ(m.yPauseText, 311.5);

  escape();
  start_draw_log();
  const auto drawn = draws_of([&] { m.draw_gui_begin(); });
  EXPECT_EQ(eng::draw_get_halign(), eng::fa_left);
  EXPECT_EQ(eng::draw_get_valign(), eng::fa_top);
  EXPECT_TRUE(drew_rect(drawn, 761, 236.5, 398, 607));
  EXPECT_TRUE(drew_text(drawn, "fnt_Interface", eng::fa_center, eng::fa_top, eng::c_white, 960,
                        311.5, "PAUSED"));
}

// A fresh play room shows no menu, and where its buttons would be a click does nothing.
TEST_F(PauseMenuTest, StartsHiddenWithItsButtonsOutOfReach) {
  start_play_room();
  EXPECT_FALSE(menu_shown());
  for (int i = 0; i < 6; ++i)
    EXPECT_FALSE(
        active(static_cast<eng::InstanceId>(eng::ds_list_find_value(menu().btnList, i).real())));
  start_draw_log();
  EXPECT_TRUE(draws_of([] { menu().draw_gui_begin(); }).empty());
  click(button(menu().btnOpenMissionPanel));
  EXPECT_FALSE(mission_shown());
  EXPECT_FALSE(paused());
}

// Escape shows the menu and pauses, Escape again or "Resume" hides it and play goes on.
TEST_F(PauseMenuTest, EscapeOrResumeHidesWhatEscapeShowed) {
  for (const bool resume : {false, true}) {
    SCOPED_TRACE(resume ? "Resume" : "Escape");
    fresh_play_room();
    escape();
    EXPECT_TRUE(menu_shown());
    EXPECT_TRUE(paused());
    EXPECT_TRUE(active(menu().btnResume));
    EXPECT_TRUE(active(menu().btnQuitGame));
    if (resume)
      click(button(menu().btnResume));
    else
      escape();
    EXPECT_FALSE(menu_shown());
    EXPECT_FALSE(paused());
    EXPECT_FALSE(active(menu().btnResume));
  }
}

// With the save, load or settings panel open the menu only closes that panel, and Escape then
// resumes the game without showing the menu.
TEST_F(PauseMenuTest, ClosesAnOpenPanelInsteadOfOpening) {
  struct Case {
    const char* name;
    double (*toggle)();
    double (*shown)();
  };
  const Case cases[] = {
      {"save", scr_toggle_save_menu,
       [] { return eng::first<obj_SavegamePanel>()->settingsActive; }},
      {"load", scr_toggle_load_menu,
       [] { return eng::first<obj_LoadgamePanel>()->settingsActive; }},
      {"settings", scr_toggle_settings,
       [] { return eng::first<obj_SettingsPanel>()->settingsActive; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_play_room();
    c.toggle();
    EXPECT_EQ(scr_toggle_pause_menu(), -1);
    EXPECT_EQ(c.shown(), 0);
    EXPECT_FALSE(menu_shown());

    c.toggle();
    scr_toggle_pause_game(1);
    escape();
    EXPECT_EQ(c.shown(), 0);
    EXPECT_FALSE(menu_shown());
    EXPECT_FALSE(active(menu().btnResume));
    EXPECT_FALSE(paused());
  }
}

// One rule for the menus and the pause: the pause menu shows only over a paused game, and every
// way out of the menu and the panels it leads to ends in the running game with nothing of them
// on screen, from where the next Escape shows the menu over a paused game again.
TEST_F(PauseMenuTest, EveryWayOutOfTheMenusEndsInTheRunningGameWithNothingShown) {
  struct Way {
    const char* name;
    void (*into)();  ///< from play
    bool paused;     ///< in the menus, before the way out
    void (*out)();
  };
  const Way ways[] = {
      {"Page Down, then Escape", [] { page_down(); }, false, [] { escape(); }},
      {"Page Down twice", [] { page_down(); }, false, [] { page_down(); }},
      {"the menu's Save, then Escape",
       [] {
         escape();
         click(button(menu().btnOpenSavePanel));
       },
       true, [] { escape(); }},
      {"the menu's Save, then Page Down",
       [] {
         escape();
         click(button(menu().btnOpenSavePanel));
       },
       true, [] { page_down(); }},
      {"Page Down over the menu, then Back",
       [] {
         escape();
         page_down();
         EXPECT_FALSE(menu_shown()) << "the save panel takes the menu's place";
       },
       true, [] { give("btnCloseSavePanel"); }},
      {"Mission, then Escape",
       [] {
         escape();
         click(button(menu().btnOpenMissionPanel));
       },
       true, [] { escape(); }},
      {"the action bar's settings, then OK", [] { give("btnToggleSettings"); }, true,
       [] { give("btnApplySettingsExit"); }},
      {"the action bar's settings, then Escape", [] { give("btnToggleSettings"); }, true,
       [] { escape(); }},
      {"the menu, then Resume", [] { escape(); }, true, [] { click(button(menu().btnResume)); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    fresh_play_room();
    w.into();
    ASSERT_TRUE(any_menu_shown());
    EXPECT_EQ(paused(), w.paused);
    EXPECT_TRUE(!menu_shown() || paused()) << "the menu over a running game";
    w.out();
    EXPECT_FALSE(any_menu_shown());
    EXPECT_FALSE(paused());
    escape();
    EXPECT_TRUE(menu_shown());
    EXPECT_TRUE(paused());
  }
}

}  // namespace
}  // namespace game::test
