// The main menu's mission lists: one per campaign chapter and one of the survival maps.
#pragma once

#include <string>

#include "engine/value.h"
#include "gui/radio_lists.h"

namespace game {

/// A mission list of the main menu: a hidden head holding the chosen mission (its room in
/// `state`, its title in `text`) and one line of text per mission, whose `purpose` is the
/// mission's room. An entry locks itself, every step while a menu controller stands, until the
/// campaign progress has unlocked its room, so the survival maps (which the progress never
/// names) are never chosen by a click and their list keeps the choice its head started with. A
/// head's room "top" is never unlocked, so a head is always locked. Only the caption is drawn;
/// the menu shows the choice itself.
class obj_BtnMainMenuRadio : public RadioEntry {
 public:
  void step() override;
  void draw_gui() override;
};

/// Run as a mission list's head: adds the line of the mission in `room`, titled `title`, under
/// the others (the first over the head), chosen when `selected`. `missionNumber` is kept on the
/// line and read by nothing; the fourth argument is not read. Returns 0.
double scr_add_option_radio_main_menu(obj_BtnMainMenuRadio& self, const std::string& room,
                                      const std::string& title, double missionNumber,
                                      const eng::Value& ignored, bool selected);

/// Has every radio list lock its entries by the main menu's campaign progress, while a menu
/// controller stands.
void install_campaign_lock();

}  // namespace game
