// The game's one blast, which serves both sides: `owner` is the faction that caused it.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// For now the blast only lives its one step with its radius and owner; the damage it deals to
/// what it overlaps, its flash, light, particles and bang are still to come.
class obj_EnemyExplosion : public GameObject {
 public:
  double damageRad = 36;  ///< pixels
  double owner = 0;       ///< the faction that caused it

  void create() override;
  static void events(eng::EventTable<obj_EnemyExplosion>& t);

 private:
  void expire() { instance_destroy(); }
};

}  // namespace game
