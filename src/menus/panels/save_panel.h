// The save panel: a name, the list of saved games and the buttons that save or go back.
#pragma once

#include "engine/ds.h"
#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// One per play room, made by the game controller and closed from its first step on. Laid out
/// once, centred on view 0 as it is at creation. Its buttons, name field and list draw in the
/// GUI pass, over the backdrop and caption it draws in the begin pass.
class obj_SavegamePanel : public GameObject {
 public:
  double settingsActive = 0;  ///< 1 while the save panel shows
  double panelX = 0, panelY = 0;
  double xNewSaveText = 0, yNewSaveText = 0;  ///< the middle of the caption's top
  eng::InstanceId btnSaveAndClosePanel = eng::noone;
  eng::InstanceId btnCloseSavePanel = eng::noone;
  eng::InstanceId inputBox = eng::noone;
  eng::InstanceId selSaveGame = eng::noone;  ///< the list's head
  eng::InstanceId scrollingRadioMenuPanel = eng::noone;
  eng::DsId filelist = -1;  ///< the saved games' names, owned by the panel

  void create() override;
  void destroy() override;
  void room_end() override;
  void draw_gui_begin() override;
};

/// Opens or closes every save panel; -1 when it closed an open load, settings or mission panel
/// instead (the first of them), else 0.
double scr_toggle_save_menu();

}  // namespace game
