// The barracks and town-hall records: written as common buildings, read back by readers of their
// own that also wake the defences an upgrade switched on, which the record does not hold.
#include <array>

#include "economy/hubs.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "save/common_building_record.h"
#include "save/records.h"

namespace game::save {
namespace {

/// The common reader wakes nothing; from level 2 the barracks' turret and the town hall's corner
/// pulsers stand switched on, as the upgrade left them. The level is the one read, so a missing
/// key wakes nothing.
bool upgraded(double level) {
  return eng::real_gt(level, 1);
}

void wake_turret(obj_Barracks& barracks, const Values<obj_Barracks>& v) {
  if (upgraded(v.real("level"))) eng::instance_activate_object(barracks.turret);
}

void wake_pulsers(obj_TownHall& hall, const Values<obj_TownHall>& v) {
  if (!upgraded(v.real("level")) || !eng::ds_exists(hall.turretList, eng::ds_type_list)) return;
  for (int i = 0; i < eng::ds_list_size(hall.turretList); ++i)
    eng::instance_activate_object(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(hall.turretList, i).real()));
}

template <class T, void (*Wake)(T&, const Values<T>&)>
const Record<T>& with_defences() {
  static const std::array rows = common_rows<T>();
  static const Record<T> rec{rows, nullptr, Wake};
  return rec;
}

const std::array kBarracks = {NamedRecord{
    "obj_Barracks", per_kind<obj_Barracks, with_defences<obj_Barracks, wake_turret>>()}};
const std::array kTownHall = {NamedRecord{
    "obj_TownHall", per_kind<obj_TownHall, with_defences<obj_TownHall, wake_pulsers>>()}};

}  // namespace

KindRecord barracks_record(std::string_view kind) {
  return find_record("barracks", kBarracks, kind);
}
KindRecord town_hall_record(std::string_view kind) {
  return find_record("town hall", kTownHall, kind);
}

}  // namespace game::save
