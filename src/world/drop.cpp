// Loot drops.
#include "world/drop.h"

#include "engine/ds.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game {

eng::InstanceId drop_item(double x, double y) {
  const obj_Controller* controller = eng::first<obj_Controller>();
  if (!controller) return eng::noone;
  const eng::DsId list = controller->commonItemsList;
  const double pick = eng::irandom(eng::ds_list_size(list) - 1);
  const eng::InstanceId id = eng::instance_create<obj_Drop>(x, y);
  eng::set(id, &obj_Drop::type, eng::ds_list_find_value(list, pick).real());
  return id;
}

}  // namespace game
