// The AI switch zones.
#include "mission_scripting/trigger_disable_ai.h"

#include "engine/collision.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "enemy_command/zezeru_controller.h"
#include "player/player.h"

namespace game {

void obj_TriggerDisableAI::create() {
  isConsumed = 0;
  refreshTime = eng::room_speed * 5;
  disablesZezeru = 1;
  disablesDemons = 0;
  alarm[0] = eng::irandom(eng::room_speed * 10) + eng::room_speed * 2;
}

void obj_TriggerDisableAI::events(eng::EventTable<obj_TriggerDisableAI>& t) {
  t.alarm(0, &obj_TriggerDisableAI::look);
}

void obj_TriggerDisableAI::fields(eng::FieldTable<obj_TriggerDisableAI>& t) {
  t.field("refreshTime", &obj_TriggerDisableAI::refreshTime);
  t.field("disablesZezeru", &obj_TriggerDisableAI::disablesZezeru);
  t.field("disablesDemons", &obj_TriggerDisableAI::disablesDemons);
}

// It only ever starts an AI that it stopped itself: finding the AI already off, it just goes.
void obj_TriggerDisableAI::look() {
  const bool inside =
      eng::collision_rectangle(x, y, x + sprite_width(), y + sprite_height(),
                               eng::object_index_of<obj_Player>(), false, true) != eng::noone;
  obj_ZezeruController* ai = eng::first<obj_ZezeruController>();
  if (eng::is_true(isConsumed)) {
    if (!inside) {
      if (eng::is_true(disablesZezeru) && ai) ai->aiIsActive = 1;
      instance_destroy();
      return;
    }
  } else if (inside) {
    isConsumed = 1;
    if (eng::is_true(disablesZezeru)) {
      if (ai && eng::real_eq(ai->aiIsActive, 1)) {
        ai->aiIsActive = 0;
      } else {
        instance_destroy();
        return;
      }
    }
  }
  alarm[0] = refreshTime;
}

}  // namespace game
