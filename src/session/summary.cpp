/*
 * Prints the state of a game as plain text, one fact to a line, for a reader outside the program.
 * It draws on two sources: the run record, which holds what happened along the way, and the live
 * globals and instances, which show how things stand at the moment of the call. The sections come
 * in a fixed order, and a section whose object doesn't exist is mostly left out instead of being
 * printed as zeros. Nothing in the game is changed by it.
 */
#include "session/summary.h"

#include <map>
#include <ostream>
#include <string>

#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/follower.h"
#include "game/globals.h"
#include "game/run_record.h"
#include "player/player.h"
#include "render/shadow_layers.h"

namespace game {

namespace {
void line(std::ostream& out, const char* name, double v) {
  out << name << " = " << eng::string(v) << "\n";
}

// The map is sorted by key, so the lines come in name order whatever order the events happened in.
void tallies(std::ostream& out, const char* prefix, const std::map<std::string, double>& t) {
  for (const auto& [name, n] : t) out << prefix << name << " = " << eng::string(n) << "\n";
}
}  // namespace

void write_summary(std::ostream& out) {
  const RunRecord& run = run_record();
  line(out, "Health", global.Health);
  line(out, "Day", global.Day);
  line(out, "Level", global.Level);
  line(out, "DayLength", global.DayLength);
  line(out, "Famine", global.Famine);
  line(out, "Paused", global.Paused);
  line(out, "difficulty", global.difficulty);
  // The day's phase, which the clock of the top bar shows.
  if (const obj_ShadowLayer* layer = eng::first<obj_ShadowLayer>())
    line(out, "lighting", layer->lighting);
  // Without an upgrades controller these four lines are missing, which differs from an upgrade
  // reported as 0.
  if (const obj_PlayerUpgradesController* u = eng::first<obj_PlayerUpgradesController>()) {
    line(out, "upgrades.hasDamageBoost1", u->hasDamageBoost1);
    line(out, "upgrades.hasHitpointBoost1", u->hasHitpointBoost1);
    line(out, "upgrades.hasSpeedBoost1", u->hasSpeedBoost1);
    line(out, "upgrades.hasRegenBoost1", u->hasRegenBoost1);
  }
  // Dusks and dawns share one count: a dusk, a dawn and a dusk are dayChange.1, .2 and .3.
  int n = 0;
  for (const RunRecord::DayChange& c : run.day_changes) {
    out << "dayChange." << ++n << " = " << (c.dawn ? "dawn" : "dusk") << " at step " << c.step;
    if (c.dawn) {
      out << ", food " << eng::string(c.food_before) << " -> " << eng::string(c.food_after)
          << ", famine " << eng::string(c.famine);
    }
    out << "\n";
    const std::string record = "dayChange." + std::to_string(n);
    // A dusk has only its portals to report; the stock, kills and losses below belong to dawns.
    if (!c.dawn) {
      line(out, (record + ".portalsOpened").c_str(), c.portals_opened);
      continue;
    }
    out << record << ".stock =";
    // The first item follows a space and later ones a comma, as in "food 132, gold 0, wood 310".
    // An empty stock leaves just the name and the equals sign.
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
  line(out, "portalsOpened", run.portals_opened);
  // Prints nothing for an id that holds no map. The walk ends when the next key comes back
  // undefined.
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
  // The count restarts, so dialogue is numbered from 1 apart from the day changes.
  n = 0;
  for (const RunRecord::DialogLine& l : run.dialog_lines)
    out << "dialog." << ++n << " = at step " << l.step << " by " << l.speaker << ", " << l.clip
        << ", \"" << l.text << "\"\n";
  for (const auto& [widget, report] : run.widget_reports)
    out << "widget." << widget << " = " << report << "\n";
  tallies(out, "roundsSpent.", run.rounds_spent);
  tallies(out, "projectilesMade.", run.projectiles_made);
  tallies(out, "kills.", run.kills);
  tallies(out, "lost.", run.losses);
  // The colony's workers by trade, looked up by name to keep the settlers' headers out.
  for (const char* trade :
       {"obj_Builder", "obj_Farmer", "obj_Fisherman", "obj_Lumberjack", "obj_Miner"}) {
    // A trade that isn't registered is reported as 0, so all five lines appear in each summary.
    const eng::ObjectIndex kind = eng::objects().find(trade);
    out << "settlers." << trade << " = " << (kind < 0 ? 0 : eng::instance_number(kind)) << "\n";
  }
  // Each soldier's place and whether it follows the commander, in the order they came.
  int soldier = 0;
  // Unlike the trades, an unregistered soldier kind prints no line at all.
  if (const eng::ObjectIndex kind = eng::objects().find("obj_PlayerSoldier"); kind >= 0) {
    eng::with(kind, [&](eng::Instance& s) {
      out << "soldier." << ++soldier << " = " << eng::string(s.x) << ", " << eng::string(s.y)
          << ", " << eng::get(s.id, &Follower::stance) << "\n";
    });
  }
}

}  // namespace game
