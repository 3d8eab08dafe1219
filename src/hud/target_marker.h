// The marker left where the player points an order: it plays its animation once and goes.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Drawn by the engine at one frame a step, just under the cursor; it removes itself when its
/// last frame is due, so each order shows one pass of the animation. It does nothing to the order.
class obj_SetTarget : public GameObject {
 public:
  void create() override;
  static void events(eng::EventTable<obj_SetTarget>& t);
  void expire() { instance_destroy(); }
};

}  // namespace game
