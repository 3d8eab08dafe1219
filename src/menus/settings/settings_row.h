// A row of a settings page: its value and the button that steps it.
#pragma once

#include <string>

#include "engine/ds.h"
#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// One settings row. Its button ("btnSetting", the row as its master) steps `currentValue` on
/// through 0 .. `maxValue` and round again; the faces of the buttons read the value from here.
/// The page that makes a row sets its value, caption and type at once.
class obj_Setting : public GameObject {
 public:
  double type = 0;      ///< which option: 0 sound ... 7 full screen (see scr_apply_settings)
  double maxValue = 5;  ///< 1 for an on/off setting, 5 for a level
  double currentValue = 5;
  std::string displayText = "Setting";
  eng::InstanceId btn = eng::noone;  ///< its value button
  eng::DsId resList = -1;            ///< the resolutions the resolution row offers, in order

  /// Its value button at its own place: a small square one in play, a square one in the menu.
  void create() override;
  /// Its caption beside its button (above it for the resolution row).
  void draw_gui() override;
  void destroy() override;
  /// Lets go of its list; its page calls it for a hidden row, which gets no room end itself.
  void room_end() override;

 private:
  void drop_list();
};

/// A settings row's value after its button was clicked: one more, or 0 once it stood at its
/// highest.
void scr_step_setting(obj_Setting& row);

/// Gives the square faces the value of a "btnSetting" button's row: "On" or "Off" for an on/off
/// setting, otherwise the number, in red at its highest; nothing without a row.
void add_setting_faces();

}  // namespace game
