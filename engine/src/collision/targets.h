// Reading a target argument (an id, all, self, other, noone or an object with its children) and
// finding the instances it names near a box, for the collision queries and the path grids.
#pragma once

#include "collision/broad_phase.h"
#include "collision/mask.h"
#include "core/world.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace eng::collision {

struct Target {
  enum class Kind { None, One, All, Object };
  Kind kind = Kind::None;
  Instance* one = nullptr;  ///< Kind::One: an active instance
  ObjectIndex obj = -1;     ///< Kind::Object
};

Target resolve(InstanceId target);

/// Whether the instance (of object obj) is one that t names.
inline bool matches(const Target& t, const Instance& inst, ObjectIndex obj) {
  switch (t.kind) {
    case Target::Kind::None:
      return false;
    case Target::Kind::One:
      return t.one == &inst;
    case Target::Kind::All:
      return true;
    case Target::Kind::Object:
      return objects().is_same_or_child(obj, t.obj);
  }
  return false;
}

/// Calls fn(Instance&) for every active instance named by t, in event order.
template <class F>
void for_each_named(const Target& t, F&& fn) {
  switch (t.kind) {
    case Target::Kind::None:
      break;
    case Target::Kind::One:
      fn(*t.one);
      break;
    case Target::Kind::All:
      world().pass_all(fn);
      break;
    case Target::Kind::Object:
      for (ObjectIndex o : objects().family(t.obj))
        for (const Slot& s : world().slots(o))
          if (World::valid(s)) fn(*s.inst);
      break;
  }
}

/// A listed instance's mask: its box alone when that is exact, else worked out again.
inline Mask entry_mask(const Entry& e) {
  if (!e.exact) return mask_at(*e.inst, e.inst->x, e.inst->y);
  Mask m;
  m.box = e.box;
  return m;
}

/// inst's mask as if it stood at (x, y): the caller's own mask in a query about a place.
inline Mask placed_mask(const Instance& inst, double x, double y) {
  Mask m;
  if (!broad_phase().kept_mask_at(inst, x, y, m)) m = mask_at(inst, x, y);
  return m;
}

/// Whether the entry's mask meets m, for an entry the query reported (their boxes overlap): two
/// masks that fill their boxes meet without a closer look, which is most of a crowd's contacts.
inline bool entry_meets(const Entry& e, const Mask& m) {
  return (e.exact && m.exact) || masks_meet(entry_mask(e), m);
}

/// Whether any solid instance other than skip meets the mask. Only solid instances are looked
/// at, so a crowd that is not solid costs nothing.
inline bool any_solid(const Mask& me, const Instance* skip) {
  bool found = false;
  broad_phase().query_solid(me.box, [&](const Entry& e) {
    if (e.inst == skip) return true;
    found = entry_meets(e, me);
    return !found;
  });
  return found;
}

/// The same for a mask that fills its box `me`: the mask itself is made only for a solid
/// instance whose own mask does not fill its box, as place_free's caller in a crowd seldom
/// meets.
inline bool any_solid_filling(const Box& me, const Instance* skip) {
  bool found = false;
  broad_phase().query_solid(me, [&](const Entry& e) {
    if (e.inst == skip) return true;
    if (e.exact) {
      found = true;
    } else {
      Mask m;
      m.box = me;
      found = masks_meet(entry_mask(e), m);
    }
    return !found;
  });
  return found;
}

/// A family with at most one instance in this many of those listed is queried from its own cells.
inline constexpr std::int64_t kSparseFamily = 8;

/// An instance a query found near its box: the box and the keys of event order as listed, and
/// the mask worked out only when a test needs more than the box.
struct Found {
  Instance& inst;
  const Entry* entry;  ///< its record, or nullptr for an instance not listed
  Box box;
  ObjectIndex obj;
  std::uint64_t seq;
  Mask mask() const { return entry ? entry_mask(*entry) : mask_at(inst, inst.x, inst.y); }
  bool exact() const { return entry ? entry->exact : mask().exact; }
};

inline Found found(const Entry& e) {
  return {*e.inst, &e, e.box, e.obj, e.seq};
}

/// Calls fn(const Found&) for every active instance named by t whose box overlaps q, except
/// `skip`, in no stated order; fn returns false to stop.
template <class F>
void for_each_near(const Target& t, const Box& q, const Instance* skip, F&& fn) {
  if (t.kind == Target::Kind::None) return;
  BroadPhase& bp = broad_phase();
  if (t.kind == Target::Kind::One) {
    if (t.one == skip) return;
    // Its record holds the box already worked out.
    bp.flush();
    if (const Entry* e = bp.entry_of(*t.one)) {
      if (boxes_overlap(e->box, q)) fn(found(*e));
      return;
    }
    const Box box = box_at(*t.one, t.one->x, t.one->y);
    if (boxes_overlap(box, q))
      fn(Found{*t.one, nullptr, box, t.one->object_index, InstanceBook::seq(*t.one)});
    return;
  }
  if (t.kind == Target::Kind::Object) {
    // An object with few instances (the commander, a handful of portals) is cheaper to go
    // through than the cells of a wide query crowded with others; either way fn sees the same
    // instances, and the callers below do not depend on the order.
    bp.flush();
    const std::int64_t members = bp.family_count(t.obj);
    const std::int64_t cells =
        (std::int64_t{q.r >> BroadPhase::kCellShift} - (q.l >> BroadPhase::kCellShift) + 1) *
        (std::int64_t{q.b >> BroadPhase::kCellShift} - (q.t >> BroadPhase::kCellShift) + 1);
    if (bp.fewer_than_cells(members, cells)) {
      for (std::int32_t r : bp.family_records(t.obj)) {
        if (!boxes_overlap(bp.record_box(r), q)) continue;
        const Entry& e = bp.record(r);
        if (e.inst != skip && !fn(found(e))) return;
      }
      return;
    }
    // A family that is a small part of what is listed has cells of its own.
    if (members * kSparseFamily <= bp.listed()) {
      bp.query_family(t.obj, q, [&](const Entry& e) {
        return e.inst == skip || static_cast<bool>(fn(found(e)));
      });
      return;
    }
  }
  bp.query(q, [&](const Entry& e) {
    if (e.inst == skip || !matches(t, *e.inst, e.obj)) return true;
    return static_cast<bool>(fn(found(e)));
  });
}

/// The first instance (in event order) named by t near q, other than skip, for which
/// hit(const Found&) holds; nullptr when none. Instances later than the best so far are not
/// tested.
template <class Hit>
Instance* first_hit(const Target& t, const Box& q, const Instance* skip, Hit&& hit) {
  // Event order is object index, then creation order.
  Instance* best = nullptr;
  ObjectIndex best_obj = 0;
  std::uint64_t best_seq = 0;
  for_each_near(t, q, skip, [&](const Found& f) {
    if ((!best || f.obj < best_obj || (f.obj == best_obj && f.seq < best_seq)) && hit(f)) {
      best = &f.inst;
      best_obj = f.obj;
      best_seq = f.seq;
    }
    return true;
  });
  return best;
}

/// Whether any instance named by t near q, other than skip, satisfies hit(const Found&).
template <class Hit>
bool any_hit(const Target& t, const Box& q, const Instance* skip, Hit&& hit) {
  bool found = false;
  for_each_near(t, q, skip, [&](const Found& f) {
    found = hit(f);
    return !found;
  });
  return found;
}

}  // namespace eng::collision
