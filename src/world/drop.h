// Loot drops and the loot roll of crates, sources and rubble.
#pragma once

#include "game/game_object.h"

namespace game {

/// A loot drop; `type` is the loot kind: 0 medkit, 1 body armour, 2 assault-rifle, 3 shotgun and
/// 4 rifle ammunition.
class obj_Drop : public GameObject {
 public:
  double type = 0;
};

/// Creates an obj_Drop at (x, y) whose type is a random entry of the controller's common loot
/// list; returns its id, or noone when there is no game controller.
eng::InstanceId drop_item(double x, double y);

}  // namespace game
