// What a headless run prints of the game at its end: the globals and the colony's stock, one
// `name = value` per line, so a run can be checked from outside.
#pragma once

#include <iosfwd>

namespace game {

void write_summary(std::ostream& out);

/// Remembers a turn of the day for the summary: the step, and at dawn the food in store before
/// and after the colony ate.
void note_day_change(bool dawn, double food_before, double food_after);

}  // namespace game
