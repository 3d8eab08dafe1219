// HUD panels: the action bar, the message log, the minimap, the info box and health bars.
#pragma once

#include <string>
#include <vector>

#include "engine/ids.h"
#include "game/game_object.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"

namespace game {

class obj_ActionPanel : public GameObject {};
/// Stand-in: holds the log's lines (scr_add_to_log); it draws nothing yet.
class obj_LogBox : public GameObject {
 public:
  std::vector<std::string> messages;   ///< oldest first
  std::vector<std::string> dialogLog;  ///< the dialogue lines among them
};
/// 3 pixels per 32-pixel cell of the room.
class obj_Minimap : public GameObject {};

}  // namespace game
