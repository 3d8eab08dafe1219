#include "core/world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "collision/nearest.h"
#include "core/alarms.h"
#include "engine/debug.h"
#include "engine/object.h"

namespace eng {

namespace {

struct Context {
  Instance* self;
  Instance* other;
};

std::vector<Context>& context_stack() {
  static std::vector<Context> s;
  return s;
}

}  // namespace

// ---- context ----

ContextGuard::ContextGuard(Instance* self, Instance* other) {
  context_stack().push_back({self, other});
}
ContextGuard::~ContextGuard() {
  context_stack().pop_back();
}

Instance* self_instance() {
  return context_stack().empty() ? nullptr : context_stack().back().self;
}
Instance* other_instance() {
  return context_stack().empty() ? nullptr : context_stack().back().other;
}
InstanceId self_id() {
  Instance* i = self_instance();
  return i ? i->id : noone;
}
InstanceId other_id() {
  Instance* i = other_instance();
  return i ? i->id : noone;
}

// ---- the pool ----

void World::ensure_object(ObjectIndex obj) {
  if (obj >= static_cast<int>(m_lists.size())) {
    m_lists.resize(obj + 1);
    detail::g_moving_objects.resize(obj + 1);
  }
  // Made or woken: it may carry the motion mark (a new one always does).
  detail::g_moving_objects[obj] = 1;
}

Instance* World::enter(ObjectIndex obj, double x, double y) {
  const ObjectInfo* info = objects().info(obj);
  if (!info || !info->factory) {
    show_debug_message("instance_create: unknown object " + std::to_string(obj));
    return nullptr;
  }
  std::unique_ptr<Instance> owned = info->factory();
  Instance& inst = *owned;
  inst.id = m_next_id++;
  inst.object_index = obj;
  inst.alarm.set_object(obj);
  inst.sprite_index.set_quiet(info->sprite);
  inst.mask_index.set_quiet(info->mask);
  inst.depth.set_quiet(info->depth);
  inst.visible = info->visible;
  inst.solid.set_quiet(info->solid);
  inst.persistent = info->persistent;
  inst.x.set_quiet(x);
  inst.y.set_quiet(y);
  inst.xstart = inst.xprevious = x;
  inst.ystart = inst.yprevious = y;
  inst.m_seq = ++m_seq;
  ++m_active_count;
  ensure_object(obj);
  m_lists[obj].push_back({&inst, inst.m_seq, inst.alarm.block()});
  update_live(inst);
  inst.alarm.join();
  detail::g_by_id.push_back(&inst);
  m_pool.emplace(inst.id, std::move(owned));
  detail::bbox_changed(inst);
  detail::depth_changed(inst);
  detail::timeline_changed(inst);  // a timeline its constructor gave it
  return &inst;
}

void World::run_create(Instance& inst, Instance* creator) {
  if (inst.m_created || !inst.m_alive) return;
  inst.m_created = true;
  ContextGuard guard(&inst, creator ? creator : &inst);
  inst.create();
}

void World::destroy(Instance& inst, bool run_events) {
  // Marked first, so a Destroy that destroys it again (itself, or a partner whose Destroy
  // destroys it back) ends the chain instead of recursing.
  if (!inst.m_alive || inst.m_dying) return;
  inst.m_dying = true;
  if (run_events) {
    ContextGuard guard(&inst, self_instance() ? self_instance() : &inst);
    inst.destroy();
  }
  inst.alarm.leave();
  inst.m_alive = false;
  update_live(inst);
  if (inst.m_active) {
    --m_active_count;
    m_stale_slots.emplace_back(inst.object_index, inst.m_seq);
  }
  {
    ContextGuard guard(&inst, &inst);
    inst.cleanup();
  }
  detail::bbox_changed(inst);
  detail::depth_changed(inst);
  auto it = m_pool.find(inst.id);
  if (it != m_pool.end()) {
    m_dead.push_back(std::move(it->second));
    m_pool.erase(it);
    detail::g_by_id[static_cast<std::size_t>(inst.id - kFirstInstanceId)] = nullptr;
  }
}

void World::deactivate(Instance& inst) {
  if (!inst.m_alive || !inst.m_active) return;
  inst.alarm.leave();
  inst.m_active = false;
  update_live(inst);
  --m_active_count;
  m_stale_slots.emplace_back(inst.object_index, inst.m_seq);
  detail::bbox_changed(inst);
  detail::depth_changed(inst);
}

void World::activate(Instance& inst) {
  if (!inst.m_alive || inst.m_active) return;
  inst.m_active = true;
  ++m_active_count;
  inst.m_seq = ++m_seq;
  ensure_object(inst.object_index);
  m_lists[inst.object_index].push_back({&inst, inst.m_seq, inst.alarm.block()});
  update_live(inst);
  inst.alarm.join();
  detail::bbox_changed(inst);
  detail::depth_changed(inst);
  // A placed instance deactivated before its Create ran gets it now, once.
  if (!inst.m_created) detail::run_deferred_create(inst);
}

Instance* World::first_in_passes() const {
  for (const std::vector<Slot>& list : m_lists)
    for (const Slot& s : list)
      if (valid(s)) return s.inst;
  return nullptr;
}

std::size_t World::instance_size(ObjectIndex obj) {
  const ObjectInfo* info = objects().info(obj);
  return info ? info->instance_size : sizeof(Instance);
}

std::vector<Instance*> World::collect(InstanceId target) const {
  std::vector<Instance*> out;
  collect_into(target, out);
  return out;
}

void World::collect_into(InstanceId target, std::vector<Instance*>& out) const {
  out.clear();
  if (target == self || target == other) {
    Instance* i = target == self ? self_instance() : other_instance();
    if (detail::usable(i)) out.push_back(i);
    return;
  }
  if (target >= kFirstInstanceId) {
    Instance* i = find(target);
    if (detail::usable(i)) out.push_back(i);
    return;
  }
  if (target >= 0) {
    // One object without children: its own list is the answer, in creation order already.
    if (const std::vector<ObjectIndex>& family = objects().family(target); family.size() == 1) {
      const ObjectIndex o = family.front();
      if (o < 0 || o >= static_cast<int>(m_lists.size())) return;
      for (const Slot& s : m_lists[o])
        if (valid(s)) out.push_back(s.inst);
      return;
    }
  }
  std::vector<Slot> slots;
  // Each object's list is in creation order already: with instances in one list alone, nothing
  // is to be sorted.
  int lists = 0;
  auto add_object = [&](ObjectIndex o) {
    if (o < 0 || o >= static_cast<int>(m_lists.size())) return;
    const std::size_t before = slots.size();
    for (const Slot& s : m_lists[o])
      if (valid(s)) slots.push_back(s);
    lists += slots.size() > before;
  };
  if (target == all) {
    for (std::size_t o = 0; o < m_lists.size(); ++o) add_object(static_cast<ObjectIndex>(o));
  } else if (target >= 0) {
    for (ObjectIndex o : objects().family(target)) add_object(o);
  }
  if (lists > 1)
    std::sort(slots.begin(), slots.end(),
              [](const Slot& a, const Slot& b) { return a.seq < b.seq; });
  out.reserve(slots.size());
  for (const Slot& s : slots) out.push_back(s.inst);
}

void World::reclaim() {
  // Only the lists that went stale, each from its first stale slot on, by seq alone: a step in
  // which a few instances die costs a few, not a walk over every instance.
  std::sort(m_stale_slots.begin(), m_stale_slots.end());
  for (std::size_t a = 0; a < m_stale_slots.size();) {
    const ObjectIndex obj = m_stale_slots[a].first;
    std::size_t b = a;
    while (b < m_stale_slots.size() && m_stale_slots[b].first == obj) ++b;
    std::vector<Slot>& list = m_lists[obj];
    auto out = std::lower_bound(list.begin(), list.end(), m_stale_slots[a].second,
                                [](const Slot& s, std::uint64_t seq) { return s.seq < seq; });
    for (auto in = out; in != list.end(); ++in) {
      while (a < b && m_stale_slots[a].second < in->seq) ++a;
      if (a < b && m_stale_slots[a].second == in->seq) continue;
      *out++ = *in;
    }
    list.erase(out, list.end());
    a = b;
  }
  m_stale_slots.clear();
  detail::instances_freed(m_dead, false);
  m_dead.clear();
}

std::vector<Instance*> World::all_live() const {
  std::vector<Instance*> out;
  out.reserve(m_pool.size());
  for (auto& [id, inst] : m_pool) out.push_back(inst.get());
  std::sort(out.begin(), out.end(), [](Instance* a, Instance* b) { return a->id < b->id; });
  return out;
}

void World::clear() {
  for (auto& [id, inst] : m_pool) {
    inst->m_alive = false;
    m_dead.push_back(std::move(inst));
  }
  m_pool.clear();
  detail::g_by_id.clear();
  m_lists.clear();
  detail::g_moving_objects.clear();
  detail::reset_alarms();
  detail::instances_freed(m_dead, true);
  m_dead.clear();
  m_next_id = kFirstInstanceId;
  m_seq = 0;
  m_active_count = 0;
  m_stale_slots.clear();
  context_stack().clear();
}

// ---- event dispatch ----

namespace {
using EventMember = void (Instance::*)();

EventMember event_member(Event e) {
  switch (e) {
#define ENG_EVENT_MEMBER(name) \
  case Event::name:            \
    return &Instance::name;
    ENG_FIXED_EVENTS(ENG_EVENT_MEMBER)
#undef ENG_EVENT_MEMBER
    case Event::Count:
      break;
  }
  return nullptr;
}
}  // namespace

void dispatch(Instance& inst, Event e, Instance* other) {
  const EventMember fn = event_member(e);
  if (!fn) return;
  ContextGuard guard(&inst, other ? other : &inst);
  (inst.*fn)();
}

void dispatch_all(Event e) {
  // The event's member once, not once an instance.
  const EventMember fn = event_member(e);
  if (!fn) return;
  world().pass(
      objects().defining(e),
      [fn](Instance& inst) {
        ContextGuard guard(&inst, &inst);
        (inst.*fn)();
      },
      kEventLines);
}

// ---- instance built-ins ----

InstanceId instance_create(double x, double y, ObjectIndex obj) {
  Instance* inst = world().enter(obj, x, y);
  if (!inst) return noone;
  world().run_create(*inst, self_instance());
  return inst->id;
}

void instance_destroy(InstanceId target) {
  if (target >= kFirstInstanceId) {
    if (Instance* i = world().find(target)) world().destroy(*i, true);
    return;
  }
  for (Instance* i : world().collect(target)) world().destroy(*i, true);
}

bool instance_exists(InstanceId target) {
  // As collect would find it, without making the list: the game asks this of its targets
  // every step.
  if (target == self || target == other)
    return detail::usable(target == self ? self_instance() : other_instance());
  if (target >= kFirstInstanceId) return find_active(target) != nullptr;
  if (target == all) return instance_number(all) > 0;
  for (ObjectIndex o : objects().family(target))
    for (const Slot& s : world().slots(o))
      if (World::valid(s)) return true;
  return false;
}

int instance_number(InstanceId target) {
  if (target >= kFirstInstanceId || target < 0)
    return static_cast<int>(world().collect(target).size());
  int n = 0;
  for (ObjectIndex o : objects().family(target))
    for (const Slot& s : world().slots(o)) n += World::valid(s);
  return n;
}

InstanceId instance_find(InstanceId target, int n) {
  if (n < 0) return noone;
  if (target >= 0 && target < kFirstInstanceId && objects().family(target).size() == 1) {
    // One object without children: its own list is already in creation order.
    int k = 0;
    for (const Slot& s : world().slots(target))
      if (World::valid(s) && k++ == n) return s.inst->id;
    return noone;
  }
  auto list = world().collect(target);
  return n < static_cast<int>(list.size()) ? list[n]->id : noone;
}

namespace {
// The first instance in creation order that no later one beats.
InstanceId extreme_in_order(double x, double y, InstanceId target, bool nearest) {
  InstanceId best = noone;
  double best_d = 0;
  for (Instance* i : world().collect(target)) {
    const double dx = i->x - x, dy = i->y - y;
    const double d = dx * dx + dy * dy;
    if (best == noone || (nearest ? d < best_d : d > best_d)) {
      best = i->id;
      best_d = d;
    }
  }
  return best;
}

// The same answer without putting a family's instances in creation order first: a tie goes to the
// earlier-created. A turret asking for the nearest of a horde every step would otherwise sort it,
// and a settler fleeing it would scan it: the nearest of a large family is searched for outward
// from the point instead.
InstanceId extreme(double x, double y, InstanceId target, bool nearest) {
  if (target < 0 || target >= kFirstInstanceId) return extreme_in_order(x, y, target, nearest);
  if (InstanceId found = noone; nearest && collision::nearest_origin(x, y, target, found))
    return found;
  const Slot* best = nullptr;
  double best_d = 0;
  for (ObjectIndex o : objects().family(target)) {
    const std::vector<Slot>& list = world().slots(o);
    for (std::size_t k = 0; k < list.size(); ++k) {
      World::prefetch(list, k);
      const Slot& s = list[k];
      if (!World::valid(s)) continue;
      const double dx = s.inst->x - x, dy = s.inst->y - y;
      const double d = dx * dx + dy * dy;
      // A distance that is not a number makes the answer depend on the order of the scan.
      if (std::isnan(d)) return extreme_in_order(x, y, target, nearest);
      if (!best || (nearest ? d < best_d : d > best_d) || (d == best_d && s.seq < best->seq)) {
        best = &s;
        best_d = d;
      }
    }
  }
  return best ? best->inst->id : noone;
}
}  // namespace

InstanceId instance_nearest(double x, double y, InstanceId target) {
  return extreme(x, y, target, true);
}
InstanceId instance_furthest(double x, double y, InstanceId target) {
  return extreme(x, y, target, false);
}

int instance_count() {
  return world().active_count();
}

InstanceId instance_next_id() {
  return world().next_id();
}

std::vector<Instance*> collect(InstanceId target) {
  return world().collect(target);
}

namespace {
// The vectors snapshots gave back, for the next ones to fill. Never destroyed: a walk may still
// run while the program's statics go.
std::vector<std::vector<Instance*>>& spare_snapshots() {
  static auto* spare = new std::vector<std::vector<Instance*>>;
  return *spare;
}
}  // namespace

detail::Snapshot::Snapshot(InstanceId target) {
  if (auto& spare = spare_snapshots(); !spare.empty()) {
    m_instances.swap(spare.back());
    spare.pop_back();
  }
  world().collect_into(target, m_instances);
}

detail::Snapshot::~Snapshot() {
  if (m_instances.capacity() == 0) return;
  m_instances.clear();
  spare_snapshots().push_back(std::move(m_instances));
}

// ---- activation ----

void instance_deactivate_object(InstanceId target) {
  for (Instance* i : world().collect(target)) world().deactivate(*i);
}

void instance_activate_object(InstanceId target) {
  if (target >= kFirstInstanceId) {
    if (Instance* i = world().find(target)) world().activate(*i);
    return;
  }
  for (Instance* i : world().all_live()) {
    if (InstanceBook::active(*i)) continue;
    if (target == all || (target >= 0 && objects().is_same_or_child(i->object_index, target)))
      world().activate(*i);
  }
}

void instance_deactivate_all(bool notme) {
  Instance* me = self_instance();
  for (Instance* i : world().collect(all))
    if (!(notme && i == me)) world().deactivate(*i);
}

void instance_activate_all() {
  instance_activate_object(all);
}

namespace {
bool box_in_region(const Instance& i, double l, double t, double w, double h) {
  // Touching the rectangle counts as inside, as the engine's region tests do.
  return i.bbox_right() >= l && i.bbox_left() <= l + w && i.bbox_bottom() >= t &&
         i.bbox_top() <= t + h;
}
}  // namespace

void instance_deactivate_region(double left, double top, double width, double height, bool inside,
                                bool notme) {
  Instance* me = self_instance();
  for (Instance* i : world().collect(all)) {
    if (notme && i == me) continue;
    if (box_in_region(*i, left, top, width, height) == inside) world().deactivate(*i);
  }
}

void instance_activate_region(double left, double top, double width, double height, bool inside) {
  for (Instance* i : world().all_live()) {
    if (InstanceBook::active(*i)) continue;
    if (box_in_region(*i, left, top, width, height) == inside) world().activate(*i);
  }
}

// ---- events by hand ----

void event_perform(InstanceId target, Event e) {
  Instance* caller = self_instance();
  for (Instance* i : world().collect(target)) dispatch(*i, e, caller);
}

namespace {
void run_numbered(InstanceId target, int n, bool alarm) {
  for (Instance* i : world().collect(target)) {
    const ObjectInfo* info = objects().info(i->object_index);
    if (!info) continue;
    const Handler* h = nullptr;
    if (alarm && n >= 0 && n < kAlarmCount) h = &info->alarms[n];
    if (!alarm && n >= 0 && n < kUserEventCount) h = &info->user_events[n];
    if (h && *h) {
      ContextGuard guard(i, self_instance() ? self_instance() : i);
      (*h)(*i);
    }
  }
}
}  // namespace

void event_perform_alarm(InstanceId target, int n) {
  run_numbered(target, n, true);
}
void event_user(InstanceId target, int n) {
  run_numbered(target, n, false);
}

}  // namespace eng
