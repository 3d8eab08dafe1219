#include "game/summary.h"

#include <ostream>

#include "engine/ds.h"
#include "engine/value.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"

namespace game {

namespace {
void line(std::ostream& out, const char* name, double v) {
  out << name << " = " << eng::string(v) << "\n";
}
}  // namespace

void write_summary(std::ostream& out) {
  line(out, "Health", global.Health);
  line(out, "Day", global.Day);
  line(out, "Level", global.Level);
  line(out, "DayLength", global.DayLength);
  line(out, "Famine", global.Famine);
  line(out, "Paused", global.Paused);
  line(out, "difficulty", global.difficulty);
  const obj_Controller* ctrl = eng::first<obj_Controller>();
  if (!ctrl || !eng::ds_exists(ctrl->itemMap, eng::ds_type_map)) return;
  for (eng::Value key = eng::ds_map_find_first(ctrl->itemMap); !key.is_undefined();
       key = eng::ds_map_find_next(ctrl->itemMap, key)) {
    out << "itemMap." << key.str() << " = " << eng::string(eng::ds_map_find_value(ctrl->itemMap, key))
        << "\n";
  }
}

}  // namespace game
