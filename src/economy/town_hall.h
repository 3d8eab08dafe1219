// The town hall: the colony's garrison building, into which the settlers take shelter.
#pragma once

#include "construction/structure.h"

namespace game {

/// 96 x 96 pixels, its origin at the top-left corner.
/// Stand-in: its pulse towers, upgrade price, info-box buttons and building blocker come with the
/// economy's buildings; until then it is a plain structure.
class obj_TownHall : public obj_PlayerStructure {};
/// The wider town hall of the Riverwatch map, 192 x 96 pixels.
class obj_TownHallRiverwatch : public obj_TownHall {};

}  // namespace game
