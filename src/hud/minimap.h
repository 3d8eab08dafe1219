// The minimap.
#pragma once

#include "game/game_object.h"

namespace game {

// Stand-in: it draws nothing yet.
/// 3 pixels per 32-pixel cell of the room.
class obj_Minimap : public GameObject {};

}  // namespace game
