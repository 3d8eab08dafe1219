// The Zezeru economy AI: the purchase rounds, the orders, the battalion cap, the attack decision
// and the income.
#include "enemy_command/zezeru_controller.h"

#include "enemies/battalion.h"
#include "enemies/battalion_recipes.h"
#include "enemies/enemy.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"

namespace game {
namespace {

constexpr double kFirstRoundSeconds = 5;
constexpr double kRoundSeconds = 10;
// An empty queue is checked again sooner than a finished round, so an order queued into it waits
// two seconds at most.
constexpr double kEmptyRoundSeconds = 2;
constexpr double kInactiveRoundSeconds = 5;
constexpr double kFirstAttackSeconds = 120;   // plus up to kFirstAttackSpread
constexpr double kFirstAttackSpread = 30;
constexpr double kAttackSeconds = 120;        // plus up to kAttackSpread
constexpr double kAttackSpread = 240;
// The draw runs from 0 to 3 with both ends included, which makes none, one, two and all four equal
// outcomes.
constexpr double kEveryBattalion = 3;         // the attack draw that sends them all
constexpr double kConstruction = 1;
constexpr double kBattalion = 2;
constexpr double kLowestBattalionPriority = 100;
constexpr double kHutCap = 50;                // purse cap per hut
// Two huts and one resource building give a cap of 50 * (2 + 3) = 250.
constexpr double kResourceBuildingHuts = 3;   // a resource building counts as three huts

obj_ZezeruController* controller() { return eng::first<obj_ZezeruController>(); }

eng::InstanceId queued(const eng::Value& v) { return static_cast<eng::InstanceId>(v.real()); }

double units_in(const obj_Battalion& battalion) { return eng::ds_list_size(battalion.unitList); }

}  // namespace

void obj_ZezeruController::events(eng::EventTable<obj_ZezeruController>& t) {
  t.alarm(0, &obj_ZezeruController::run_actions);
  t.alarm(1, &obj_ZezeruController::decide_attack);
  t.alarm(2, &obj_ZezeruController::stop_fading_music);
}

void obj_ZezeruController::create() {
  aiIsActive = 1;
  attackMode = 0;
  newBattalionsAttack = 0;
  resources = 50;
  maxBattalions = 2;
  alarm[0] = eng::room_speed * kFirstRoundSeconds;
  alarm[1] = eng::room_speed * (kFirstAttackSeconds + eng::irandom(kFirstAttackSpread));
  actionQueue = eng::ds_priority_create();
  trashQueue = eng::ds_priority_create();
}

// After a finished round both fields name the same queue; before the first one they name two. The
// comparison keeps a shared queue from being destroyed twice.
void obj_ZezeruController::cleanup() {
  if (trashQueue != actionQueue) eng::ds_priority_destroy(trashQueue);
  eng::ds_priority_destroy(actionQueue);
}

// An alarm fires once, so all three ways out set alarm 0 again; a path without that would end the
// rounds. The two early ones leave the purse, the queue and the priorities as they are.
void obj_ZezeruController::run_actions() {
  if (!eng::is_true(aiIsActive)) {
    alarm[0] = eng::room_speed * kInactiveRoundSeconds;
    return;
  }
  if (eng::ds_priority_empty(actionQueue)) {
    alarm[0] = eng::room_speed * kEmptyRoundSeconds;
    return;
  }
  // The queue made at creation is not the live one; it goes when the first round replaces it.
  if (trashQueue != actionQueue) eng::ds_priority_destroy(trashQueue);
  // Orders that stay queue themselves into the new queue, so each runs once a round.
  trashQueue = eng::ds_priority_create();
  // The orders share one purse in this sequence: with 50 in it and two orders of 50 at 4500 and
  // 4000, the first pays and the second finds 0 and waits.
  while (!eng::ds_priority_empty(actionQueue)) {
    const eng::InstanceId action = queued(eng::ds_priority_delete_max(actionQueue));
    // Only instances: a stray number would name a whole object.
    if (action >= eng::kFirstInstanceId) eng::event_user(action, 0);
  }
  eng::ds_priority_destroy(actionQueue);
  actionQueue = trashQueue;
  alarm[0] = eng::room_speed * kRoundSeconds;
}

void obj_ZezeruController::decide_attack() {
  // At level 0 nothing is sent, but the timer at the end is still set, so the decisions carry on
  // once the level rises.
  if (!eng::real_eq(global.Level, 0)) {
    const double n = eng::irandom(kEveryBattalion);
    if (eng::real_eq(n, kEveryBattalion)) {
      // This draw checks neither size nor leader, so empty battalions and those led by a
      // stationary unit get state 1 too.
      eng::each<obj_Battalion>([](obj_Battalion& b) { b.state = 1; });
    } else {
      double sent = 0;
      eng::each<obj_Battalion>([&](obj_Battalion& b) {
        // Returning false ends the walk. With a draw of 0 that happens at the first battalion, so
        // none is sent.
        if (!eng::real_lt(sent, n)) return false;
        // The first unit in the list counts as the leader, so the list must hold one before it is
        // read. Battalions skipped here or for a stationary leader use up none of the draw.
        if (units_in(b) > 0) {
          const auto leader =
              static_cast<eng::InstanceId>(eng::ds_list_find_value(b.unitList, 0).real());
          if (eng::real_eq(eng::get(leader, &obj_GenericEnemy::isStationary, 0.0), 0)) {
            b.state = 1;
            sent += 1;
          }
        }
        return true;
      });
    }
  }
  alarm[1] = eng::room_speed * (kAttackSeconds + eng::irandom(kAttackSpread));
}

void obj_ZezeruController::stop_fading_music() {
  eng::audio_stop_sound(static_cast<int>(fadingMusic));
}

void obj_ZezeruAIAction::events(eng::EventTable<obj_ZezeruAIAction>& t) {
  t.user_event(0, &obj_ZezeruAIAction::execute);
}

// The order is filed under its current priority, so any change to that field has to come before
// this call.
void obj_ZezeruAIAction::requeue() {
  if (obj_ZezeruController* c = controller()) eng::ds_priority_add(c->trashQueue, id, priority);
}

// An order that leaves the queue for good goes with it: nothing refers to it afterwards.
void obj_ZezeruAIAction::execute() {
  obj_ZezeruController* c = controller();
  if (!c) return;
  const bool construction = eng::real_eq(action, kConstruction);
  const bool battalion = eng::real_eq(action, kBattalion);
  // A purse equal to the cost is enough. This check comes before the target is looked at, so an
  // unpaid battalion order stays queued even when its target is gone.
  if (!eng::real_ge(c->resources, cost)) {
    // The gain lets a waiting construction overtake battalion orders, which sink to 100: starting
    // at 1, it stands at 101 after 100 unpaid rounds.
    if (construction) priority += 1;
    if (construction || battalion) {
      requeue();
    } else {
      instance_destroy();
    }
    return;
  }
  // The cost is taken before the target and the cap are checked, so the battalion paths below that
  // buy nothing have to give it back.
  c->resources -= cost;
  if (construction) {
    eng::with(target, [](eng::Instance& node) { node.alarm[0] = eng::room_speed / 2; });
    instance_destroy();
    return;
  }
  if (!battalion) {
    instance_destroy();
    return;
  }
  if (!eng::instance_exists(target)) {
    c->resources += cost;
    instance_destroy();
    return;
  }
  // At the cap the order is refunded but still loses a point and stays queued, ready for when a
  // battalion falls.
  if (scr_MaxZezeruBattalionsReached()) {
    c->resources += cost;
  } else {
    eng::with(target, [](eng::Instance& at) {
      scr_create_zezeru_battalion(at.x + at.sprite_width() / 2, at.y + at.sprite_height());
    });
  }
  // Losing a point makes equal orders take turns: of two at 5000 with money for one, the buyer
  // drops to 4999 and the other goes first next round.
  if (eng::real_gt(priority, kLowestBattalionPriority)) priority -= 1;
  requeue();
}

eng::InstanceId scr_queue_zezeru_action(double action, eng::InstanceId target, double priority) {
  obj_ZezeruController* c = controller();
  if (!c) return eng::noone;
  const eng::InstanceId order = eng::instance_create<obj_ZezeruAIAction>(0, 0);
  obj_ZezeruAIAction* a = eng::as<obj_ZezeruAIAction>(order);
  a->action = action;
  a->target = target;
  a->priority = priority;
  // The cost is not set here, so the order keeps its default of 50.
  eng::ds_priority_add(c->actionQueue, order, a->priority);
  return order;
}

bool scr_MaxZezeruBattalionsReached() {
  double count = 0;
  eng::each<obj_Battalion>([&](obj_Battalion& b) {
    if (units_in(b) > 1) count += 1;
  });
  // Halves count: at level 1 the cap is 2.5, so two battalions are below it and three reach it.
  // Without a controller the base is 2.
  const double cap =
      eng::get(eng::object_index_of<obj_ZezeruController>(), &obj_ZezeruController::maxBattalions,
               2.0) +
      global.Level / 2;
  return eng::real_ge(count, cap);
}

void scr_award_zezeru_resources(double amount) {
  obj_ZezeruController* c = controller();
  if (!c) return;
  const double cap =
      kHutCap * (eng::instance_number(eng::object_index_of<obj_ZezeruHut>()) +
                 kResourceBuildingHuts *
                     eng::instance_number(eng::object_index_of<obj_ZezeruResourceBuilding>()));
  // The outer test keeps the minimum from cutting a purse that is already over the cap: with a cap
  // of 250, 240 + 20 becomes 250 while 260 stays 260.
  if (eng::real_lt(c->resources, cap)) c->resources = eng::min(c->resources + amount, cap);
}

void scr_toggle_zezeru(bool on) {
  eng::each<obj_ZezeruController>([on](obj_ZezeruController& c) {
    c.attackMode = on ? 0 : 1;
    c.alarm[0] = 1;
  });
}

// Only alarm 0 is touched: the queue keeps its orders and the attack decisions on alarm 1 go on
// while the rounds are stopped.
void scr_enable_zezeru_invasions(bool on) {
  eng::each<obj_ZezeruController>(
      [on](obj_ZezeruController& c) { c.alarm[0] = on ? eng::room_speed : -1; });
}

}  // namespace game
