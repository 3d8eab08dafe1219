// The objective panel's record: the running mission's title, music, counters and stage in the
// panel's section (keys without index, no "count"), then its two lists of objectives, each in a
// section of its own kind, an objective's keys followed by its place in its list. The reader
// gives the panel its values, then makes every listed objective afresh in its place, so a place
// in the main list (an objective's objToActivate) names the same objective after a load.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/value.h"
#include "mission_scripting/building_objective_plot.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "save/records.h"

namespace game::save {
namespace {

using Panel = obj_ObjectivePanel;
using Objective = obj_ObjectiveUnit;
using Bonus = obj_ObjectiveUnitOptional;

constexpr std::string_view kPanelSection = "obj_ObjectivePanel";

/// An asset index (a sound, a timeline) as saved: a value no index can take gives noone.
eng::AssetIndex asset_index(double v) {
  constexpr double lo = std::numeric_limits<eng::AssetIndex>::min();
  constexpr double hi = std::numeric_limits<eng::AssetIndex>::max();
  return v >= lo && v <= hi && std::floor(v) == v ? static_cast<eng::AssetIndex>(v) : eng::noone;
}

// Every row below defaults to the instance's value when the reader comes to it: the panel's
// current one, a new objective's own from its Create.

/// An asset index member, stored as a number.
template <class T, auto M>
Row<T> asset(std::string_view key) {
  return {key,
          ValueKind::Real,
          [](const T& t) { return eng::Value(static_cast<double>(t.*M)); },
          [](T& t, const eng::Value& v) { t.*M = asset_index(v.real()); },
          0.0,
          true};
}
/// A text that may be noone, stored as the text or as "-4".
template <class T, auto M>
Row<T> text_or_noone(std::string_view key) {
  return {key,
          ValueKind::StringOrNoone,
          [](const T& t) { return eng::Value(t.*M); },
          [](T& t, const eng::Value& v) { t.*M = v; },
          eng::Value(),
          true};
}
/// A value member stored as a number (a text is stored as its leading number).
template <class T, auto M>
Row<T> value_as_real(std::string_view key) {
  return {key,
          ValueKind::Real,
          [](const T& t) { return eng::Value(t.*M); },
          [](T& t, const eng::Value& v) { t.*M = v; },
          eng::Value(),
          true};
}
template <class T, int N>
Row<T> own_alarm(std::string_view key) {
  Row<T> r = alarm<T, N>(key);
  r.own_default = true;
  return r;
}

const std::array<Row<Panel>, 17>& panel_rows() {
  static const std::array rows = {
      text<Panel, &Panel::title>("title"),
      text<Panel, &Panel::desc>("desc"),
      asset<Panel, &Panel::musicTheme>("musicTheme"),
      real_own<Panel, &Panel::restrictTheme>("restrictTheme"),
      real_own<Panel, &Panel::loopMusic>("loopMusic"),
      real_own<Panel, &Panel::nextUnlocked>("nextUnlocked"),
      real_own<Panel, &Panel::portalsDestroyed>("portalsDestroyed"),
      real_own<Panel, &Panel::barracksDestroyed>("barracksDestroyed"),
      real_own<Panel, &Panel::bannersDestroyed>("bannersDestroyed"),
      real_own<Panel, &Panel::oxygenTowersDestroyed>("oxygenTowersDestroyed"),
      real_own<Panel, &Panel::enemyCount>("enemyCount"),
      real_own<Panel, &Panel::enemiesDestroyed>("enemiesDestroyed"),
      real_own<Panel, &Panel::refugeesSaved>("refugeesSaved"),
      real_own<Panel, &Panel::defensiveObjectivesLost>("defensiveObjectivesLost"),
      real_own<Panel, &Panel::buildingsOnPlots>("buildingsOnPlots"),
      real_own<Panel, &Panel::piecesCollected>("piecesCollected"),
      real_own<Panel, &Panel::stage>("stage"),
  };
  return rows;
}

/// The keys both lists write, in their order.
template <class T>
std::vector<Row<T>> shared_rows() {
  return {
      real_own<T, &T::type>("type"),
      real_own<T, &T::complete>("complete"),
      real_own<T, &T::active>("active"),
      real_own<T, &T::objToActivate>("objToActivate"),
      real_own<T, &T::isOptional>("isOptional"),
      real_own<T, &T::isHidden>("isHidden"),
      text_or_noone<T, &T::desc>("desc"),
      text_or_noone<T, &T::hint>("hint"),
      real_own<T, &T::objectiveId>("objectiveId"),
      text_or_noone<T, &T::warningText>("warningText"),
      value_as_real<T, &T::warningActor>("warningActor"),
      asset<T, &T::warningAudio>("warningAudio"),
      real_own<T, &T::warningTime>("warningTime"),
      real_own<T, &T::warningCount>("warningCount"),
      real_own<T, &T::minFood>("minFood"),
      real_own<T, &T::minGold>("minGold"),
      real_own<T, &T::minWood>("minWood"),
      real_own<T, &T::minPop>("minPop"),
      real_own<T, &T::destination>("destination"),
      real_own<T, &T::minDay>("minDay"),
      real_own<T, &T::refugeesNeeded>("refugeesNeeded"),
      real_own<T, &T::buildingsNeededOnPlots>("buildingsNeededOnPlots"),
      real_own<T, &T::portalsDestroyed>("portalsDestroyed"),
      real_own<T, &T::portalCount>("portalCount"),
      real_own<T, &T::piecesNeeded>("piecesNeeded"),
      real_own<T, &T::startingObjectiveCount>("startingObjectiveCount"),
      text_or_noone<T, &T::executeScriptOnComplete>("executeScriptOnComplete"),
      real_own<T, &T::minWalls>("minWalls"),
      real_own<T, &T::minTowers>("minTowers"),
      real_own<T, &T::minLumbercamps>("minLumbercamps"),
      real_own<T, &T::minMiningCamps>("minMiningCamps"),
      real_own<T, &T::minWharfs>("minWharfs"),
      real_own<T, &T::minFarms>("minFarms"),
      real_own<T, &T::minBarns>("minBarns"),
      real_own<T, &T::minBarracks>("minBarracks"),
      real_own<T, &T::minShelters>("minShelters"),
      real_own<T, &T::minAutoturrets>("minAutoturrets"),
      real_own<T, &T::minImmturrets>("minImmturrets"),
      real_own<T, &T::minBarrels>("minBarrels"),
      real_own<T, &T::minTeleporters>("minTeleporters"),
      real_own<T, &T::minArmories>("minArmories"),
      real_own<T, &T::minAscensionPortals>("minAscensionPortals"),
      real_own<T, &T::minGranaries>("minGranaries"),
      real_own<T, &T::minFishermen>("minFishermen"),
      real_own<T, &T::minLumberjacks>("minLumberjacks"),
      real_own<T, &T::minFarmers>("minFarmers"),
      real_own<T, &T::minMiners>("minMiners"),
      real_own<T, &T::minSoldiers>("minSoldiers"),
      own_alarm<T, 1>("alarm1"),
      own_alarm<T, 2>("alarm2"),
      own_alarm<T, 3>("alarm3"),
  };
}

/// The upgrade, supply and timeline goals, last in both lists: without them a loaded objective
/// of those kinds would wait for nothing and be complete at once.
template <class T>
std::vector<Row<T>> goal_rows() {
  return {
      real_own<T, &T::minUpgradedWalls>("minUpgradedWalls"),
      real_own<T, &T::minUpgradedTurrets>("minUpgradedTurrets"),
      real_own<T, &T::minSoldierUpgrades>("minSoldierUpgrades"),
      real_own<T, &T::minAssaultRifleAmmo>("minAssaultRifleAmmo"),
      real_own<T, &T::minHealthPack>("minHealthPack"),
      // The index first: the position is the place on that timeline.
      asset<T, &T::timeline_index>("timeline_index"),
      real_own<T, &T::timeline_position>("timeline_position"),
  };
}

template <class T>
std::vector<Row<T>> joined(std::vector<Row<T>> a, const std::vector<Row<T>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Row<Objective>>& main_rows() {
  static const std::vector<Row<Objective>> rows =
      joined(shared_rows<Objective>(), goal_rows<Objective>());
  return rows;
}

const std::vector<Row<Bonus>>& bonus_rows() {
  static const std::vector<Row<Bonus>> rows =
      joined(joined(shared_rows<Bonus>(),
                    {
                        real_own<Bonus, &Bonus::goldReward>("goldReward"),
                        real_own<Bonus, &Bonus::woodReward>("woodReward"),
                        real_own<Bonus, &Bonus::foodReward>("foodReward"),
                        real_own<Bonus, &Bonus::minObjective>("minObjective"),
                        real_own<Bonus, &Bonus::maxObjective>("maxObjective"),
                    }),
             goal_rows<Bonus>());
  return rows;
}

int list_size(eng::DsId list) {
  return eng::ds_exists(list, eng::ds_type_list) ? eng::ds_list_size(list) : 0;
}

/// The live objective of kind T at place i of the list; nullptr for a place that holds none.
template <class T>
const T* listed(eng::DsId list, int i) {
  const eng::Value entry = eng::ds_list_find_value(list, i);
  if (!entry.is_real()) return nullptr;
  const double id = entry.real();
  if (!(id >= 0 && id <= std::numeric_limits<eng::InstanceId>::max())) return nullptr;
  return eng::as<T>(static_cast<eng::InstanceId>(id));
}

/// The objectives the mission scripts keep in hand from one stage to the next (`objective`,
/// `objective2`): stored as their place in the main list, -1 for one in no place of it; a load
/// gives them the objectives made afresh at those places, never an objective it took away.
constexpr std::array<std::pair<std::string_view, eng::InstanceId Panel::*>, 2> kInHand = {{
    {"objective", &Panel::objective},
    {"objective2", &Panel::objective2},
}};

double place_in_main_list(const Panel& panel, eng::InstanceId objective) {
  if (!eng::ds_exists(panel.objList, eng::ds_type_list) || objective == eng::noone) return -1;
  return eng::ds_list_find_index(panel.objList, static_cast<double>(objective));
}

eng::InstanceId objective_at(const Panel& panel, double place) {
  if (!(place >= 0 && place < list_size(panel.objList)) || std::floor(place) != place)
    return eng::noone;
  const Objective* o = listed<Objective>(panel.objList, static_cast<int>(place));
  return o ? o->id : eng::noone;
}

/// A list's section: each objective's keys at its place, "count" the places up to the last live
/// objective. A place before it that holds no live objective of the kind writes nothing but is
/// counted, so the places after it keep theirs.
template <class T>
void write_list(eng::IniFile& file, std::string_view section, eng::DsId list,
                std::span<const Row<T>> rows) {
  file.section_delete(section);
  int count = 0;
  for (int i = 0; i < list_size(list); ++i) {
    if (const T* o = listed<T>(list, i)) {
      write_rows<T>(file, section, i, *o, rows);
      count = i + 1;
    }
  }
  file.write_real(section, "count", count);
}

void write(eng::IniFile& file, eng::ObjectIndex kind) {
  const std::string section = section_of(kind);
  file.section_delete(section);
  const Panel* panel = eng::first<Panel>();
  if (panel) {
    for (const Row<Panel>& row : panel_rows())
      write_value(file, section, row.key, row.kind, row.get(*panel));
    for (const auto& [key, member] : kInHand)
      file.write_real(section, key, place_in_main_list(*panel, panel->*member));
  }
  const eng::DsId main = panel ? panel->objList : -1;
  const eng::DsId bonus = panel ? panel->objListOptional : -1;
  write_list<Objective>(file, section_of(eng::object_index_of<Objective>()), main, main_rows());
  write_list<Bonus>(file, section_of(eng::object_index_of<Bonus>()), bonus, bonus_rows());
}

/// The restored plots count their buildings again within a third of a second, from unoccupied:
/// those the saved count already holds are taken off it, so no plot is counted twice.
void leave_plots_to_recount(Panel& panel) {
  double recounting = 0;
  eng::each<obj_BuildingObjectivePlot>([&](obj_BuildingObjectivePlot& p) {
    if (!(p.isOccupied > 0.5)) recounting += 1;
  });
  panel.buildingsOnPlots -= std::min(std::max(panel.buildingsOnPlots, 0.0), recounting);
}

void tell_unknown_script(const Objective& o, std::string_view section, int i) {
  const std::string* script = o.executeScriptOnComplete.string_ptr();
  // Kept all the same: the objective then runs nothing when it completes.
  if (script && !eng::script_exists(eng::asset_get_index(*script)))
    eng::show_debug_message("save: [" + std::string(section) + "] objective " + std::to_string(i) +
                            " names no script: \"" + *script + "\"");
}

/// Empties the list, takes away the room's objectives of exactly kind T and makes the saved ones,
/// each appended to the list as it is made and then given its values in the rows' order.
template <class T>
void read_list(const eng::IniFile& file, eng::DsId list, std::span<const Row<T>> rows) {
  const eng::ObjectIndex kind = eng::object_index_of<T>();
  const std::string section = section_of(kind);
  eng::ds_list_clear(list);
  const int count = read_count(file, section);
  destroy_kind(kind);
  for (int i = 0; i < count; ++i) {
    // A place the writer left empty stays empty, so the places after it keep theirs.
    T* o = file.key_exists(section, key_at(rows.front().key, i))
               ? eng::as<T>(eng::instance_create<T>(0, 0))
               : nullptr;
    eng::ds_list_add(list, static_cast<double>(o ? o->id : eng::noone));
    if (!o) continue;
    for (const Row<T>& row : rows)
      row.set(*o, read_value(file, section, key_at(row.key, i), row.kind, row.get(*o)));
    tell_unknown_script(*o, section, i);
  }
}

void read(const eng::IniFile& file, eng::ObjectIndex kind) {
  Panel* panel = eng::first<Panel>();
  if (!panel || !eng::ds_exists(panel->objList, eng::ds_type_list) ||
      !eng::ds_exists(panel->objListOptional, eng::ds_type_list)) {
    eng::show_debug_message("save: the room has no objective panel to load; its objectives stay");
    return;
  }
  const std::string section = section_of(kind);
  eng::each<Panel>([&](Panel& p) {
    for (const Row<Panel>& row : panel_rows())
      row.set(p, read_value(file, section, row.key, row.kind, row.get(p)));
    leave_plots_to_recount(p);
  });
  std::array<double, kInHand.size()> places{};
  for (std::size_t k = 0; k < kInHand.size(); ++k)
    places[k] = read_value(file, section, kInHand[k].first, ValueKind::Real, -1.0).real();
  read_list<Objective>(file, panel->objList, main_rows());
  read_list<Bonus>(file, panel->objListOptional, bonus_rows());
  for (std::size_t k = 0; k < kInHand.size(); ++k)
    panel->*kInHand[k].second = objective_at(*panel, places[k]);
}

template <class T>
void check_list(const eng::IniFile& file, std::span<const Row<T>> rows, Problems& problems) {
  const std::string section = section_of(eng::object_index_of<T>());
  if (!check_count(file, section, problems)) return;
  const int count = read_count(file, section);
  for (int i = 0; i < count; ++i)
    for (const Row<T>& row : rows)
      if (row.kind == ValueKind::Real) check_real(file, section, key_at(row.key, i), problems);
}

void check(const eng::IniFile& file, eng::ObjectIndex kind, Problems& problems) {
  const std::string section = section_of(kind);
  for (const Row<Panel>& row : panel_rows())
    if (row.kind == ValueKind::Real) check_real(file, section, row.key, problems);
  for (const auto& [key, member] : kInHand) check_real(file, section, key, problems);
  check_list<Objective>(file, main_rows(), problems);
  check_list<Bonus>(file, bonus_rows(), problems);
}

template <class T>
SectionKeys list_keys(std::span<const Row<T>> rows) {
  std::vector<std::string> keys = key_names<T>(rows);
  keys.emplace_back("count");
  return {section_of(eng::object_index_of<T>()), std::move(keys)};
}

std::vector<SectionKeys> keys(eng::ObjectIndex kind) {
  std::vector<std::string> panel = key_names<Panel>(panel_rows());
  for (const auto& [key, member] : kInHand) panel.emplace_back(key);
  return {{section_of(kind), std::move(panel)},
          list_keys<Objective>(main_rows()),
          list_keys<Bonus>(bonus_rows())};
}

const std::array kPanels = {NamedRecord{kPanelSection, {write, read, check, keys}}};

}  // namespace

KindRecord objective_panel_record(std::string_view kind) {
  return find_record("objective panel", kPanels, kind);
}

}  // namespace game::save
