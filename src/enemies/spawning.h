// Enemy spawning: a data-driven enemy of a kind, put into a battalion.
#pragma once

#include "engine/ids.h"

namespace game {

/// Creates a data-driven enemy of kind `unitType` at (x, y), specifies it and adds it to the
/// battalion; returns its id.
eng::InstanceId scr_spawn_enemy(double x, double y, eng::InstanceId battalion, double unitType);

}  // namespace game
