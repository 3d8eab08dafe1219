// The AI switch zones.
#include "mission_scripting/trigger_disable_ai.h"

#include "engine/rooms.h"

namespace game {

// Gives an AI switch zone its defaults and names the three that a room may override; isConsumed is
// not among them. refreshTime is counted in steps, five seconds' worth at the room's speed.
void obj_TriggerDisableAI::create() {
  isConsumed = 0;
  refreshTime = eng::room_speed * 5;
  disablesZezeru = 1;
  disablesDemons = 0;
}

void obj_TriggerDisableAI::events(eng::EventTable<obj_TriggerDisableAI>& t) {
  t.alarm(0, &obj_TriggerDisableAI::look);
}

void obj_TriggerDisableAI::fields(eng::FieldTable<obj_TriggerDisableAI>& t) {
  t.field("refreshTime", &obj_TriggerDisableAI::refreshTime);
  t.field("disablesZezeru", &obj_TriggerDisableAI::disablesZezeru);
  t.field("disablesDemons", &obj_TriggerDisableAI::disablesDemons);
}

void obj_TriggerDisableAI::look() {}

}  // namespace game
