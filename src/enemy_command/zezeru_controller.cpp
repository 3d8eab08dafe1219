// The Zezeru economy AI.
#include "enemy_command/zezeru_controller.h"

#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace game {

void obj_ZezeruController::events(eng::EventTable<obj_ZezeruController>& t) {
  t.alarm(0, &obj_ZezeruController::run_actions);
}

void obj_ZezeruController::create() {
  actionQueue = eng::ds_priority_create();
  alarm[0] = eng::room_speed * 5;
}

void obj_ZezeruController::cleanup() {
  eng::ds_priority_destroy(actionQueue);
}

void obj_ZezeruController::run_actions() {
  if (aiIsActive <= 0.5) {
    alarm[0] = eng::room_speed * 5;
    return;
  }
  if (eng::ds_priority_empty(actionQueue)) {
    alarm[0] = eng::room_speed * 2;
    return;
  }
  // An action may queue itself again into the new queue while it runs.
  trashQueue = eng::ds_priority_create();
  while (!eng::ds_priority_empty(actionQueue)) {
    const auto action =
        static_cast<eng::InstanceId>(eng::ds_priority_delete_max(actionQueue).real());
    // Only instances: a stray number would name a whole object.
    if (action >= eng::kFirstInstanceId) eng::event_user(action, 0);
  }
  eng::ds_priority_destroy(actionQueue);
  actionQueue = trashQueue;
  alarm[0] = eng::room_speed * 10;
}

}  // namespace game
