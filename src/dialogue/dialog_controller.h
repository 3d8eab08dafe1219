// The voiced-dialogue queue.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

class obj_DialogController : public GameObject {
 public:
  eng::AssetIndex audio = eng::noone;  ///< the clip started last (a sound asset)
};

}  // namespace game
