// Light objects: the generic light, the short flash and the searchlight's light. The flashlight a
// unit carries derives from obj_Light too.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_LightParent : public GameObject {};
/// Makes a light with its default settings where it stands; its creator destroys it.
class obj_Light : public obj_LightParent {};

/// A short flash of light with a random tint: it lives irandom(3) + 5 steps.
class obj_Flash : public obj_Light {
 public:
  eng::InstanceId light = eng::noone;  ///< its own obj_Light
  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_Flash>& t);
  void expire() { instance_destroy(); }
};

class obj_SearchlightLight : public obj_Light {};

}  // namespace game
