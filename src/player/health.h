// The commander's health beyond regeneration: medkits, the teleport tool's charge, the death check
// with its rescue to a teleporter, and the death sound.
#pragma once

namespace game {

class obj_Player;

/// Uses one of the colony's medkits when there is one and `Health` is below 100: +50 up to 50
/// health, else back to 100. Runs as the commander whoever calls it; silent when it cannot act.
void use_medkit();
/// At `Health` 0 or less: a fully charged commander is carried to the first teleporter with 50
/// health and walks out of it; otherwise the game is lost.
void player_death();
/// One step of charge, two while some teleporter has been upgraded, up to a full charge.
void scr_player_charge_teleporter();
/// The commander walks 68 pixels straight down from where he stands, out of a teleporter.
void scr_player_walk_out(obj_Player& self);
/// One of the three death cries.
void scr_play_death_sound();

}  // namespace game
