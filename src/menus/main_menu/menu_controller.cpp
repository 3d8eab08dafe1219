// The main menu's controller.
#include "menus/main_menu/menu_controller.h"

#include <cstddef>
#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/system.h"
#include "engine/value.h"
#include "game/globals.h"
#include "game/sound.h"
#include "gui/radio_lists.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "menus/main_menu/main_menu_drawing.h"
#include "menus/main_menu/main_menu_navigation.h"
#include "menus/main_menu/main_menu_pages.h"
#include "menus/settings/settings_file.h"
#include "missions/campaign_order.h"
#include "missions/campaign_progress.h"
#include "missions/mission_desc.h"
#include "text/rich_text_settings.h"

namespace game {
namespace {

constexpr double kThemePriority = 7;

}  // namespace

void obj_MenuController::events(eng::EventTable<obj_MenuController>& t) {
  t.alarm(0, &obj_MenuController::apply_settings);
  t.keyboard(eng::vk_escape, &obj_MenuController::quit);
}

void obj_MenuController::create() {
  eng::action_set_cursor(-1, 1);
}

void obj_MenuController::game_start() {
  global.campaignTab = 0;
  global.difficulty = 1;
  scr_setup_mission_desc();
  alarm[0] = 1;
  scr_setup_story();
  ts_init();
}

void obj_MenuController::apply_settings() {
  scr_apply_settings();
}

void obj_MenuController::quit() {
  eng::game_end();
}

void obj_MenuController::room_start() {
  global.loadgameName = "";
  musicOn = 1;
  size_window_from_settings();
  activeTab = 0;
  activeChapter = 0;
  music = sound_asset("sfx_theme");
  if (musicOn > 0.5) eng::audio_play_sound(sound_asset("sfx_Theme2016"), kThemePriority, true);
  scr_build_main_menu_pages(*this);
  scr_toggle_menu_tab(1, 0);
  scr_toggle_campaign_chapter_menu(0);
  scr_toggle_main_menu_survival(0);
  scr_toggle_main_menu_settings(0);
  scr_toggle_main_menu_top_level(1);
  read_campaign_progress();
  lock_chapters();
}

// The window, the view, the room and the GUI layer all take the stored size, which is written
// back so that a first run keeps its defaults.
void obj_MenuController::size_window_from_settings() {
  eng::ini_open(kSettingsFile);
  eng::window_set_fullscreen(eng::is_true(scr_read_setting("fullscreen")));
  global.r_height = scr_read_setting("r_height");
  global.r_width = scr_read_setting("r_width");
  eng::display_set_gui_size(global.r_width, global.r_height);
  eng::ini_write_real("setting", "r_height", global.r_height);
  eng::ini_write_real("setting", "r_width", global.r_width);
  musicOn = scr_read_setting("music");
  eng::ini_close();
  eng::view_wview[0] = global.r_width;
  eng::view_hview[0] = global.r_height;
  eng::view_wport[0] = global.r_width;
  eng::view_hport[0] = global.r_height;
  eng::room_width = global.r_width;
  eng::room_height = global.r_height;
  eng::window_set_size(global.r_width, global.r_height);
}

// Every campaign room gets an entry, 0 when the file does not name it; the first mission is
// always reached. The survival maps stand outside the campaign: every map the survival page
// offers is open from the first run, and none is ever written to the file.
void obj_MenuController::read_campaign_progress() {
  ds_campaignMap = eng::ds_map_create();
  eng::ini_open(kCampaignFile);
  eng::ds_map_add(ds_campaignMap, std::string("mission_") + kFirstMission, 1.0);
  for (const char* room : kCampaignRooms)
    eng::ds_map_add(ds_campaignMap, std::string("mission_") + room,
                    eng::ini_read_real(kCampaignSection, room, 0));
  eng::ini_close();
  // The survival page is hidden by now; its list is read all the same.
  if (const auto* maps = dynamic_cast<const RadioEntry*>(eng::find_instance(selSurv)))
    for (std::size_t i = 1; i < maps->optionArray.size(); ++i)
      if (const auto* map =
              dynamic_cast<const RadioEntry*>(eng::find_instance(maps->optionArray[i])))
        eng::ds_map_add(ds_campaignMap, "mission_" + map->purpose.str(), 1.0);
}

// A chapter opens only when its first mission is marked exactly 1; the first chapter's button is
// never locked.
void obj_MenuController::lock_chapters() {
  const eng::InstanceId buttons[] = {chapter2btn, chapter3btn, chapter4btn, chapter5btn};
  // The buttons are hidden by now; their lock is set all the same.
  for (int k = 0; k < 4; ++k)
    if (auto* b = dynamic_cast<obj_BtnChapterSelect*>(eng::find_instance(buttons[k])))
      b->locked = chapter_unreached(k + 1, ds_campaignMap);
}

void obj_MenuController::room_end() {
  eng::audio_stop_sound(music);
  for (eng::DsId list : {topBtnList, campList, survList, settingsSecList, settingsList,
                         chapterSelectionList, chapterList})
    if (list >= 0) eng::ds_list_destroy(list);
  topBtnList = campList = survList = settingsSecList = settingsList = chapterSelectionList =
      chapterList = -1;
  if (ds_campaignMap >= 0) eng::ds_map_destroy(ds_campaignMap);
  ds_campaignMap = -1;
  eng::audio_stop_sound(sound_asset("sfx_Theme2016"));
}

void obj_MenuController::draw() {
  eng::draw_background(eng::asset_get_index("bgd_Roanoke"), 0, 0);
}

void obj_MenuController::draw_gui() {
  scr_draw_main_menu(*this);
}

}  // namespace game
