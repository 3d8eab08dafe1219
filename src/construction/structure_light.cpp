// The light a structure keeps.
#include "construction/structure_light.h"

#include "engine/runtime.h"
#include "lighting/glr.h"
#include "lighting/lights.h"

namespace game {

// Makes, switches and destroys a light by instance id, checking on each use that the instance is
// still there.
eng::InstanceId make_structure_light(const eng::Instance& owner, double fogMod, bool on) {
  // Adding half the sprite's size finds the middle only when the owner's position is the sprite's
  // top-left corner.
  const eng::InstanceId id = eng::instance_create<obj_Light>(
      owner.x + owner.sprite_width() / 2, owner.y + owner.sprite_height() / 2);
  if (auto* l = eng::as<obj_Light>(id)) l->fogMod = fogMod;
  set_structure_light(id, on);
  return id;
}

void set_structure_light(eng::InstanceId light, bool on) {
  if (const auto* l = eng::as<obj_Light>(light)) glr_light_set_active(l->light, on);
}

void remove_structure_light(eng::InstanceId light) {
  if (eng::instance_exists(light)) eng::instance_destroy(light);
}

}  // namespace game
