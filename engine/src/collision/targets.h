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

/// Whether a is earlier than b in event order: object index, then creation order.
inline bool earlier(const Instance& a, const Instance& b) {
  return a.object_index != b.object_index ? a.object_index < b.object_index : a.seq_() < b.seq_();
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

/// A family with at most one instance in this many of those listed is queried from its own cells.
inline constexpr std::int64_t kSparseFamily = 8;

/// Calls fn(Instance&, const Mask&) for every active instance named by t whose box overlaps q,
/// except `skip`, in no stated order; fn returns false to stop.
template <class F>
void for_each_near(const Target& t, const Box& q, const Instance* skip, F&& fn) {
  if (t.kind == Target::Kind::None) return;
  BroadPhase& bp = broad_phase();
  if (t.kind == Target::Kind::One) {
    if (t.one == skip) return;
    // Its record holds the box already worked out.
    bp.flush();
    const Entry* e = bp.entry_of(*t.one);
    const Mask m = e ? entry_mask(*e) : mask_at(*t.one, t.one->x, t.one->y);
    if (boxes_overlap(m.box, q)) fn(*t.one, m);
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
    if (static_cast<double>(members) <= bp.query_cost(cells)) {
      for (ObjectIndex o : objects().family(t.obj)) {
        for (const Slot& s : world().slots(o)) {
          if (!World::valid(s) || s.inst == skip) continue;
          const Entry* e = bp.entry_of(*s.inst);
          if (e && boxes_overlap(e->box, q) && !fn(*s.inst, entry_mask(*e))) return;
        }
      }
      return;
    }
    // A family that is a small part of what is listed has cells of its own.
    if (members * kSparseFamily <= bp.listed()) {
      bp.query_family(t.obj, q, [&](const Entry& e) {
        return e.inst == skip || static_cast<bool>(fn(*e.inst, entry_mask(e)));
      });
      return;
    }
  }
  bp.query(q, [&](const Entry& e) {
    Instance& inst = *e.inst;
    if (&inst == skip || !matches(t, inst, e.obj)) return true;
    return static_cast<bool>(fn(inst, entry_mask(e)));
  });
}

/// The first instance (in event order) named by t near q, other than skip, for which
/// hit(Instance&, const Mask&) holds; nullptr when none.
template <class Hit>
Instance* first_hit(const Target& t, const Box& q, const Instance* skip, Hit&& hit) {
  Instance* best = nullptr;
  for_each_near(t, q, skip, [&](Instance& inst, const Mask& m) {
    if ((!best || earlier(inst, *best)) && hit(inst, m)) best = &inst;
    return true;
  });
  return best;
}

/// Whether any instance named by t near q, other than skip, satisfies hit(Instance&, const Mask&).
template <class Hit>
bool any_hit(const Target& t, const Box& q, const Instance* skip, Hit&& hit) {
  bool found = false;
  for_each_near(t, q, skip, [&](Instance& inst, const Mask& m) {
    found = hit(inst, m);
    return !found;
  });
  return found;
}

}  // namespace eng::collision
