// The soldier record: the recruited soldiers and the level's own, a section each, with their kind
// and the place of the barracks a recruit lived in. A recruit joins a barracks near its old one,
// and with it that barracks' battalion, in the order the soldiers are read, so the first leads.
// The scientist a mission's commander escorts has a section of his own: where he stands, his
// health, his spot and whether he still follows.
#include <array>

#include "engine/runtime.h"
#include "save/records.h"
#include "save/worker_record.h"
#include "soldiers/battalion.h"
#include "soldiers/soldiers.h"

namespace game::save {
namespace {

/// The soldier made at its place and given its kind before the saved values, so its saved health
/// stands over the kind's full health. It has no battalion yet, so none is sorted.
FightingUnit* make_soldier(eng::ObjectIndex kind, const Values<FightingUnit>& v) {
  auto* soldier = eng::as<FightingUnit>(eng::instance_create(v.real("x"), v.real("y"), kind));
  if (soldier) scr_transform_soldier(soldier->id, v.real("soldierType"));
  return soldier;
}

void finish(FightingUnit& soldier, const Values<FightingUnit>& v) {
  settle_restored(soldier, v.real("homeX"), v.real("homeY"));
  stop_walk_out(soldier);
}

/// The kind is given by the transform when the soldier is made, not assigned afterwards.
Row<FightingUnit> kind_row() {
  Row<FightingUnit> r = real<FightingUnit, &FightingUnit::soldierType>("soldierType");
  r.set = nullptr;
  return r;
}

const Record<FightingUnit>& soldier() {
  using S = FightingUnit;
  static const std::array rows = {
      place_x<S>(),
      place_y<S>(),
      real<S, &S::hp>("hp"),
      real<S, &S::level>("level"),
      real<S, &S::startHealth>("startHealth"),
      real<S, &S::xp>("xp"),
      real<S, &S::garrisoned>("garrisoned"),
      kind_row(),
      home_x<S>(),
      home_y<S>(),
  };
  static const Record<S> rec{rows, make_soldier, finish};
  return rec;
}

/// Whether the scientist still follows the commander: his Create puts him among the followers,
/// and the mission lets him go.
Row<FightingUnit> following_row() {
  Row<FightingUnit> r = real<FightingUnit, &FightingUnit::follow>("follow");
  r.set = [](FightingUnit& unit, const eng::Value& v) { scr_follow_player(unit, v.real()); };
  return r;
}

const Record<FightingUnit>& scientist() {
  using S = FightingUnit;
  static const std::array rows = {
      place_x<S>(),
      place_y<S>(),
      real<S, &S::hp>("hp"),
      // The spot he walks back to once he no longer follows.
      real<S, &S::homeX>("spotX"),
      real<S, &S::homeY>("spotY"),
      following_row(),
  };
  static const Record<S> rec{rows, nullptr, [](S& s, const Values<S>&) { stop_walk_out(s); }};
  return rec;
}

KindRecord scientist_kind() {
  return per_kind<FightingUnit, scientist>();
}

const std::array kKinds = {
    NamedRecord{"obj_PlayerSoldier", per_kind<FightingUnit, soldier>()},
    NamedRecord{"obj_PlayerSoldierProp", per_kind<FightingUnit, soldier>()},
    NamedRecord{"obj_Scientist", added_later<scientist_kind>()},
};

}  // namespace

KindRecord soldier_record(std::string_view kind) {
  return find_record("soldier", kKinds, kind);
}

}  // namespace game::save
