// The buff record: every buff on a live battalion, with its place, remaining time, bonus and the
// place of its battalion, by which the reader finds the battalion again.
#include <array>
#include <string>

#include "enemies/battalion.h"
#include "engine/debug.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "save/records.h"
#include "soldiers/skill.h"

namespace game::save {
namespace {

/// A buff whose battalion is gone is not worth keeping; its index is still used up.
bool without_battalion(const obj_Buff& buff) {
  return !eng::find_active(buff.batallion);
}

/// The battalion's place: written, and read for the link the reader makes; never assigned.
template <auto Axis>
Row<obj_Buff> battalion_place(std::string_view key) {
  return {key, ValueKind::Real, [](const obj_Buff& b) {
            const eng::Instance* bat = eng::find_active(b.batallion);
            return eng::Value(bat ? static_cast<double>(bat->*Axis) : 0.0);
          }};
}

eng::InstanceId nearest_battalion(const Values<obj_Buff>& v) {
  return eng::instance_nearest(v.real("batallionX"), v.real("batallionY"),
                               eng::object_index_of<obj_Battalion>());
}

/// With no battalion in the room a buff has nothing to boost, so none is made.
obj_Buff* create_buff(eng::ObjectIndex kind, const Values<obj_Buff>& v) {
  if (nearest_battalion(v) == eng::noone) {
    eng::show_debug_message("save: no battalion to hold the buff at (" + eng::string(v["x"]) +
                            ", " + eng::string(v["y"]) + "); it is left out");
    return nullptr;
  }
  return eng::as<obj_Buff>(eng::instance_create(v.real("x"), v.real("y"), kind));
}

// The battalions were made again in the actors stage with no bonus, so the buff raises its own
// once more: while it lasts the battalion has it, and its end takes it off as before.
void bind_battalion(obj_Buff& buff, const Values<obj_Buff>& v) {
  buff.batallion = nearest_battalion(v);
  raise_bonus(buff);
}

const Record<obj_Buff>& buff() {
  static const std::array rows = {
      place_x<obj_Buff>(),
      place_y<obj_Buff>(),
      alarm<obj_Buff, 0>("alarm0"),
      real<obj_Buff, &obj_Buff::type>("type"),
      real<obj_Buff, &obj_Buff::mag>("mag"),
      battalion_place<&eng::Instance::x>("batallionX"),
      battalion_place<&eng::Instance::y>("batallionY"),
  };
  static const Record<obj_Buff> rec{rows, create_buff, bind_battalion, without_battalion};
  return rec;
}

const std::array kKinds = {NamedRecord{"obj_Buff", per_kind<obj_Buff, buff>()}};

}  // namespace

KindRecord buff_record(std::string_view kind) {
  return find_record("buff", kKinds, kind);
}

}  // namespace game::save
