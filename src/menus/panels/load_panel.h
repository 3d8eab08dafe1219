// The load panel: the list of saved games and the buttons that load or go back.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_LoadgamePanel : public GameObject {
 public:
  double settingsActive = 0;  ///< 1 while the panel shows
};

/// Opens or closes every such panel; -1 when it closed another panel instead, else 0.
// Stand-in: the panel shows nothing yet and closes no other panel first; only whether it is open
// is kept.
double scr_toggle_load_menu();

}  // namespace game
