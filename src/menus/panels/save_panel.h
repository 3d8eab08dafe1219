// The save panel: a name, the list of saved games and the buttons that save or go back.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_SavegamePanel : public GameObject {
 public:
  double settingsActive = 0;  ///< 1 while the save panel shows
};

/// Opens or closes every save panel; -1 when it closed another panel instead, else 0.
// Stand-in: the panel has no buttons, name box or list yet and closes no other panel first; only
// whether it is open is kept.
double scr_toggle_save_menu();

}  // namespace game
