// The reserve battalions that the level's "spawnEnemy" triggers release.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Holds one battalion in reserve, unseen, until a trigger runs its user event 0; then raises it
/// and goes.
class obj_EventBattalionSpawner : public GameObject {
 public:
  double faction = 1;      ///< 1 demons, 2 Zezeru; anything else raises nothing
  double battalionID = 0;  ///< the faction's battalion recipe
  eng::InstanceId newBat = eng::noone;  ///< the Zezeru battalion just raised

  void create() override;
  static void events(eng::EventTable<obj_EventBattalionSpawner>& t);
  static void fields(eng::FieldTable<obj_EventBattalionSpawner>& t);
  void release();  ///< user event 0
};

}  // namespace game
