// Hit points, side and origin of whatever a skill touches, whichever family it belongs to.
#include "game/combatant.h"

#include "construction/structure.h"
#include "enemies/enemy.h"
#include "enemy_command/deep_dwellers.h"
#include "player/player.h"
#include "world/barrier.h"
#include "world/wildlife.h"

namespace game {

double* hp_of(eng::Instance& inst) {
  if (auto* b = dynamic_cast<obj_Barrier*>(&inst)) return &b->hp;
  if (auto* t = dynamic_cast<obj_EnemyTargetable*>(&inst)) return &t->hp;
  if (auto* e = dynamic_cast<obj_Enemy*>(&inst)) return &e->hp;
  return nullptr;
}

double start_health_of(const eng::Instance& inst) {
  if (const auto* b = dynamic_cast<const obj_Barrier*>(&inst)) return b->startHealth;
  if (const auto* g = dynamic_cast<const obj_GenericEnemy*>(&inst)) return g->startHealth;
  if (const auto* e = dynamic_cast<const obj_Enemy*>(&inst)) return e->startHealth;
  if (const auto* w = dynamic_cast<const WildAnimal*>(&inst)) return w->startHealth;
  if (const auto* d = dynamic_cast<const DeepDwellerFields*>(&inst)) return d->startHealth;
  return 0;
}

double faction_of(const eng::Instance& inst) {
  if (const auto* s = dynamic_cast<const obj_Structure*>(&inst)) return s->faction;
  if (const auto* s = dynamic_cast<const obj_EnemyStructure*>(&inst)) return s->faction;
  if (const auto* t = dynamic_cast<const obj_EnemyTargetable*>(&inst)) return t->faction;
  if (const auto* e = dynamic_cast<const obj_Enemy*>(&inst)) return e->faction;
  return -1;
}

double origin_at_center_of(const eng::Instance& inst) {
  if (const auto* b = dynamic_cast<const obj_Barrier*>(&inst)) return b->originAtCenter;
  if (const auto* p = dynamic_cast<const obj_Player*>(&inst)) return p->originAtCenter;
  if (const auto* w = dynamic_cast<const WildAnimal*>(&inst)) return w->originAtCenter;
  return 0;
}

}  // namespace game
