// The ascension mission's timeline: the days the portal takes to rebuild, the great demon assault
// that comes at the seventh half day, and the voices of the siege after it.
#pragma once

namespace game {

/// Makes tml_P04M03 with its moments; the portal objective of the mission runs it.
void register_ascension_timeline();

}  // namespace game
