// The garrison alarm: while it sounds, every settler shelters in the nearest town hall.
#pragma once

namespace game {

class obj_PlayerNPC;

/// With a town hall on the map, sounds the garrison alarm or ends it; ending it sends every
/// sheltered settler out.
void scr_toggle_garrison();
/// A sheltered settler comes out: drawn again at its outdoor depth, it walks 68 pixels down out
/// of the building. Nothing for a settler that is not inside. Returns 0.
double scr_exit_garrison(obj_PlayerNPC& self);

}  // namespace game
