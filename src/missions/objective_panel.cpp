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
