// Registers every object of the game, subsystem by subsystem.
#pragma once

namespace game {

void register_game_objects();

}  // namespace game
