// HUD panels: the action bar, the message log, the minimap, the info box and health bars.
#pragma once

#include <string>
#include <vector>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"

namespace game {

/// The action bar: nine circular buttons under the top bar, which slide down into sight and back
/// up when Q is let go.
// Stand-in: the bar's own picture is not drawn yet.
class obj_ActionPanel : public GameObject {
 public:
  double topY = 0;         ///< where the bar slides to: 0 open, minus its height closed
  eng::DsId btnList = -1;  ///< its buttons, in the order they stand from the left

  /// Makes the buttons where the open bar holds them; the bar starts closing at once.
  void create() override;
  /// Slides the bar and its buttons towards topY, faster the further it has to go.
  void step() override;
  void room_end() override;
  static void events(eng::EventTable<obj_ActionPanel>& t);
  /// Q: opens a closed bar (closing the build panel) or closes an open one; nothing while paused
  /// or with the console open.
  void toggle();
};
/// Stand-in: holds the log's lines (scr_add_to_log); it draws nothing yet.
class obj_LogBox : public GameObject {
 public:
  std::vector<std::string> messages;   ///< oldest first
  std::vector<std::string> dialogLog;  ///< the dialogue lines among them
};
/// 3 pixels per 32-pixel cell of the room.
class obj_Minimap : public GameObject {};

}  // namespace game
