// The Zezeru spawners.
#include "mission_scripting/zezeru_spawner.h"

#include <algorithm>

#include "enemies/battalion_recipes.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "game/globals.h"

namespace game {

void obj_ZezeruSpawner::create() {
  spawnFrequency = eng::room_speed * 75;
  spawnFrequencyVariation = eng::room_speed * 60;
  alarm[0] = eng::room_speed * (eng::irandom(100) + 30);
}

void obj_ZezeruSpawner::events(eng::EventTable<obj_ZezeruSpawner>& t) {
  t.alarm(0, &obj_ZezeruSpawner::send);
}

void obj_ZezeruSpawner::fields(eng::FieldTable<obj_ZezeruSpawner>& t) {
  t.field("spawnFrequency", &obj_ZezeruSpawner::spawnFrequency);
  t.field("spawnFrequencyVariation", &obj_ZezeruSpawner::spawnFrequencyVariation);
}

// The intervals stretch by 1 / Level + 1: twice as long after the first dawn, approaching the
// drawn interval as the days go by. Before the first dawn they keep the first dawn's length, so
// the spawner goes on sending.
void obj_ZezeruSpawner::send() {
  scr_create_zezeru_battalion(x, y, -1, true, true);
  const double t =
      spawnFrequency - spawnFrequencyVariation / 2 + eng::irandom(spawnFrequencyVariation);
  alarm[0] = t * (1 / std::max(global.Level, 1.0) + 1);
}

}  // namespace game
