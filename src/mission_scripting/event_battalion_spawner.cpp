// The reserve battalion spawners.
#include "mission_scripting/event_battalion_spawner.h"

#include "enemies/battalion.h"
#include "enemies/battalion_recipes.h"
#include "engine/math.h"
#include "engine/runtime.h"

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

// Demons come up at the middle of the bottom edge, the Zezeru at the centre, attacking at once.
void obj_EventBattalionSpawner::release() {
  if (eng::real_eq(faction, 1)) {
    scr_create_demon_battalion(x + sprite_width() / 2, y + sprite_height(), battalionID);
  } else if (eng::real_eq(faction, 2)) {
    newBat = scr_create_zezeru_battalion(x + sprite_width() / 2, y + sprite_height() / 2,
                                         battalionID);
    if (auto* b = eng::as<obj_Battalion>(newBat)) b->state = 1;
  }
  instance_destroy();
}

}  // namespace game
