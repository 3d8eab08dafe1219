// Leaving, continuing, restarting and ending a game, the sound and music switches, the web page,
// message boxes and tutorial panes.
#include "menus/commands/game_flow_commands.h"

#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/system.h"
#include "game/music.h"
#include "game/pause.h"
#include "game/sound.h"
#include "gui/button.h"
#include "gui/message_stack.h"
#include "menus/commands/command_index.h"
#include "missions/campaign_order.h"
#include "missions/tutorial_pane.h"

namespace game {
namespace {

constexpr double kMenuClickPriority = 5;

// The song stops here: the menu's room does not end the play room's music by itself.
void go_to_main_menu(const std::string&, eng::InstanceId) {
  if (const auto* music = eng::first<obj_MusicController>())
    eng::audio_stop_sound(music->activeMusic);
  eng::room_goto(eng::asset_get_index("rm_MainMenu"));
}

void continue_campaign(const std::string&, eng::InstanceId) {
  scr_continue_campaign();
}

void quit(const std::string&, eng::InstanceId) {
  eng::game_end();
}

void exit_game(const std::string&, eng::InstanceId) {
  eng::game_end();
}

void toggle_sound(const std::string&, eng::InstanceId) {
  scr_toggle_audio();
}

void toggle_music(const std::string&, eng::InstanceId) {
  scr_toggle_music();
}

void open_web_page(const std::string&, eng::InstanceId) {
  eng::url_open_ext(kGameWebPage, "_blank");
  scr_play_menu_click();
}

void close_message_box(const std::string&, eng::InstanceId sender) {
  scr_destroy_message(static_cast<eng::InstanceId>(eng::get(sender, &obj_Btn::assocWindow).real()));
}

void pause_without_menu(const std::string&, eng::InstanceId) {
  pause_game();
}

void restart_room(const std::string&, eng::InstanceId) {
  eng::room_restart();
}

// A pane still fading in stays: only one the player can already read is skipped.
void skip_tutorial(const std::string&, eng::InstanceId) {
  std::vector<eng::InstanceId> shown;
  eng::each<obj_TutorialPane>([&](obj_TutorialPane& pane) {
    if (eng::is_true(pane.alive)) shown.push_back(pane.id);
  });
  for (const eng::InstanceId pane : shown) eng::instance_destroy(pane);
}

constexpr CommandEntry kCommands[] = {
    {"btnMainMenu", go_to_main_menu},      {"btnQuit", quit},
    {"btnContinue", continue_campaign},    {"btnMuteAudio", toggle_sound},
    {"btnMuteMusic", toggle_music},        {"btnWebsite", open_web_page},
    {"btnCloseWindow", close_message_box}, {"btnExit", exit_game},
    {"btnPause", pause_without_menu},      {"btnRestart", restart_room},
    {"btnSkipTutorial", skip_tutorial},
};

}  // namespace

void scr_play_menu_click() {
  eng::audio_play_sound(sound_asset("sfx_MainMenuClick"), kMenuClickPriority, false);
}

CommandGroup game_flow_commands() {
  return kCommands;
}

}  // namespace game
