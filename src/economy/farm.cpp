// Farms.
#include "economy/farm.h"

#include "engine/rooms.h"
#include "game/globals.h"

namespace game {

void obj_Farm::create() {
  growRate = global.instantFarm > 0.5 ? eng::room_speed * 5 : eng::room_speed * 60;
  alarm[0] = growRate;
}

}  // namespace game
