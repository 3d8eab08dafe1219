// What a run keeps for its summary as it goes: each turn of the day (with the portals each night
// opened, and at each dawn the stock, the kills and the colony's losses since the dawn before),
// the rounds spent, the projectiles made, the enemies killed, the colony's losses by kind and the
// dialogue lines shown. The objects that see these happen note them here; the session writes the
// summary from the record at the run's end.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

struct RunRecord {
  // What befell the colony since the last dawn (or the start of the run).
  struct SinceDawn {
    double kills = 0, structures_lost = 0, units_lost = 0;
  };
  struct DayChange {
    std::uint64_t step;
    bool dawn;
    double food_before, food_after, famine;
    std::map<std::string, double> stock;  // at dawn, once the colony ate
    SinceDawn day;                         // at dawn: the day and night it ends
    double portals_opened = 0;             // at dusk: over the night it begins
  };
  struct DialogLine {
    std::uint64_t step;
    std::string speaker, clip, text;
  };

  SinceDawn since_dawn;
  std::vector<DayChange> day_changes;
  // Sorted by name, so the summary's order never depends on what happened first.
  std::map<std::string, double> rounds_spent, projectiles_made, kills, losses;
  double portals_opened = 0;
  std::vector<DialogLine> dialog_lines;
  /// What the widgets of the widget test map last reported, by widget name.
  std::map<std::string, std::string> widget_reports;
};

/// What the run has noted so far.
const RunRecord& run_record();
/// Forgets every turn of the day, tally and line noted so far, as a program that has just
/// started has none.
void reset_run_record();

/// While one lives, the rounds, projectiles, kills, losses and portals are not counted: a load's
/// readers take away and make again what the saved game holds, which is nothing the run did.
class TalliesHeld {
 public:
  TalliesHeld();
  ~TalliesHeld();
  TalliesHeld(const TalliesHeld&) = delete;
  TalliesHeld& operator=(const TalliesHeld&) = delete;
};

/// Remembers a turn of the day: the step, and at dawn the food in store before and after the
/// colony ate.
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
/// Remembers what a widget of the widget test map reported last, under its name.
void note_widget_report(const std::string& widget, const std::string& report);

}  // namespace game
