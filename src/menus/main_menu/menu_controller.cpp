// The main menu's controller.
#include "menus/main_menu/menu_controller.h"

#include <cstddef>
#include <string>

#include "engine/math.h"
#include "engine/runtime.h"
#include "gui/radio_lists.h"
#include "missions/campaign_progress.h"

namespace game {

void obj_MenuController::create() {
  ds_campaignMap = eng::ds_map_create();
  for (const std::string& room : campaign_read().unlocked)
    eng::ds_map_set(ds_campaignMap, "mission_" + room, 1.0);
  activeTab = 0;
  activeChapter = 0;
}

void obj_MenuController::room_end() {
  eng::ds_map_destroy(ds_campaignMap);
  ds_campaignMap = -1;
}

void scr_toggle_campaign_tab(obj_MenuController& self, double chapter) {
  scr_toggle_campaign_chapter_menu(false);
  for (std::size_t k = 0; k < self.chapterList.size(); ++k)
    scr_toggle_radio_menu(self.chapterList[k], eng::real_eq(static_cast<double>(k), chapter));
  self.activeTab = 1;
}

void scr_toggle_campaign_chapter_menu(bool show) {
  const auto* menu = eng::first<obj_MenuController>();
  if (!menu) return;
  for (eng::InstanceId b : menu->chapterSelectionList) {
    if (show)
      eng::instance_activate_object(b);
    else
      eng::instance_deactivate_object(b);
  }
}

}  // namespace game
