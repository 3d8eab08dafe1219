// The markers of refugee missions: the roads' spawners and the gathering point.
#pragma once

#include <string>

#include "game/game_object.h"

namespace game {

/// Where refugee groups come from; its road is named by the room's creation code.
class obj_RefugeeSpawner : public GameObject {
 public:
  std::string name = "southern road";
};

/// Where refugees walk to, and are saved.
class obj_RefugeeGatherPoint : public GameObject {};

}  // namespace game
