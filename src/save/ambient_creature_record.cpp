// The ambient creature record: beetles and deer by place, health and wander radius, each with the
// place of its herd, by which the reader finds the herd again.
#include <array>

#include "engine/object.h"
#include "engine/runtime.h"
#include "save/records.h"
#include "world/wildlife.h"

namespace game::save {
namespace {

/// Where the animal's herd stands. An animal that has no herd (one restored in a room without
/// herds) gives its own place, so that a later load joins it to the herd nearest to it.
const eng::Instance& herd_or_self(const WildAnimal& animal) {
  const eng::Instance* herd = eng::find_active(animal.herd_leader);
  return herd ? *herd : animal;
}

/// The herd's place: written, and read for the link the reader makes; never assigned.
template <auto Axis>
Row<WildAnimal> herd_place(std::string_view key) {
  return {key, ValueKind::Real, [](const WildAnimal& a) {
            return eng::Value(static_cast<double>(herd_or_self(a).*Axis));
          }};
}

/// Joins the animal to the herd nearest to its saved herd's place; with no herd in the room it
/// has none, and stands where it is.
void find_herd(WildAnimal& animal, const Values<WildAnimal>& v) {
  const eng::ObjectIndex herds = eng::object_index_of<obj_AmbientHerd>();
  const eng::InstanceId herd =
      eng::instance_nearest(v.real("herdLeaderX"), v.real("herdLeaderY"), herds);
  if (herd != eng::noone) animal.herd_leader = herd;
}

const Record<WildAnimal>& animal() {
  static const std::array rows = {
      place_x<WildAnimal>(),
      place_y<WildAnimal>(),
      real<WildAnimal, &WildAnimal::hp>("hp"),
      real<WildAnimal, &WildAnimal::startHealth>("startHealth"),
      real<WildAnimal, &WildAnimal::wander_radius>("wanderRadius"),
      herd_place<&eng::Instance::x>("herdLeaderX"),
      herd_place<&eng::Instance::y>("herdLeaderY"),
  };
  static const Record<WildAnimal> rec{rows, nullptr, find_herd};
  return rec;
}

const std::array kKinds = {
    NamedRecord{"obj_AmbientBeetle", per_kind<WildAnimal, animal>()},
    NamedRecord{"obj_AmbientDeer", per_kind<WildAnimal, animal>()},
};

}  // namespace

KindRecord ambient_creature_record(std::string_view kind) {
  return find_record("ambient creature", kKinds, kind);
}

}  // namespace game::save
