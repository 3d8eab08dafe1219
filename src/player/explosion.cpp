// The blast's lifetime.
#include "player/explosion.h"

namespace game {

void obj_EnemyExplosion::events(eng::EventTable<obj_EnemyExplosion>& t) {
  t.alarm(0, &obj_EnemyExplosion::expire);
}

void obj_EnemyExplosion::create() {
  alarm[0] = 1;
  damageRad = 36;
  owner = 0;
}

}  // namespace game
