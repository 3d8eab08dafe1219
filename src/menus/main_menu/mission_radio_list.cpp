// The main menu's mission lists.
#include "menus/main_menu/mission_radio_list.h"

#include <optional>

#include "engine/runtime.h"
#include "menus/main_menu/menu_controller.h"

namespace game {
namespace {

std::optional<double> campaign_lock(const eng::Value& mission) {
  const auto* menu = eng::first<obj_MenuController>();
  if (!menu) return std::nullopt;
  return scr_map_check_locked(mission, menu->ds_campaignMap);
}

}  // namespace

void install_campaign_lock() {
  set_campaign_lock(campaign_lock);
}

void obj_BtnMainMenuRadio::step() {
  RadioEntry::step();
  lock_by_progress(purpose);
}

// The lists stand in the menu's room at its corner, so room and GUI places coincide.
void obj_BtnMainMenuRadio::draw_gui() {
  draw_caption(x, y);
}

double scr_add_option_radio_main_menu(obj_BtnMainMenuRadio& self, const std::string& room,
                                      const std::string& title, double missionNumber,
                                      const eng::Value& ignored, bool selected) {
  return scr_add_option_radio(self, room, title, missionNumber, ignored, selected);
}

}  // namespace game
