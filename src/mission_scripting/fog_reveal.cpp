// Fog reveals.
#include "mission_scripting/fog_reveal.h"

#include "engine/rooms.h"

namespace game {

// Every 32-pixel cell of the rectangle, column by column.
void obj_FogReveal::create() {
  scr_FOW_Init_Instance(*this, 5, x, y, 1);
  alarm[0] = eng::room_speed;
  for (int i = 0; i < sprite_width() / 32; ++i)
    for (int j = 0; j < sprite_height() / 32; ++j) scr_FOW_Update(*this, x + 32 * i, y + 32 * j);
}

void obj_FogReveal::events(eng::EventTable<obj_FogReveal>& t) {
  t.alarm(0, &obj_FogReveal::expire);
}

}  // namespace game
