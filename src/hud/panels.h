// HUD panels: the action bar, the message log, the minimap, the info box and health bars.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

class obj_ActionPanel : public GameObject {};
class obj_LogBox : public GameObject {};
/// 3 pixels per 32-pixel cell of the room.
class obj_Minimap : public GameObject {};

/// The info box of a selectable instance, held in the owner's infoBox.
class obj_SelectedInfoBox : public GameObject {
 public:
  eng::InstanceId master = eng::noone;  ///< the unit or structure it shows
  eng::DsId btnlist = eng::noone;       ///< its command buttons, or noone
};

/// A unit's or structure's health bar, shown while visible.
class obj_HealthBar : public GameObject {
 public:
  eng::InstanceId master = eng::noone;  ///< the owner
};

}  // namespace game
