// The main menu's controller.
#include "menus/menu_controller.h"

#include <string>

#include "missions/campaign_progress.h"

namespace game {

// Fills a map with the unlocked missions on creation, then destroys it at room end and resets its
// handle to -1.
void obj_MenuController::create() {
  ds_campaignMap = eng::ds_map_create();
  for (const std::string& room : campaign_read().unlocked)
    eng::ds_map_set(ds_campaignMap, "mission_" + room, 1.0);
}

void obj_MenuController::room_end() {
  eng::ds_map_destroy(ds_campaignMap);
  ds_campaignMap = -1;
}

}  // namespace game
