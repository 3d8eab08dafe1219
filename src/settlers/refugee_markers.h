// The markers of refugee missions: the roads' spawners and the gathering point.
#pragma once

#include <string>

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Where refugee groups come from; its road is named by the room's creation code.
class obj_RefugeeSpawner : public GameObject {
 public:
  std::string name = "southern road";  ///< the road the scout names when refugees come by it

  void create() override { name = "southern road"; }
  static void fields(eng::FieldTable<obj_RefugeeSpawner>& t) {
    t.field("name", &obj_RefugeeSpawner::name);
  }
};

/// Where refugees walk to, and are saved.
class obj_RefugeeGatherPoint : public GameObject {};

}  // namespace game
