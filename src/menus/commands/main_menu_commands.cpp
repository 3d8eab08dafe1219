// The main menu's commands: its pages and the ways into a game.
#include <string>

#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/sound.h"
#include "gui/radio_lists.h"
#include "menus/commands/command_index.h"
#include "menus/main_menu/main_menu_navigation.h"
#include "menus/main_menu/menu_controller.h"

namespace game {
namespace {

// Ties the main menu's button names to handlers that either start a mission or change the page
// shown. A start reads the chosen room through the menu controller and hands it to
// scr_start_campaign; a page change passes 0 to the page being left and 1 to the one entered. No
// handler uses its arguments.
constexpr double kClickPriority = 5;

/// The menu's click, after a command's other calls.
void click() {
  eng::audio_play_sound(sound_asset("sfx_MainMenuClick"), kClickPriority, false);
}

/// The room a mission list's head has chosen; "" without a menu or a list.
std::string chosen_room(const eng::Value& head) {
  // A lookup that yields no number ends here, before the cast to an instance id.
  if (!head.is_real()) return "";
  const eng::Value room = eng::get(static_cast<eng::InstanceId>(head.real()), &RadioEntry::state);
  return room.is_string() ? room.str() : "";
}

void start_campaign(const std::string&, eng::InstanceId) {
  // Without a menu controller nothing starts, but the click still sounds.
  if (const auto* m = eng::first<obj_MenuController>())
    scr_start_campaign(chosen_room(eng::ds_list_find_value(m->chapterList, m->activeChapter)));
  click();
}

void start_survival(const std::string&, eng::InstanceId) {
  // selSurv is itself the list's head, so no chapter lookup is needed.
  if (const auto* m = eng::first<obj_MenuController>())
    scr_start_campaign(chosen_room(static_cast<double>(m->selSurv)));
  click();
}

// The room is fixed, so no list choice is read; this handler plays no click itself.
void goto_tutorial(const std::string&, eng::InstanceId) {
  scr_toggle_menu_tab(2, 1);
  scr_start_campaign("rm_P01M01");
}

void goto_campaign(const std::string&, eng::InstanceId) {
  scr_toggle_main_menu_top_level(0);
  scr_toggle_campaign_chapter_menu(1);
  click();
}

void goto_survival(const std::string&, eng::InstanceId) {
  scr_toggle_main_menu_top_level(0);
  scr_toggle_main_menu_survival(1);
  click();
}

// Turns off all three subpages, so it works from whichever one is open.
void goto_top(const std::string&, eng::InstanceId) {
  scr_toggle_main_menu_survival(0);
  scr_toggle_campaign_chapter_menu(0);
  scr_toggle_main_menu_settings(0);
  scr_toggle_main_menu_top_level(1);
  click();
}

void goto_settings(const std::string&, eng::InstanceId) {
  eng::each<obj_MenuController>([](obj_MenuController& m) { m.activeTab = 3; });
  scr_toggle_main_menu_top_level(0);
  scr_toggle_main_menu_settings(1);
  click();
}

// Spelling counts, capitals included: "GoToTop" has a capital T where the other names have "Goto".
constexpr CommandEntry kCommands[] = {
    {"btnStartCampaign", start_campaign}, {"btnStartSurvival", start_survival},
    {"btnGotoTutorial", goto_tutorial},   {"btnGotoCampaign", goto_campaign},
    {"btnGotoSurvival", goto_survival},   {"btnGoToTopOfMainMenu", goto_top},
    {"btnGotoSettings", goto_settings},
};

}  // namespace

CommandGroup main_menu_commands() {
  return kCommands;
}

}  // namespace game
