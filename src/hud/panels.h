// HUD panels: the action bar, the message log, the minimap, the info box and health bars.
#pragma once

#include <string>
#include <vector>

#include "engine/ids.h"
#include "game/game_object.h"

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

/// The info box of a selectable instance, held in the owner's infoBox.
class obj_SelectedInfoBox : public GameObject {
 public:
  eng::DsId btnlist = eng::noone;        ///< its command buttons, or noone
  eng::DsId commonBtnList = eng::noone;  ///< the buttons every structure has, or noone
  eng::InstanceId btnUpgrade = eng::noone;
  std::string upgradeText;              ///< the upgrade button's tooltip line, set by the kind
  eng::InstanceId master = eng::noone;  ///< the unit or structure it shows
  double spriteCentered = 0;
  eng::DsId specialBtnList = eng::noone;  ///< its kind's own buttons, or noone
  /// A forge's buttons, one per upgrade not yet bought, or noone.
  eng::InstanceId btnDamageBoost1 = eng::noone, btnHitpointsBoost1 = eng::noone,
                  btnSpeedBoost1 = eng::noone, btnRegenBoost1 = eng::noone;
};

/// Stand-in: a bar above its master showing hp against startHealth; it keeps its master and
/// offsets but draws nothing yet.
class obj_HealthBar : public GameObject {
 public:
  eng::InstanceId master = eng::noone;
  double xOffset = 0, yOffset = 0;  ///< from the master's position, pixels
  double width = 0, height = 0;
};

}  // namespace game
