// The worker record: the settlers of the five trades, a section each, with what they carry and
// the place of the hub they lived in, where the reader finds them a hub again.
#include "save/worker_record.h"

#include <array>

#include "engine/math.h"
#include "engine/runtime.h"
#include "save/records.h"
#include "settlers/experience.h"
#include "settlers/homes.h"

namespace game::save {

const eng::Instance* live_home(const obj_PlayerNPC& unit) {
  return eng::is_true(unit.hasHome) ? eng::find_active(unit.home) : nullptr;
}

void settle_restored(obj_PlayerNPC& unit, double homeX, double homeY) {
  unit.xpToLevel = scr_npc_get_xp_for_level(unit.level);
  if (eng::real_eq(homeX, -1) || eng::real_eq(homeY, -1)) return;
  // The level's soldiers have no home kind (-1, which as a target would be the caller).
  if (unit.homeObjectIndex < 0 || !eng::instance_exists(unit.homeObjectIndex)) return;
  scr_attempt_to_add_to_hub(unit.id, eng::instance_nearest(homeX, homeY, unit.homeObjectIndex));
}

void stop_walk_out(obj_PlayerNPC& unit) {
  unit.path_end();
  unit.live = 1;
}

namespace {

void finish(obj_PlayerNPC& worker, const Values<obj_PlayerNPC>& v) {
  settle_restored(worker, v.real("homeX"), v.real("homeY"));
  if (eng::is_true(worker.garrisoned)) {
    // The town hall's head count is not saved and the states start again, so a worker kept inside
    // would stay hidden for good. It keeps the walk out it was made on, down out of the hall's
    // middle as a sheltered settler leaves; while the alarm still sounds, its watcher sends it
    // back in, counted again.
    worker.garrisoned = 0;
  } else {
    stop_walk_out(worker);
  }
}

const Record<obj_PlayerNPC>& worker() {
  using W = obj_PlayerNPC;
  static const std::array rows = {
      place_x<W>(),
      place_y<W>(),
      real<W, &W::hp>("hp"),
      real<W, &W::level>("level"),
      real<W, &W::startHealth>("startHealth"),
      real<W, &W::resCount>("resCount"),
      real<W, &W::resCount2>("resCount2"),
      real<W, &W::xp>("xp"),
      real<W, &W::garrisoned>("garrisoned"),
      home_x<W>(),
      home_y<W>(),
  };
  static const Record<W> rec{rows, nullptr, finish};
  return rec;
}

const std::array kKinds = {
    NamedRecord{"obj_Fisherman", per_kind<obj_PlayerNPC, worker>()},
    NamedRecord{"obj_Farmer", per_kind<obj_PlayerNPC, worker>()},
    NamedRecord{"obj_Builder", per_kind<obj_PlayerNPC, worker>()},
    NamedRecord{"obj_Miner", per_kind<obj_PlayerNPC, worker>()},
    NamedRecord{"obj_Lumberjack", per_kind<obj_PlayerNPC, worker>()},
};

}  // namespace

KindRecord worker_record(std::string_view kind) {
  return find_record("worker", kKinds, kind);
}

}  // namespace game::save
