#include "game/summary.h"

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/ds.h"
#include "engine/value.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "player/player.h"

namespace game {

namespace {
void line(std::ostream& out, const char* name, double v) {
  out << name << " = " << eng::string(v) << "\n";
}

struct DayChange {
  std::uint64_t step;
  bool dawn;
  double food_before, food_after, famine;
};

std::vector<DayChange>& day_changes() {
  static std::vector<DayChange> log;
  return log;
}

void map_lines(std::ostream& out, const char* name, eng::DsId map) {
  if (!eng::ds_exists(map, eng::ds_type_map)) return;
  for (eng::Value key = eng::ds_map_find_first(map); !key.is_undefined();
       key = eng::ds_map_find_next(map, key)) {
    out << name << "." << key.str() << " = " << eng::string(eng::ds_map_find_value(map, key))
        << "\n";
  }
}
}  // namespace

void note_day_change(bool dawn, double food_before, double food_after) {
  day_changes().push_back({eng::step_count(), dawn, food_before, food_after, global.Famine});
}

void write_summary(std::ostream& out) {
  line(out, "Health", global.Health);
  line(out, "Day", global.Day);
  line(out, "Level", global.Level);
  line(out, "DayLength", global.DayLength);
  line(out, "Famine", global.Famine);
  line(out, "Paused", global.Paused);
  line(out, "difficulty", global.difficulty);
  int n = 0;
  for (const DayChange& c : day_changes()) {
    out << "dayChange." << ++n << " = " << (c.dawn ? "dawn" : "dusk") << " at step " << c.step;
    if (c.dawn) {
      out << ", food " << eng::string(c.food_before) << " -> " << eng::string(c.food_after)
          << ", famine " << eng::string(c.famine);
    }
    out << "\n";
  }
  if (const obj_Controller* ctrl = eng::first<obj_Controller>())
    map_lines(out, "itemMap", ctrl->itemMap);
  // The commander's ammunition and armour.
  if (const obj_Player* p = eng::first<obj_Player>()) map_lines(out, "weaponMap", p->weaponMap);
}

}  // namespace game
