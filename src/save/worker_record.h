// What the worker and soldier records share: the place of the hub a settler lived in, kept as two
// keys, and the reader's steps that give a restored settler its level's threshold and a hub near
// its old one.
#pragma once

#include "save/save_rows.h"
#include "settlers/player_npc.h"

namespace game::save {

/// The settler's hub while it has one that stands (active), else nullptr.
const eng::Instance* live_home(const obj_PlayerNPC& unit);

/// "homeX" and "homeY": the place of the settler's live home, -1 without one. Read before the
/// settler is made and used only to find the hub again: the settler's own `homeX` and `homeY`
/// (a soldier's spot) are another thing.
template <class T>
Row<T> home_x() {
  return {"homeX",
          ValueKind::Real,
          [](const T& t) {
            const eng::Instance* h = live_home(t);
            return eng::Value(h ? static_cast<double>(h->x) : -1.0);
          },
          nullptr,
          -1.0,
          false};
}
template <class T>
Row<T> home_y() {
  return {"homeY",
          ValueKind::Real,
          [](const T& t) {
            const eng::Instance* h = live_home(t);
            return eng::Value(h ? static_cast<double>(h->y) : -1.0);
          },
          nullptr,
          -1.0,
          false};
}

/// After the saved values: `xpToLevel` of the restored level, then, when a home place was saved,
/// the nearest hub of the settler's home kind to it is offered the settler (a full or sleeping
/// hub turns it away, and its own search finds it one later).
void settle_restored(obj_PlayerNPC& unit, double homeX, double homeY);
/// Ends the walk out the settler was made on: it stands where it was saved and its states take it
/// on from there at their next tick.
void stop_walk_out(obj_PlayerNPC& unit);

}  // namespace game::save
