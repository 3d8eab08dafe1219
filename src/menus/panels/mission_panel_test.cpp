// The mission panel: its layout and drawing at 1920 x 1080, its way in and out through the pause
// menu, and the panels it closes first.
#include "menus/panels/mission_panel.h"

#include <string>

#include "engine/colour.h"
#include "engine/gfx.h"
#include "menus/panels/pause_menu_test_support.h"
#include "missions/objective_panel.h"

namespace game::test {
namespace {

using MissionPanelTest = PauseMenuTest;

// The frame in the middle, the button 50 pixels into it, the heading and the text box under the
// button; the description is the mission's as it stands when drawn, wrapped and not cut off.
TEST_F(MissionPanelTest, LaysItselfOutInTheMiddleAndDrawsTheMissionsText) {
  start_play_room();
  auto& p = mission();
  EXPECT_EQ(p.panelX, 761);
  EXPECT_EQ(p.panelY, 236.5);
  EXPECT_EQ(p.xxHeading, 960);
  EXPECT_EQ(p.yyHeading, 370.5);
  EXPECT_EQ(p.xxLoadPanel, 803);
  EXPECT_EQ(p.yyLoadPanel, 398.5);
  EXPECT_EQ(p.xxMissionText, 807);
  EXPECT_EQ(p.yyMissionText, 402.5);
  EXPECT_EQ(p.sepMissionText, 23.25);
  EXPECT_EQ(p.wMissionText, 306);
  const obj_Btn& back = button(p.btnCloseMissionPanel);
  EXPECT_EQ(eng::object_get_name(back.object_index), "obj_BtnDorvelShort");
  EXPECT_EQ(back.uiControlName, "btnCloseMissionPanel");
  EXPECT_EQ(back.startX, 882);
  EXPECT_EQ(back.startY, 286.5);

  escape();
  click(button(menu().btnOpenMissionPanel));
  // Long enough to run on below the box.
  std::string text;
  for (int i = 0; i < 60; ++i) text += "Hold the bridge until the relief column arrives. ";
  eng::first<obj_ObjectivePanel>()->desc = text;
  start_draw_log();
  const auto drawn = draws_of([&] { p.draw_gui_begin(); });
  EXPECT_TRUE(drew_rect(drawn, 761, 236.5, 398, 607));
  EXPECT_TRUE(drew_text(drawn, "fnt_Interface", eng::fa_center, eng::fa_top, eng::c_white, 960,
                        370.5, "Mission"));
  EXPECT_TRUE(drew_rect(drawn, 803, 398.5, 314, 367));
  EXPECT_TRUE(drew_text_ext(drawn, "fnt_Interface", eng::fa_left, eng::fa_top, eng::c_white, 807,
                            402.5, text, 23.25, 306));
  for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
    EXPECT_TRUE(drew_text_ext(drawn, "fnt_Interface", eng::fa_left, eng::fa_top, eng::c_teal,
                              807 + dx, 402.5 + dy, text, 23.25, 306))
        << dx << ", " << dy;
}

// Right after the room starts the panel is hidden, draws nothing and its button takes no clicks.
TEST_F(MissionPanelTest, StartsHiddenWithItsButtonOutOfReach) {
  start_play_room();
  EXPECT_FALSE(mission_shown());
  EXPECT_FALSE(active(mission().btnCloseMissionPanel));
  start_draw_log();
  EXPECT_TRUE(draws_of([] { mission().draw_gui_begin(); }).empty());
  escape();
  click(button(menu().btnResume));
  click(button(mission().btnCloseMissionPanel));
  EXPECT_FALSE(menu_shown());
  EXPECT_FALSE(mission_shown());
}

// "Mission" trades the menu for the panel, "Back" the panel for the menu; the game stays paused.
TEST_F(MissionPanelTest, MissionAndBackTradePlacesWithThePauseMenu) {
  start_play_room();
  escape();
  click(button(menu().btnOpenMissionPanel));
  EXPECT_FALSE(menu_shown());
  EXPECT_FALSE(active(menu().btnResume));
  EXPECT_TRUE(mission_shown());
  EXPECT_TRUE(active(mission().btnCloseMissionPanel));
  EXPECT_TRUE(paused());
  click(button(mission().btnCloseMissionPanel));
  EXPECT_TRUE(menu_shown());
  EXPECT_TRUE(active(menu().btnResume));
  EXPECT_FALSE(mission_shown());
  EXPECT_FALSE(active(mission().btnCloseMissionPanel));
  EXPECT_TRUE(paused());
}

// With the load, settings or save panel open the toggle only closes that one and leaves the
// mission panel as it was, shown or hidden.
TEST_F(MissionPanelTest, ClosesAnOpenPanelAndLeavesItselfAlone) {
  struct Case {
    const char* name;
    double (*toggle)();
    double (*shown)();
  };
  const Case cases[] = {
      {"load", scr_toggle_load_menu,
       [] { return eng::first<obj_LoadgamePanel>()->settingsActive; }},
      {"settings", scr_toggle_settings,
       [] { return eng::first<obj_SettingsPanel>()->settingsActive; }},
      {"save", scr_toggle_save_menu,
       [] { return eng::first<obj_SavegamePanel>()->settingsActive; }},
  };
  for (const Case& c : cases)
    for (const bool open : {false, true}) {
      // The save and load panels close a shown mission panel instead of opening, so only the
      // settings panel can stand open over it.
      if (open && std::string(c.name) != "settings") continue;
      SCOPED_TRACE(std::string(c.name) + (open ? ", mission shown" : ", mission hidden"));
      fresh_play_room();
      if (open) scr_toggle_mission_panel();
      c.toggle();
      EXPECT_EQ(scr_toggle_mission_panel(), -1);
      EXPECT_EQ(c.shown(), 0);
      EXPECT_EQ(mission_shown(), open);
      EXPECT_EQ(active(mission().btnCloseMissionPanel), open);
    }
}

}  // namespace
}  // namespace game::test
