// The Zezeru spawners.
#include "mission_scripting/zezeru_spawner.h"

namespace game {

// Gives a spawner its default timing on creation, a mean of 75 seconds and a spread of 60, both
// held in steps, and exposes the two by name through the field table.
void obj_ZezeruSpawner::create() {
  spawnFrequency = eng::room_speed * 75;
  spawnFrequencyVariation = eng::room_speed * 60;
}

void obj_ZezeruSpawner::events(eng::EventTable<obj_ZezeruSpawner>& t) {
  t.alarm(0, &obj_ZezeruSpawner::send);
}

void obj_ZezeruSpawner::fields(eng::FieldTable<obj_ZezeruSpawner>& t) {
  t.field("spawnFrequency", &obj_ZezeruSpawner::spawnFrequency);
  t.field("spawnFrequencyVariation", &obj_ZezeruSpawner::spawnFrequencyVariation);
}

void obj_ZezeruSpawner::send() {}

}  // namespace game
