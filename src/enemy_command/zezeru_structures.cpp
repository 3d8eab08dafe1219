// The Zezeru buildings' part in their economy: the orders they queue, their income, and the
// alert a shot at one of them raises.
#include "enemy_command/enemy_structures.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/collision.h"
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
constexpr double kCommanderClearance = 160;  // pixels the commander must be away from a new site

/// The plot's picture for its size; other sizes keep the smallest.
const char* plot_sprite(double size) {
  if (eng::real_eq(size, 96)) return "spr_ZezeruPlot3";
  if (eng::real_eq(size, 64)) return "spr_ZezeruPlot2";
  return "spr_ZezeruPlot1";
}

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

void obj_ZezeruConstructionNode::events(eng::EventTable<obj_ZezeruConstructionNode>& t) {
  t.alarm(0, &obj_ZezeruConstructionNode::lay_out_plot);
}

void obj_ZezeruConstructionNode::create() {
  type = "obj_ZezeruWall";
  size = 32;
  scr_queue_zezeru_action(kConstructionOrder, id, kConstructionPriority);
}

// Once laid out, the node has done its work; until then it tries again every second.
void obj_ZezeruConstructionNode::lay_out_plot() {
  const bool away =
      eng::real_gt(distance_to_object(eng::objects().find("obj_Player")), kCommanderClearance);
  const bool clear = eng::collision_rectangle(x, y, x + size, y + size,
                                              eng::object_index_of<obj_Barrier>(), false,
                                              true) == eng::noone;
  if (!away || !clear) {
    alarm[0] = eng::room_speed;
    return;
  }
  const eng::InstanceId plot = eng::instance_create<obj_ZezeruBuildingPlot>(x, y);
  if (auto* p = eng::as<obj_ZezeruBuildingPlot>(plot)) {
    p->size = size;
    p->sprite_index = eng::asset_get_index(plot_sprite(size));
    p->buildTarget = type;
  }
}

}  // namespace game
