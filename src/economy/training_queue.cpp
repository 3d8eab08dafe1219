// The training queue.
#include "economy/training_queue.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/pause.h"
#include "game/sound.h"
#include "game/stock.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "hud/info_box.h"
#include "hud/text_emitter.h"

namespace game {
namespace {

constexpr double kStepsPerSecondShown = 30;  ///< the countdown counts seconds at 30 steps each

/// The queue of an owner, a control or a queue standing for its control.
eng::InstanceId& queue_of(eng::Instance& owner) {
  if (auto* q = dynamic_cast<obj_QueuedAction*>(&owner)) return q->queuedAction;
  return dynamic_cast<obj_Btn&>(owner).queuedAction;
}

std::optional<QueueCountdown> countdown_of(eng::InstanceId queue) {
  const auto* q = eng::as<obj_QueuedAction>(queue);
  if (!q || !eng::is_true(q->queuedActionActive)) return std::nullopt;
  return QueueCountdown{eng::ceil(q->queuedActionTimer / kStepsPerSecondShown),
                        q->queuedActionCount};
}

}  // namespace

void show_queue_countdowns() {
  set_queue_countdown(countdown_of);
}

void obj_QueuedAction::create() {
  queuedAction = id;
  master = eng::noone;
  uiControlName.clear();
  queuedActionTimer = -1;
  queuedActionActive = 0;
  queuedActionCount = 0;
  scr_declare_alarms(*this);
}

// The item comes due in the step its timer reaches 0 and completes in that same step; a due item
// whose command does not complete it asks again every step.
void obj_QueuedAction::step() {
  if (!eng::real_eq(queuedActionActive, 1) || eng::is_true(global.Paused)) return;
  queuedActionTimer -= 1;
  if (queuedActionTimer > 0) return;
  queuedActionTimer = 0;
  scr_raise_gui_event(0);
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
  if (isAdd > 0.5) {
    const bool due = eng::real_eq(q.queuedActionActive, 1) && eng::real_eq(q.queuedActionTimer, 0);
    if (due || eng::is_true(global.instantBuild)) {
      q.queuedActionActive = 0;
      // An instant completion with nothing ordered leaves the count at 0, so later orders still
      // start their own timer.
      q.queuedActionCount = std::max(0.0, q.queuedActionCount - 1);
      if (q.queuedActionCount > 0) {
        q.queuedActionActive = 1;
        q.queuedActionTimer = duration;
      }
      return 1;
    }
    if (q.queuedActionCount < maxCount &&
        eng::is_true(scr_purchase_if_affordable(woodCost, goldCost))) {
      q.queuedActionActive = 1;
      q.queuedActionCount += 1;
      // An order behind a running item leaves its timer alone.
      if (eng::real_eq(q.queuedActionCount, 1)) q.queuedActionTimer = duration;
    }
    return 0;
  }
  if (q.queuedActionCount > 0) {
    q.queuedActionCount -= 1;
    add_to_stock("gold", goldCost);
    add_to_stock("wood", woodCost);
    if (eng::real_eq(q.queuedActionCount, 0)) {
      q.queuedActionActive = 0;
      q.queuedActionTimer = -1;
    }
  }
  return 0;
}

eng::InstanceId scr_building_of_control(eng::InstanceId control) {
  eng::InstanceId box = eng::noone;
  if (const auto* q = eng::as<obj_QueuedAction>(control))
    box = q->master;
  else
    box = eng::get(control, &obj_Btn::master, eng::noone);
  return eng::get(box, &obj_SelectedInfoBox::master, eng::noone);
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
