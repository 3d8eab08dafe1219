// The light a structure keeps at the middle of its sprite.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"

namespace game {

/// An obj_Light at the middle of `owner`'s sprite with scale `fogMod`, its library light switched
/// on or off.
eng::InstanceId make_structure_light(const eng::Instance& owner, double fogMod, bool on);
/// Switches the library light of the obj_Light instance `light`; nothing when it is gone.
void set_structure_light(eng::InstanceId light, bool on);
/// Destroys the obj_Light instance `light` when it still exists.
void remove_structure_light(eng::InstanceId light);

}  // namespace game
