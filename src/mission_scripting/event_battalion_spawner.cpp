// The reserve battalion spawners.
#include "mission_scripting/event_battalion_spawner.h"

namespace game {

void obj_EventBattalionSpawner::create() {
  faction = 1;
  battalionID = 0;
}

void obj_EventBattalionSpawner::events(eng::EventTable<obj_EventBattalionSpawner>& t) {
  t.user_event(0, &obj_EventBattalionSpawner::release);
}

void obj_EventBattalionSpawner::fields(eng::FieldTable<obj_EventBattalionSpawner>& t) {
  t.field("faction", &obj_EventBattalionSpawner::faction);
  t.field("battalionID", &obj_EventBattalionSpawner::battalionID);
}

void obj_EventBattalionSpawner::release() { instance_destroy(); }

}  // namespace game
