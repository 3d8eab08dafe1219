// The stationary enemy spawner.
#include "mission_scripting/stationary_enemy_spawner.h"

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemies/spawning.h"
#include "engine/runtime.h"

namespace game {

// Turns a placed marker into one enemy with a battalion of its own. create sets defaults and an
// alarm one step ahead, the room's fields then override the defaults, and the alarm calls spawn,
// which reads them once and removes the spawner.
void obj_SpawnStationaryEnemy::events(eng::EventTable<obj_SpawnStationaryEnemy>& t) {
  t.alarm(0, &obj_SpawnStationaryEnemy::spawn);
}

void obj_SpawnStationaryEnemy::fields(eng::FieldTable<obj_SpawnStationaryEnemy>& t) {
  t.field("typeToSpawn", &obj_SpawnStationaryEnemy::typeToSpawn);
  t.field("isStationary", &obj_SpawnStationaryEnemy::isStationary);
  t.field("stationaryRadius", &obj_SpawnStationaryEnemy::stationaryRadius);
}

void obj_SpawnStationaryEnemy::create() {
  typeToSpawn = 8;
  stationaryRadius = 0;
  isStationary = 1;
  alarm[0] = 1;
}

void obj_SpawnStationaryEnemy::spawn() {
  // Half the drawn size is added, so a scaled marker still spawns at its centre: 100 with a 64
  // wide sprite gives 132.
  const double px = x + sprite_width() / 2, py = y + sprite_height() / 2;
  const eng::InstanceId battalion = eng::instance_create<obj_Battalion>(px, py);
  // A guard's battalion never takes in a neighbour's stragglers, nor joins them.
  if (auto* b = eng::as<obj_Battalion>(battalion)) b->soloUnit = true;
  if (auto* unit = eng::as<obj_GenericEnemy>(scr_spawn_enemy(px, py, battalion, typeToSpawn))) {
    unit->isStationary = isStationary;
    unit->stationaryRadius = stationaryRadius;
  }
  // Goes even when no enemy was made, so there is no second try.
  instance_destroy();
}

}  // namespace game
