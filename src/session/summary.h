// What a headless run prints of the game at its end: the globals, each turn of the day (with the
// portals each night opened, and at each dawn the stock, the kills and the colony's losses since
// the dawn before), the colony's stock, the commander's ammunition with what was spent of it, the
// projectiles made, the enemies killed and the colony's structures and units lost by kind, and
// where each soldier stands, one `name = value` per line, so a run can be checked from outside.
#pragma once

#include <iosfwd>

namespace game {

/// Writes the summary from the run's record (game/run_record.h) and the game as it stands.
void write_summary(std::ostream& out);

}  // namespace game
