// The order marker.
#include "hud/target_marker.h"

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

void obj_SetTarget::events(eng::EventTable<obj_SetTarget>& t) {
  t.alarm(0, &obj_SetTarget::expire);
}

void obj_SetTarget::create() {
  alarm[0] = eng::sprite_get_number(sprite_index) - 1;
  // Just under the cursor, which is drawn after everything else of the world. The cursor belongs
  // to the screen panels above the HUD, so it is found by name.
  const eng::ObjectIndex cursorObject = eng::objects().find("obj_Cursor");
  const eng::Instance* cursor =
      cursorObject < 0 ? nullptr : eng::find_active(eng::instance_find(cursorObject, 0));
  depth = (cursor ? cursor->depth : eng::object_get_depth(cursorObject)) + 1;
}

}  // namespace game
