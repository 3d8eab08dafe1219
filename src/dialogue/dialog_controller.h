// The voiced-dialogue queue.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

class obj_DialogController : public GameObject {
 public:
  eng::AssetIndex audio = eng::noone;  ///< the clip started last (a sound asset)
  /// Its sprite is the speaker's marker, drawn over the speaker while a line shows, never at the
  /// controller's own place.
  // Stand-in: lines are not shown yet, so there is no marker to draw.
  void draw() override {}
};

}  // namespace game
