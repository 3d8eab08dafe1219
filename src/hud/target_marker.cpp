// The order marker.
#include "hud/target_marker.h"

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "hud_panels/cursor.h"

namespace game {

void obj_SetTarget::events(eng::EventTable<obj_SetTarget>& t) {
  t.alarm(0, &obj_SetTarget::expire);
}

void obj_SetTarget::create() {
  alarm[0] = eng::sprite_get_number(sprite_index) - 1;
  // Just under the cursor, which is drawn after everything else of the world.
  const obj_Cursor* cursor = eng::first<obj_Cursor>();
  depth = (cursor ? cursor->depth : eng::object_get_depth(eng::object_index_of<obj_Cursor>())) + 1;
}

}  // namespace game
