// The pools behind the data-structure ids, the structures themselves and the helpers every kind
// shares (id lookup with its debug line, index truncation, value order, nested ownership).
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ds.h"

namespace eng::ds {

/// Which kind of structure an entry owns (ds_list_mark_as_*, ds_map_add_list / _map).
enum class Nest : std::uint8_t { none, list, map };

/// Ownership of a nested structure: its kind and the generation its id had when it was entered,
/// so a structure that later got the same id is never destroyed by mistake.
struct Owned {
  Nest kind = Nest::none;
  std::uint32_t gen = 0;
};

struct ListEntry {
  Value value;
  Owned owned;
};

struct List {
  std::vector<ListEntry> entries;
};

/// A map key as the index holds it: a real by its bits (0 and -0 alike, every NaN alike) or a
/// string; a real never equals a string.
struct MapKey {
  bool is_string = false;
  std::uint64_t bits = 0;
  std::string text;
  /// Only reals and strings are keys; anything else gives nullopt.
  static std::optional<MapKey> of(const Value& v);
  friend bool operator==(const MapKey&, const MapKey&) = default;
};
struct MapKeyHash {
  std::size_t operator()(const MapKey& k) const;
};

struct MapEntry {
  Value key;
  Value value;
  Owned owned;
  bool live = true;
};

/// Entries in insertion order; deleted ones stay as holes until there are more holes than
/// entries, so deleting and walking keys stay cheap.
struct Map {
  std::vector<MapEntry> entries;
  std::unordered_map<MapKey, std::uint32_t, MapKeyHash> index;
  std::size_t live = 0;
};

struct Grid {
  int w = 0;
  int h = 0;
  std::vector<Value> cells;  ///< row by row: cell (x, y) at x + y * w
};

struct Queue {
  std::deque<Value> values;
};

struct Stack {
  std::vector<Value> values;  ///< bottom first
};

struct PriorityEntry {
  Value value;
  double priority;
};

struct Priority {
  std::vector<PriorityEntry> entries;  ///< insertion order, holes filled from the back
};

/// The structures of one kind by id. Ids are slot indices; a new structure takes the lowest free
/// one. Each slot counts how often it was filled, which tells owners whether the structure they
/// entered is still the one behind the id.
template <class T>
class Pool {
 public:
  DsId create() {
    DsId id;
    if (!m_free.empty()) {
      id = m_free.top();
      m_free.pop();
    } else {
      id = static_cast<DsId>(m_slots.size());
      m_slots.emplace_back();
      m_gens.push_back(0);
    }
    m_slots[id] = std::make_unique<T>();
    ++m_gens[id];
    return id;
  }
  T* find(DsId id) const {
    return id >= 0 && id < static_cast<DsId>(m_slots.size()) ? m_slots[id].get() : nullptr;
  }
  std::uint32_t gen(DsId id) const { return find(id) ? m_gens[id] : 0; }
  /// Takes the structure out; its id becomes free at once.
  std::unique_ptr<T> take(DsId id) {
    if (!find(id)) return nullptr;
    m_free.push(id);
    return std::move(m_slots[id]);
  }
  template <class F>
  void each(F&& fn) const {
    for (DsId id = 0; id < static_cast<DsId>(m_slots.size()); ++id) {
      if (m_slots[id]) fn(id, *m_slots[id]);
    }
  }
  void reset() {
    m_slots.clear();
    m_gens.clear();
    m_free = {};
  }

 private:
  std::vector<std::unique_ptr<T>> m_slots;
  std::vector<std::uint32_t> m_gens;
  std::priority_queue<DsId, std::vector<DsId>, std::greater<>> m_free;
};

Pool<Map>& maps();
Pool<List>& lists();
Pool<Grid>& grids();
Pool<Queue>& queues();
Pool<Stack>& stacks();
Pool<Priority>& priorities();

/// The structure behind id, or nullptr after one debug line naming the built-in `fn`.
Map* map_of(DsId id, const char* fn);
List* list_of(DsId id, const char* fn);
Grid* grid_of(DsId id, const char* fn);
Queue* queue_of(DsId id, const char* fn);
Stack* stack_of(DsId id, const char* fn);
Priority* priority_of(DsId id, const char* fn);

/// Ownership of the live list / map that `id` names, or none.
Owned own(Nest kind, const Value& id);
/// True while `owned` still describes the structure that `id` names.
bool still_owned(const Owned& owned, const Value& id);
/// Destroys an owned structure if it is still the one entered.
void destroy_owned(const Owned& owned, const Value& id);

/// Text forms (see text.h); ds_visit_all and the *_write built-ins share them.
std::string write(const Map& m);
std::string write(const List& l);
std::string write(const Grid& g);
std::string write(const Queue& q);
std::string write(const Stack& s);
std::string write(const Priority& p);

/// A position from a real: the fraction dropped toward zero; NaN, infinities and absurd values
/// give -1, which no structure holds.
inline long long to_index(double d) {
  if (!(d > -1e15 && d < 1e15)) return -1;
  return static_cast<long long>(std::trunc(d));
}

/// The order of ds_list_sort and ds_grid_sort: reals (NaN last among them), then strings by
/// bytes, then undefined and arrays as equals.
bool value_less(const Value& a, const Value& b);

}  // namespace eng::ds
