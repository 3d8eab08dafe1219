// Triggers placed in a room by the level designers.
#pragma once

#include <string>

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// A placed trigger; one of type "music" starts its song when the commander touches it.
class obj_Trigger : public GameObject {
 public:
  std::string type;
  eng::AssetIndex song = eng::noone;
};

}  // namespace game
