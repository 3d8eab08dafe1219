// The GUI command object: its user events execute the clicked control's command.
#pragma once

#include <string>

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// User event 0 runs the command of `other`, the control that raised it (a button, or a
/// training queue delivering); user event 2, a right click on a button, takes back a queued
/// recruit.
class obj_GameGui : public GameObject {
 public:
  /// The scripted text box its user event 1 opens: its script file, the box to start at, and
  /// whether the player may skip. Nothing in the game raises that event.
  std::string text_file;
  double pointer = 0;
  double can_skip = 0;

  void create() override;
  static void events(eng::EventTable<obj_GameGui>& t);
  void run_command();     ///< user event 0
  void cancel_command();  ///< user event 2
  void open_textbox();    ///< user event 1
};

/// Runs a control's command as the dispatcher does, `control` being the control that raised it.
void scr_gui_command(const std::string& command, eng::InstanceId control);

}  // namespace game
