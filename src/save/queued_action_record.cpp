// The queued action record: every training or upgrade queue whose building stands, with its
// timer, state, items, command and the building's place and kind, by which the reader finds the
// building again and gives the queue back to its button.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "economy/training_queue.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "gui/button.h"
#include "hud/info_box.h"
#include "hud/info_box_owner.h"
#include "save/records.h"

namespace game::save {
namespace {

using Q = obj_QueuedAction;

/// The instance a queue trains or buys for: the owner of the info box its button sits in, or the
/// master itself when that is no info box. Every info box stands at the room's corner, so the
/// box's own place would find any of them again; its owner's place finds the right one.
const eng::Instance* owner_of(const Q& q) {
  const eng::Instance* m = eng::find_instance(q.master);
  if (const auto* box = dynamic_cast<const obj_SelectedInfoBox*>(m))
    return eng::find_active(box->master);
  return m && eng::find_active(m->id) ? m : nullptr;
}

/// A queue whose owner is gone is not worth keeping; its index is still used up.
bool without_master(const Q& q) {
  return !owner_of(q);
}

/// The owner's place and kind: written, and read for the link the reader makes; never assigned.
template <auto Axis>
Row<Q> master_place(std::string_view key) {
  return {key, ValueKind::Real, [](const Q& q) {
            const eng::Instance* m = owner_of(q);
            return eng::Value(m ? static_cast<double>(m->*Axis) : 0.0);
          }};
}
Row<Q> master_kind() {
  return {"masterObjectIndex", ValueKind::Real, [](const Q& q) {
            const eng::Instance* m = owner_of(q);
            return eng::Value(m ? static_cast<double>(m->object_index) : 0.0);
          }};
}

/// The instance of the saved owner's kind nearest its saved place; noone when the kind is no
/// object (a damaged file) or has no instance.
eng::InstanceId find_master(const Values<Q>& v) {
  const double kind = v.real("masterObjectIndex");
  if (std::floor(kind) != kind || kind < 0 || kind > std::numeric_limits<eng::ObjectIndex>::max() ||
      !eng::object_exists(static_cast<eng::ObjectIndex>(kind)))
    return eng::noone;
  return eng::instance_nearest(v.real("masterX"), v.real("masterY"),
                               static_cast<eng::ObjectIndex>(kind));
}

/// A queue whose owner's kind has no instance is not made; the others still are.
Q* create_queue(eng::ObjectIndex kind, const Values<Q>& v) {
  if (find_master(v) == eng::noone) {
    eng::show_debug_message("save: no master of kind " + eng::string(v["masterObjectIndex"]) +
                            " for the queue \"" + v["uiControlName"].str() + "\"; it is left out");
    return nullptr;
  }
  return eng::as<Q>(eng::instance_create(v.real("x"), v.real("y"), kind));
}

/// The queue serves the owner's info box again, and the box's button of its command holds it, so
/// the button shows its countdown and a click adds to it rather than starting a second queue.
void bind_master(Q& q, const Values<Q>& v) {
  const eng::InstanceId owner = find_master(v);
  const auto* holder = dynamic_cast<const InfoBoxOwner*>(eng::find_active(owner));
  auto* box = holder ? eng::as<obj_SelectedInfoBox>(holder->infoBox) : nullptr;
  if (!box) {
    q.master = owner;
    return;
  }
  q.master = box->id;
  for (int i = 0; i < eng::ds_list_size(box->btnlist); ++i) {
    obj_Btn* button = scr_info_box_button(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(box->btnlist, i).real()));
    if (!button || button->uiControlName != q.uiControlName) continue;
    if (button->queuedAction != q.id && eng::instance_exists(button->queuedAction))
      eng::instance_destroy(button->queuedAction);
    button->queuedAction = q.id;
    return;
  }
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

/// Saves made before the queues were kept have no section of them: such a file holds no queue
/// rather than a fault.
KindRecord queues() {
  KindRecord r = per_kind<Q, queue>();
  r.check = [](const eng::IniFile& file, eng::ObjectIndex kind, Problems& problems) {
    if (file.section_exists(section_of(kind))) per_kind<Q, queue>().check(file, kind, problems);
  };
  return r;
}

const std::array kKinds = {NamedRecord{"obj_QueuedAction", queues()}};

}  // namespace

KindRecord queued_action_record(std::string_view kind) {
  return find_record("queued action", kKinds, kind);
}

}  // namespace game::save
