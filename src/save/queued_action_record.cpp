// The queued action record: every training or upgrade queue whose master stands, with its timer,
// state, items, command and its master's place and kind, by which the reader finds the master
// again.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "economy/training_queue.h"
#include "engine/debug.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "save/records.h"

namespace game::save {
namespace {

using Q = obj_QueuedAction;

/// A queue whose master is gone is not worth keeping; its index is still used up.
bool without_master(const Q& q) {
  return !eng::find_active(q.master);
}

/// The master's place and kind: written, and read for the link the reader makes; never assigned.
template <auto Axis>
Row<Q> master_place(std::string_view key) {
  return {key, ValueKind::Real, [](const Q& q) {
            const eng::Instance* m = eng::find_active(q.master);
            return eng::Value(m ? static_cast<double>(m->*Axis) : 0.0);
          }};
}
Row<Q> master_kind() {
  return {"masterObjectIndex", ValueKind::Real, [](const Q& q) {
            const eng::Instance* m = eng::find_active(q.master);
            return eng::Value(m ? static_cast<double>(m->object_index) : 0.0);
          }};
}

/// The instance of the saved master's kind nearest its saved place; noone when the kind is no
/// object (a damaged file) or has no instance.
eng::InstanceId find_master(const Values<Q>& v) {
  const double kind = v.real("masterObjectIndex");
  if (std::floor(kind) != kind || kind < 0 || kind > std::numeric_limits<eng::ObjectIndex>::max() ||
      !eng::object_exists(static_cast<eng::ObjectIndex>(kind)))
    return eng::noone;
  return eng::instance_nearest(v.real("masterX"), v.real("masterY"),
                               static_cast<eng::ObjectIndex>(kind));
}

/// A queue whose master's kind has no instance is not made; the others still are.
Q* create_queue(eng::ObjectIndex kind, const Values<Q>& v) {
  if (find_master(v) == eng::noone) {
    eng::show_debug_message("save: no master of kind " + eng::string(v["masterObjectIndex"]) +
                            " for the queue \"" + v["uiControlName"].str() + "\"; it is left out");
    return nullptr;
  }
  return eng::as<Q>(eng::instance_create(v.real("x"), v.real("y"), kind));
}

void bind_master(Q& q, const Values<Q>& v) {
  q.master = find_master(v);
}

const Record<Q>& queue() {
  static const std::array rows = {
      place_x<Q>(),
      place_y<Q>(),
      real<Q, &Q::queuedActionTimer>("queuedActionTimer"),
      real<Q, &Q::queuedActionActive>("queuedActionActive"),
      real<Q, &Q::queuedActionCount>("queuedActionCount"),
      text<Q, &Q::uiControlName>("uiControlName", ""),
      master_place<&eng::Instance::x>("masterX"),
      master_place<&eng::Instance::y>("masterY"),
      master_kind(),
  };
  static const Record<Q> rec{rows, create_queue, bind_master, without_master};
  return rec;
}

const std::array kKinds = {NamedRecord{"obj_QueuedAction", per_kind<Q, queue>()}};

}  // namespace

KindRecord queued_action_record(std::string_view kind) {
  return find_record("queued action", kKinds, kind);
}

}  // namespace game::save
