// Repair, sleep and scripted damage of a standing structure.
#pragma once

#include "engine/ids.h"

namespace game {

/// Back to full health for one gold and one wood per missing hit point, with the price shown in
/// two red floating texts; with nothing missing or too little of either, only the refusal sound.
void scr_repair_structure(eng::InstanceId structure);

/// Puts a hub to sleep or wakes it. Falling asleep sends every member away (they look for another
/// home, keeping their old `home`); a sleeping hub takes no member and trains no recruit.
void scr_toggle_sleep_structure(eng::InstanceId structure);

/// Takes `damage` off the structure's hit points, below 0 too; the minimap shows it at its next
/// rebuild.
void scr_damage_obj_structure(eng::InstanceId structure, double damage);

}  // namespace game
