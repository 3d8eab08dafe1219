// What a headless run prints of the game at its end: the globals, the colony's stock, the
// commander's ammunition with what was spent of it, the projectiles made, the enemies killed and
// where each soldier stands, one `name = value` per line, so a run can be checked from outside.
#pragma once

#include <iosfwd>
#include <string>

namespace game {

void write_summary(std::ostream& out);

/// Remembers a turn of the day for the summary: the step, and at dawn the food in store before
/// and after the colony ate.
void note_day_change(bool dawn, double food_before, double food_after);

/// Counts a round of the commander's ammunition spent, by its weaponMap key.
void note_round_spent(const std::string& weapon_key);
/// Counts a projectile made, by its object's name (the sword's hit area is one too).
void note_projectile_made(const std::string& object);
/// Counts an enemy killed, by its object's name.
void note_kill(const std::string& object);

}  // namespace game
