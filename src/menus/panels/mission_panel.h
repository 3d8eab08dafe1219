// The mission panel: the running mission's description, reached from the pause menu.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

class obj_MissionPanel : public GameObject {
 public:
  double settingsActive = 0;      ///< 1 while the panel shows
  double panelX = 0, panelY = 0;  ///< the frame's top-left corner in the GUI layer
  double xxHeading = 0, yyHeading = 0;
  double xxLoadPanel = 0, yyLoadPanel = 0;  ///< the text box's top-left corner
  double inc = 0;                           ///< the line step the description's spacing comes from
  double xxMissionText = 0, yyMissionText = 0, sepMissionText = 0, wMissionText = 0;
  eng::InstanceId btnCloseMissionPanel = eng::noone;  ///< its "Back" button

  /// Lays the panel out from view 0's size, makes its button and starts hidden.
  void create() override;
  /// The frame, the heading "Mission" and the mission's description as it stands now, under the
  /// button, which draws in the next GUI pass.
  void draw_gui_begin() override;
};

/// Closes an open load, settings or save panel and returns -1; with none of them open, shows
/// every mission panel when hidden and hides it when shown, its button with it, and returns 0.
double scr_toggle_mission_panel();

}  // namespace game
