// The moveable stone: a puzzle weight the commander picks up and sets down again ahead of himself.
// Enemies and explosions crush it; it blocks nothing.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_Enemy;
class obj_EnemyExplosion;

/// It sits at the centre of its 32-pixel cell. Carried, it exists only as the commander's
/// `hasStone`: picking it up destroys it and setting it down makes a new one.
class obj_MoveableStone : public GameObject {
 public:
  double startHealth = 1;
  double hp = 1;

  void create() override;
  /// From less than 32 pixels away the commander takes it; farther, nothing happens.
  void right_released() override;
  static void events(eng::EventTable<obj_MoveableStone>& t);
  void crushed_by_blast(obj_EnemyExplosion&) { instance_destroy(); }
  void crushed_by_enemy(obj_Enemy&) { instance_destroy(); }
};

}  // namespace game
