// What a headless run prints of the game at its end: the globals, each turn of the day (with the
// portals each night opened, and at each dawn the stock, the kills and the colony's losses since
// the dawn before), the colony's stock, the commander's ammunition with what was spent of it, the
// projectiles made, the enemies killed and the colony's structures and units lost by kind, and
// where each soldier stands, one `name = value` per line, so a run can be checked from outside.
#pragma once

#include <iosfwd>
#include <string>

namespace game {

void write_summary(std::ostream& out);
/// Forgets every turn of the day, tally and line noted so far, as a program that has just
/// started has none.
void reset_summary();

/// Remembers a turn of the day for the summary: the step, and at dawn the food in store before
/// and after the colony ate.
void note_day_change(bool dawn, double food_before, double food_after);

/// Counts a round of the commander's ammunition spent, by its weaponMap key.
void note_round_spent(const std::string& weapon_key);
/// Counts a projectile made, by its object's name (the sword's hit area is one too).
void note_projectile_made(const std::string& object);
/// Counts an enemy killed, by its object's name.
void note_kill(const std::string& object);
/// Counts one of the colony's structures or units destroyed by the enemy, by its object's name.
void note_loss(const std::string& object, bool unit);
/// Counts a demon portal opened, for the night it opened in.
void note_portal_opened();
/// Remembers a dialogue line as it starts to show: the step, its speaker key ("noone" for none),
/// its clip's name ("none" without one) and its text.
void note_dialog_line(const std::string& speaker, const std::string& clip,
                      const std::string& text);

}  // namespace game
