// Friendly units.
#include "settlers/player_npc.h"

#include "engine/assets.h"
#include "game/globals.h"

namespace game {

void obj_Fisherman::animation_end() {
  if (sprite_index != spriteGather || global.whipTheFish > 0.5) return;
  image_speed = 0;
  image_index = image_number() - 1;
}

}  // namespace game
