// The mission panel: the running mission's description, reached from the pause menu.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_MissionPanel : public GameObject {
 public:
  double settingsActive = 0;  ///< 1 while the panel shows
};

/// Opens or closes every such panel; -1 when it closed another panel instead, else 0.
// Stand-in: the panel shows nothing yet and closes no other panel first; only whether it is open
// is kept.
double scr_toggle_mission_panel();

}  // namespace game
