// The Zezeru buildings' part in their economy: the orders they queue, their income, and the
// alert a shot at one of them raises.
#include "enemy_command/enemy_structures.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "player/projectile.h"

namespace game {
namespace {

constexpr double kZezeruFaction = 2;
constexpr double kHutHealth = 180;
constexpr double kHutPriority = 5;          // enemies' and soldiers' weight for a hut
constexpr double kHutTickSeconds = 20;
constexpr double kSiegeAward = 3;
constexpr double kSiegeTickSeconds = 10;
constexpr double kAlertSeconds = 5;         // plus up to kAlertSpread
constexpr double kAlertSpread = 10;
constexpr double kBattalionOrder = 2;
constexpr double kConstructionOrder = 1;
constexpr double kConstructionPriority = 1;

bool active_ai() {
  return eng::is_true(
      eng::get(eng::object_index_of<obj_ZezeruController>(), &obj_ZezeruController::aiIsActive));
}

}  // namespace

void obj_ZezeruStructure::events(eng::EventTable<obj_ZezeruStructure>& t) {
  t.collision<obj_Projectile>(&obj_ZezeruStructure::hit_alert);
}

// Once a step for every overlapping shot.
void obj_ZezeruStructure::hit_alert(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, kZezeruFaction)) return;
  obj_ZezeruController* c = eng::first<obj_ZezeruController>();
  if (!c || eng::is_true(c->attackMode)) return;
  const double sooner = eng::room_speed * (kAlertSeconds + eng::irandom(kAlertSpread));
  if (eng::real_gt(c->alarm[0], sooner)) {
    c->alarm[0] = c->alarm[0] - sooner;
  } else {
    c->alarm[0] = 1;
  }
}

void obj_ZezeruHut::events(eng::EventTable<obj_ZezeruHut>& t) {
  t.alarm(2, &obj_ZezeruHut::income_tick);
}

void obj_ZezeruHut::create() {
  obj_ZezeruStructure::create();
  startHealth = kHutHealth;
  hp = startHealth;
  image_speed = 0;
  targetPriority = kHutPriority;
  awardOnTick = 1;
  tickRate = eng::room_speed * kHutTickSeconds;
  alarm[2] = tickRate;
  title = "Zezeru Hut";
  desc = "Zezeru training facility";
  scr_queue_zezeru_action(kBattalionOrder, id);
}

void obj_ZezeruHut::income_tick() {
  if (active_ai()) earn();
  alarm[2] = tickRate;
}

void obj_ZezeruHut::earn() {
  scr_award_zezeru_resources(awardOnTick);
}

void obj_ZezeruSeigeSpawner::create() {
  obj_ZezeruHut::create();
  awardOnTick = kSiegeAward;
  tickRate = eng::room_speed * kSiegeTickSeconds;
  alarm[2] = tickRate;
  scr_queue_zezeru_action(kBattalionOrder, id);
}

// Straight into the purse, past the cap.
void obj_ZezeruSeigeSpawner::earn() {
  if (obj_ZezeruController* c = eng::first<obj_ZezeruController>()) c->resources += awardOnTick;
}

void obj_ZezeruResourceBuilding::events(eng::EventTable<obj_ZezeruResourceBuilding>& t) {
  t.alarm(0, &obj_ZezeruResourceBuilding::earn);
}

void obj_ZezeruResourceBuilding::create() {
  obj_ZezeruStructure::create();
  startHealth = kHutHealth;
  hp = startHealth;
  image_speed = 0;
  targetPriority = kHutPriority;
  awardOnTick = 5;
  tickRate = eng::room_speed * kHutTickSeconds;
  alarm[0] = tickRate;
}

void obj_ZezeruResourceBuilding::earn() {
  if (active_ai()) scr_award_zezeru_resources(awardOnTick);
  alarm[0] = tickRate;
}

void obj_ZezeruConstructionNode::create() {
  type = "obj_ZezeruWall";
  size = 32;
  scr_queue_zezeru_action(kConstructionOrder, id, kConstructionPriority);
}

}  // namespace game
