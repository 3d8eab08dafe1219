// The objects of the game's sound, music and ambience, one row each.
#include "game/register_game_audio.h"

#include "engine/object.h"
#include "game/game_object.h"
#include "game/music.h"
#include "game/sound.h"

namespace game {

void register_game_audio() {
  eng::ObjectRegistry& reg = eng::objects();
  reg.add<obj_OverlordController, GameObject>(
      {"obj_OverlordController", "", "", 0, true, false, false});
  reg.add<obj_MusicBrain, GameObject>({"obj_MusicBrain", "", "", 0, true, false, false});
  reg.add<obj_MusicController, GameObject>({"obj_MusicController", "", "", 0, true, false, false});
  reg.add<obj_AmbientMusicController, GameObject>(
      {"obj_AmbientMusicController", "", "", 0, true, false, false});
}

}  // namespace game
