// The mission controller.
#include "missions/objective_panel.h"

#include "engine/assets.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/controller.h"
#include "game/music.h"
#include "game/sound.h"
#include "player/health.h"

namespace game {

void obj_ObjectivePanel::create() {
  stage = 0;
  musicTheme = eng::noone;
  loopMusic = 1;
  restrictTheme = 0;
  piecesCollected = 0;
  const eng::AssetIndex script = eng::asset_get_index("scr_level_" + eng::room_get_name(eng::room));
  if (eng::script_exists(script)) eng::script_execute(script);
}

void scr_game_over() {
  auto* c = eng::first<obj_Controller>();
  if (!c || c->gameOver > 0.5) return;
  c->gameOver = 1;
  eng::instance_activate_object(c->btnGORestart);
  eng::instance_activate_object(c->btnGOQuit);
  scr_play_death_sound();
  scr_change_song(sound_asset("sfx_GameOver"));
  eng::set(eng::object_index_of<obj_MusicController>(), &obj_MusicController::nextSong,
           eng::AssetIndex{eng::noone});
  // Stand-in: the screen's fade to dark comes with the dialogue's fade overlay.
  c->alarm[4] = eng::room_speed * 60;
}

}  // namespace game

namespace game {

// Stand-in: the pane only keeps its request; showing it, pausing and fading are not built yet.
void scr_spawn_tutorial_pane(const std::string& text, eng::AssetIndex picture, double time,
                             double delay) {
  const eng::InstanceId id = eng::instance_create<obj_TutorialPane>(
      eng::view_xview[0] + eng::view_wview[0] / 2, eng::view_yview[0] + eng::view_hview[0] / 2);
  auto* pane = eng::as<obj_TutorialPane>(id);
  if (!pane) return;
  pane->text = text;
  pane->picture = picture;
  pane->time = time;
  pane->delay = delay < 0 ? eng::room_speed / 2 : delay;
}

}  // namespace game
