// What a headless run prints of the game at its end: the globals and the colony's stock, one
// `name = value` per line, so a run can be checked from outside.
#pragma once

#include <iosfwd>

namespace game {

void write_summary(std::ostream& out);

}  // namespace game
