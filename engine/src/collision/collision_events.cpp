// The collision stage of the frame: every instance whose class handles collisions meets the
// instances its mask overlaps, in event order on both sides.
//
// For each receiving object (ascending index) and each of its instances (creation order), the
// partners are the other active instances whose masks overlap it and for whose object (or an
// ancestor of it) the class has a handler; the nearest ancestor's handler runs, partners in event
// order. Each side of a contact runs its own handler in its own object's turn. A pair the
// handler's own test lets pass is no contact for that side, solid or not. Before a handler runs
// the pair is checked again (an earlier handler may have moved or destroyed either); when either
// is solid both go back to their previous positions first, and the pair still counts as touching
// for the other side's turn in this stage. Instances made during the stage (a blast left by a
// shot's impact) meet what they overlap in a round of their own once every receiver has had its
// turn: the same event order, and only the pairs that hold one of them, so a one-step effect
// made by a collision is not over before it has met anything.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "collision/broad_phase.h"
#include "collision/collision_module.h"
#include "collision/targets.h"
#include "core/fetch.h"
#include "core/world.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace eng {

namespace {

using collision::Entry;
using collision::Mask;

struct Pair {
  Instance* self;
  Instance* other;
};

// A contact to run, with the keys of event order copied out of the broad phase's records, so
// sorting a crowd's contacts reads no instance.
struct Contact {
  std::uint64_t self_seq;
  ObjectIndex other_obj;
  std::uint64_t other_seq;
  Instance* self;
  Instance* other;
};

// Receivers in creation order, then partners in event order. A closure, so the sorts of a
// crowd's contacts compare inline.
constexpr auto before = [](const Contact& a, const Contact& b) {
  if (a.self_seq != b.self_seq) return a.self_seq < b.self_seq;
  if (a.other_obj != b.other_obj) return a.other_obj < b.other_obj;
  return a.other_seq < b.other_seq;
};

Contact contact(Instance* self, Instance* other) {
  return {InstanceBook::seq(*self), other->object_index, InstanceBook::seq(*other), self, other};
}

std::size_t pointer_hash(const void* p) {
  return static_cast<std::size_t>(
      (reinterpret_cast<std::uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> 17);
}

// The pairs the solid response moved apart in one stage: in the order it did, each pair once
// (either way round) for the membership test, and each instance's partners. Open-addressing
// tables that keep their memory from stage to stage, so a crowd pressing on walls allocates
// nothing. The partners are linked only when first asked for: the contacts found from the
// partners' side never ask.
class SeparatedPairs {
 public:
  void clear() {
    if (m_order.empty()) return;
    m_order.clear();
    std::fill(m_pair_slots.begin(), m_pair_slots.end(), -1);
    if (m_linked > 0) std::fill(m_heads.begin(), m_heads.end(), Head{});
    m_links.clear();
    m_linked = 0;
  }
  const std::vector<Pair>& in_order() const { return m_order; }
  bool contains(const Instance* a, const Instance* b) const {
    return !m_pair_slots.empty() && m_pair_slots[pair_slot(a, b)] >= 0;
  }
  /// Adds the pair unless it is there.
  void insert(Instance* a, Instance* b) {
    if (contains(a, b)) return;
    if ((m_order.size() + 1) * 2 > m_pair_slots.size()) grow();
    m_pair_slots[pair_slot(a, b)] = static_cast<std::int32_t>(m_order.size());
    m_order.push_back({a, b});
  }
  /// Calls fn(Instance* partner) for every pair holding inst.
  template <class F>
  void partners_of(const Instance* inst, F&& fn) {
    if (m_order.empty()) return;
    link_new_pairs();
    for (std::int32_t l = m_heads[head_slot(inst)].first; l >= 0; l = m_links[l].next)
      fn(m_links[l].partner);
  }

 private:
  struct Head {
    const Instance* inst = nullptr;
    std::int32_t first = -1;
  };
  struct Link {
    Instance* partner;
    std::int32_t next;
  };

  std::size_t mask() const { return m_pair_slots.size() - 1; }
  std::size_t pair_slot(const Instance* a, const Instance* b) const {
    if (b < a) std::swap(a, b);
    for (std::size_t i = (pointer_hash(a) ^ pointer_hash(b) * 31) & mask();; i = (i + 1) & mask()) {
      const std::int32_t k = m_pair_slots[i];
      if (k < 0) return i;
      const Pair& p = m_order[k];
      if ((p.self == a && p.other == b) || (p.self == b && p.other == a)) return i;
    }
  }
  std::size_t head_slot(const Instance* inst) const {
    const std::size_t heads_mask = m_heads.size() - 1;
    for (std::size_t i = pointer_hash(inst) & heads_mask;; i = (i + 1) & heads_mask)
      if (m_heads[i].inst == inst || !m_heads[i].inst) return i;
  }
  void link(Instance* inst, Instance* partner) {
    Head& h = m_heads[head_slot(inst)];
    h.inst = inst;
    m_links.push_back({partner, h.first});
    h.first = static_cast<std::int32_t>(m_links.size() - 1);
  }
  // Up to two instances a pair: the heads table is kept at four slots a pair.
  void link_new_pairs() {
    if (m_heads.size() < m_pair_slots.size() * 2) {
      m_heads.assign(m_pair_slots.size() * 2, Head{});
      m_links.clear();
      m_linked = 0;
    }
    for (; m_linked < m_order.size(); ++m_linked) {
      link(m_order[m_linked].self, m_order[m_linked].other);
      link(m_order[m_linked].other, m_order[m_linked].self);
    }
  }
  // The pair table at twice the size, filled again from the pairs in order.
  void grow() {
    m_pair_slots.assign(std::max<std::size_t>(256, m_pair_slots.size() * 2), -1);
    for (std::size_t k = 0; k < m_order.size(); ++k)
      m_pair_slots[pair_slot(m_order[k].self, m_order[k].other)] = static_cast<std::int32_t>(k);
  }

  std::vector<Pair> m_order;
  std::vector<std::int32_t> m_pair_slots;  ///< index into m_order, -1 for none
  std::vector<Head> m_heads;
  std::vector<Link> m_links;
  std::size_t m_linked = 0;  ///< pairs of m_order already linked
};

// A crowd's contacts name instances scattered over memory, in creation order but far apart:
// fetching a few contacts ahead what a handler's first reads touch (both instances' position
// and previous position, the receiver's mask and own members) hides the misses.
void prefetch_contact(const std::vector<Contact>& contacts, std::size_t i) {
  constexpr std::size_t kAhead = 8;
  if (i + kAhead >= contacts.size()) return;
  const char* self = reinterpret_cast<const char*>(contacts[i + kAhead].self);
  const char* other = reinterpret_cast<const char*>(contacts[i + kAhead].other);
  detail::fetch_line(self);
  detail::fetch_line(self + 64);
  detail::fetch_line(self + 128);  // the mask and broad-phase cells, for the box put back
  detail::fetch_line(self + sizeof(Instance));
  detail::fetch_line(other);
  detail::fetch_line(other + 64);
}

// Back to where the step's motion found it, as `x = xprevious; y = yprevious` leaves it; the box
// follows at once, while the instance is in the cache, instead of when the next query comes.
void put_back(Instance& inst) {
  bool moved = false;
  if (inst.x != inst.xprevious) {
    inst.x.set_quiet(inst.xprevious);
    moved = true;
  }
  if (inst.y != inst.yprevious) {
    inst.y.set_quiet(inst.yprevious);
    moved = true;
  }
  if (moved) detail::position_moved(inst);
}

// Whether the handler would do nothing with the pair, by its own test. Such a pair does not meet
// at all, solid or not: a shot flying through its own side's walls is not held back at them.
bool passes_by(const CollisionHandler& handler, const Instance& self, const Instance& other) {
  return handler.passes_by && handler.passes_by(self, other);
}

Mask mask_of(const Instance& inst) {
  return collision::placed_mask(inst, inst.x, inst.y);
}

class CollisionStage {
 public:
  void run();

 private:
  /// Rounds of a stage at most: what a round makes meets the others in the next, and a chain of
  /// blasts making blasts ends here.
  static constexpr int kRounds = 4;
  void run_round(const std::vector<ObjectIndex>& receivers, bool later);
  void collect_partner_objects(ObjectIndex receiver);
  void with_the_new(ObjectIndex receiver);
  bool is_new(std::uint64_t seq) const { return seq > m_first_new && seq <= m_limit; }
  void from_receivers(ObjectIndex receiver, int partners);
  void from_partners(ObjectIndex receiver);
  bool one_key(std::span<const ObjectIndex> objs,
               const std::function<double(const Instance&)>& key_of, double& key) const;
  void find_crowd_partners(ObjectIndex receiver);
  bool passes_crowd(const Instance& self) const;
  /// Calls take(const Entry&) for the receiver's possible partners round `self` whose boxes
  /// overlap `box`: all of them, or those of its own cells, or those beside a crowd it passes.
  template <class F>
  void query_partners(ObjectIndex receiver, const Instance& self, const collision::Box& box,
                      bool own_cells, F&& take);
  void order_by_receiver();
  bool fire(ObjectIndex receiver, Instance& self, Instance& other);
  bool separated(const Instance* a, const Instance* b) const;
  bool touching(const Instance& a, const Instance& b) const;
  /// The receiver's handler for the other's object, kept from one ask to the next within the
  /// stage: a crowd's contacts mostly name one pair of objects.
  const CollisionHandler* handler_for(ObjectIndex receiver, ObjectIndex other) {
    if (receiver != m_handler_receiver || other != m_handler_other) {
      m_handler = objects().collision_handler(receiver, other);
      m_handler_receiver = receiver;
      m_handler_other = other;
    }
    return m_handler;
  }

  std::uint64_t m_limit = 0;       ///< the latest instance taking part in the round
  std::uint64_t m_first_new = 0;   ///< a later round: only those made after this one are new
  std::uint64_t m_checked_at = 0;  ///< broad-phase change count when the contacts were found
  std::vector<ObjectIndex> m_partner_objects;
  std::vector<char> m_seen;
  std::vector<Contact> m_partners;
  std::vector<Contact> m_pairs;
  std::vector<const Entry*> m_near;  ///< from_partners: the receivers near one partner
  // from_partners with a keyed test: each receiver's key, read once in a look for a partner
  // object's contacts, by record number; a mark other than the look's says it is not read yet.
  std::vector<double> m_keys;
  std::vector<std::uint32_t> m_key_marks;
  std::uint32_t m_key_look = 0;
  static constexpr std::size_t kMaskAhead = 8;
  static constexpr int kCrowdToFetchFor = 20000;
  /// Receivers from which a keyed test's keys are all read to see whether they hold one: in a
  /// smaller crowd the reads cost more than the looks they can spare.
  static constexpr int kCrowdToKeyAsOne = 20000;
  /// from_receivers and with_the_new: the handler of the first of the receiver's partner objects
  /// with a test by keys or one of the receiver alone (passes_all), when it has that test or its
  /// family is such a crowd all of one key (m_crowd_key), else null; and the partner objects
  /// beside that family.
  const CollisionHandler* m_crowd_handler = nullptr;
  double m_crowd_key = 0;
  bool m_crowd_of_one = false;
  std::vector<ObjectIndex> m_beside_crowd;
  static constexpr std::size_t kRecordAhead = 16;
  std::vector<Contact> m_sorted;        ///< order_by_receiver's output, kept for its memory
  std::vector<std::uint32_t> m_starts;  ///< order_by_receiver's counts
  SeparatedPairs m_separated;           ///< pairs the solid response moved apart in this stage
  ObjectIndex m_handler_receiver = -1, m_handler_other = -1;
  const CollisionHandler* m_handler = nullptr;
};

void CollisionStage::run() {
  const std::vector<ObjectIndex>& receivers = objects().with_collisions();
  if (receivers.empty()) return;
  m_limit = world().current_seq();
  m_first_new = 0;
  m_separated.clear();
  m_handler_receiver = -1;  // the registry may have changed between stages
  run_round(receivers, false);
  for (int round = 1; round < kRounds && world().current_seq() > m_limit; ++round) {
    m_first_new = m_limit;
    m_limit = world().current_seq();
    run_round(receivers, true);
  }
}

void CollisionStage::run_round(const std::vector<ObjectIndex>& receivers, bool later) {
  collision::BroadPhase& broad = collision::broad_phase();
  for (ObjectIndex receiver : receivers) {
    broad.flush();  // counts follow what earlier handlers destroyed
    const int receiving = broad.count(receiver);
    if (receiving == 0) continue;
    collect_partner_objects(receiver);
    int partners = 0;
    for (ObjectIndex o : m_partner_objects) partners += broad.count(o);
    if (partners == 0) continue;
    // Query from the smaller side: a thousand buildings against one pulse ask once, not a
    // thousand times.
    if (later) {
      with_the_new(receiver);
    } else if (partners < receiving) {
      from_partners(receiver);
    } else {
      from_receivers(receiver, partners);
    }
  }
}

// Every object for which the receiver has a handler: the handlers' objects and their children.
void CollisionStage::collect_partner_objects(ObjectIndex receiver) {
  m_partner_objects.clear();
  m_seen.assign(objects().size(), 0);
  for (const auto& [target, handler] : objects().info(receiver)->collisions) {
    for (ObjectIndex o : objects().family(target)) {
      if (m_seen[o]) continue;
      m_seen[o] = 1;
      m_partner_objects.push_back(o);
    }
  }
  // Ascending, so the contacts found from the partners' side come in the partners' event order.
  std::sort(m_partner_objects.begin(), m_partner_objects.end());
}

void CollisionStage::from_receivers(ObjectIndex receiver, int partners) {
  collision::BroadPhase& broad = collision::broad_phase();
  // Partners that are a small part of what is listed (the structures a shot can hit, among a
  // crowd) are looked up in cells of their own, which hold nothing else.
  const bool own_cells = partners * collision::kSparseFamily <= broad.listed();
  find_crowd_partners(receiver);
  // By index: handlers may create instances of the receiver, which grows the list.
  for (std::size_t i = 0; i < world().slots(receiver).size(); ++i) {
    const Slot s = world().slots(receiver)[i];
    if (s.seq > m_limit || !World::valid(s)) continue;
    Instance& self = *s.inst;
    const Mask mine = mask_of(self);
    m_partners.clear();
    auto take = [&](const Entry& e) {
      if (e.inst == &self || e.seq > m_limit) return true;
      const CollisionHandler* handler = handler_for(receiver, e.obj);
      if (handler && !passes_by(*handler, self, *e.inst) && collision::entry_meets(e, mine))
        m_partners.push_back({s.seq, e.obj, e.seq, &self, e.inst});
      return true;
    };
    query_partners(receiver, self, mine.box, own_cells, take);
    m_checked_at = broad.changes();
    m_separated.partners_of(&self, [&](Instance* partner) {
      const CollisionHandler* handler = handler_for(receiver, partner->object_index);
      if (handler && !passes_by(*handler, self, *partner) &&
          std::none_of(m_partners.begin(), m_partners.end(),
                       [&](const Contact& c) { return c.other == partner; }))
        m_partners.push_back(contact(&self, partner));
    });
    std::sort(m_partners.begin(), m_partners.end(), before);
    for (const Contact& c : m_partners)
      if (!fire(receiver, self, *c.other)) break;
  }
}

// Puts m_pairs, listed in the partners' event order, in the receivers' creation order, keeping
// each receiver's partners in the order they came: event order throughout. Counting them out
// reads the contacts twice and a count for each creation number in their span once, a few
// instructions each: cheaper than sorting them until the span is many times their number (a
// crowd of 30,000 against its walls has a few thousand contacts spread over all of it).
void CollisionStage::order_by_receiver() {
  if (m_pairs.size() < 2) return;
  const auto [lo, hi] = std::minmax_element(
      m_pairs.begin(), m_pairs.end(),
      [](const Contact& a, const Contact& b) { return a.self_seq < b.self_seq; });
  const std::uint64_t first = lo->self_seq, range = hi->self_seq - first + 1;
  if (range > 16 * m_pairs.size() + 65536) {
    std::stable_sort(m_pairs.begin(), m_pairs.end(),
                     [](const Contact& a, const Contact& b) { return a.self_seq < b.self_seq; });
    return;
  }
  m_starts.assign(range + 1, 0);
  for (const Contact& c : m_pairs) ++m_starts[c.self_seq - first + 1];
  for (std::size_t i = 1; i <= range; ++i) m_starts[i] += m_starts[i - 1];
  m_sorted.resize(m_pairs.size());
  for (const Contact& c : m_pairs) m_sorted[m_starts[c.self_seq - first]++] = c;
  m_pairs.swap(m_sorted);
}

void CollisionStage::from_partners(ObjectIndex receiver) {
  collision::BroadPhase& broad = collision::broad_phase();
  m_pairs.clear();
  // Whether the crowd holds one key, read once for the partner objects of one handler (a family
  // of shots): no handler runs before the contacts are all found.
  const CollisionHandler* keys_read_for = nullptr;
  bool crowd_of_one = false;
  double crowd_key = 0;
  for (ObjectIndex o : m_partner_objects) {
    const CollisionHandler& handler = *handler_for(receiver, o);
    // The handler's test reads the receivers' own members, which start past the instance: the
    // first two lines of them, as a unit's first members are those of the classes it derives
    // from.
    // A keyed test reads each receiver once for all the partners round it, and not again: its
    // members need no fetching ahead for the test.
    const bool keyed = static_cast<bool>(handler.self_key);
    const std::size_t lead = handler.passes_by && !keyed ? sizeof(Instance) : 0;
    if (keyed) {
      if (m_key_marks.size() < broad.record_numbers()) {
        m_key_marks.assign(broad.record_numbers(), 0);
        m_keys.resize(broad.record_numbers());
      }
      if (++m_key_look == 0) {  // marks of 2^32 looks ago would read as current
        std::fill(m_key_marks.begin(), m_key_marks.end(), 0);
        m_key_look = 1;
      }
    }
    // A large crowd of one key passes every partner of that key by, a horde's own shots flying
    // through it: such a partner need not look round itself.
    if (&handler != keys_read_for) {
      keys_read_for = &handler;
      crowd_of_one = keyed && broad.count(receiver) >= kCrowdToKeyAsOne &&
                     one_key(std::span(&receiver, 1), handler.self_key, crowd_key);
    }
    const std::vector<Slot>& slots = world().slots(o);
    // Only for a large crowd: with ten thousand receivers or fewer, the cells round the
    // partners stay in the caches from one step to the next, and fetching them ahead costs more
    // than it saves (measured on the horde at 10,000 and 30,000).
    const bool fetch_ahead = broad.count(receiver) >= kCrowdToFetchFor;
    for (std::size_t j = 0; j < slots.size(); ++j) {
      // The receivers' cells round the next few partners, their tags first, then the cells,
      // then the records they list: a crowd's cells lie far apart in its large table.
      for (int stage = 0; fetch_ahead && stage < 3; ++stage) {
        const std::size_t ahead = j + static_cast<std::size_t>(3 - stage);
        if (ahead >= slots.size() || !World::valid(slots[ahead])) continue;
        if (crowd_of_one && real_eq(crowd_key, handler.other_key(*slots[ahead].inst))) continue;
        if (const Entry* e = broad.entry_of(*slots[ahead].inst))
          broad.fetch_family_ahead(receiver, e->box, stage);
      }
      const Slot& s = slots[j];
      if (s.seq > m_limit || !World::valid(s)) continue;
      Instance* other = s.inst;
      const Mask theirs = mask_of(*other);
      const double other_key = keyed ? handler.other_key(*other) : 0;
      if (crowd_of_one && real_eq(crowd_key, other_key)) continue;
      // The receiver's own cells: the cells round a shot in a crowd also hold the crowd's health
      // bars, info boxes and skills.
      m_near.clear();
      // Only the records' places: reading each record here would wait on its miss in turn,
      // while the loop below fetches them ahead.
      collision::broad_phase().query_family_run(receiver, theirs.box, [&](const Entry& e) {
        m_near.push_back(&e);
        return true;
      });
      // A shot in a crowd overlaps a hundred units, each of whose own members the handler's
      // test reads, and the masks of turned ones are worked out from the instance: fetched a
      // few ahead, their misses overlap, as do the records', which name the instances and so
      // are fetched further ahead. The query reports each receiver once, so the order among
      // them does not matter here.
      for (std::size_t k = 0; k < std::min(kRecordAhead, m_near.size()); ++k)
        __builtin_prefetch(m_near[k]);
      for (std::size_t k = 0; k < m_near.size(); ++k) {
        if (k + kRecordAhead < m_near.size()) __builtin_prefetch(m_near[k + kRecordAhead]);
        if (k + kMaskAhead < m_near.size()) {
          const Entry& e = *m_near[k + kMaskAhead];
          const char* ahead = reinterpret_cast<const char*>(e.inst);
          if (!e.exact) {
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
          }
          if (lead) {
            __builtin_prefetch(ahead + lead);
            __builtin_prefetch(ahead + lead + 64);
          }
        }
        const Entry& e = *m_near[k];
        if (e.obj != receiver || e.inst == other || e.seq > m_limit) continue;
        bool passes;
        if (keyed) {
          const std::size_t r = broad.record_number(e);
          if (r >= m_key_marks.size()) {
            m_key_marks.resize(r + 1, 0);
            m_keys.resize(r + 1);
          }
          if (m_key_marks[r] != m_key_look) {
            m_keys[r] = handler.self_key(*e.inst);
            m_key_marks[r] = m_key_look;
          }
          passes = real_eq(m_keys[r], other_key);
        } else {
          passes = passes_by(handler, *e.inst, *other);
        }
        if (!passes && collision::entry_meets(e, theirs))
          m_pairs.push_back({e.seq, o, s.seq, e.inst, other});
      }
    }
  }
  const std::size_t found = m_pairs.size();
  // Pairs still touching were found again; the sort brings those copies together.
  for (const Pair& p : m_separated.in_order()) {
    for (const Pair& pair : {p, Pair{p.other, p.self}}) {
      if (pair.self->object_index != receiver) continue;
      const CollisionHandler* handler = handler_for(receiver, pair.other->object_index);
      if (handler && !passes_by(*handler, *pair.self, *pair.other))
        m_pairs.push_back(contact(pair.self, pair.other));
    }
  }
  m_checked_at = collision::broad_phase().changes();
  if (m_pairs.size() == found) {
    // Found partner by partner in event order, each pair once: only the receivers' order is
    // missing.
    order_by_receiver();
  } else {
    std::sort(m_pairs.begin(), m_pairs.end(), before);
    m_pairs.erase(std::unique(m_pairs.begin(), m_pairs.end(),
                              [](const Contact& a, const Contact& b) {
                                return a.self == b.self && a.other == b.other;
                              }),
                  m_pairs.end());
  }
  for (std::size_t i = 0; i < m_pairs.size(); ++i) {
    prefetch_contact(m_pairs, i);
    fire(receiver, *m_pairs[i].self, *m_pairs[i].other);
  }
}

// Whether every instance of exactly the objects `objs` holds the same key by key_of (there being
// any), and that key.
bool CollisionStage::one_key(std::span<const ObjectIndex> objs,
                             const std::function<double(const Instance&)>& key_of,
                             double& key) const {
  bool any = false;
  for (ObjectIndex o : objs) {
    for (const Slot& s : world().slots(o)) {
      if (!World::valid(s)) continue;
      const double k = key_of(*s.inst);
      if (any && k != key) return false;
      key = k;
      any = true;
    }
  }
  return any;
}

// Partners a receiver may pass by whole: a horde's own blasts among it (a test by keys, the
// partners a crowd all of one key) or a shot that cannot be shot among the other shots (a test of
// the receiver alone). Only the first partner object with either test is looked at, with its
// family, so the objects beside it stay the same for the receiver.
void CollisionStage::find_crowd_partners(ObjectIndex receiver) {
  m_crowd_handler = nullptr;
  m_crowd_of_one = false;
  const CollisionHandler* chosen = nullptr;
  for (ObjectIndex o : m_partner_objects) {
    const CollisionHandler* h = handler_for(receiver, o);
    if (h && (h->self_key || h->passes_all)) {
      chosen = h;
      break;
    }
  }
  if (!chosen) return;
  collision::BroadPhase& broad = collision::broad_phase();
  std::vector<ObjectIndex> crowd;
  m_beside_crowd.clear();
  int count = 0;
  for (ObjectIndex o : m_partner_objects) {
    if (handler_for(receiver, o) == chosen) {
      crowd.push_back(o);
      count += broad.count(o);
    } else {
      m_beside_crowd.push_back(o);
    }
  }
  m_crowd_of_one = chosen->self_key && count >= kCrowdToKeyAsOne &&
                   one_key(crowd, chosen->other_key, m_crowd_key);
  if (chosen->passes_all || m_crowd_of_one) m_crowd_handler = chosen;
}

bool CollisionStage::passes_crowd(const Instance& self) const {
  if (!m_crowd_handler) return false;
  if (m_crowd_handler->passes_all) return m_crowd_handler->passes_all(self);
  return m_crowd_of_one && real_eq(m_crowd_handler->self_key(self), m_crowd_key);
}

template <class F>
void CollisionStage::query_partners(ObjectIndex receiver, const Instance& self,
                                    const collision::Box& box, bool own_cells, F&& take) {
  collision::BroadPhase& broad = collision::broad_phase();
  if (passes_crowd(self)) {
    // Kept apart from the receiver's own cells, which hold every partner object.
    broad.query_objects(objects().size() + receiver, m_beside_crowd, box, take);
  } else if (own_cells) {
    broad.query_objects(receiver, m_partner_objects, box, take);
  } else {
    broad.query(box, take);
  }
}

// A later round: the receiver's pairs that hold an instance made in the round before, found from
// the new instances' side (the newest are last in each object's list), in event order.
void CollisionStage::with_the_new(ObjectIndex receiver) {
  collision::BroadPhase& broad = collision::broad_phase();
  m_pairs.clear();
  const std::vector<Slot>& selves = world().slots(receiver);
  bool crowd_looked_for = false;
  for (auto s = selves.rbegin(); s != selves.rend() && s->seq > m_first_new; ++s) {
    if (!is_new(s->seq) || !World::valid(*s)) continue;
    Instance& self = *s->inst;
    const Mask mine = mask_of(self);
    if (!crowd_looked_for) find_crowd_partners(receiver);
    crowd_looked_for = true;
    query_partners(receiver, self, mine.box, false, [&](const Entry& e) {
      if (e.inst == &self || e.seq > m_limit) return true;
      const CollisionHandler* handler = handler_for(receiver, e.obj);
      if (handler && !passes_by(*handler, self, *e.inst) && collision::entry_meets(e, mine))
        m_pairs.push_back({s->seq, e.obj, e.seq, &self, e.inst});
      return true;
    });
  }
  for (ObjectIndex o : m_partner_objects) {
    const CollisionHandler& handler = *handler_for(receiver, o);
    const std::vector<Slot>& others = world().slots(o);
    for (auto s = others.rbegin(); s != others.rend() && s->seq > m_first_new; ++s) {
      if (!is_new(s->seq) || !World::valid(*s)) continue;
      Instance* other = s->inst;
      const Mask theirs = mask_of(*other);
      broad.query_family_run(receiver, theirs.box, [&](const Entry& e) {
        // A new receiver found its new partners itself.
        if (e.obj != receiver || e.inst == other || e.seq > m_limit || is_new(e.seq)) return true;
        if (!passes_by(handler, *e.inst, *other) && collision::entry_meets(e, theirs))
          m_pairs.push_back({e.seq, o, s->seq, e.inst, other});
        return true;
      });
    }
  }
  m_checked_at = broad.changes();
  std::sort(m_pairs.begin(), m_pairs.end(), before);
  for (const Contact& c : m_pairs) fire(receiver, *c.self, *c.other);
}

// Runs one handler if the pair still touches; false once `self` can take no more events.
bool CollisionStage::fire(ObjectIndex receiver, Instance& self, Instance& other) {
  if (!detail::usable(&self)) return false;
  if (!detail::usable(&other) || !touching(self, other)) return true;
  const CollisionHandler* handler = handler_for(receiver, other.object_index);
  if (!handler) return true;
  if (self.solid || other.solid) {
    put_back(self);
    put_back(other);
    m_separated.insert(&self, &other);
  }
  ContextGuard guard(&self, &other);
  (*handler)(self, other);
  return detail::usable(&self);
}

bool CollisionStage::separated(const Instance* a, const Instance* b) const {
  return m_separated.contains(a, b);
}

// Contacts were found touching; only a moved box can have parted them since.
bool CollisionStage::touching(const Instance& a, const Instance& b) const {
  const collision::BroadPhase& broad = collision::broad_phase();
  if (broad.unchanged_since(a, m_checked_at) && broad.unchanged_since(b, m_checked_at)) return true;
  return masks_meet(mask_of(a), mask_of(b)) || separated(&a, &b);
}

}  // namespace

namespace detail {

void install_collisions() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  add_stage_hook(Stage::Collisions, [] {
    static CollisionStage stage;
    stage.run();
  });
}

}  // namespace detail

}  // namespace eng
