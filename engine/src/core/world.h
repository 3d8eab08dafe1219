// The instance pool behind the runtime built-ins.
//
// Instances live in `m_pool` (id -> owner) from creation until the end of the step in which they
// die. Each object keeps the list of its active instances in creation order as (instance, seq)
// slots; a slot is valid while its instance is alive, active and still carries that seq. Creating
// or activating appends a slot with a fresh seq; destroying or deactivating only flips flags, so a
// pass that walks the lists by index is never disturbed. Stale slots are dropped between steps.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/alarm_blocks.h"
#include "core/instance_book.h"
#include "engine/instance.h"
#include "engine/runtime.h"

namespace eng {

/// For a pass's `lines`: an event pass, whose handlers mostly read the position and motion and
/// their own class's members, so those are fetched (the mask's line is left to those that read
/// it: a crowd's step would otherwise fetch it once for nothing, and the motion stage again).
inline constexpr int kEventLines = -1;

struct Slot {
  Instance* inst;
  std::uint64_t seq;
  /// The instance's alarm block, in the objects' lists (not in copies made for other uses).
  AlarmBlock* alarms = nullptr;
};

class World {
 public:
  /// Allocates an instance of obj with its object defaults, enters it in the lists and gives it
  /// an id; Create has not run. nullptr for an unknown object.
  Instance* enter(ObjectIndex obj, double x, double y);
  /// Runs Create (once) with `creator` as other.
  void run_create(Instance& inst, Instance* creator);
  void destroy(Instance& inst, bool run_events);
  void deactivate(Instance& inst);
  void activate(Instance& inst);

  Instance* find(InstanceId id) const { return find_instance(id); }
  static bool valid(const Slot& s) {
    return s.inst->m_alive && s.inst->m_active && s.inst->m_seq == s.seq;
  }
  /// Active instances of obj itself (not children), in creation order, stale slots included.
  const std::vector<Slot>& slots(ObjectIndex obj) const {
    static const std::vector<Slot> none;
    if (obj < 0 || obj >= static_cast<int>(m_lists.size())) return none;
    return m_lists[obj];
  }
  /// Every active instance of target in creation order.
  std::vector<Instance*> collect(InstanceId target) const;
  /// The same, into `out` (emptied first), which keeps its storage from call to call.
  void collect_into(InstanceId target, std::vector<Instance*>& out) const;
  /// Calls fn for every valid slot of every object in `objs` (ascending), skipping instances that
  /// entered after the pass began. `lines` is how many cache lines from the start of each
  /// instance the pass reads (or kEventLines).
  template <class F>
  void pass(const std::vector<ObjectIndex>& objs, F&& fn, int lines = 1);
  /// The same over every object.
  template <class F>
  void pass_all(F&& fn, int lines = 1) {
    pass_all_upto(m_seq, fn, lines);
  }
  /// Calls fn(inst) for every valid slot of every object (ascending), entered before the pass
  /// began, whose instance carries the motion mark; make(obj) gives the function for obj's
  /// instances, before the first. fn may clear the instance's motion mark: its block's copy
  /// follows. The others cost a look at their mark: neither their instance
  /// nor their alarm block is read. `lines` lines of each marked instance are fetched ahead.
  template <class Make>
  void pass_marked(Make&& make, int lines = 1);
  /// The first instance a pass over every object would visit (nullptr: none).
  Instance* first_in_passes() const;
  /// The same, skipping instances that entered after `limit` (a stage of several passes), and
  /// fetching the bytes [from, to) of each instance too.
  template <class F>
  void pass_all_upto(std::uint64_t limit, F&& fn, int lines = 1, std::size_t from = 0,
                     std::size_t to = 0) {
    pass_if(
        limit, [](ObjectIndex) { return true; }, fn, lines, from, to);
  }
  /// The same over the objects for which wanted(obj) holds when the pass reaches them.
  template <class Wanted, class F>
  void pass_if(std::uint64_t limit, Wanted&& wanted, F&& fn, int lines = 1, std::size_t from = 0,
               std::size_t to = 0);

  /// Passes walk instances scattered over the heap; fetching a few slots ahead hides the misses.
  /// `lines` lines from the start, and the bytes [from, to) of a derived class's own members.
  static void prefetch(const std::vector<Slot>& list, std::size_t i, int lines = 1,
                       std::size_t from = 0, std::size_t to = 0) {
    constexpr std::size_t kAhead = 6;
    if (i + kAhead >= list.size()) return;
    const char* p = reinterpret_cast<const char*>(list[i + kAhead].inst);
    for (int l = 0; l < lines; ++l) __builtin_prefetch(p + 64 * l);
    for (std::size_t b = from & ~std::size_t{63}; b < to; b += 64) __builtin_prefetch(p + b);
  }

  std::uint64_t current_seq() const { return m_seq; }
  /// The size of obj's class.
  static std::size_t instance_size(ObjectIndex obj);
  /// Drops stale slots and frees instances that died (between steps only).
  void reclaim();
  /// Every live instance, active or not (room end, hashing).
  std::vector<Instance*> all_live() const;
  int live_count() const { return static_cast<int>(m_pool.size()); }
  /// Live instances that are active.
  int active_count() const { return m_active_count; }
  InstanceId next_id() const { return m_next_id; }
  void clear();

 private:
  /// Makes room for obj's list, for an instance of obj that is entering or waking.
  void ensure_object(ObjectIndex obj);
  /// Brings the alarm block's copy of whether the instance takes part in passes up to date.
  static void update_live(Instance& inst) {
    inst.alarm.block()->live_seq = inst.m_alive && inst.m_active ? inst.m_seq : 0;
  }
  // The owners. Ids are handed out in order and never reused before clear(): a look-up by id
  // indexes detail::g_by_id (id - kFirstInstanceId) instead of probing this, whose nodes a crowd
  // scatters in memory.
  std::unordered_map<InstanceId, std::unique_ptr<Instance>> m_pool;
  std::vector<std::unique_ptr<Instance>> m_dead;
  std::vector<std::vector<Slot>> m_lists;
  /// The slots that went stale since the last reclaim, as (object, seq): a list is in ascending
  /// seq, so these place them without reading any instance.
  std::vector<std::pair<ObjectIndex, std::uint64_t>> m_stale_slots;
  InstanceId m_next_id = kFirstInstanceId;
  std::uint64_t m_seq = 0;
  int m_active_count = 0;
};

/// Inline: crowds reach the pool many times an instance each step.
inline World& world() {
  static World w;
  return w;
}

template <class F>
void World::pass(const std::vector<ObjectIndex>& objs, F&& fn, int lines) {
  const std::uint64_t limit = m_seq;
  for (ObjectIndex obj : objs) {
    if (obj < 0 || obj >= static_cast<int>(m_lists.size())) continue;
    const bool event = lines == kEventLines;
    const std::size_t own_end = event ? instance_size(obj) : 0;
    for (std::size_t i = 0; i < m_lists[obj].size(); ++i) {
      prefetch(m_lists[obj], i, event ? 2 : lines, sizeof(Instance), own_end);
      const Slot s = m_lists[obj][i];
      if (s.seq > limit || !valid(s)) continue;
      fn(*s.inst);
    }
  }
}

template <class Wanted, class F>
void World::pass_if(std::uint64_t limit, Wanted&& wanted, F&& fn, int lines, std::size_t from,
                    std::size_t to) {
  // By index throughout: the functions may create instances, which grows the lists.
  for (std::size_t obj = 0; obj < m_lists.size(); ++obj) {
    if (m_lists[obj].empty() || !wanted(static_cast<ObjectIndex>(obj))) continue;
    for (std::size_t i = 0; i < m_lists[obj].size(); ++i) {
      prefetch(m_lists[obj], i, lines, from, to);
      const Slot s = m_lists[obj][i];
      if (s.seq > limit || !valid(s)) continue;
      fn(*s.inst);
    }
  }
}

template <class Make>
void World::pass_marked(Make&& make, int lines) {
  constexpr std::size_t kAhead = 6;
  const std::uint64_t limit = m_seq;
  // By index throughout: the functions may create instances, which grows the lists.
  std::vector<std::uint8_t>& moving = detail::g_moving_objects;
  for (std::size_t obj = 0; obj < m_lists.size(); ++obj) {
    if (m_lists[obj].empty() || !moving[obj]) continue;
    // Cleared before the walk, so that a mark given during it (by fn, or to an instance made or
    // woken) keeps the object for the next pass.
    moving[obj] = 0;
    bool still_marked = false;
    auto fn = make(static_cast<ObjectIndex>(obj));
    for (std::size_t i = 0; i < m_lists[obj].size(); ++i) {
      const std::vector<Slot>& list = m_lists[obj];
      if (i + kAhead < list.size() && motion_mark(list[i + kAhead].alarms)) {
        const char* p = reinterpret_cast<const char*>(list[i + kAhead].inst);
        for (int l = 0; l < lines; ++l) __builtin_prefetch(p + 64 * l);
      }
      const Slot s = list[i];
      if (!motion_mark(s.alarms) || s.seq > limit || !valid(s)) continue;
      fn(*s.inst);
      // fn clears the instance's own mark when it finds it still, and the copy follows from here:
      // the instance's line with its alarm block stays unread.
      bool& mark = motion_mark(s.alarms);
      if (mark != InstanceBook::motion_marked(*s.inst)) mark = InstanceBook::motion_marked(*s.inst);
      still_marked |= mark;
    }
    if (still_marked) moving[obj] = 1;
  }
}

/// Runs one fixed event of an instance with self = the instance and other = `other` (the
/// instance itself when null, as for the frame's own events).
void dispatch(Instance& inst, Event e, Instance* other = nullptr);

namespace detail {
/// The instances about to be freed (every one when `everything`), for those who keep pointers
/// to them between steps (the draw order).
void instances_freed(const std::vector<std::unique_ptr<Instance>>& dead, bool everything);
/// Runs the Create, field values and creation code of a placed instance that was deactivated
/// before its turn in the room's start and is now activated.
void run_deferred_create(Instance& inst);
}  // namespace detail
/// Runs one fixed event for every active instance whose class defines it, by object index then
/// creation order.
void dispatch_all(Event e);

}  // namespace eng
