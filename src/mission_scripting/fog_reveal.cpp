// Fog reveals.
#include "mission_scripting/fog_reveal.h"

#include "engine/rooms.h"

namespace game {

// Alarms count down in steps, and room_speed is the number of steps per second.
void obj_FogReveal::create() { alarm[0] = eng::room_speed; }

void obj_FogReveal::events(eng::EventTable<obj_FogReveal>& t) {
  t.alarm(0, &obj_FogReveal::expire);
}

}  // namespace game
