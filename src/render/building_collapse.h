// The dust-and-rock burst left where a building or a tree is removed.
#pragma once

#include "engine/object.h"
#include "engine/particles.h"
#include "game/game_object.h"

namespace game {

/// Bursts dust and rock chips once over the square from (x - 33, y - 32) to (x + 31, y + 32), just
/// over the instances, from a particle system of its own, and is gone two seconds later, when the
/// longest-lived particle is.
class obj_PSystemBuildingCollapse : public GameObject {
 public:
  // Its own handles, to free: the globals it also sets name only the latest collapse's.
  eng::PartSystemId system = 0;
  eng::PartTypeId dust = 0, rock = 0;

  void create() override;
  /// The system with its emitters and the two types go with the instance, also at room end.
  void cleanup() override;
  static void events(eng::EventTable<obj_PSystemBuildingCollapse>& t);
  void expire() { instance_destroy(); }  ///< alarm 0
};

}  // namespace game
