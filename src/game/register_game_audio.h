// Registers the objects of the game's sound, music and ambience.
#pragma once

namespace game {

void register_game_audio();

}  // namespace game
