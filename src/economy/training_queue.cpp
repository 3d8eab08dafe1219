// The training queue.
#include "economy/training_queue.h"

#include <algorithm>
#include <cmath>

#include "construction/stock.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"
#include "gui/buttons.h"
#include "hud/text_emitter.h"
#include "menus/game_gui.h"
#include "settlers/thresk.h"

namespace game {
namespace {

/// The queue of an owner, a control or a queue standing for its control.
eng::InstanceId& queue_of(eng::Instance& owner) {
  if (auto* q = dynamic_cast<obj_QueuedAction*>(&owner)) return q->queuedAction;
  return dynamic_cast<obj_Btn&>(owner).queuedAction;
}

}  // namespace

void obj_QueuedAction::create() {
  queuedActionTimer = -1;
  queuedActionActive = 0;
  queuedActionCount = 0;
  queuedAction = id;
}

void obj_QueuedAction::step() {
  if (!eng::is_true(queuedActionActive) || eng::is_true(global.Paused)) return;
  if (queuedActionTimer > 0) queuedActionTimer -= 1;
  if (eng::real_eq(queuedActionTimer, 0)) scr_gui_command(uiControlName, id);
}

double scr_queued_action_handler(eng::InstanceId owner, double duration, double isAdd,
                                 double maxCount, double woodCost, double goldCost) {
  eng::Instance* o = eng::find_active(owner);
  if (eng::real_eq(duration, 0) || !o ||
      !(dynamic_cast<obj_Btn*>(o) || dynamic_cast<obj_QueuedAction*>(o)))
    return 0;
  eng::InstanceId& handle = queue_of(*o);
  if (!eng::instance_exists(handle)) {
    handle = eng::instance_create<obj_QueuedAction>(0, 0);
    auto* fresh = eng::as<obj_QueuedAction>(handle);
    if (auto* button = dynamic_cast<obj_Btn*>(o)) {
      fresh->master = button->master;
      fresh->uiControlName = button->uiControlName;
    }
  }
  auto& q = *eng::as<obj_QueuedAction>(handle);
  if (eng::real_eq(isAdd, 1)) {
    const bool due = eng::is_true(q.queuedActionActive) && eng::real_eq(q.queuedActionTimer, 0);
    if (due || std::trunc(global.instantBuild) > 0) {
      q.queuedActionCount = std::max(0.0, q.queuedActionCount - 1);
      if (q.queuedActionCount > 0) {
        q.queuedActionTimer = duration;
      } else {
        q.queuedActionActive = 0;
        q.queuedActionTimer = -1;
      }
      return 1;
    }
    if (q.queuedActionCount < maxCount &&
        eng::is_true(scr_purchase_if_affordable(woodCost, goldCost))) {
      q.queuedActionCount += 1;
      if (!eng::is_true(q.queuedActionActive)) {
        q.queuedActionActive = 1;
        q.queuedActionTimer = duration;
      }
    }
    return 0;
  }
  if (q.queuedActionCount > 0) {
    q.queuedActionCount -= 1;
    add_to_stock("wood", woodCost);
    add_to_stock("gold", goldCost);

    if (eng::real_eq(q.queuedActionCount, 0)) {
      q.queuedActionActive = 0;
      q.queuedActionTimer = -1;
    }
  }
  return 0;
}

double scr_purchase_if_affordable(double woodCost, double goldCost) {
  if (!stock_covers("gold", goldCost) || !stock_covers("wood", woodCost)) {
    scr_play_we_dont_have_the_resources();
    return 0;
  }
  stock_take("gold", goldCost);
  stock_take("wood", woodCost);
  scr_cost_emitter(eng::mouse_x(), eng::mouse_y(), goldCost, woodCost, 0);
  return 1;
}

}  // namespace game
