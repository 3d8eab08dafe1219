// The load panel: the list of saved games and the buttons that load or go back.
#pragma once

#include "engine/ds.h"
#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// The save panel's twin without the name: one per play room, closed from its first step on. Its
/// list is made when it is created and again at the end of every save, so a game saved in this
/// room can be loaded at once.
class obj_LoadgamePanel : public GameObject {
 public:
  double settingsActive = 0;  ///< 1 while the panel shows
  double panelX = 0, panelY = 0;
  eng::InstanceId btnLoadAndClosePanel = eng::noone;
  eng::InstanceId btnCloseLoadPanel = eng::noone;
  eng::InstanceId selLoadGame = eng::noone;  ///< the list's head; its state is the chosen index
  eng::InstanceId scrollingRadioMenuPanel = eng::noone;
  eng::DsId filelist = -1;  ///< the saved games' names, owned by the panel

  void create() override;
  void destroy() override;
  void room_end() override;
  void draw_gui_begin() override;
};

/// Opens or closes every load panel; -1 when it closed an open save, settings or mission panel
/// instead (the first of them), else 0.
double scr_toggle_load_menu();

}  // namespace game
