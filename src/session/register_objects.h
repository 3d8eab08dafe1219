// Registers every object of the game, subsystem by subsystem, once the engine has loaded the
// asset manifest (their sprites and masks are looked up by name).
#pragma once

namespace game {

void register_game_objects();

}  // namespace game
