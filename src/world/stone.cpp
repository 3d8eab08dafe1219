// The moveable stone.
#include "world/stone.h"

#include "enemies/enemy.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "player/explosion.h"
#include "player/player.h"

namespace game {
namespace {

constexpr double kCell = 32;
constexpr double kPickReach = 32;   // pixels between the stone's box and the commander's
constexpr double kDropDelay = 2;    // steps before a picked-up stone may be set down

}  // namespace

void obj_MoveableStone::events(eng::EventTable<obj_MoveableStone>& t) {
  t.collision(&obj_MoveableStone::crushed_by_blast);
  t.collision(&obj_MoveableStone::crushed_by_enemy);
}

void obj_MoveableStone::create() {
  move_snap(kCell, kCell);
  x = x + kCell / 2;
  y = y + kCell / 2;
  startHealth = 1;
  hp = startHealth;
}

void obj_MoveableStone::right_released() {
  obj_Player* p = commander();
  if (!p || !eng::real_lt(distance_to_object(p->id), kPickReach)) return;
  p->hasStone = 1;
  p->alarm[2] = kDropDelay;
  instance_destroy();
}

}  // namespace game
