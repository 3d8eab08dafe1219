#include "session/summary.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <ostream>
#include <vector>

#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/follower.h"
#include "game/globals.h"
#include "player/player.h"

namespace game {

namespace {
void line(std::ostream& out, const char* name, double v) {
  out << name << " = " << eng::string(v) << "\n";
}

// What befell the colony since the last dawn (or the start of the run).
struct SinceDawn {
  double kills = 0, structures_lost = 0, units_lost = 0;
};

SinceDawn& since_dawn() {
  static SinceDawn day;
  return day;
}

struct DayChange {
  std::uint64_t step;
  bool dawn;
  double food_before, food_after, famine;
  std::map<std::string, double> stock;  // at dawn, once the colony ate
  SinceDawn day;                         // at dawn: the day and night it ends
  double portals_opened = 0;             // at dusk: over the night it begins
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
std::map<std::string, double>& losses() {
  static std::map<std::string, double> tally;
  return tally;
}
double& portals_opened() {
  static double n = 0;
  return n;
}

struct DialogLine {
  std::uint64_t step;
  std::string speaker, clip, text;
};

std::vector<DialogLine>& dialog_lines() {
  static std::vector<DialogLine> log;
  return log;
}

std::map<std::string, double> colony_stock() {
  std::map<std::string, double> stock;
  const obj_Controller* ctrl = eng::first<obj_Controller>();
  if (!ctrl || !eng::ds_exists(ctrl->itemMap, eng::ds_type_map)) return stock;
  for (eng::Value key = eng::ds_map_find_first(ctrl->itemMap); !key.is_undefined();
       key = eng::ds_map_find_next(ctrl->itemMap, key))
    stock[key.str()] = eng::ds_map_find_value(ctrl->itemMap, key).real();
  return stock;
}

void tallies(std::ostream& out, const char* prefix, const std::map<std::string, double>& t) {
  for (const auto& [name, n] : t) out << prefix << name << " = " << eng::string(n) << "\n";
}
}  // namespace

void reset_summary() {
  since_dawn() = {};
  day_changes().clear();
  rounds_spent().clear();
  projectiles_made().clear();
  kills().clear();
  losses().clear();
  portals_opened() = 0;
  dialog_lines().clear();
}

void note_round_spent(const std::string& weapon_key) {
  rounds_spent()[weapon_key] += 1;
}

void note_projectile_made(const std::string& object) {
  projectiles_made()[object] += 1;
}

void note_kill(const std::string& object) {
  kills()[object] += 1;
  since_dawn().kills += 1;
}

void note_loss(const std::string& object, bool unit) {
  losses()[object] += 1;
  (unit ? since_dawn().units_lost : since_dawn().structures_lost) += 1;
}

void note_portal_opened() {
  portals_opened() += 1;
  // A portal opened before the first dusk (a mission's, the debug console's) is in the total only.
  for (auto c = day_changes().rbegin(); c != day_changes().rend(); ++c) {
    if (c->dawn) break;
    c->portals_opened += 1;
  }
}

void note_dialog_line(const std::string& speaker, const std::string& clip,
                      const std::string& text) {
  dialog_lines().push_back({eng::step_count(), speaker, clip, text});
}

void note_day_change(bool dawn, double food_before, double food_after) {
  DayChange change{eng::step_count(), dawn, food_before, food_after, global.Famine, {}, {}};
  if (dawn) {
    change.stock = colony_stock();
    change.day = std::exchange(since_dawn(), {});
  }
  day_changes().push_back(std::move(change));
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
    const std::string record = "dayChange." + std::to_string(n);
    if (!c.dawn) {
      line(out, (record + ".portalsOpened").c_str(), c.portals_opened);
      continue;
    }
    out << record << ".stock =";
    const char* sep = " ";
    for (const auto& [item, amount] : c.stock) {
      out << sep << item << " " << eng::string(amount);
      sep = ", ";
    }
    out << "\n";
    line(out, (record + ".kills").c_str(), c.day.kills);
    out << record << ".lost = " << eng::string(c.day.structures_lost) << " structures, "
        << eng::string(c.day.units_lost) << " units\n";
  }
  line(out, "portalsOpened", portals_opened());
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
  if (const obj_Player* p = commander()) {
    map_lines("weaponMap.", p->weaponMap);
    // Where he stands, which the places of his followers are read against.
    out << "commander = " << eng::string(p->x) << ", " << eng::string(p->y) << "\n";
  }
  n = 0;
  for (const DialogLine& l : dialog_lines())
    out << "dialog." << ++n << " = at step " << l.step << " by " << l.speaker << ", " << l.clip
        << ", \"" << l.text << "\"\n";
  tallies(out, "roundsSpent.", rounds_spent());
  tallies(out, "projectilesMade.", projectiles_made());
  tallies(out, "kills.", kills());
  tallies(out, "lost.", losses());
  // The colony's workers by trade, looked up by name to keep the settlers' headers out.
  for (const char* trade :
       {"obj_Builder", "obj_Farmer", "obj_Fisherman", "obj_Lumberjack", "obj_Miner"}) {
    const eng::ObjectIndex kind = eng::objects().find(trade);
    out << "settlers." << trade << " = " << (kind < 0 ? 0 : eng::instance_number(kind)) << "\n";
  }
  // Each soldier's place and whether it follows the commander, in the order they came.
  int soldier = 0;
  if (const eng::ObjectIndex kind = eng::objects().find("obj_PlayerSoldier"); kind >= 0) {
    eng::with(kind, [&](eng::Instance& s) {
      out << "soldier." << ++soldier << " = " << eng::string(s.x) << ", " << eng::string(s.y)
          << ", " << eng::get(s.id, &Follower::stance) << "\n";
    });
  }
}

}  // namespace game
