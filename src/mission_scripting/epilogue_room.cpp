// The epilogue room's creation code.
#include "mission_scripting/epilogue_room.h"

#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace game {

void register_epilogue_room_code() {
  // The first soldier to take the key keeps it, so the greeting stays over this one.
  eng::register_instance_code("rm_P05M04", "soldier", [] {
    const auto* dialog = eng::first<obj_DialogController>();
    const eng::Instance* self = eng::self_instance();
    if (dialog && self && eng::ds_exists(dialog->charMap, eng::ds_type_map))
      eng::ds_map_add(dialog->charMap, std::string("soldier"), static_cast<double>(self->id));
  });
}

}  // namespace game
