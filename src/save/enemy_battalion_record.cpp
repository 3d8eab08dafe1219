// The enemy battalion record: every enemy battalion with its group state, and, in a second section,
// the data-driven enemies of its unit list, keyed by the battalion's index and the unit's position
// ("x2_0"), so that each battalion gets its own units back.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemies/older_enemies.h"
#include "enemies/spawning.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "save/records.h"

namespace game::save {
namespace {

constexpr std::string_view kSizeKey = "battalionSize";

/// The units' section: the battalions' section with "Unit" appended.
std::string unit_section_of(eng::ObjectIndex kind) {
  return section_of(kind) + "Unit";
}

/// The data-driven enemies of the battalion's list, leader first. Anything else the list may
/// name (an enemy of the older kinds, an id that has gone) is not saved.
std::vector<const obj_GenericEnemy*> units_of(const obj_Battalion& b) {
  std::vector<const obj_GenericEnemy*> out;
  if (!eng::ds_exists(b.unitList, eng::ds_type_list)) return out;
  for (int j = 0; j < eng::ds_list_size(b.unitList); ++j) {
    const auto id = static_cast<eng::InstanceId>(eng::ds_list_find_value(b.unitList, j).real());
    if (const auto* unit = eng::as<obj_GenericEnemy>(id)) out.push_back(unit);
  }
  return out;
}

/// How many unit entries follow the battalion: counted when written, read as a size.
Row<obj_Battalion> size_row() {
  return {kSizeKey, ValueKind::Real, [](const obj_Battalion& b) {
            return eng::Value(static_cast<double>(units_of(b).size()));
          }};
}

const std::array kBattalionRows = {
    place_x<obj_Battalion>(),
    place_y<obj_Battalion>(),
    real<obj_Battalion, &obj_Battalion::soloUnit>("soloUnit"),
    real<obj_Battalion, &obj_Battalion::dontAttackWalls>("dontAttackWalls"),
    real<obj_Battalion, &obj_Battalion::isScout>("isScout"),
    real<obj_Battalion, &obj_Battalion::startX>("startX"),
    real<obj_Battalion, &obj_Battalion::startY>("startY"),
    real<obj_Battalion, &obj_Battalion::xx>("xx"),
    real<obj_Battalion, &obj_Battalion::yy>("yy"),
    size_row(),
    real<obj_Battalion, &obj_Battalion::state>("state"),
};

/// The kind is read before the unit is made, which it selects.
Row<obj_GenericEnemy> unit_type_row() {
  return {"unitType", ValueKind::Real,
          [](const obj_GenericEnemy& u) { return eng::Value(u.unitType); }};
}

const std::array kUnitRows = {
    place_x<obj_GenericEnemy>(),
    place_y<obj_GenericEnemy>(),
    real<obj_GenericEnemy, &obj_GenericEnemy::startHealth>("startHealth"),
    real<obj_GenericEnemy, &obj_GenericEnemy::hp>("hp"),
    unit_type_row(),
    real<obj_GenericEnemy, &obj_GenericEnemy::unitRank>("unitRank"),
    real<obj_GenericEnemy, &obj_GenericEnemy::statModifier>("statModifier"),
    real<obj_GenericEnemy, &obj_GenericEnemy::isStationary>("isStationary"),
    real<obj_GenericEnemy, &obj_GenericEnemy::stationaryRadius>("stationaryRadius"),
    real<obj_GenericEnemy, &obj_GenericEnemy::stationaryX>("stationaryX"),
    real<obj_GenericEnemy, &obj_GenericEnemy::stationaryY>("stationaryY"),
};

/// A stored battalion size as a count: a whole number from 0 to kMaxCount, else 0 (the load's
/// check has refused every file that holds such a size).
bool is_size(double n) {
  return n >= 0 && n <= kMaxCount && std::floor(n) == n;
}
int size_of(double n) {
  return is_size(n) ? static_cast<int>(n) : 0;
}

void write(eng::IniFile& file, eng::ObjectIndex kind) {
  const std::string section = section_of(kind);
  const std::string units = unit_section_of(kind);
  file.section_delete(section);
  // The units' section goes too, so that nothing of an earlier save into the same file is left.
  file.section_delete(units);
  int i = 0;
  for (eng::Instance* inst : instances_of(kind)) {
    const auto& battalion = static_cast<const obj_Battalion&>(*inst);
    write_rows<obj_Battalion>(file, section, i, battalion, kBattalionRows);
    int j = 0;
    for (const obj_GenericEnemy* unit : units_of(battalion)) {
      for (const Row<obj_GenericEnemy>& row : kUnitRows)
        write_value(file, units, key_at(row.key, i, j), row.kind, row.get(*unit));
      ++j;
    }
    ++i;
  }
  file.write_real(section, "count", i);
}

/// Unit j of battalion i, spawned into `battalion` as a unit of its saved kind; then the saved
/// values replace what its kind, rank and the difficulty gave it, without scaling it again.
/// Noone when no unit was made.
eng::InstanceId read_unit(const eng::IniFile& file, const std::string& units, int i, int j,
                          eng::InstanceId battalion) {
  Values<obj_GenericEnemy> v(kUnitRows);
  for (std::size_t r = 0; r < kUnitRows.size(); ++r)
    v.at(r) = read_value(file, units, key_at(kUnitRows[r].key, i, j), kUnitRows[r].kind,
                         kUnitRows[r].def);
  auto* unit = eng::as<obj_GenericEnemy>(
      scr_spawn_enemy(v.real("x"), v.real("y"), battalion, v.real("unitType")));
  if (!unit) return eng::noone;
  for (std::size_t r = 0; r < kUnitRows.size(); ++r)
    if (kUnitRows[r].set) kUnitRows[r].set(*unit, v.at(r));
  return unit->id;
}

/// The enemies of the older kinds are not saved and stay, but the battalions they were in went
/// with the clean-up: each looks for one again.
void rejoin_older_enemies() {
  eng::each<obj_Enemy>([](obj_Enemy& e) {
    if (e.battalion != eng::noone && !eng::as<obj_Battalion>(e.battalion)) e.battalion_gone();
  });
}

void read(const eng::IniFile& file, eng::ObjectIndex kind) {
  const std::string section = section_of(kind);
  const std::string units = unit_section_of(kind);
  const int count = read_count(file, section);
  // Every data-driven enemy goes, Zezeru builders too, as none is kept outside a battalion's
  // record; each leaves its battalion, which ends a battalion it leaves empty.
  {
    const CleanUp clean_up;
    eng::instance_destroy(eng::object_index_of<obj_GenericEnemy>());
    destroy_kind(kind);
  }
  for (int i = 0; i < count; ++i) {
    Values<obj_Battalion> v = read_rows_before<obj_Battalion>(file, section, i, kBattalionRows);
    auto* battalion = eng::as<obj_Battalion>(eng::instance_create(v.real("x"), v.real("y"), kind));
    if (!battalion) continue;
    read_rows_after<obj_Battalion>(file, section, i, *battalion, v, kBattalionRows);
    const eng::InstanceId id = battalion->id;
    const int size = size_of(v.real(kSizeKey));
    std::vector<eng::InstanceId> made;
    for (int j = 0; j < size; ++j)
      if (const eng::InstanceId unit = read_unit(file, units, i, j, id); unit != eng::noone)
        made.push_back(unit);
    // Each unit's joining sorts the list, which may shuffle the units of a class among
    // themselves; the saved order is already sorted, so the units take it back.
    if (auto* b = eng::as<obj_Battalion>(id); b && eng::ds_exists(b->unitList, eng::ds_type_list)) {
      eng::ds_list_clear(b->unitList);
      for (const eng::InstanceId unit : made)
        if (eng::instance_exists(unit)) eng::ds_list_add(b->unitList, unit);
    }
  }
  rejoin_older_enemies();
}

/// The pattern's checks of the battalions, each battalion's size and all of them together (before
/// any unit is looked at, so a damaged size costs nothing), and every unit's reals.
void check(const eng::IniFile& file, eng::ObjectIndex kind, Problems& problems) {
  const std::string section = section_of(kind);
  const std::string units = unit_section_of(kind);
  if (!check_kind<obj_Battalion>(file, section, kBattalionRows, problems)) return;
  const int count = read_count(file, section);
  std::vector<int> sizes(static_cast<std::size_t>(count), 0);
  double all_units = 0;
  for (int i = 0; i < count; ++i) {
    const std::string key = key_at(kSizeKey, i);
    const double size = file.read_real(section, key, 0);
    if (!is_size(size)) {
      problems.add("[" + section + "] " + key + " is not a number of units");
      continue;
    }
    sizes[static_cast<std::size_t>(i)] = size_of(size);
    all_units += size;
  }
  if (all_units > kMaxCount) {
    problems.add("[" + section + "] holds more units than a save may hold");
    return;
  }
  if (!check_entries(file, units, all_units, problems)) return;
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < sizes[static_cast<std::size_t>(i)]; ++j)
      for (const Row<obj_GenericEnemy>& row : kUnitRows)
        check_real(file, units, key_at(row.key, i, j), problems);
}

std::vector<SectionKeys> keys(eng::ObjectIndex kind) {
  std::vector<std::string> battalion = key_names<obj_Battalion>(kBattalionRows);
  battalion.emplace_back("count");
  return {{section_of(kind), std::move(battalion)},
          {unit_section_of(kind), key_names<obj_GenericEnemy>(kUnitRows)}};
}

const std::array kKinds = {NamedRecord{"obj_Battalion", {write, read, check, keys}}};

}  // namespace

KindRecord enemy_battalion_record(std::string_view kind) {
  return find_record("enemy battalion", kKinds, kind);
}

}  // namespace game::save
