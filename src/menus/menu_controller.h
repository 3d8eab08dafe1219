// The main menu's controller.
#pragma once

#include "engine/ds.h"
#include "game/game_object.h"

namespace game {

/// Stand-in: the main menu's pages, its lists and its buttons come with the main menu; only the
/// campaign progress its lists read is kept.
class obj_MenuController : public GameObject {
 public:
  /// "mission_" and a mission room's name to 1 for every mission the campaign has unlocked.
  eng::DsId ds_campaignMap = -1;
  void create() override;
  void room_end() override;
};

}  // namespace game
