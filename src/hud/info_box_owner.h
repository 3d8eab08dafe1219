// The info box that every selectable instance owns: the player's structures and friendly units,
// the enemy's structures and the targetable enemies.
#pragma once

#include "engine/ids.h"

namespace game {

struct InfoBoxOwner {
  eng::InstanceId infoBox = eng::noone;  ///< its obj_SelectedInfoBox, noone while it has none
};

}  // namespace game
