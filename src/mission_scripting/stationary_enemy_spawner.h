// The placed spawner of one data-driven enemy that holds a post.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Placed by the level: its alarm 0 raises a battalion of one enemy of kind `typeToSpawn` where it
/// stands, hands the enemy its post's leeway and goes.
// Stand-in: the mission spawners come with mission scripting; until then it spawns one step after
// its creation.
class obj_SpawnStationaryEnemy : public GameObject {
 public:
  double typeToSpawn = 8;       ///< the enemy's kind (8 the Zezeru runner)
  double isStationary = 1;      ///< copied to the enemy: 1 holds a post
  double stationaryRadius = 0;  ///< copied to the enemy: how far it may leave the post

  void create() override;
  static void events(eng::EventTable<obj_SpawnStationaryEnemy>& t);
  static void fields(eng::FieldTable<obj_SpawnStationaryEnemy>& t);
  void spawn();  ///< alarm 0
};

}  // namespace game
