/*
 * Writes the state of a run as plain "name = value" lines and keeps the log and counts that part
 * of it comes from. The note functions fill function-local statics during play; write_summary
 * reads them together with the globals, the controller, the commander and the live instances as
 * they stand at the call. Writing clears nothing, so a second call repeats the earlier counts with
 * whatever was added since.
 */
#include "game/summary.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/globals.h"
#include "player/player.h"
#include "soldiers/follower.h"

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

// Sorted by name, so the summary's order never depends on what happened first.
std::map<std::string, double>& rounds_spent() {
  static std::map<std::string, double> tally;
  return tally;
}
std::map<std::string, double>& projectiles_made() {
  static std::map<std::string, double> tally;
  return tally;
}
std::map<std::string, double>& kills() {
  static std::map<std::string, double> tally;
  return tally;
}

// Writes nothing for an empty tally, so a missing line means a count of zero.
void tallies(std::ostream& out, const char* prefix, const std::map<std::string, double>& t) {
  for (const auto& [name, n] : t) out << prefix << name << " = " << eng::string(n) << "\n";
}
}  // namespace

void note_round_spent(const std::string& weapon_key) {
  // A new key starts at 0 in the map, so the first round of a weapon makes its count 1. The other
  // tallies work the same way.
  rounds_spent()[weapon_key] += 1;
}

void note_projectile_made(const std::string& object) {
  projectiles_made()[object] += 1;
}

void note_kill(const std::string& object) {
  kills()[object] += 1;
}

void note_day_change(bool dawn, double food_before, double food_after) {
  // Famine is read here and not when the summary is written, so the entry keeps the value of that
  // moment.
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
    // Dusks and dawns share one numbering in the order they were noted: a dusk and the dawn after
    // it are dayChange.1 and dayChange.2.
    out << "dayChange." << ++n << " = " << (c.dawn ? "dawn" : "dusk") << " at step " << c.step;
    if (c.dawn) {
      out << ", food " << eng::string(c.food_before) << " -> " << eng::string(c.food_after)
          << ", famine " << eng::string(c.famine);
    }
    out << "\n";
  }
  // Keys come out in the order the map hands them over, not sorted as the tallies are. A map that
  // does not exist adds no lines.
  const auto map_lines = [&](const char* prefix, eng::DsId map) {
    if (!eng::ds_exists(map, eng::ds_type_map)) return;
    for (eng::Value key = eng::ds_map_find_first(map); !key.is_undefined();
         key = eng::ds_map_find_next(map, key))
      out << prefix << key.str() << " = " << eng::string(eng::ds_map_find_value(map, key)) << "\n";
  };
  if (const obj_Controller* ctrl = eng::first<obj_Controller>()) {
    line(out, "gameOver", ctrl->gameOver);
    map_lines("itemMap.", ctrl->itemMap);
  }
  // Without a commander his ammunition and his place are both left out, and the rest of the
  // summary is still written.
  if (const obj_Player* p = commander()) {
    map_lines("weaponMap.", p->weaponMap);
    // Where he stands, which the places of his followers are read against.
    out << "commander = " << eng::string(p->x) << ", " << eng::string(p->y) << "\n";
  }
  tallies(out, "roundsSpent.", rounds_spent());
  tallies(out, "projectilesMade.", projectiles_made());
  tallies(out, "kills.", kills());
  // The colony's workers by trade, looked up by name to keep the settlers' headers out.
  for (const char* trade :
       {"obj_Builder", "obj_Farmer", "obj_Fisherman", "obj_Lumberjack", "obj_Miner"}) {
    // A trade that is not registered gives a negative index and is written as 0, so the five
    // settler lines are there in every summary.
    const eng::ObjectIndex kind = eng::objects().find(trade);
    out << "settlers." << trade << " = " << (kind < 0 ? 0 : eng::instance_number(kind)) << "\n";
  }
  // Each soldier's place and whether it follows the commander, in the order they came.
  int soldier = 0;
  // The numbers count the soldiers alive at this moment and do not identify them: once the first
  // is gone, the next one is written as soldier.1.
  if (const eng::ObjectIndex kind = eng::objects().find("obj_PlayerSoldier"); kind >= 0) {
    eng::with(kind, [&](eng::Instance& s) {
      out << "soldier." << ++soldier << " = " << eng::string(s.x) << ", " << eng::string(s.y)
          << ", " << eng::get(s.id, &Follower::stance) << "\n";
    });
  }
}

}  // namespace game
