// The run's record for its summary.
#include "game/run_record.h"

#include <utility>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/globals.h"

namespace game {
namespace {

// The one record behind the note functions and run_record(). It is built at the first call, so a
// caller needs no set-up before noting something.
RunRecord& record() {
  static RunRecord r;
  return r;
}

// A count and not a flag, so that holders may nest: with two alive it is 2, and when the inner one
// ends it is 1 and the tallies are still held.
int& holds() {
  static int n = 0;
  return n;
}
bool held() {
  return holds() > 0;
}

// Copies the controller's itemMap, since the record must keep the stock as it stood at that dawn
// while the map goes on changing. Empty without a controller or a live map.
std::map<std::string, double> colony_stock() {
  std::map<std::string, double> stock;
  const obj_Controller* ctrl = eng::first<obj_Controller>();
  if (!ctrl || !eng::ds_exists(ctrl->itemMap, eng::ds_type_map)) return stock;
  for (eng::Value key = eng::ds_map_find_first(ctrl->itemMap); !key.is_undefined();
       key = eng::ds_map_find_next(ctrl->itemMap, key))
    stock[key.str()] = eng::ds_map_find_value(ctrl->itemMap, key).real();
  return stock;
}

}  // namespace

const RunRecord& run_record() {
  return record();
}

TalliesHeld::TalliesHeld() {
  ++holds();
}
TalliesHeld::~TalliesHeld() {
  --holds();
}

void reset_run_record() {
  record() = {};
}

void note_round_spent(const std::string& weapon_key) {
  if (held()) return;
  record().rounds_spent[weapon_key] += 1;
}

void note_projectile_made(const std::string& object) {
  if (held()) return;
  record().projectiles_made[object] += 1;
}

void note_kill(const std::string& object) {
  if (held()) return;
  record().kills[object] += 1;
  record().since_dawn.kills += 1;
}

void note_loss(const std::string& object, bool unit) {
  if (held()) return;
  record().losses[object] += 1;
  (unit ? record().since_dawn.units_lost : record().since_dawn.structures_lost) += 1;
}

void note_portal_opened() {
  if (held()) return;
  RunRecord& r = record();
  r.portals_opened += 1;
  // A portal opened before the first dusk (a mission's, the debug console's) is in the total only.
  for (auto c = r.day_changes.rbegin(); c != r.day_changes.rend(); ++c) {
    // Walks back from the newest entry and stops at a dawn. After dusk, dawn, dusk the last dusk
    // gets the portal; after dusk, dawn none does, and the total alone grows.
    if (c->dawn) break;
    c->portals_opened += 1;
  }
}

void note_dialog_line(const std::string& speaker, const std::string& clip,
                      const std::string& text) {
  record().dialog_lines.push_back({eng::step_count(), speaker, clip, text});
}

void note_widget_report(const std::string& widget, const std::string& report) {
  record().widget_reports[widget] = report;
}

void note_day_change(bool dawn, double food_before, double food_after) {
  RunRecord::DayChange change{eng::step_count(), dawn, food_before, food_after, global.Famine,
                              {}, {}};
  if (dawn) {
    change.stock = colony_stock();
    // Takes the tallies and leaves zeros for the next day. A dusk leaves them running, so one
    // dawn's entry covers both the day and the night before it.
    change.day = std::exchange(record().since_dawn, {});
  }
  record().day_changes.push_back(std::move(change));
}

}  // namespace game
